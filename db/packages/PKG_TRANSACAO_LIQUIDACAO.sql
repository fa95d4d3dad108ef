-- VORNA_FIN.PKG_TRANSACAO_LIQUIDACAO: undoing liquidations of receivable titles.
CREATE SCHEMA IF NOT EXISTS pkg_transacao_liquidacao;

-- Removes a liquidation's receivable side: the links of its receipts, its
-- lines and its header. The receipts themselves are the caller's to delete;
-- a liquidation still linked to a payment transaction is refused.
CREATE OR REPLACE FUNCTION pkg_transacao_liquidacao.cancela_transacao_liquidacao(p_id_transacao_liquidacao numeric,
                                                                                p_origem varchar)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  IF coalesce(p_origem, '') NOT IN ('LTP', 'LTR') THEN
    RAISE EXCEPTION 'Origem de liquidação inválida: %.', p_origem;
  END IF;
  IF EXISTS (SELECT 1 FROM vorna_fin.transacao_receber_pagar
              WHERE id_transacao_liquidacao = p_id_transacao_liquidacao) THEN
    RAISE EXCEPTION 'A liquidação % ainda está vinculada a um pagamento.', p_id_transacao_liquidacao;
  END IF;
  DELETE FROM vorna_fin.transacao_baixas_efetuadas WHERE id_transacao_liquidacao = p_id_transacao_liquidacao;
  DELETE FROM vorna_fin.transacao_titulo_receber WHERE id_transacao_liquidacao = p_id_transacao_liquidacao;
  DELETE FROM vorna_fin.transacao_liquidacao WHERE id_transacao_liquidacao = p_id_transacao_liquidacao;
END;
$$;

-- Undoes the offset liquidations that paid a payment transaction: for each
-- liquidation, bill payment and receipt, the liquidation's links, its
-- receivable side, the transaction's unconfirmed work, the bill payment with
-- its link and the receipt. Returns how many combinations it undid; none is
-- an error. Commits nothing: the caller's transaction decides.
CREATE OR REPLACE FUNCTION pkg_transacao_liquidacao.cancela_liquidacao_pagamento(p_id_transacao_pagamento numeric)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
  r record;
  n integer := 0;
BEGIN
  -- A second cancellation of the same payment waits here for the first and
  -- then finds nothing left: it is refused, never done twice.
  PERFORM 1 FROM vorna_fin.transacao_receber_pagar WHERE id_transacao_pagamento = p_id_transacao_pagamento
     FOR UPDATE;
  FOR r IN SELECT DISTINCT rp.id_transacao_liquidacao, rp.id_transacao_pagamento, e.id_pagamento_fatura,
                  b.id_recebimento_fatura
             FROM vorna_fin.transacao_receber_pagar rp
             JOIN vorna_fin.transacao_pagar_efetuada e ON e.id_transacao_pagamento = rp.id_transacao_pagamento
             LEFT JOIN vorna_fin.transacao_baixas_efetuadas b ON b.id_transacao_liquidacao = rp.id_transacao_liquidacao
            WHERE rp.id_transacao_pagamento = p_id_transacao_pagamento LOOP
    DELETE FROM vorna_fin.transacao_receber_pagar WHERE id_transacao_liquidacao = r.id_transacao_liquidacao;
    PERFORM pkg_transacao_liquidacao.cancela_transacao_liquidacao(r.id_transacao_liquidacao, 'LTP');
    PERFORM pkg_transacao_pagamento.cancela_transacao_pagamento(r.id_transacao_pagamento);
    -- the transaction's link to the bill goes with it, so nothing points at a deleted payment
    DELETE FROM vorna_fin.transacao_pagar_efetuada
     WHERE id_transacao_pagamento = r.id_transacao_pagamento AND id_pagamento_fatura = r.id_pagamento_fatura;
    DELETE FROM vorna_fin.pagamento_fatura WHERE id_pagamento_fatura = r.id_pagamento_fatura;
    DELETE FROM vorna_fin.recebimento_fatura WHERE id_recebimento_fatura = r.id_recebimento_fatura;
    n := n + 1;
  END LOOP;
  IF n = 0 THEN
    RAISE EXCEPTION 'Nenhuma liquidação por encontro de contas encontrada para a transação %.', p_id_transacao_pagamento;
  END IF;
  RETURN n;
END;
$$;
