-- The balance without post-dated cheques of the bank movements list:
-- 'V' post-dated cheques are those due after the day; 'C': every cheque with a due date.
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS forma_saldo_sem_cheque_pre varchar(1) DEFAULT 'V';
