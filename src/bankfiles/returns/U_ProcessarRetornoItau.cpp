#include "bankfiles/returns/U_ProcessarRetornoItau.h"

#include "bankfiles/returns/ProcessamentoRetorno.h"
#include "frame/K40213_QV52704.h"

namespace retorno {

LayoutCnab240 LayoutItau() {
    LayoutCnab240 l = LayoutBrasil();
    l.nome = QStringLiteral("itau");
    l.bancos = {341};
    l.Segmento('A').valorDocumento = {120, 134};
    l.Segmento('J').valorDocumento = {100, 114};

    SegmentoCnab240 &o = l.Segmento('O');
    o.item = {175, 194};
    o.fornecedor = {66, 95};
    o.bancoProprio = 341;
    o.valorDocumento = o.valorPagamento = {122, 136};
    o.vencimento = {96, 103};
    o.dataOcorrencia = {137, 144};

    SegmentoCnab240 &n = l.Segmento('N');
    n.item = {196, 215};
    n.fornecedor = {166, 195};
    // amounts of fourteen digits, as the bank's N records write them: fifteen
    // would take the first digit of the date at 100
    n.valorDocumento = {44, 57};
    n.valorPagamento = {86, 99};
    n.vencimento = n.dataOcorrencia = {100, 107};
    // The other tributes' N records place the amounts and dates of their own
    // forms: the principal and the total, the due date and the payment date.
    // Read at the GPS positions above they would take other fields.
    auto variante = [&](QStringList codigos, Pos documento, Pos pagamento, Pos vencimento, Pos data) {
        SegmentoCnab240 v = n;
        v.valorDocumento = documento;
        v.valorPagamento = pagamento;
        v.vencimento = vencimento;
        v.dataOcorrencia = data;
        l.tributos.push_back({std::move(codigos), v});
    };
    variante({QStringLiteral("02"), QStringLiteral("03")}, {64, 77}, {106, 119}, {120, 127}, {128, 135}); // DARF
    variante({QStringLiteral("05")}, {83, 96}, {125, 138}, {139, 146}, {147, 154});                       // GARE
    variante({QStringLiteral("07"), QStringLiteral("08")}, {67, 80}, {95, 108}, {109, 116}, {117, 124});  // IPVA, DPVAT

    l.item = ItemNumero::Texto;
    l.j52 = RegraJ52::Nunca; // every J is read
    l.leCabecalho = true;
    l.marcaAgendamento = false;
    l.dataEmBrancoGradua = true;
    return l;
}

void LeitorItau::Inicio(Execucao &ex) {
    ex.TipoRetorno = 1;
    ex.tipoDefinido = true;
}

std::optional<Detalhe> LeitorItau::Classifica(const QString &linha, Execucao &ex) {
    std::optional<Detalhe> d = LeitorCnab240::Classifica(linha, ex);
    // every detail read tells the kind of file, matched or not: the caption
    // is the last one's
    if (d) {
        if (LinhaTemCodigo(linha, QStringLiteral("00"))) {
            ex.DefineTipo(0, RotuloPagamentos);
            pagamento_ = true;
        } else {
            ex.DefineTipo(1, RotuloAgendamento);
        }
    }
    return d;
}

void LeitorItau::Gradua(const QString &linha, const SegmentoCnab240 &seg, LinhaRetorno &row, Execucao &ex) {
    if (!DeveGraduar(linha, seg, ex)) return;
    if (TemCodigo(row, QStringLiteral("00")) || TemCodigo(row, QStringLiteral("BD"))) {
        Aprova(linha, seg, row, ex);
    } else {
        Rejeita(row);
        rejeitou_ = true;
    }
}

void LeitorItau::Final(Execucao &ex) {
    LeitorCnab240::Final(ex);
    ex.TipoRetorno = pagamento_ ? 0 : 1;
    ex.bProcessa = pagamento_ || rejeitou_;
}

} // namespace retorno

void ProcessarRetornoItau(TF_Processar_Retorno **F) {
    retorno::LeitorItau leitor;
    retorno::ExecutaRetorno(F ? *F : nullptr, leitor);
}

extern "C" void ex_processar_retorno_itau(TF_Processar_Retorno **F) {
    frame::ExecutaExportacao("ex_processar_retorno_itau", [F] { ProcessarRetornoItau(F); });
}
