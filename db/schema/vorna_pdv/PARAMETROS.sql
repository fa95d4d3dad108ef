-- The points of sale's e-document settings per company: the middleware's
-- address, group, user and password (the password in clear, as the company's
-- row holds it), delimiter, layouts, printers and series.
CREATE TABLE vorna_pdv.parametros (
  codigo_empresa            numeric(4) PRIMARY KEY,
  edoc_host                 varchar(200),
  edoc_porta                numeric(5),
  edoc_grupo                varchar(60),
  edoc_usuario              varchar(60),
  edoc_senha                varchar(100),
  edoc_serie_scan           varchar(3),
  edoc_motivos_contingencia varchar(2000),
  edoc_delimitador          varchar(5),
  versao_xml_nfce           varchar(10),
  versao_xml                varchar(10),
  impressoras_edoc          varchar(200),
  nfce_impressora           varchar(100),
  forma_impressao           varchar(20),
  serie_nota                varchar(3)
);
-- The coupons' environment (1 production, 2 homologation) and the technical
-- responsible.
ALTER TABLE vorna_pdv.parametros
  ADD COLUMN IF NOT EXISTS identificacao_ambiente_nfce numeric(1) DEFAULT 2,
  ADD COLUMN IF NOT EXISTS cnpj_resp_tecnico           varchar(14),
  ADD COLUMN IF NOT EXISTS nome_resp_tecnico           varchar(60),
  ADD COLUMN IF NOT EXISTS email_resp_tecnico          varchar(100),
  ADD COLUMN IF NOT EXISTS fone_resp_tecnico           varchar(20);
