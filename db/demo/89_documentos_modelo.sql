-- The commitment term of the load manifests (the manager's "Termo
-- Compromisso", the company's template 1): a page that names the manifests
-- ticked and has the driver sign for the cargo.
INSERT INTO vorna_ger.documento (id_documento, descricao, modelo) VALUES
  (1, 'Termo de Compromisso', E'PAGINA 210 297\n'
   'TEXTO 10 15 190 10 14 N C | TERMO DE COMPROMISSO\n'
   'LINHA 10 28 190\n'
   'TEXTO 10 40 190 8 11 | Romaneio(s): {SEQUENCIAL_ROMANEIO}\n'
   'TEXTO 10 55 190 8 11 | Declaro ter recebido a carga dos romaneios acima em perfeitas condições e me comprometo\n'
   'TEXTO 10 62 190 8 11 | a entregá-la aos destinatários das notas fiscais que a acompanham.\n'
   'LINHA 40 120 130\n'
   'TEXTO 40 122 130 8 10 C | Assinatura do motorista\n');
