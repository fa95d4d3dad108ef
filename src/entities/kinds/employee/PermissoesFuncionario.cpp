/*
 * Describes the permissions of a staff row as data and applies the rules that tie them together.
 * One table gives each permission its column, texts, default and the permission it depends on; a
 * second, smaller one covers the columns that hold a mode instead of a tick. New rows are filled
 * from both tables, and before a row is saved a pass over the first switches off what depends on a
 * permission that is off. The remaining functions supply tab names, a caption and choice lists
 * that vary with the caller's settings. The dataset passed in carries all the state; nothing is
 * kept here but the constant tables.
 */
#include "entities/kinds/employee/PermissoesFuncionario.h"

namespace funcionario {

// A permission added here gets its default in new rows and, when its last value is true, its reset
// on saving, with no other change in this file. The price is that the column must exist in each
// dataset handed to PadroesNovaLinha or ForcaDependentes, because both look fields up by the names
// in this table. The list is built once and returned by reference, so pointers to its entries stay
// valid while the program runs.
const std::vector<Permissao> &Permissoes() {
    // The values go by position: column, tab, caption, longer explanation, default, the column it
    // depends on, the kind of dependence, and whether saving resets it. Most of these are plain
    // strings, so two swapped ones still compile. The default is text and not a flag because
    // MODO_EMISSAO_DOCUMENTO_EDOC starts with "I". A 1 doesn't always widen what the user can do:
    // VISUALIZA_PEDIDOS_USUARIO starts at 1 and limits the view to the user's own orders, so judge
    // a default by its caption.
    static const std::vector<Permissao> p = {
    {"VISUALIZAR_REGIOES", "Vendas", "Visualizar todas as Regiões de venda", "", "0", "", Dependencia::Nenhuma, false},
    {"LIBERAR_VENDA", "Vendas", "Permite Liberar Venda", "", "0", "", Dependencia::Nenhuma, false},
    {"LIBERAR_DESCONTO", "Vendas", "Permite Liberar Desconto", "", "0", "", Dependencia::Nenhuma, false},
    {"VISUALIZAR_PEDIDOS", "Vendas", "Permite Visualizar Pedidos de todas Regiões de Venda", "", "0", "", Dependencia::Nenhuma, false},
    {"ALTERAR_PEDIDOS", "Vendas", "Permite Alterar os Pedidos enviados para a Expedição", "", "0", "", Dependencia::Nenhuma, false},
    {"DESBLOQUEIO_TABELA_PRECO", "Vendas", "Permite Desbloquear Tabela Preço", "", "0", "", Dependencia::Nenhuma, false},
    {"CANCELAR_PEDIDO", "Vendas", "Permite Cancelar Pedidos/Notas", "", "0", "", Dependencia::Nenhuma, false},
    {"ALTERAR_REGIAO_VENDA", "Vendas", "Permite Alterar Região de Venda", "", "0", "", Dependencia::Nenhuma, false},
    {"OBSERVACAO_SIGILOSA", "Vendas", "Permite ver Observação de Sigilo no Pedido", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_VISUALIZAR_COMISSAO", "Vendas", "Permite Visualizar Comissão", "", "0", "", Dependencia::Nenhuma, false},
    {"VISUALIZA_FRETE_PEDIDO", "Vendas", "Permite Visualizar Tipo Frete Pedido", "", "0", "", Dependencia::Nenhuma, false},
    {"VISUALIZA_PERC_LIMITE_PEDIDO", "Vendas", "Permite Visualizar Percentual do Limite do Pedido", "", "0", "", Dependencia::Nenhuma, false},
    {"ALTERA_PEDIDO_APROVADO", "Vendas", "Permite Alterar Pedido Aprovado", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_DESATIVAR_VALIDACAO", "Vendas", "Permitir Desativar Validação da Ordem Venda", "", "0", "", Dependencia::Nenhuma, false},
    {"VISUALIZA_PEDIDOS_USUARIO", "Vendas", "Visualizar Pedidos somente do Usuário", "", "1", "", Dependencia::Nenhuma, false},
    {"LIBERA_PEDIDO_SEM_SINTEGRA", "Vendas", "Permitir Liberar Pedidos Sem Consulta de Sintegra", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_INCLUIR_AGENTE", "Vendas", "Permite Alterar / Incluir Agentes de Vendas nos Clientes", "", "1", "", Dependencia::Nenhuma, false},
    {"PERMITE_CLIENTE_DEV_ROMANEIO", "Vendas", "Permite incluir Cliente Inadimplente na montagem de Romaneio", "", "0", "", Dependencia::Nenhuma, false},
    {"LIBERA_CARREGAMENTO_DIVERGENTE", "Vendas", "Permite Liberar Carregamento com Peso Divergente", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_LIBERAR_CARGA_EXP", "Vendas", "Permite Liberar Carregamento com Carga Superior a Capacidade do Veículo", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_PREC_FORA_FX_LIBERACAO", "Vendas", "Permite Liberar Preços Fora da Faixa de Liberação (Sujeito a Aprovação do Pedido)", "", "0", "PERMITE_LIBERAR_PRECO_VENDA", Dependencia::Habilita, false},
    {"PERMITE_LIBERAR_PRECO_VENDA", "Vendas", "Permite Liberar Preço de Venda", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_REABRIR_PEDIDO", "Vendas", "Permite Reabrir Pedido", "", "1", "", Dependencia::Nenhuma, false},
    {"PERMITE_GERAR_ROM_TELA_PEDIDO", "Vendas", "Permite gerar Romaneio através das telas de Digitação de Pedido", "", "1", "", Dependencia::Nenhuma, false},
    {"PERMITE_DESATIVAR_COTA", "Vendas", "Permite Desativar Cota de Faturamento", "", "0", "", Dependencia::Nenhuma, false},
    {"VERIFICA_ESTOQUE", "Vendas", "Validar Disponibilidade de Estoque na Digitação do Pedido", "", "0", "", Dependencia::Nenhuma, false},
    {"VISUALIZAR_TITULO_PAGAR", "Financeiro", "Visualizar Todos Títulos a Pagar", "", "0", "", Dependencia::Nenhuma, false},
    {"VISUALIZAR_TITULO_RECEBER", "Financeiro", "Visualizar Todos Títulos a Receber", "", "0", "", Dependencia::Nenhuma, false},
    {"ALTERAR_TITULO", "Financeiro", "Alterar Títulos", "", "0", "", Dependencia::Nenhuma, false},
    {"ALTERAR_PARAMETRO_FINANCEIRO", "Financeiro", "Alterar Parâmetros Financeiros", "", "0", "", Dependencia::Nenhuma, false},
    {"APROVACAO_PAGAMENTO", "Financeiro", "Permite aprovar Títulos a Pagar", "", "0", "", Dependencia::Nenhuma, false},
    {"LIBERA_TITULO_APROVACAO", "Financeiro", "Cancelar Visto e Aprovação de Títulos a Pagar, Instruções e Movimentos Bancários", "", "0", "", Dependencia::Nenhuma, false},
    {"LIBERAR_BLOQUEIOS", "Financeiro", "Permite Liberar Bloqueios", "", "0", "", Dependencia::Nenhuma, false},
    {"ALTERAR_MOVIMENTO_BANCARIO", "Financeiro", "Permite Alterar Vencimento de Movimentação Bancária de Pagamentos", "", "0", "", Dependencia::Nenhuma, false},
    {"ALTERAR_DATA_BASE_LIQUIDACAO", "Financeiro", "Permite Alterar Data Base na Liquidação de Títulos", "", "0", "", Dependencia::Nenhuma, false},
    {"ALTERAR_DISTRIBUICAO", "Financeiro", "Permite Alterar Distribuição em Títulos Vistados e Aprovados", "", "0", "PERMITE_EXCLUIR_DISTRIB_FIN", Dependencia::Habilita, true},
    {"PERMITE_DESFAZER_REMESSA_BANC", "Financeiro", "Permite Desfazer Remessa Bancária", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_EXCLUIR_INSTRUCOES", "Financeiro", "Permite Excluir Instruções de Títulos a Receber", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_EXCLUIR_OCORRENCIA", "Financeiro", "Permite Excluir Ocorrências de Títulos a Pagar", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_EXCLUIR_DISTRIB_FIN", "Financeiro", "Permite Alterar / Excluir Distribuição Financeira de Títulos a Pagar", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_ALTERAR_CONTA_BANCARIO", "Financeiro", "Permite Alterar Conta Contábil/Objeto Custo de Movimentação Bancária", "", "0", "", Dependencia::Nenhuma, false},
    {"CANCELAR_LIQUIDACAO", "Financeiro", "Permite Cancelar Liquidação/Devolução Títulos e Cheques", "", "0", "", Dependencia::Nenhuma, false},
    {"AJUSTAR_LIMITE_CLIENTE", "Financeiro", "Permite Alterar Parâmetros Crédito/Bloqueio", "", "0", "", Dependencia::Nenhuma, false},
    {"PERM_AJUSTAR_LIMITE_CONGELADO", "Financeiro", "Permite Ajustar Limite de Crédito Congelado", "", "0", "AJUSTAR_LIMITE_CLIENTE", Dependencia::Habilita, false},
    {"PERMITE_BLOQ_MANUAL_CLIENTE", "Financeiro", "Permite Bloquear/Desbloquear Clientes Manualmente", "", "0", "", Dependencia::Nenhuma, false},
    {"LIBERAR_EXPEDICAO", "Estoque", "Liberar Expedição", "", "0", "", Dependencia::Nenhuma, false},
    {"EXCLUIR_REQUISICAO", "Estoque", "Excluir Requisições Atendidas", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_EXPEDICAO_MANUAL", "Estoque", "Permite Expedição Manual", "", "0", "", Dependencia::Nenhuma, false},
    {"VISUALIZA_PESO_CONTA_CORRENTE", "Estoque", "Permite Visualizar o Peso do Conta Corrente Produto", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_ALTERAR_CONTA_CORRENTE", "Estoque", "Permite Alteração no Conta Corrente Produto", "", "0", "", Dependencia::Nenhuma, false},
    {"VISUALIZA_CRITERIO_EXPEDICAO", "Estoque", "Visualiza Critério Expedição", "", "0", "", Dependencia::Nenhuma, false},
    {"ALTERAR_EMPENHO_SOLICIT_COMPRA", "Estoque", "Permite Alterar Empenho na Solicitação Compra", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_PRORROGAR_ENTR_VENC", "Estoque", "Permite Prorrogar Entrega / Vencimento de Ordens de Compra já Aprovadas", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_ALTERAR_REQUISICAO", "Estoque", "Permite Alterar Conta Contábil/Objeto Custo de Requisições Atendidas", "", "0", "", Dependencia::Nenhuma, false},
    {"REQ_TODOS_PROD_ALMOXARIFADO", "Estoque", "Permite Requisitar Todos  os  Produtos de um Almoxarifado numa Única Operação", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_ESTORNO_EXPEDICAO", "Estoque", "Permite Efetuar Estorno na Expedição", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_REABRIR_REQ_PRODUTO", "Estoque", "Permite Reabrir Requisição de Produtos", "", "1", "", Dependencia::Nenhuma, false},
    {"PERMITE_ESTORNO_FECH_EXPEDICAO", "Estoque", "Permitir Estornar Fechamento da Expedição", "", "0", "", Dependencia::Nenhuma, false},
    {"CODBAR_MANUAL_EXPEDICAO", "Estoque", "Permite Código Barras Manual - Expedição", "", "0", "", Dependencia::Nenhuma, false},
    {"CODBAR_MANUAL_DEV_FISICA", "Estoque", "Permite Código Barras Manual - Recepção Física de Devolução", "", "0", "", Dependencia::Nenhuma, false},
    {"LIBERAR_REQUISICAO_BLOQUEADA", "Estoque", "Liberar requisições bloqueadas por erro de Leitura de Código de Barras na Saída de Materiais", "", "0", "", Dependencia::Nenhuma, false},
    {"IMPRIMIR_ETIQUETA_DESOSSA", "Produção", "Imprimir Etiqueta Desossa", "", "0", "", Dependencia::Nenhuma, false},
    {"IMPRIMIR_ETIQUETA_MIUDOS", "Produção", "Imprimir Etiqueta Miúdos", "", "0", "", Dependencia::Nenhuma, false},
    {"IMPRIMIR_ETIQUETA_TENDAL", "Produção", "Imprimir Etiqueta Tendal", "", "0", "", Dependencia::Nenhuma, false},
    {"UTILIZA_PESO_PADRAO", "Produção", "Utiliza Peso Padrão", "", "0", "", Dependencia::Nenhuma, false},
    {"ENCERRAR_ORDEM_PRODUCAO", "Produção", "Permite Encerrrar Ordem Produção", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_ALTERAR_TARA_PRODUTO", "Produção", "Permite Alterar Taras dos Produtos no Cadastro", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_PESAGEM_DESOSSA_MANUAL", "Produção", "Permite Pesagem Desossa Manual", "", "0", "", Dependencia::Nenhuma, false},
    {"PESAGEM_DESOSSA_LEITOR", "Produção", "Leitor/Balança", "", "0", "PERMITE_PESAGEM_DESOSSA_MANUAL", Dependencia::Mostra, false},
    {"PESAGEM_DESOSSA_MANUAL", "Produção", "Manual", "", "0", "PERMITE_PESAGEM_DESOSSA_MANUAL", Dependencia::Mostra, false},
    {"IMPRIMIR_ETIQUETA_EMBUTIDOS", "Produção", "Imprimir Etiqueta Embutidos", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_PESAGEM_QUARTEIO_MAN", "Produção", "Permite Pesagem Quarteio Manual", "", "0", "", Dependencia::Nenhuma, false},
    {"IMPRIMIR_ETIQ_INDUSTRIALIZADO", "Produção", "Imprimir Etiqueta Industrializados", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITIR_PESAGEM_DESOSSA_AUT", "Produção", "Permitir Pesagem Desossa Automática", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_REIMPRESSAO_ETIQUETAS", "Produção", "Permite Reimpressão de Etiquetas", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_IMP_ETQ_MAN_BRINCO", "Produção", "Permite Imprimir Etiquetas no Consulta Rastreabilidade", "", "0", "", Dependencia::Nenhuma, false},
    {"PESAGEM_PRODUTO_MANUAL", "Produção", "Permite Pesagem Produto Manual", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_ALTERAR_DATA_IMPRESSA", "Produção", "Permite Alterar Data Impressão Etiqueta", "", "1", "", Dependencia::Nenhuma, false},
    {"PERMITE_ALTERAR_LOTE_IMP_EQTA", "Produção", "Permite Alterar Lote Impressão Etiqueta", "", "0", "", Dependencia::Nenhuma, false},
    {"SOLICITA_SENHA_ALTERA_LOTE", "Produção", "Solicita Senha na Alteração do Lote Impressão Etiqueta", "", "0", "PERMITE_ALTERAR_LOTE_IMP_EQTA", Dependencia::Habilita, true},
    {"PERMITE_IMPRESSAO_2_VIA", "Produção", "Permite Impressão 2a via Etiquetas", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_MONTAR_PALLET_MISTO", "Produção", "Permite Montar Pallet Misto", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_DIGIT_MANUAL_CRACHA", "Produção", "Permite digitação manual de Crachá na Classificação Final Abate", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_ENDERECAMENTO_MANUAL", "Produção", "Permite digitação manual da caixa na Tela de Endereçamento de Caixa", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_REORGANIZAR_SEQ_ABATE", "Produção", "Permite Reorganizar / Desfazer Sequência de Abate na Consulta de Rastreabilidade", "", "0", "", Dependencia::Nenhuma, false},
    {"VISUALIZA_BENS_PATRIMONIAIS", "Patrimônio", "Visualiza Bens", "Visualiza os Bens que não estão configurados como Equipamento ou Veículo", "0", "", Dependencia::Nenhuma, false},
    {"VISUALIZA_BENS_EQUIPAMENTOS", "Patrimônio", "Visualiza Equipamentos", "Visualiza os Bens que estão configurados como Equipamento", "0", "", Dependencia::Nenhuma, false},
    {"VISUALIZA_BENS_VEICULOS", "Patrimônio", "Visualiza Veículos", "Visualiza os Bens que estão configurados como Veículo", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_CANCELAR_CALCULO_RH", "Folha Pagamento", "Permite Cancelar Cálculos Folha Pagamento", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_ALTERAR_PARAMETROS_NFE", "NFe", "Permite Alterar Parâmetros NFe", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_OPERACAO_EMISSOR_NFE", "NFe", "Permite Operacões Emissor Nfe", "", "0", "", Dependencia::Nenhuma, false},
    {"MODO_EMISSAO_DOCUMENTO_EDOC", "NFe", "Visualizar Documentos Antes de Imprimir", "", "I", "", Dependencia::Nenhuma, false},
    {"ALTERAR_NOTA_SAIDA", "NFe", "Alterar Notas Saída", "", "0", "", Dependencia::Nenhuma, false},
    {"ALTERAR_VALOR_NOTA", "NFe", "Alterar Valores de Notas", "", "0", "", Dependencia::Nenhuma, false},
    {"CTE_PERMITIR_FATURAR", "CTe", "Permite Faturar CTe", "", "1", "", Dependencia::Nenhuma, false},
    {"PERMISSAO_ORDEM_COMPRA_GADO", "Matéria-Prima", "Permite Visualizar Lote Abate na Ordem de Compra", "", "0", "", Dependencia::Nenhuma, false},
    {"LIBERAR_ACERTO", "Matéria-Prima", "Liberar Acerto", "", "0", "", Dependencia::Nenhuma, false},
    {"IMPRIMIR_PESAGEM_CARCACA", "Matéria-Prima", "Imprimir Pesagem de Carcaça", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_LIBERAR_PES_CARCACA", "Matéria-Prima", "Permite Liberar Pesagem Carcaça", "", "0", "", Dependencia::Nenhuma, false},
    {"VISUALIZA_RASTREABILIDADE", "Matéria-Prima", "Permite Consultar Dados da Rastreabilidade", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_ALTERAR_PRECOS_LOTE", "Matéria-Prima", "Permite alterar Preços do Lote", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_ACOMPANHAR_PESO_ABATE", "Matéria-Prima", "Permite Acompanhar peso Abate", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_BLOQUEAR_PROPRIEDADE", "Matéria-Prima", "Permite Bloquear / Desbloquear Propriedade Rural", "", "0", "", Dependencia::Nenhuma, false},
    {"ALTERAR_PROGRAMA_BONUS", "Matéria-Prima", "Permite Alterar Bônus Fidelidade/Qualidade", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_PESOMANUAL_RECEBIMENTO", "Matéria-Prima", "Permite Pesagem Manual no Recebimento de Animais", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_RECEPCIONAR_ESPECIE", "Matéria-Prima", "Permite Recepcionar Espécie não Negociada na Ordem de Compra", "", "0", "", Dependencia::Nenhuma, false},
    {"ALTERAR_VALOR_NEGOCIADO", "Matéria-Prima", "Permite Alterar Preço e Prazo Negociado na Ordem de Compra de Animais", "", "0", "", Dependencia::Nenhuma, false},
    {"CANCELAR_ORDEM_COMPRA_GADO", "Matéria-Prima", "Permite Cancelar Ordem Compra de Animais", "", "1", "", Dependencia::Nenhuma, false},
    {"ALTERA_TAB_DESCONTO_GADO", "Matéria-Prima", "Permite alterar Tabela de Desconto Negociada na Compra de Animais", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_BAIXA_CARCACA_MANUAL", "Matéria-Prima", "Permite dar Baixa Manualmente nas Carcaças que não Foram Pesadas no Quarteio", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_DESFAZER_FRETE_GADO", "Matéria-Prima", "Permite Desfazer Fechamento de Frete de Compra de Matéria-Prima", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_ALTERAR_KM_NEGOCIADO", "Matéria-Prima", "Permite Alterar KM Negociado no Fechamento de Frete", "", "1", "", Dependencia::Nenhuma, false},
    {"PERMITE_DESATIVAR_PISTOLA_AUT", "Matéria-Prima", "Permite Desativar Pistola Serial para Tipificação de Carcaças", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_ENCER_LOTE_ACOMP_ABATE", "Matéria-Prima", "Permite Encerrar Lote no acompanhamento da Pesagem Abate", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_PESAGEM_FETO_MANUAL", "Matéria-Prima", "Permite Registrar ou Excluir Pesagem de Feto Manualmente", "", "0", "", Dependencia::Nenhuma, false},
    {"PESO_MANUAL", "Outros", "Permite pesagem manual na Recepção de Produtos", "", "0", "", Dependencia::Nenhuma, false},
    {"OBRIGA_NUMERO_CAIXA_RECEPCAO", "Outros", "Obrigatório digitação do número da caixa", "", "0", "PESO_MANUAL", Dependencia::Habilita, true},
    {"ALTERAR_LANCAMENTO_CONTABIL", "Outros", "Alterar Lançamentos Contábeis", "", "0", "", Dependencia::Nenhuma, false},
    {"IMPRIME_RECEPCAO_PRODUTO", "Outros", "Imprime Recepção de Produtos", "", "0", "", Dependencia::Nenhuma, false},
    {"LIBERAR_REQUISICAO_EPI", "Outros", "Requisitar Materiais que não atingiram a Durabilidade", "", "0", "", Dependencia::Nenhuma, false},
    {"ENCERRAR_ITEM_EXPEDICAO", "Outros", "Permite Encerrar Item na Expedição Produtos", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITIR_PESAGEM_RECEPCAO_AUT", "Outros", "Permitir Pesagem Automática na Recepção de Produtos", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_ESTORNAR_RECEPCAO", "Outros", "Permite Estornar Pesagem/Leitura na Recepção de Produtos", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_EFETIVAR_PRE_CAD_ENTID", "Outros", "Permite Efetivar Pré Cadastro de Entidade", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_AJUSTE_TOLERANCIA", "Outros", "Permite efetuar ajustes no Fechamento da Recepção de Devolução para valores acima da tolerância", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_ENCERRAR_ROMANEIO_EXP", "Outros", "Permite Encerrar Romaneio na Expedição Produtos", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_INF_QTDE_GANCHOS_ROMAN", "Outros", "Permite Informar Quantidade de Ganchos no Romaneio", "", "1", "", Dependencia::Nenhuma, false},
    {"PERMITE_INF_QTDE_PALLET_ROMAN", "Outros", "Permite Informar Quantidade de Pallet no Romaneio", "", "1", "", Dependencia::Nenhuma, false},
    {"PERMITE_BLOQUEAR_ENTIDADE", "Outros", "Permite Inativar Entidade", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_DESBLOQUEAR_ENTIDADE", "Outros", "Permite Ativar Entidade", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_DESFAZER_DEV_PEDIDO", "Outros", "Permite Desfazer Devolução", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_FECHAMENTO_FRETE_VENDA", "Outros", "Permite Fechamento Frete Vendas", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_ALTERAR_TABELA_PAUTA", "Outros", "Permite Alterar Tabela de Pauta", "", "0", "", Dependencia::Nenhuma, false},
    {"ALTERAR_VALOR_DEV_NF_SAIDA", "Outros", "Permitir Alterar Valores Devolução Notas Saída", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_ALTERAR_ROM_INTEGRADO", "Outros", "Permite alterar Romaneio já Integrado", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_ALTERAR_DADOS_SEGURO", "Outros", "Permite Editar Dados do Seguro no Cadastro de Transportadora", "Este campo indica se o usuario tem permissão para editar dados do Seguro no cadastro da Transportadora", "0", "", Dependencia::Nenhuma, false},
    {"ALTERA_BALANCAO", "", "", "", "0", "", Dependencia::Nenhuma, false},
    {"PERMITE_ESTORNAR_PRODUCAO", "", "", "", "0", "", Dependencia::Nenhuma, false},
    {"ESTORNAR_PRODUCAO_LEITOR", "", "", "", "0", "PERMITE_ESTORNAR_PRODUCAO", Dependencia::Nenhuma, true},
    {"ESTORNAR_PRODUCAO_MANUAL", "", "", "", "0", "PERMITE_ESTORNAR_PRODUCAO", Dependencia::Nenhuma, true},
    {"CTE_PERMITIR_LANCAR_DESCONTO", "", "", "", "0", "", Dependencia::Nenhuma, false},
    };
    // The kind of dependence and the reset on saving are separate choices. PESAGEM_DESOSSA_MANUAL
    // depends on PERMITE_PESAGEM_DESOSSA_MANUAL yet ends in false, so its stored value survives
    // when that one is off, whereas ESTORNAR_PRODUCAO_LEITOR has the kind Nenhuma and is still
    // reset. The closing entries without tab and caption are not dead weight: they receive
    // defaults like the rest, and two of them are reset along with PERMITE_ESTORNAR_PRODUCAO.
    return p;
}

// The names repeat, accents included, the tab texts of the permission table and follow the order
// in which they first appear there. Renaming a tab means changing both places, and a new tab in
// the table needs its entry here. The empty tab of the last permissions is left out on purpose of
// this list, as it names no tab.
QStringList AbasPermissao() {
    return {QStringLiteral("Vendas"),          QStringLiteral("Financeiro"), QStringLiteral("Estoque"),
            QStringLiteral("Produção"),        QStringLiteral("Patrimônio"), QStringLiteral("Folha Pagamento"),
            QStringLiteral("NFe"),             QStringLiteral("CTe"),        QStringLiteral("Matéria-Prima"),
            QStringLiteral("Outros")};
}

// These columns hold a letter or a digit that selects a mode, so they have no caption, tab or
// dependence and stay out of the permission table. Being outside it, they are also untouched by
// the general reset in ForcaDependentes, which names the ones it cares about one by one. A mode
// added here gets a default in new rows but no rule on saving until one is written there.
const std::vector<Modo> &ModosPermissao() {
    static const std::vector<Modo> m = {{"APROVACAO_MODO", "N"},  {"APROVACAO_ORCAMENTO", "N"},
                                        {"LIBERACAO_MODO", "N"},  {"APROVACAO_PEDIDO", "0"},
                                        {"MODO_ALTERACAO_COMISSAO", "2"}};
    return m;
}

// Writes every column of both tables without looking at what the field holds, so it has to run
// before values are copied or typed into the row; run later, it would wipe them. It neither
// inserts nor posts: the caller prepares the row for writing and saves it. The defaults already
// agree with the rules of ForcaDependentes: each permission that is reset there starts at 0, and
// the approval and release modes start at "N".
void PadroesNovaLinha(data::TDataSet *d) {
    // Columns and defaults are plain ASCII, which is what lets them go through QLatin1String. The
    // tab names and captions have accents, and their UTF-8 bytes would come out garbled if
    // converted in the same way.
    for (const Permissao &p : Permissoes())
        d->FieldByName(QLatin1String(p.coluna)).SetAsString(QLatin1String(p.padrao));
    for (const Modo &m : ModosPermissao())
        d->FieldByName(QLatin1String(m.coluna)).SetAsString(QLatin1String(m.padrao));
}

// Brings the row to a consistent state just before it is saved, whatever the screen allowed. It
// works in one direction: a permission that is off pulls its dependents down, but one that is on
// never raises them, so a dependent left at 0 stays at 0. Call it after the last change to the
// fields, since a later edit could bring back a combination that it has just cleared. Running it
// twice gives the same result as running it once.
void ForcaDependentes(data::TDataSet *d, bool orcamentoMarcado) {
    // Only "1" counts as on, with spaces around it ignored. An empty text, "0" or any other
    // content is off, so a column that was never filled in also switches its dependents off.
    auto zero = [d](const char *c) { return d->FieldByName(QLatin1String(c)).AsString().trimmed() != "1"; };
    // The flag is tested first for a reason: most permissions have an empty depende, and the short
    // circuit keeps that empty name from reaching FieldByName. An entry that sets the flag must
    // therefore name a column. With PESO_MANUAL at "0" and OBRIGA_NUMERO_CAIXA_RECEPCAO at "1",
    // the second becomes 0; with PESO_MANUAL at "1" it keeps its value. A single pass is enough,
    // in any order, because no permission depended on here is itself reset; a chain of dependents
    // would need the upper one listed before the lower.
    for (const Permissao &p : Permissoes())
        if (p.zeraNaGravacao && zero(p.depende)) d->FieldByName(QLatin1String(p.coluna)).SetAsInteger(0);
    // Without the right to approve payments the approval mode has no meaning, so it goes back to
    // "N", the same value a new row gets. When the right is on, the chosen mode is kept as it is.
    if (zero("APROVACAO_PAGAMENTO")) d->FieldByName(QStringLiteral("APROVACAO_MODO")).SetAsString("N");
    // The permission table has no column that tells whether budget approval is ticked, which is
    // why the caller passes the answer in. A false discards the mode stored in the row, so a
    // caller must pass the real state and not a convenient default.
    if (!orcamentoMarcado) d->FieldByName(QStringLiteral("APROVACAO_ORCAMENTO")).SetAsString("N");
    // Unlike the two modes above, this one hangs on no permission: a value already present is
    // kept, and only a blank one is filled in. That covers rows that did not get their values from
    // PadroesNovaLinha.
    data::TField &liberacao = d->FieldByName(QStringLiteral("LIBERACAO_MODO"));
    if (liberacao.AsString().trimmed().isEmpty()) liberacao.SetAsString("N");
}

// Builds the caption of the permission to change an integrated shipment, naming the routing layout
// when one is known. The caller gets a complete text in every case, never an empty one.
QString LegendaRomaneioIntegrado(bool temParametros, const QVariant &layout) {
    // The same words stand in the table as the caption of PERMITE_ALTERAR_ROM_INTEGRADO; change
    // both together, or the text will depend on which of the two a screen uses.
    QString legenda = QStringLiteral("Permite alterar Romaneio já Integrado");
    // Without parameters the layout is not looked at, so the caller may pass a null or leftover
    // value.
    if (!temParametros) return legenda;
    // Null is taken as 0, and text that isn't a number also converts to 0; both end in the default
    // branch with the plain caption, as does a number without a case, such as 7. Each suffix
    // starts with a space because it is joined directly to the caption: layout 1 gives "Permite
    // alterar Romaneio já Integrado no Roteirizador".
    switch (layout.isNull() ? 0 : layout.toInt()) {
    case 1:
        return legenda + QStringLiteral(" no Roteirizador");
    case 2:
        return legenda + QStringLiteral(" no Roteirizador Visilog");
    case 3:
        return legenda + QStringLiteral(" no Pathfind");
    default:
        return legenda;
    }
}

// The two lists have the same length and both start with "Não", so a position valid in one is
// valid in the other, though its meaning changes: position 1 reads "1º Aprovação" in the first and
// "Financeiro" in the second, position 3 "3º Aprovação" or "Ambas". Keep the order and the length
// equal when editing, and add new entries at the end, so that the existing positions keep their
// texts.
QStringList ItensAprovacaoPedido(bool agronegocio) {
    if (agronegocio)
        return {QStringLiteral("Não"), QStringLiteral("1º Aprovação"), QStringLiteral("2º Aprovação"),
                QStringLiteral("3º Aprovação")};
    // Here the entries name who approves and not a step in a sequence, with the last one joining
    // the two before it.
    return {QStringLiteral("Não"), QStringLiteral("Financeiro"), QStringLiteral("Comercial"),
            QStringLiteral("Ambas")};
}

} // namespace funcionario
