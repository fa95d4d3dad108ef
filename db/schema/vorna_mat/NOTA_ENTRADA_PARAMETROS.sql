-- Incoming-invoice settings per company: the mask of a document number (the
-- IVA retention voucher's number takes it).
CREATE TABLE IF NOT EXISTS vorna_mat.nota_entrada_parametros (
  codigo_empresa           numeric(4) PRIMARY KEY,
  mascara_numero_documento varchar(40)
);
