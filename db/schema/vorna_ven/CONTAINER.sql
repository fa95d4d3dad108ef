-- The containers of an export order: what ties a sales order (pedido) to its
-- invoice; the receivables list names the invoice and order of a title by it.
CREATE TABLE IF NOT EXISTS vorna_ven.container (
  id_container      numeric(12) PRIMARY KEY,
  sequencial_pedido numeric(12) NOT NULL,
  id_invoice        numeric(12),
  numero_container  varchar(30)
);
CREATE INDEX IF NOT EXISTS container_pedido ON vorna_ven.container (sequencial_pedido);
