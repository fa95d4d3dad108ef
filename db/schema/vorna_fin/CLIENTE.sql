-- Clients; a title may be payable to a client instead of a supplier.
CREATE TABLE IF NOT EXISTS vorna_fin.cliente (
  codigo_cliente numeric(10) PRIMARY KEY,
  razao_social   varchar(100) NOT NULL,
  cgc            varchar(20),
  tipo_pessoa    varchar(1),
  endereco       varchar(60),
  numero         varchar(10),
  uf             varchar(2),
  cidade         varchar(40),
  fone           varchar(20)
);
