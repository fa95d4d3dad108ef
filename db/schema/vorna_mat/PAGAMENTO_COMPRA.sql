-- How a supplier of a purchase process is paid: a payment form or a date,
-- with its share of the total.
CREATE TABLE vorna_mat.pagamento_compra (
  id_pagamento_compra    numeric(12) PRIMARY KEY,
  ano_processo           numeric(4)  NOT NULL,
  numero_processo        numeric(8)  NOT NULL,
  codigo_fornecedor      numeric(10) NOT NULL,
  codigo_forma_pagamento numeric(6),
  data                   date,
  percentual_pagamento   numeric(7,2)
);
