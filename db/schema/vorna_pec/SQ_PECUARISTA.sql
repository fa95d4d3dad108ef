CREATE SEQUENCE vorna_pec.sq_pecuarista;
CREATE SEQUENCE vorna_pec.sq_assessor_pecuario;
CREATE SEQUENCE vorna_pec.sq_pecuarista_assinatura;
CREATE SEQUENCE vorna_pec.sq_pecuarista_documentos;
CREATE SEQUENCE vorna_pec.sq_pecuarista_proc_judicial;
