-- Administrative and judicial processes of the company that suspend a
-- contribution, as the fiscal returns declare them.
CREATE TABLE vorna_fis.reinf_processo (
  id_reinf_processo    numeric(10) PRIMARY KEY,
  numero_processo      varchar(21) NOT NULL,
  codigo_tipo_processo numeric(1) NOT NULL,
  inicio_validade      date,
  fim_validade         date,
  codigo_empresa       numeric(4)
);
