-- What the cargo-insurance endorsement reads of a CT-e: its kind (0 normal),
-- the authorised XML and the cancellation's XML.
ALTER TABLE vorna_fis.cte
  ADD COLUMN IF NOT EXISTS tipo_cte         numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS xml_autorizado   text,
  ADD COLUMN IF NOT EXISTS xml_cancelamento text;
-- The endorsement settings of an insurer: whether it takes the declarations
-- through its web service, the carrier's code and login there (the password
-- kept as the insurer issued it), and whether withdrawals still pending are
-- sent again, for how many days after the CT-e's emission.
CREATE TABLE vorna_fis.seguradora_averbacao (
  id_seguradora                numeric(10) PRIMARY KEY,
  utiliza_web_service          numeric(1)  NOT NULL DEFAULT 0,
  codigo_atm                   varchar(20),
  usuario_web_service          varchar(60),
  senha_web_service            varchar(60),
  bo_enviar_averbacao_pendente numeric(1)  NOT NULL DEFAULT 0,
  numero_dia_envio             numeric(4)  NOT NULL DEFAULT 0
);
-- A CT-e's cargo insurance, per insurer: who is responsible (4 the carrier's
-- own policy), the endorsement's state ('P' pending, 'A' endorsed, 'C'
-- withdrawn), its number and the insurer's replies, who endorsed and withdrew
-- it and when.
CREATE TABLE vorna_fis.cte_seguro (
  id_cte                   numeric(12) NOT NULL REFERENCES vorna_fis.cte ON DELETE CASCADE,
  id_seguradora            numeric(10) NOT NULL,
  responsavel_seguro       numeric(1)  NOT NULL DEFAULT 4,
  numero_apolice           varchar(20),
  situacao_averbacao       varchar(1)  CHECK (situacao_averbacao IN ('P', 'A', 'C')),
  origem_averbacao         varchar(1),
  numero_averbacao         varchar(40),
  xml_retorno_averbacao    text,
  xml_retorno_cancelamento text,
  usuario_averbacao        varchar(30),
  data_averbacao           timestamp(0),
  usuario_cancelamento     varchar(30),
  data_cancelamento        timestamp(0),
  PRIMARY KEY (id_cte, id_seguradora)
);
