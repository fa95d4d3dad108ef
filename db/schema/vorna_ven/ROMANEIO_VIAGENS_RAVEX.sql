-- Ravex delivery monitoring of a billed load manifest: the trip at Ravex on
-- the manifest, one delivery per order, the authorised NF-e of its outgoing
-- invoices with their items; each row carries the id Ravex gave it, and a
-- row with an id is integrated (a later send skips it). The manifest's
-- SITUACAO 'C' is a cancelled manifest, TRANSBORDO_CARGA 1 a transshipment.
ALTER TABLE vorna_ven.romaneio
  ADD COLUMN IF NOT EXISTS situacao         varchar(1),
  ADD COLUMN IF NOT EXISTS transbordo_carga numeric(1),
  ADD COLUMN IF NOT EXISTS km_final         numeric(12,2);
-- The order's delivery at Ravex, its client and delivery place, and its
-- place in the loading (the last loaded is delivered first).
ALTER TABLE vorna_ven.pedido
  ADD COLUMN IF NOT EXISTS situacao                 varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_cliente           numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_local_entrega numeric(10),
  ADD COLUMN IF NOT EXISTS ordem_carregamento       numeric(6),
  ADD COLUMN IF NOT EXISTS id_entrega_monitoramento varchar(40);
-- The outgoing invoice's manifest and order, its weights, amount and volumes.
ALTER TABLE vorna_mat.nota_saida
  ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric(12),
  ADD COLUMN IF NOT EXISTS sequencial_pedido   numeric(12),
  ADD COLUMN IF NOT EXISTS peso_bruto          numeric(15,3),
  ADD COLUMN IF NOT EXISTS peso_liquido        numeric(15,3),
  ADD COLUMN IF NOT EXISTS valor_total         numeric(15,2),
  ADD COLUMN IF NOT EXISTS quantidade_volumes  numeric(10);
CREATE INDEX IF NOT EXISTS nota_saida_romaneio ON vorna_mat.nota_saida (sequencial_romaneio);
-- A return names the outgoing invoice it returns.
ALTER TABLE vorna_mat.nota_devolucao ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric(12);
-- The NF-e and its items at Ravex; an item's product, unit price, quantity
-- and volumes.
ALTER TABLE vorna_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS id_integracao_monitoramento varchar(40);
ALTER TABLE vorna_nfe.item_nota
  ADD COLUMN IF NOT EXISTS codigo_produto              numeric(10),
  ADD COLUMN IF NOT EXISTS descricao_produto           varchar(120),
  ADD COLUMN IF NOT EXISTS valor_unitario              numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade                  numeric(15,3),
  ADD COLUMN IF NOT EXISTS quantidade_volumes          numeric(10),
  ADD COLUMN IF NOT EXISTS id_integracao_monitoramento varchar(40);
-- The product's gross weight per unit and its id at Ravex.
ALTER TABLE vorna_ven.produto
  ADD COLUMN IF NOT EXISTS peso_bruto          numeric(15,4),
  ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(40);
-- The client's reference point, the vehicle's and its owner's ids at Ravex.
ALTER TABLE vorna_fin.cliente ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(40);
ALTER TABLE vorna_fro.equipamento ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(40);
ALTER TABLE vorna_fro.proprietario ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(40);
