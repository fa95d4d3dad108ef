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
