-- VORNA_FIN.F_TITULOS_PAGOS_CHEQUE: the titles a cheque (bank movement) pays,
-- as the receipts name them: kind, "-" and number, joined by ", ".
CREATE OR REPLACE FUNCTION vorna_fin.f_titulos_pagos_cheque(p_movimento numeric)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT string_agg(coalesce(e.codigo_especie, '') || '-' || btrim(coalesce(t.numero_titulo, '')), ', '
                    ORDER BY p.sequencial_pagamento_titulo)
    FROM vorna_fin.pagamento_titulo p
    JOIN vorna_fin.titulo_pagar t ON t.sequencial_titulo_pagar = p.sequencial_titulo_pagar
    LEFT JOIN vorna_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
   WHERE p.sequencial_movimento_bancario = p_movimento;
$$;
