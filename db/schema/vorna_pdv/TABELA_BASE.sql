-- The tables whose rows are exported to the points of sale, by schema and
-- table name (the client table is 'VORNA_FIN', 'CLIENTE').
CREATE TABLE vorna_pdv.tabela_base (
  id_tabela_base       numeric(10)  PRIMARY KEY,
  table_owner_quorvane varchar(30)  NOT NULL,
  table_name_quorvane  varchar(30)  NOT NULL,
  UNIQUE (table_owner_quorvane, table_name_quorvane)
);
