-- Sales settings of each company: what the client record follows; the beef-traceability service (SafeTrace):
-- whether the company sends, the service's address and credentials (passed
-- to its sending library), the recipient of failure notices (also each
-- order's return address) and the automatic text of that notice; and what
-- the slips read: the least amount of a slip, an extra fee, and whether the
-- instructions' rebate is printed.
CREATE TABLE IF NOT EXISTS vorna_ven.parametros (
  codigo_empresa             numeric(4)   PRIMARY KEY,
  integra_safe_trace         numeric(1)   DEFAULT 0,
  url_safe_trace             varchar(500),
  host_safe_trace            varchar(200),
  usuario_safe_trace         varchar(100),
  senha_safe_trace           varchar(100),
  destinatario_safe_trace    varchar(500),
  id_auto_texto_safe_trace   numeric(10),
  valor_minimo_boleto        numeric(15,2) DEFAULT 0,
  taxa_adicional             numeric(15,2) DEFAULT 0,
  desconto_abatimento_boleto numeric(1) DEFAULT 0,
  ativar_controle_anali_credito  numeric(1) DEFAULT 0,
  obrig_inf_adic_pre_cadastro    numeric(1) DEFAULT 0,
  tabela_preco_descentralizada   numeric(1) DEFAULT 0,
  obriga_inf_horario_recebimento numeric(1) DEFAULT 0
);
-- Whether clients get an analytic account created for them (the client
-- record's ledger tab).
ALTER TABLE vorna_fis.parametros ADD COLUMN IF NOT EXISTS criar_conta_analit_cliente numeric(1) NOT NULL DEFAULT 0;
-- The type ('D', 'R', 'C', 'A', 'P') of the synthetic account a client's
-- analytic account is created under.
ALTER TABLE vorna_fis.parametros ADD COLUMN IF NOT EXISTS tipo_classificacao_cliente varchar(1);
-- 1: a driver's employee row needs address, CNH and PIS.
ALTER TABLE vorna_ven.parametros ADD COLUMN IF NOT EXISTS obrigatorio_motorista_cte numeric(1) DEFAULT 0;
-- The route planner the load manifests go to: 1 Roteirizador, 2 Visilog, 3 Pathfind.
ALTER TABLE vorna_ven.parametros ADD COLUMN IF NOT EXISTS layout_exportacao_dados numeric(1);
-- Whether the FS-DA contingency may be chosen.
ALTER TABLE vorna_ven.parametros ADD COLUMN IF NOT EXISTS permite_contigencia_fsda numeric(1) DEFAULT 1;
