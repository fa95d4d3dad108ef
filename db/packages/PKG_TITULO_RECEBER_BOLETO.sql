-- VORNA_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO: the slip number of a
-- receivable title. A title that already has one (NUMERO_TITULO_BANCO neither
-- null, blank nor ".") keeps it; otherwise it takes the next number of its
-- bank's counter, or of its account's when the bank numbers per account
-- (TIPO_NUMERACAO_BOLETO "C"; the title's own account, else the bank's
-- default one). The counter row is locked while it moves, so two
-- workstations never draw one number; the title row is locked first.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.geranossonumero(p_sequencial_titulo_receber numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  t record;
  tipo text;
  conta numeric;
  proximo numeric;
BEGIN
  SELECT tr.numero_titulo_banco, tr.codigo_banco, tr.sequencial_conta_corrente
    INTO t FROM vorna_fin.titulo_receber tr
   WHERE tr.sequencial_titulo_receber = p_sequencial_titulo_receber FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Título a receber % não encontrado.', p_sequencial_titulo_receber;
  END IF;
  IF coalesce(btrim(t.numero_titulo_banco), '') NOT IN ('', '.') THEN
    RETURN;
  END IF;
  IF t.codigo_banco IS NULL THEN
    RAISE EXCEPTION 'O título % não está relacionado a nenhum banco.', p_sequencial_titulo_receber;
  END IF;
  SELECT coalesce(b.tipo_numeracao_boleto, 'B'), coalesce(t.sequencial_conta_corrente, b.sequencial_conta_corrente)
    INTO tipo, conta FROM vorna_fin.banco b WHERE b.codigo_banco = t.codigo_banco;
  IF tipo = 'C' THEN
    UPDATE vorna_fin.conta_corrente SET numero_boleto = coalesce(numero_boleto, 0) + 1
     WHERE sequencial_conta_corrente = conta RETURNING numero_boleto INTO proximo;
    IF proximo IS NULL THEN
      RAISE EXCEPTION 'O título % não tem conta corrente para numerar o boleto.', p_sequencial_titulo_receber;
    END IF;
  ELSE
    UPDATE vorna_fin.banco SET numero_boleto = coalesce(numero_boleto, 0) + 1
     WHERE codigo_banco = t.codigo_banco RETURNING numero_boleto INTO proximo;
  END IF;
  UPDATE vorna_fin.titulo_receber SET numero_titulo_banco = proximo::text
   WHERE sequencial_titulo_receber = p_sequencial_titulo_receber;
END $$;

-- One slip run at a time over a title, from the moment it looks for the
-- title's stored slip until it stored its own: a run over the same title at
-- the same time waits, then finds that slip. A lock of the session (held
-- across the run's own commits, let go by boleto_solta) or, inside a
-- caller's transaction, of that transaction.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.boleto_chave_trava(p_sequencial numeric)
RETURNS bigint LANGUAGE sql IMMUTABLE AS $$
  SELECT (hashtext('vorna_fin.titulo_receber_boleto')::bigint << 40) # p_sequencial::bigint
$$;
CREATE OR REPLACE FUNCTION pkg_titulo_receber.boleto_trava(p_sequencial numeric, p_na_transacao boolean)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  IF p_na_transacao THEN
    PERFORM pg_advisory_xact_lock(pkg_titulo_receber.boleto_chave_trava(p_sequencial));
  ELSE
    PERFORM pg_advisory_lock(pkg_titulo_receber.boleto_chave_trava(p_sequencial));
  END IF;
END;
$$;
CREATE OR REPLACE FUNCTION pkg_titulo_receber.boleto_solta(p_sequencial numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  PERFORM pg_advisory_unlock(pkg_titulo_receber.boleto_chave_trava(p_sequencial));
END;
$$;
