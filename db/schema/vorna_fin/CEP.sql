-- Local postal codes: five digits, a dash and three digits. The city key is
-- kept as typed (a key without a city shows no city name).
CREATE TABLE vorna_fin.cep (
  cep           varchar(9)   PRIMARY KEY CHECK (cep ~ '^[0-9]{5}-[0-9]{3}$'),
  logradouro    varchar(100),
  codigo_cidade numeric(10),
  bairro        varchar(60)
);
