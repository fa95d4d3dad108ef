-- The rows that belong to a receivable title may not outlive it: deleting a
-- title that has them is refused (the database's text, in Portuguese through
-- PKG_ERRO).
ALTER TABLE vorna_fin.relacionamento_titulo_receber
  ADD CONSTRAINT relacionamento_titulo_receber_tit FOREIGN KEY (sequencial_titulo_receber)
  REFERENCES vorna_fin.titulo_receber;
ALTER TABLE vorna_fin.instrucao_titulo
  ADD CONSTRAINT instrucao_titulo_tit FOREIGN KEY (sequencial_titulo_receber)
  REFERENCES vorna_fin.titulo_receber;
ALTER TABLE vorna_fin.adiantamento_resarcimento
  ADD CONSTRAINT adiantamento_resarcimento_tit FOREIGN KEY (sequencial_titulo_receber)
  REFERENCES vorna_fin.titulo_receber;
ALTER TABLE vorna_fin.relacionamento_titulo_receber ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric(12);
