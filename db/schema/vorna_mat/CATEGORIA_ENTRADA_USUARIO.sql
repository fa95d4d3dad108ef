-- The users who may see the invoices of a category that asks for it
-- (CATEGORIA_NOTA_ENTRADA.UTILIZA_PERMISSAO_USUARIO = 1).
CREATE TABLE vorna_mat.categoria_entrada_usuario (
  sequencial_categoria_entrada numeric(6)  NOT NULL,
  usuario                      varchar(30) NOT NULL,
  PRIMARY KEY (sequencial_categoria_entrada, usuario)
);
