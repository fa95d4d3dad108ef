-- Everything the schema owner made is open to the users' group.
DO $$
DECLARE s text;
BEGIN
  FOR s IN SELECT nspname FROM pg_namespace
           WHERE nspname NOT LIKE 'pg\_%' AND nspname <> 'information_schema' LOOP
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO vorna_user', s);
    EXECUTE format('GRANT ALL ON ALL TABLES IN SCHEMA %I TO vorna_user', s);
    EXECUTE format('GRANT ALL ON ALL SEQUENCES IN SCHEMA %I TO vorna_user', s);
    EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO vorna_user', s);
  END LOOP;
END $$;
