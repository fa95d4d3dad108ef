-- Financial settings per company.
CREATE TABLE IF NOT EXISTS vorna_fin.parametros (
  id_parametro                    numeric(10) PRIMARY KEY,
  codigo_empresa                  numeric(4) NOT NULL
);
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS codigo_empresa_local_tit_pagar numeric(4);
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS dias_vencimento_futuro_pagar numeric(5);
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS dias_minimo_vencimento numeric(5);
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS altera_titulo_pagar numeric(1);
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS qtde_aprovacao_financeira numeric(2);
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS ocorrencia_adiantamento numeric(10);
CREATE TABLE IF NOT EXISTS vorna_fin.parametros_empenho (
  id_parametro           numeric(10) NOT NULL,
  codigo_empenho         numeric(10) NOT NULL,
  dias_minimo_vencimento numeric(5)
);
