-- Nutrição Animal Cerrado (supplier 501, entity 501) is also a client, with
-- two open receivable titles of its own: a write-off of its payable titles
-- offers the offset (type B), and type "Encontro de contas" (CD) can pay them
-- with the receivables alone.
INSERT INTO vorna_fin.cliente (codigo_cliente, id_entidade, tipo_pessoa, cgc, razao_social, cidade, uf) VALUES
  (8501, 501, 'J', '04.252.011/0001-10', 'Nutrição Animal Cerrado Ltda', 'Rondonópolis', 'MT');
INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
       sequencial_especie_titulo, numero_titulo, data_emissao, data_vencimento, valor, codigo_indice) VALUES
  (8601, 1, 1, 8501, 1, 'VD-5501', DATE '2026-12-01', DATE '2026-12-20', 400.00, 1),
  (8602, 1, 1, 8501, 1, 'VD-5502', DATE '2026-12-05', DATE '2027-01-10', 900.00, 1);
UPDATE vorna_fin.parametros SET utiliza_compensacao_financeira = 1 WHERE codigo_empresa = 1;
