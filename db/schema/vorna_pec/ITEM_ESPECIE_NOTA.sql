-- Cattle species rows of a purchase invoice made by the slaughter's purchase
-- (the invoice then counts as automatic).
CREATE TABLE vorna_pec.item_especie_nota (
  id_item_especie_nota    numeric(12) PRIMARY KEY,
  sequencial_nota_entrada numeric(12) NOT NULL,
  especie                 varchar(30),
  quantidade              numeric(10),
  peso                    numeric(15,4),
  valor                   numeric(15,4)
);
CREATE INDEX item_especie_nota_nota ON vorna_pec.item_especie_nota (sequencial_nota_entrada);
