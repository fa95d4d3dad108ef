-- What the trip message of a load manifest reads for the delivery-monitoring
-- service: the manifest's region, vehicle, weighing and transshipment master;
-- the invoices' remarks; the order's representative; the outgoing items'
-- value, weight and unit; the products' packaging and tares; the order items'
-- shipped weights and their batch links.
ALTER TABLE vorna_ven.romaneio
  ADD COLUMN IF NOT EXISTS sequencial_regiao_venda    numeric(10),
  ADD COLUMN IF NOT EXISTS placa_veiculo              varchar(10),
  ADD COLUMN IF NOT EXISTS id_pesagem                 numeric(12),
  ADD COLUMN IF NOT EXISTS sequencial_romaneio_mestre numeric(12);

CREATE TABLE IF NOT EXISTS vorna_pec.pesagem (
  id_pesagem numeric(12) PRIMARY KEY
);
ALTER TABLE vorna_pec.pesagem ADD COLUMN IF NOT EXISTS peso_bruto numeric(15,3);

ALTER TABLE vorna_mat.nota_saida
  ADD COLUMN IF NOT EXISTS observacoes_corpo      varchar(4000),
  ADD COLUMN IF NOT EXISTS observacoes_adicionais varchar(4000);

ALTER TABLE vorna_ven.pedido ADD COLUMN IF NOT EXISTS codigo_representante numeric(10);

ALTER TABLE vorna_ven.item_saida_produto
  ADD COLUMN IF NOT EXISTS valor_unitario        numeric(15,6),
  ADD COLUMN IF NOT EXISTS peso                  numeric(15,4),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6);

CREATE TABLE IF NOT EXISTS vorna_ven.embalagem (
  id_embalagem numeric(10) PRIMARY KEY
);
ALTER TABLE vorna_ven.embalagem
  ADD COLUMN IF NOT EXISTS descricao varchar(60),
  ADD COLUMN IF NOT EXISTS peso      numeric(15,4);

ALTER TABLE vorna_ven.produto
  ADD COLUMN IF NOT EXISTS id_embalagem         numeric(10),
  ADD COLUMN IF NOT EXISTS tipo_classificacao   varchar(3),
  ADD COLUMN IF NOT EXISTS embalagem_individual numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade_embalagem numeric(15,4),
  ADD COLUMN IF NOT EXISTS embalagem_coletiva   numeric(15,4),
  ADD COLUMN IF NOT EXISTS tara_producao        numeric(15,4);

ALTER TABLE vorna_ven.item_pedido
  ADD COLUMN IF NOT EXISTS quantidade_peso_bruto numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade_faturar    numeric(15,4);

CREATE TABLE IF NOT EXISTS vorna_pcp.lote_entrada (
  id_lote_entrada numeric(12) PRIMARY KEY
);
ALTER TABLE vorna_pcp.lote_entrada
  ADD COLUMN IF NOT EXISTS data_producao timestamp,
  ADD COLUMN IF NOT EXISTS data_validade timestamp,
  ADD COLUMN IF NOT EXISTS tara_total    numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade    numeric(15,4);

CREATE TABLE IF NOT EXISTS vorna_ven.item_pedido_lote (
  id_item_pedido_lote numeric(12) PRIMARY KEY
);
ALTER TABLE vorna_ven.item_pedido_lote
  ADD COLUMN IF NOT EXISTS sequencial_item_pedido numeric(12),
  ADD COLUMN IF NOT EXISTS id_lote_entrada        numeric(12),
  ADD COLUMN IF NOT EXISTS peso                   numeric(15,4);
CREATE INDEX IF NOT EXISTS item_pedido_lote_item ON vorna_ven.item_pedido_lote (sequencial_item_pedido);
CREATE INDEX IF NOT EXISTS nota_saida_romaneio ON vorna_mat.nota_saida (sequencial_romaneio);
CREATE INDEX IF NOT EXISTS item_saida_produto_nota ON vorna_ven.item_saida_produto (sequencial_nota_saida);
CREATE INDEX IF NOT EXISTS pedido_romaneio ON vorna_ven.pedido (sequencial_romaneio);
