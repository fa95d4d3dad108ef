#include "entities/kinds/employee/FolhaFuncionario.h"

namespace funcionario {

Experiencia CalculaProrrogacao(const QDate &admissao, int diasPrimeiroPeriodo,
                               const QVariant &diasProrrogacao) {
    constexpr int kLimite = 90;
    Experiencia e;
    e.inicio = admissao;
    e.final = admissao.addDays(diasPrimeiroPeriodo - 1);
    int dias = diasProrrogacao.isNull() || diasProrrogacao.toString().trimmed().isEmpty()
                   ? kLimite - diasPrimeiroPeriodo
                   : diasProrrogacao.toInt();
    if (dias > 0) {
        if (diasPrimeiroPeriodo + dias > kLimite) dias = kLimite - diasPrimeiroPeriodo;
        e.inicioProrrogacao = e.final.addDays(1);
        e.finalProrrogacao = e.inicioProrrogacao.addDays(dias - 1);
    }
    if (dias <= 0) {
        dias = 0;
        e.inicioProrrogacao = QDate();
        e.finalProrrogacao = QDate();
    }
    e.diasProrrogacao = dias;
    return e;
}

const std::vector<FlagFolha> &FlagsCalculo() {
    static const std::vector<FlagFolha> f = {
        {"POSSUI_ADICIONAL_PERICULOSIDAD", "Possui Adicional Periculosidade", 0},
        {"POSSUI_ADICIONAL_INSALUBRIDADE", "Possui Adicional Insalubridade", 0},
        {"CONTRIBUI_PREVIDENCIA", "Contribui Previdência", 0},
        {"CONTRIBUI_MENSALIDADE", "Contribui Mensalidade Social", 0},
        {"UTILIZA_VALE_TRANSPORTE", "Utiliza Vale Transporte", 0},
        {"RECEBE_CESTA_BASICA", "Recebe Cesta Básica", 0},
        {"RECEBE_ADIANTAMENTO_SALARIAL", "Recebe Adiantamento Salarial", 1},
        {"RECEBE_HORA_EXTRA", "Recebe Hora Extra", 1},
        {"CARTAO_PONTO_AUTOMATICO", "Cartão Ponto Automático", 0},
        {"CONTRIBUI_CONFEDERATIVA", "Contribui Confederativa", 1},
        {"UTILIZA_VALE_REFEICAO", "Utiliza Vale Refeição", 0},
        {"RECEBE_GRATIFICACAO_FUNCAO", "Recebe Gratificação Função", 0},
        {"CONTRIBUI_SINDICAL", "Contribui Sindical", 1},
    };
    return f;
}

} // namespace funcionario
