CREATE SEQUENCE vorna_fin.sq_transacao_pagamento START 1000;
