-- The employee record: the columns of an employment row (company,
-- registration number, documents, driver and insurance data, the login and
-- the approval rights), the permission flags that the rest of the ERP reads
-- from the row of the logged-in user, the lookup tables the record codes
-- against, dependants, allowed companies, the PIS check and the data copy.
ALTER TABLE vorna_rh.funcionario
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_re numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric(10),
  ADD COLUMN IF NOT EXISTS conta_contabil numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_funcao numeric(6),
  ADD COLUMN IF NOT EXISTS referencia_numerica numeric(6),
  ADD COLUMN IF NOT EXISTS data_admissao date,
  ADD COLUMN IF NOT EXISTS orgao_emissor_rg varchar(20),
  ADD COLUMN IF NOT EXISTS data_emissao_rg date,
  ADD COLUMN IF NOT EXISTS uf_emissao_rg varchar(2),
  ADD COLUMN IF NOT EXISTS cnh varchar(20),
  ADD COLUMN IF NOT EXISTS data_validade_cnh date,
  ADD COLUMN IF NOT EXISTS id_seguradora numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_seguro varchar(30),
  ADD COLUMN IF NOT EXISTS data_vigencia_seguro date,
  ADD COLUMN IF NOT EXISTS custo_hora_normal numeric(14,2),
  ADD COLUMN IF NOT EXISTS custo_hora_extra numeric(14,2),
  ADD COLUMN IF NOT EXISTS custo_hora_terceiro numeric(14,2),
  ADD COLUMN IF NOT EXISTS sexo varchar(1),
  ADD COLUMN IF NOT EXISTS nome_pai varchar(100),
  ADD COLUMN IF NOT EXISTS local_nascimento varchar(60),
  ADD COLUMN IF NOT EXISTS uf_nascimento varchar(2),
  ADD COLUMN IF NOT EXISTS numero_carteira_trabalho varchar(20),
  ADD COLUMN IF NOT EXISTS serie_carteira_trabalho varchar(10),
  ADD COLUMN IF NOT EXISTS data_emissao_carteira date,
  ADD COLUMN IF NOT EXISTS uf_emissao_carteira varchar(2),
  ADD COLUMN IF NOT EXISTS titulo_eleitor varchar(20),
  ADD COLUMN IF NOT EXISTS nome_conjuge varchar(100),
  ADD COLUMN IF NOT EXISTS grupo_sanguineo varchar(5),
  ADD COLUMN IF NOT EXISTS id_nacionalidade numeric(6),
  ADD COLUMN IF NOT EXISTS id_nacionalidade_pai numeric(6),
  ADD COLUMN IF NOT EXISTS id_nacionalidade_mae numeric(6),
  ADD COLUMN IF NOT EXISTS id_estado_civil numeric(6),
  ADD COLUMN IF NOT EXISTS id_cor_raca numeric(6),
  ADD COLUMN IF NOT EXISTS id_grau_instrucao numeric(6),
  ADD COLUMN IF NOT EXISTS id_vinculo_empregaticio numeric(6),
  ADD COLUMN IF NOT EXISTS id_ocorrencia_sefip numeric(6),
  ADD COLUMN IF NOT EXISTS id_fpas numeric(6),
  ADD COLUMN IF NOT EXISTS data_ultimo_exame date,
  ADD COLUMN IF NOT EXISTS deficiente_fisico numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tipo_deficiencia numeric(1),
  ADD COLUMN IF NOT EXISTS dias_primeiro_periodo numeric(3),
  ADD COLUMN IF NOT EXISTS periodicidade_exame numeric(2),
  ADD COLUMN IF NOT EXISTS tipo_conta varchar(1),
  ADD COLUMN IF NOT EXISTS salario numeric(14,2),
  ADD COLUMN IF NOT EXISTS alterar_financeiro_matricula numeric(1) DEFAULT 0,
  -- approval and release modes: "N" is none
  ADD COLUMN IF NOT EXISTS aprovacao_orcamento varchar(1) DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS liberacao_modo varchar(1) DEFAULT 'N',
  -- order approval 0 to 3; commission changes 0 up, 1 down, 2 both
  ADD COLUMN IF NOT EXISTS aprovacao_pedido numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS modo_alteracao_comissao numeric(1) DEFAULT 2,
  ADD COLUMN IF NOT EXISTS visualizar_regioes numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS liberar_venda numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS liberar_desconto numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS visualizar_pedidos numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS alterar_pedidos numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desbloqueio_tabela_preco numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS cancelar_pedido numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS alterar_regiao_venda numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS observacao_sigilosa numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_visualizar_comissao numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS visualiza_frete_pedido numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS visualiza_perc_limite_pedido numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS altera_pedido_aprovado numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_desativar_validacao numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS visualiza_pedidos_usuario numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS libera_pedido_sem_sintegra numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_incluir_agente numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS permite_cliente_dev_romaneio numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS libera_carregamento_divergente numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_liberar_carga_exp numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_prec_fora_fx_liberacao numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_liberar_preco_venda numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_reabrir_pedido numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS permite_gerar_rom_tela_pedido numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS permite_desativar_cota numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS verifica_estoque numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS visualizar_titulo_pagar numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS visualizar_titulo_receber numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS alterar_parametro_financeiro numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS aprovacao_pagamento numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS libera_titulo_aprovacao numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS liberar_bloqueios numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS alterar_movimento_bancario numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS alterar_data_base_liquidacao numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS alterar_distribuicao numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_desfazer_remessa_banc numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_excluir_instrucoes numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_excluir_ocorrencia numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_excluir_distrib_fin numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_alterar_conta_bancario numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS cancelar_liquidacao numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS ajustar_limite_cliente numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS perm_ajustar_limite_congelado numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_bloq_manual_cliente numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS liberar_expedicao numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS excluir_requisicao numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_expedicao_manual numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS visualiza_peso_conta_corrente numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_alterar_conta_corrente numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS visualiza_criterio_expedicao numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS alterar_empenho_solicit_compra numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_prorrogar_entr_venc numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_alterar_requisicao numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS req_todos_prod_almoxarifado numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_estorno_expedicao numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_reabrir_req_produto numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS permite_estorno_fech_expedicao numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codbar_manual_expedicao numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codbar_manual_dev_fisica numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS liberar_requisicao_bloqueada numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS imprimir_etiqueta_desossa numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS imprimir_etiqueta_miudos numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS imprimir_etiqueta_tendal numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_peso_padrao numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS encerrar_ordem_producao numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_alterar_tara_produto numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_pesagem_desossa_manual numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS pesagem_desossa_leitor numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS pesagem_desossa_manual numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS imprimir_etiqueta_embutidos numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_pesagem_quarteio_man numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS imprimir_etiq_industrializado numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permitir_pesagem_desossa_aut numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_reimpressao_etiquetas numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_imp_etq_man_brinco numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS pesagem_produto_manual numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_alterar_data_impressa numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS permite_alterar_lote_imp_eqta numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS solicita_senha_altera_lote numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_impressao_2_via numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_montar_pallet_misto numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_digit_manual_cracha numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_enderecamento_manual numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_reorganizar_seq_abate numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS visualiza_bens_patrimoniais numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS visualiza_bens_equipamentos numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS visualiza_bens_veiculos numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_cancelar_calculo_rh numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_alterar_parametros_nfe numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_operacao_emissor_nfe numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS modo_emissao_documento_edoc varchar(1) DEFAULT 'I',
  ADD COLUMN IF NOT EXISTS alterar_nota_saida numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS alterar_valor_nota numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS cte_permitir_faturar numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS permissao_ordem_compra_gado numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS liberar_acerto numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS imprimir_pesagem_carcaca numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_liberar_pes_carcaca numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS visualiza_rastreabilidade numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_alterar_precos_lote numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_acompanhar_peso_abate numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_bloquear_propriedade numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS alterar_programa_bonus numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_pesomanual_recebimento numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_recepcionar_especie numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS alterar_valor_negociado numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS cancelar_ordem_compra_gado numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS altera_tab_desconto_gado numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_baixa_carcaca_manual numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_desfazer_frete_gado numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_alterar_km_negociado numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS permite_desativar_pistola_aut numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_encer_lote_acomp_abate numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_pesagem_feto_manual numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS peso_manual numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS obriga_numero_caixa_recepcao numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS alterar_lancamento_contabil numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS imprime_recepcao_produto numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS liberar_requisicao_epi numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS encerrar_item_expedicao numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permitir_pesagem_recepcao_aut numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_estornar_recepcao numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_efetivar_pre_cad_entid numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_ajuste_tolerancia numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_encerrar_romaneio_exp numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_inf_qtde_ganchos_roman numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS permite_inf_qtde_pallet_roman numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS permite_bloquear_entidade numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_desbloquear_entidade numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_desfazer_dev_pedido numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_fechamento_frete_venda numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_alterar_tabela_pauta numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS alterar_valor_dev_nf_saida numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_alterar_rom_integrado numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_alterar_dados_seguro numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS altera_balancao numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_estornar_producao numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS estornar_producao_leitor numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS estornar_producao_manual numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS cte_permitir_lancar_desconto numeric(1) DEFAULT 0;
