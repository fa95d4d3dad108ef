-- Electronic-payment settings of a paying account: remittance and return
-- folders, the agreement with the bank and the remittance counter.
CREATE TABLE vorna_fin.parametro_pagamento_eletronico (
  sequencial_conta_corrente   numeric(12) PRIMARY KEY,
  diretorio_arquivo_remessa   varchar(255),
  diretorio_arquivo_retorno   varchar(255),
  sequencial_paga_eletronico  numeric(10) DEFAULT 0,
  codigo_convenio_pagfor      varchar(20),
  identificacao_empresa       varchar(20),
  conta_complementar          varchar(20),
  codigo_historico_bancario   numeric(6),
  codigo_especie_movimento    varchar(5),
  codigo_tipo_baixa           numeric(6)
);
