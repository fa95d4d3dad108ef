-- Payable-title items of a batch: one modality line of a title each.
-- RETORNO stays empty until the bank's return for the item is recorded.
CREATE TABLE vorna_fin.item_pagamento_eletronico (
  sequencial_item_pagamento  numeric(12) PRIMARY KEY,
  sequencial_pagamento       numeric(12) NOT NULL,
  sequencial_titulo_pagar    numeric(12) NOT NULL,
  id_titulo_pagar_modalidade numeric(12),
  valor                      numeric(15,2),
  retorno                    varchar(60),
  codigo_ocorrencia_retorno  varchar(10),
  data_retorno               date
);
CREATE INDEX item_pagamento_eletronico_pag ON vorna_fin.item_pagamento_eletronico (sequencial_pagamento);
CREATE INDEX item_pagamento_eletronico_tit ON vorna_fin.item_pagamento_eletronico (sequencial_titulo_pagar);
