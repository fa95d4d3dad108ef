-- VORNA_FIN.PKG_CLIENTE: a client's credit position.
CREATE SCHEMA IF NOT EXISTS pkg_cliente;

-- The client's approved credit limit (0 when it has none).
CREATE OR REPLACE FUNCTION pkg_cliente.limite_credito(p_codigo_cliente numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT greatest(coalesce(c.limite_credito, 0), 0) FROM vorna_fin.cliente c
                    WHERE c.codigo_cliente = p_codigo_cliente), 0)
$$;

-- What the client owes: the open part of its receivable titles not settled.
CREATE OR REPLACE FUNCTION pkg_cliente.valor_debito(p_codigo_cliente numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(pkg_titulo_receber.valor_aberto(r.sequencial_titulo_receber)), 0)
    FROM vorna_fin.titulo_receber r
   WHERE r.codigo_cliente = p_codigo_cliente AND r.data_baixa IS NULL
$$;

-- The total of the client's orders not invoiced yet; an order given in
-- p_pedido (other than 0) is left out, and p_empresa (other than 0) keeps
-- to one company's orders.
CREATE OR REPLACE FUNCTION pkg_cliente.pedidos_pendentes(p_codigo_cliente numeric, p_pedido numeric DEFAULT 0,
                                                         p_empresa numeric DEFAULT 0) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(coalesce(p.valor_total, 0)), 0)
    FROM vorna_ven.pedido p
   WHERE p.codigo_cliente = p_codigo_cliente AND p.data_faturamento IS NULL
     AND (coalesce(p_pedido, 0) = 0 OR p.sequencial_pedido <> p_pedido)
     AND (coalesce(p_empresa, 0) = 0 OR p.codigo_empresa = p_empresa)
$$;