CREATE INDEX IF NOT EXISTS funcionario_empresa_re ON vorna_rh.funcionario (codigo_empresa, codigo_re);
CREATE INDEX IF NOT EXISTS funcionario_referencia_numerica ON vorna_rh.funcionario (referencia_numerica);

CREATE TABLE vorna_rh.funcao (
  codigo_funcao numeric(6)  PRIMARY KEY,
  descricao     varchar(60) NOT NULL
);
-- Coded lookups of the employee row: the row stores the id, the user types the code.
CREATE TABLE vorna_rh.nacionalidade (
  id_nacionalidade     numeric(6)  PRIMARY KEY,
  codigo_nacionalidade varchar(4)  NOT NULL UNIQUE,
  descricao            varchar(60) NOT NULL
);
CREATE TABLE vorna_rh.estado_civil (
  id_estado_civil     numeric(6)  PRIMARY KEY,
  codigo_estado_civil varchar(4)  NOT NULL UNIQUE,
  descricao           varchar(60) NOT NULL
);
CREATE TABLE vorna_rh.cor_raca (
  id_cor_raca     numeric(6)  PRIMARY KEY,
  codigo_cor_raca varchar(4)  NOT NULL UNIQUE,
  descricao       varchar(60) NOT NULL
);
CREATE TABLE vorna_rh.grau_instrucao (
  id_grau_instrucao     numeric(6)  PRIMARY KEY,
  codigo_grau_instrucao varchar(4)  NOT NULL UNIQUE,
  descricao             varchar(60) NOT NULL
);
CREATE TABLE vorna_rh.vinculo_empregaticio (
  id_vinculo_empregaticio     numeric(6)  PRIMARY KEY,
  codigo_vinculo_empregaticio varchar(4)  NOT NULL UNIQUE,
  descricao                   varchar(80) NOT NULL
);
CREATE TABLE vorna_rh.ocorrencia_sefip (
  id_ocorrencia_sefip     numeric(6)   PRIMARY KEY,
  codigo_ocorrencia_sefip varchar(4)   NOT NULL UNIQUE,
  descricao               varchar(100) NOT NULL
);
CREATE TABLE vorna_rh.fpas (
  id_fpas     numeric(6)   PRIMARY KEY,
  codigo_fpas varchar(4)   NOT NULL UNIQUE,
  descricao   varchar(100) NOT NULL
);
-- Payroll parameters per company: its FPAS and whether a row may take another.
CREATE TABLE vorna_rh.parametro_folha (
  codigo_empresa            numeric(4) PRIMARY KEY,
  id_fpas                   numeric(6),
  permite_personalizar_fpas numeric(1) DEFAULT 0
);

