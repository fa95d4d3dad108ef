-- Orders sent to Ravex for routing, with the master data Ravex routes them
-- by: each row carries the id Ravex gave it (a row with an id is known there
-- and not sent again). The state and city ids of a client or of a delivery
-- place are Ravex's own.
ALTER TABLE vorna_fin.tipo_cliente ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(40);
ALTER TABLE vorna_fin.cliente
  ADD COLUMN IF NOT EXISTS id_uf_ravex     varchar(40),
  ADD COLUMN IF NOT EXISTS id_cidade_ravex varchar(40);
ALTER TABLE vorna_fin.local_entrega
  ADD COLUMN IF NOT EXISTS id_uf_ravex     varchar(40),
  ADD COLUMN IF NOT EXISTS id_cidade_ravex varchar(40);
-- The order's delivery client (when it is not the buyer), its note and its
-- id at Ravex.
ALTER TABLE vorna_ven.pedido
  ADD COLUMN IF NOT EXISTS codigo_cliente_remessa numeric(10),
  ADD COLUMN IF NOT EXISTS observacao             varchar(4000),
  ADD COLUMN IF NOT EXISTS id_integracao_ravex    varchar(40);
-- How an item ships ('b' in bulk) and its id at Ravex; the product's unit
-- as Ravex knows it.
ALTER TABLE vorna_ven.item_pedido
  ADD COLUMN IF NOT EXISTS modo_embarque       varchar(1),
  ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(40);
ALTER TABLE vorna_ven.produto ADD COLUMN IF NOT EXISTS unidade_medida_indea varchar(6);
-- The orders handed over to an outside system: the order's situation ('F'
-- billed) and the integration's ('E' sent), with the file (or "API").
CREATE TABLE IF NOT EXISTS vorna_ven.pedido_integracao (
  id_pedido_integracao numeric(12) PRIMARY KEY,
  sequencial_pedido    numeric(12) NOT NULL,
  situacao_pedido      varchar(1),
  situacao_integracao  varchar(1),
  nome_arquivo         varchar(200)
);
CREATE INDEX IF NOT EXISTS pedido_integracao_pedido ON vorna_ven.pedido_integracao (sequencial_pedido);
