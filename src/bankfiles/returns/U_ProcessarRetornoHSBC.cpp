/*
 * Adapts the shared CNAB 240 reader to HSBC, starting from Banco do Brasil's layout and changing
 * what differs. The file header sets TipoRetorno, and each lote header sets the service type used
 * for the details after it. Grading and the processing button then follow TipoRetorno, so the
 * lines must be read in file order.
 */
#include "bankfiles/returns/U_ProcessarRetornoHSBC.h"

#include "bankfiles/returns/ProcessamentoRetorno.h"
#include "frame/K40213_QV52704.h"

namespace retorno {

const QString RotuloConsistencia = QStringLiteral("Consistência de Arquivo");

LayoutCnab240 LayoutHsbc() {
    LayoutCnab240 l = LayoutBrasil();
    l.nome = QStringLiteral("hsbc");
    l.bancos = {399};
    l.Remove('O');
    l.Remove('N');
    SegmentoCnab240 &a = l.Segmento('A');
    a.item = {74, 89};
    // An empty position means the layout has no such field.
    a.digitoAgencia = {};
    // integer part and decimals side by side: one amount in hundredths
    a.valorDocumento = a.valorPagamento = {122, 134};
    a.dataOcorrencia = {94, 101};
    SegmentoCnab240 &j = l.Segmento('J');
    j.valorDocumento = j.valorPagamento = {155, 167};
    l.item = ItemNumero::Digitos;
    l.j52 = RegraJ52::Nunca;
    l.leCabecalho = true;
    l.marcaAgendamento = false;
    l.dataEmBrancoGradua = true;
    l.codigos = 1;
    return l;
}

void LeitorHsbc::Cabecalho(const QString &linha, Execucao &ex) {
    LeitorCnab240::Cabecalho(linha, ex);
    const qint64 tipo = ex.NumeroObrigatorio(linha, 181, 181, QStringLiteral("tipo do arquivo"));
    ex.DefineTipo(int(tipo), tipo == 1 ? RotuloConsistencia : RotuloPagamentos);
}

std::optional<Detalhe> LeitorHsbc::Classifica(const QString &linha, Execucao &ex) {
    // Updated before the base classifies the line, so later details use this lote's service; a
    // blank service clears the previous lote's.
    if (Execucao::Cru(linha, 8, 8) == QLatin1String("1")) {
        loteVisto_ = true;
        servico_ = Execucao::Campo(linha, 10, 11);
        linhaServico_ = ex.numeroLinha;
    }
    std::optional<Detalhe> d = LeitorCnab240::Classifica(linha, ex);
    // the lote says what its items are
    if (d && servico_ == QLatin1String("50")) {
        // Replaces the base's choice of lookup, so the key is sought among the transfers alone.
        d->busca = TipoBusca::ItemTransferencia;
        d->tambemTransferencia = false;
    }
    return d;
}

void LeitorHsbc::Preenche(const Detalhe &d, const ItemLocalizado &item, LinhaRetorno &row, Execucao &ex) {
    LeitorCnab240::Preenche(d, item, row, ex);
    if (d.busca != TipoBusca::ItemTransferencia && !loteVisto_)
        row.TIPO.clear(); // no lote header yet: an item of no kind
    if (!servico_.isEmpty()) {
        const std::optional<qint64> servico = NumeroInteiro(servico_);
        if (!servico) {
            // Points the run back at the lote header, where the bad text lies, instead of the
            // detail being filled. This happens only when a matched detail needs the service type.
            ex.numeroLinha = linhaServico_;
            ex.FalhaCampo(QStringLiteral("tipo de serviço do lote"), 10, 11, servico_,
                          QStringLiteral("um número"));
        }
        row.TIPO_DOCUMENTO = *servico;
    }
}

void LeitorHsbc::Gradua(const QString &linha, const SegmentoCnab240 &seg, LinhaRetorno &row, Execucao &ex) {
    if (!DeveGraduar(linha, seg, ex)) return;
    // a consistency report accepts by "BD", a payment confirmation by "00"
    const bool consistencia = ex.TipoRetorno == 1;
    // Only the first code is compared: in a consistency report "00" is rejected, and that
    // rejection is what later enables processing.
    if (row.IR1 == (consistencia ? QLatin1String("BD") : QLatin1String("00"))) {
        Aprova(linha, seg, row, ex);
    } else {
        Rejeita(row);
        if (consistencia) rejeitou_ = true;
    }
}

void LeitorHsbc::Final(Execucao &ex) {
    LeitorCnab240::Final(ex);
    // Set after the base's Final so that this decision stands: type 1 without rejections leaves
    // the button off.
    ex.bProcessa = ex.TipoRetorno != 1 || rejeitou_;
}

} // namespace retorno

void ProcessarRetornoHsbc(TF_Processar_Retorno **F) {
    retorno::LeitorHsbc leitor;
    retorno::ExecutaRetorno(F ? *F : nullptr, leitor);
}

extern "C" void ex_processar_retorno_hsbc(TF_Processar_Retorno **F) {
    frame::ExecutaExportacao("ex_processar_retorno_hsbc", [F] { ProcessarRetornoHsbc(F); });
}
