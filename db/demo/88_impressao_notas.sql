-- Paper-form invoices: the distribution centre (company 3) issues no
-- electronic invoices; its two order categories print with templates of their
-- own. Documentos fiscais → "Impressão de notas" opens its invoices: 8871 and
-- 8872 in keying (one of each category, the first with three items), 8873
-- already printed.
INSERT INTO vorna_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (3, 0)
ON CONFLICT (codigo_empresa) DO UPDATE SET utiliza_nfe = 0;
INSERT INTO vorna_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao, layout) VALUES
  (9871, 'NOTA FISCAL MODELO 1 - VAREJO', $$# the retail form: the header, three item columns and the totals
PAGINA 180 180
CAIXA 5 5 170 28
TEXTO 120 8 50 6 12 N D | {NUMERO_DOCUMENTO}
TEXTO 10 18 110 5 9 | {NOME_DESTINATARIO}
TEXTO 10 24 110 5 8 | {ENDERECO_DESTINATARIO}, {NUMERO_DESTINATARIO} - {CIDADE_DESTINATARIO}/{UF_DESTINATARIO}
TEXTO 120 24 50 5 8 D | {DATA_EMISSAO}
ITENS 45 6
TEXTO 10 0 90 5 8 | {DESCRICAO_PRODUTO}
TEXTO 100 0 25 5 8 D | {QUANTIDADE}
TEXTO 130 0 40 5 8 D | {VALOR_TOTAL}
FIM
LINHA 5 150 170
TEXTO 10 152 160 5 10 N D | {VALOR_TOTAL}
TEXTO 10 160 160 12 8 | {VALOR_EXTENSO}
$$),
  (9872, 'NOTA FISCAL MODELO 1 - ATACADO', $$# the wholesale form: a shorter page, the category named
PAGINA 180 120
TEXTO 10 6 160 6 11 N C | ATACADO - {DESC_CATEGORIA}
TEXTO 10 14 80 5 9 | Nº {NUMERO_DOCUMENTO}
TEXTO 10 20 160 5 9 | {NOME_DESTINATARIO}
ITENS 30 5
TEXTO 10 0 100 5 8 | {DESCRICAO_PRODUTO} {QUANTIDADE}
FIM
TEXTO 10 110 160 5 10 N D | TOTAL {VALOR_TOTAL}
$$);
INSERT INTO vorna_ven.categoria_pedido (sequencial_categoria_pedido, descricao, id_layout_nota_fiscal) VALUES
  (9871, 'VENDA VAREJO', 9871), (9872, 'VENDA ATACADO', 9872);
INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome, endereco, numero, cidade, uf)
VALUES (9871, 9871, 'J', '33444555000181', 'CASA DE CARNES PAMPA LTDA', 'AVENIDA DO CPA', '1200', 'CUIABÁ', 'MT');
INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_nota, numero_documento, serie, tipo_documento,
                                   situacao, categoria, id_entidade_destino, valor_total, data_emissao) VALUES
  (8871, 3, 8871, 8871, '1', 1, 'D', 9871, 9871, 1530.90, DATE '2026-12-27'),
  (8872, 3, 8872, 8872, '1', 1, 'D', 9872, 9871, 4200.00, DATE '2026-12-27'),
  (8873, 3, 8873, 8873, '1', 1, 'A', 9871, 9871, 310.00, DATE '2026-12-26');
INSERT INTO vorna_nfe.item_nota (id_item_nota, id_nota_fiscal, descricao_produto, quantidade, valor_total) VALUES
  (887101, 8871, 'PICANHA BOVINA RESFRIADA KG', 12.5, 1062.50),
  (887102, 8871, 'ALCATRA BOVINA RESFRIADA KG', 8, 368.40),
  (887103, 8871, 'LINGUIÇA TOSCANA KG', 5, 100.00),
  (887201, 8872, 'DIANTEIRO BOVINO KG', 300, 4200.00),
  (887301, 8873, 'COSTELA BOVINA KG', 10, 310.00);
