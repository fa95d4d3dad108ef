-- Electronic payments of a title that were cancelled: the batch, the
-- modality line it paid, its return state ("E" sent, "O" OK, "R" rejected,
-- "F" finished) and who cancelled it when.
CREATE TABLE IF NOT EXISTS vorna_fin.historico_cancelamento_pagfor (
  id_historico_cancelamento_pagfor numeric(12) PRIMARY KEY,
  sequencial_pagamento             numeric(12),
  sequencial_titulo_pagar          numeric(12) NOT NULL,
  id_titulo_pagar_modalidade       numeric(12),
  data_pagamento                   date,
  retorno                          varchar(1),
  data_baixa                       date,
  usuario_cancelamento             varchar(30),
  data_cancelamento                timestamp(0)
);
CREATE INDEX IF NOT EXISTS historico_cancelamento_pagfor_titulo
  ON vorna_fin.historico_cancelamento_pagfor (sequencial_titulo_pagar);
