-- VORNA_RH.PKG_FUNCIONARIO: employee rows.
CREATE SCHEMA IF NOT EXISTS pkg_funcionario;

-- Copies the personal and payroll data of one employee row onto another:
-- documents, parents, birth, nationality, marital status, colour/race,
-- education, bonds, FPAS, disability and dependants' ages are the person's,
-- not the employment's. The login, the approval modes and the permission
-- flags are never copied; the destination's company, registration number,
-- dates of admission and dismissal stay its own. Raises when either row is
-- missing.
CREATE OR REPLACE FUNCTION pkg_funcionario.copiar_dados_funcionario(p_funcionario_origem numeric,
                                                                     p_funcionario_destino numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  n integer;
BEGIN
  IF NOT EXISTS (SELECT 1 FROM vorna_rh.funcionario WHERE codigo_funcionario = p_funcionario_origem) THEN
    RAISE EXCEPTION 'Funcionário de origem % não encontrado!', p_funcionario_origem;
  END IF;
  UPDATE vorna_rh.funcionario d
     SET sexo = o.sexo, nome_pai = o.nome_pai, nome_mae = o.nome_mae, local_nascimento = o.local_nascimento,
         uf_nascimento = o.uf_nascimento, numero_carteira_trabalho = o.numero_carteira_trabalho,
         serie_carteira_trabalho = o.serie_carteira_trabalho, data_emissao_carteira = o.data_emissao_carteira,
         uf_emissao_carteira = o.uf_emissao_carteira, titulo_eleitor = o.titulo_eleitor,
         nome_conjuge = o.nome_conjuge, grupo_sanguineo = o.grupo_sanguineo, numero_pis = o.numero_pis,
         orgao_emissor_rg = o.orgao_emissor_rg, data_emissao_rg = o.data_emissao_rg,
         uf_emissao_rg = o.uf_emissao_rg, cnh = o.cnh, data_validade_cnh = o.data_validade_cnh,
         id_nacionalidade = o.id_nacionalidade, id_nacionalidade_pai = o.id_nacionalidade_pai,
         id_nacionalidade_mae = o.id_nacionalidade_mae, id_estado_civil = o.id_estado_civil,
         id_cor_raca = o.id_cor_raca, id_grau_instrucao = o.id_grau_instrucao,
         id_vinculo_empregaticio = o.id_vinculo_empregaticio, id_ocorrencia_sefip = o.id_ocorrencia_sefip,
         id_fpas = o.id_fpas, deficiente_fisico = o.deficiente_fisico, tipo_deficiencia = o.tipo_deficiencia,
         tipo_conta = o.tipo_conta, dias_primeiro_periodo = o.dias_primeiro_periodo,
         periodicidade_exame = o.periodicidade_exame
    FROM vorna_rh.funcionario o
   WHERE o.codigo_funcionario = p_funcionario_origem AND d.codigo_funcionario = p_funcionario_destino;
  GET DIAGNOSTICS n = ROW_COUNT;
  IF n = 0 THEN
    RAISE EXCEPTION 'Funcionário de destino % não encontrado!', p_funcionario_destino;
  END IF;
END $$;