-- Dependants of an employee (or third party) row.
CREATE TABLE vorna_rh.dependente (
  id_dependente           numeric(10)  PRIMARY KEY,
  codigo_funcionario      numeric(10)  NOT NULL REFERENCES vorna_rh.funcionario ON DELETE CASCADE,
  nome                    varchar(100) NOT NULL,
  id_nacionalidade        numeric(6),
  data_nascimento         date,
  local_nascimento        varchar(60),
  -- 1 child, 2 parent, 3 sibling, 4 spouse, 5 grandparent, 6 grandchild,
  -- 7 nephew or niece, 8 parent-in-law, 9 other
  grau_parentesco         numeric(1)   DEFAULT 1,
  sexo                    varchar(1),
  id_estado_civil         numeric(6),
  cpf                     varchar(14),
  data_entrega_certidao   date,
  cartorio                varchar(60),
  numero_registro         varchar(20),
  numero_livro            varchar(20),
  numero_folha            varchar(20),
  depende_salario_familia numeric(1)   DEFAULT 0,
  depende_imposto_renda   numeric(1)   DEFAULT 0,
  depende_plano_saude     numeric(1)   DEFAULT 0,
  uf                      varchar(2),
  data_frequencia_escolar date,
  data_ultima_vacinacao   date
);
CREATE INDEX dependente_funcionario ON vorna_rh.dependente (codigo_funcionario);

