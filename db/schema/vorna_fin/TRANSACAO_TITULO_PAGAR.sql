-- The stored lines of a confirmed write-off, one per title.
CREATE TABLE vorna_fin.transacao_titulo_pagar (
  id_transacao_titulo_pagar numeric(12) PRIMARY KEY,
  id_transacao_pagamento    numeric(12) NOT NULL,
  sequencial_titulo_pagar   numeric(12) NOT NULL,
  codigo_tipo_baixa         numeric(6),
  valor_bruto               numeric(15,2),
  valor_liquido             numeric(15,2),
  acrescimo1                numeric(15,2),
  acrescimo2                numeric(15,2),
  desconto1                 numeric(15,2),
  desconto2                 numeric(15,2),
  data                      date,
  conta_acrescimo1          numeric(10),
  conta_acrescimo2          numeric(10),
  conta_desconto1           numeric(10),
  conta_desconto2           numeric(10),
  moeda_pagamento           numeric(4),
  valor_cotacao             numeric(17,8),
  valor_aberto              numeric(15,2),
  valor_bruto2              numeric(15,2),
  numero_recibo             varchar(30),
  observacao                varchar(2000)
);
CREATE INDEX transacao_titulo_pagar_transacao ON vorna_fin.transacao_titulo_pagar (id_transacao_pagamento);
