-- What the item editor of an incoming invoice reads and writes beside the
-- item row: stock discount and surcharge, the credit flags, the remittance it
-- answers, unit conversions, warehouses in use, expiry batches and the cost
-- split. Unit costs keep ten decimals, as unit prices do.
ALTER TABLE vorna_mat.item_entrada
  ALTER COLUMN valor_unitario TYPE numeric(25,10),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6),
  ADD COLUMN IF NOT EXISTS id_classificacao_fiscal numeric(10),
  ADD COLUMN IF NOT EXISTS percentual_desconto numeric(9,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_desconto numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS percentual_acrescimo numeric(9,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_acrescimo numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto_nota numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS credita_pis numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS credita_cofins numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS credita_diferencial_aliquota numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS aliquota_pis numeric(9,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS aliquota_cofins numeric(9,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utilizacao varchar(1) DEFAULT 'C',
  ADD COLUMN IF NOT EXISTS nota_remessa numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric(12);

ALTER TABLE vorna_mat.familia ADD COLUMN IF NOT EXISTS lote_validade_compra numeric(1) DEFAULT 0;
ALTER TABLE vorna_mat.almoxarifado ADD COLUMN IF NOT EXISTS ativo numeric(1) DEFAULT 1;

-- Purchase units of a material: FATOR stock units make one purchase unit.
CREATE TABLE IF NOT EXISTS vorna_mat.conversao_unidade (
  codigo_material          numeric(10) NOT NULL,
  unidade_medida_conversao varchar(6)  NOT NULL,
  fator                    numeric(15,6) NOT NULL,
  PRIMARY KEY (codigo_material, unidade_medida_conversao)
);
-- Units a material may also enter stock in.
CREATE TABLE IF NOT EXISTS vorna_mat.unidade_equivalente (
  codigo_material       numeric(10) NOT NULL,
  codigo_unidade_medida varchar(6)  NOT NULL,
  PRIMARY KEY (codigo_material, codigo_unidade_medida)
);

-- Expiry batches of incoming items, and the part of a batch moved to another item.
CREATE TABLE IF NOT EXISTS vorna_mat.lote_validade (
  id_lote_validade          numeric(12) PRIMARY KEY,
  sequencial_item_entrada   numeric(12),
  sequencial_produto        numeric(10),
  quantidade                numeric(15,4) DEFAULT 0,
  data_validade             date,
  numero_lote_fabrica       varchar(30),
  documento                 varchar(30),
  referencia                varchar(30),
  id_item_compra            numeric(12),
  id_devolucao_cliente_item numeric(12),
  etiqueta_impressa         numeric(1) DEFAULT 0
);
CREATE INDEX IF NOT EXISTS lote_validade_item ON vorna_mat.lote_validade (sequencial_item_entrada);
CREATE TABLE IF NOT EXISTS vorna_mat.lote_validade_transferencia (
  id_lote_validade_transferencia numeric(12) PRIMARY KEY,
  id_lote_validade               numeric(12) NOT NULL,
  sequencial_item_entrada        numeric(12) NOT NULL,
  quantidade                     numeric(15,4) NOT NULL
);
CREATE INDEX IF NOT EXISTS lote_validade_transferencia_item ON vorna_mat.lote_validade_transferencia (sequencial_item_entrada);

-- The cost split of an item (material, warehouse, invoice) over cost objects
-- and commitments (ledger accounts under the unified chart).
CREATE TABLE IF NOT EXISTS vorna_mat.objeto_custo_item_entrada (
  id_objeto_custo_item_entrada numeric(12) PRIMARY KEY,
  codigo_material              numeric(10) NOT NULL,
  codigo_almoxarifado          numeric(6),
  sequencial_nota_entrada      numeric(12) NOT NULL,
  codigo_objeto_custo          numeric(10),
  codigo_empenho               numeric(10),
  valor                        numeric(15,4) DEFAULT 0,
  km_atual                     numeric(10),
  quantidade_combustivel       numeric(15,4)
);
CREATE INDEX IF NOT EXISTS objeto_custo_item_entrada_nota
  ON vorna_mat.objeto_custo_item_entrada (sequencial_nota_entrada, codigo_material);

-- Settings of the item editor.
ALTER TABLE vorna.config_vorna
  ADD COLUMN IF NOT EXISTS compra_grade numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_material_fornecedor numeric(1) DEFAULT 0;
