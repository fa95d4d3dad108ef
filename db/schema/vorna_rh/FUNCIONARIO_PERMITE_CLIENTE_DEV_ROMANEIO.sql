-- Right of an employee to return a load manifest's client (read after the
-- password confirmation).
ALTER TABLE vorna_rh.funcionario ADD COLUMN IF NOT EXISTS permite_cliente_dev_romaneio numeric(1);
