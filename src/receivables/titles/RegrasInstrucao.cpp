/*
 * Holds the decisions about collection instructions as functions of values the caller has already
 * read, with no database or screen access. The checks before writing and deleting return the first
 * refusal met, or nothing when the operation may proceed. For a return of goods, one function
 * picks the instruction, another the complement text, and a third tells whether the sum of the
 * instructions must be compared with the return's total. Codes typed as text are mostly trimmed
 * and upper-cased before they are compared.
 */
#include "receivables/titles/RegrasInstrucao.h"

#include "payables/titles/RegrasTituloPagar.h"

namespace receber {

namespace {

// Any other setting, an empty one included, selects the opposite calculation in EncargosInstrucao.
bool MetodoC(const QString &metodo) {
    return metodo.trimmed().toUpper() == QLatin1String("METODO_C");
}

QString Aspas(const QString &t) {
    return QLatin1Char('"') + t + QLatin1Char('"');
}

} // namespace

Currency Truncar(Currency valor) {
    return valor.ArredondaMeioAcima(2);
}

// An absent `valor` means the rule sets no text, which differs from setting an empty one.
PreparoComplemento PreparaComplemento(int complemento, const QString &tipo) {
    PreparoComplemento p;
    if (complemento != 1) {
        // The edit stays disabled and gets a dot, so it is not blank.
        p.valor = QStringLiteral(".");
        return p;
    }
    p.habilitado = true;
    const QString t = tipo.trimmed().toUpper();
    // A kind other than 'D' and 'V' leaves the edit enabled with no mask and no preset.
    if (t == QLatin1String("D")) p.mascara = QStringLiteral("99/99/0000");
    if (t == QLatin1String("V")) {
        p.valor = QStringLiteral(".");
        p.somenteLeitura = true;
    }
    return p;
}

QString MensagemPermissao(const QString &usuario, const QString &descricao) {
    return QStringLiteral("Operação não permitida! Usuário: ") + Aspas(usuario) +
           QStringLiteral(", não tem permissão na instrução de cobrança: ") + Aspas(descricao) +
           QStringLiteral(".  Por favor, verifique");
}

QString MensagemPermissaoExclusao(const QString &usuario) {
    return QStringLiteral("Operação não permitida! Usuário: ") + Aspas(usuario) +
           QStringLiteral(", não tem permissão na instrução de cobrança.  Por favor, verifique!");
}

QString MensagemBoletim() {
    return QStringLiteral("Esta instrução foi gerada através da uma devolução financeira, utilize este programa "
                          "(Devolução Financeira) para efetuar a manutenção da instrução.");
}

// The order counts: without a code there is no instruction whose permission or kind could be
// judged, so that test comes first. The complement is tested last, so the user is asked to fill it
// in only for an instruction that is otherwise accepted.
std::optional<RecusaInstrucao> AntesGravarInstrucao(const InstrucaoGravar &i) {
    if (!i.temCodigo)
        return RecusaInstrucao{QStringLiteral("É necessário informar uma instrução de cobrança! Por Favor verifique! ."),
                               true, {}};
    // Just 0 refuses; the field's default of 1 lets the row through.
    if (i.permissao == 0) return RecusaInstrucao{MensagemPermissao(i.usuario, i.descricao), false, {}};
    if (i.campoModificacao.trimmed().toUpper() == QLatin1String("I"))
        return RecusaInstrucao{QStringLiteral("ATENÇÃO: Instrução que altera a espécie de cobrança do titulo deverá "
                                              "ser cadastrada a partir do programa específico para inclusão de "
                                              "instruções -> \"Cadastro de Instruções\""),
                               false, QStringLiteral(".:: Atenção ::.")};
    if (i.temBoletim) return RecusaInstrucao{MensagemBoletim(), true, {}};
    // An instruction that takes no complement passes with an empty one.
    if (i.complementoFocavel && i.complementoVazio)
        return RecusaInstrucao{
            QStringLiteral("É necessário preencher o complemento para esta instrução! Por Favor verifique! ."), true,
            {}};
    return std::nullopt;
}

std::optional<RecusaInstrucao> AntesExcluirInstrucao(const InstrucaoExcluir &i) {
    // the button's state is not trusted: a row sent to or back from the bank,
    // or a consulting list, is refused here as well
    if (i.consulta || i.temRetorno || i.temRemessa)
        return RecusaInstrucao{QStringLiteral("Instrução já enviada ao banco ou retornada: exclusão não permitida."),
                               true, {}};
    // A right of the employee over deletions in general, while the next check concerns the
    // instruction itself. Both have to hold.
    if (!i.permiteExcluir)
        return RecusaInstrucao{QStringLiteral("Usuário não possui permissão para excluir a Instrução !"), false, {}};
    if (i.permissao == 0) return RecusaInstrucao{MensagemPermissaoExclusao(i.usuario), false, {}};
    // Instructions that update the title are undone last in, first out. With two of them created
    // at 10:00 and 11:00, the 10:00 one is refused until the other is gone. Rows that do not
    // update the title are free of this order.
    if (i.atualizaTitulo && i.ultimaCriacaoAtualiza != i.criacao)
        return RecusaInstrucao{
            QStringLiteral("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do "
                           "titulo devem ser excluídas de acordo com a ordem de criação das mesmas, a última criada "
                           "deverá ser a primeira a ser excluída."),
            true, {}};
    if (i.temBoletim) return RecusaInstrucao{MensagemBoletim(), true, {}};
    return std::nullopt;
}

BotoesInstrucao BotoesLinhaInstrucao(bool temLinha, bool temRetorno, bool temRemessa, bool consulta,
                                     int aprovacaoPagamento, bool necessitaAprovacao,
                                     const QString &situacaoAprovacao) {
    BotoesInstrucao b;
    // Repeats the row conditions of AntesExcluirInstrucao, so the two must change together. The
    // permission checks are left to that function, which means an enabled button can still end in
    // a refusal.
    b.exclui = temLinha && !temRetorno && !temRemessa && !consulta;
    if (temLinha)
        b.modifica = aprovacaoPagamento == 0 ||
                     !(necessitaAprovacao && situacaoAprovacao.trimmed().toUpper() == QLatin1String("A"));
    return b;
}

// Each charge looks at its own method setting, so interest and fine can follow different methods
// in the same call. A zero figure is calculated like any other and does not keep an earlier
// amount.
EncargosEspecie EncargosInstrucao(Currency valorTitulo, Currency percentualMora, Currency multa,
                                  const QString &calculoMora, const QString &calculoMulta) {
    EncargosEspecie e;
    e.mora = MetodoC(calculoMora) ? titulos::Percentual(valorTitulo, percentualMora) : percentualMora;
    e.multa = MetodoC(calculoMulta) ? multa : titulos::Percentual(valorTitulo, multa);
    return e;
}

std::optional<qint64> InstrucaoDevolucao(const Devolucao &d, const ParametrosDevolucao &p, bool eletronica) {
    const auto escolhe = [eletronica](const std::optional<qint64> &com, const std::optional<qint64> &sem) {
        return eletronica ? com : sem;
    };
    // Must precede the next test, which also accepts type 0: a return for weight loss would
    // otherwise get the partial or integral instruction. Type 1 is not affected by the weight
    // flag.
    if ((d.tipo == 0 && d.quebraPeso) || d.tipo == 6)
        return escolhe(p.classificacaoComEnvio, p.classificacaoSemEnvio);
    // For example, type 0 with extension 1 and no electronic collection gives `integralDeposito`.
    // When the company left that column null the result is absent too, just as for a type with no
    // rule.
    if (d.tipo == 0 || d.tipo == 1)
        return d.extensao == 1 ? escolhe(p.integral, p.integralDeposito) : escolhe(p.parcial, p.parcialDeposito);
    if (d.tipo == 8) return escolhe(p.outraVendaComEnvio, p.outraVendaSemEnvio);
    return std::nullopt;
}

QString ComplementoDevolucao(const Devolucao &d, Currency valor, Currency abatimento, Currency valorAberto) {
    // Composition "O" overrides grouping, extension and type, so it is tested before them.
    if (d.composicao.trimmed().toUpper() == QLatin1String("O")) return Truncar(d.descontoSobrepreco).ToDisplayText();
    if (d.agrupado != 1) {
        if (d.extensao == 1 || d.tipo == 3 || d.tipo == 6) {
            // Capped at the open amount: a discount of 100 plus 10 of ICMS-ST gives 110, but a
            // title with 80 open gets 80.
            const Currency x = d.totalDesconto2 + d.totalIcmsSt;
            return valorAberto >= x ? titulos::FormataValor(x) : valorAberto.ToDisplayText();
        }
        return d.totalGeral.ToDisplayText();
    }
    // A grouped return must fit in what the abatement leaves of the title. With a value of 100, an
    // abatement of 30 and a discount of 80, the sum 110 is over 100 and the result is 70; a
    // discount of 50 fits and is returned unchanged.
    const Currency y = d.totalDesconto + abatimento;
    return valor < y ? (valor - abatimento).ToDisplayText() : d.totalDesconto.ToDisplayText();
}

std::optional<Currency> LeComplementoValor(const QString &texto) {
    QString t = texto.trimmed();
    // Dots are thousands separators only when there is a comma: "1.234,56" becomes "1234.56". They
    // go before the comma is turned into a dot, or the decimal point would be removed with them.
    // Without a comma, "1234.5" keeps its dot as the decimal point.
    if (t.contains(QLatin1Char(','))) t = t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    Currency v;
    if (!Currency::TryParse(t, v)) return std::nullopt;
    return v;
}

// Holds for ungrouped integral returns of types 0 and 1, leaving out composition "O", whose
// complement comes from a different figure.
bool ConfereSomaDevolucao(const Devolucao &d) {
    return d.agrupado == 0 && (d.tipo == 0 || d.tipo == 1) && d.extensao == 1 &&
           d.composicao.trimmed().toUpper() != QLatin1String("O");
}

QString MensagemSomaDevolucao(Currency soma, Currency totalDesconto) {
    return QStringLiteral("Valor da Instrução (R$ ") + titulos::FormataValor(soma) +
           QStringLiteral(") não confere com o Valor Total da Devolução (R$ ") + titulos::FormataValor(totalDesconto) +
           QStringLiteral("). Deseja Continuar!");
}

bool PodeExcluirComentario(bool temParametros, int permiteUsuario, int permiteOutros, bool listado, bool autor) {
    if (!temParametros) return false;
    // The two permissions are independent: an author barred by the first may still delete when
    // listed and the second is on.
    return (permiteUsuario == 1 && autor) || (permiteOutros == 1 && listado);
}

} // namespace receber
