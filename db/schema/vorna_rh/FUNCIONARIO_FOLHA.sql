-- The payroll data of an employee row: the payroll's lookups, the admission
-- with its experience contract and medical exam, the calculation flags and
-- the dismissal (written by the payroll side, shown by the record).
CREATE TABLE vorna_rh.tipo_folha (id_tipo_folha numeric(6) PRIMARY KEY, descricao varchar(60) NOT NULL);
CREATE TABLE vorna_rh.sindicato (id_sindicato numeric(6) PRIMARY KEY, nome varchar(100) NOT NULL);
CREATE TABLE vorna_rh.tipo_funcionario (id_tipo_funcionario numeric(6) PRIMARY KEY, descricao varchar(60) NOT NULL);
CREATE TABLE vorna_rh.cargo (
  id_cargo   numeric(6)   PRIMARY KEY,
  descricao  varchar(100) NOT NULL,
  numero_cbo varchar(10)
);
CREATE TABLE vorna_rh.horario_trabalho (id_horario_trabalho numeric(6) PRIMARY KEY, descricao varchar(100) NOT NULL);
CREATE TABLE vorna_rh.tipo_pagamento (id_tipo_pagamento numeric(6) PRIMARY KEY, descricao varchar(60) NOT NULL);
CREATE TABLE vorna_rh.jornada_trabalho (id_jornada_trabalho numeric(6) PRIMARY KEY, descricao varchar(100) NOT NULL);
CREATE TABLE vorna_rh.plano_saude (id_plano_saude numeric(6) PRIMARY KEY, descricao varchar(100) NOT NULL);
CREATE TABLE vorna_rh.categoria_trabalhador (
  id_categoria_trabalhador numeric(6)   PRIMARY KEY,
  codigo                   varchar(4)   NOT NULL,
  descricao                varchar(100) NOT NULL
);
CREATE TABLE vorna_rh.caged (
  id_caged     numeric(6)   PRIMARY KEY,
  codigo_caged varchar(4)   NOT NULL,
  descricao    varchar(100) NOT NULL
);
CREATE TABLE vorna_rh.causa_demissao (
  id_causa_demissao numeric(6)   PRIMARY KEY,
  codigo            varchar(4)   NOT NULL,
  descricao         varchar(100) NOT NULL
);
CREATE TABLE vorna_rh.tipo_aviso (id_tipo_aviso numeric(6) PRIMARY KEY, descricao varchar(60) NOT NULL);

ALTER TABLE vorna_rh.funcionario
  ADD COLUMN IF NOT EXISTS id_tipo_folha numeric(6),
  ADD COLUMN IF NOT EXISTS id_sindicato numeric(6),
  ADD COLUMN IF NOT EXISTS id_tipo_funcionario numeric(6),
  ADD COLUMN IF NOT EXISTS id_cargo numeric(6),
  ADD COLUMN IF NOT EXISTS id_horario_trabalho numeric(6),
  ADD COLUMN IF NOT EXISTS id_tipo_pagamento numeric(6),
  ADD COLUMN IF NOT EXISTS codigo_banco varchar(3),
  ADD COLUMN IF NOT EXISTS codigo_agencia varchar(10),
  ADD COLUMN IF NOT EXISTS digito_agencia varchar(2),
  ADD COLUMN IF NOT EXISTS conta_bancaria varchar(15),
  ADD COLUMN IF NOT EXISTS digito_conta_bancaria varchar(2),
  ADD COLUMN IF NOT EXISTS id_jornada_trabalho numeric(6),
  ADD COLUMN IF NOT EXISTS id_plano_saude numeric(6),
  ADD COLUMN IF NOT EXISTS id_categoria_trabalhador numeric(6),
  ADD COLUMN IF NOT EXISTS estagiario numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_caged_admissao numeric(6),
  -- amounts as typed: the contractual salary and the insalubrity rate
  ADD COLUMN IF NOT EXISTS salario_contratual numeric(14,2),
  ADD COLUMN IF NOT EXISTS percentual_insalubridade numeric(7,2) DEFAULT 0,
  -- the experience contract: a first period and an extension, 90 days at most
  ADD COLUMN IF NOT EXISTS data_inicio_experiencia date,
  ADD COLUMN IF NOT EXISTS data_final_experiencia date,
  ADD COLUMN IF NOT EXISTS dias_prorrogacao numeric(3),
  ADD COLUMN IF NOT EXISTS data_inicio_prorrogacao date,
  ADD COLUMN IF NOT EXISTS data_final_prorrogacao date,
  ADD COLUMN IF NOT EXISTS aprendiz numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS contribuicao_sindical_admissao numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS possui_adicional_periculosidad numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS possui_adicional_insalubridade numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS contribui_previdencia numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS contribui_mensalidade numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_vale_transporte numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS recebe_cesta_basica numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS recebe_adiantamento_salarial numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS recebe_hora_extra numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS cartao_ponto_automatico numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS contribui_confederativa numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS utiliza_vale_refeicao numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS recebe_gratificacao_funcao numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS contribui_sindical numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS data_aviso_previo date,
  ADD COLUMN IF NOT EXISTS id_causa_demissao numeric(6),
  ADD COLUMN IF NOT EXISTS id_tipo_aviso numeric(6),
  ADD COLUMN IF NOT EXISTS id_caged_demissao numeric(6);
