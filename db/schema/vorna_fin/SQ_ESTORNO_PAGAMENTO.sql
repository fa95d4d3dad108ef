-- Keys of payment reversals.
CREATE SEQUENCE vorna_fin.sq_estorno_pagamento START 1000;
