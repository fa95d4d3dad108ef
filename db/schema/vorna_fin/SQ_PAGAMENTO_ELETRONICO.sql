-- Keys of the electronic-payment batches.
CREATE SEQUENCE vorna_fin.sq_pagamento_eletronico;
