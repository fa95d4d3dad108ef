-- The kinds of bar code a bank's slips come in; one of them may be the bank's
-- default kind.
CREATE TABLE IF NOT EXISTS vorna_fin.tipo_codbar (
  id_tipo_codbar       numeric(6) PRIMARY KEY DEFAULT nextval('vorna_fin.sq_tipo_codbar'),
  codigo_banco         numeric(5) NOT NULL,
  descricao            varchar(60) NOT NULL,
  codigo_barra_padrao  numeric(1) NOT NULL DEFAULT 0 CHECK (codigo_barra_padrao IN (0, 1))
);
CREATE UNIQUE INDEX IF NOT EXISTS tipo_codbar_um_padrao ON vorna_fin.tipo_codbar (codigo_banco)
  WHERE codigo_barra_padrao = 1;
