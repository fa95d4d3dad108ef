-- VORNA_MAT.PKG_ITEM_ENTRADA: the rate-difference (DIFAL) base and value of
-- an incoming item by its calculation form. "U" single base: the goods
-- value (or the base typed by hand when released), value = base x
-- difference / 100. "D" double base: the goods value without the origin
-- state's ICMS, grossed up by the internal rate, value = base x internal /
-- 100 - goods x origin / 100. Any other form (or an internal rate of 100)
-- has no result. Results are exact; the caller stores them.
CREATE SCHEMA IF NOT EXISTS pkg_item_entrada;

CREATE OR REPLACE FUNCTION pkg_item_entrada.calcula_base_dif_aliquota(
  p_forma_calculo_difal varchar, p_valor_mercadoria numeric, p_diferencial_aliquota numeric,
  p_aliquota_estado_origem numeric, p_aliquota_icms_interno numeric, p_libera_base_dif_aliquota numeric,
  p_base_diferencial_aliquota numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE upper(trim(p_forma_calculo_difal))
           WHEN 'U' THEN CASE WHEN coalesce(p_libera_base_dif_aliquota, 0) = 1
                              THEN coalesce(p_base_diferencial_aliquota, 0)
                              ELSE coalesce(p_valor_mercadoria, 0) END
           WHEN 'D' THEN CASE WHEN coalesce(p_aliquota_icms_interno, 0) = 100 THEN NULL
                              ELSE (coalesce(p_valor_mercadoria, 0)
                                    - coalesce(p_valor_mercadoria, 0) * coalesce(p_aliquota_estado_origem, 0) / 100)
                                   / (1 - coalesce(p_aliquota_icms_interno, 0) / 100) END
         END
$$;

CREATE OR REPLACE FUNCTION pkg_item_entrada.calcula_valor_dif_aliquota(
  p_forma_calculo_difal varchar, p_valor_mercadoria numeric, p_base_diferencial_aliquota numeric,
  p_diferencial_aliquota numeric, p_aliquota_icms_interno numeric, p_aliquota_estado_origem numeric)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE upper(trim(p_forma_calculo_difal))
           WHEN 'U' THEN coalesce(p_base_diferencial_aliquota, 0) * coalesce(p_diferencial_aliquota, 0) / 100
           WHEN 'D' THEN CASE WHEN coalesce(p_aliquota_icms_interno, 0) = 100 THEN NULL
                              ELSE coalesce(p_base_diferencial_aliquota, 0) * coalesce(p_aliquota_icms_interno, 0) / 100
                                   - coalesce(p_valor_mercadoria, 0) * coalesce(p_aliquota_estado_origem, 0) / 100 END
         END
$$;
