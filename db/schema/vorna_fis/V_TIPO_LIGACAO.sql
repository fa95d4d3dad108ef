CREATE OR REPLACE VIEW vorna_fis.v_tipo_ligacao AS SELECT codigo, descricao FROM vorna_fis.tipo_ligacao;
