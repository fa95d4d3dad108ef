-- VORNA.PKG_RPL: the session's replication mode, in which the replication
-- triggers let the rows a service reported pass as the service's own.
CREATE SCHEMA IF NOT EXISTS pkg_rpl;

CREATE OR REPLACE FUNCTION pkg_rpl.enable_replication_mode() RETURNS void
LANGUAGE sql VOLATILE AS $$
  SELECT set_config('vorna.replicacao', '1', false);
$$;

CREATE OR REPLACE FUNCTION pkg_rpl.disable_replication_mode() RETURNS void
LANGUAGE sql VOLATILE AS $$
  SELECT set_config('vorna.replicacao', '0', false);
$$;
