-- Suppliers: the supplier kind of an entity (ID_ENTIDADE, one row each) and
-- the payees of the payable titles, which join on CODIGO_FORNECEDOR. The
-- entity's identity and address are copied in on every save of either
-- screen; bank fields are text (digits checked by the screen).
CREATE TABLE vorna_mat.fornecedor (
  codigo_fornecedor             numeric(10)  PRIMARY KEY,
  id_entidade                   numeric(10)  UNIQUE,
  razao_social                  varchar(100) NOT NULL,
  nome_fantasia                 varchar(100),
  tipo_pessoa                   varchar(1)   DEFAULT 'J',   -- 'F' natural person, 'J' company, 'E' foreign
  cgc                           varchar(20),
  inscricao_estadual            varchar(20),
  cep                           varchar(9),
  endereco                      varchar(100),
  numero                        varchar(10),
  complemento                   varchar(30),
  bairro                        varchar(60),
  cidade                        varchar(60),
  uf                            varchar(2),
  caixa_postal                  varchar(20),
  e_mail                        varchar(200),
  fone                          varchar(20),
  fax                           varchar(20),
  cgc_matriz                    varchar(20),
  nome_vendedor                 varchar(60),
  forma_lancamento              varchar(1)   DEFAULT 'B',   -- 'D' deposit, 'B' slip, 'P' Pix
  codigo_banco                  varchar(5),
  codigo_agencia                varchar(10),
  digito_agencia                varchar(2),
  conta_corrente_fornecedor     varchar(20),
  digito_conta_corrente         varchar(2),
  tipo_chave                    varchar(2),
  chave_pix                     varchar(77),
  id_layout_ordem_compra        numeric(10),
  id_tipo_fornecedor            numeric(10),
  forma_envio_cotacao           varchar(1),
  orgao_emissor_rg              varchar(20),
  numero_inscricao_inss         varchar(20),
  cbo                           varchar(10),
  situacao                      varchar(1)   DEFAULT 'A',   -- 'A' active, 'I' inactive
  tipo_conta                    numeric(1)   DEFAULT 1,
  sujeito_prazo_fixo_vecto      numeric(1)   DEFAULT 0,
  tipo_fornecedor               varchar(1)   DEFAULT 'M',   -- 'M' material, 'P' raw material
  orgao_sanitario               varchar(10),
  sif                           varchar(6),
  forma_recepcao_prod_mat       numeric(1),
  id_layout_arquivo_exp_rec     numeric(10),
  id_layout_etiqueta_terceiros  numeric(10),
  forma_calculo_difal           varchar(1)   DEFAULT 'U',
  sujeito_retencao_iva          numeric(1)   DEFAULT 0,
  liminar_excluir_icms_base_pis numeric(1)   DEFAULT 0,
  previdencia_sobre_receita_bru numeric(1)   DEFAULT 0,
  natureza_estabelecimento      numeric(1)   DEFAULT 0,
  preco_justo                   numeric(5,2) DEFAULT 0,
  qualidade                     numeric(5,2) DEFAULT 0,
  pontualidade                  numeric(5,2) DEFAULT 0,
  atendimento                   numeric(5,2) DEFAULT 0,
  indice_desempenho             numeric(5,2),
  cheque_devolvido              numeric(1)   DEFAULT 0,
  cheque_roubado                numeric(1)   DEFAULT 0,
  protesto                      numeric(1)   DEFAULT 0,
  acao_judicial                 numeric(1)   DEFAULT 0,
  pontualidade_pagtos           numeric(1)   DEFAULT 0,
  balanco_atual                 varchar(1)   DEFAULT 'B',
  balanco_ultimo                varchar(1)   DEFAULT 'B',
  balanco_penultimo             varchar(1)   DEFAULT 'B',
  codigo_conta_contabil         numeric(10),
  id_historico                  numeric(10),
  codigo_empenho                numeric(10)
);
-- Lookups find a supplier by its name as typed, in capitals: equal to it or
-- beginning with it.
CREATE INDEX fornecedor_razao_social ON vorna_mat.fornecedor (upper(razao_social) text_pattern_ops);
CREATE TRIGGER fornecedor_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_mat.fornecedor
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('codigo_fornecedor', 'id_entidade');

-- The company address and inscription kind that the remittance lote headers
-- carry (vorna_fis.empresa loads before this file).
ALTER TABLE vorna_fis.empresa ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1) DEFAULT 'J';
ALTER TABLE vorna_fis.empresa ADD COLUMN IF NOT EXISTS endereco varchar(60);
ALTER TABLE vorna_fis.empresa ADD COLUMN IF NOT EXISTS numero varchar(10);
ALTER TABLE vorna_fis.empresa ADD COLUMN IF NOT EXISTS bairro varchar(40);
ALTER TABLE vorna_fis.empresa ADD COLUMN IF NOT EXISTS cidade varchar(40);
ALTER TABLE vorna_fis.empresa ADD COLUMN IF NOT EXISTS cep varchar(9);
ALTER TABLE vorna_fis.empresa ADD COLUMN IF NOT EXISTS uf varchar(2);

-- The warehouses' supplier (vorna_mat.armazem loads before this file).
ALTER TABLE vorna_mat.armazem ADD CONSTRAINT armazem_fornecedor_fk FOREIGN KEY (codigo_fornecedor)
  REFERENCES vorna_mat.fornecedor;
