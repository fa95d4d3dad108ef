-- The parties an NF-e authorises to fetch its XML from the authority (its
-- autXML groups), one row per entity.
CREATE TABLE vorna_nfe.nota_fiscal_autoriza_xml (
  id_nota_fiscal_autoriza_xml numeric(12) PRIMARY KEY,
  id_nota_fiscal              numeric(12) NOT NULL,
  id_entidade                 numeric(10) NOT NULL
);
CREATE INDEX nota_fiscal_autoriza_xml_nota ON vorna_nfe.nota_fiscal_autoriza_xml (id_nota_fiscal);
