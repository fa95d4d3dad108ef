-- What the host leaves for the library before the hand-over; read through
-- the view vorna.vorna_session.
CREATE TABLE vorna.vorna_session_row (
  sessao  varchar(64)   NOT NULL DEFAULT vorna.sessao_atual(),
  name    varchar(100)  NOT NULL,
  n_value numeric,
  c_value varchar(4000)
);
CREATE INDEX vorna_session_row_sessao ON vorna.vorna_session_row (sessao, name);
