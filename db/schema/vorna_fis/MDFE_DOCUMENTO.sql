-- The documents a manifest carries: MODELO_TIPO 1 CT-e (ID_CTE), 2 CT, 3 NF-e
-- (ID_NOTA_FISCAL), 4 NF; the city where each is unloaded; for the paper
-- ones their number, series, date, cargo value and emitter.
CREATE TABLE vorna_fis.mdfe_documento (
  id_mdfe_documento            numeric(12) PRIMARY KEY,
  id_mdfe                      numeric(12) NOT NULL REFERENCES vorna_fis.mdfe ON DELETE CASCADE,
  modelo_tipo                  numeric(1)  NOT NULL CHECK (modelo_tipo BETWEEN 1 AND 4),
  municipio_descarregamento_id numeric(10) NOT NULL,
  id_cte                       numeric(12),
  id_nota_fiscal               numeric(12),
  chave_acesso                 varchar(44),
  numero                       numeric(9),
  serie                        varchar(3),
  data_emissao                 date,
  valor_total_carga            numeric(15,2),
  emitente_cnpj                varchar(14),
  emitente_pin_suframa         varchar(9),
  destinatario_id_entidade     numeric(10)
);
CREATE INDEX mdfe_documento_mdfe ON vorna_fis.mdfe_documento (id_mdfe, municipio_descarregamento_id);
-- The recipient of a freight letter (the MDF-e e-mail reaches its billing
-- addresses).
ALTER TABLE vorna_fis.cte ADD COLUMN IF NOT EXISTS destinatario_id_entidade numeric(10);
-- The freight letter's category (issued outside the system or not).
ALTER TABLE vorna_fis.cte ADD COLUMN IF NOT EXISTS id_categoria_cte numeric(10);
