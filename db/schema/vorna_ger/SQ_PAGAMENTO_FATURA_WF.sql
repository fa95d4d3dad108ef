CREATE SEQUENCE vorna_ger.sq_pagamento_fatura_wf START 1000;
