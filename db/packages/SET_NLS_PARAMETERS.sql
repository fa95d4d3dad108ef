-- VORNA.SET_NLS_PARAMETERS: the session's national-language settings
-- (Brazilian day/month order for date texts read; ISO output, which the
-- module's dataset layer reads).
CREATE OR REPLACE FUNCTION vorna.set_nls_parameters() RETURNS void
LANGUAGE sql VOLATILE AS $$
  SELECT set_config('datestyle', 'ISO, DMY', false);
$$;
