-- Freight letters (CT-e) the company issued: number, series, key, situation.
CREATE TABLE vorna_fis.cte (
  id_cte           numeric(12) PRIMARY KEY,
  codigo_empresa   numeric(4),
  numero_cte       numeric(9),
  serie            varchar(3),
  chave_acesso     varchar(44),
  situacao         varchar(1) DEFAULT 'D'
);
