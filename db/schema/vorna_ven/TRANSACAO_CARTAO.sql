-- Card-checkout payment links of sales orders: the collection kind that
-- names the checkout API, the link and card state kept on the order, the
-- order items' quantities, weights and prices the link is priced from, and
-- the order's card-transaction history.
CREATE TABLE IF NOT EXISTS vorna_fin.especie_cobranca (
  id_especie_cobranca numeric(5) PRIMARY KEY,
  descricao           varchar(60)
);
-- 1: Cielo Checkout, served by the registry's API id_integracao_api
ALTER TABLE vorna_fin.especie_cobranca ADD COLUMN IF NOT EXISTS tipo_integracao_api numeric(2);
ALTER TABLE vorna_fin.especie_cobranca ADD COLUMN IF NOT EXISTS id_integracao_api numeric(10);

ALTER TABLE vorna_ven.pedido ADD COLUMN IF NOT EXISTS numero_pedido numeric(12);
ALTER TABLE vorna_ven.pedido ADD COLUMN IF NOT EXISTS id_especie_cobranca numeric(5);
ALTER TABLE vorna_ven.pedido ADD COLUMN IF NOT EXISTS data_entrega date;
ALTER TABLE vorna_ven.pedido ADD COLUMN IF NOT EXISTS perc_pre_autorizacao numeric(7,4);
ALTER TABLE vorna_ven.pedido ADD COLUMN IF NOT EXISTS valor_pre_autorizacao numeric(15,2);
ALTER TABLE vorna_ven.pedido ADD COLUMN IF NOT EXISTS id_link varchar(100);
ALTER TABLE vorna_ven.pedido ADD COLUMN IF NOT EXISTS url_link varchar(500);
ALTER TABLE vorna_ven.pedido ADD COLUMN IF NOT EXISTS order_number_link varchar(100);
-- 'E' a payment link was sent; 'A' paid; 'C' cancelled
ALTER TABLE vorna_ven.pedido ADD COLUMN IF NOT EXISTS situacao varchar(1);
-- 'P' link exists, 'A' authorised or captured, 'R' denied, 'C' cancelled
ALTER TABLE vorna_ven.pedido ADD COLUMN IF NOT EXISTS cartao_situacao varchar(1);
ALTER TABLE vorna_ven.pedido ADD COLUMN IF NOT EXISTS data_alteracao timestamp;

ALTER TABLE vorna_ven.produto ADD COLUMN IF NOT EXISTS peso_liquido numeric(15,3);
ALTER TABLE vorna_ven.produto ADD COLUMN IF NOT EXISTS codigo_unidade_peso varchar(6);
ALTER TABLE vorna_ven.produto ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6);

ALTER TABLE vorna_ven.item_pedido ADD COLUMN IF NOT EXISTS quantidade numeric(15,3);
ALTER TABLE vorna_ven.item_pedido ADD COLUMN IF NOT EXISTS quantidade_peso numeric(15,3);
ALTER TABLE vorna_ven.item_pedido ADD COLUMN IF NOT EXISTS quantidade_expedido numeric(15,3);
ALTER TABLE vorna_ven.item_pedido ADD COLUMN IF NOT EXISTS valor_unitario numeric(15,4);
-- 1: shipped
ALTER TABLE vorna_ven.item_pedido ADD COLUMN IF NOT EXISTS expedido numeric(1) DEFAULT 0;
-- 'U': counted in units
ALTER TABLE vorna_ven.item_pedido ADD COLUMN IF NOT EXISTS tipo_unidade_medida varchar(1);
-- 'L': packed by weight
ALTER TABLE vorna_ven.item_pedido ADD COLUMN IF NOT EXISTS embalagem varchar(1);
ALTER TABLE vorna_ven.item_pedido ADD COLUMN IF NOT EXISTS peso_medio_estoque numeric(15,3);

CREATE TABLE IF NOT EXISTS vorna_ven.historico_transacao_cartao (
  id_historico_transacao_cartao numeric(12)   PRIMARY KEY,
  sequencial_pedido             numeric(12)   NOT NULL,
  operacao                      varchar(1)    NOT NULL,
  data                          timestamp     NOT NULL,
  data_evento                   timestamp,
  vigencia_autorizacao          timestamp,
  valor                         numeric(15,2),
  status                        numeric(2),
  link_preautorizacao           varchar(500),
  bandeira                      varchar(30),
  codigo_autorizacao            varchar(60)
);
CREATE INDEX IF NOT EXISTS historico_transacao_cartao_pedido
  ON vorna_ven.historico_transacao_cartao (sequencial_pedido, id_historico_transacao_cartao);
