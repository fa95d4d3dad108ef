-- VORNA_VEN.PKG_DEVOLUCAO_PEDIDO: what a return of goods keeps of the
-- instructions it gave.
CREATE SCHEMA IF NOT EXISTS pkg_devolucao_pedido;

-- Ties instruction row `p_sequencial_instrucao_receber` to return `p_id_devolucao_pedido`.
CREATE OR REPLACE FUNCTION pkg_devolucao_pedido.relaciona_instrucao(p_id_devolucao_pedido numeric,
                                                                   p_sequencial_instrucao_receber numeric)
RETURNS void LANGUAGE sql AS $$
  INSERT INTO vorna_ven.devolucao_pedido_instrucao (id_devolucao_pedido, sequencial_instrucao_receber)
  VALUES (p_id_devolucao_pedido, p_sequencial_instrucao_receber) ON CONFLICT DO NOTHING
$$;
