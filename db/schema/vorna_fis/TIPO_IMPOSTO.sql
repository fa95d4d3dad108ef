-- Tax kinds: 1 ICMS, 2 IPI, 3 PIS, 4 COFINS and 11 ISS are the invoice's own
-- taxes; any other is an "other tax" of an incoming invoice, usually one
-- withheld at source. ENTRADA 1: usable on entries; RETENCAO_FONTE 1:
-- withheld at source; INCLUIR_DIRF 1: reported in the withholding
-- declaration (needs a withholding code); TIPO_ALIQUOTA_IMP_RETENCAO "F": the
-- fixed rate ALIQUOTA_FIXA_IMP_RETENCAO; PERMITIR_TODAS_CATEGORIAS 0: only the
-- invoice categories of TIPO_IMPOSTO_CATEGORIA_ENTRADA (empty counts as 1).
CREATE TABLE vorna_fis.tipo_imposto (
  codigo_tipo_imposto        numeric(4) PRIMARY KEY,
  descricao                  varchar(60) NOT NULL,
  entrada                    numeric(1) DEFAULT 0,
  retencao_fonte             numeric(1) DEFAULT 0,
  incluir_dirf               numeric(1) DEFAULT 0,
  tipo_aliquota_imp_retencao varchar(1),
  aliquota_fixa_imp_retencao numeric(9,4),
  permitir_todas_categorias  numeric(1)
);
INSERT INTO vorna_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada) VALUES
  (1, 'ICMS', 1), (2, 'IPI', 1), (3, 'PIS', 1), (4, 'COFINS', 1), (11, 'ISS', 1);
-- The tax kinds a country offers.
CREATE TABLE vorna_fis.pais_tipo_imposto (
  id_pais             numeric(10) NOT NULL,
  codigo_tipo_imposto numeric(4) NOT NULL,
  PRIMARY KEY (id_pais, codigo_tipo_imposto)
);
INSERT INTO vorna_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES (1, 1), (1, 2), (1, 3), (1, 4), (1, 11);
-- The withholding codes a tax kind allows.
CREATE TABLE vorna_fis.tipo_imposto_ret_permitido (
  codigo_tipo_imposto   numeric(4) NOT NULL,
  id_tipo_retencao_irrf numeric(6) NOT NULL,
  PRIMARY KEY (codigo_tipo_imposto, id_tipo_retencao_irrf)
);
-- The invoice categories a tax kind limited to listed categories may serve.
CREATE TABLE vorna_fis.tipo_imposto_categoria_entrada (
  codigo_tipo_imposto          numeric(4) NOT NULL,
  sequencial_categoria_entrada numeric(10) NOT NULL,
  PRIMARY KEY (codigo_tipo_imposto, sequencial_categoria_entrada)
);
