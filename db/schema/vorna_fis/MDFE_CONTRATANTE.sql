-- Who contracted the transport: a person ('F'), a firm ('J') or a foreign
-- party ('E'), with the contract's number and global value.
CREATE TABLE vorna_fis.mdfe_contratante (
  id_mdfe_contratante   numeric(12) PRIMARY KEY,
  id_mdfe               numeric(12) NOT NULL REFERENCES vorna_fis.mdfe ON DELETE CASCADE,
  tipo_pessoa           varchar(1)  NOT NULL CHECK (tipo_pessoa IN ('F', 'J', 'E')),
  documento             varchar(20),
  nome                  varchar(100),
  numero_contrato       varchar(20),
  valor_contrato_global numeric(15,2)
);
CREATE INDEX mdfe_contratante_mdfe ON vorna_fis.mdfe_contratante (id_mdfe);
