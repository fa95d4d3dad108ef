-- The cheque printer of each workstation; the installation's default printer
-- is kept in VORNA.CONFIG_VORNA.
CREATE TABLE vorna_fin.parametro_impressao_cheque (
  estacao_trabalho varchar(60) NOT NULL PRIMARY KEY,
  marca_impressora varchar(30),
  porta_impressao  varchar(60)
);
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS marca_impressora_cheque varchar(30);
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS porta_impressao_cheque varchar(60);
