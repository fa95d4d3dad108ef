-- Cooperative members: a kind of an entity, one row per entity. Membership
-- dates, registration book, share capital, how the member is paid and the
-- member's ledger account.
CREATE TABLE vorna_coop.cooperado (
  id_cooperado              numeric(10) PRIMARY KEY,
  codigo_cooperado          numeric(10),
  id_entidade               numeric(10) NOT NULL,
  data_admissao             date,
  data_desligamento         date,
  sequencial_transportadora numeric(10),
  tipo_carreto              varchar(1) DEFAULT 'C',
  codigo_antigo             varchar(20),
  fornecedor_nao_cooperado  numeric(1) DEFAULT 0,
  -- B bank deposit, C cheque, D cash, N NPR
  forma_pagamento           varchar(1) DEFAULT 'C',
  codigo_banco              varchar(5),
  codigo_agencia            varchar(10),
  agencia                   varchar(60),
  conta_corrente            varchar(20),
  codigo_conta_contabil     numeric(10),
  favorecido                varchar(100),
  numero_matricula          varchar(20),
  numero_livro              varchar(20),
  numero_folha              varchar(20),
  valor_cota_capital_social numeric(15,2),
  observacao                varchar(2000),
  -- A agricultural firm, C cooperative, F natural person, J firm in general
  tipo_pessoa               varchar(1)
);
CREATE UNIQUE INDEX cooperado_entidade_unica ON vorna_coop.cooperado (id_entidade);
CREATE TRIGGER cooperado_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_coop.cooperado
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('id_cooperado', 'id_entidade');
