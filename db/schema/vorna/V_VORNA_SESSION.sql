-- The session hand-over table as the host and the library see it: the rows
-- of the current session only (inserts through the view are stamped with it).
CREATE OR REPLACE VIEW vorna.vorna_session AS
  SELECT name, n_value, c_value
    FROM vorna.vorna_session_row
   WHERE sessao = vorna.sessao_atual();
