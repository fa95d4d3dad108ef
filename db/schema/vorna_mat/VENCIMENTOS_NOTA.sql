-- Due dates of an incoming invoice, each naming the payable title that pays it.
CREATE TABLE vorna_mat.vencimentos_nota (
  id_vencimentos_nota     numeric(12) PRIMARY KEY,
  sequencial_nota_entrada numeric(12) NOT NULL,
  sequencial_titulo_pagar numeric(12),
  data_vencimento         date,
  valor_pago              numeric(15,2)
);
CREATE INDEX vencimentos_nota_titulo ON vorna_mat.vencimentos_nota (sequencial_titulo_pagar);
CREATE INDEX vencimentos_nota_nota ON vorna_mat.vencimentos_nota (sequencial_nota_entrada);
