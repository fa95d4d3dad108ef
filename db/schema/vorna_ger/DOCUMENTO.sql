-- The company's document templates (commitment terms and other documents
-- printed from the screens that name one): the template's text in the report
-- layout of the invoice layouts (PAGINA, TEXTO, LINHA, CAIXA lines), whose
-- {NAME} fields are the parameters the printing screen hands over.
CREATE TABLE vorna_ger.documento (
  id_documento numeric(10)  PRIMARY KEY,
  descricao    varchar(100) NOT NULL,
  modelo       text         NOT NULL
);
