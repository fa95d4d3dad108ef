-- Tax situation codes; DIFERIMENTO = 1 when the code allows ICMS deferral.
CREATE TABLE vorna_fis.situacao_tributaria (
  codigo_situacao_tributaria varchar(3)  PRIMARY KEY,
  descricao                  varchar(100),
  diferimento                numeric(1)  NOT NULL DEFAULT 0
);
-- The ICMS (and IVA "rubro") codes as the incoming items' fiscal rules read
-- them: CODIGO_TIPO_TRIBUTACAO 1 is taxed; OPERACAO "E" an entry code.
ALTER TABLE vorna_fis.situacao_tributaria
  ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao numeric(2),
  ADD COLUMN IF NOT EXISTS operacao varchar(1);
