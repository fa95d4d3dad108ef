-- The fields of a shipping or receiving file layout, in ORDEM order, each
-- with its format text (a fixed text, a number or date mask, or a width);
-- and the layout's file kind: 'F' fixed width, 'P' separated by ';', 'I' by
-- '|', 'T' by ',', 'J' JSON, 'E' spreadsheet.
ALTER TABLE vorna_ven.layout_arquivo_exp_rec ADD COLUMN IF NOT EXISTS formato varchar(1);

CREATE TABLE vorna_ven.layout_exp_rec_campos (
  id_layout_arquivo_exp_rec numeric(10)  NOT NULL REFERENCES vorna_ven.layout_arquivo_exp_rec,
  campo                     varchar(40)  NOT NULL,
  formato                   varchar(100),
  ordem                     numeric(4)   NOT NULL,
  PRIMARY KEY (id_layout_arquivo_exp_rec, ordem)
);
