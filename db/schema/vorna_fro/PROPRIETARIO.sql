-- Owners of the fleet's vehicles.
CREATE TABLE vorna_fro.proprietario (
  id_proprietario numeric(10) PRIMARY KEY,
  cnpj_cpf        varchar(30),
  nome            varchar(100)
);
