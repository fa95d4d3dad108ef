/*
 * Reads a 500-position return in which the place of the fields depends on the record's group.
 * GrupoDe finds the group, Classifica stores its letter in the detail's segmento and takes the
 * item reference from the range ItemDo gives, and Preenche turns the letter back into the group to
 * read and grade the row. The enum values must therefore stay distinct single characters. Final
 * uses the counts kept by Classifica to fail a file that has lines but no record of type 1 or 2.
 */
#include "bankfiles/returns/U_ProcessarRetornoUnibanco.h"

#include "bankfiles/returns/ProcessamentoRetorno.h"
#include "frame/K40213_QV52704.h"

namespace retorno {

namespace {

constexpr int kBanco = 409;

// The records by where their fields lie: type "1", and type "2" by its kind.
enum Grupo : char { Tipo1 = '1', Comum = 'C', Kind9 = '9', Tributo = '6', Outro = '?' };

Grupo GrupoDe(const QString &linha) {
    // The type is tested first because position 65 tells the kind only in records of type "2". A
    // kind such as "5", or a blank one, ends as Outro.
    if (Execucao::Cru(linha, 1, 1) == QLatin1String("1")) return Tipo1;
    const QString tipo = Execucao::Cru(linha, 65, 65);
    // QString::contains finds an empty text in any string, so the size test keeps an empty field
    // from passing as Comum.
    if (tipo.size() == 1 && QStringLiteral("0123478").contains(tipo)) return Comum;
    if (tipo == QLatin1String("9")) return Kind9;
    if (tipo == QLatin1String("6")) return Tributo;
    return Outro;
}

Pos ItemDo(Grupo g) {
    switch (g) {
    case Tipo1:
        return {273, 282};
    case Comum:
        return {79, 93};
    case Kind9:
        return {231, 245};
    case Tributo:
        return {357, 367};
    default:
        // Outro has no item range, and Classifica skips the search key for it.
        return {};
    }
}

} // namespace

void LeitorUnibanco::ConfereLeiaute(const QString &cabecalho, Execucao &ex) {
    if (ArquivoDoCabecalho(cabecalho).leiaute != LeiauteCabecalho::Unibanco)
        RecusaOutroArquivo(cabecalho, QStringLiteral("um retorno de contas a pagar do Unibanco"), ex);
    // the paying bank after the company's account and name
    ConfereBanco(Execucao::Cru(cabecalho, 67, 69), {kBanco}, QStringLiteral("unibanco"), ex);
}

void LeitorUnibanco::Cabecalho(const QString &linha, Execucao &ex) {
    // the remittance's header: "1" then "REMESSA"
    if (Execucao::Cru(linha, 2, 2) == QLatin1String("1") &&
        Execucao::Cru(linha, 3, 9) == QLatin1String("REMESSA"))
        ex.Recusa(MsgArquivoRemessa);
}

std::optional<Detalhe> LeitorUnibanco::Classifica(const QString &linha, Execucao &ex) {
    const QString tipo = Execucao::Cru(linha, 1, 1);
    if (tipo != QLatin1String("1") && tipo != QLatin1String("2")) {
        // The trailer "9" and blank lines are expected, so they are left out of the count that
        // Final takes as a sign of another layout.
        if (tipo != QLatin1String("9") && !linha.trimmed().isEmpty()) ++outras_;
        return std::nullopt;
    }
    ++registros_;
    Detalhe d;
    d.linha = linha;
    const Grupo g = GrupoDe(linha);
    d.segmento = QLatin1Char(char(g));
    // a kind not in the layout finds no item, but is counted
    if (g != Outro) {
        const Pos p = ItemDo(g);
        // Nothing else in Classifica sets the search kind, and Preenche later chooses between
        // transfer and title by d.busca.
        ChaveDaReferencia(Execucao::Campo(linha, p.de, p.ate), d);
    }
    return d;
}

void LeitorUnibanco::Preenche(const Detalhe &d, const ItemLocalizado &item, LinhaRetorno &row, Execucao &ex) {
    const QString &l = d.linha;
    const Grupo g = Grupo(d.segmento.toLatin1());
    auto campo = [&](int de, int ate) { return Execucao::Campo(l, de, ate); };
    const Pos p = ItemDo(g);
    row.NUMERO_PAGAMENTO = campo(p.de, p.ate);

    QString status, dataGraduacao, vencimento;
    OrdemData ordem = OrdemData::DDMMAA;
    // The start of the due date is kept so that the text and the positions passed to ex.Data
    // agree: 399 means 399 to 404.
    int vencimentoDe = 0;
    if (g == Tipo1) {
        row.FORNECEDOR = campo(165, 194);
        row.BANCO = ex.Numero(l, 215, 217, QStringLiteral("banco"));
        row.AGENCIA = campo(195, 198);
        row.CONTA_CORRENTE = ex.Numero(l, 199, 204, QStringLiteral("conta corrente"));
        row.DIGITO_CONTA_CORRENTE = campo(205, 205);
        row.CAMPO_TOTAL = NumeroTexto(row.BANCO) + "/" + row.AGENCIA + "/" + NumeroTexto(row.CONTA_CORRENTE) +
                          "-" + row.DIGITO_CONTA_CORRENTE + "/" + row.FORNECEDOR;
        row.VALOR_DOCUMENTO = ex.Valor(l, 405, 417, QStringLiteral("valor do documento"));
        row.VALOR_PAGAMENTO = ex.Valor(l, 488, 500, QStringLiteral("valor do pagamento"));
        status = campo(376, 377);
        // A status of 17 or 22 only allows payment; the grading at the end decides. This branch
        // fills none of IR1 to IR5, so it adds no code that would reject the row.
        row.PROCESSAR = status == QLatin1String("17") || status == QLatin1String("22") ? 1 : 0;
        vencimentoDe = 399;
        dataGraduacao = campo(378, 383);
    } else {
        row.FORNECEDOR = g == Tributo ? campo(13, 42) : campo(106, 135);
        if (g == Tributo) {
            row.BANCO = kBanco;
            row.AGENCIA = campo(2, 5);
            row.CONTA_CORRENTE = ex.Numero(l, 6, 11, QStringLiteral("conta corrente"));
            row.DIGITO_CONTA_CORRENTE = campo(12, 12);
            // Only "1" and "2" name a tribute here; another value leaves CAMPO_TOTAL as it was.
            const QString tributo = Execucao::Cru(l, 334, 334);
            if (tributo == QLatin1String("1"))
                row.CAMPO_TOTAL = NumeroTexto(row.BANCO) + "/DARF/" + row.FORNECEDOR;
            else if (tributo == QLatin1String("2"))
                row.CAMPO_TOTAL = NumeroTexto(row.BANCO) + "/GPS/" + row.FORNECEDOR;
        } else {
            row.BANCO = ex.Numero(l, 44, 47, QStringLiteral("banco"));
            if (g == Comum) {
                row.AGENCIA = campo(48, 51);
                row.DIGITO_AGENCIA = campo(324, 324);
                row.CONTA_CORRENTE = ex.Numero(l, 52, 61, QStringLiteral("conta corrente"));
                row.DIGITO_CONTA_CORRENTE = campo(325, 325);
                row.CAMPO_TOTAL = FormaDadosBancarios(row);
            } else {
                row.CAMPO_TOTAL = FormaNome(row);
            }
        }
        row.VALOR_DOCUMENTO = ex.Valor(l, 66, 78, QStringLiteral("valor"));
        row.VALOR_PAGAMENTO = row.VALOR_DOCUMENTO;
        status = campo(376, 377);
        row.PROCESSAR = status == QLatin1String("52") ? 1 : 0;
        // The start of each two-character code is listed because the gaps are uneven. In kind 9
        // the second code is at 380 to 381 and the third at 383 to 384, with 382 skipped.
        static const int comuns[] = {384, 386, 388, 400, 402};
        static const int kind9[] = {378, 380, 383, 385, 387};
        const int *pos = g == Kind9 ? kind9 : comuns;
        // The pointers let one loop fill five separate fields, so their order must match the order
        // of the positions.
        QString *codigos[] = {&row.IR1, &row.IR2, &row.IR3, &row.IR4, &row.IR5};
        for (int i = 0; i < 5; ++i)
            *codigos[i] = campo(pos[i], pos[i] + 1);
        if (g == Tributo) {
            vencimentoDe = 351;
            // Tribute dates put the year first: "240315" is 15 March of year 24. The same six
            // positions serve as the due date and as the date tested for zeros.
            ordem = OrdemData::AAMMDD;
            dataGraduacao = campo(351, 356);
        } else {
            vencimentoDe = 253;
            // This date is only compared with zeros below; it is not the payment date.
            dataGraduacao = g == Kind9 ? campo(100, 105) : campo(351, 356);
        }
    }
    vencimento = campo(vencimentoDe, vencimentoDe + 5);
    row.DATA_VENCIMENTO = Execucao::DataOpcional(vencimento, ordem);
    row.TIPO = d.busca == TipoBusca::ItemTransferencia ? QStringLiteral("T") : QStringLiteral("D");
    row.TIPO_DOCUMENTO = 0;
    // The title number comes from the item found, not from the line: a transfer shows its transfer
    // item id, other searches the title's sequence number.
    row.NUMERO_TITULO = NumeroTexto(d.busca == TipoBusca::ItemTransferencia ? item.idItemPagamentoTransf
                                                                            : item.sequencialTituloPagar);
    if (d.busca != TipoBusca::ItemTransferencia)
        row.ID_TITULO_PAGAR_MODALIDADE = item.idTituloPagarModalidade;
    row.CODIGO_BANCO = kBanco;

    // A cut record or a date of zeros leaves the fields filled but SITUACAO unset.
    if (ex.RegistroCortado(l, TamanhoRegistro(), row.NUMERO_PAGAMENTO) ||
        dataGraduacao == QLatin1String("000000"))
        return;
    // an error code rejects; no code and a status that allows it pays on the due date
    if (!row.IR1.isEmpty()) {
        row.SITUACAO = QStringLiteral("REJEITADO");
    } else if (row.PROCESSAR.toInt() == 1) {
        row.DATA_PAGAMENTO =
            ex.Data(vencimento, vencimentoDe, vencimentoDe + 5, QStringLiteral("data de vencimento"), ordem);
        row.SITUACAO = QStringLiteral("OK");
    }
}

void LeitorUnibanco::Final(Execucao &ex) {
    // A file with just header, trailer or blank lines passes, as outras_ is still 0.
    if (registros_ == 0 && outras_ > 0)
        ex.Falha(QStringLiteral("O arquivo não está no leiaute Unibanco: nenhuma linha após o cabeçalho é um "
                                "registro de tipo 1 ou 2 desse leiaute."));
    ex.bProcessa = true;
}

} // namespace retorno

void ProcessarRetornoUnibanco(TF_Processar_Retorno **F) {
    retorno::LeitorUnibanco leitor;
    retorno::ExecutaRetorno(F ? *F : nullptr, leitor);
}

extern "C" void ex_processar_retorno_unibanco(TF_Processar_Retorno **F) {
    frame::ExecutaExportacao("ex_processar_retorno_unibanco", [F] { ProcessarRetornoUnibanco(F); });
}
