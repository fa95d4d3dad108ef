-- Who may delete collection comments of a company's titles: their author
-- (BO_PERMITE_USUARIO_EXCLUIR) and, with BO_PERMITE_OUTROS_EXCLUIR, the
-- collection users listed for the company.
ALTER TABLE vorna_ven.parametros
  ADD COLUMN IF NOT EXISTS bo_permite_usuario_excluir numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS bo_permite_outros_excluir  numeric(1) DEFAULT 0;
CREATE TABLE IF NOT EXISTS vorna_ven.parametros_usuario_cobranca (
  codigo_empresa numeric(4)  NOT NULL,
  usuario        varchar(30) NOT NULL,
  PRIMARY KEY (codigo_empresa, usuario)
);
