-- Instalments of a freight payment in instalments.
CREATE TABLE vorna_fis.mdfe_pagamento_prazo (
  id_mdfe_pagamento_prazo numeric(12) PRIMARY KEY,
  id_mdfe_pagamento_frete numeric(12) NOT NULL REFERENCES vorna_fis.mdfe_pagamento_frete ON DELETE CASCADE,
  data_vencimento         date        NOT NULL,
  valor_contrato          numeric(15,2)
);
CREATE INDEX mdfe_pagamento_prazo_pag ON vorna_fis.mdfe_pagamento_prazo (id_mdfe_pagamento_frete);
