-- Accounting parameters of a company: whether suppliers get an analytic
-- account created for them, and the classification of those accounts.
CREATE TABLE vorna_fis.parametros (
  codigo_empresa                numeric(4) PRIMARY KEY,
  criar_conta_analit_fornecedor numeric(1) NOT NULL DEFAULT 0,
  utiliza_contas_analiticas     numeric(1) NOT NULL DEFAULT 0,
  tipo_classificacao_fornec     varchar(1)
);
