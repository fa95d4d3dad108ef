-- Named accounting settings (a number or a text each).
CREATE TABLE IF NOT EXISTS vorna_fis.parametro_contabil (
  nome    varchar(100) PRIMARY KEY,
  valor_n numeric(15,4),
  valor_c varchar(255)
);
