-- What the payable titles read of a supplier besides its register data.
ALTER TABLE vorna_mat.fornecedor ADD COLUMN IF NOT EXISTS situacao varchar(1) DEFAULT 'A';
ALTER TABLE vorna_mat.fornecedor ADD COLUMN IF NOT EXISTS id_entidade numeric(10);
ALTER TABLE vorna_mat.fornecedor ADD COLUMN IF NOT EXISTS nome_fantasia varchar(60);
ALTER TABLE vorna_mat.fornecedor ADD COLUMN IF NOT EXISTS fone varchar(20);
