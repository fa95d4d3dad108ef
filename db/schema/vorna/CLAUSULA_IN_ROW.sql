-- Key lists for long IN clauses, private to each session (see
-- vorna.sessao_atual); read through the view vorna.clausula_in.
CREATE TABLE vorna.clausula_in_row (
  sessao   varchar(64)  NOT NULL DEFAULT vorna.sessao_atual(),
  chave    integer      NOT NULL,
  numero   numeric,
  data     timestamp(0),
  caracter varchar(4000)
);
CREATE INDEX clausula_in_row_chave ON vorna.clausula_in_row (sessao, chave);
