-- Work lines of the write-off in progress, one per title, private to each
-- session (see vorna.sessao_atual); read through the view
-- vorna_fin.temp_transacao_titulo_pagar.
CREATE TABLE vorna_fin.temp_transacao_titulo_pagar_row (
  sessao                    varchar(64) NOT NULL DEFAULT vorna.sessao_atual(),
  id_transacao_titulo_pagar numeric(12) NOT NULL,
  id_transacao_pagamento    numeric(12) NOT NULL,
  sequencial_titulo_pagar   numeric(12),
  codigo_tipo_baixa         numeric(6),
  valor_bruto               numeric(17,4),
  valor_liquido             numeric(17,4),
  acrescimo1                numeric(17,4),
  acrescimo2                numeric(17,4),
  desconto1                 numeric(17,4),
  desconto2                 numeric(17,4),
  data                      date,
  conta_acrescimo1          numeric(10),
  conta_acrescimo2          numeric(10),
  conta_desconto1           numeric(10),
  conta_desconto2           numeric(10),
  moeda_pagamento           numeric(4),
  valor_cotacao             numeric(17,8),
  valor_aberto              numeric(17,4),
  valor_bruto2              numeric(17,4),
  numero_recibo             varchar(30),
  observacao                varchar(2000),
  PRIMARY KEY (sessao, id_transacao_titulo_pagar)
);
CREATE INDEX temp_transacao_titulo_pagar_transacao
  ON vorna_fin.temp_transacao_titulo_pagar_row (sessao, id_transacao_pagamento);
