-- The companies a database user may see. A user without rows sees every
-- company; a user with rows sees only those.
CREATE TABLE vorna.usuario_empresa (
  usuario        varchar(30) NOT NULL,
  codigo_empresa numeric(4)  NOT NULL,
  PRIMARY KEY (usuario, codigo_empresa)
);
-- The installation's settings read by the payable titles.
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS moeda_nacional numeric(4) DEFAULT 1;
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS moeda_estrangeira1 numeric(4);
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS moeda_estrangeira2 numeric(4);
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS conta_moeda_internacional numeric(1) DEFAULT 0;
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS aprovacao_pagamento numeric(1) DEFAULT 0;
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS recibo_titulo_pagar numeric(1) DEFAULT 0;
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS imprime_recibo_pagar varchar(10);
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS utiliza_replicacao_dados numeric(1) DEFAULT 0;
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS utiliza_academico numeric(1) DEFAULT 0;
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS plano_contas_unificado numeric(1) DEFAULT 0;
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS calculo_faturamento varchar(20);
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS data_sistema_custo_ne date;
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS mascara_cnpj varchar(30) DEFAULT '99.999.999/9999-99;0;_';
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS mascara_cpf varchar(30) DEFAULT '999.999.999-99;0;_';
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS validar_cnpj_cpf numeric(1) DEFAULT 0;
