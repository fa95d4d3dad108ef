-- Commission types of the sales agents: their fixed and variable parts, the
-- split between invoicing and settlement, and the calculation method
-- (S standard, O over price, R pass-through, any other margin).
CREATE TABLE vorna_fin.tipo_comissao (
  id_tipo_comissao  numeric(10) PRIMARY KEY,
  descricao         varchar(100) NOT NULL,
  composicao        varchar(1) DEFAULT 'S',
  comissao_fixa     numeric(5,2) DEFAULT 0,
  comissao_variavel numeric(5,2) DEFAULT 0,
  faturamento       numeric(5,2) DEFAULT 0,
  liquidacao        numeric(5,2) DEFAULT 0
);
-- The variable commission's ranges of a type.
CREATE TABLE vorna_fin.tipo_comissao_variavel (
  id_tipo_comissao_variavel numeric(10) PRIMARY KEY,
  id_tipo_comissao          numeric(10) NOT NULL REFERENCES vorna_fin.tipo_comissao,
  tipo                      varchar(20),
  descricao                 varchar(100),
  faixa_inicial             numeric(7,2),
  faixa_final               numeric(7,2),
  premio                    numeric(7,2)
);
