CREATE SEQUENCE vorna_ven.sq_layout_exp;
