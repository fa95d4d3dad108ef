-- The e-document middleware's own record of the NFS-e keys the clerk typed
-- for the RPS it answered with a handle: written by the manager through a
-- connection of its own, read by the middleware when it resolves the handle.
CREATE TABLE vorna_nfe.manager_nfse_chave (
  id_nota_fiscal numeric(10)  PRIMARY KEY,
  handle         varchar(60)  NOT NULL,
  chave          varchar(100) NOT NULL,
  data           timestamp(0) NOT NULL DEFAULT localtimestamp
);
CREATE INDEX manager_nfse_chave_handle ON vorna_nfe.manager_nfse_chave (handle);
