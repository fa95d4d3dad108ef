-- The shipping data of an invoice, one row per item (one row for an invoice
-- without items), in the columns the layout fields name. Dates are text in
-- the program's date format; the fixed-text and zeros columns are empty (the
-- writer takes their format).
CREATE OR REPLACE VIEW vorna_ven.v_dados_layout_arquivo_exp_rec AS
SELECT n.id_nota_fiscal,
       coalesce(i.id_item_nota, 0)                         AS ordem_item,
       NULL::varchar(1)                                    AS texto_fixo,
       NULL::varchar(1)                                    AS zeros,
       n.numero_nota,
       n.serie,
       n.chave_acesso,
       to_char(n.data_emissao, 'DD/MM/YYYY')               AS data_emissao,
       to_char(n.data_emissao, 'DD/MM/YYYY HH24:MI:SS')    AS hora_emissao,
       emp.cnpj                                            AS cnpj_emitente,
       ent.cpf_cnpj                                        AS cnpj_destinatario,
       ent.nome                                            AS nome_destinatario,
       row_number() OVER (PARTITION BY n.id_nota_fiscal ORDER BY i.id_item_nota)::integer AS item,
       i.unidade_medida
  FROM vorna_nfe.nota_fiscal n
  LEFT JOIN vorna_nfe.item_nota i ON i.id_nota_fiscal = n.id_nota_fiscal
  LEFT JOIN vorna_fis.empresa emp ON emp.codigo_empresa = n.codigo_empresa
  LEFT JOIN vorna_ven.entidade ent ON ent.id_entidade = n.id_entidade_destino;