-- The companies an employee may work in; a company once per employee.
CREATE TABLE vorna_rh.funcionario_empresa (
  sequencial_funcionario_empresa numeric(10) PRIMARY KEY,
  codigo_funcionario             numeric(10) NOT NULL,
  codigo_empresa                 numeric(4)  NOT NULL,
  CONSTRAINT rh0586_0008 UNIQUE (codigo_funcionario, codigo_empresa)
);

-- The columns that give an employee row its login and its rights, with the
-- value a new row starts with (staff "PR", third parties "TR"). Only an
-- administrator changes them (the guard below).
CREATE OR REPLACE FUNCTION vorna_rh.colunas_permissao()
RETURNS TABLE (coluna text, padrao_pr text, padrao_tr text)
LANGUAGE sql IMMUTABLE AS $$
  VALUES
    ('username', NULL, NULL),
    ('aprovacao_pagamento', '0', '0'),
    ('aprovacao_modo', 'N', 'N'),
    ('aprovacao_orcamento', 'N', 'N'),
    ('aprovacao_pedido', '0', '0'),
    ('liberacao_modo', 'N', 'N'),
    ('modo_alteracao_comissao', '2', '2'),
    ('visualizar_regioes', '0', '0'),
    ('liberar_venda', '0', '0'),
    ('liberar_desconto', '0', '0'),
    ('visualizar_pedidos', '0', '0'),
    ('alterar_pedidos', '0', '0'),
    ('desbloqueio_tabela_preco', '0', '0'),
    ('cancelar_pedido', '0', '0'),
    ('alterar_regiao_venda', '0', '0'),
    ('observacao_sigilosa', '0', '0'),
    ('permite_visualizar_comissao', '0', '0'),
    ('visualiza_frete_pedido', '0', '0'),
    ('visualiza_perc_limite_pedido', '0', '0'),
    ('altera_pedido_aprovado', '0', '0'),
    ('permite_desativar_validacao', '0', '0'),
    ('visualiza_pedidos_usuario', '1', '0'),
    ('libera_pedido_sem_sintegra', '0', '0'),
    ('permite_incluir_agente', '1', '0'),
    ('permite_cliente_dev_romaneio', '0', '0'),
    ('libera_carregamento_divergente', '0', '0'),
    ('permite_liberar_carga_exp', '0', '0'),
    ('permite_prec_fora_fx_liberacao', '0', '0'),
    ('permite_liberar_preco_venda', '0', '0'),
    ('permite_reabrir_pedido', '1', '0'),
    ('permite_gerar_rom_tela_pedido', '1', '0'),
    ('permite_desativar_cota', '0', '0'),
    ('verifica_estoque', '0', '0'),
    ('visualizar_titulo_pagar', '0', '0'),
    ('visualizar_titulo_receber', '0', '0'),
    ('alterar_titulo', '0', '0'),
    ('alterar_parametro_financeiro', '0', '0'),
    ('aprovacao_pagamento', '0', '0'),
    ('libera_titulo_aprovacao', '0', '0'),
    ('liberar_bloqueios', '0', '0'),
    ('alterar_movimento_bancario', '0', '0'),
    ('alterar_data_base_liquidacao', '0', '0'),
    ('alterar_distribuicao', '0', '0'),
    ('permite_desfazer_remessa_banc', '0', '0'),
    ('permite_excluir_instrucoes', '0', '0'),
    ('permite_excluir_ocorrencia', '0', '0'),
    ('permite_excluir_distrib_fin', '0', '0'),
    ('permite_alterar_conta_bancario', '0', '0'),
    ('cancelar_liquidacao', '0', '0'),
    ('ajustar_limite_cliente', '0', '0'),
    ('perm_ajustar_limite_congelado', '0', '0'),
    ('permite_bloq_manual_cliente', '0', '0'),
    ('liberar_expedicao', '0', '0'),
    ('excluir_requisicao', '0', '0'),
    ('permite_expedicao_manual', '0', '0'),
    ('visualiza_peso_conta_corrente', '0', '0'),
    ('permite_alterar_conta_corrente', '0', '0'),
    ('visualiza_criterio_expedicao', '0', '0'),
    ('alterar_empenho_solicit_compra', '0', '0'),
    ('permite_prorrogar_entr_venc', '0', '0'),
    ('permite_alterar_requisicao', '0', '0'),
    ('req_todos_prod_almoxarifado', '0', '0'),
    ('permite_estorno_expedicao', '0', '0'),
    ('permite_reabrir_req_produto', '1', '1'),
    ('permite_estorno_fech_expedicao', '0', '0'),
    ('codbar_manual_expedicao', '0', '0'),
    ('codbar_manual_dev_fisica', '0', '0'),
    ('liberar_requisicao_bloqueada', '0', '0'),
    ('imprimir_etiqueta_desossa', '0', '0'),
    ('imprimir_etiqueta_miudos', '0', '0'),
    ('imprimir_etiqueta_tendal', '0', '0'),
    ('utiliza_peso_padrao', '0', '0'),
    ('encerrar_ordem_producao', '0', '0'),
    ('permite_alterar_tara_produto', '0', '0'),
    ('permite_pesagem_desossa_manual', '0', '0'),
    ('pesagem_desossa_leitor', '0', '0'),
    ('pesagem_desossa_manual', '0', '0'),
    ('imprimir_etiqueta_embutidos', '0', '0'),
    ('permite_pesagem_quarteio_man', '0', '0'),
    ('imprimir_etiq_industrializado', '0', '0'),
    ('permitir_pesagem_desossa_aut', '0', '0'),
    ('permite_reimpressao_etiquetas', '0', '0'),
    ('permite_imp_etq_man_brinco', '0', '0'),
    ('pesagem_produto_manual', '0', '0'),
    ('permite_alterar_data_impressa', '1', '0'),
    ('permite_alterar_lote_imp_eqta', '0', '0'),
    ('solicita_senha_altera_lote', '0', '0'),
    ('permite_impressao_2_via', '0', '0'),
    ('permite_montar_pallet_misto', '0', '0'),
    ('permite_digit_manual_cracha', '0', '0'),
    ('permite_enderecamento_manual', '0', '0'),
    ('permite_reorganizar_seq_abate', '0', '0'),
    ('visualiza_bens_patrimoniais', '0', '0'),
    ('visualiza_bens_equipamentos', '0', '0'),
    ('visualiza_bens_veiculos', '0', '0'),
    ('permite_cancelar_calculo_rh', '0', '0'),
    ('permite_alterar_parametros_nfe', '0', '0'),
    ('permite_operacao_emissor_nfe', '0', '0'),
    ('modo_emissao_documento_edoc', 'I', 'I'),
    ('alterar_nota_saida', '0', '0'),
    ('alterar_valor_nota', '0', '0'),
    ('cte_permitir_faturar', '1', '0'),
    ('permissao_ordem_compra_gado', '0', '0'),
    ('liberar_acerto', '0', '0'),
    ('imprimir_pesagem_carcaca', '0', '0'),
    ('permite_liberar_pes_carcaca', '0', '0'),
    ('visualiza_rastreabilidade', '0', '0'),
    ('permite_alterar_precos_lote', '0', '0'),
    ('permite_acompanhar_peso_abate', '0', '0'),
    ('permite_bloquear_propriedade', '0', '0'),
    ('alterar_programa_bonus', '0', '0'),
    ('permite_pesomanual_recebimento', '0', '0'),
    ('permite_recepcionar_especie', '0', '0'),
    ('alterar_valor_negociado', '0', '0'),
    ('cancelar_ordem_compra_gado', '1', '0'),
    ('altera_tab_desconto_gado', '0', '0'),
    ('permite_baixa_carcaca_manual', '0', '0'),
    ('permite_desfazer_frete_gado', '0', '0'),
    ('permite_alterar_km_negociado', '1', '0'),
    ('permite_desativar_pistola_aut', '0', '0'),
    ('permite_encer_lote_acomp_abate', '0', '0'),
    ('permite_pesagem_feto_manual', '0', '0'),
    ('peso_manual', '0', '0'),
    ('obriga_numero_caixa_recepcao', '0', '0'),
    ('alterar_lancamento_contabil', '0', '0'),
    ('imprime_recepcao_produto', '0', '0'),
    ('liberar_requisicao_epi', '0', '0'),
    ('encerrar_item_expedicao', '0', '0'),
    ('permitir_pesagem_recepcao_aut', '0', '0'),
    ('permite_estornar_recepcao', '0', '0'),
    ('permite_efetivar_pre_cad_entid', '0', '0'),
    ('permite_ajuste_tolerancia', '0', '0'),
    ('permite_encerrar_romaneio_exp', '0', '0'),
    ('permite_inf_qtde_ganchos_roman', '1', '1'),
    ('permite_inf_qtde_pallet_roman', '1', '1'),
    ('permite_bloquear_entidade', '0', '0'),
    ('permite_desbloquear_entidade', '0', '0'),
    ('permite_desfazer_dev_pedido', '0', '0'),
    ('permite_fechamento_frete_venda', '0', '0'),
    ('permite_alterar_tabela_pauta', '0', '0'),
    ('alterar_valor_dev_nf_saida', '0', '0'),
    ('permite_alterar_rom_integrado', '0', '0'),
    ('permite_alterar_dados_seguro', '0', '0'),
    ('altera_balancao', '0', '0'),
    ('permite_estornar_producao', '0', '0'),
    ('estornar_producao_leitor', '0', '0'),
    ('estornar_producao_manual', '0', '0'),
    ('cte_permitir_lancar_desconto', '0', '0')
