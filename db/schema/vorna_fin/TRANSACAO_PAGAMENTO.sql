-- One write-off of one or more payable titles: the paying account, the
-- movement it makes and the payee. Lines in TRANSACAO_TITULO_PAGAR.
CREATE TABLE vorna_fin.transacao_pagamento (
  id_transacao_pagamento    numeric(12) PRIMARY KEY,
  codigo_empresa            numeric(4),
  codigo_empresa_local      numeric(4),
  codigo_tipo_baixa         numeric(6),
  usuario                   varchar(30),
  data                      timestamp(0),
  sequencial_conta_corrente numeric(12),
  data_baixa                date,
  codigo_historico_bancario numeric(6),
  codigo_especie_movimento  varchar(5),
  documento                 varchar(30),
  nominal                   varchar(40),
  valor_limite_cobranca     numeric(15,2),
  data_vencimento           date,
  numero_recibo             varchar(30),
  tc_valor                  numeric(15,6)
);
