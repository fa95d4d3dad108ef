-- The billing days of a company: SITUACAO 'P' not opened yet, 'F' closed,
-- any other value open (invoices of that day may be sent).
CREATE TABLE IF NOT EXISTS vorna_fis.controle_data_faturamento (
  codigo_empresa   numeric(4) NOT NULL,
  data_faturamento date       NOT NULL,
  situacao         varchar(1),
  PRIMARY KEY (codigo_empresa, data_faturamento)
);
