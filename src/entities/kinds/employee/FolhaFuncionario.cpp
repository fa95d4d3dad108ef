/*
 * Holds payroll rules and tables that work without a screen or a database. The date calculation is
 * a pure function of its arguments, while the two lists are constant tables, built on first use
 * and returned by reference, so callers may keep pointers into them.
 */
#include "entities/kinds/employee/FolhaFuncionario.h"

namespace funcionario {

// Both periods count their first and last day, hence the "- 1" on each end. Admission on 1 March
// with 45 days ends on 14 April; with no extension given, the remaining 45 days run from 15 April
// to 29 May. An extension of 60 would be cut to the same 45.
Experiencia CalculaProrrogacao(const QDate &admissao, int diasPrimeiroPeriodo,
                               const QVariant &diasProrrogacao) {
    constexpr int kLimite = 90;
    Experiencia e;
    e.inicio = admissao;
    e.final = admissao.addDays(diasPrimeiroPeriodo - 1);
    // Blank text is treated like null and takes the remainder; text that isn't a number converts
    // to 0 and so means no extension.
    int dias = diasProrrogacao.isNull() || diasProrrogacao.toString().trimmed().isEmpty()
                   ? kLimite - diasPrimeiroPeriodo
                   : diasProrrogacao.toInt();
    if (dias > 0) {
        if (diasPrimeiroPeriodo + dias > kLimite) dias = kLimite - diasPrimeiroPeriodo;
        e.inicioProrrogacao = e.final.addDays(1);
        e.finalProrrogacao = e.inicioProrrogacao.addDays(dias - 1);
    }
    // This must stay a second test and not an else: the cut above can itself bring the days to 0
    // or below. A first period of 100 with 10 more gives 90 - 100 = -10, and the dates just set
    // have to be emptied again.
    if (dias <= 0) {
        dias = 0;
        e.inicioProrrogacao = QDate();
        e.finalProrrogacao = QDate();
    }
    e.diasProrrogacao = dias;
    return e;
}

const std::vector<FlagFolha> &FlagsCalculo() {
    // The last value is what a new row starts with; only the salary advance, overtime,
    // confederative and union contribution flags start at 1.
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

const std::vector<CampoFolha> &CamposFolha() {
    // The six strings are matched to the fields by position, so a swapped pair still compiles. In
    // the CAGED entry the row's column (ID_CAGED_ADMISSAO) differs from the key of its table
    // (ID_CAGED); in the others the two names are equal. The union is described by NOME instead of
    // DESCRICAO.
    static const std::vector<CampoFolha> c = {
        {"ID_TIPO_FOLHA", "Tipo Folha", "DESCRICAO_TIPO_FOLHA", "VORNA_RH.TIPO_FOLHA", "ID_TIPO_FOLHA",
         "DESCRICAO"},
        {"ID_SINDICATO", "Sindicato", "NOME_SINDICATO", "VORNA_RH.SINDICATO", "ID_SINDICATO", "NOME"},
        {"ID_TIPO_FUNCIONARIO", "Tipo", "DESCRICAO_TIPO_FUNCIONARIO", "VORNA_RH.TIPO_FUNCIONARIO",
         "ID_TIPO_FUNCIONARIO", "DESCRICAO"},
        {"ID_CARGO", "Cargo", "DESCRICAO_CARGO", "VORNA_RH.CARGO", "ID_CARGO", "DESCRICAO"},
        {"ID_HORARIO_TRABALHO", "Horário", "DESCRICAO_HORARIO_TRABALHO", "VORNA_RH.HORARIO_TRABALHO",
         "ID_HORARIO_TRABALHO", "DESCRICAO"},
        {"ID_TIPO_PAGAMENTO", "Tipo Pagamento", "DESCRICAO_TIPO_PAGAMENTO", "VORNA_RH.TIPO_PAGAMENTO",
         "ID_TIPO_PAGAMENTO", "DESCRICAO"},
        {"ID_JORNADA_TRABALHO", "Jornada", "DESCRICAO_JORNADA_TRABALHO", "VORNA_RH.JORNADA_TRABALHO",
         "ID_JORNADA_TRABALHO", "DESCRICAO"},
        {"ID_PLANO_SAUDE", "Plano Saúde", "DESCRICAO_PLANO_SAUDE", "VORNA_RH.PLANO_SAUDE", "ID_PLANO_SAUDE",
         "DESCRICAO"},
        {"ID_CATEGORIA_TRABALHADOR", "Categoria Trabalhador", "DESCRICAO_CATEGORIA",
         "VORNA_RH.CATEGORIA_TRABALHADOR", "ID_CATEGORIA_TRABALHADOR", "DESCRICAO"},
        {"ID_CAGED_ADMISSAO", "Caged", "DESCRICAO_CAGEDA", "VORNA_RH.CAGED", "ID_CAGED", "DESCRICAO"},
    };
    return c;
}

} // namespace funcionario
