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
