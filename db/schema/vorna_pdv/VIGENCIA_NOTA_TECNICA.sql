-- From when a technical note of the fiscal rules applies, per company,
-- document model, version and environment ('P' production, 'H' homologation).
CREATE TABLE vorna_pdv.vigencia_nota_tecnica (
  codigo_tecnico   varchar(20) NOT NULL,
  codigo_empresa   numeric(4)  NOT NULL,
  modelo_documento varchar(2)  NOT NULL,
  versao           numeric(6,2) NOT NULL,
  ambiente         varchar(1)  NOT NULL,
  data_vigencia    date        NOT NULL,
  PRIMARY KEY (codigo_tecnico, codigo_empresa, modelo_documento, versao, ambiente)
);
