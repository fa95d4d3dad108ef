-- Service invoices of the matrix for the NFS-e tab ("erp-host nfse enviar
-- --nota N"): 9621 technical advice to a slaughterhouse client in keying,
-- one title, two service lines and observations; 9622 cold-storage rent in
-- two instalments with two service lines; 9623 in processing (resolve);
-- 9624 authorised and 9625 cancelled (e-mail resend); 9626 rejected back to
-- keying. The client has three billing e-mails. The middleware's data keeps
-- the NFS-e keys of 301 and 302 from an earlier send (the demo middleware
-- resolves an RPS only with its invoice's key; 306 has none and is refused).
INSERT INTO vorna_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge)
SELECT 9621, 9621, 'Cuiabá', 'MT', 5103403
 WHERE NOT EXISTS (SELECT 1 FROM vorna_fin.cidade WHERE descricao = 'Cuiabá' AND uf = 'MT');
INSERT INTO vorna_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge) VALUES
  (9622, 9622, 'Birigui', 'SP', 3506508), (9623, 9623, 'Várzea Grande', 'MT', 5108402)
ON CONFLICT (id_cidade) DO NOTHING;

UPDATE vorna_fis.empresa SET cidade = coalesce(cidade, 'Cuiabá'), uf = coalesce(uf, 'MT'),
       inscricao_municipal = '4471203', email_financeiro = 'financeiro@serraazul.com.br'
 WHERE codigo_empresa = 1;
UPDATE vorna_nfe.parametros SET cidade = coalesce(cidade, 'Cuiabá'), ambiente_nfse = 2 WHERE codigo_empresa = 1;

INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome, fantasia, endereco,
                                numero, bairro, cidade, uf, cep, fone, rg_inscricao, inscricao_municipal, ativa) VALUES
  (9621, 9621, 'J', '27.865.757/0001-02', 'Cooperativa Pecuária Vale do Cuiabá', 'Coopervale', 'Av. da FEB',
   '1500', 'Ponte Nova', 'Várzea Grande', 'MT', '78115-000', '(65) 3688-2200', '132456789', '55123', 1);
INSERT INTO vorna_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
  (9621, 9621, 'FA', 'faturamento@coopervale.coop.br'), (9622, 9621, 'FA', 'contas@coopervale.coop.br'),
  (9623, 9621, 'FA', 'diretoria@coopervale.coop.br'), (9624, 9621, 'CO', 'compras@coopervale.coop.br');

INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota, especie, serie, data_emissao,
                                  id_entidade, valor_servicos, aliquota_csll, aliquota_ir, aliquota_inss,
                                  observacao_corpo) VALUES
  (9621, 1, 301, 'NFS', '1', '2026-12-28', 9621, 1850.00, 1.0, 1.5, 0, 'Serviço prestado na unidade de Várzea Grande'),
  (9622, 1, 302, 'NFS', '1', '2026-12-28', 9621, 4200.00, 0, 0, 0, NULL),
  (9623, 1, 303, 'NFS', '1', '2026-12-27', 9621, 900.00, 0, 0, 0, NULL),
  (9624, 1, 304, 'NFS', '1', '2026-12-20', 9621, 600.00, 0, 0, 0, NULL),
  (9625, 1, 305, 'NFS', '1', '2026-12-19', 9621, 300.00, 0, 0, 0, NULL),
  (9626, 1, 306, 'NFS', '1', '2026-12-26', 9621, 450.00, 0, 0, 0, NULL);

