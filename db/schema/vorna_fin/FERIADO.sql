-- Non-working days: national ones (CODIGO_EMPRESA null) and a company's own.
CREATE TABLE IF NOT EXISTS vorna_fin.feriado (
  data           date NOT NULL,
  codigo_empresa numeric(4),
  descricao      varchar(60)
);
CREATE UNIQUE INDEX IF NOT EXISTS feriado_dia ON vorna_fin.feriado (data, coalesce(codigo_empresa, 0));
