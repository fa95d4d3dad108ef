-- Rights of a user on a screen, read by PKG_VORNA.get_NO_INSERT/UPDATE/DELETE
-- (1 = right missing). No row: every right.
CREATE TABLE vorna.permissao_form (
  username  varchar(30)  NOT NULL,
  form      varchar(100) NOT NULL,
  no_insert numeric(1)   NOT NULL DEFAULT 0,
  no_update numeric(1)   NOT NULL DEFAULT 0,
  no_delete numeric(1)   NOT NULL DEFAULT 0,
  PRIMARY KEY (username, form)
);
