-- The changes made to an incoming invoice after it was closed.
CREATE TABLE vorna_mat.historico_alteracao_nf_entrada (
  id_historico_alteracao  numeric(12) PRIMARY KEY,
  sequencial_nota_entrada numeric(12) NOT NULL,
  data                    timestamp(0),
  usuario                 varchar(30),
  nome_tabela             varchar(60),
  nome_campo              varchar(60),
  valor_anterior          varchar(4000),
  valor_novo              varchar(4000)
);
CREATE INDEX historico_alteracao_nf_entrada_nota ON vorna_mat.historico_alteracao_nf_entrada (sequencial_nota_entrada);
