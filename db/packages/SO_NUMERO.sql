-- VORNA.SO_NUMERO: the digits of a text, in order (NULL for NULL).
CREATE OR REPLACE FUNCTION vorna.so_numero(p_texto text) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$ SELECT regexp_replace(p_texto, '[^0-9]', '', 'g') $$;
