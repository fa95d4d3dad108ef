-- What a traceability document reads behind an order's boxes: the bar codes
-- of the products, the boxes' batches with their pallet, SIF and raw
-- material (a production order or a product reception's item), the deboning
-- weighings of a production table's orders, and the slaughter behind a deboned
-- quarter (slaughter record, carcass weighing and grade, slaughter batch,
-- purchase order with its producer invoices and receptions, the farm's
-- city). An entry batch is either a quarter of a slaughter record or a cut
-- of another production table (a re-processed cut).
ALTER TABLE vorna_fis.empresa ADD COLUMN IF NOT EXISTS sif varchar(10);
ALTER TABLE vorna_fin.cidade
  ADD COLUMN IF NOT EXISTS latitude  varchar(30),
  ADD COLUMN IF NOT EXISTS longitude varchar(30);

CREATE TABLE IF NOT EXISTS vorna_ven.produto_ean (
  codigo_empresa numeric(4)  NOT NULL,
  codigo_produto numeric(10) NOT NULL,
  padrao         varchar(2)  NOT NULL,
  ean            varchar(20) NOT NULL
);
CREATE TABLE IF NOT EXISTS vorna_ven.familia_produto (
  id_familia_produto numeric(10) PRIMARY KEY,
  descricao          varchar(60)
);
ALTER TABLE vorna_ven.produto
  ADD COLUMN IF NOT EXISTS codigo_barra       varchar(20),
  ADD COLUMN IF NOT EXISTS id_familia_produto numeric(10);

ALTER TABLE vorna_pcp.ordem_producao
  ADD COLUMN IF NOT EXISTS data_abate date,
  ADD COLUMN IF NOT EXISTS codigo_sif varchar(10);
ALTER TABLE vorna_mat.recepcao_produto_item
  ADD COLUMN IF NOT EXISTS data_abate date,
  ADD COLUMN IF NOT EXISTS codigo_sif varchar(10);
ALTER TABLE vorna_pcp.lote_entrada
  ADD COLUMN IF NOT EXISTS codigo_produto           numeric(10),
  ADD COLUMN IF NOT EXISTS numero_caixa             varchar(30),
  ADD COLUMN IF NOT EXISTS palete_expedicao         varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_sif               varchar(10),
  ADD COLUMN IF NOT EXISTS data_abate               date,
  -- the raw material: a production order, or a product reception's item
  ADD COLUMN IF NOT EXISTS id_ordem_producao        numeric(12),
  ADD COLUMN IF NOT EXISTS id_recepcao_produto_item numeric(12),
  -- the production table that made this batch
  ADD COLUMN IF NOT EXISTS id_tabela_pcp            numeric(12),
  -- the quarter this batch is, when it came from the slaughter line
  ADD COLUMN IF NOT EXISTS id_quarteamento          numeric(12);

-- A deboning weighing (of a production order of a production table) weighs
-- one entry batch in.
ALTER TABLE vorna_pcp.pesagem_desossa
  ADD COLUMN IF NOT EXISTS id_lote_entrada numeric(12),
  ADD COLUMN IF NOT EXISTS data_desossa    timestamp(0);
CREATE INDEX IF NOT EXISTS pesagem_desossa_ordem ON vorna_pcp.pesagem_desossa (id_ordem_producao);
CREATE INDEX IF NOT EXISTS ordem_producao_tabela ON vorna_pcp.ordem_producao (id_tabela_pcp);

ALTER TABLE vorna_pec.lote_abate
  ADD COLUMN IF NOT EXISTS sequencia            numeric(6),
  ADD COLUMN IF NOT EXISTS id_ordem_compra_gado numeric(12);
CREATE TABLE IF NOT EXISTS vorna_pec.acabamento (
  id_acabamento numeric(6) PRIMARY KEY,
  descricao     varchar(60)
);
CREATE TABLE IF NOT EXISTS vorna_pec.registro_abate (
  id_registro_abate numeric(12) PRIMARY KEY,
  id_lote_abate     numeric(12) NOT NULL,
  sequencia_abate   numeric(6),
  sexo              varchar(1),
  qtde_dentes       numeric(2),
  -- the slaughtering company
  codigo_empresa    numeric(4)
);
CREATE TABLE IF NOT EXISTS vorna_pec.pesagem_carcaca (
  id_registro_abate    numeric(12) PRIMARY KEY,
  peso_primeira_banda  numeric(15,3),
  peso_segunda_banda   numeric(15,3),
  id_acabamento        numeric(6)
);
-- One side (1 or 2) of a slaughtered animal cut into a quarter.
CREATE TABLE IF NOT EXISTS vorna_pec.quarteamento (
  id_quarteamento   numeric(12) PRIMARY KEY,
  id_registro_abate numeric(12) NOT NULL,
  banda             numeric(1)  NOT NULL
);
CREATE TABLE IF NOT EXISTS vorna_pec.nota_produtor (
  id_ordem_compra_gado numeric(12) NOT NULL,
  numero_nota          numeric(10) NOT NULL
);
CREATE TABLE IF NOT EXISTS vorna_pec.grupo_especie (
  id_grupo_especie numeric(6) PRIMARY KEY,
  descricao        varchar(60)
);
CREATE TABLE IF NOT EXISTS vorna_pec.recepcao_gado (
  id_recepcao_gado     numeric(12) PRIMARY KEY,
  id_ordem_compra_gado numeric(12) NOT NULL,
  numero_gta           numeric(12),
  id_grupo_especie     numeric(6)
);

-- The consistency records of a reception: the unit a received batch came from.
CREATE TABLE IF NOT EXISTS vorna_pcp.consistencia_recebimento (
  id_consistencia_recebimento numeric(12) PRIMARY KEY,
  id_lote_entrada             numeric(12) NOT NULL,
  codigo_empresa_origem       numeric(4)  NOT NULL
);
