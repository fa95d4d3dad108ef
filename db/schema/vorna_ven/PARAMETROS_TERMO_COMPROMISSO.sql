-- The document template of the load manifests' commitment term.
ALTER TABLE vorna_ven.parametros ADD COLUMN IF NOT EXISTS id_documento_termo_compromisso numeric(10);
