-- The combinations of commercial information a service type admits.
CREATE TABLE vorna_ven.tipo_atendimento_item (
  id_tipo_atendimento_item numeric(10) PRIMARY KEY,
  id_tipo_atendimento      numeric(10) NOT NULL,
  bandejado                numeric(1),
  id_cliente_metragem      numeric(10),
  id_cliente_funcionarios  numeric(10),
  id_cliente_niveis        numeric(10)
);
