-- Rules that choose an incoming item's DIFAL calculation form (U single
-- base, D double base) by states, category, validity and criteria; an
-- empty criterion (null, 0 or '0') matches every value.
CREATE TABLE vorna_fis.parametro_imp_ent_icms (
  id_parametro_imp_ent_icms    numeric(10) PRIMARY KEY,
  uf_origem                    varchar(2),
  uf_destino                   varchar(2),
  sequencial_categoria_entrada numeric(6),
  data_inicial                 date,
  data_final                   date,
  natureza_estabelecimento     numeric(2),
  enquadramento_estabelecimento numeric(2),
  id_classificacao_fiscal      numeric(10),
  codigo_natureza_operacao     numeric(7,3),
  codigo_situacao_tributaria   varchar(3),
  difal_forma_calculo          varchar(1)
);
