-- The items of incoming invoices with the names the editors show.
CREATE OR REPLACE VIEW vorna_mat.v_item_entrada AS
SELECT i.*, m.nome AS nome_material, m.unidade AS unidade_material, n.descricao AS descricao_natureza_operacao,
       n.operacao AS operacao_natureza, tc.descricao AS descricao_tipo_credito, bc.descricao AS descricao_base_credito,
       st.descricao AS descricao_situacao_tributaria,
       -- the header's company and totals, which the item's stock cost reads
       ne.codigo_empresa, ne.total_produtos AS total_produtos_nota, ne.descontos AS descontos_nota,
       ne.despesas_acessorias AS despesas_acessorias_nota, ne.frete AS frete_nota,
       COALESCE(m.utiliza_lote_validade, 'N') AS utiliza_lote_validade,
       -- the IPI and PIS/COFINS codes' descriptions the tax pages show
       sti.descricao AS descricao_situacao_ipi, stp.descricao AS descricao_situacao_pis_cofins
  FROM vorna_mat.item_entrada i
  LEFT JOIN vorna_mat.nota_entrada ne ON ne.sequencial_nota_entrada = i.sequencial_nota_entrada
  LEFT JOIN vorna_mat.material m ON m.codigo_material = i.codigo_material
  LEFT JOIN vorna_mat.natureza_operacao n ON n.codigo_natureza_operacao = i.codigo_natureza_operacao
  LEFT JOIN vorna_fis.tipo_credito_pis_cofins tc ON tc.codigo_credito = i.codigo_tipo_credito
  LEFT JOIN vorna_fis.base_credito_pis_cofins bc ON bc.codigo_credito = i.codigo_base_credito
  LEFT JOIN vorna_fis.situacao_tributaria st ON st.codigo_situacao_tributaria = i.codigo_situacao_tributaria
  LEFT JOIN vorna_fis.situacao_tributaria_ipi sti ON sti.codigo_situacao_ipi = i.situacao_tributaria_ipi
  LEFT JOIN vorna_fis.situacao_tributaria_pis_cofins stp ON stp.codigo_situacao_pis_cofins = i.situacao_tributaria_pis;
