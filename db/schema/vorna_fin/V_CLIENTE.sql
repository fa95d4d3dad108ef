-- The clients as the entity screens read them.
CREATE OR REPLACE VIEW vorna_fin.v_cliente AS
SELECT c.* FROM vorna_fin.cliente c;
