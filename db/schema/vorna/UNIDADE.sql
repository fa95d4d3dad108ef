-- The group's units: a company whose database is another one names the
-- foreign server (postgres_fdw) that reaches it in DBLINK.
CREATE TABLE IF NOT EXISTS vorna.unidade (
  codigo_empresa numeric(4)  PRIMARY KEY,
  descricao      varchar(60),
  dblink         varchar(63)
);

-- Makes the slaughter side of a unit's database readable here: the tables of
-- its slaughter, carcass, purchase, farm, owner, address and company records
-- become foreign tables of the server, in schemas named after the server
-- ("<servidor>_vorna_pec", "_vorna_fin", "_vorna_ven", "_vorna_fis"), open to
-- the users' group. The administrator defines the server and its user
-- mapping, then runs this once (again after the unit's tables change).
CREATE OR REPLACE FUNCTION vorna.importa_vinculo_unidade(servidor text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  s record;
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_foreign_server WHERE srvname = servidor) THEN
    RAISE EXCEPTION 'O servidor externo % não está definido.', servidor;
  END IF;
  FOR s IN SELECT * FROM (VALUES
      ('vorna_pec', 'quarteamento, registro_abate, pesagem_carcaca, acabamento, lote_abate, ordem_compra_gado,'
                    ' nota_produtor, recepcao_gado, grupo_especie, propriedade_rural'),
      ('vorna_fin', 'cep, cidade'),
      ('vorna_ven', 'entidade'),
      ('vorna_fis', 'empresa')) AS t(esquema, tabelas) LOOP
    EXECUTE format('DROP SCHEMA IF EXISTS %I CASCADE', servidor || '_' || s.esquema);
    EXECUTE format('CREATE SCHEMA %I', servidor || '_' || s.esquema);
    EXECUTE format('IMPORT FOREIGN SCHEMA %I LIMIT TO (%s) FROM SERVER %I INTO %I', s.esquema, s.tabelas,
                   servidor, servidor || '_' || s.esquema);
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO vorna_user', servidor || '_' || s.esquema);
    EXECUTE format('GRANT SELECT ON ALL TABLES IN SCHEMA %I TO vorna_user', servidor || '_' || s.esquema);
  END LOOP;
END $$;
