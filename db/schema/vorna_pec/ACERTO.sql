-- Cattle settlements as far as the payment screen reads them: an open
-- settlement (ENCERRADO 0) holds the titles of its payment forms.
CREATE TABLE IF NOT EXISTS vorna_pec.acerto (
  id_acerto numeric(12) PRIMARY KEY,
  encerrado numeric(1) DEFAULT 0
);
CREATE TABLE IF NOT EXISTS vorna_pec.acerto_forma_pagamento (
  id_acerto_forma_pagamento numeric(12) PRIMARY KEY,
  id_acerto                 numeric(12) NOT NULL,
  sequencial_titulo_pagar   numeric(12)
);
CREATE INDEX IF NOT EXISTS acerto_forma_pagamento_titulo ON vorna_pec.acerto_forma_pagamento (sequencial_titulo_pagar);
