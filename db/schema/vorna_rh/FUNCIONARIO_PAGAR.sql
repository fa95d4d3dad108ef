-- The employee's rights on payable titles (0 or no row: not allowed).
ALTER TABLE vorna_rh.funcionario ADD COLUMN IF NOT EXISTS visualizar_titulo_pagar numeric(1) DEFAULT 0;
ALTER TABLE vorna_rh.funcionario ADD COLUMN IF NOT EXISTS permite_excluir_ocorrencia numeric(1) DEFAULT 0;
ALTER TABLE vorna_rh.funcionario ADD COLUMN IF NOT EXISTS permite_excluir_distrib_fin numeric(1) DEFAULT 0;
ALTER TABLE vorna_rh.funcionario ADD COLUMN IF NOT EXISTS alterar_distribuicao numeric(1);
