-- Bill keys: the payments of titles and of invoices (credits, write-offs by
-- cancellation) take their keys from this one sequence.
CREATE SEQUENCE vorna_fin.sq_pagamento_titulo START 1000;
