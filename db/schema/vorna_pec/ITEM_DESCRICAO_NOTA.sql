-- Description items of a cattle purchase invoice (charges and services told
-- by a text, with their operation nature).
CREATE TABLE vorna_pec.item_descricao_nota (
  id_item_descricao_nota   numeric(12) PRIMARY KEY,
  sequencial_nota_entrada  numeric(12) NOT NULL,
  descricao                varchar(200),
  codigo_natureza_operacao numeric(7,3),
  valor                    numeric(15,4)
);
CREATE INDEX item_descricao_nota_nota ON vorna_pec.item_descricao_nota (sequencial_nota_entrada);
