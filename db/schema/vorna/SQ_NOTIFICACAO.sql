-- Keys of the notification rows.
CREATE SEQUENCE vorna.sq_notificacao START 1;
