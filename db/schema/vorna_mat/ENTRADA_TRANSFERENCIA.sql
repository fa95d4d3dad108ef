-- Incoming invoices that receive a transfer between the group's plants.
CREATE TABLE vorna_mat.entrada_transferencia (
  id_entrada_transferencia numeric(12) PRIMARY KEY,
  sequencial_nota_entrada  numeric(12) NOT NULL,
  sequencial_nota_saida    numeric(12)
);
CREATE INDEX entrada_transferencia_nota ON vorna_mat.entrada_transferencia (sequencial_nota_entrada);
