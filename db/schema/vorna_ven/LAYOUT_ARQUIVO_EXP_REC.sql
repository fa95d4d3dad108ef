-- File layouts for shipping and receiving goods.
CREATE TABLE vorna_ven.layout_arquivo_exp_rec (
  id_layout_arquivo_exp_rec numeric(10) PRIMARY KEY,
  descricao                 varchar(60) NOT NULL,
  ativo                     numeric(1)  NOT NULL DEFAULT 1,
  recepcao                  numeric(1)  NOT NULL DEFAULT 0
);
