CREATE SEQUENCE vorna_nfe.sq_nota_fiscal;
