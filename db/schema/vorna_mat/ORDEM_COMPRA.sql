-- Purchase orders. An order with a purchase process (ANO_PROCESSO,
-- NUMERO_PROCESSO) came from quotations; one without is a direct order.
-- APROVADO: null while signatures are missing, "S" approved, "N" rejected.
CREATE TABLE vorna_mat.ordem_compra (
  ano_ordem_compra    numeric(4)  NOT NULL,
  numero_ordem_compra numeric(8)  NOT NULL,
  codigo_empresa      numeric(4)  NOT NULL,
  codigo_fornecedor   numeric(10),
  data_emissao        date,
  previsao_entrega    date,
  ano_processo        numeric(4),
  numero_processo     numeric(8),
  enviada             numeric(1) DEFAULT 0,
  workflow            numeric(1) DEFAULT 1,
  aprovado            varchar(1),
  nomes               varchar(100),
  valor_total         numeric(15,2) DEFAULT 0,
  frete               numeric(15,2) DEFAULT 0,
  ipi                 numeric(15,2) DEFAULT 0,
  valor_acrescimos    numeric(15,2),
  valor_descontos     numeric(15,2),
  codigo_indice       numeric(4) DEFAULT 1,
  justificativa_baixa varchar(255),
  PRIMARY KEY (ano_ordem_compra, numero_ordem_compra)
);
