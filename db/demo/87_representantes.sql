-- Demo rows of the sales agents (entities 1004 to 1006 of the entity demo):
-- 1004 a manager with team commission, a retail grouping, regions in two
-- sectors, lines with budgets, price tables, conditions, species,
-- categories, a quota, a team, a substitute and payment criteria summing to
-- 100; 1005 the agent of an inactive entity; 1006 a seller; 1031's agent a
-- substitute ('P'). Clients in and out of the regions, one blocked, one link
-- excluded.
INSERT INTO vorna_fin.tipo_comissao (id_tipo_comissao, descricao, composicao, comissao_fixa, comissao_variavel,
  faturamento, liquidacao) VALUES
  (1, 'PADRÃO 3%', 'S', 3.00, 0, 50.00, 50.00), (2, 'MARGEM', 'M', 0, 2.50, 0, 100.00),
  (3, 'SOBRE PREÇO', 'O', 1.00, 1.00, 100.00, 0);
INSERT INTO vorna_fin.tipo_comissao_variavel (id_tipo_comissao_variavel, id_tipo_comissao, tipo, descricao,
  faixa_inicial, faixa_final, premio) VALUES
  (1, 2, 'MARGEM', 'Margem baixa', 0, 10.00, 0.50), (2, 2, 'MARGEM', 'Margem alta', 10.01, 100.00, 1.50);
INSERT INTO vorna_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (7501, 'EQUIPE COMERCIAL CENTRO-OESTE')
  ON CONFLICT DO NOTHING;
INSERT INTO vorna_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_pai) VALUES
  (7410, 1, '3.1', 'COMISSÕES', NULL), (7411, 1, '3.1.01', 'COMISSÕES A PAGAR', 7410)
  ON CONFLICT DO NOTHING;

UPDATE vorna_fin.representante
   SET tipo_agente = 'G', id_tipo_comissao = 1, id_tipo_fechamento_comissao = 1, recebe_comissao_equipe = 1,
       id_tipo_comissao_equipe = 1, base_comissao_supervisor = 'C', venda_padrao = 'VI', venda_visita = 1,
       venda_telefone = 1, codigo_conta_contabil = 7411, codigo_objeto_custo = 7501, acessar_cobranca = 1,
       data_alteracao_tipo_comissao = TIMESTAMP '2026-10-01 09:00:00', usuario_altera_tipo_comissao = 'OPERADOR'
 WHERE codigo_representante = 1004;
UPDATE vorna_fin.representante SET tipo_agente = 'V', id_tipo_comissao = 2, codigo_gerente = 1004
 WHERE codigo_representante = 1006;
UPDATE vorna_fin.representante SET tipo_agente = 'R', id_tipo_comissao = 3 WHERE codigo_representante = 1005;
INSERT INTO vorna_fin.representante (codigo_representante, id_entidade, tipo_pessoa, cgc_cpf, razao_social,
  nome_fantasia, tipo_agente, fone, e_mail)
SELECT e.codigo_entidade, e.id_entidade, e.tipo_entidade, e.cpf_cnpj, e.nome, e.nome, 'P', e.fone,
       'suplente@novaera.com.br'
  FROM vorna_ven.entidade e WHERE e.id_entidade = 1031;
INSERT INTO vorna_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, id_tipo_entidade)
SELECT nextval('vorna_ven.sq_relacionamento_entidade'), 1031, id_tipo_entidade
  FROM vorna_ven.tipo_entidade WHERE codigo_tipo_entidade = 2;

INSERT INTO vorna_fin.hist_bloqueio_representante (id_historico_bloqueio, codigo_representante, data, motivo, tipo,
  usuario) VALUES
  (1, 1005, TIMESTAMP '2026-06-30 17:00:00', 'Desligado da empresa', 'B', 'OPERADOR');
INSERT INTO vorna_ven.agrupamento_agente (id_agrupamento_agente, codigo_representante, tipo_agrupamento) VALUES
  (1, 1004, 1);

INSERT INTO vorna_fin.setor_venda (sequencial_setor_venda, nome) VALUES
  (1, 'SETOR CENTRO-OESTE'), (2, 'SETOR SUL'), (3, 'SETOR SEM REGIÕES');
INSERT INTO vorna_fin.regiao_venda (sequencial_regiao_venda, descricao, nome) VALUES
  (3, 'Cuiabá Metropolitana', 'CUIABÁ METROPOLITANA'), (4, 'Campo Grande', 'CAMPO GRANDE')
  ON CONFLICT (sequencial_regiao_venda) DO NOTHING;
UPDATE vorna_fin.regiao_venda SET sequencial_setor_venda = 1 WHERE sequencial_regiao_venda IN (1, 2, 3);
UPDATE vorna_fin.regiao_venda SET sequencial_setor_venda = 2 WHERE sequencial_regiao_venda = 4;
INSERT INTO vorna_fin.regiao_representante (sequencial_regiao_representant, codigo_representante,
  sequencial_regiao_venda) VALUES (1, 1004, 1), (2, 1004, 3), (3, 1004, 4), (4, 1006, 1);

