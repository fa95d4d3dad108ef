/*
 * Decides which slip actions a title allows and words the refusals, without reading the database
 * or a screen. Callers fill a state structure first; the answer is either a set of enabled buttons
 * or an optional refusal, where absence means the action may go on. Checks run in a fixed order
 * and the first that fails gives the text, so moving one changes the message the user sees.
 */
#include "receivables/titles/RegrasBoletoTitulo.h"

namespace receber {

// All five actions start with the same answer, and the two special cases then narrow or replace
// it. Kind "CO" or origin "F" is enough alone; the other route needs a collection kind, no
// outgoing invoice and "METODO_A" together.
BotoesBoleto HabilitaBotoesBoleto(const EstadoBoletoTitulo &e) {
    const bool todos = (e.temEspecieCobranca && !e.temNotaSaida && e.calculoFaturamento == QLatin1String("METODO_A")) ||
                       e.tipoEspecie.trimmed() == QLatin1String("CO") || e.origem.trimmed() == QLatin1String("F");
    BotoesBoleto b{todos, todos, todos, todos, todos};
    if (e.consultaParametrosCobranca) {
        // Viewing keeps the general answer. This case is tested first, so an authorization code
        // changes nothing here.
        b.envia = b.atualizar = b.substituir = b.complementar = false;
    } else if (e.temCodigoAutorizacao) {
        // Starts again from all false: viewing and sending are enabled even when the general rule
        // gave nothing, and the other three are off even when it allowed them.
        b = BotoesBoleto{};
        b.visualiza = b.envia = true;
    }
    return b;
}

namespace {
// Shared by updating and substituting, which both refuse a title with receipts and point to the
// complementary slip.
const char *const kComHistorico = "Operação não permitida porque o título já possui histórico de recebimento. Por "
                                  "favor utilize a opção Complementar!";
RecusaBoleto Informa(const QString &t) { return RecusaBoleto{t, false, false}; }
} // namespace

std::optional<RecusaBoleto> RecusaAtualizarBoleto(bool temHistorico, bool instrucaoValor) {
    // History comes first because the next text also offers Substituir, which
    // RecusaComplementoBoleto refuses for a title with receipts.
    if (temHistorico) return Informa(QString::fromUtf8(kComHistorico));
    if (instrucaoValor)
        return Informa(QStringLiteral("Operação não permitida porque o valor original do título já foi modificado. "
                                      "Por favor utilize a opção Substituir ou Complementar!"));
    return std::nullopt;
}

std::optional<RecusaBoleto> RecusaComplementoBoleto(char processo, const EstadoComplementoBoleto &e) {
    // Anything other than 'C' is handled as a substitute.
    const bool complementar = processo == 'C';
    if (!e.temBoleto)
        return Informa(QStringLiteral("Não é permitido gerar um complemento se não foi gerado boleto! Por favor, "
                                      "verifique!"));
    if (e.originadoDeBoleto)
        return RecusaBoleto{QStringLiteral("Não é permitido gerar um Boleto ") +
                                (complementar ? QStringLiteral("Complementar") : QStringLiteral("Substituto")) +
                                QStringLiteral(" de um Título que foi originado de um Boleto Substituto ou "
                                               "Complementar! "),
                            true, true};
    if (complementar && !e.temHistorico)
        return Informa(QStringLiteral("Operação não permitida porque o título não possui histórico de recebimento! "
                                      "Por favor utilize a opção Substituir!"));
    if (!complementar && e.temHistorico) return Informa(QString::fromUtf8(kComHistorico));
    // The one way through: withdrawn from the bank and still with an amount above zero. Everything
    // after this line merely picks the text.
    if (e.retiradaBanco && e.valorAtualizado > data::Currency()) return std::nullopt;
    const QString codigo = e.codigoInstrucaoCancelamento;
    // One text covers both causes here, while a substitute gets separate ones. With the withdrawal
    // present and an updated value of 0, 'C' gets this joint text and 'S' is told the title is
    // already settled.
    if (complementar)
        return Informa(QStringLiteral("Operação não permitida! O título não possui a instrução (") + codigo +
                       QStringLiteral(") de retirada do banco, ou já está baixado. Por favor verifique!"));
    if (e.retiradaBanco)
        return Informa(QStringLiteral("Operação não permitida porque o título já foi baixado. Por favor verifique!"));
    return Informa(QStringLiteral("Operação não permitida! O título não possui a instrução (") + codigo +
                   QStringLiteral(") de retirada do banco. Por favor verifique!"));
}

// The kind is padded with zeros to five digits, 12 giving "00012"; a longer number is shown whole.
QString MensagemContaNaoHomologada(const QString &numeroConta, qint64 especieCobranca) {
    return QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta \" ") + numeroConta +
           QStringLiteral(" \", espécie de cobrança ") + QStringLiteral("%1").arg(especieCobranca, 5, 10, QLatin1Char('0')) +
           QStringLiteral(" e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!");
}

} // namespace receber
