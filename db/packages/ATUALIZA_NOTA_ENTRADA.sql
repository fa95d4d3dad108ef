-- VORNA_MAT.ATUALIZA_NOTA_ENTRADA: run after an incoming-invoice header is
-- saved, in the save's transaction: the header's products total, IPI and
-- ICMS-ST follow its items (an invoice without items keeps its typed totals).
CREATE OR REPLACE FUNCTION vorna_mat.atualiza_nota_entrada(p_sequencial_nota_entrada numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM vorna_mat.nota_entrada WHERE sequencial_nota_entrada = p_sequencial_nota_entrada) THEN
    RAISE EXCEPTION 'Nota de entrada % não encontrada.', p_sequencial_nota_entrada;
  END IF;
  UPDATE vorna_mat.nota_entrada n
     SET total_produtos = s.produtos, valor_ipi = s.ipi, substituicao_icms = s.st
    FROM (SELECT sum(coalesce(i.valor_mercadoria, 0)) AS produtos, sum(coalesce(i.valor_ipi_nfe, 0)) AS ipi,
                 sum(coalesce(i.valor_icms_st, 0)) AS st
            FROM vorna_mat.item_entrada i WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada
          HAVING count(*) > 0) s
   WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada;
END $$;
