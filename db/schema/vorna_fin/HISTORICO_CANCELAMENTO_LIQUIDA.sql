-- Cancelled write-offs (TIPO 'P': payable titles, 'R': receivable titles;
-- ID_DOCUMENTO the title key).
CREATE TABLE vorna_fin.historico_cancelamento_liquida (
  id_historico_cancelamento numeric(12) PRIMARY KEY DEFAULT nextval('vorna_fin.sq_historico_cancelamento_liquida'),
  tipo                      varchar(1) NOT NULL,
  id_documento              numeric(12) NOT NULL,
  data                      date,
  usuario                   varchar(30),
  valor                     numeric(15,2),
  data_criacao              timestamp(0)
);
