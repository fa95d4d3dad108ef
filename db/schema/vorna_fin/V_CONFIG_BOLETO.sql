-- The slip pieces with the text of their type.
CREATE OR REPLACE VIEW vorna_fin.v_config_boleto AS
SELECT c.*,
       CASE c.tipo WHEN 0 THEN 'Código Barra' ELSE 'Linha Digitável' END AS descricao_tipo
  FROM vorna_fin.config_boleto c;
