-- The work lines of the current session (inserts through the view take it).
CREATE OR REPLACE VIEW vorna_fin.temp_transacao_titulo_pagar AS
  SELECT id_transacao_titulo_pagar, id_transacao_pagamento, sequencial_titulo_pagar, codigo_tipo_baixa,
         valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, data,
         conta_acrescimo1, conta_acrescimo2, conta_desconto1, conta_desconto2, moeda_pagamento,
         valor_cotacao, valor_aberto, valor_bruto2, numero_recibo, observacao
    FROM vorna_fin.temp_transacao_titulo_pagar_row
   WHERE sessao = vorna.sessao_atual();
