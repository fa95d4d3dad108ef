-- Where a bill payment came from: 'LTP'/'LTR' offset liquidations, empty for
-- the payment screen's own write-offs.
ALTER TABLE vorna_fin.pagamento_fatura ADD COLUMN IF NOT EXISTS origem_lancamento varchar(5);
-- Cheque numbers taken out of use, with the reason.
CREATE TABLE IF NOT EXISTS vorna_fin.cheque_cancelado (
  id_cheque_cancelado       numeric(12) PRIMARY KEY,
  sequencial_conta_corrente numeric(12),
  numero_cheque             varchar(30),
  valor                     numeric(15,2),
  justificativa             varchar(200),
  usuario                   varchar(30) DEFAULT upper(session_user::text),
  data_criacao              timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);
