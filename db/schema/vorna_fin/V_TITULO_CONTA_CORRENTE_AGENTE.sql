-- The commission lines of a receivable title: those of the agents' current
-- account that name the title, with their kind, commission type, instruction
-- and the payable title that paid them.
CREATE OR REPLACE VIEW vorna_fin.v_titulo_conta_corrente_agente AS
  SELECT a.sequencial_titulo_receber, a.id_conta_corrente_agente, a.codigo_empresa, a.data_criacao,
         a.data_liberacao, a.status, a.codigo_representante, a.id_especie_comissao,
         e.descricao AS descricao_especie_comissao, a.documento, a.valor_base, a.aliquota, a.valor AS valor_comissao,
         a.id_tipo_comissao, t.descricao AS descricao_tipo_comissao, e.operacao, a.sequencial_pedido,
         a.codigo_instrucao_cobranca, i.descricao AS descricao_instrucao, a.sequencial_titulo_pagar,
         p.data_emissao AS data_emissao_titulo_pagar, p.data_vencimento AS data_vencimento_titulo_pagar
    FROM vorna_fin.conta_corrente_agente a
    LEFT JOIN vorna_fin.especie_comissao e ON e.id_especie_comissao = a.id_especie_comissao
    LEFT JOIN vorna_fin.tipo_comissao t ON t.id_tipo_comissao = a.id_tipo_comissao
    LEFT JOIN vorna_fin.instrucao_cobranca i ON i.codigo_instrucao_cobranca = a.codigo_instrucao_cobranca
    LEFT JOIN vorna_fin.titulo_pagar p ON p.sequencial_titulo_pagar = a.sequencial_titulo_pagar
   WHERE a.sequencial_titulo_receber IS NOT NULL;
