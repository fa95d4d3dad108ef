-- Collection kinds of receivable titles: TIPO 'CO' is bank collection (slips),
-- with the bank that collects and the late charge and fine it applies.
CREATE TABLE IF NOT EXISTS vorna_fin.especie_cobranca (
  id_especie_cobranca    numeric(6) PRIMARY KEY,
  descricao              varchar(60) NOT NULL,
  tipo                   varchar(2),
  codigo_banco           numeric(5),
  percentual_mora_diaria numeric(7,4) DEFAULT 0,
  multa                  numeric(7,4) DEFAULT 0
);
