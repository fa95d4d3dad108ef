-- VORNA_VEN.PKG_PEDIDO: the card pre-authorisation of a sales order and the
-- notice that sends its payment link to the client.
CREATE SCHEMA IF NOT EXISTS pkg_pedido;

-- The amount pre-authorised on the card: the items' total raised by the
-- order's pre-authorisation percentage (kept by atualiza_perc_pre_autorizacao).
CREATE OR REPLACE FUNCTION pkg_pedido.busca_valor_pre_autorizacao(p_sequencial_pedido numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT valor_pre_autorizacao FROM vorna_ven.pedido WHERE sequencial_pedido = p_sequencial_pedido;
$$;

CREATE OR REPLACE FUNCTION pkg_pedido.atualiza_perc_pre_autorizacao(p_sequencial_pedido numeric)
RETURNS void LANGUAGE sql VOLATILE AS $$
  UPDATE vorna_ven.pedido p
     SET valor_pre_autorizacao = round(
           coalesce((SELECT sum(coalesce(i.quantidade, 0) * coalesce(i.valor_unitario, 0))
                       FROM vorna_ven.item_pedido i WHERE i.sequencial_pedido = p.sequencial_pedido), 0)
           * (1 + coalesce(p.perc_pre_autorizacao, 0) / 100), 2)
   WHERE p.sequencial_pedido = p_sequencial_pedido;
$$;

-- An e-mail notice to the client with the order's payment link.
CREATE OR REPLACE FUNCTION pkg_pedido.inserir_notificacao_link_pgto(p_sequencial_pedido numeric)
RETURNS void LANGUAGE sql VOLATILE AS $$
  INSERT INTO vorna.notificacao (id_notificacao, data_criacao, usuario_criacao, tipo, assunto, mensagem,
                                 enviado, tabela, chave, codigo_empresa)
  SELECT nextval('vorna.sq_notificacao'), localtimestamp(0), session_user, 'E',
         'Link de pagamento do pedido ' || coalesce(p.numero_pedido::text, ''), p.url_link, 0,
         'VORNA_VEN.PEDIDO', p.sequencial_pedido::text, p.codigo_empresa
    FROM vorna_ven.pedido p WHERE p.sequencial_pedido = p_sequencial_pedido;
$$;
