-- The fields a shipping layout can hold: CAMPO is the column of
-- V_DADOS_LAYOUT_ARQUIVO_EXP_REC, DESCRICAO the name the file's writer reads
-- the field's family from ("Texto Fixo...", "Data...", "...Hora...",
-- "Zeros..."); PERMITE_EDICAO 1 where the format is the field's text.
CREATE OR REPLACE VIEW vorna_ven.v_exp_expedicao_campos_disp AS
SELECT campo::varchar(40) AS campo, descricao::varchar(60) AS descricao, permite_edicao::numeric(1) AS permite_edicao
  FROM (VALUES ('TEXTO_FIXO', 'Texto Fixo', 1), ('ZEROS', 'Zeros', 1),
               ('NUMERO_NOTA', 'Número da Nota', 0), ('SERIE', 'Série', 0),
               ('CHAVE_ACESSO', 'Chave de Acesso', 0), ('DATA_EMISSAO', 'Data de Emissão', 0),
               ('HORA_EMISSAO', 'Hora de Emissão', 0), ('CNPJ_EMITENTE', 'CNPJ do Emitente', 0),
               ('CNPJ_DESTINATARIO', 'CNPJ do Destinatário', 0), ('NOME_DESTINATARIO', 'Destinatário', 0),
               ('ITEM', 'Item', 0), ('UNIDADE_MEDIDA', 'Unidade', 0)) AS t (campo, descricao, permite_edicao);
