-- The certification key of an account and collection kind: its slip
-- configuration enciphered; HOMOLOGADO empty or "0" while still in
-- certification (the key is rewritten at every slip), any other value once
-- certified (every slip is compared with the key).
ALTER TABLE vorna_fin.homologacao_boleto
  ADD COLUMN IF NOT EXISTS homologado           varchar(5),
  ADD COLUMN IF NOT EXISTS chave_boleto         text,
  ADD COLUMN IF NOT EXISTS data_chave_boleto    timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_chave_boleto varchar(30),
  ADD COLUMN IF NOT EXISTS versao_chave_boleto  numeric(3);

-- The values that changed against the key at the latest check of a slip, kept
-- per check (account, kind, title) and per session, so that two workstations
-- checking at once keep their own rows.
CREATE TABLE IF NOT EXISTS vorna_fin.divergencia_homologacao_boleto (
  sequencial_conta_corrente numeric(12),
  id_especie_cobranca       numeric(6),
  sequencial_titulo_receber numeric(12),
  campo_alterado            varchar(100),
  valor_antigo              varchar(4000),
  valor_novo                varchar(4000),
  sessao                    varchar(64) NOT NULL DEFAULT vorna.sessao_atual()
);
CREATE INDEX IF NOT EXISTS divergencia_homologacao_boleto_chave
  ON vorna_fin.divergencia_homologacao_boleto (sessao, sequencial_conta_corrente, id_especie_cobranca);

-- Each key stored while an account is in certification (TIPO "B").
CREATE TABLE IF NOT EXISTS vorna_fin.historico_homologacao (
  id_historico_homologacao  numeric(12) PRIMARY KEY,
  sequencial_conta_corrente numeric(12),
  id_especie_cobranca       numeric(6),
  tipo                      varchar(1),
  sequencial_titulo_receber numeric(12),
  usuario                   varchar(30),
  data                      timestamp(0)
);
