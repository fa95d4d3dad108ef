-- Receipts of a coupon by payment form; RECEBIMENTO_ENVIADO tells whether
-- the receipt reached the financial system.
CREATE TABLE vorna_pdv.cupom_recebimento (
  id_cupom_recebimento numeric(12) PRIMARY KEY,
  id_cupom             numeric(12) NOT NULL,
  id_forma_pagamento   numeric(6),
  valor                numeric(15,2),
  recebimento_enviado  numeric(1) DEFAULT 0
);
-- A receipt's origin ('T' a card transaction of the TEF, 'M' keyed by hand),
-- the card operator, network and administrator the TEF reported and the
-- authorisation code.
ALTER TABLE vorna_pdv.cupom_recebimento
  ADD COLUMN IF NOT EXISTS origem                    varchar(1),
  ADD COLUMN IF NOT EXISTS id_credenciadora_cartao   numeric(10),
  ADD COLUMN IF NOT EXISTS rede                      varchar(60),
  ADD COLUMN IF NOT EXISTS administradora            varchar(60),
  ADD COLUMN IF NOT EXISTS protocolo_autorizacao     varchar(20);
