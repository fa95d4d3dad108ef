-- Layouts of the labels suppliers put on their goods.
CREATE TABLE vorna_ven.layout_etiqueta_terceiros (
  id_layout_etiqueta_terceiros numeric(10) PRIMARY KEY,
  descricao                    varchar(60) NOT NULL,
  leituras                     numeric(2)  NOT NULL DEFAULT 1,
  ativo                        numeric(1)  NOT NULL DEFAULT 1
);
