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
-- What the coupon's TX2 document reads: the consumer (CPF or CNPJ,
-- "00000000000" when not identified; a client and a rural property), the
-- e-mail, the observation, the NF-e series and number when the sale is sent
-- as NF-e, the state registration given at the sale, the change, the payment
-- description, and the sale's own discount and addition.
ALTER TABLE vorna_pdv.cupom
  ADD COLUMN IF NOT EXISTS cpf                        varchar(14),
  ADD COLUMN IF NOT EXISTS email                      varchar(200),
  ADD COLUMN IF NOT EXISTS observacoes                varchar(4000),
  ADD COLUMN IF NOT EXISTS id_cliente                 numeric(10),
  ADD COLUMN IF NOT EXISTS id_propriedade_rural       numeric(10),
  ADD COLUMN IF NOT EXISTS serie_nfe                  varchar(3),
  ADD COLUMN IF NOT EXISTS numero_documento           numeric(9),
  ADD COLUMN IF NOT EXISTS inscricao_estadual         varchar(20),
  ADD COLUMN IF NOT EXISTS valor_troco                numeric(15,2),
  ADD COLUMN IF NOT EXISTS desc_meio_pagamento_sefaz  varchar(60);
-- When the coupon was created (a cancellation after the point of sale's cash
-- closing is refused), the cancellation's protocol at the authority, the
-- resend's mark of a coupon the middleware may not know ('N': a coupon in
-- 'I' is then annulled, 'B', instead of being sent again) and the mark of a
-- coupon to be resolved after an offline contingency (1).
ALTER TABLE vorna_pdv.cupom
  ADD COLUMN IF NOT EXISTS criacao_data                  timestamp(0) DEFAULT localtimestamp(0),
  ADD COLUMN IF NOT EXISTS cancelamento_protocolo        varchar(30),
  ADD COLUMN IF NOT EXISTS situacao_cupom_ignorado       varchar(1),
  ADD COLUMN IF NOT EXISTS resolver_contingencia_offline numeric(1) DEFAULT 0;
