-- Inconsistencies of a failed accounting posting, as the report screen shows
-- them. Each row carries the session that recorded it, so that one user's
-- report and clean-up never touch another user's rows.
CREATE TABLE vorna_fis.inconsistencia_contabilizacao (
  sessao         varchar(64)   NOT NULL DEFAULT vorna.sessao_atual(),
  codigo_empresa numeric(4),
  data           date,
  chave          varchar(100),
  especie        varchar(30),
  documento      varchar(60),
  descricao_erro varchar(4000)
);
CREATE INDEX inconsistencia_contabilizacao_sessao ON vorna_fis.inconsistencia_contabilizacao (sessao);
