-- Price tables (the pre-registrations name the one a client will use).
CREATE TABLE vorna_ven.tabela_preco (
  sequencial_tabela_preco numeric(10) PRIMARY KEY,
  numero_tabela           numeric(10),
  descricao               varchar(100)
);
