-- A carrier's debt clearance certificates.
CREATE TABLE vorna_ven.transportadora_cnd (
  id_transportadora_cnd     numeric(10) PRIMARY KEY,
  sequencial_transportadora numeric(10) NOT NULL,
  numero                    varchar(30),
  protocolo                 varchar(30),
  data_validade             date
);