INSERT INTO vorna_ven.linha (sequencial_linha, codigo_linha, sigla, descricao) VALUES
  (1, 'BOV', 'BOV', 'BOVINOS IN NATURA'), (2, 'MIU', 'MIU', 'MIÚDOS'), (3, 'IND', 'IND', 'INDUSTRIALIZADOS');
INSERT INTO vorna_ven.linha_representante (sequencial_linha_representante, codigo_representante, sequencial_linha,
  desconto, acrescimo, principal) VALUES (1, 1004, 1, 2.00, 0, 1), (2, 1004, 2, 0, 1.50, NULL);
INSERT INTO vorna_ven.verba_linha (id_verba_linha, codigo_representante, sequencial_linha, valor) VALUES
  (1, 1004, 1, 15000.00), (2, 1004, 1, 22000.00), (3, 1004, 2, 5000.00);
INSERT INTO vorna_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, tipo_preco, cancelado) VALUES
  (7101, 101, 'TABELA ATACADO', 'Atacado', 0), (7102, 102, 'TABELA VAREJO', 'Varejo', 0),
  (7103, 90, 'TABELA 2025 (CANCELADA)', 'Atacado', 1)
  ON CONFLICT DO NOTHING;
INSERT INTO vorna_ven.tabela_preco_representante (id_tabela_preco_representante, codigo_representante,
  sequencial_tabela_preco) VALUES (1, 1004, 7101);
INSERT INTO vorna_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao) VALUES
  (1, '28', '28 DIAS'), (2, '30/60', '30 E 60 DIAS'), (3, 'AV', 'À VISTA');
INSERT INTO vorna_ven.parcela_condicao (id_parcela_condicao, sequencial_condicao_pagamento, dias) VALUES
  (1, 1, 28), (2, 2, 30), (3, 2, 60);
INSERT INTO vorna_ven.condicao_pagamento_repres (id_condicao_pagamento_repres, codigo_representante,
  sequencial_condicao_pagamento) VALUES (1, 1004, 2), (2, 1004, 3);
INSERT INTO vorna_fin.especie_cobranca_repres (id_especie_cobranca_repres, codigo_representante, id_especie_cobranca,
  pedido_minimo)
SELECT 1, 1004, min(id_especie_cobranca), 500.00 FROM vorna_fin.especie_cobranca;
INSERT INTO vorna_ven.categoria_pedido_representante (id_categoria_pedido_represent, codigo_representante,
  sequencial_categoria_pedido, "default") VALUES (1, 1004, 1, 1), (2, 1004, 2, 0);
INSERT INTO vorna_ven.cota_venda (id_cota_venda, codigo_cota, descricao, especie, volume_geral) VALUES
  (1, 'Q1', 'COTA MENSAL DE TONELADAS', 'QT', 0), (2, 'V1', 'COTA DE FATURAMENTO', 'VL', 1);
INSERT INTO vorna_ven.cota_venda_representante (id_cota_venda_representante, codigo_representante, id_cota_venda)
VALUES (1, 1004, 1);
INSERT INTO vorna_ven.pedido_controle_numero (id_pedido_controle_numero, codigo_representante, sequencial_grupo,
  valor_limite, ultimo_pedido) VALUES (1, 1004, 7, 250000.00, 70412);
INSERT INTO vorna_fin.agente_vendedor (id_agente_vendedor, codigo_representante, codigo_vendedor) VALUES (1, 1004, 1006);
INSERT INTO vorna_fin.suplente (id_suplente, codigo_representante, codigo_suplente, data_inicial, data_final)
VALUES (1, 1004, 1031, DATE '2026-12-20', DATE '2027-01-10');
INSERT INTO vorna_fin.criterio_pagamento_comissao (id_criterio_pagamento_comissao, codigo_representante,
  codigo_empresa, sequencial_especie_titulo, id_entidade, percentual_pagamento)
SELECT 1, 1004, 1, min(t.sequencial_especie_titulo), 1007, 60.00 FROM vorna_fin.especie_titulo t
UNION ALL
SELECT 2, 1004, 1, min(t.sequencial_especie_titulo), 1008, 40.00 FROM vorna_fin.especie_titulo t;

-- clients of the regions: 1002 in region 3 (blocked), 1001 linked, 1003 linked and excluded
UPDATE vorna_fin.cliente SET sequencial_regiao_venda = 3 WHERE codigo_cliente IN (1002, 1003);
INSERT INTO vorna_fin.cliente_representante (id_cliente_representante, codigo_cliente, codigo_representante,
  data_exclusao, usuario_exclusao) VALUES (2, 1003, 1004, TIMESTAMP '2026-11-20 16:30:00', 'OPERADOR');
-- the handheld has not taken 1001's link yet: drawn red among the agent's clients
UPDATE vorna_fin.cliente_representante SET atualizado = '1' WHERE id_cliente_representante = 1;
