-- Each slip built for a receivable title is kept as its PDF, with what was
-- printed on it; the newest by DATA_CRIACAO is the title's current slip.
ALTER TABLE vorna_fin.titulo_receber_boleto
  ALTER COLUMN id_titulo_receber_boleto SET DEFAULT nextval('vorna_fin.sq_titulo_receber_boleto'),
  ADD COLUMN IF NOT EXISTS nome_arquivo       varchar(255),
  ADD COLUMN IF NOT EXISTS boleto_impresso    bytea,
  ADD COLUMN IF NOT EXISTS usuario_criacao    varchar(30),
  ADD COLUMN IF NOT EXISTS data_criacao       timestamp(0),
  ADD COLUMN IF NOT EXISTS origem             varchar(1),
  ADD COLUMN IF NOT EXISTS valor_boleto       numeric(15,2),
  ADD COLUMN IF NOT EXISTS linha_instrucao_1  varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_2  varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_3  varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_4  varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_5  varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_6  varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_7  varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_8  varchar(70),
  ADD COLUMN IF NOT EXISTS mensagem_completa  text,
  ADD COLUMN IF NOT EXISTS justificativa      varchar(2000);

-- The typeable line of the title's current slip.
ALTER TABLE vorna_fin.titulo_receber ADD COLUMN IF NOT EXISTS linha_digitavel_boleto varchar(60);

-- Slip numbers: the last one used, per bank (TIPO_NUMERACAO_BOLETO "B" or
-- null) or per account ("C"), and the range the bank gave the account.
ALTER TABLE vorna_fin.banco ADD COLUMN IF NOT EXISTS numero_boleto numeric(20) DEFAULT 0;
ALTER TABLE vorna_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS numero_boleto        numeric(20) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS nosso_numero_ini     numeric(20),
  ADD COLUMN IF NOT EXISTS nosso_numero_fim     numeric(20),
  ADD COLUMN IF NOT EXISTS prefixo_boleto       varchar(10),
  ADD COLUMN IF NOT EXISTS quantidade_resta_msg numeric(10) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS flag_mensagem        numeric(1) DEFAULT 0;

