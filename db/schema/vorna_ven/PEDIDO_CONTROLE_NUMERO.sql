-- The order-number batch an agent's handheld draws from: the batch, its
-- limit and the last number used.
CREATE TABLE vorna_ven.pedido_controle_numero (
  id_pedido_controle_numero numeric(10) PRIMARY KEY,
  codigo_representante      numeric(10) NOT NULL,
  sequencial_grupo          numeric(10),
  valor_limite              numeric(15,2),
  ultimo_pedido             numeric(15)
);
CREATE INDEX pedido_controle_numero_repr ON vorna_ven.pedido_controle_numero (codigo_representante);
