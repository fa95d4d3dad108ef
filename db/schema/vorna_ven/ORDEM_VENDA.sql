-- Export orders and their invoices, as far as the payable list names them.
CREATE TABLE IF NOT EXISTS vorna_ven.ordem_venda (
  id_ordem_venda                numeric(12) PRIMARY KEY,
  numero_ordem_venda            varchar(30),
  numero_referencia_frigorifico varchar(30),
  numero_referencia_cliente     varchar(30)
);
CREATE TABLE IF NOT EXISTS vorna_ven.invoice (
  id_invoice     numeric(12) PRIMARY KEY,
  id_ordem_venda numeric(12)
);
ALTER TABLE vorna_ven.invoice ADD COLUMN IF NOT EXISTS numero_invoice varchar(30);