INSERT INTO vorna_mat.item_nota_servico (sequencial_nota_saida, item, quantidade, descricao, codigo_atividade,
                                         valor_unitario, aliquota_iss, base_pis, aliquota_pis, base_cofins,
                                         aliquota_cofins) VALUES
  (9621, 1, 1, 'Consultoria em bem-estar animal e abate humanitário', '1701', 1250.00, 3.0, 1250.00, 0.65,
   1250.00, 3.0),
  (9621, 2, 4, 'Treinamento de equipe de sangria', '1701', 150.00, 2.0, 600.00, 0.65, 600.00, 3.0),
  (9622, 1, 1, 'Locação de câmara fria - dezembro', '1004', 3500.00, 2.0, 3500.00, 0.65, 3500.00, 3.0),
  (9622, 2, 2, 'Movimentação de paletes', '1004', 350.00, 5.0, 700.00, 0.65, 700.00, 3.0),
  (9623, 1, 1, 'Classificação de carcaças', '1701', 900.00, 3.0, 900.00, 0.65, 900.00, 3.0),
  (9624, 1, 1, 'Análise laboratorial', '1701', 600.00, 3.0, 600.00, 0.65, 600.00, 3.0),
  (9625, 1, 1, 'Pesagem avulsa', '1701', 300.00, 3.0, 300.00, 0.65, 300.00, 3.0),
  (9626, 1, 1, 'Higienização de veículos', '1701', 450.00, 3.0, 450.00, 0.65, 450.00, 3.0);

INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, especie, serie, numero_nota, numero_documento,
                                   modelo_documento, tipo_documento, situacao, emitente, forma_emissao,
                                   usuario_criacao, data_criacao, data_emissao, data_saida_entrada,
                                   sequencial_nota_saida, id_entidade_destino, valor_total, numero_protocolo,
                                   data_autorizacao, protocolo_cancelamento, data_cancelamento) VALUES
  (9621, 1, 'NFS', '1', 301, 301, '99', 1, 'D', 0, 1, 'OPERADOR', '2026-12-28 08:00:00', '2026-12-28 08:00:00',
   '2026-12-28 08:00:00', 9621, 9621, 1850.00, NULL, NULL, NULL, NULL),
  (9622, 1, 'NFS', '1', 302, 302, '99', 1, 'D', 0, 1, 'OPERADOR', '2026-12-28 08:05:00', '2026-12-28 08:05:00',
   '2026-12-28 08:05:00', 9622, 9621, 4200.00, NULL, NULL, NULL, NULL),
  (9623, 1, 'NFS', '1', 303, 303, '99', 1, 'P', 0, 1, 'OPERADOR', '2026-12-27 10:00:00', '2026-12-27 10:00:00',
   '2026-12-27 10:00:00', 9623, 9621, 900.00, NULL, NULL, NULL, NULL),
  (9624, 1, 'NFS', '1', 304, 304, '99', 1, 'A', 0, 1, 'OPERADOR', '2026-12-20 09:00:00', '2026-12-20 09:00:00',
   '2026-12-20 09:00:00', 9624, 9621, 600.00, '20261220000304', '2026-12-20 09:02:00', NULL, NULL),
  (9625, 1, 'NFS', '1', 305, 305, '99', 1, 'C', 0, 1, 'OPERADOR', '2026-12-19 09:00:00', '2026-12-19 09:00:00',
   '2026-12-19 09:00:00', 9625, 9621, 300.00, '20261219000305', '2026-12-19 09:02:00', '20261219900305',
   '2026-12-19 15:00:00'),
  (9626, 1, 'NFS', '1', 306, 306, '99', 1, 'D', 0, 1, 'OPERADOR', '2026-12-26 09:00:00', '2026-12-26 09:00:00',
   '2026-12-26 09:00:00', 9626, 9621, 450.00, NULL, NULL, NULL, NULL);

INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, data_emissao,
                                      data_vencimento, valor, sequencial_nota_saida) VALUES
  (9621, 1, '301/1', '2026-12-28', '2027-01-27', 1850.00, 9621),
  (9622, 1, '302/1', '2026-12-28', '2027-01-27', 2100.00, 9622),
  (9623, 1, '302/2', '2026-12-28', '2027-02-26', 2100.00, 9622);

INSERT INTO vorna_nfe.manager_nfse_chave (id_nota_fiscal, handle, chave, data) VALUES
  (9621, 'H9621', 'NFSE-301-7Q2K', '2026-12-27 16:00:00'),
  (9622, 'H9622', 'NFSE-302-M8TD', '2026-12-27 16:00:00')
ON CONFLICT (id_nota_fiscal) DO NOTHING;
