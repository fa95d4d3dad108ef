-- Kinds of title (DUP, TIT, NF...) and the users who may use each.
CREATE TABLE vorna_fin.especie_titulo (
  sequencial_especie_titulo      numeric(6) PRIMARY KEY,
  codigo_especie                 varchar(5) NOT NULL UNIQUE,
  descricao                      varchar(60) NOT NULL,
  obrigatorio_rateio_custo_pagar numeric(1) DEFAULT 0
);
CREATE TABLE vorna_fin.especie_titulo_usuario (
  id_especie_titulo numeric(6)  NOT NULL,
  usuario           varchar(30) NOT NULL,
  PRIMARY KEY (id_especie_titulo, usuario)
);
