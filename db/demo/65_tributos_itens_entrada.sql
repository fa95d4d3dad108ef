-- The tax pages of the demo incoming items: the CFOPs' nature types and DIEF
-- operations, the ICMS codes' ST and reduction types (010 with ST), the
-- PIS/COFINS codes' default rates and stock-cost incidence, the company's
-- non-cumulative regime, the freight invoice, and on the items the DIEF
-- operation by their ST, the use-and-consumption goods from SP
-- split by DIFAL form "U" (17 % in MT, 7 % from SP, all to MT) and the
-- taxed items' highlighted ICMS; each invoice's tax rows rebuilt from its items.
INSERT INTO vorna_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, diferimento, codigo_tipo_tributacao,
       operacao, substituicao_tributaria) VALUES
  ('010', 'Tributada e com cobrança do ICMS por substituição tributária', 0, 1, 'E', 1) ON CONFLICT DO NOTHING;
UPDATE vorna_fis.situacao_tributaria SET codigo_tipo_reducao = 1 WHERE codigo_situacao_tributaria = '020';
UPDATE vorna_fis.situacao_tributaria_pis_cofins
   SET incide_custo_medio = 1, aliq_pis_nao_cumulativo = 1.65, aliq_cofins_nao_cumulativo = 7.6,
       aliq_pis_cumulativo = 0.65, aliq_cofins_cumulativo = 3
 WHERE codigo_situacao_pis_cofins IN ('50', '56');
UPDATE vorna_fis.empresa SET incidencia_trib_pis_cofins = 1 WHERE codigo_empresa = 1;
UPDATE vorna_mat.natureza_operacao SET tipo_natureza = 'DE', operacao_st_dief = 1, operacao_st_dief_sem = 3
 WHERE codigo_natureza_operacao BETWEEN 1 AND 1.999;
UPDATE vorna_mat.natureza_operacao SET tipo_natureza = 'FE', operacao_st_dief = 1, operacao_st_dief_sem = 2
 WHERE codigo_natureza_operacao BETWEEN 2 AND 2.999;
UPDATE vorna_mat.natureza_operacao SET tipo_natureza = 'EI' WHERE codigo_natureza_operacao BETWEEN 3 AND 3.999;
UPDATE vorna_mat.nota_entrada SET eh_frete = 1 WHERE sequencial_nota_entrada = 6806;

-- the items
UPDATE vorna_mat.item_entrada i
   SET operacao_st_dief = CASE WHEN coalesce(i.valor_icms_st, 0) > 0 THEN n.operacao_st_dief ELSE n.operacao_st_dief_sem END
  FROM vorna_mat.natureza_operacao n
 WHERE n.codigo_natureza_operacao = i.codigo_natureza_operacao AND n.tipo_natureza <> 'EI'
   AND i.sequencial_nota_entrada BETWEEN 6801 AND 6815;
UPDATE vorna_mat.item_entrada
   SET forma_calculo_difal = 'U', difal_aliquota_icms_destino = 17, difal_aliquota_interestadual = 7,
       difal_percentual_partilha = 100, difal_percentual_pobreza = 0, difal_base_icms_destino = base_calculo_icms,
       difal_valor_icms_destino = round(base_calculo_icms * 10 / 100, 2), difal_valor_icms_inicio = 0
 WHERE codigo_natureza_operacao = 2.556 AND sequencial_nota_entrada BETWEEN 6801 AND 6815;
UPDATE vorna_mat.item_entrada SET valor_icms_destacado_nfe = valor_icms_nfe
 WHERE sequencial_nota_entrada BETWEEN 6801 AND 6815 AND codigo_situacao_tributaria IN ('000', '020', '010');
-- the values the item editor's recalculation keeps: the ICMS base of an
-- item that had none (the goods value with its header shares), PIS and
-- COFINS at their rates on their bases, exact at four places, and the
-- stock-cost boxes of PIS and COFINS ticked for a code taxed with credit
UPDATE vorna_mat.item_entrada i
   SET base_calculo_icms = i.valor_mercadoria
       + CASE WHEN n.despesas_acessorias > 0 AND n.total_produtos + coalesce(n.valor_servico, 0) <> 0
              THEN round(n.despesas_acessorias * i.valor_mercadoria / (n.total_produtos + coalesce(n.valor_servico, 0)), 4)
              ELSE 0 END
       + CASE WHEN n.frete > 0 AND n.total_produtos <> 0 THEN round(n.frete * i.valor_mercadoria / n.total_produtos, 4)
              ELSE 0 END
       - CASE WHEN n.descontos > 0 AND n.total_produtos + coalesce(n.valor_servico, 0) <> 0
              THEN round(n.descontos * i.valor_mercadoria / (n.total_produtos + coalesce(n.valor_servico, 0)), 4)
              ELSE 0 END
  FROM vorna_mat.nota_entrada n
 WHERE n.sequencial_nota_entrada = i.sequencial_nota_entrada AND i.sequencial_nota_entrada BETWEEN 6801 AND 6830
   AND coalesce(i.base_calculo_icms, 0) = 0;
UPDATE vorna_mat.item_entrada SET base_calculo_pis = valor_mercadoria, base_calculo_cofins = valor_mercadoria
 WHERE sequencial_nota_entrada BETWEEN 6801 AND 6830 AND coalesce(aliquota_percentual_pis, 0) > 0
   AND coalesce(base_calculo_pis, 0) = 0;
UPDATE vorna_mat.item_entrada i
   SET valor_pis_nfe = i.base_calculo_pis * i.aliquota_percentual_pis / 100,
       valor_cofins_nfe = i.base_calculo_cofins * i.aliquota_percentual_cofins / 100
  FROM vorna_fis.situacao_tributaria_pis_cofins s
 WHERE s.codigo_situacao_pis_cofins = i.situacao_tributaria_pis AND s.codigo_tipo_tributacao IN (1, 3)
   AND i.sequencial_nota_entrada BETWEEN 6801 AND 6830;
UPDATE vorna_mat.item_entrada i
   SET credita_pis = CASE WHEN s.codigo_tipo_tributacao = 1 THEN 1 ELSE 0 END,
       credita_cofins = CASE WHEN s.codigo_tipo_tributacao = 1 THEN 1 ELSE 0 END
  FROM vorna_fis.situacao_tributaria_pis_cofins s
 WHERE s.codigo_situacao_pis_cofins = i.situacao_tributaria_pis AND i.sequencial_nota_entrada BETWEEN 6801 AND 6830;
DO $$
DECLARE n numeric;
BEGIN
  FOR n IN SELECT sequencial_nota_entrada FROM vorna_mat.nota_entrada
            WHERE sequencial_nota_entrada BETWEEN 6801 AND 6830 ORDER BY 1 LOOP
    PERFORM pkg_tributacao_entrada.gera_tributacao_item(n);
  END LOOP;
END $$;
