-- Customer returns; the incoming invoice that receives the goods back.
CREATE TABLE vorna_ven.devolucao_cliente (
  id_devolucao_cliente    numeric(12) PRIMARY KEY,
  sequencial_nota_entrada numeric(12),
  codigo_cliente          numeric(10),
  data                    date
);
CREATE INDEX devolucao_cliente_nota ON vorna_ven.devolucao_cliente (sequencial_nota_entrada);
-- Return bulletins: the order a return answers, whole or by its items.
CREATE TABLE vorna_ven.boletim_ocorrencia_dev (
  id_boletim_ocorrencia_dev numeric(12) PRIMARY KEY,
  sequencial_nota_entrada   numeric(12),
  sequencial_pedido         numeric(12)
);
CREATE TABLE vorna_ven.boletim_ocorrencia_dev_item (
  id_boletim_ocorrencia_dev_item numeric(12) PRIMARY KEY,
  id_boletim_ocorrencia_dev      numeric(12) NOT NULL,
  sequencial_pedido              numeric(12)
);
