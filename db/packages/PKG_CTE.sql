-- VORNA_FIS.PKG_CTE stand-in: the incoming invoice that records the freight
-- service of a CT-e's letters (one note per letter, from its subcontractor,
-- for its total); a letter that has its note already gets no other.
CREATE SCHEMA IF NOT EXISTS pkg_cte;

CREATE OR REPLACE PROCEDURE pkg_cte.gerar_nota_entrada_carta_frete(p_id_cte numeric)
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO vorna_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor,
                                      nota_entrada, especie, serie, data_entrada, data_emissao,
                                      valor_total, valor_servico, origem, sequencial_carta_frete,
                                      sequencial_transportadora)
  SELECT nextval('vorna_mat.sq_nota_entrada'), c.codigo_empresa, t.id_entidade,
         c.numero_cte, 'CF', c.serie, current_date, current_date,
         f.valor_total, f.valor_total, 'C', f.sequencial_carta_frete, f.sequencial_transportadora
    FROM vorna_fis.cte_carta_frete f
    JOIN vorna_fis.cte c ON c.id_cte = f.id_cte
    LEFT JOIN vorna_ven.transportadora t ON t.sequencial_transportadora = f.sequencial_transportadora
   WHERE f.id_cte = p_id_cte
     AND NOT EXISTS (SELECT 1 FROM vorna_mat.nota_entrada n
                      WHERE n.sequencial_carta_frete = f.sequencial_carta_frete);
END $$;