$$;

-- True when the login user administers the users' rights: the schema owner
-- or a member of vorna_admin (a superuser is a member of every role).
CREATE OR REPLACE FUNCTION vorna_rh.administra_permissoes() RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT upper(session_user::text) = 'VORNA'
      OR EXISTS (SELECT 1 FROM pg_catalog.pg_roles r
                  WHERE r.rolname = 'vorna_admin' AND pg_catalog.pg_has_role(session_user, r.oid, 'MEMBER'))
$$;

-- Guard of the login and rights columns: without the administrator's right,
-- an update may not change any of them and a new row must carry no login and
-- the defaults of its kind.
CREATE OR REPLACE FUNCTION vorna_rh.protege_permissoes_funcionario() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  novo   jsonb := to_jsonb(NEW);
  antigo jsonb := CASE WHEN TG_OP = 'UPDATE' THEN to_jsonb(OLD) END;
  c      record;
  valor  text;
BEGIN
  IF vorna_rh.administra_permissoes() THEN
    RETURN NEW;
  END IF;
  FOR c IN SELECT * FROM vorna_rh.colunas_permissao() LOOP
    valor := nullif(trim(novo ->> c.coluna), '');
    IF TG_OP = 'UPDATE' THEN
      CONTINUE WHEN valor IS NOT DISTINCT FROM nullif(trim(antigo ->> c.coluna), '');
    ELSE
      CONTINUE WHEN valor IS NULL
                 OR valor = CASE WHEN NEW.tipo = 'TR' THEN c.padrao_tr ELSE c.padrao_pr END;
    END IF;
    RAISE EXCEPTION 'VORNA_RH.FUNCIONARIO_PERMISSAO: % (%)', upper(c.coluna), NEW.codigo_funcionario
      USING ERRCODE = '42501';
  END LOOP;
  RETURN NEW;
