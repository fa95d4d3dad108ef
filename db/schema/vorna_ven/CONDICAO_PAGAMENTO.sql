-- Payment conditions of the orders and their instalments.
CREATE TABLE vorna_ven.condicao_pagamento (
  sequencial_condicao_pagamento numeric(10) PRIMARY KEY,
  codigo_condicao_pagamento     varchar(10) NOT NULL,
  descricao                     varchar(100)
);
CREATE TABLE vorna_ven.parcela_condicao (
  id_parcela_condicao           numeric(10) PRIMARY KEY,
  sequencial_condicao_pagamento numeric(10) NOT NULL REFERENCES vorna_ven.condicao_pagamento,
  dias                          numeric(4)
);
-- The payment conditions an agent may sell with.
CREATE TABLE vorna_ven.condicao_pagamento_repres (
  id_condicao_pagamento_repres  numeric(10) PRIMARY KEY,
  codigo_representante          numeric(10) NOT NULL,
  sequencial_condicao_pagamento numeric(10) NOT NULL REFERENCES vorna_ven.condicao_pagamento
);
CREATE INDEX condicao_pagamento_repres_repr ON vorna_ven.condicao_pagamento_repres (codigo_representante);
-- Each addition and deletion of an agent's list is kept in the change log under the agent's entity.
CREATE TRIGGER condicao_pagamento_repres_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_ven.condicao_pagamento_repres
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('id_condicao_pagamento_repres', 'codigo_representante');
