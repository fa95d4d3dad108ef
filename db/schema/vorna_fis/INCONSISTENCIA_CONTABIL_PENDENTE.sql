-- Inconsistencies an accounting posting found, kept by the package until the
-- library records them (grava_inconsistencia) or the session clears them.
CREATE TABLE vorna_fis.inconsistencia_contabil_pendente (
  sessao         varchar(64)   NOT NULL DEFAULT vorna.sessao_atual(),
  codigo_empresa numeric(4),
  data           date,
  chave          varchar(100),
  especie        varchar(30),
  documento      varchar(60),
  descricao_erro varchar(4000)
);
CREATE INDEX inconsistencia_contabil_pendente_sessao ON vorna_fis.inconsistencia_contabil_pendente (sessao);
