-- VORNA_FIN.PKG_TIPO_CLIENTE: what a client type hands to its clients.
CREATE SCHEMA IF NOT EXISTS pkg_tipo_cliente;

-- Replaces the client's price tables by the type's: its default table
-- (SEQUENCIAL_TABELA_PRECO) as the client's default, and the type's other
-- tables beside it. A type that uses no default price table, or one that does
-- not exist, leaves the client's tables alone. The caller commits.
CREATE OR REPLACE FUNCTION pkg_tipo_cliente.atualizar_tabela_preco_cliente(p_sequencial_tipo_cliente numeric,
                                                                           p_codigo_cliente numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  padrao numeric;
BEGIN
  SELECT t.sequencial_tabela_preco INTO padrao FROM vorna_fin.tipo_cliente t
   WHERE t.sequencial_tipo_cliente = p_sequencial_tipo_cliente AND coalesce(t.utiliza_tabela_preco_padrao, 0) = 1;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  -- the client's row is locked so two replacements of one client queue up
  PERFORM 1 FROM vorna_fin.cliente c WHERE c.codigo_cliente = p_codigo_cliente FOR UPDATE;
  DELETE FROM vorna_fin.cliente_tabela_preco WHERE codigo_cliente = p_codigo_cliente;
  INSERT INTO vorna_fin.cliente_tabela_preco (id_cliente_tabela_preco, codigo_cliente, sequencial_tabela_preco, padrao)
  SELECT nextval('vorna_fin.sq_cliente_tabela_preco'), p_codigo_cliente, x.sequencial_tabela_preco, x.padrao
    FROM (SELECT padrao AS sequencial_tabela_preco, 1 AS padrao, 0 AS ordem WHERE padrao IS NOT NULL
          UNION
          SELECT tp.sequencial_tabela_preco, 0, 1 FROM vorna_fin.tipo_cliente_tabela_preco tp
           WHERE tp.sequencial_tipo_cliente = p_sequencial_tipo_cliente
             AND tp.sequencial_tabela_preco IS DISTINCT FROM padrao) x
   ORDER BY x.ordem, x.sequencial_tabela_preco;
END $$;
