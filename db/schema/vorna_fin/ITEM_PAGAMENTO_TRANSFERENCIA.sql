-- Transfers of a batch to another account of the same corporate group. The
-- key comes from VORNA_FIN.SQ_ITEM_PAGAMENTO_ELETRONICO, as the title items'.
CREATE TABLE vorna_fin.item_pagamento_transferencia (
  sequencial_item_pagamento         numeric(12) PRIMARY KEY,
  sequencial_pagamento              numeric(12) NOT NULL,
  sequencial_conta_corrente_destino numeric(12) NOT NULL,
  valor                             numeric(15,2) NOT NULL,
  modalidade_pagamento              varchar(3),
  finalidade_doc                    numeric(5),
  finalidade_ted                    varchar(5),
  comp_tipo_servico                 varchar(5),
  codigo_compensacao                varchar(3),
  retorno                           varchar(60),
  codigo_ocorrencia_retorno         varchar(10),
  data_retorno                      date
);
CREATE INDEX item_pagamento_transf_pag ON vorna_fin.item_pagamento_transferencia (sequencial_pagamento);
