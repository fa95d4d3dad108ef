-- Components of a freight payment (kind, value, description).
CREATE TABLE vorna_fis.mdfe_componentes_pag_frete (
  id_mdfe_componentes_pag_frete numeric(12) PRIMARY KEY,
  id_mdfe_pagamento_frete       numeric(12) NOT NULL,
  tipo_componente               numeric(2)  NOT NULL,
  valor                         numeric(15,2),
  descricao                     varchar(100)
);
CREATE INDEX mdfe_componentes_pag_frete_pag ON vorna_fis.mdfe_componentes_pag_frete (id_mdfe_pagamento_frete);
