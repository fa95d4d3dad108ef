-- Entity master record (clients, suppliers, employees, carriers...). The
-- entity register adds its columns in files of its own.
CREATE TABLE vorna_ven.entidade (
  id_entidade     numeric(10)  PRIMARY KEY,
  codigo_entidade numeric(10),
  nome            varchar(100),
  cnpj_cpf        varchar(14),
  ativa           numeric(1)   NOT NULL DEFAULT 1
);
