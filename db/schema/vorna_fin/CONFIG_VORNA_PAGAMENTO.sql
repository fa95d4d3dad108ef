-- Settings of the payment screens in the installation's one settings row.
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS moeda_nacional numeric(4);
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS moeda_estrangeira1 numeric(4);
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS moeda_estrangeira2 numeric(4);
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS conta_moeda_internacional numeric(1) DEFAULT 0;
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS codigo_pais_empresa varchar(5);
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS obrigatorio_banco_pagar numeric(1) DEFAULT 0;
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS obrigatorio_aceite_pagamento numeric(1) DEFAULT 0;
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS permite_alterar_data_baixa numeric(1) DEFAULT 0;
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS utiliza_leitor_cheque numeric(1) DEFAULT 0;
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS utiliza_empresa_local numeric(1) DEFAULT 0;
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS imprime_recibo_liq_pagar numeric(1) DEFAULT 0;
