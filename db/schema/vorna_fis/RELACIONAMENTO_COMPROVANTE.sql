-- The payment transactions an IVA retention voucher covers.
CREATE TABLE vorna_fis.relacionamento_comprovante (
  id_relacionamento       numeric(12) PRIMARY KEY,
  id_comprovante_retencao numeric(12) NOT NULL,
  id_transacao_pagamento  numeric(12) NOT NULL
);
