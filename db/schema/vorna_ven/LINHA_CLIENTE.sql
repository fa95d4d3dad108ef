-- What a client's goods are shipped by: the layouts' kinds, the product
-- lines the client buys with the oldest production it accepts and the SIF
-- plants whose goods it refuses, and the label models printed for it; they
-- belong to the client and go with it.

-- A label or export layout's destination ('ET' a label).
ALTER TABLE vorna_ven.layout_exp ADD COLUMN IF NOT EXISTS destino varchar(2);
-- A file layout used at shipping (1) as well as, or instead of, at receiving.
ALTER TABLE vorna_ven.layout_arquivo_exp_rec ADD COLUMN IF NOT EXISTS expedicao numeric(1) NOT NULL DEFAULT 0;

CREATE TABLE vorna_ven.linha_cliente (
  id_linha_cliente     numeric(10) PRIMARY KEY,
  sequencial_linha     numeric(10) NOT NULL REFERENCES vorna_ven.linha,
  codigo_cliente       numeric(10) NOT NULL REFERENCES vorna_fin.cliente ON DELETE CASCADE,
  limite_data_producao numeric(5)
);
CREATE INDEX linha_cliente_cliente ON vorna_ven.linha_cliente (codigo_cliente);
CREATE TRIGGER linha_cliente_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_ven.linha_cliente
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('id_linha_cliente', 'codigo_cliente');

-- The SIF codes refused for one of the client's lines; they go with the line.
CREATE TABLE vorna_ven.restricao_sif_cliente (
  id_restricao_sif_cliente numeric(10) PRIMARY KEY,
  codigo_cliente           numeric(10) NOT NULL REFERENCES vorna_fin.cliente ON DELETE CASCADE,
  codigo_sif               numeric(10) NOT NULL,
  id_linha_cliente         numeric(10) NOT NULL REFERENCES vorna_ven.linha_cliente ON DELETE CASCADE
);
CREATE INDEX restricao_sif_cliente_linha ON vorna_ven.restricao_sif_cliente (id_linha_cliente);

-- The label models of a client (the layouts' table is defined above, so the
-- client's table of them is too).
CREATE TABLE vorna_fin.cliente_etiqueta (
  id_cliente_etiqueta numeric(10) PRIMARY KEY,
  codigo_cliente      numeric(10) NOT NULL REFERENCES vorna_fin.cliente ON DELETE CASCADE,
  id_layout_exp       numeric(10) NOT NULL REFERENCES vorna_ven.layout_exp
);
CREATE INDEX cliente_etiqueta_cliente ON vorna_fin.cliente_etiqueta (codigo_cliente);
CREATE TRIGGER cliente_etiqueta_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_fin.cliente_etiqueta
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('id_cliente_etiqueta', 'codigo_cliente');
