-- The suppliers as purchasing reads them.
CREATE OR REPLACE VIEW vorna_mat.v_fornecedor AS
SELECT f.codigo_fornecedor, f.razao_social, f.nome_fantasia AS fantasia, f.cgc, f.cidade, f.uf
  FROM vorna_mat.fornecedor f;
