-- Advances taken into the write-off in progress, private to each session;
-- read through vorna_fin.temp_pag_adiantamentos.
CREATE TABLE vorna_fin.temp_pag_adiantamentos_row (
  sessao                          varchar(64) NOT NULL DEFAULT vorna.sessao_atual(),
  id_temp_pag_adiantamentos       numeric(12) NOT NULL,
  sequencial_titulo_pagar         numeric(12),
  sequencial_titulo_adiantamento  numeric(12),
  valor                           numeric(15,2),
  valor_aberto_adiantamento       numeric(15,2),
  PRIMARY KEY (sessao, id_temp_pag_adiantamentos)
);
