-- Employees; USERNAME links a database user to his rights and settings. The
-- screens that read further rights add their columns in files of their own.
CREATE TABLE vorna_rh.funcionario (
  codigo_funcionario   numeric(10)  PRIMARY KEY,
  nome                 varchar(100) NOT NULL,
  username             varchar(30),
  id_entidade          numeric(10),
  cte_permitir_faturar numeric(1),
  -- payment approval: 1 takes part; mode "V" endorser, "A" approver, "N" neither
  aprovacao_pagamento  numeric(1) DEFAULT 0,
  aprovacao_modo       varchar(1) DEFAULT 'N'
);
CREATE INDEX funcionario_username ON vorna_rh.funcionario (username);
CREATE INDEX funcionario_entidade ON vorna_rh.funcionario (id_entidade);
