-- Payment forms of purchases (cash, 28 days...).
CREATE TABLE vorna_mat.forma_pagamento (
  codigo_forma_pagamento numeric(6) PRIMARY KEY,
  descricao              varchar(60) NOT NULL
);
