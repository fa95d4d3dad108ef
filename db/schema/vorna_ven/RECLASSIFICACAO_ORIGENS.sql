-- What a stock reclassification is read from: the orders of a load manifest
-- with the batches they shipped, the production tables with their orders,
-- items, entry batches and deboning weighings, the product receptions of an
-- incoming invoice, the products' compositions and materials, and the stock
-- movements. Only the columns the reclassification reads.
CREATE TABLE IF NOT EXISTS vorna_ven.pedido (
  sequencial_pedido   numeric(12) PRIMARY KEY,
  codigo_empresa      numeric(4),
  data_emissao        date,
  sequencial_romaneio numeric(12)
);
ALTER TABLE vorna_ven.pedido ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4);
ALTER TABLE vorna_ven.pedido ADD COLUMN IF NOT EXISTS data_emissao date;
ALTER TABLE vorna_ven.pedido ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric(12);
CREATE INDEX IF NOT EXISTS pedido_romaneio ON vorna_ven.pedido (sequencial_romaneio);

-- the material a product is booked under, whether it is counted by its
-- composition, and its warehouse
ALTER TABLE vorna_ven.produto ADD COLUMN IF NOT EXISTS codigo_material numeric(10);
ALTER TABLE vorna_ven.produto ADD COLUMN IF NOT EXISTS conta_por_composicao numeric(1) DEFAULT 0;
ALTER TABLE vorna_ven.produto ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric(6);
-- the material's item type in the EFD books ("00" goods for resale ...)
ALTER TABLE vorna_mat.material ADD COLUMN IF NOT EXISTS tipo_item_efd varchar(2);
-- 1: a shipment counts the items' quantities; 0: each item counts as one
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS conta_quantidade_expedicao numeric(1) DEFAULT 1;

CREATE TABLE IF NOT EXISTS vorna_ven.composicao_produto (
  codigo_produto_pai   numeric(10)   NOT NULL,
  codigo_produto_filho numeric(10)   NOT NULL,
  quantidade           numeric(15,3) NOT NULL,
  PRIMARY KEY (codigo_produto_pai, codigo_produto_filho)
);

-- kinds of stock movement; classificacao 'R' a reclassification
CREATE TABLE IF NOT EXISTS vorna_mat.tipo_movimento_estoque (
  id_tipo_movimento_estoque numeric(6) PRIMARY KEY,
  descricao                 varchar(60),
  classificacao             varchar(1)
);
CREATE TABLE IF NOT EXISTS vorna_mat.movimento_estoque (
  id_movimento_estoque      numeric(12)   PRIMARY KEY,
  id_tipo_movimento_estoque numeric(6),
  operacao                  varchar(1),    -- 'E' entry, 'S' exit
  codigo_produto            numeric(10),
  codigo_almoxarifado       numeric(6),
  quantidade                numeric(15,3),
  quantidade_secundaria     numeric(15,3),
  id_pesagem_desossa        numeric(12)
);
-- the entry stock movement an order item came from
ALTER TABLE vorna_ven.item_pedido ADD COLUMN IF NOT EXISTS id_movimento_entrada numeric(12);

CREATE TABLE IF NOT EXISTS vorna_pcp.ordem_producao (
  id_ordem_producao numeric(12) PRIMARY KEY,
  id_tabela_pcp     numeric(12),
  codigo_produto    numeric(10)
);
-- production tables; operacao 'C' a reclassification table
CREATE TABLE IF NOT EXISTS vorna_pcp.tabela_pcp (
  id_tabela_pcp     numeric(12) PRIMARY KEY,
  codigo_empresa    numeric(4),
  data_criacao      timestamp,
  operacao          varchar(1),
  id_ordem_producao numeric(12)
);
CREATE TABLE IF NOT EXISTS vorna_pcp.tabela_pcp_item (
  id_tabela_pcp_item numeric(12) PRIMARY KEY,
  id_tabela_pcp      numeric(12) NOT NULL,
  codigo_produto     numeric(10)
);
-- batches: shipped by an order item, or entered on a production table's item
CREATE TABLE IF NOT EXISTS vorna_pcp.lote (
  id_lote             numeric(12)   PRIMARY KEY,
  codigo_produto      numeric(10),
  codigo_almoxarifado numeric(6),
  peso                numeric(15,3),
  id_item_pedido      numeric(12),
  id_tabela_pcp_item  numeric(12)
);
CREATE TABLE IF NOT EXISTS vorna_pcp.pesagem_desossa (
  id_pesagem_desossa numeric(12)   PRIMARY KEY,
  id_ordem_producao  numeric(12)   NOT NULL,
  codigo_produto     numeric(10),
  peso               numeric(15,3)
);

-- product receptions of an incoming invoice (same number, series and supplier)
CREATE TABLE IF NOT EXISTS vorna_mat.recepcao_produto (
  id_recepcao_produto numeric(12) PRIMARY KEY,
  nota_entrada        numeric(10),
  serie               varchar(3),
  codigo_fornecedor   numeric(10)
);
CREATE TABLE IF NOT EXISTS vorna_mat.recepcao_produto_item (
  id_recepcao_produto_item numeric(12)   PRIMARY KEY,
  id_recepcao_produto      numeric(12)   NOT NULL,
  codigo_produto           numeric(10),
  codigo_almoxarifado      numeric(6),
  peso                     numeric(15,3),
  quantidade               numeric(15,3)
);
