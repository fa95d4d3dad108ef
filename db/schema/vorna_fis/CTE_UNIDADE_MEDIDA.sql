-- Units of measure of the CT-e layout.
CREATE TABLE vorna_fis.cte_unidade_medida (
  codigo_unidade_medida varchar(2)  PRIMARY KEY,
  descricao             varchar(30) NOT NULL
);
INSERT INTO vorna_fis.cte_unidade_medida VALUES
  ('00', 'M3'), ('01', 'KG'), ('02', 'TON'), ('03', 'UNIDADE'), ('04', 'LITROS'), ('05', 'MMBTU');
