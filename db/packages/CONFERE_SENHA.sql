-- Password check for servers that let users in without asking for a password
-- (trust or peer authentication, as on the development cluster): the password
-- re-entry dialog calls it when its second connection was accepted without
-- one. It verifies the password against the role's stored SCRAM-SHA-256
-- verifier, so it must belong to the cluster's superuser (it reads
-- pg_authid): created outside the schema owner's role, which is restored after,
-- and only when the loader is the superuser (elsewhere a superuser installs it
-- by hand; without it such a server confirms no password).
-- Built on the server's own sha256(), no extension needed.
RESET ROLE;
DO $do$
BEGIN
  IF (SELECT rolsuper FROM pg_roles WHERE rolname = session_user) THEN
    EXECUTE $fn$
CREATE OR REPLACE FUNCTION vorna.confere_senha(p_usuario text, p_senha text) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $body$
DECLARE
  v      text;
  m      text[];
  iter   int;
  salt   bytea;
  stored bytea;
  k      bytea;
  ki     bytea;
  ko     bytea;
  u      bytea;
  t      bit(256);
  salted bytea;
  hex    text := '';
  i      int;
BEGIN
  IF p_usuario IS NULL OR p_senha IS NULL OR p_senha = '' THEN
    RETURN false;
  END IF;
  SELECT rolpassword INTO v FROM pg_authid
   WHERE rolname = p_usuario AND rolcanlogin AND (rolvaliduntil IS NULL OR rolvaliduntil > now());
  m := regexp_match(coalesce(v, ''), '^SCRAM-SHA-256\$([0-9]+):([^$]+)\$([^:]+):(.+)$');
  IF m IS NULL THEN
    RETURN false;
  END IF;
  iter := m[1]::int;
  salt := decode(m[2], 'base64');
  stored := decode(m[3], 'base64');
  -- HMAC-SHA-256 keyed by the password: the padded keys once.
  k := convert_to(p_senha, 'UTF8');
  IF length(k) > 64 THEN k := sha256(k); END IF;
  k := k || decode(repeat('00', 64 - length(k)), 'hex');
  ki := k; ko := k;
  FOR i IN 0..63 LOOP
    ki := set_byte(ki, i, get_byte(k, i) # 54);   -- 0x36
    ko := set_byte(ko, i, get_byte(k, i) # 92);   -- 0x5c
  END LOOP;
  -- PBKDF2, one block of 32 bytes.
  u := sha256(ko || sha256(ki || salt || '\x00000001'::bytea));
  t := ('x' || encode(u, 'hex'))::bit(256);
  FOR i IN 2..iter LOOP
    u := sha256(ko || sha256(ki || u));
    t := t # ('x' || encode(u, 'hex'))::bit(256);
  END LOOP;
  FOR i IN 0..7 LOOP
    hex := hex || lpad(to_hex(substring(t FROM i * 32 + 1 FOR 32)::int), 8, '0');
  END LOOP;
  salted := decode(hex, 'hex') || decode(repeat('00', 32), 'hex');
  -- ClientKey = HMAC(SaltedPassword, "Client Key"); StoredKey = SHA-256(ClientKey).
  ki := salted; ko := salted;
  FOR i IN 0..63 LOOP
    ki := set_byte(ki, i, get_byte(salted, i) # 54);
    ko := set_byte(ko, i, get_byte(salted, i) # 92);
  END LOOP;
  RETURN sha256(sha256(ko || sha256(ki || convert_to('Client Key', 'UTF8')))) = stored;
END $body$
    $fn$;
    EXECUTE 'REVOKE ALL ON FUNCTION vorna.confere_senha(text, text) FROM PUBLIC';
    EXECUTE 'GRANT EXECUTE ON FUNCTION vorna.confere_senha(text, text) TO PUBLIC';
  END IF;
END $do$;
SET ROLE vorna;
