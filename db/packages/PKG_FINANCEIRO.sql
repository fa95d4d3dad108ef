-- VORNA_FIN.PKG_FINANCEIRO: calendar rules of the finance module.
CREATE SCHEMA IF NOT EXISTS pkg_financeiro;

-- A due date moved to the next working day of the company: Saturdays,
-- Sundays and the holidays of VORNA_FIN.FERIADO (national ones and the
-- company's own) are skipped.
CREATE OR REPLACE FUNCTION pkg_financeiro.vencimento_prorrogado(p_empresa numeric, p_data date)
RETURNS date LANGUAGE plpgsql STABLE AS $$
DECLARE
  d date := p_data;
BEGIN
  IF d IS NULL THEN
    RETURN NULL;
  END IF;
  WHILE extract(isodow FROM d) IN (6, 7)
     OR EXISTS (SELECT 1 FROM vorna_fin.feriado f
                 WHERE f.data = d AND (f.codigo_empresa IS NULL OR f.codigo_empresa = p_empresa)) LOOP
    d := d + 1;
  END LOOP;
  RETURN d;
END $$;
