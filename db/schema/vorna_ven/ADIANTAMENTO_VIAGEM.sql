-- Travel advances of drivers, paid through a supplier advance.
CREATE TABLE IF NOT EXISTS vorna_ven.adiantamento_viagem (
  id_adiantamento_viagem     numeric(12) PRIMARY KEY,
  id_adiantamento_fornecedor numeric(12)
);
