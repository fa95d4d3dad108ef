-- Cargo insurance of a manifest: who is responsible (1 the emitter, 2 the
-- contracting party), the insurer and the policy.
CREATE TABLE vorna_fis.mdfe_seguro (
  id_mdfe_seguro       numeric(12) PRIMARY KEY,
  id_mdfe              numeric(12) NOT NULL REFERENCES vorna_fis.mdfe ON DELETE CASCADE,
  responsavel          numeric(1)  NOT NULL,
  cnpj_responsavel     varchar(14),
  nome_seguradora      varchar(100),
  cnpj_seguradora      varchar(14),
  numero_apolice       varchar(20)
);
CREATE INDEX mdfe_seguro_mdfe ON vorna_fis.mdfe_seguro (id_mdfe);
