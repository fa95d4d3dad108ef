-- The sales settings of a company that the slips read: the least amount of a
-- slip, an extra fee, and whether the instructions' rebate is printed.
CREATE TABLE IF NOT EXISTS vorna_ven.parametros (
  codigo_empresa             numeric(4) PRIMARY KEY,
  valor_minimo_boleto        numeric(15,2) DEFAULT 0,
  taxa_adicional             numeric(15,2) DEFAULT 0,
  desconto_abatimento_boleto numeric(1) DEFAULT 0
);
