CREATE SEQUENCE IF NOT EXISTS vorna_fis.sq_cte_carta_frete_emissao;
