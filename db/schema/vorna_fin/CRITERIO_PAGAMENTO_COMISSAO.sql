-- How a company's commission of an agent is paid: in which title kind and to
-- which supplier entity, by percentage (the shares of a company add to 100).
CREATE TABLE vorna_fin.criterio_pagamento_comissao (
  id_criterio_pagamento_comissao numeric(10) PRIMARY KEY,
  codigo_representante           numeric(10) NOT NULL,
  codigo_empresa                 numeric(4),
  sequencial_especie_titulo      numeric(10),
  id_entidade                    numeric(10),
  percentual_pagamento           numeric(5,2)
);
CREATE INDEX criterio_pagamento_comissao_repr ON vorna_fin.criterio_pagamento_comissao (codigo_representante);
