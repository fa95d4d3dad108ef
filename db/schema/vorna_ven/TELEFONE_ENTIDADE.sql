-- Phones of an entity (kept here when the installation uses telemarketing).
CREATE TABLE vorna_ven.telefone_entidade (
  id_telefone_entidade numeric(10) PRIMARY KEY,
  id_entidade          numeric(10) NOT NULL REFERENCES vorna_ven.entidade,
  tipo_telefone        varchar(2)  NOT NULL CHECK (tipo_telefone IN ('PR', 'CO', 'RS', 'CE', 'OU', 'RC', 'FX')),
  ddi                  numeric(4),
  ddd                  numeric(4),
  numero_telefone      numeric(12)
);
CREATE INDEX telefone_entidade_entidade ON vorna_ven.telefone_entidade (id_entidade);

-- The entity's e-mail rows refer to it as well.
ALTER TABLE vorna_ven.entidade_email
  ADD CONSTRAINT entidade_email_entidade FOREIGN KEY (id_entidade) REFERENCES vorna_ven.entidade;
