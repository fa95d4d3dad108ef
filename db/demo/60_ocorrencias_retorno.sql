-- Occurrence codes of the FEBRABAN CNAB 240 payment return (table G059), for
-- the banks whose CNAB 240 returns the demonstration reads (Santander, Itaú
-- and HSBC among them).
INSERT INTO vorna_fin.ocorrencia_retorno (codigo_banco, digito_bancario, descricao)
SELECT b.codigo_banco, c.codigo, c.descricao
  FROM (VALUES (1), (33), (104), (237), (341), (356), (399)) AS b(codigo_banco)
 CROSS JOIN (VALUES
  ('00', 'Crédito ou débito efetivado'),
  ('01', 'Insuficiência de fundos - débito não efetuado'),
  ('02', 'Crédito ou débito cancelado pelo pagador/credor'),
  ('03', 'Débito autorizado pela agência - efetuado'),
  ('AA', 'Controle inválido'),
  ('AB', 'Tipo de operação inválido'),
  ('AC', 'Tipo de serviço inválido'),
  ('AD', 'Forma de lançamento inválida'),
  ('AE', 'Tipo/número de inscrição inválido'),
  ('AF', 'Código de convênio inválido'),
  ('AG', 'Agência/conta corrente/DV inválido'),
  ('AH', 'Número sequencial do registro no lote inválido'),
  ('AI', 'Código de segmento de detalhe inválido'),
  ('AJ', 'Tipo de movimento inválido'),
  ('AK', 'Código da câmara de compensação do banco favorecido inválido'),
  ('AL', 'Código do banco favorecido inválido'),
  ('AM', 'Agência mantenedora da conta do favorecido inválida'),
  ('AN', 'Conta corrente/DV do favorecido inválido'),
  ('AO', 'Nome do favorecido não informado'),
  ('AP', 'Data do lançamento inválida'),
  ('AQ', 'Tipo/quantidade da moeda inválido'),
  ('AR', 'Valor do lançamento inválido'),
  ('AT', 'Tipo/número de inscrição do favorecido inválido'),
  ('BB', 'Seu número inválido'),
  ('BC', 'Nosso número inválido'),
  ('BD', 'Inclusão efetuada com sucesso'),
  ('BE', 'Alteração efetuada com sucesso'),
  ('BF', 'Exclusão efetuada com sucesso'),
  ('HA', 'Lote não aceito'),
  ('HB', 'Inscrição da empresa inválida para o contrato'),
  ('HC', 'Convênio com a empresa inexistente/inválido para o contrato'),
  ('HD', 'Agência/conta corrente da empresa inexistente/inválida para o contrato'),
  ('HE', 'Tipo de serviço inválido para o contrato'),
  ('HF', 'Conta corrente da empresa com saldo insuficiente'),
  ('TA', 'Lote não aceito - totais do lote com diferença'),
  ('YA', 'Título não encontrado'),
  ('ZA', 'Agência/conta do favorecido substituída')
 ) AS c(codigo, descricao);

-- Bradesco Pagfor: the confirmation codes its return adds to the table above.
INSERT INTO vorna_fin.ocorrencia_retorno (codigo_banco, digito_bancario, descricao) VALUES
  (237, 'BW', 'Pagamento efetuado (Pagfor)');

-- Unibanco: the error codes of its return records.
INSERT INTO vorna_fin.ocorrencia_retorno (codigo_banco, digito_bancario, descricao) VALUES
  (409, 'AG', 'Agência/conta do favorecido inválida'),
  (409, 'AL', 'Banco do favorecido inválido'),
  (409, 'AR', 'Valor do pagamento inválido'),
  (409, 'BB', 'Número do documento inválido');

-- Safra: the occurrence codes that reject a payment ("11" to "21") and the
-- "00" its records carry when there is no error.
INSERT INTO vorna_fin.ocorrencia_retorno (codigo_banco, digito_bancario, descricao) VALUES
  (422, '00', 'Sem ocorrência de erro'),
  (422, '11', 'Pagamento rejeitado: dados do favorecido'),
  (422, '12', 'Pagamento rejeitado: dados do documento'),
  (422, '13', 'Pagamento rejeitado: valor'),
  (422, '14', 'Pagamento rejeitado: data'),
  (422, '15', 'Pagamento rejeitado: conta de débito'),
  (422, '16', 'Pagamento rejeitado: saldo insuficiente'),
  (422, '19', 'Pagamento rejeitado: código de barras'),
  (422, '20', 'Pagamento rejeitado: agendamento'),
  (422, '21', 'Pagamento rejeitado: outros motivos');
