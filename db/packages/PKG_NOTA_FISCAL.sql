-- VORNA_NFE.PKG_NOTA_FISCAL: the invoice's cancellation and denial.
CREATE SCHEMA IF NOT EXISTS pkg_nota_fiscal;

-- Cancels an authorised invoice with the authority's answer (protocol) and
-- the justification; an invoice that is not authorised cannot be cancelled.
CREATE OR REPLACE FUNCTION pkg_nota_fiscal.cancelar_nfe(p_id_nota_fiscal numeric, p_data_cancelamento timestamp,
                                                        p_justificativa text, p_protocolo text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_situacao text;
BEGIN
  SELECT situacao INTO v_situacao FROM vorna_nfe.nota_fiscal WHERE id_nota_fiscal = p_id_nota_fiscal FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota fiscal % não encontrada', p_id_nota_fiscal;
  END IF;
  IF v_situacao NOT IN ('A', 'C') THEN
    RAISE EXCEPTION 'Somente notas autorizadas podem ser canceladas';
  END IF;
  UPDATE vorna_nfe.nota_fiscal
     SET situacao = 'C', data_cancelamento = p_data_cancelamento,
         justificativa_cancelamento = p_justificativa, protocolo_cancelamento = p_protocolo
   WHERE id_nota_fiscal = p_id_nota_fiscal;
END $$;

CREATE OR REPLACE FUNCTION pkg_nota_fiscal.denegar_nfe_facade(p_id_nota_fiscal numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE vorna_nfe.nota_fiscal SET situacao = 'G' WHERE id_nota_fiscal = p_id_nota_fiscal;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota fiscal % não encontrada', p_id_nota_fiscal;
  END IF;
END $$;
