-- A client's occurrences as the client record lists them.
CREATE VIEW vorna_fin.v_ocorrencia_cliente AS
SELECT o.sequencial_ocorrencia_cliente, o.codigo_cliente, o.data, o.historico, o.data_agenda, o.tipo_ocorrencia,
       o.tipo_consulta, o.nome_arquivo, o.bv_motivo_ocorrencia, o.usuario, o.data_criacao
  FROM vorna_fin.ocorrencia_cliente o;
-- The reasons of an SCPC Boa Vista occurrence the occurrence dialog offers.
CREATE VIEW vorna_fin.v_motivo_ocorrencia_scpc_bv AS
SELECT codigo_motivo_ocorrencia, descricao_motivo_ocorrencia FROM vorna_fin.motivo_ocorrencia_scpc_bv;
