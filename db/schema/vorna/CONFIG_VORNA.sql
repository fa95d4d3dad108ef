-- The installation's settings: one row, one column per setting. Modules add
-- their columns with ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS
-- in files of their own tables (which load after this one).
CREATE TABLE vorna.config_vorna (
  ativa_log_auditoria       numeric(1),   -- the audit log is written when this is 0
  separador_parcela_receber varchar(3),   -- receivable instalment numbers
  formato_sufixo_parcela    varchar(10)
);
INSERT INTO vorna.config_vorna (ativa_log_auditoria) VALUES (1);
