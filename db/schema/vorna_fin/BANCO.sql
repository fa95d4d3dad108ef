-- Banks: identity, electronic-payment settings and the bank's own layouts.
CREATE TABLE vorna_fin.banco (
  codigo_banco                    numeric(5) PRIMARY KEY,
  nome                            varchar(60) NOT NULL,
  home_page                       varchar(100),
  banco_correspondente            numeric(1) DEFAULT 0,
  remessa_pagamento_eletronico    varchar(30),
  retorno_pagamento_eletronico    varchar(30),
  leiaute_pagfor                  varchar(10) DEFAULT 'CNAB 240',
  codigo_ispb                     varchar(8),
  versao_leiaute_arquivo_pagfor   varchar(3),
  densidade_gravacao_pagfor       varchar(5),
  numero_inicial_remessa_pagfor   varchar(5) DEFAULT '1',
  sequencial_conta_corrente       numeric(12),
  taxa                            numeric(15,2),
  endereco                        varchar(60),
  cidade                          varchar(40),
  cep                             varchar(9),
  versao_leiaute_arquivo          varchar(3),
  versao_leiaute_lote             varchar(3),
  densidade_gravacao              varchar(5)
);
