-- The IVA retention voucher (country 5860): its template and the company's
-- retention rates, and the IVA two titles of the demo include. The demo runs
-- as a Brazilian company; with CODIGO_PAIS_EMPRESA = '5860' a write-off of
-- Nutrição Animal Cerrado's titles asks for the voucher.
INSERT INTO vorna_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao, layout) VALUES
  (9001, 'Comprovante de Retención IVA', '# Comprobante de retención (18 x 18 cm)
PAGINA 180 180
TEXTO 10 10 160 8 12 N C | COMPROBANTE DE RETENCIÓN N° {NUMERO_COMPROVANTE_RETENCAO}
TEXTO 10 22 160 6 9 | Fecha: {DATA_COMPROVANTE}   Pago: {DATA_PAGAMENTO_FATURA}
TEXTO 10 30 160 6 9 | Proveedor: {RAZAO_SOCIAL} - RUC {CGC}
TEXTO 10 38 160 6 9 | Facturas: {NUMERO_TITULOS}
CAIXA 10 48 160 40
TEXTO 14 52 75 6 9 | Valor de la transacción: {VALOR_TOTAL_TRANSACAO}
TEXTO 14 60 75 6 9 | IVA incluido: {IVA_INCLUIDO}
TEXTO 94 52 72 6 9 D | Retención 5%: {VALOR_RETENCAO5}
TEXTO 94 60 72 6 9 D | Retención 10%: {VALOR_RETENCAO10}
LINHA 14 70 152
TEXTO 14 74 152 6 10 N | Total retenido: {CIFRA} {VALOR_TOTAL_RETENCAO}
TEXTO 14 80 152 8 8 | Son: {VALOR_TOTAL_EXTENSO}
');
INSERT INTO vorna_fis.parametro_retencao_iva (codigo_empresa, id_layout_comprovante_retencao, retencao_aliquota_5,
                                              retencao_aliquota_10, valor_piso_retencao) VALUES (1, 9001, 30, 30, 0);
UPDATE vorna_mat.fornecedor SET sujeito_retencao_iva = 1 WHERE codigo_fornecedor = 501;
UPDATE vorna_fin.titulo_pagar SET valor_iva10 = 181.82 WHERE sequencial_titulo_pagar = 3008;
UPDATE vorna_fin.titulo_pagar SET valor_iva10 = 36.36 WHERE sequencial_titulo_pagar = 3009;
