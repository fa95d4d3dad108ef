-- Per-company limits and choices of collection instructions: the highest
-- code the instruction lookup offers, and the instructions a return of goods
-- gives its titles (partial or integral, on electronic collection or by
-- deposit; classification with or without sending; another sale's rebate).
ALTER TABLE vorna_fin.parametros
  ADD COLUMN IF NOT EXISTS codigo_instrucao_cobranca     numeric(6),
  ADD COLUMN IF NOT EXISTS codigo_instrucao_parcial      numeric(6),
  ADD COLUMN IF NOT EXISTS codigo_instrucao_integral     numeric(6),
  ADD COLUMN IF NOT EXISTS instrucao_parcial_deposito    numeric(6),
  ADD COLUMN IF NOT EXISTS instrucao_integral_deposito   numeric(6),
  ADD COLUMN IF NOT EXISTS classificacao_sem_envio       numeric(6),
  ADD COLUMN IF NOT EXISTS classificacao_com_envio       numeric(6),
  ADD COLUMN IF NOT EXISTS devolucao_outra_venda_c_envio numeric(6),
  ADD COLUMN IF NOT EXISTS devolucao_outra_venda_s_envio numeric(6);
