-- IVA retention vouchers issued to suppliers (country 5860). SITUACAO 'D'
-- entered, 'I' printed.
CREATE TABLE vorna_fis.comprovante_retencao_iva (
  id_relacionamento_retencao_iva numeric(12) PRIMARY KEY,
  numero_comprovante_retencao    varchar(30),
  id_transacao_pagamento         numeric(12),
  data_criacao                   timestamp(0),
  usuario_criacao                varchar(30),
  situacao                       varchar(1) DEFAULT 'D',
  valor_transacao                numeric(15,2),
  iva_incluido                   numeric(15,2),
  valor_total_transacao          numeric(15,2),
  valor_retencao5                numeric(15,2),
  valor_retencao10               numeric(15,2),
  valor_total_retencao           numeric(15,2),
  codigo_fornecedor              numeric(10),
  codigo_empresa                 numeric(4),
  data_impresso                  timestamp(0)
);
