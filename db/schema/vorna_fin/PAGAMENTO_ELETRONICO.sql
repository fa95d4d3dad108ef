-- Electronic-payment batches prepared on the host's payment-sending screen.
-- SITUACAO: 'A' approved (ready to send), 'E' sent; NOME_ARQUIVO is the
-- remittance file's name without folder and extension, set when it is sent.
CREATE TABLE vorna_fin.pagamento_eletronico (
  sequencial_pagamento      numeric(12) PRIMARY KEY,
  codigo_empresa            numeric(4)  NOT NULL,
  sequencial_conta_corrente numeric(12) NOT NULL,
  numero_pagamento          numeric(6),
  data_pagamento            date        NOT NULL,
  tipo                      varchar(1)  DEFAULT 'E' NOT NULL,
  situacao                  varchar(1)  DEFAULT 'A' NOT NULL,
  remessa_pix               numeric(1)  DEFAULT 0,
  nome_arquivo              varchar(60),
  observacao                varchar(255),
  usuario_criacao           varchar(30),
  data_criacao              timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX pagamento_eletronico_data ON vorna_fin.pagamento_eletronico (data_pagamento);
