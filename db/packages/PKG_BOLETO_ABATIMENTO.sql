-- Slip values kept in the database.
CREATE SCHEMA IF NOT EXISTS pkg_titulo_receber;
CREATE SCHEMA IF NOT EXISTS pkg_remessa;

-- The rebate a title's slip shows: the sum of the numeric complements of the
-- title's collection instructions that change its rebate (CAMPO_MODIFICACAO
-- 'A', TIPO_COMPLEMENTO 'N'), negative for those that take it off
-- (TIPO_MODIFICACAO 'S'). A complement is read with blanks removed and "."
-- or "," as the decimal separator; empty or not a number counts 0. With
-- `p_banco`, the instructions that bank is not sent (VORNA_FIN.INSTRUCAO_BANCO
-- NAO_ENVIAR = 1) are left out. 0 without instructions.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.desconto_abatimento(p_sequencial numeric, p_banco numeric DEFAULT NULL)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(CASE WHEN ic.tipo_modificacao = 'S' THEN -1 ELSE 1 END *
                      CASE WHEN c.texto ~ '^[0-9]+([.,][0-9]+)?$' THEN replace(c.texto, ',', '.')::numeric ELSE 0 END), 0)
    FROM vorna_fin.instrucao_titulo it
    JOIN vorna_fin.instrucao_cobranca ic ON ic.codigo_instrucao_cobranca = it.codigo_instrucao_cobranca
    CROSS JOIN LATERAL (SELECT regexp_replace(coalesce(it.complemento, ''), '\s', '', 'g') AS texto) c
   WHERE it.sequencial_titulo_receber = p_sequencial
     AND ic.campo_modificacao = 'A' AND ic.tipo_complemento = 'N'
     AND (p_banco IS NULL OR NOT EXISTS (SELECT 1 FROM vorna_fin.instrucao_banco ib
                                          WHERE ib.codigo_banco = p_banco
                                            AND ib.codigo_instrucao_cobranca = it.codigo_instrucao_cobranca
                                            AND ib.nao_enviar = 1))
$$;

-- The beneficiary code as a bank's slips and files write it: the code
-- followed by its digit, blanks around removed.
CREATE OR REPLACE FUNCTION pkg_remessa.formata_codigo_cedente(p_banco numeric, p_codigo text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT nullif(btrim(coalesce(p_codigo, '')), '')
$$;
