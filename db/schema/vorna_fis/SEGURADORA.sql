-- Insurers (of staff and of carriers' loads).
CREATE TABLE vorna_fis.seguradora (
  id_seguradora numeric(10)  PRIMARY KEY,
  nome          varchar(100) NOT NULL
);
