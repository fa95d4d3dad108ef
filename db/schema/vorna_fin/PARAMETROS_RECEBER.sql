-- Per-company settings of receivable titles.
ALTER TABLE vorna_fin.parametros
  ADD COLUMN IF NOT EXISTS separador_sufixo_parcela   varchar(1) DEFAULT '/',
  ADD COLUMN IF NOT EXISTS obrig_aprov_receber_manuais numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_especie_cobranca    numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS juros_mora                 numeric(7,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS obrigatorio_objeto_custo   numeric(1) DEFAULT 0;
-- The field of the title a collection instruction changes ('T' the discount,
-- 'L' the local company...).
ALTER TABLE vorna_fin.instrucao_cobranca ADD COLUMN IF NOT EXISTS campo_modificacao varchar(1);
