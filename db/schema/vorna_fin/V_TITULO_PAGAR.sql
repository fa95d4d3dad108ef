-- Payable titles with their payee, kind and company, as the cheque request
-- and the receipts print them.
CREATE OR REPLACE VIEW vorna_fin.v_titulo_pagar AS
SELECT t.*,
       e.codigo_especie,
       e.descricao AS descricao_especie_titulo,
       coalesce(c.razao_social, f.razao_social) AS razao_social_fornecedor,
       coalesce(c.cgc, f.cgc) AS cgc_fornecedor,
       coalesce(c.tipo_pessoa, f.tipo_pessoa) AS tipo_pessoa_fornecedor,
       coalesce(c.endereco, f.endereco) AS endereco_fornecedor,
       coalesce(c.numero, f.numero) AS numero_fornecedor,
       coalesce(c.cidade, f.cidade) AS cidade_fornecedor,
       coalesce(c.uf, f.uf) AS uf_fornecedor,
       coalesce(c.fone, f.fone) AS fone_fornecedor,
       f.codigo_banco AS codigo_banco_f, f.codigo_agencia AS codigo_agencia_f,
       f.digito_agencia AS digito_agencia_f, f.conta_corrente_fornecedor AS conta_corrente_f,
       f.digito_conta_corrente AS digito_conta_corrente_f,
       emp.razao_social AS razao_social_empresa, emp.cidade AS cidade_empresa,
       vorna_fin.valor_liquido_pagar(t.sequencial_titulo_pagar) AS valor_liquido
  FROM vorna_fin.titulo_pagar t
  LEFT JOIN vorna_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
  LEFT JOIN vorna_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
  LEFT JOIN vorna_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
  LEFT JOIN vorna_fis.empresa emp ON emp.codigo_empresa = t.codigo_empresa;
