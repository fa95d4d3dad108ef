-- Post-dated cheques received from clients and kept by the company; open
-- until DATA_BAIXA is set. They may pay payable titles (write-off type 'T').
CREATE TABLE IF NOT EXISTS vorna_fin.cheque_pre (
  sequencial_cheque_pre numeric(12)   PRIMARY KEY,
  codigo_banco          varchar(3)    NOT NULL,
  codigo_agencia        varchar(6),
  numero_conta          varchar(15),
  numero_cheque         varchar(10)   NOT NULL,
  vencimento            date          NOT NULL,
  data_baixa            date,
  codigo_cliente        numeric(10),
  codigo_empresa        numeric(5)    NOT NULL,
  codigo_empresa_local  numeric(5)    NOT NULL,
  valor                 numeric(15,2) NOT NULL CHECK (valor > 0),
  valor_baixado         numeric(15,2) NOT NULL DEFAULT 0,
  codigo_tipo_baixa     numeric(5),
  codigo_empenho        numeric(10),
  codigo_barra          varchar(40)
);
CREATE INDEX IF NOT EXISTS cheque_pre_barra ON vorna_fin.cheque_pre (codigo_barra);
CREATE INDEX IF NOT EXISTS cheque_pre_cliente ON vorna_fin.cheque_pre (codigo_cliente);
