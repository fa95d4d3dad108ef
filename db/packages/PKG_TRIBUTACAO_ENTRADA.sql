-- VORNA_MAT.PKG_TRIBUTACAO_ENTRADA: the tax rows of an incoming invoice from
-- its items. gera_tributacao_item rebuilds the rows of tax kinds 1 (ICMS),
-- 2 (IPI), 3 (PIS), 4 (COFINS) and 11 (ISS): one per kind, taxation type (the
-- code's; the ST under 5 and the rate difference under 4, both ICMS) and
-- rate, whose base and tax are the sums of the items' amounts each rounded
-- to the cent first (halves away from zero), never a rounded sum. The rows
-- of the other taxes stay. The invoice's row is locked while they are
-- rebuilt.
CREATE SCHEMA IF NOT EXISTS pkg_tributacao_entrada;

CREATE OR REPLACE FUNCTION pkg_tributacao_entrada.gera_tributacao_item(p_sequencial_nota_entrada numeric)
RETURNS void LANGUAGE plpgsql VOLATILE AS $$
BEGIN
  PERFORM 1 FROM vorna_mat.nota_entrada WHERE sequencial_nota_entrada = p_sequencial_nota_entrada FOR UPDATE;
  DELETE FROM vorna_fis.tributacao_entrada
   WHERE sequencial_nota_entrada = p_sequencial_nota_entrada AND codigo_tipo_imposto IN (1, 2, 3, 4, 11);
  INSERT INTO vorna_fis.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada,
                                            codigo_tipo_imposto, codigo_tipo_tributacao, aliquota, base_calculo,
                                            imposto_creditado)
  SELECT nextval('vorna_fis.sq_tributacao_entrada'), p_sequencial_nota_entrada, g.tipo, g.tributacao, g.aliquota,
         g.base, g.imposto
    FROM (SELECT p.tipo, p.tributacao, p.aliquota, sum(round(p.base, 2)) AS base, sum(round(p.valor, 2)) AS imposto
            FROM vorna_mat.item_entrada i
            LEFT JOIN vorna_fis.situacao_tributaria s ON s.codigo_situacao_tributaria = i.codigo_situacao_tributaria
            LEFT JOIN vorna_fis.situacao_tributaria_ipi si ON si.codigo_situacao_ipi = i.situacao_tributaria_ipi
            LEFT JOIN vorna_fis.situacao_tributaria_pis_cofins sp
                   ON sp.codigo_situacao_pis_cofins = i.situacao_tributaria_pis
           CROSS JOIN LATERAL (VALUES
                   (1, coalesce(s.codigo_tipo_tributacao, 0), coalesce(i.icms, 0),
                    coalesce(i.base_calculo_icms, 0), coalesce(i.valor_icms_nfe, 0)),
                   (1, 5, coalesce(i.aliquota_icms_st, 0), coalesce(i.base_calculo_icms_st, 0),
                    coalesce(i.valor_icms_st, 0)),
                   (1, 4, coalesce(i.diferencial_aliquota, 0), coalesce(i.base_diferencial_aliquota, 0),
                    coalesce(i.valor_diferencial_aliquota, 0)),
                   (2, coalesce(si.codigo_tipo_tributacao, 0), coalesce(i.ipi, 0), coalesce(i.base_calculo_ipi, 0),
                    coalesce(i.valor_ipi_nfe, 0)),
                   (3, coalesce(sp.codigo_tipo_tributacao, 0), coalesce(i.aliquota_percentual_pis, 0),
                    coalesce(i.base_calculo_pis, 0), coalesce(i.valor_pis_nfe, 0)),
                   (4, coalesce(sp.codigo_tipo_tributacao, 0), coalesce(i.aliquota_percentual_cofins, 0),
                    coalesce(i.base_calculo_cofins, 0), coalesce(i.valor_cofins_nfe, 0)),
                   (11, 1, coalesce(i.aliquota_iss, 0), coalesce(i.base_calculo_iss, 0), coalesce(i.valor_iss, 0)))
                 AS p(tipo, tributacao, aliquota, base, valor)
           WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada
             AND (p.base <> 0 OR p.valor <> 0)
           GROUP BY p.tipo, p.tributacao, p.aliquota
           ORDER BY p.tipo, p.tributacao, p.aliquota) g;
END
$$;
