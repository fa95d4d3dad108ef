-- Suppliers: the payees of the payable titles.
CREATE TABLE vorna_mat.fornecedor (
  codigo_fornecedor       numeric(10) PRIMARY KEY,
  razao_social            varchar(100) NOT NULL,
  fantasia                varchar(60),
  tipo_pessoa             varchar(1) DEFAULT 'J',   -- 'F' natural person, 'J' company
  cgc                     varchar(20),
  inscricao_estadual      varchar(20),
  endereco                varchar(60),
  numero                  varchar(10),
  complemento             varchar(30),
  bairro                  varchar(40),
  cidade                  varchar(40),
  cep                     varchar(9),
  uf                      varchar(2),
  codigo_banco            varchar(5),
  codigo_agencia          varchar(10),
  digito_agencia          varchar(2),
  conta_corrente          varchar(20),
  digito_conta_corrente   varchar(2),
  ativo                   numeric(1) DEFAULT 1
);

-- The company address and inscription kind that the remittance lote headers
-- carry (vorna_fis.empresa loads before this file).
ALTER TABLE vorna_fis.empresa ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1) DEFAULT 'J';
ALTER TABLE vorna_fis.empresa ADD COLUMN IF NOT EXISTS endereco varchar(60);
ALTER TABLE vorna_fis.empresa ADD COLUMN IF NOT EXISTS numero varchar(10);
ALTER TABLE vorna_fis.empresa ADD COLUMN IF NOT EXISTS bairro varchar(40);
ALTER TABLE vorna_fis.empresa ADD COLUMN IF NOT EXISTS cidade varchar(40);
ALTER TABLE vorna_fis.empresa ADD COLUMN IF NOT EXISTS cep varchar(9);
ALTER TABLE vorna_fis.empresa ADD COLUMN IF NOT EXISTS uf varchar(2);
