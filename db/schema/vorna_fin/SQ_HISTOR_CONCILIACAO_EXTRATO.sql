CREATE SEQUENCE IF NOT EXISTS vorna_fin.sq_histor_conciliacao_extrato;
