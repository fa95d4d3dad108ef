-- VORNA_FIN.PKG_TITULO_RECEBER.POSSUI_RETIRADA_BANCO: 1 when the title carries
-- the instruction that withdraws it from the bank (CODIGO_INSTRUCAO_CANCELAMENTO
-- of its company's sales settings), else 0.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.possui_retirada_banco(p_sequencial_titulo_receber numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (
           SELECT 1
             FROM vorna_fin.titulo_receber t
             JOIN vorna_ven.parametros p ON p.codigo_empresa = t.codigo_empresa
             JOIN vorna_fin.instrucao_titulo i ON i.sequencial_titulo_receber = t.sequencial_titulo_receber
                                              AND i.codigo_instrucao_cobranca = p.codigo_instrucao_cancelamento
            WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber)
         THEN 1 ELSE 0 END::numeric
$$;
