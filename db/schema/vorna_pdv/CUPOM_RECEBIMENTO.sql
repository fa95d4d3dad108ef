-- Receipts of a coupon by payment form; RECEBIMENTO_ENVIADO tells whether
-- the receipt reached the financial system.
CREATE TABLE vorna_pdv.cupom_recebimento (
  id_cupom_recebimento numeric(12) PRIMARY KEY,
  id_cupom             numeric(12) NOT NULL,
  id_forma_pagamento   numeric(6),
  valor                numeric(15,2),
  recebimento_enviado  numeric(1) DEFAULT 0
);
