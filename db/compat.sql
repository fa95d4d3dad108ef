-- The few Oracle forms the module's statements keep.
CREATE TABLE IF NOT EXISTS public.dual (dummy varchar(1));
INSERT INTO public.dual VALUES ('X');
CREATE OR REPLACE VIEW vorna.dual AS SELECT dummy FROM public.dual;

-- Session-private tables: the ERP keeps some work tables per session
-- (vorna.vorna_session, vorna.clausula_in). Here each row carries the id of
-- the session that wrote it and a view shows a session only its own rows. The
-- id joins the backend's process id with its start time, so a reused process
-- id never sees what a crashed session left behind.
CREATE OR REPLACE FUNCTION vorna.sessao_atual() RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT pg_backend_pid()::text || '.' || extract(epoch FROM backend_start)::text
    FROM pg_stat_activity WHERE pid = pg_backend_pid()
$$;

-- The server's wall clock (Oracle's SYSDATE: the time of the call, not of the
-- transaction's start). A session may shift it
-- ("SET vorna.desvio_relogio = '3 hours'") to exercise the clock check.
CREATE OR REPLACE FUNCTION vorna.data_servidor() RETURNS timestamp(0)
LANGUAGE sql VOLATILE AS $$
  SELECT (clock_timestamp()::timestamp
          + coalesce(nullif(current_setting('vorna.desvio_relogio', true), ''), '0')::interval)::timestamp(0)
$$;
