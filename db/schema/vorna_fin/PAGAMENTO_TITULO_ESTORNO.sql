-- A reversed payment is kept whole in its reversal: the payment row goes and
-- its copy stays in ESTORNO_PAGAMENTO_TITULO (same key, movement, date,
-- amounts, accounts, receipt and remark), so that undoing the reversal puts
-- back exactly what was there.
ALTER TABLE vorna_fin.estorno_pagamento_titulo ADD COLUMN IF NOT EXISTS id_estorno_pagamento_titulo numeric(12);
ALTER TABLE vorna_fin.estorno_pagamento_titulo ADD COLUMN IF NOT EXISTS sequencial_pagamento_titulo numeric(12);
ALTER TABLE vorna_fin.estorno_pagamento_titulo ADD COLUMN IF NOT EXISTS sequencial_movimento_bancario numeric(12);
ALTER TABLE vorna_fin.estorno_pagamento_titulo ADD COLUMN IF NOT EXISTS id_titulo_pagar_modalidade numeric(12);
ALTER TABLE vorna_fin.estorno_pagamento_titulo ADD COLUMN IF NOT EXISTS id_transacao_titulo_pagar numeric(12);
ALTER TABLE vorna_fin.estorno_pagamento_titulo ADD COLUMN IF NOT EXISTS id_integracao_contabil numeric(12);
ALTER TABLE vorna_fin.estorno_pagamento_titulo ADD COLUMN IF NOT EXISTS data date;             -- the reversal's day
ALTER TABLE vorna_fin.estorno_pagamento_titulo ADD COLUMN IF NOT EXISTS data_pagamento date;   -- the payment's day
ALTER TABLE vorna_fin.estorno_pagamento_titulo ADD COLUMN IF NOT EXISTS conta_acrescimo1 numeric(10);
ALTER TABLE vorna_fin.estorno_pagamento_titulo ADD COLUMN IF NOT EXISTS conta_acrescimo2 numeric(10);
ALTER TABLE vorna_fin.estorno_pagamento_titulo ADD COLUMN IF NOT EXISTS conta_desconto1 numeric(10);
ALTER TABLE vorna_fin.estorno_pagamento_titulo ADD COLUMN IF NOT EXISTS conta_desconto2 numeric(10);
ALTER TABLE vorna_fin.estorno_pagamento_titulo ADD COLUMN IF NOT EXISTS valor_baixa_titulo numeric(15,2);
ALTER TABLE vorna_fin.estorno_pagamento_titulo ADD COLUMN IF NOT EXISTS numero_recibo varchar(30);
ALTER TABLE vorna_fin.estorno_pagamento_titulo ADD COLUMN IF NOT EXISTS observacao varchar(2000);
ALTER TABLE vorna_fin.estorno_pagamento_titulo ADD COLUMN IF NOT EXISTS usuario varchar(30);
ALTER TABLE vorna_fin.estorno_pagamento_titulo ADD COLUMN IF NOT EXISTS data_criacao timestamp(0);
ALTER TABLE vorna_fin.estorno_pagamento_titulo ALTER COLUMN valor_cotacao TYPE numeric(17,8);
-- The title's settling user (TITULO_PAGAR.USUARIO_BAIXA) before the reversal,
-- given back to the title when the reversal is undone.
ALTER TABLE vorna_fin.estorno_pagamento_titulo ADD COLUMN IF NOT EXISTS usuario_baixa_titulo varchar(30);
CREATE INDEX IF NOT EXISTS estorno_pagamento_titulo_titulo ON vorna_fin.estorno_pagamento_titulo (sequencial_titulo_pagar);
CREATE INDEX IF NOT EXISTS estorno_pagamento_estornado ON vorna_fin.estorno_pagamento (id_movimento_estornado);
-- What a bank history may not do when it reverses a payment.
ALTER TABLE vorna_fin.historico_bancario ADD COLUMN IF NOT EXISTS gerar_movimento_bancario numeric(1) DEFAULT 0;
ALTER TABLE vorna_fin.historico_bancario ADD COLUMN IF NOT EXISTS transferencia_automatica numeric(1) DEFAULT 0;
ALTER TABLE vorna_fin.historico_bancario ADD COLUMN IF NOT EXISTS gera_movimento_contrapartida numeric(1) DEFAULT 0;
