-- Sales settings per company that the client record follows.
CREATE TABLE vorna_ven.parametros (
  codigo_empresa                 numeric(4) PRIMARY KEY,
  ativar_controle_anali_credito  numeric(1) DEFAULT 0,
  obrig_inf_adic_pre_cadastro    numeric(1) DEFAULT 0,
  tabela_preco_descentralizada   numeric(1) DEFAULT 0,
  obriga_inf_horario_recebimento numeric(1) DEFAULT 0
);
-- Whether clients get an analytic account created for them (the client
-- record's ledger tab).
ALTER TABLE vorna_fis.parametros ADD COLUMN IF NOT EXISTS criar_conta_analit_cliente numeric(1) NOT NULL DEFAULT 0;
