-- Freight-letter categories; DOCUMENTO_EMITIDO_FORA_SISTEMA 1 for CT-e issued
-- outside the system (the manager lets them be cancelled); a CT-e names its
-- category (ID_CATEGORIA_CTE, in the manifests' documents file).
CREATE TABLE IF NOT EXISTS vorna_fis.categoria_cte (
  id_categoria_cte               numeric(10) PRIMARY KEY,
  descricao                      varchar(100),
  documento_emitido_fora_sistema numeric(1) DEFAULT 0
);
