CREATE SEQUENCE vorna_ven.sq_categoria_pedido;
