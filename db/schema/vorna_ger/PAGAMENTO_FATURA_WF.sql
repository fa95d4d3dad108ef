-- Write-offs by cancellation waiting for approval outside the module
-- (SITUACAO 'P' pending), with the liquidation report as a PDF.
CREATE TABLE vorna_ger.pagamento_fatura_wf (
  id_pagamento_fatura_wf  numeric(12) PRIMARY KEY,
  sequencial_titulo_pagar numeric(12) NOT NULL,
  codigo_tipo_baixa       numeric(6),
  valor_bruto             numeric(15,2),
  valor_liquido           numeric(15,2),
  acrescimo1              numeric(15,2),
  acrescimo2              numeric(15,2),
  desconto1               numeric(15,2),
  desconto2               numeric(15,2),
  data                    date,
  data_base               date,
  conta_acrescimo1        numeric(10),
  conta_acrescimo2        numeric(10),
  conta_desconto1         numeric(10),
  conta_desconto2         numeric(10),
  numero_recibo           varchar(30),
  observacao              varchar(2000),
  situacao                varchar(1) DEFAULT 'P',
  usuario_criacao         varchar(30),
  data_criacao            timestamp(0),
  relatorio_liquidacao    bytea
);
CREATE INDEX pagamento_fatura_wf_titulo ON vorna_ger.pagamento_fatura_wf (sequencial_titulo_pagar, situacao);
