-- What an NF-e's payment groups read: the invoice's total, its purpose
-- (FINALIDADE 1 normal), the payment form for the authority when the
-- invoice names one (with its description), the order of its outgoing
-- invoice; the acquirer of a card collection kind (TIPO 'CT').
ALTER TABLE vorna_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS valor_total               numeric(15,2),
  ADD COLUMN IF NOT EXISTS finalidade                numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS codigo_forma_pgto_sefaz   varchar(2),
  ADD COLUMN IF NOT EXISTS desc_meio_pagamento_sefaz varchar(60);
ALTER TABLE vorna_mat.nota_saida ADD COLUMN IF NOT EXISTS sequencial_pedido numeric(12);
ALTER TABLE vorna_fin.especie_cobranca ADD COLUMN IF NOT EXISTS id_credenciadora_cartao numeric(10);