END $$;
CREATE TRIGGER funcionario_protege_permissoes BEFORE INSERT OR UPDATE ON vorna_rh.funcionario
  FOR EACH ROW EXECUTE FUNCTION vorna_rh.protege_permissoes_funcionario();

CREATE TRIGGER funcionario_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_rh.funcionario
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('codigo_funcionario', 'id_entidade');

-- The change log of an employee's dependants, companies, subordinates, cost
-- objects and files: argument 1 is the row's key, argument 2 the column
-- naming the employee (or, with a third argument 'entidade', the entity's
-- code), whose entity the log row carries.
CREATE OR REPLACE FUNCTION vorna_rh.registra_log_funcionario() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog AS $$
DECLARE
  novo     jsonb := CASE WHEN TG_OP <> 'DELETE' THEN to_jsonb(NEW) END;
  antigo   jsonb := CASE WHEN TG_OP <> 'INSERT' THEN to_jsonb(OLD) END;
  linha    jsonb := coalesce(novo, antigo);
  entidade numeric;
  campo    text;
BEGIN
  IF TG_NARGS > 2 AND TG_ARGV[2] = 'entidade' THEN
    SELECT e.id_entidade INTO entidade FROM vorna_ven.entidade e
     WHERE e.codigo_entidade = (linha ->> TG_ARGV[1])::numeric;
  ELSE
    SELECT f.id_entidade INTO entidade FROM vorna_rh.funcionario f
     WHERE f.codigo_funcionario = (linha ->> TG_ARGV[1])::numeric;
  END IF;
  FOR campo IN
    SELECT k FROM jsonb_object_keys(linha) k
     WHERE TG_OP = 'UPDATE' AND (novo -> k) IS DISTINCT FROM (antigo -> k)
    UNION ALL
    SELECT CASE TG_OP WHEN 'INSERT' THEN 'INCLUSAO' ELSE 'EXCLUSAO' END WHERE TG_OP <> 'UPDATE'
    ORDER BY 1
  LOOP
    INSERT INTO vorna.parametro_log (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo,
                                     valor_anterior, valor_atual, id_entidade)
    VALUES (vorna.data_servidor(), upper(session_user::text), upper(TG_TABLE_SCHEMA || '.' || TG_TABLE_NAME),
            linha ->> TG_ARGV[0], upper(campo), left(antigo ->> campo, 4000), left(novo ->> campo, 4000), entidade);
  END LOOP;
  RETURN NULL;
