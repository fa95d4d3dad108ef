-- The fiscal register the incoming item's tax pages read: the ICMS code's ST
-- and reduction types, the PIS/COFINS code's default rates, stock-cost
-- incidence and base deductions, the company's PIS/COFINS regime
-- (INCIDENCIA_TRIB_PIS_COFINS 1 or empty non-cumulative, 2 cumulative), the
-- rates of a fiscal class by CFOP and code for legal and natural persons, the
-- company's ICMS benefits, the DIEF ST operations of entries and the formats
-- of a retained ICMS-ST.
ALTER TABLE vorna_fis.situacao_tributaria
  ADD COLUMN IF NOT EXISTS substituicao_tributaria numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_tipo_reducao numeric(2) DEFAULT 0;
ALTER TABLE vorna_fis.situacao_tributaria_pis_cofins
  ADD COLUMN IF NOT EXISTS incide_custo_medio numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS aliq_pis_nao_cumulativo numeric(9,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS aliq_pis_cumulativo numeric(9,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS aliq_cofins_nao_cumulativo numeric(9,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS aliq_cofins_cumulativo numeric(9,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS possui_excecao_base_pis_cofins numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS deduz_icms_base_pis numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS deduz_icms_base_cofins numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_pis numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_cofins numeric(1) DEFAULT 0;
ALTER TABLE vorna_fis.empresa
  ADD COLUMN IF NOT EXISTS incidencia_trib_pis_cofins numeric(1);
CREATE TABLE IF NOT EXISTS vorna_fis.classificacao_fiscal_pc (
  id_classificacao_fiscal     numeric(10)  NOT NULL,
  codigo_natureza_operacao    numeric(7,3) NOT NULL,
  codigo_situacao_pis_cofins  varchar(3)   NOT NULL,
  aliquota_pis                numeric(9,4) DEFAULT 0,
  aliquota_cofins             numeric(9,4) DEFAULT 0,
  natureza_receita_pis_cofins varchar(3),
  observacao_pis_cofins       varchar(200),
  PRIMARY KEY (id_classificacao_fiscal, codigo_natureza_operacao, codigo_situacao_pis_cofins)
);
CREATE TABLE IF NOT EXISTS vorna_fis.classificacao_fiscal_pc_fisica (
  id_classificacao_fiscal     numeric(10)  NOT NULL,
  codigo_natureza_operacao    numeric(7,3) NOT NULL,
  codigo_situacao_pis_cofins  varchar(3)   NOT NULL,
  aliquota_pis                numeric(9,4) DEFAULT 0,
  aliquota_cofins             numeric(9,4) DEFAULT 0,
  natureza_receita_pis_cofins varchar(3),
  observacao_pis_cofins       varchar(200),
  PRIMARY KEY (id_classificacao_fiscal, codigo_natureza_operacao, codigo_situacao_pis_cofins)
);
CREATE TABLE IF NOT EXISTS vorna_fis.empresa_beneficio_icms (
  codigo_empresa             numeric(4) NOT NULL,
  codigo_situacao_tributaria varchar(3) NOT NULL,
  codigo_beneficio           varchar(10) NOT NULL,
  PRIMARY KEY (codigo_empresa, codigo_situacao_tributaria, codigo_beneficio)
);
-- Retained ICMS-ST formats: 1 the retained value is typed and required, 2 it is
-- typed and may be 0.
CREATE OR REPLACE VIEW vorna_fis.vw_formato_icms_st_retido AS
SELECT v.codigo, v.descricao
  FROM (VALUES (1, 'Retido anteriormente, valor obrigatório'), (2, 'Retido anteriormente, valor opcional'))
       AS v (codigo, descricao);
