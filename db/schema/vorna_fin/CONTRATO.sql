-- Contracts with suppliers, their kinds, and exchange contracts.
CREATE TABLE IF NOT EXISTS vorna_fin.tipo_contrato (
  id_tipo_contrato       numeric(6) PRIMARY KEY,
  descricao              varchar(60),
  tipo                   varchar(2),
  codigo_fornecedor_tit  numeric(10)
);
CREATE TABLE IF NOT EXISTS vorna_fin.contrato (
  id_contrato       numeric(12) PRIMARY KEY,
  id_tipo_contrato  numeric(6),
  codigo_empresa    numeric(4),
  codigo_fornecedor numeric(10),
  data              date,
  data_vencimento   date,
  valor             numeric(15,2)
);
CREATE TABLE IF NOT EXISTS vorna_fin.contrato_cambio (
  id_contrato_cambio numeric(12) PRIMARY KEY,
  numero             varchar(30),
  valor_cambio       numeric(15,6)
);
