-- What a confirmed write-off made: per title line, its bank movement and its
-- payment row (PAGAMENTO_TITULO) or bill row (PAGAMENTO_FATURA).
CREATE TABLE vorna_fin.transacao_pagar_efetuada (
  id_transacao_pagar_efetuada   numeric(12) PRIMARY KEY,
  id_transacao_pagamento        numeric(12) NOT NULL,
  sequencial_movimento_bancario numeric(12),
  sequencial_titulo_pagar       numeric(12),
  id_transacao_titulo_pagar     numeric(12),
  sequencial_pagamento_titulo   numeric(12),
  id_pagamento_fatura           numeric(12)
);
CREATE INDEX transacao_pagar_efetuada_transacao ON vorna_fin.transacao_pagar_efetuada (id_transacao_pagamento);
CREATE INDEX transacao_pagar_efetuada_fatura ON vorna_fin.transacao_pagar_efetuada (id_pagamento_fatura);
