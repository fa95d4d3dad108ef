-- The key lists of the current session.
CREATE OR REPLACE VIEW vorna.clausula_in AS
  SELECT chave, numero, data, caracter
    FROM vorna.clausula_in_row
   WHERE sessao = vorna.sessao_atual();
