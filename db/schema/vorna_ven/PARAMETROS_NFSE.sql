-- Whether the company issues electronic invoices (1) or prints its invoices
-- on paper forms from stored layouts (0): the NFS-e tab shows the printing
-- panel instead of the document buttons for the latter.
ALTER TABLE vorna_ven.parametros ADD COLUMN IF NOT EXISTS utiliza_nfe numeric(1) DEFAULT 1;
