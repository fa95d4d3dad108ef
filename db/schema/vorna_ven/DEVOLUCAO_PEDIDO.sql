-- A return of goods of a sales order, as far as the collection instructions
-- of its titles need it: the kind (0 Devolução, 1 Refaturamento, 2
-- Instruções, 3 Bonificação, 4 Retorno de Bonificação, 5 Devolução
-- Rejeitada, 6 Classificação, 7 with a payable title, 8 rebate on another
-- sale), the extent (0 partial, 1 integral), the weight-loss tick, whether
-- the order is of a grouped distribution, the composition and the totals.
CREATE TABLE IF NOT EXISTS vorna_ven.devolucao_pedido (
  id_devolucao_pedido numeric(12) PRIMARY KEY,
  sequencial_pedido   numeric(12) NOT NULL,
  codigo_empresa      numeric(4)  NOT NULL,
  tipo_devolucao      numeric(1)  NOT NULL DEFAULT 0,
  extensao            numeric(1)  NOT NULL DEFAULT 0,
  quebra_peso         numeric(1)  NOT NULL DEFAULT 0,
  pedido_agrupado     numeric(1)  NOT NULL DEFAULT 0,
  composicao          varchar(1),
  total_desconto      numeric(15,2) DEFAULT 0,
  total_desconto_2    numeric(15,2) DEFAULT 0,
  total_valor_icms_st numeric(15,2) DEFAULT 0,
  total_geral         numeric(15,2) DEFAULT 0,
  desconto_sobrepreco numeric(15,4) DEFAULT 0
);
-- The collection instructions a return of goods gave the titles of its order.
CREATE TABLE IF NOT EXISTS vorna_ven.devolucao_pedido_instrucao (
  id_devolucao_pedido          numeric(12) NOT NULL,
  sequencial_instrucao_receber numeric(12) NOT NULL,
  PRIMARY KEY (id_devolucao_pedido, sequencial_instrucao_receber)
);
