-- Fiscal classes (NCM) of materials; a class with POSSUI_EXCECAO_REGRA_DIFAL
-- 1 dictates the DIFAL calculation form of its materials.
CREATE TABLE vorna_fis.classificacao_fiscal (
  id_classificacao_fiscal    numeric(10) PRIMARY KEY,
  codigo_ncm                 varchar(10),
  descricao                  varchar(200),
  forma_calculo_difal        varchar(1),
  possui_excecao_regra_difal numeric(1) DEFAULT 0
);
