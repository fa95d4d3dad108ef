-- Columns of the staff row that the third party record keeps: the transport
-- block (written by the transport side: 'D' unblocked, anything else
-- blocked) and flags a new row stores at 0.
ALTER TABLE vorna_rh.funcionario
  ADD COLUMN IF NOT EXISTS situacao_bloqueio      char(1) DEFAULT 'D',
  ADD COLUMN IF NOT EXISTS casado_brasileiro      numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS contribui_fgts         numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS contribui_assistencial numeric(1) DEFAULT 0;

-- The third party's personal data and documents that the employee record
-- does not show, and the columns its new row writes for the staff side.
ALTER TABLE vorna_rh.funcionario
  ADD COLUMN IF NOT EXISTS naturalizado               numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS data_chegada               date,
  ADD COLUMN IF NOT EXISTS zona_titulo_eleitor        varchar(10),
  ADD COLUMN IF NOT EXISTS secao_titulo_eleitor       varchar(10),
  ADD COLUMN IF NOT EXISTS numero_carteira_reservista varchar(20),
  ADD COLUMN IF NOT EXISTS categoria_reservista       varchar(10),
  ADD COLUMN IF NOT EXISTS codigo_banco_fgts          numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_agencia_fgts        varchar(10),
  ADD COLUMN IF NOT EXISTS digito_agencia_fgts        varchar(2),
  ADD COLUMN IF NOT EXISTS conta_fgts                 varchar(20),
  ADD COLUMN IF NOT EXISTS digito_conta_fgts          varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_funcionario           varchar(2),
  ADD COLUMN IF NOT EXISTS codigo_estabelecimento     numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_secao               numeric(10),
  ADD COLUMN IF NOT EXISTS gerente_vendas             numeric(1),
  ADD COLUMN IF NOT EXISTS apontamento_bis            numeric(1),
  ADD COLUMN IF NOT EXISTS motivo_demissao            varchar(200);
