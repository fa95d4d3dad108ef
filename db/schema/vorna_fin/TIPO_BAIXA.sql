-- Write-off types. TIPO: 'B' from a bank account, 'N' by cancellation,
-- 'A' against supplier advances, 'T' with received cheques, 'CD' offset
-- against receivable titles ('C', 'D', 'F' other uses).
CREATE TABLE IF NOT EXISTS vorna_fin.tipo_baixa (
  codigo_tipo_baixa          numeric(6) PRIMARY KEY,
  descricao                  varchar(60) NOT NULL,
  tipo                       varchar(2) NOT NULL,
  pagar                      numeric(1) DEFAULT 1,
  receber                    numeric(1) DEFAULT 0,
  imprime_cheque_avulso      numeric(1) DEFAULT 0,
  exibir_alerta_adiantamento numeric(1) DEFAULT 0,
  informar_numero_recibo     numeric(1) DEFAULT 0
);
