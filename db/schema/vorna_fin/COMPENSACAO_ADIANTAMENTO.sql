-- The part of an advance title that paid another title of the supplier.
CREATE TABLE vorna_fin.compensacao_adiantamento (
  id_compensacao_adiantamento    numeric(12) PRIMARY KEY,
  id_transacao_pagamento         numeric(12) NOT NULL,
  sequencial_titulo_pagar        numeric(12) NOT NULL,
  sequencial_titulo_adiantamento numeric(12) NOT NULL,
  id_pagamento_fatura            numeric(12),
  valor                          numeric(15,2) NOT NULL,
  data                           date
);
CREATE INDEX compensacao_adiantamento_adto ON vorna_fin.compensacao_adiantamento (sequencial_titulo_adiantamento);
