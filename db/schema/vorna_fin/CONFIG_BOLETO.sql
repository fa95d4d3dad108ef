-- Where each piece of a slip's bar code (TIPO 0) or typeable line (TIPO 1)
-- lies, and which column of the payment modality line receives it; pieces of
-- one column are joined in ORDEM order.
CREATE TABLE IF NOT EXISTS vorna_fin.config_boleto (
  sequencial_config_boleto numeric(10) PRIMARY KEY DEFAULT nextval('vorna_fin.sq_config_boleto'),
  id_tipo_codbar           numeric(6) NOT NULL,
  codigo_banco             numeric(5),
  tipo                     numeric(1) NOT NULL CHECK (tipo IN (0, 1)),
  ordem                    numeric(3) NOT NULL,
  nome_campo               varchar(30) NOT NULL,
  descricao                varchar(60),
  posicao                  numeric(3) NOT NULL CHECK (posicao >= 1),
  tamanho                  numeric(3) NOT NULL CHECK (tamanho >= 1)
);
CREATE INDEX IF NOT EXISTS config_boleto_tipo ON vorna_fin.config_boleto (id_tipo_codbar, tipo, ordem);
