-- The freight letter of a CT-e carried by a subcontractor: the paper the
-- subcontractor presents to be paid (the freight, its deductions, the advance
-- and the balance), with the CIOT registration when the trip has one.
CREATE TABLE IF NOT EXISTS vorna_fis.cte_carta_frete (
  sequencial_carta_frete    numeric(12)   PRIMARY KEY,
  id_cte                    numeric(12)   NOT NULL,
  registro_ciot             varchar(30),
  sequencial_transportadora numeric(10),
  codigo_motorista          numeric(10),
  codigo_veiculo1           numeric(10),
  codigo_veiculo2           numeric(10),
  codigo_veiculo3           numeric(10),
  codigo_veiculo4           numeric(10),
  valor_total               numeric(15,2) DEFAULT 0,
  valor_seguro              numeric(15,2) DEFAULT 0,
  valor_pedagio             numeric(15,2) DEFAULT 0,
  valor_inss                numeric(15,2) DEFAULT 0,
  valor_sest_senat          numeric(15,2) DEFAULT 0,
  valor_irrf                numeric(15,2) DEFAULT 0,
  valor_adiantamento        numeric(15,2) DEFAULT 0,
  descricao_carga           varchar(100),
  peso_carga                numeric(15,3)
);
CREATE INDEX IF NOT EXISTS cte_carta_frete_cte ON vorna_fis.cte_carta_frete (id_cte);

-- Every printing of a letter that counts (a clean print): a letter with a row
-- here is printed.
CREATE TABLE IF NOT EXISTS vorna_fis.cte_carta_frete_emissao (
  id_cte_carta_frete_emissao numeric(12) PRIMARY KEY,
  id_cte_carta_frete         numeric(12) NOT NULL,
  usuario                    varchar(30),
  data                       timestamp(0)
);
CREATE INDEX IF NOT EXISTS cte_carta_frete_emissao_carta ON vorna_fis.cte_carta_frete_emissao (id_cte_carta_frete);

-- The database users who may print a clean second copy of a letter.
CREATE TABLE IF NOT EXISTS vorna_fis.parametros_usuario_2via (
  usuario varchar(30) PRIMARY KEY
);
