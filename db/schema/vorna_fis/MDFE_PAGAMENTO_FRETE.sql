-- Freight payments of a manifest: the payer entity, the contract value, the
-- payment kind (0 in cash, 1 in instalments), the PIX key or the bank
-- account, the advance and its anticipation.
CREATE TABLE vorna_fis.mdfe_pagamento_frete (
  id_mdfe_pagamento_frete         numeric(12) PRIMARY KEY,
  id_mdfe                         numeric(12) NOT NULL REFERENCES vorna_fis.mdfe ON DELETE CASCADE,
  id_entidade                     numeric(10),
  valor_contrato                  numeric(15,2),
  indicador_alto_desempenho       numeric(1),
  indicador_pagamento             numeric(1) NOT NULL DEFAULT 0,
  chave_pix                       varchar(60),
  codigo_banco                    numeric(3),
  codigo_agencia                  varchar(10),
  cnpj_ipef                       varchar(14),
  valor_adiantamento              numeric(15,2),
  indicador_antecipa_adiantamento numeric(1),
  tipo_antecipacao                numeric(1)
);
CREATE INDEX mdfe_pagamento_frete_mdfe ON vorna_fis.mdfe_pagamento_frete (id_mdfe);
ALTER TABLE vorna_fis.mdfe_componentes_pag_frete
  ADD CONSTRAINT mdfe_componentes_pag_frete_pag FOREIGN KEY (id_mdfe_pagamento_frete)
  REFERENCES vorna_fis.mdfe_pagamento_frete ON DELETE CASCADE;
