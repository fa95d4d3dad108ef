-- Demo rows of the client's billing preferences: a collection kind that may
-- be nobody's default, instructions with and without a typed complement,
-- the collection kinds and instructions of client 1001, and fixed due days
-- by month days (1001) and by week days (1002).
UPDATE vorna_fin.especie_cobranca SET permite_padrao = 1 WHERE id_especie_cobranca IN (1, 2);
INSERT INTO vorna_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, permite_padrao) VALUES
  (5401, 'Cheque pré-datado', 'CH', 0);
INSERT INTO vorna_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, necessita_aprovacao, tipo_complemento) VALUES
  (5401, 'Protestar após dias', 0, NULL), (5402, 'Não protestar', 0, 'V');
INSERT INTO vorna_fin.especie_cobranca_cliente (id_especie_cobranca_cliente, codigo_cliente, id_especie_cobranca, padrao) VALUES
  (1, 1001, 1, 1), (2, 1001, 2, 0), (3, 1001, 5401, 0);
INSERT INTO vorna_fin.instrucao_cliente (id_instrucao_cliente, codigo_cliente, codigo_instrucao_cobranca, complemento) VALUES
  (1, 1001, 5401, '5'), (2, 1001, 5402, NULL);
UPDATE vorna_fin.cliente SET utiliza_dias_fixos_vencimento = 1, tipo_dias_permitidos = 'M',
  dias_vencimento_permitidos = '5,15,25' WHERE codigo_cliente = 1001;
UPDATE vorna_fin.cliente SET utiliza_dias_fixos_vencimento = 1, tipo_dias_permitidos = 'S',
  dias_semana_permitidos = '1,3,5' WHERE codigo_cliente = 1002;
