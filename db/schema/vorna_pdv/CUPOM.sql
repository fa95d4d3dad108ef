-- Point-of-sale coupons sent as NFC-e (or NF-e, CF-e): situation ('D' keying,
-- 'P' processing, 'A' authorised, 'G' denied, 'C' cancelled), access key and
-- its code, the emission type, the batch it was last sent in, the authority's protocol and dates, the TX2
-- sent, the XML and the reply returned, the sale's and the send's logs and
-- the cancellation.
CREATE TABLE vorna_pdv.cupom (
  id_cupom                    numeric(12) PRIMARY KEY,
  codigo_empresa              numeric(4)  NOT NULL,
  sequencial_pdv              numeric(6),
  numero_cupom                numeric(9),
  serie                       varchar(3),
  situacao                    varchar(1)  NOT NULL DEFAULT 'D',
  chave_acesso                varchar(44),
  senha_chave_acesso          varchar(20),
  tipo_emissao_nfce           numeric(2),
  numero_lote                 numeric(12),
  id_transmitido              varchar(60),
  data_emissao                timestamp(0),
  data_autorizacao            timestamp(0),
  numero_protocolo            varchar(20),
  txt2                        text,
  xml_sefaz                   text,
  retorno_sefaz               text,
  log_operacao_venda          text,
  log_operacao_envio          varchar(4000),
  cancelamento_data           timestamp(0),
  cancelamento_motivo         varchar(255),
  cancelamento_user           varchar(30),
  situacao_ws_offline         varchar(1),
  sequencial_categoria_pedido numeric(10),
  criacao_user                varchar(30),
  id_modelo_documento_efd     numeric(6),
  valor_total                 numeric(15,2)
);
