-- Financial settings per company.
CREATE TABLE IF NOT EXISTS vorna_fin.parametros (
  id_parametro                    numeric(10) PRIMARY KEY,
  codigo_empresa                  numeric(4) NOT NULL
);
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS codigo_empresa_local_tit_pagar numeric(4);
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS dias_vencimento_futuro_pagar numeric(5);
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS dias_minimo_vencimento numeric(5);
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS altera_titulo_pagar numeric(1);
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS qtde_aprovacao_financeira numeric(2);
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS ocorrencia_adiantamento numeric(10);
CREATE TABLE IF NOT EXISTS vorna_fin.parametros_empenho (
  id_parametro           numeric(10) NOT NULL,
  codigo_empenho         numeric(10) NOT NULL,
  dias_minimo_vencimento numeric(5)
);
-- The payment screens: the accounts (ledger account keys) and switches that
-- build a write-off line, and the rules of the payment screen.
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS utiliza_liberacao_pagamento numeric(1) DEFAULT 0;
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS permite_pagamento_antecipado numeric(1) DEFAULT 1;
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS bloquea_pagamento_valor_maior numeric(1) DEFAULT 0;
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS utiliza_compensacao_financeira numeric(1) DEFAULT 0;
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS utiliza_empresa_local_cc numeric(1) DEFAULT 0;
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS pag_acrescimo1 numeric(10);
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS pag_acrescimo2 numeric(10);
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS pag_desconto1 numeric(10);
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS pag_desconto2 numeric(10);
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS pag_acrescimo1_multa numeric(1) DEFAULT 0;
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS pag_acrescimo2_multa numeric(1) DEFAULT 0;
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS pag_acrescimo1_mora numeric(1) DEFAULT 0;
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS pag_acrescimo2_mora numeric(1) DEFAULT 0;
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS pag_acrescimo1_outros numeric(1) DEFAULT 0;
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS pag_acrescimo2_outros numeric(1) DEFAULT 0;
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS pag_desconto1_desconto_ate numeric(1) DEFAULT 0;
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS pag_desconto2_desconto_ate numeric(1) DEFAULT 0;
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS pag_desconto1_abatimento numeric(1) DEFAULT 0;
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS pag_desconto2_abatimento numeric(1) DEFAULT 0;
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS pag_desconto1_desconto_diario numeric(1) DEFAULT 0;
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS pag_desconto2_desconto_diario numeric(1) DEFAULT 0;
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS pag_acrescimo1_permite_conta numeric(1) DEFAULT 1;
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS pag_acrescimo1_permite_valor numeric(1) DEFAULT 1;
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS pag_acrescimo2_permite_conta numeric(1) DEFAULT 1;
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS pag_acrescimo2_permite_valor numeric(1) DEFAULT 1;
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS pag_desconto1_permite_conta numeric(1) DEFAULT 1;
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS pag_desconto1_permite_valor numeric(1) DEFAULT 1;
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS pag_desconto2_permite_conta numeric(1) DEFAULT 1;
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS pag_desconto2_permite_valor numeric(1) DEFAULT 1;
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS agrupar_fornecedor_liquidacao numeric(1) DEFAULT 0;
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS emite_aviso_saldo_adiantamento numeric(1) DEFAULT 0;
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS aprovacao_liq_cancel_pagar numeric(1) DEFAULT 0;
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS valor_limite_cobranca numeric(15,2) DEFAULT 0;
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS liquida_varios_cheques numeric(1) DEFAULT 0;
-- Payables approval: 1 allows rejecting an item (null counts as 1).
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS habilita_nao_aprovar numeric(1);
