-- What a slip reads of its portfolio (the bank's portfolio code the account
-- collects on): the days after the due date the bank protests the title, and
-- the portfolio's collection kind.
ALTER TABLE vorna_fin.carteira
  ADD COLUMN IF NOT EXISTS codigo_banco           numeric(5),
  ADD COLUMN IF NOT EXISTS carteira               varchar(5),
  ADD COLUMN IF NOT EXISTS dias_protesto          numeric(3),
  ADD COLUMN IF NOT EXISTS tipo_cobranca_carteira numeric(1) DEFAULT 0;
CREATE UNIQUE INDEX IF NOT EXISTS carteira_banco ON vorna_fin.carteira (codigo_banco, carteira);
-- Collection instructions a bank is not sent (NAO_ENVIAR = 1): left out of
-- the rebate its slips show.
CREATE TABLE IF NOT EXISTS vorna_fin.instrucao_banco (
  codigo_banco              numeric(5) NOT NULL,
  codigo_instrucao_cobranca numeric(6) NOT NULL REFERENCES vorna_fin.instrucao_cobranca,
  nao_enviar                numeric(1) DEFAULT 0,
  PRIMARY KEY (codigo_banco, codigo_instrucao_cobranca)
);
-- The slip of a credit-bureau item as it was built: its typeable line, its
-- eight instruction lines and its payment place (the PDF and its name are the
-- item's BOLETO_IMPRESSO and NOME_ARQUIVO).
ALTER TABLE vorna_fin.serasa_pefin_item
  ADD COLUMN IF NOT EXISTS linha_digitavel   varchar(60),
  ADD COLUMN IF NOT EXISTS linha_instrucao_1 varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_2 varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_3 varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_4 varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_5 varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_6 varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_7 varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_8 varchar(70),
  ADD COLUMN IF NOT EXISTS local_pagamento   varchar(100);
