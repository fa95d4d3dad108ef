-- Cancellations of an endorsement or approval: who released, who asked, why.
-- One of the four item keys is set.
CREATE TABLE vorna_fin.ocorrencia_aprovacao_pagamento (
  id_ocorrencia_aprovacao_pagto numeric(12) PRIMARY KEY,
  data                          timestamp(0) NOT NULL,
  usuario_liberacao             varchar(30),
  usuario_solicitante           varchar(30),
  motivo                        varchar(2000),
  sequencial_titulo_pagar       numeric(12),
  sequencial_movimento_bancario numeric(12),
  sequencial_instrucao_receber  numeric(12),
  id_historico_ocorrencia       numeric(12)
);
CREATE INDEX ocorrencia_aprovacao_pagto_titulo ON vorna_fin.ocorrencia_aprovacao_pagamento (sequencial_titulo_pagar);
