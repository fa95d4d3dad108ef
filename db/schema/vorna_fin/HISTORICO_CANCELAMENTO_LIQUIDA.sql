-- Cancelled write-offs (TIPO 'P': payable titles, ID_DOCUMENTO the title key).
CREATE TABLE vorna_fin.historico_cancelamento_liquida (
  id_historico_cancelamento numeric(12) PRIMARY KEY,
  tipo                      varchar(1) NOT NULL,
  id_documento              numeric(12) NOT NULL,
  data                      date,
  usuario                   varchar(30),
  valor                     numeric(15,2),
  data_criacao              timestamp(0)
);
