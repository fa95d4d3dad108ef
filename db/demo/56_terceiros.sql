-- Third parties (kind 10, rows of TIPO 'TR'): 1025 a driver whose transport
-- block has a history, 1026 the owner of outside vehicles with his
-- references and pictures.
UPDATE vorna_rh.funcionario
   SET codigo_empresa = 1, codigo_re = 11, referencia_numerica = 1, codigo_funcao = 10,
       cnh = '04512345678', data_validade_cnh = DATE '2028-05-31', sexo = 'M', situacao_bloqueio = 'B'
 WHERE codigo_funcionario = 1025;
UPDATE vorna_rh.funcionario
   SET codigo_empresa = 1, codigo_re = 12, referencia_numerica = 2, sexo = 'M', nome_mae = 'Lurdes Pereira',
       situacao_bloqueio = 'D'
 WHERE codigo_funcionario = 1026;
UPDATE vorna_rh.funcionario SET codigo_empresa = 1, codigo_re = 13, referencia_numerica = 4
 WHERE codigo_funcionario = 1027;

INSERT INTO vorna_fro.proprietario (id_proprietario, cnpj_cpf, nome) VALUES
  (1026, '102.607.182-89', 'Terceiro Pessoa 1026');

INSERT INTO vorna_rh.funcionario_referencia (id_funcionario_referencia, codigo_funcionario, referencia, nome,
  fone1, fone2, observacao) VALUES
  (nextval('vorna_rh.sq_funcionario_referencia'), 1026, 'P', 'Antônio Pereira', '67 3321-1026', NULL,
   'Irmão; conhece o transporte da família.'),
  (nextval('vorna_rh.sq_funcionario_referencia'), 1026, 'C', 'Posto Rodovia BR-163', '67 3321-2000',
   '67 99981-2000', 'Cliente do posto desde 2019.');

-- 1026's pictures: the entity's image files (the employee demo's JPEG).
INSERT INTO vorna_rh.funcionario_arquivo (id_funcionario_arquivo, id_funcionario, descricao, arquivo, data_criacao)
SELECT nextval('vorna_rh.sq_funcionario_arquivo'), 1026, d.nome, f.foto, TIMESTAMP '2026-12-02 10:15:00'
  FROM vorna_rh.funcionario f,
       (VALUES ('caminhao_frente.jpg'), ('caminhao_placa.jpg')) AS d (nome)
 WHERE f.codigo_funcionario = 1019;

INSERT INTO vorna_fis.historico_bloqueio_transporte (id_historico_bloqueio_transp, id_entidade,
  data_historico_bloqueio, data_criacao, usuario_criacao, situacao, motivo) VALUES
  (1, 1025, TIMESTAMP '2026-10-03 08:00:00', TIMESTAMP '2026-10-03 08:02:11', 'OPERADOR', 'B',
   'CNH vencida na portaria.'),
  (2, 1025, TIMESTAMP '2026-10-10 14:30:00', TIMESTAMP '2026-10-10 14:31:40', 'OPERADOR', 'D',
   'CNH renovada apresentada.'),
  (3, 1025, TIMESTAMP '2026-12-05 07:45:00', TIMESTAMP '2026-12-05 07:46:05', 'OPERADOR', 'B',
   'Carga sem lacre na saída.');

-- 1026's photo (the employee demo's JPEG), signature (its bitmap), a dependant
-- and a company his truck may load for; a newer block of his.
UPDATE vorna_rh.funcionario t
   SET foto = f.foto, nome_arquivo_foto = 'pereira.jpg', assinatura = f.assinatura
  FROM vorna_rh.funcionario f
 WHERE f.codigo_funcionario = 1019 AND t.codigo_funcionario = 1026;
INSERT INTO vorna_rh.dependente (id_dependente, codigo_funcionario, nome, id_nacionalidade, data_nascimento,
  grau_parentesco, sexo, id_estado_civil, uf, depende_salario_familia, depende_imposto_renda) VALUES
  (1026, 1026, 'Gabriel Pereira', 1, DATE '2014-02-11', 1, 'M', 1, 'MT', 0, 1);
INSERT INTO vorna_rh.funcionario_empresa (sequencial_funcionario_empresa, codigo_funcionario, codigo_empresa) VALUES
  (1026, 1026, 1);
INSERT INTO vorna_fis.historico_bloqueio_transporte (id_historico_bloqueio_transp, id_entidade,
  data_historico_bloqueio, data_criacao, usuario_criacao, situacao, motivo) VALUES
  (4, 1026, TIMESTAMP '2026-11-20 16:10:00', TIMESTAMP '2026-11-20 16:12:30', 'OPERADOR', 'D',
   'Documentos do veículo conferidos.');

-- The inactive entity 1021, a dismissed employee, is a third party too (its
-- row coded from the entities' sequence, its screen read-only).
INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade, tipo, codigo_empresa, codigo_re, situacao,
  sexo, referencia_numerica, situacao_bloqueio)
SELECT 5301, e.nome, e.id_entidade, 'TR', 1, 14, 'A', 'M', 5, 'D' FROM vorna_ven.entidade e WHERE e.id_entidade = 1021;
INSERT INTO vorna_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, id_tipo_entidade)
SELECT nextval('vorna_ven.sq_relacionamento_entidade'), 1021, id_tipo_entidade FROM vorna_ven.tipo_entidade
 WHERE codigo_tipo_entidade = 10;
