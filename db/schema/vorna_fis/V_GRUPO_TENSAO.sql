CREATE OR REPLACE VIEW vorna_fis.v_grupo_tensao AS SELECT codigo, descricao FROM vorna_fis.grupo_tensao;
