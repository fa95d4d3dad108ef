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


-- What an account prints on its slips: the beneficiary's name and codes at
-- the bank, the printing switches, the guarantor, the portfolio.
ALTER TABLE vorna_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS nome_cedente                   varchar(100),
  ADD COLUMN IF NOT EXISTS nome_beneficiario              varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_cedente                 varchar(20),
  ADD COLUMN IF NOT EXISTS digito_cedente                 varchar(2),
  ADD COLUMN IF NOT EXISTS codigo_empresa_banco           varchar(20),
  ADD COLUMN IF NOT EXISTS identificacao_empresa_cobranca varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_convenio_pagamento      varchar(20),
  ADD COLUMN IF NOT EXISTS operacao_daycoval              varchar(20),
  ADD COLUMN IF NOT EXISTS tipo_conta                     varchar(5),
  ADD COLUMN IF NOT EXISTS uso_banco_cobranca             varchar(20),
  ADD COLUMN IF NOT EXISTS imprime_digito_verificador     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS nosso_numero_regra_padrao      numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS aceite_cobranca                varchar(1) DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS utiliza_cobrebemx              numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS linha_digitavel_recib_pagador  varchar(1),
  ADD COLUMN IF NOT EXISTS imprime_endereco_cedente       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS imprime_sacador_avalista       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS sacador_avalista               varchar(100),
  ADD COLUMN IF NOT EXISTS sacador_avalista_cnpj          varchar(20),
  ADD COLUMN IF NOT EXISTS cip                            varchar(3),
  ADD COLUMN IF NOT EXISTS boleto_responsabilidade        varchar(1),
  ADD COLUMN IF NOT EXISTS carteira                       varchar(5),
  ADD COLUMN IF NOT EXISTS carteira_impressao             varchar(5);

-- The bank's payment place and what its slips take as document number ("P"
-- the sales order, "N" the invoice, else the title's number).
ALTER TABLE vorna_fin.banco
  ADD COLUMN IF NOT EXISTS local_pagamento         varchar(100),
  ADD COLUMN IF NOT EXISTS numero_documento_boleto varchar(1);

-- What a collection kind puts on its slips.
ALTER TABLE vorna_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS especie_boleto               varchar(5) DEFAULT 'DM',
  ADD COLUMN IF NOT EXISTS tipo_identificador_boleto    numeric(2) DEFAULT 4,
  ADD COLUMN IF NOT EXISTS cobranca_registrada          numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS nao_emite_boleto_faturamento numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS impressao_vencimento_fat     varchar(1),
  ADD COLUMN IF NOT EXISTS desconto                     numeric(7,4) DEFAULT 0;

-- The outpost of a branch (Sicredi).
ALTER TABLE vorna_fin.agencia ADD COLUMN IF NOT EXISTS posto_agencia varchar(5);

-- The remark printed on every slip of a bank, or of an account that uses its
-- own; tags in angle brackets take the title's data.
ALTER TABLE vorna_fin.banco ADD COLUMN IF NOT EXISTS observacao_boleto varchar(2000);
ALTER TABLE vorna_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS observacao_boleto          varchar(2000),
  ADD COLUMN IF NOT EXISTS utiliza_observacao_boleto  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS gerar_obs_padrao_variaveis numeric(1) DEFAULT 0;

-- A company that sends its slips by e-mail, and the message template it uses.
ALTER TABLE vorna_fin.parametros
  ADD COLUMN IF NOT EXISTS enviar_email_boleto numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_auto_texto       numeric(10);

-- The outside slip component: the folder of its pictures, and a bank's own
-- receipt layout for it.
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS caminho_imagens_cobrebemx varchar(255);
ALTER TABLE vorna_fin.banco ADD COLUMN IF NOT EXISTS html_boleto_cobrebemx text;
-- 1: the slips print the delivery receipt.
ALTER TABLE vorna_fin.parametros ADD COLUMN IF NOT EXISTS imprime_comprovante_entrega numeric(1) DEFAULT 0;
