-- Keys of the notification attachments.
CREATE SEQUENCE vorna.sq_notificacao_anexo START 1;
