-- Keys of the batch items: title items and transfer items share it, so the
-- key alone names one item (the Banco Real file carries only the key).
CREATE SEQUENCE vorna_fin.sq_item_pagamento_eletronico;
