-- Payable titles: one debt of a company to a supplier or another payee.
-- A title with DATA_BAIXA is settled.
CREATE TABLE vorna_fin.titulo_pagar (
  sequencial_titulo_pagar       numeric(12) PRIMARY KEY,
  codigo_empresa                numeric(4),
  codigo_empresa_local          numeric(4),
  codigo_fornecedor             numeric(10),
  codigo_cliente                numeric(10),
  codigo_favorecido             numeric(10),
  id_conta_corrente_entidade    numeric(12),
  razao_social_favorecido       varchar(100),
  tipo_pessoa_favorecido        varchar(1),
  cnpj_cpf_favorecido           varchar(20),
  codigo_representante          numeric(10),
  numero_titulo                 varchar(30),
  numero_titulo_banco           varchar(30),
  sequencial_especie_titulo     numeric(6),
  origem                        varchar(1),
  documento                     varchar(30),
  id_contrato                   numeric(12),
  id_contrato_cambio            numeric(12),
  data_emissao                  date,
  data_vencimento_original      date,
  data_vencimento               date,
  data_desconto                 date,
  valor                         numeric(15,2),
  codigo_indice                 numeric(4),
  multa                         numeric(15,2) DEFAULT 0,
  juros_multa                   numeric(9,4) DEFAULT 0,
  mora_diaria                   numeric(15,2) DEFAULT 0,
  juros_mora                    numeric(9,4) DEFAULT 0,
  valor_juros                   numeric(15,2) DEFAULT 0,
  desconto                      numeric(15,2),
  tipo_desconto                 varchar(1),
  desconto_diario               numeric(15,2) DEFAULT 0,
  abatimento                    numeric(15,2) DEFAULT 0,
  despesas                      numeric(15,2) DEFAULT 0,
  taxa_boleto                   numeric(15,2),
  valor_carteira                numeric(15,2),
  codigo_banco                  numeric(5),
  codigo_objeto_custo           numeric(10),
  codigo_empenho                numeric(10),
  observacao                    varchar(4000),
  observacao_pagfor             varchar(255),
  modalidade_pagamento          varchar(3) DEFAULT '00',
  codigo_banco_fornecedor       varchar(5),
  codigo_agencia_fornecedor     varchar(10),
  digito_agencia_fornecedor     varchar(2),
  conta_corrente_fornecedor     varchar(20),
  digito_conta_fornecedor       varchar(2),
  tipo_conta                    varchar(2),
  tipo_documento                varchar(2),
  finalidade_doc                varchar(5),
  instrucao                     varchar(10),
  nosso_numero                  varchar(30),
  carteira                      varchar(5),
  fator_vencimento              varchar(4),
  valor_documento               numeric(15,2),
  campo_livre                   varchar(25),
  digito_codigo_barra           varchar(1),
  ano_nosso_numero              numeric(4),
  data_fechamento_cambio        date,
  valor_fechamento_cambio       numeric(15,6),
  sequencial_nota_entrada       numeric(12),
  id_adiantamento_fornecedor    numeric(12),
  sequencial_romaneio           numeric(12),
  codigo_usuario                numeric(10),
  usuario_criacao               varchar(30),
  compra_gado_aprovada          numeric(1),
  id_boletim_ocorrencia_dev     numeric(12),
  id_boletim_ocorrencia_gnre    numeric(12),
  sequencial_tributacao_entrada numeric(12),
  id_cte_viagem                 numeric(12),
  data_baixa                    date,
  valor_pago                    numeric(15,2),
  usuario_baixa                 varchar(30),
  codigo_tipo_baixa             numeric(6),
  situacao_aprovacao            varchar(1),
  usuario_aprovacao_pagto       varchar(30),
  data_aprovacao_pagto          date,
  usuario_redirecionamento      varchar(30),
  data_redirecionamento         date,
  status_pagfor                 varchar(5),
  data_baixa_pagfor             date,
  pedido_cheque                 numeric(1),
  finalidade_cheque             varchar(255),
  finalidade_titulo             varchar(255),
  justificativa                 varchar(255),
  data_criacao                  date,
  data_integracao               date,
  data_envio                    date,
  excluir_fluxo_caixa           numeric(1),
  titulo_icms_frete             numeric(1),
  pagamento_antecipado_liberado numeric(1),
  id_integracao_contabil        numeric(12),
  numero_recno_dataflex         numeric(12)
);
CREATE INDEX titulo_pagar_fornecedor ON vorna_fin.titulo_pagar (codigo_fornecedor);
-- The list's searches: by company and due date, number, invoice and creator.
CREATE INDEX titulo_pagar_empresa_vencimento ON vorna_fin.titulo_pagar (codigo_empresa, data_vencimento);
CREATE INDEX titulo_pagar_numero ON vorna_fin.titulo_pagar (numero_titulo);
CREATE INDEX titulo_pagar_nota_entrada ON vorna_fin.titulo_pagar (sequencial_nota_entrada);
CREATE INDEX titulo_pagar_usuario_criacao ON vorna_fin.titulo_pagar (usuario_criacao);
-- Open titles in the list's own order (due date, key): its first screenful
-- is read from the index.
CREATE INDEX titulo_pagar_aberto ON vorna_fin.titulo_pagar (data_vencimento, sequencial_titulo_pagar)
  WHERE data_baixa IS NULL;
CREATE INDEX titulo_pagar_baixa ON vorna_fin.titulo_pagar (data_baixa);
-- The payee and the client a title pays, and the approval desk's blocks: open
-- titles by situation, and those redirected to a user.
CREATE INDEX titulo_pagar_cliente ON vorna_fin.titulo_pagar (codigo_cliente);
CREATE INDEX titulo_pagar_favorecido ON vorna_fin.titulo_pagar (codigo_favorecido);
CREATE INDEX titulo_pagar_situacao_aprovacao ON vorna_fin.titulo_pagar (situacao_aprovacao)
  WHERE data_baixa IS NULL;
CREATE INDEX titulo_pagar_redirecionamento ON vorna_fin.titulo_pagar (usuario_redirecionamento)
  WHERE usuario_redirecionamento IS NOT NULL;
