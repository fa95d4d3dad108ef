-- VORNA.EMPRESAS_PERMITIDAS: the codes of the companies the session's user may see.
CREATE OR REPLACE VIEW vorna.empresas_permitidas AS
SELECT e.codigo_empresa
  FROM vorna_fis.empresa e
 WHERE vorna.permissao_empresa(e.codigo_empresa) = 1;
