-- A load manifest's trip at Trafegus: its carrier and its two helpers
-- (employees), SITUACAO 'C' a cancelled manifest; the orders' clients (the
-- shipment's client first), delivery places and loading order; the outgoing
-- invoices of the manifest's orders with their states of origin and
-- destination and total; the authorised CT-e of the trips carrying the
-- orders, with their number and service value; the vehicle's description,
-- plate number as registered and Trafegus code.
ALTER TABLE vorna_ven.romaneio
  ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_entregador         numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_entregador2        numeric(10),
  ADD COLUMN IF NOT EXISTS situacao                  varchar(1);
ALTER TABLE vorna_ven.pedido
  ADD COLUMN IF NOT EXISTS codigo_cliente           numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_cliente_remessa   numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_local_entrega numeric(10),
  ADD COLUMN IF NOT EXISTS ordem_carregamento       numeric(6);
ALTER TABLE vorna_mat.nota_saida
  ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric(12),
  ADD COLUMN IF NOT EXISTS sequencial_pedido   numeric(12),
  ADD COLUMN IF NOT EXISTS uf                  varchar(2),
  ADD COLUMN IF NOT EXISTS uf_dest             varchar(2),
  ADD COLUMN IF NOT EXISTS valor_total         numeric(15,2);
CREATE INDEX IF NOT EXISTS nota_saida_romaneio ON vorna_mat.nota_saida (sequencial_romaneio);
ALTER TABLE vorna_fis.cte
  ADD COLUMN IF NOT EXISTS numero_documento              numeric(9),
  ADD COLUMN IF NOT EXISTS valor_prestacao_servico_total numeric(15,2);
CREATE TABLE IF NOT EXISTS vorna_fis.cte_viagem (
  id_cte_viagem numeric(12) PRIMARY KEY,
  id_cte        numeric(12) NOT NULL
);
CREATE TABLE IF NOT EXISTS vorna_fis.cte_viagem_pedido (
  id_cte_viagem     numeric(12) NOT NULL,
  sequencial_pedido numeric(12) NOT NULL,
  PRIMARY KEY (id_cte_viagem, sequencial_pedido)
);
ALTER TABLE vorna_fro.equipamento
  ADD COLUMN IF NOT EXISTS codigo_descricao_equipamento numeric(10),
  ADD COLUMN IF NOT EXISTS numero_placa                 varchar(10),
  ADD COLUMN IF NOT EXISTS id_integracao_trafegus       numeric(12);
