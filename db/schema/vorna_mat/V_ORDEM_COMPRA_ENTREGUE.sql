-- The purchase orders an incoming invoice delivers, with their issue dates.
CREATE OR REPLACE VIEW vorna_mat.v_ordem_compra_entregue AS
SELECT e.id_ordem_compra_entregue, e.sequencial_nota_entrada, e.ano_ordem_compra, e.numero_ordem_compra,
       o.codigo_empresa, o.codigo_fornecedor, o.data_emissao
  FROM vorna_mat.ordem_compra_entregue e
  JOIN vorna_mat.ordem_compra o ON o.ano_ordem_compra = e.ano_ordem_compra AND o.numero_ordem_compra = e.numero_ordem_compra;
