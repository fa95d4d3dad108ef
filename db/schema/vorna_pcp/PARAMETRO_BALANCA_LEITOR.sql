-- Whether the workstation's reader is a serial one ('S'): the cheque reader
-- of the write-off opens its port only then.
ALTER TABLE vorna_pcp.parametro_balanca ADD COLUMN IF NOT EXISTS tipo_leitor varchar(1);
