-- The incoming invoices' tax bases and rows: the IPI, PIS/COFINS and ISS
-- bases the item editor's recalculation leaves (the goods value, no header
-- shares on the demo headers), the rate difference of the use-and-consumption
-- goods from SP (7 % there, 17 % in MT, single base), and each invoice's
-- tax rows rebuilt from its items.
UPDATE vorna_mat.item_entrada SET base_calculo_ipi = valor_mercadoria + CASE WHEN ipi > 0 THEN 0 ELSE valor_ipi END
 WHERE sequencial_nota_entrada BETWEEN 6801 AND 6815;
UPDATE vorna_mat.item_entrada SET base_calculo_pis = valor_mercadoria, base_calculo_cofins = valor_mercadoria
 WHERE sequencial_nota_entrada BETWEEN 6801 AND 6815 AND aliquota_percentual_pis > 0;
UPDATE vorna_mat.item_entrada
   SET aliquota_estado_origem = 7, aliquota_icms_interno = 17, diferencial_aliquota = 10,
       base_diferencial_aliquota = valor_mercadoria, valor_diferencial_aliquota = valor_mercadoria * 10 / 100
 WHERE codigo_natureza_operacao = 2.556 AND sequencial_nota_entrada BETWEEN 6801 AND 6815;
DO $$
DECLARE n numeric;
BEGIN
  FOR n IN SELECT sequencial_nota_entrada FROM vorna_mat.nota_entrada
            WHERE sequencial_nota_entrada BETWEEN 6801 AND 6815 ORDER BY 1 LOOP
    PERFORM pkg_tributacao_entrada.gera_tributacao_item(n);
  END LOOP;
END $$;
