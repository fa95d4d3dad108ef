-- Change log of the registers: one row per changed column of a logged
-- table, written by the trigger of that table (never by the screens).
-- ID_ENTIDADE is the entity the changed row belongs to, so an entity's
-- history is found whatever the logged table's own key is.
CREATE TABLE vorna.parametro_log (
  id_parametro_log bigserial     PRIMARY KEY,
  data_alteracao   timestamp(0)  NOT NULL,
  usuario          varchar(30)   NOT NULL,
  nome_tabela      varchar(61)   NOT NULL,
  chave_tabela     varchar(100),
  nome_campo       varchar(30)   NOT NULL,
  valor_anterior   varchar(4000),
  valor_atual      varchar(4000),
  id_entidade      numeric(10)
);
CREATE INDEX parametro_log_data ON vorna.parametro_log (data_alteracao);
CREATE INDEX parametro_log_entidade ON vorna.parametro_log (id_entidade);

-- Row trigger of a logged table: argument 1 is the key column, argument 2 the
-- column that holds the row's entity (`codigo_representante` for the rows
-- that name a sales agent, his lists: the entity is the agent's), further
-- arguments the secret columns.
-- An update writes one row per column whose value changed (a secret column
-- as "alterada", without its values); an insert or delete one row naming
-- the action.
CREATE OR REPLACE FUNCTION vorna.registra_parametro_log() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog AS $$
DECLARE
  novo     jsonb := CASE WHEN TG_OP <> 'DELETE' THEN to_jsonb(NEW) END;
  antigo   jsonb := CASE WHEN TG_OP <> 'INSERT' THEN to_jsonb(OLD) END;
  linha    jsonb := coalesce(novo, antigo);
  tabela   text  := upper(TG_TABLE_SCHEMA || '.' || TG_TABLE_NAME);
  chave    text  := linha ->> TG_ARGV[0];
  entidade numeric := CASE WHEN TG_ARGV[1] = 'codigo_representante' THEN
                        (SELECT r.id_entidade FROM vorna_fin.representante r
                          WHERE r.codigo_representante = nullif(linha ->> TG_ARGV[1], '')::numeric)
                      ELSE nullif(linha ->> TG_ARGV[1], '')::numeric END;
  quando   timestamp(0) := vorna.data_servidor();
  quem     text  := upper(session_user::text);
  campo    text;
BEGIN
  IF TG_OP = 'UPDATE' THEN
    FOR campo IN SELECT k FROM jsonb_object_keys(novo) k ORDER BY k LOOP
      IF (novo -> campo) IS DISTINCT FROM (antigo -> campo) THEN
        -- a secret column (listed after the key and entity columns) logs
        -- only that it changed, never its value
        IF campo = ANY (TG_ARGV[2:]) THEN
          INSERT INTO vorna.parametro_log (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo,
                                           valor_anterior, valor_atual, id_entidade)
          VALUES (quando, quem, tabela, chave, upper(campo), NULL, 'alterada', entidade);
        ELSE
          INSERT INTO vorna.parametro_log (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo,
                                           valor_anterior, valor_atual, id_entidade)
          -- a value longer than the log's column (an image, a long text) is kept to its width
          VALUES (quando, quem, tabela, chave, upper(campo), left(antigo ->> campo, 4000), left(novo ->> campo, 4000),
                  entidade);
        END IF;
      END IF;
    END LOOP;
  ELSE
    INSERT INTO vorna.parametro_log (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo,
                                     valor_anterior, valor_atual, id_entidade)
    VALUES (quando, quem, tabela, chave, CASE TG_OP WHEN 'INSERT' THEN 'INCLUSAO' ELSE 'EXCLUSAO' END,
            NULL, NULL, entidade);
  END IF;
  RETURN NULL;
END $$;
