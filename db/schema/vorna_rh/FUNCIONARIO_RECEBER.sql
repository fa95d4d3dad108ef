-- The user's rights on receivable titles: see every title (else only his own)
-- and change titles of other origins.
ALTER TABLE vorna_rh.funcionario ADD COLUMN IF NOT EXISTS visualizar_titulo_receber numeric(1) DEFAULT 0;
ALTER TABLE vorna_rh.funcionario ADD COLUMN IF NOT EXISTS alterar_titulo varchar(1) DEFAULT '0';
