-- One row per exported record of an exportable table: the record's key as
-- text (a client's is its client code).
CREATE TABLE vorna_pdv.tabela_exportar (
  id_tabela_exportar numeric(12)  PRIMARY KEY,
  id_tabela_base     numeric(10)  NOT NULL REFERENCES vorna_pdv.tabela_base,
  chave              varchar(100) NOT NULL
);
CREATE INDEX tabela_exportar_chave ON vorna_pdv.tabela_exportar (id_tabela_base, chave);
