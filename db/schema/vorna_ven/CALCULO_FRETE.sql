-- Freight calculation methods, each with the commission kind it produces.
CREATE TABLE vorna_ven.calculo_frete (
  id_calculo_frete             numeric(10)  PRIMARY KEY,
  descricao                    varchar(100),
  sequencial_especie_comissao  numeric(10)
);
