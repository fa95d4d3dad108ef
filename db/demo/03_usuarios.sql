-- Demo staff: the operator the host logs in as, and colleagues.
INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, username, cte_permitir_faturar) VALUES
  (101, 'Marta Regina Kessler', 'OPERADOR', 1),
  (102, 'João Batista Ferraz', 'JFERRAZ', 0),
  (103, 'Luciana Prado Menezes', 'LMENEZES', 1);

INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, ativa) VALUES
  (1, 1, 'Frigorífico Serra Azul Ltda', '12457836000107', 1),
  (2, 2, 'Transportadora Rota do Cerrado Ltda', '33210987000128', 1),
  (3, 3, 'Agropecuária Três Lagoas (inativa)', '11222333000181', 0);
SELECT setval('vorna_ven.sq_entidade', 3);

-- João only consults the payable titles (no insert, change or delete).
INSERT INTO vorna.permissao_form (username, form, no_insert, no_update, no_delete) VALUES
  ('JFERRAZ', 'TF_TITULO_PAGAR', 1, 1, 1);
