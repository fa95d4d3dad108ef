-- What the bank movements list and its detail keep on a movement besides the
-- payment's columns: reconciliation day, reversal, receipt flag, the rate of
-- the account's index, the transfer mark and the counterpart movement.
ALTER TABLE vorna_fin.movimento_bancario ADD COLUMN IF NOT EXISTS data_conciliacao date;
ALTER TABLE vorna_fin.movimento_bancario ADD COLUMN IF NOT EXISTS usuario_estorno varchar(30);
ALTER TABLE vorna_fin.movimento_bancario ADD COLUMN IF NOT EXISTS justificativa_estorno varchar(255);
ALTER TABLE vorna_fin.movimento_bancario ADD COLUMN IF NOT EXISTS data_estorno date;
ALTER TABLE vorna_fin.movimento_bancario ADD COLUMN IF NOT EXISTS imprime_recibo numeric(1) DEFAULT 0;
ALTER TABLE vorna_fin.movimento_bancario ADD COLUMN IF NOT EXISTS tc_valor numeric(15,6);
ALTER TABLE vorna_fin.movimento_bancario ADD COLUMN IF NOT EXISTS transferencia numeric(1) DEFAULT 0;
ALTER TABLE vorna_fin.movimento_bancario ADD COLUMN IF NOT EXISTS id_movimento_contrapartida numeric(12);
ALTER TABLE vorna_fin.movimento_bancario ADD COLUMN IF NOT EXISTS sequencial_cobranca numeric(12);
ALTER TABLE vorna_fin.movimento_bancario ADD COLUMN IF NOT EXISTS codigo_indice numeric(4);
ALTER TABLE vorna_fin.movimento_bancario ALTER COLUMN data_criacao SET DEFAULT LOCALTIMESTAMP(0);
-- Movement kinds that clear at the bank (cheques) count in the statement
-- balance only once reconciled.
ALTER TABLE vorna_fin.especie_movimento ADD COLUMN IF NOT EXISTS compensacao numeric(1) DEFAULT 0;
-- The defaults a history code gives a movement and which of them the user may change.
ALTER TABLE vorna_fin.historico_bancario ADD COLUMN IF NOT EXISTS codigo_empenho numeric(10);
ALTER TABLE vorna_fin.historico_bancario ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric(10);
ALTER TABLE vorna_fin.historico_bancario ADD COLUMN IF NOT EXISTS permite_alterar_empenho numeric(1) DEFAULT 1;
ALTER TABLE vorna_fin.historico_bancario ADD COLUMN IF NOT EXISTS permite_alterar_objeto_custo numeric(1) DEFAULT 1;
ALTER TABLE vorna_fin.historico_bancario ADD COLUMN IF NOT EXISTS objeto_custo_obrigatorio numeric(1) DEFAULT 0;
ALTER TABLE vorna_fin.historico_bancario ADD COLUMN IF NOT EXISTS transferencia numeric(1) DEFAULT 0;
