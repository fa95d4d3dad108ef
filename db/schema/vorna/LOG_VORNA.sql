-- Audit log: who did what on which screen.
CREATE TABLE vorna.log_vorna (
  usuario    varchar(30),
  data       timestamp(0),
  form       varchar(100),
  action     varchar(100),
  observacao varchar(4000)
);
CREATE INDEX log_vorna_data ON vorna.log_vorna (data);
