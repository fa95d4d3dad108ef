-- The federal inspection's slaughter-day tally ('A' open) and the batches it
-- counts; FECHAMENTO_DATA set once the day is closed.
CREATE TABLE IF NOT EXISTS vorna_pcp.sigsif_apuracao_abate (
  id_sigsif_apuracao_abate numeric(12) PRIMARY KEY,
  data_abate               date,
  fechamento_data          timestamp(0),
  situacao                 varchar(1) DEFAULT 'A'
);
CREATE TABLE IF NOT EXISTS vorna_pcp.sigsif_apuracao_abate_lote (
  id_sigsif_apuracao_abate numeric(12) NOT NULL,
  id_lote_abate            numeric(12) NOT NULL,
  PRIMARY KEY (id_sigsif_apuracao_abate, id_lote_abate)
);
