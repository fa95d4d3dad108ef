-- The e-document middleware of each company: address, port, group and the
-- user the module signs in with, the reply's column delimiter, the
-- contingency reasons offered (';'-separated), the certificate warning window
-- (days), the EPEC watch and its interval (minutes), the technical
-- responsible's data and the company's city (service invoices).
CREATE TABLE vorna_nfe.parametros (
  codigo_empresa numeric(4)   PRIMARY KEY,
  edoc_host      varchar(200),
  edoc_porta     numeric(5),
  edoc_grupo     varchar(60),
  edoc_usuario   varchar(60),
  edoc_senha     varchar(100),
  edoc_delimitador          varchar(5),
  edoc_motivos_contingencia varchar(2000),
  qtd_dias_notificacao      numeric(4)  DEFAULT 50,
  ativa_controle_epec       numeric(1)  DEFAULT 0,
  controle_epec_intervalo   numeric(5)  DEFAULT 0,
  envia_hash_resp_tecnico   numeric(1),
  id_csrt_resp_tecnico      varchar(10),
  hash_csrt_resp_tecnico    varchar(100),
  cnpj_resp_tecnico         varchar(14),
  contato_resp_tecnico      varchar(60),
  email_resp_tecnico        varchar(100),
  fone_resp_tecnico         varchar(20),
  cidade                    varchar(60)
);
-- Whether the company issues its own NF-e for incoming goods (producer purchases).
ALTER TABLE vorna_nfe.parametros ADD COLUMN IF NOT EXISTS emite_nfe_entrada numeric(1) DEFAULT 0;
-- The technical responsible's CSRT code (a secret: the TX2 carries only its hash).
ALTER TABLE vorna_nfe.parametros ADD COLUMN IF NOT EXISTS csrt_resp_tecnico varchar(36);
