-- The history of an entity's transport blocks ('D' unblocked, else blocked);
-- the entity records only show it.
CREATE TABLE vorna_fis.historico_bloqueio_transporte (
  id_historico_bloqueio_transp numeric(10)  PRIMARY KEY,
  id_entidade                  numeric(10)  NOT NULL,
  data_historico_bloqueio      timestamp(0),
  data_criacao                 timestamp(0),
  usuario_criacao              varchar(30),
  situacao                     char(1),
  motivo                       varchar(500)
);
CREATE INDEX historico_bloqueio_transporte_entidade ON vorna_fis.historico_bloqueio_transporte (id_entidade);
