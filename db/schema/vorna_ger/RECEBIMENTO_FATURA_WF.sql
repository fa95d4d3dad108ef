-- Invoice receipts of receivable titles sent to approval: SITUACAO 'P'
-- pending, 'A' approved (then written as a receipt), 'R' refused.
CREATE TABLE IF NOT EXISTS vorna_ger.recebimento_fatura_wf (
  id_recebimento_fatura_wf    numeric(12) PRIMARY KEY,
  sequencial_titulo_receber   numeric(12) NOT NULL,
  data                        date,
  usuario                     varchar(30),
  data_criacao                timestamp(0),
  codigo_tipo_baixa           numeric(6),
  valor_bruto                 numeric(15,2) DEFAULT 0,
  valor_liquido               numeric(15,2) DEFAULT 0,
  acrescimo1                  numeric(15,2),
  acrescimo2                  numeric(15,2),
  desconto1                   numeric(15,2),
  desconto2                   numeric(15,2),
  valor_cotacao               numeric(17,8) DEFAULT 0,
  situacao                    varchar(1) DEFAULT 'P',
  numero_comprovante_retencao varchar(30),
  data_pagamento              date,
  numero_fatura               varchar(30),
  observacao                  varchar(2000)
);
CREATE INDEX IF NOT EXISTS recebimento_fatura_wf_titulo ON vorna_ger.recebimento_fatura_wf (sequencial_titulo_receber);
