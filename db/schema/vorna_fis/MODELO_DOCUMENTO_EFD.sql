-- Fiscal document models (55 NF-e, 57 CT-e, 01 paper invoice...).
CREATE TABLE vorna_fis.modelo_documento_efd (
  id_modelo_documento_efd numeric(10) PRIMARY KEY,
  codigo                  varchar(2) NOT NULL,
  descricao               varchar(100),
  possui_chave_acesso     numeric(1) DEFAULT 0
);
-- Stamped-form control of paper invoices, and the electricity supply kinds.
CREATE TABLE vorna_fis.controle_timbrado (
  id_controle_timbrado numeric(10) PRIMARY KEY,
  numero_timbrado      varchar(20),
  data_validade        date
);
CREATE TABLE vorna_fis.tipo_ligacao (
  codigo    varchar(2) PRIMARY KEY,
  descricao varchar(60)
);
CREATE TABLE vorna_fis.grupo_tensao (
  codigo    varchar(2) PRIMARY KEY,
  descricao varchar(60)
);
