-- What an exported item's groups read: the drawback act of the item
-- (NUMERO_DRAWNBACK), the container data of its order line (drawback,
-- export registration, the access key of the export invoice and the
-- quantity exported), the indirect exports it took part in, and the origin
-- states of a fuel product with their share.
ALTER TABLE vorna_nfe.item_nota ADD COLUMN IF NOT EXISTS numero_drawnback varchar(20);
CREATE TABLE IF NOT EXISTS vorna_nfe.item_nota_exportacao (
  id_item_nota         numeric(12) PRIMARY KEY,
  numero_drawnback     varchar(20),
  numero_re            varchar(12),
  chave_nfe            varchar(44),
  quantidade_exportada numeric(15,4)
);
CREATE TABLE IF NOT EXISTS vorna_nfe.item_nota_exportacao_indireta (
  id_item_nota_exportacao_indireta numeric(12) PRIMARY KEY,
  id_item_nota                     numeric(12) NOT NULL,
  numero_re                        varchar(12),
  chave_nfe                        varchar(44),
  quantidade_exportada             numeric(15,4)
);
CREATE INDEX IF NOT EXISTS item_nota_exportacao_indireta_item
  ON vorna_nfe.item_nota_exportacao_indireta (id_item_nota);
CREATE TABLE IF NOT EXISTS vorna_nfe.item_nota_origem_combustivel (
  id_item_nota_origem_combustivel numeric(12) PRIMARY KEY,
  id_item_nota                    numeric(12) NOT NULL,
  indicador_importacao            numeric(1),
  codigo_uf                       numeric(2),
  percentual                      numeric(7,4)
);
CREATE INDEX IF NOT EXISTS item_nota_origem_combustivel_item
  ON vorna_nfe.item_nota_origem_combustivel (id_item_nota);
