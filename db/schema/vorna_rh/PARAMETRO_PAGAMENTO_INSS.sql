-- GPS payment codes of the social security that a tribute line names.
CREATE TABLE vorna_rh.parametro_pagamento_inss (
  id_parametro_pagamento_inss numeric(6) PRIMARY KEY,
  codigo                      varchar(4) NOT NULL,
  descricao                   varchar(400),
  tipo_documento              numeric(1)
);
