-- VORNA.PKG_VORNA: the session's current company and the user's rights on
-- the current screen. Both are per session (custom settings of the session).
CREATE SCHEMA IF NOT EXISTS pkg_vorna;

CREATE OR REPLACE FUNCTION pkg_vorna.set_empresa(p_empresa numeric) RETURNS void
LANGUAGE sql VOLATILE AS $$
  SELECT set_config('vorna.empresa', coalesce(trunc(p_empresa)::bigint::text, ''), false);
$$;

-- Company 1 until the session sets one.
CREATE OR REPLACE FUNCTION pkg_vorna.get_empresa() RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT coalesce(nullif(current_setting('vorna.empresa', true), ''), '1')::integer;
$$;

-- The screen whose rights get_no_* answer for (the browse and edit bases set
-- it before they read the rights).
CREATE OR REPLACE FUNCTION pkg_vorna.set_form(p_form text) RETURNS void
LANGUAGE sql VOLATILE AS $$
  SELECT set_config('vorna.form', coalesce(p_form, ''), false);
$$;

CREATE OR REPLACE FUNCTION pkg_vorna.get_form() RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT coalesce(current_setting('vorna.form', true), '');
$$;

-- 1 = the right is missing; a user without a row for the screen has every right.
CREATE OR REPLACE FUNCTION pkg_vorna.permissao(p_coluna text) RETURNS integer
LANGUAGE plpgsql STABLE AS $$
DECLARE
  r vorna.permissao_form%ROWTYPE;
BEGIN
  SELECT * INTO r FROM vorna.permissao_form
   WHERE upper(username) = upper(session_user::text)
     AND upper(form) = upper(pkg_vorna.get_form());
  IF NOT FOUND THEN
    RETURN 0;
  END IF;
  RETURN CASE p_coluna WHEN 'I' THEN r.no_insert WHEN 'U' THEN r.no_update ELSE r.no_delete END;
END $$;

CREATE OR REPLACE FUNCTION pkg_vorna.get_no_insert() RETURNS integer
LANGUAGE sql STABLE AS $$ SELECT pkg_vorna.permissao('I'); $$;

CREATE OR REPLACE FUNCTION pkg_vorna.get_no_update() RETURNS integer
LANGUAGE sql STABLE AS $$ SELECT pkg_vorna.permissao('U'); $$;

CREATE OR REPLACE FUNCTION pkg_vorna.get_no_delete() RETURNS integer
LANGUAGE sql STABLE AS $$ SELECT pkg_vorna.permissao('D'); $$;
