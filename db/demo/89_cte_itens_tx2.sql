-- The groups of the NF-e items and the CT-e checks on the demo's documents:
-- item 1 of invoice 8001 exported with its container data, item 2 with a
-- drawback act and no indirect export, item 3 in two indirect exports and a
-- fuel of two origin states; CT-e 301 taxed, paid by its sender (with a
-- billing e-mail) and carried by a truck and a trailer; CT-e 302 with a
-- base reduction left empty, paid by its addressee (no e-mail), a truck of
-- seven capacity digits plated "XX" and no owner's state.
INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome, uf, ativa) VALUES
  (9853, 9853, 'J', '45.987.321/0001-09', 'Frigorífico Vale do Arinos', 'MT', 1),
  (9854, 9854, 'J', '11.222.333/0001-81', 'Atacado Pantanal Ltda', 'MS', 1);
INSERT INTO vorna_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
  (nextval('vorna_ven.sq_entidade_email'), 9853, 'FA', 'faturamento@valedoarinos.com.br'),
  (nextval('vorna_ven.sq_entidade_email'), 9853, 'FI', 'financeiro@valedoarinos.com.br'),
  (nextval('vorna_ven.sq_entidade_email'), 9854, 'FI', 'contas@atacadopantanal.com.br');

UPDATE vorna_fis.cte SET cst_icms = '00', base_icms = 1850.00, aliquota_icms = 12, valor_icms = 222.00,
       tomador = 0, remetente_id_entidade = 9853, destinatario_id_entidade = 9854
 WHERE id_cte = 9101;
UPDATE vorna_fis.cte SET cst_icms = '20', base_icms = 900.00, aliquota_icms = 12, valor_icms = NULL,
       reducao_icms = NULL, tomador = 3, remetente_id_entidade = 9853, destinatario_id_entidade = 9854
 WHERE id_cte = 9102;
INSERT INTO vorna_fis.cte_veiculo (id_cte_veiculo, id_cte, tipo_veiculo, tipo_rodado, placa, uf, capacidade_kg,
                                   proprietario_rntrc, proprietario_uf) VALUES
  (9101, 9101, 0, '03', 'QRS1A23', 'MT', 27000, NULL, NULL),
  (9102, 9101, 1, '00', 'QRT4B56', 'MT', 30000, '12345678', 'GO'),
  (9103, 9102, 0, '03', 'NJK7C89', 'XX', 1250000, NULL, NULL);

UPDATE vorna_nfe.item_nota SET numero_drawnback = '20260000011' WHERE id_item_nota = 1;
UPDATE vorna_nfe.item_nota SET numero_drawnback = '20260000029' WHERE id_item_nota = 2;
INSERT INTO vorna_nfe.item_nota_exportacao (id_item_nota, numero_drawnback, numero_re, chave_nfe,
                                            quantidade_exportada) VALUES
  (1, '20260000011', '261234567001', '51261212457836000107550010000001231812304170', 1250.5);
INSERT INTO vorna_nfe.item_nota_exportacao_indireta (id_item_nota_exportacao_indireta, id_item_nota, numero_re,
                                                     chave_nfe, quantidade_exportada) VALUES
  (1, 3, '261234567002', '51261212457836000107550010000001231812304170', 600),
  (2, 3, NULL, '51261212457836000107550010000001231812304170', 18.125);
INSERT INTO vorna_nfe.item_nota_origem_combustivel (id_item_nota_origem_combustivel, id_item_nota,
                                                    indicador_importacao, codigo_uf, percentual) VALUES
  (1, 3, 0, 51, 62.5), (2, 3, 1, 35, 37.5);
