-- What the carrier record reads of an employee: the right to change carrier
-- insurance data, and the personal data a freight-payment card holder sends.
ALTER TABLE vorna_rh.funcionario ADD COLUMN IF NOT EXISTS permite_alterar_dados_seguro numeric(1) DEFAULT 0;
ALTER TABLE vorna_rh.funcionario ADD COLUMN IF NOT EXISTS uf_emissao_rg varchar(2);
ALTER TABLE vorna_rh.funcionario ADD COLUMN IF NOT EXISTS data_emissao_rg date;
ALTER TABLE vorna_rh.funcionario ADD COLUMN IF NOT EXISTS sexo varchar(1);
