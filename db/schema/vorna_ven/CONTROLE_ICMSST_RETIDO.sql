-- Retained ICMS-ST stock: the units of an incoming invoice's material
-- (VORNA_MAT.ITEM_ENTRADA of the same invoice and material) that each
-- outgoing invoice used, and what the row leaves available.
CREATE TABLE IF NOT EXISTS vorna_ven.controle_icmsst_retido (
  id_controle_icmsst_retido numeric(12)   PRIMARY KEY,
  sequencial_nota_entrada   numeric(12)   NOT NULL,
  codigo_material           numeric(10)   NOT NULL,
  sequencial_nota_saida     numeric(12),
  unidades_utilizadas       numeric(15,4) DEFAULT 0,
  unidades_disponiveis      numeric(15,4) DEFAULT 0
);
CREATE INDEX IF NOT EXISTS controle_icmsst_retido_item
  ON vorna_ven.controle_icmsst_retido (sequencial_nota_entrada, codigo_material);
CREATE INDEX IF NOT EXISTS controle_icmsst_retido_saida
  ON vorna_ven.controle_icmsst_retido (sequencial_nota_saida);
