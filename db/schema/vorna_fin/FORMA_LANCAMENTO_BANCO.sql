-- The forms of launch, DOC purposes, service complements and TED purposes
-- that a paying bank accepts, for the banks whose modality tab reads them
-- (the four V_*_PAGTO views): one row per list, bank and code.
CREATE TABLE vorna_fin.forma_lancamento_banco (
  lista             varchar(20) NOT NULL,   -- MODALIDADE, FINALIDADE_DOC, COMP_TIPO_SERVICO, FINALIDADE_TED
  codigo_banco      numeric(5)  NOT NULL,
  codigo            varchar(5)  NOT NULL,
  descricao         varchar(100),
  tipo              varchar(5),
  enviar_observacao numeric(1)  DEFAULT 0,
  PRIMARY KEY (lista, codigo_banco, codigo)
);
