-- An outgoing invoice as a storage remittance that an incoming item may
-- answer: its number and date, situation ("I" issued), client and sales
-- category.
ALTER TABLE vorna_mat.nota_saida
  ADD COLUMN IF NOT EXISTS nota_saida numeric(10),
  ADD COLUMN IF NOT EXISTS data_saida date,
  ADD COLUMN IF NOT EXISTS situacao varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_cliente numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido numeric(10);

-- A complement (of price or quantity) names the invoice it complements
-- (here, after the invoices' table).
ALTER TABLE vorna_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS nota_complemento numeric(10),
  ADD COLUMN IF NOT EXISTS serie_complemento varchar(3);
-- the walk from an invoice to its complements
CREATE INDEX IF NOT EXISTS nota_entrada_complemento ON vorna_mat.nota_entrada (nota_complemento, serie_complemento);

-- Material type ("S": service, no stock quantity needed), blocking and
-- expiry batches (here, after the materials' table).
ALTER TABLE vorna_mat.material
  ADD COLUMN IF NOT EXISTS tipo_material varchar(1),
  ADD COLUMN IF NOT EXISTS bloqueado numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_lote_validade varchar(1) DEFAULT 'N';
