-- Quotations of a purchase process: the suppliers asked and the prices they
-- gave per material.
CREATE TABLE vorna_mat.cotacao_compra (
  id_cotacao_compra numeric(12) PRIMARY KEY,
  ano_processo      numeric(4) NOT NULL,
  numero_processo   numeric(8) NOT NULL
);
CREATE TABLE vorna_mat.cotacao_compra_fornecedor (
  id_cotacao_compra_fornecedor numeric(12) PRIMARY KEY,
  id_cotacao_compra            numeric(12) NOT NULL,
  codigo_fornecedor            numeric(10) NOT NULL,
  vencedor                     numeric(1) DEFAULT 0,
  prazo_entrega                numeric(5),
  valor_frete                  numeric(15,2),
  justificativa                varchar(500)
);
CREATE TABLE vorna_mat.cotacao_compra_material (
  id_cotacao_compra_fornecedor numeric(12) NOT NULL,
  codigo_material              numeric(10) NOT NULL,
  quantidade                   numeric(15,4),
  quantidade_compra            numeric(15,4),
  valor_unitario               numeric(15,4) DEFAULT 0,
  PRIMARY KEY (id_cotacao_compra_fornecedor, codigo_material)
);
