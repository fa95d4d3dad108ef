-- The slaughter batches of a cattle settlement and their slaughter day.
CREATE TABLE IF NOT EXISTS vorna_pec.lote_abate (
  id_lote_abate numeric(12) PRIMARY KEY,
  data          date
);
CREATE TABLE IF NOT EXISTS vorna_pec.acerto_lote (
  id_acerto     numeric(12) NOT NULL,
  id_lote_abate numeric(12) NOT NULL,
  PRIMARY KEY (id_acerto, id_lote_abate)
);
