-- A carrier's transport-document series per company: the CT-e series (and the
-- one for services starting in another state) and the MDF-e series. A row may
-- hold either kind or both; one row per carrier and company.
CREATE TABLE vorna_ven.transportadora_cte (
  sequencial_transportadora_cte numeric(10) PRIMARY KEY,
  sequencial_transportadora     numeric(10) NOT NULL,
  codigo_empresa                numeric(4)  NOT NULL,
  serie_transporte              varchar(3),
  serie_transporte_fora_estado  varchar(3),
  serie_mdfe                    varchar(3),
  CONSTRAINT transportadora_cte_empresa UNIQUE (sequencial_transportadora, codigo_empresa)
);
