-- The outgoing invoices a customer return gives back, and their returned
-- items with the operation nature of the entry. The returns' index by
-- invoice, which had this table's name, is renamed.
ALTER INDEX IF EXISTS vorna_ven.devolucao_cliente_nota RENAME TO devolucao_cliente_por_nota;
CREATE TABLE vorna_ven.devolucao_cliente_nota (
  id_devolucao_cliente_nota numeric(12) PRIMARY KEY,
  id_devolucao_cliente      numeric(12) NOT NULL,
  sequencial_nota_saida     numeric(12)
);
CREATE INDEX devolucao_cliente_nota_dev ON vorna_ven.devolucao_cliente_nota (id_devolucao_cliente);
CREATE TABLE vorna_ven.devolucao_cliente_item (
  id_devolucao_cliente_item numeric(12) PRIMARY KEY,
  id_devolucao_cliente_nota numeric(12) NOT NULL,
  codigo_produto            numeric(10),
  quantidade                numeric(15,4),
  codigo_natureza_operacao  numeric(7,3)
);
CREATE INDEX devolucao_cliente_item_nota ON vorna_ven.devolucao_cliente_item (id_devolucao_cliente_nota);
-- The operation nature of a cattle purchase's species rows.
ALTER TABLE vorna_pec.item_especie_nota ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric(7,3);
