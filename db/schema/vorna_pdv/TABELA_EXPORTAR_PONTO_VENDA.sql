-- The export of a record to the point of sale: 'I' once the point of sale
-- has taken it; a cancelled export keeps when and by whom it was cancelled.
CREATE TABLE vorna_pdv.tabela_exportar_ponto_venda (
  id_tabela_exportar_ponto_venda numeric(12)  PRIMARY KEY,
  id_tabela_exportar             numeric(12)  NOT NULL,
  situacao_integracao            varchar(1),
  data_cancelamento              timestamp(0),
  usuario_cancelamento           varchar(30)
);
CREATE INDEX tabela_exportar_ponto_venda_exportar ON vorna_pdv.tabela_exportar_ponto_venda (id_tabela_exportar);
