-- A supplier credit (from a return of goods) that may settle payable titles
-- of the same supplier, company and currency; identified when the net amounts
-- linked in CREDITO_PAGAR_IDENTIFICADO reach its value.
CREATE TABLE vorna_fin.credito_pagar (
  id_credito_pagar      numeric(12) PRIMARY KEY,
  codigo_fornecedor     numeric(10) NOT NULL,
  codigo_tipo_baixa     numeric(6),
  data                  date NOT NULL,
  valor                 numeric(15,2) NOT NULL,
  data_identificacao    date,
  usuario_identificacao varchar(30),
  id_nota_devolucao     numeric(12),
  codigo_empresa        numeric(4),
  codigo_indice         numeric(4),
  documento             varchar(30)
);
