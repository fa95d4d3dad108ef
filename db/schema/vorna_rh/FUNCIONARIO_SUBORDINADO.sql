-- Hierarchy: CODIGO_FUNCIONARIO is the superior of CODIGO_SUBORDINADO;
-- APROVACAO_TITULO = 1 when he endorses and approves the subordinate's items.
CREATE TABLE vorna_rh.funcionario_subordinado (
  codigo_funcionario numeric(10) NOT NULL,
  codigo_subordinado numeric(10) NOT NULL,
  aprovacao_titulo   numeric(1) DEFAULT 0,
  PRIMARY KEY (codigo_funcionario, codigo_subordinado)
);
