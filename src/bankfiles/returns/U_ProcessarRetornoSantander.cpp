/*
 * Adapts the common CNAB 240 reader by changing positions in the layout LayoutBrasil gives and by
 * settling the kind of return. Inicio assumes a scheduling return, Classifica sets pagamento_ once
 * a detail carries "00", and Final derives both TipoRetorno and bProcessa from that flag. A file
 * without a paid detail is thus not marked for processing.
 */
#include "bankfiles/returns/U_ProcessarRetornoSantander.h"

#include "bankfiles/returns/ProcessamentoRetorno.h"
#include "frame/K40213_QV52704.h"

namespace retorno {

LayoutCnab240 LayoutSantander() {
    LayoutCnab240 l = LayoutBrasil();
    l.nome = QStringLiteral("santander");
    l.bancos = {33};
    l.Segmento('A').valorDocumento = {120, 134};

    SegmentoCnab240 &j = l.Segmento('J');
    j.banco = {1, 3};
    j.valorDocumento = {100, 114};

    // a slip or tribute of its own layout, after the credits
    SegmentoCnab240 i{'I'};
    i.item = {136, 155};
    i.fornecedor = {33, 72};
    i.banco = {1, 3};
    i.valorDocumento = i.valorPagamento = {113, 127};
    i.vencimento = i.dataOcorrencia = {128, 135};
    i.campoTotal = FormaCampoTotal::Nome;
    // Inserting can move the elements, so the reference j must not be used after this line, and o
    // is taken only below it.
    l.segmentos.insert(l.segmentos.begin() + 1, i);

    SegmentoCnab240 &o = l.Segmento('O');
    o.banco = {1, 3};
    // Segment O has no agency or account range, and its total field takes the name form to match.
    o.agencia = o.conta = {};
    o.bancoProprio = 0;
    o.campoTotal = FormaCampoTotal::Nome;

    l.item = ItemNumero::Digitos;
    l.j52 = RegraJ52::MovimentoEmBranco;
    l.leCabecalho = true;
    l.marcaAgendamento = false;
    l.dataEmBrancoGradua = true;
    return l;
}

void LeitorSantander::Inicio(Execucao &ex) {
    ex.TipoRetorno = 1;
    ex.tipoDefinido = true;
}

std::optional<Detalhe> LeitorSantander::Classifica(const QString &linha, Execucao &ex) {
    // The base reader decides first whether the line is a detail, so a "00" on another kind of
    // line cannot set the flag.
    std::optional<Detalhe> d = LeitorCnab240::Classifica(linha, ex);
    // a paid detail makes it a payment confirmation; the others leave the caption
    if (d && LinhaTemCodigo(linha, QStringLiteral("00"))) {
        ex.DefineTipo(0, RotuloPagamentos);
        pagamento_ = true;
    }
    return d;
}

void LeitorSantander::Gradua(const QString &linha, const SegmentoCnab240 &seg, LinhaRetorno &row,
                             Execucao &ex) {
    if (!DeveGraduar(linha, seg, ex)) return;
    // Only "00" approves; a row with other codes alone is rejected, once DeveGraduar has let it
    // through.
    if (TemCodigo(row, QStringLiteral("00")))
        Aprova(linha, seg, row, ex);
    else
        Rejeita(row);
}

void LeitorSantander::Final(Execucao &ex) {
    // The base step runs first so that the two values set below are the ones that stand.
    LeitorCnab240::Final(ex);
    ex.TipoRetorno = pagamento_ ? 0 : 1;
    ex.bProcessa = pagamento_;
}

} // namespace retorno

void ProcessarRetornoSantander(TF_Processar_Retorno **F) {
    retorno::LeitorSantander leitor;
    retorno::ExecutaRetorno(F ? *F : nullptr, leitor);
}

extern "C" void ex_processar_retorno_santander(TF_Processar_Retorno **F) {
    frame::ExecutaExportacao("ex_processar_retorno_santander", [F] { ProcessarRetornoSantander(F); });
}
