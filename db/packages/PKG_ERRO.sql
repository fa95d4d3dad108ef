-- VORNA.PKG_ERRO: readable Portuguese for the error texts the database gives.
CREATE SCHEMA IF NOT EXISTS pkg_erro;

-- The readable text when the error is one the package knows (an error raised
-- by the ERP's own routines, or a broken key or rule); NULL otherwise.
CREATE OR REPLACE FUNCTION pkg_erro.mensagem_pkg(p_mensagem text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  t text;
  m text[];
BEGIN
  IF p_mensagem IS NULL OR btrim(p_mensagem) = '' THEN
    RETURN NULL;
  END IF;
  -- the first line of the server's text, without its severity prefix
  t := btrim(split_part(replace(p_mensagem, E'\r', ''), E'\n', 1));
  t := regexp_replace(t, '^(ERROR|ERRO|FATAL):\s*', '');
  -- an application error of the ERP's routines: "ORA-20nnn: text"
  m := regexp_match(t, '^ORA-20[0-9]{3}:\s*(.*)$');
  IF m IS NOT NULL THEN
    RETURN btrim(m[1]);
  END IF;
  IF t ~ 'duplicate key value violates unique constraint' THEN
    RETURN 'Registro já cadastrado: já existe um registro com esta chave.';
  END IF;
  IF t ~ 'violates foreign key constraint' THEN
    IF t ~ '^update or delete' THEN
      RETURN 'O registro não pode ser excluído ou alterado: há outros registros ligados a ele.';
    END IF;
    RETURN 'O registro faz referência a um cadastro que não existe.';
  END IF;
  m := regexp_match(t, 'null value in column "([^"]+)"');
  IF m IS NOT NULL THEN
    RETURN 'Campo obrigatório não informado: ' || upper(m[1]) || '.';
  END IF;
  IF t ~ 'violates check constraint' THEN
    -- a column's own check is named <table>_<column>_check: the field is named
    m := regexp_match(t, 'relation "([^"]+)" violates check constraint "([^"]+)_check"');
    IF m IS NOT NULL AND left(m[2], length(m[1]) + 1) = m[1] || '_' AND length(m[2]) > length(m[1]) + 1 THEN
      RETURN 'Valor não permitido para o campo ' || upper(substr(m[2], length(m[1]) + 2)) || '.';
    END IF;
    RETURN 'Valor não permitido para este campo.';
  END IF;
  IF t ~ '^permission denied' THEN
    RETURN 'Usuário sem permissão para esta operação.';
  END IF;
  IF t ~ '(could not obtain lock|deadlock detected|canceling statement due to lock timeout)' THEN
    RETURN 'Registro em uso por outro usuário. Tente novamente.';
  END IF;
  IF t ~ 'value too long for type' THEN
    RETURN 'Texto maior que o tamanho do campo.';
  END IF;
  RETURN NULL;
END $$;

-- Always a text to show: the readable one when known, else the server's first line.
CREATE OR REPLACE FUNCTION pkg_erro.mensagem_erro(p_mensagem text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT coalesce(pkg_erro.mensagem_pkg(p_mensagem),
                  regexp_replace(btrim(split_part(replace(coalesce(p_mensagem, ''), E'\r', ''), E'\n', 1)),
                                 '^(ERROR|ERRO|FATAL):\s*', ''));
$$;
