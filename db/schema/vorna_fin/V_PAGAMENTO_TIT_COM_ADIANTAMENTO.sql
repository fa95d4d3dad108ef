-- The titles paid with an advance, as the write-off against advances records
-- them: one row per compensation, with the paid title's supplier.
CREATE OR REPLACE VIEW vorna_fin.pagamento_tit_com_adiantamento AS
SELECT c.id_compensacao_adiantamento, c.id_transacao_pagamento, c.sequencial_titulo_pagar,
       c.sequencial_titulo_adiantamento, t.codigo_fornecedor, c.data, c.valor AS valor_pago
  FROM vorna_fin.compensacao_adiantamento c
  JOIN vorna_fin.titulo_pagar t ON t.sequencial_titulo_pagar = c.sequencial_titulo_pagar;