END $$;
CREATE TRIGGER dependente_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_rh.dependente
  FOR EACH ROW EXECUTE FUNCTION vorna_rh.registra_log_funcionario('id_dependente', 'codigo_funcionario');
CREATE TRIGGER funcionario_empresa_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_rh.funcionario_empresa
  FOR EACH ROW EXECUTE FUNCTION vorna_rh.registra_log_funcionario('sequencial_funcionario_empresa', 'codigo_funcionario');

-- The database logins an employee row may name: login roles that are members
-- of vorna_user (directly or through other roles), the schema owner apart,
-- in upper case. Users read no catalog of roles themselves.
CREATE OR REPLACE FUNCTION vorna_rh.usuarios_banco(p_nome text DEFAULT NULL)
RETURNS TABLE (username text, codigo_usuario bigint)
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $$
  WITH RECURSIVE membros(oid) AS (
    SELECT m.member FROM pg_auth_members m JOIN pg_roles g ON g.oid = m.roleid WHERE g.rolname = 'vorna_user'
    UNION
    SELECT m.member FROM pg_auth_members m JOIN membros s ON m.roleid = s.oid
  )
  SELECT upper(r.rolname::text), r.oid::bigint
    FROM pg_roles r JOIN membros s ON s.oid = r.oid
   WHERE r.rolcanlogin AND r.rolname <> 'vorna'
     AND (p_nome IS NULL OR upper(r.rolname::text) = upper(p_nome))
   ORDER BY 1
$$;

-- How an employee row gets its registration number: "E" its employee code,
-- "R" the company's next, anything else VORNA_RH.SQ_CODIGO_RE; and the job
-- function of drivers.
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS codigo_re_funcionario varchar(1);
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS codigo_funcao_motorista numeric(6);
