-- Invoices of the e-document manager: number, series and access key, the
-- situation ('D' keying, 'P' processing, 'A' authorised, 'C' cancelled, 'G'
-- denied), the authority's protocol and dates, the TX2 text sent.
CREATE TABLE vorna_nfe.nota_fiscal (
  id_nota_fiscal             numeric(12) PRIMARY KEY,
  codigo_empresa             numeric(4)  NOT NULL,
  numero_nota                numeric(9),
  serie                      varchar(3),
  modelo_documento           varchar(2)  DEFAULT '55',
  tipo_documento             numeric(1)  DEFAULT 1,
  chave_acesso               varchar(44),
  situacao                   varchar(1)  NOT NULL DEFAULT 'D',
  data_emissao               timestamp(0),
  data_autorizacao           timestamp(0),
  numero_protocolo           varchar(20),
  usuario_transmissao        varchar(30),
  data_cancelamento          timestamp(0),
  protocolo_cancelamento     varchar(20),
  justificativa_cancelamento varchar(255),
  observacoes                varchar(4000),
  categoria                  numeric(10),
  arquivo_tx2                text
);
