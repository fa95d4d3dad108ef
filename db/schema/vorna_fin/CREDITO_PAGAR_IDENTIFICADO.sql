-- A bill row (PAGAMENTO_FATURA) paid by a supplier credit.
CREATE TABLE vorna_fin.credito_pagar_identificado (
  id_credito_pagar_identificado numeric(12) PRIMARY KEY,
  id_credito_pagar              numeric(12) NOT NULL,
  id_pagamento_fatura           numeric(12) NOT NULL
);
CREATE INDEX credito_pagar_identificado_credito ON vorna_fin.credito_pagar_identificado (id_credito_pagar);
