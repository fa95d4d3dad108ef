-- Rejections of the items of a remittance run. Every row carries the run
-- (ID_EXECUCAO_REMESSA) and the batch, and a run reads only its own rows, so
-- rows of an earlier run or of another workstation never reject a batch.
CREATE TABLE vorna_fin.log_remessa_pagfor (
  id_log_remessa_pagfor    numeric(12) DEFAULT nextval('vorna_fin.sq_log_remessa_pagfor') PRIMARY KEY,
  id_execucao_remessa      numeric(12),
  sequencial_pagamento     numeric(12),
  sequencial_titulo_pagar  numeric(12),
  codigo_fornecedor        numeric(10),
  observacao               varchar(400),
  usuario                  varchar(30) DEFAULT upper(current_user),
  data_registro            timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX log_remessa_pagfor_execucao ON vorna_fin.log_remessa_pagfor (id_execucao_remessa);
CREATE INDEX log_remessa_pagfor_pagamento ON vorna_fin.log_remessa_pagfor (sequencial_pagamento);

-- The CNPJ/CPF check of the remittance items (1 = on).
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS validar_cnpj_cpf numeric(1);
