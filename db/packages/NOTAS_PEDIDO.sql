-- VORNA_VEN.NOTAS_PEDIDO: the invoices issued for a sales order, as one text.
CREATE OR REPLACE FUNCTION vorna_ven.notas_pedido(p_pedido numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT string_agg(n.numero_nota, ', ' ORDER BY n.numero_nota) FROM vorna_ven.nota_pedido n
   WHERE n.sequencial_pedido = p_pedido
$$;
