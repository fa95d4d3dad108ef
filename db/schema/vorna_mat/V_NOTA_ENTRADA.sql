-- Incoming-invoice headers as the list reads them: the category's key under
-- the screens' name and the supplier's CNPJ/CPF, name and state.
CREATE OR REPLACE VIEW vorna_mat.v_nota_entrada AS
SELECT n.*, n.id_categoria_nota_entrada AS sequencial_categoria_entrada,
       f.cgc AS cgc_fornecedor, f.razao_social AS razao_social_fornecedor, f.uf AS uf_fornecedor
  FROM vorna_mat.nota_entrada n
  LEFT JOIN vorna_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor;
