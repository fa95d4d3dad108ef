-- What the receipt history reads of an invoice receipt of the offset: its
-- write-off type, additions and discounts, rate, withholding receipt, payment
-- date, invoice and observation.
ALTER TABLE vorna_fin.recebimento_fatura
  ADD COLUMN IF NOT EXISTS codigo_tipo_baixa           numeric(6),
  ADD COLUMN IF NOT EXISTS acrescimo1                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS acrescimo2                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto1                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto2                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_cotacao               numeric(17,8) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS numero_comprovante_retencao varchar(30),
  ADD COLUMN IF NOT EXISTS data_pagamento              date,
  ADD COLUMN IF NOT EXISTS numero_fatura               varchar(30),
  ADD COLUMN IF NOT EXISTS observacao                  varchar(2000);
