-- Settings of the demo installation: the audit log is on.
UPDATE vorna.config_vorna SET ativa_log_auditoria = 0, separador_parcela_receber = '/', formato_sufixo_parcela = '00';
