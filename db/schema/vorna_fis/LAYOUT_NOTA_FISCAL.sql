-- Printed-document templates: LAYOUT holds the template text the report
-- engine reads.
CREATE TABLE IF NOT EXISTS vorna_fis.layout_nota_fiscal (
  id_layout_nota_fiscal numeric(12) PRIMARY KEY,
  descricao             varchar(60) NOT NULL,
  layout                text
);
