-- Fiscal document models (EFD codes: '65' NFC-e, '55' NF-e, '59' CF-e SAT).
CREATE TABLE vorna_pdv.modelo_documento_efd (
  id_modelo_documento_efd numeric(6) PRIMARY KEY,
  codigo                  varchar(2) NOT NULL,
  descricao               varchar(60)
);
