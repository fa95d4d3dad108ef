-- Collection instructions given to receivable titles.
CREATE TABLE vorna_fin.instrucao_titulo (
  sequencial_instrucao_receber numeric(12) PRIMARY KEY,
  sequencial_titulo_receber    numeric(12) NOT NULL,
  codigo_instrucao_cobranca    numeric(6)  NOT NULL,
  data                         timestamp(0),
  complemento                  varchar(100),
  observacao                   varchar(2000),
  usuario_criacao              varchar(30),
  sequencial_remessa           numeric(12),
  sequencial_retorno           numeric(12),
  situacao_aprovacao           varchar(1) DEFAULT 'N',
  usuario_redirecionamento     varchar(30),
  data_redirecionamento        timestamp(0)
);
CREATE INDEX instrucao_titulo_titulo ON vorna_fin.instrucao_titulo (sequencial_titulo_receber);
CREATE INDEX instrucao_titulo_situacao_aprovacao ON vorna_fin.instrucao_titulo (situacao_aprovacao);
