-- VORNA.SO_NUMERO: the digits of a text, in order; null for null.
CREATE OR REPLACE FUNCTION vorna.so_numero(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT regexp_replace(p_texto, '[^0-9]', '', 'g') $$;
