-- Payment forms of the points of sale, with the SEFAZ code of the fiscal
-- rules ('01' cash, '05' store credit, ...).
CREATE TABLE vorna_pdv.forma_pagamento (
  id_forma_pagamento      numeric(6) PRIMARY KEY,
  descricao               varchar(60),
  codigo_forma_pgto_sefaz varchar(2),
  ativo                   numeric(1) NOT NULL DEFAULT 1
);
-- The description sent with the SEFAZ code 99 (other).
ALTER TABLE vorna_pdv.forma_pagamento ADD COLUMN IF NOT EXISTS desc_meio_pagamento_sefaz varchar(60);
