-- Incoming invoices, their categories, the cost lines that the titles'
-- cost distribution is generated from, and their attachments.
CREATE TABLE vorna_mat.categoria_nota_entrada (
  id_categoria_nota_entrada numeric(6) PRIMARY KEY,
  numero                    numeric(6),
  descricao                 varchar(60)
);
CREATE TABLE vorna_mat.nota_entrada (
  sequencial_nota_entrada   numeric(12) PRIMARY KEY,
  codigo_empresa            numeric(4),
  codigo_fornecedor         numeric(10),
  nota_entrada              numeric(10),
  especie                   varchar(5),
  serie                     varchar(3),
  data_entrada              date,
  data_emissao              date,
  id_categoria_nota_entrada numeric(6),
  valor_total               numeric(15,2),
  origem                    varchar(1) DEFAULT 'M'
);
CREATE TABLE vorna_mat.nota_entrada_custo (
  sequencial_nota_entrada numeric(12) NOT NULL,
  item                    numeric(6)  NOT NULL,
  codigo_empenho          numeric(10) NOT NULL,
  codigo_objeto_custo     numeric(10),
  valor                   numeric(15,2) NOT NULL,
  PRIMARY KEY (sequencial_nota_entrada, item)
);
CREATE TABLE vorna_mat.nota_entrada_anexos (
  id_nota_entrada_anexos  numeric(12) PRIMARY KEY,
  sequencial_nota_entrada numeric(12) NOT NULL,
  descricao               varchar(250),
  nome_arquivo            varchar(255),
  arquivo                 bytea
);
CREATE TABLE vorna_mat.nota_entrada_invoice (
  sequencial_nota_entrada numeric(12) NOT NULL,
  id_invoice              numeric(12) NOT NULL
);
CREATE INDEX nota_entrada_invoice_nota ON vorna_mat.nota_entrada_invoice (sequencial_nota_entrada);
-- Book date and situation ("F" finished) that the payables approval reads.
ALTER TABLE vorna_mat.nota_entrada ADD COLUMN IF NOT EXISTS data_livro date;
ALTER TABLE vorna_mat.nota_entrada ADD COLUMN IF NOT EXISTS situacao varchar(1);
-- The incoming-invoice header as its list and editor read and write it. The
-- category's key is id_categoria_nota_entrada; the screens name it
-- sequencial_categoria_entrada (the same value).
ALTER TABLE vorna_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS sequencial_categoria_entrada numeric(6) GENERATED ALWAYS AS (id_categoria_nota_entrada) STORED,
  ADD COLUMN IF NOT EXISTS atualiza_estoque_entrada varchar(1) DEFAULT 'S',
  ADD COLUMN IF NOT EXISTS utiliza_permissao_usuario numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS imprime_nota_devolucao numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS controle_patrimonial numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS devolucao numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS solicitar_boletim_ocorrencia numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS validar_emissao_ordem_compra numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS ressarcimento_st numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS possui_regime_especial numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS nota_transferencia_icms numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS realizar_apontamento_ret_rem numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS objeto_custo_item_nota_entrada numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_quantidade_caixa numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_modelo_documento_efd numeric(10);
ALTER TABLE vorna_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS usuario_baixa_divergencia varchar(30),
  ADD COLUMN IF NOT EXISTS data_baixa_divergencia timestamp(0),
  ADD COLUMN IF NOT EXISTS justificativa_baixa_divergen varchar(500),
  ADD COLUMN IF NOT EXISTS despesas_acessorias numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS descontos numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS total_produtos numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS nota_saida numeric(10),
  ADD COLUMN IF NOT EXISTS conferida varchar(1) DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS valor_ipi numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS observacoes varchar(2000),
  ADD COLUMN IF NOT EXISTS frete numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empenho numeric(10),
  ADD COLUMN IF NOT EXISTS documento varchar(20),
  ADD COLUMN IF NOT EXISTS substituicao_icms numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_cliente numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric(10),
  ADD COLUMN IF NOT EXISTS valor_servico numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS numero_complemento varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_indice numeric(4),
  ADD COLUMN IF NOT EXISTS id_propriedade_rural numeric(10),
  ADD COLUMN IF NOT EXISTS id_ordem_compra_gado numeric(12),
  ADD COLUMN IF NOT EXISTS especie_volumes varchar(30),
  ADD COLUMN IF NOT EXISTS placa_veiculo varchar(10),
  ADD COLUMN IF NOT EXISTS peso_bruto numeric(15,4),
  ADD COLUMN IF NOT EXISTS peso_liquido numeric(15,4),
  ADD COLUMN IF NOT EXISTS uf varchar(2),
  ADD COLUMN IF NOT EXISTS data_baixa_ajuste timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_baixa_ajuste varchar(30),
  ADD COLUMN IF NOT EXISTS tipo_frete varchar(1),
  ADD COLUMN IF NOT EXISTS chave_acesso_nfe varchar(44),
  ADD COLUMN IF NOT EXISTS uf_destino varchar(2),
  ADD COLUMN IF NOT EXISTS uf_placa varchar(2),
  ADD COLUMN IF NOT EXISTS id_modalidade_transporte numeric(10),
  ADD COLUMN IF NOT EXISTS id_modelo_documento_efd numeric(10),
  ADD COLUMN IF NOT EXISTS observacao_manual_livro varchar(2000),
  ADD COLUMN IF NOT EXISTS id_controle_timbrado numeric(10),
  ADD COLUMN IF NOT EXISTS forma_pagamento varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_tipo_ligacao varchar(2),
  ADD COLUMN IF NOT EXISTS codigo_grupo_tensao varchar(2),
  ADD COLUMN IF NOT EXISTS origem_frete numeric(10),
  ADD COLUMN IF NOT EXISTS destino_frete numeric(10),
  ADD COLUMN IF NOT EXISTS id_nota_fiscal numeric(12);
CREATE INDEX IF NOT EXISTS nota_entrada_livro ON vorna_mat.nota_entrada (data_livro, codigo_empresa);
-- the incoming-invoice list reads a period in book-date and key order
CREATE INDEX IF NOT EXISTS nota_entrada_livro_chave ON vorna_mat.nota_entrada (data_livro, sequencial_nota_entrada);
-- The company, supplier and client columns the list and the fiscal rules read.
ALTER TABLE vorna_fis.empresa
  ADD COLUMN IF NOT EXISTS incide_ipi numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS deduz_icms_pis numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS deduz_icms_cofins numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_pis numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_cofins numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS exige_beneficio_fiscal_icms numeric(1) DEFAULT 0;
ALTER TABLE vorna_fin.cliente
  ADD COLUMN IF NOT EXISTS consumidor_final numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS beneficio_pis_cofins numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS suframa varchar(20),
  ADD COLUMN IF NOT EXISTS data_validade_suframa date,
  ADD COLUMN IF NOT EXISTS orgao_publico numeric(1) DEFAULT 0;
ALTER TABLE vorna.config_vorna
  ADD COLUMN IF NOT EXISTS ativa_nota_entrada_unificada numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS inicio_imposto_entrada_auto varchar(10);
