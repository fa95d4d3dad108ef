/*
 * Writes the HSBC records of a CNAB 240 payment file, each one a string laid out for 240
 * characters. Segmentos chooses the segments from the lote's modality, and RegistrosDoItem writes
 * them for one item under the number it is given. The amounts come ready in a ValoresItem.
 * ValorDoLote gives one item's amount by the same arithmetic as segments A and J, so the three
 * have to change together. No state is kept between calls; record counts and totals are passed in.
 */
#include "bankfiles/remittance/Cnab240Hsbc.h"

#include "bankfiles/remittance/CamposRegistro.h"

namespace remessa::hsbc {

using namespace campo;

namespace {

// The 14 digits of a CNPJ (a CPF zero-filled to them).
QString Cnpj14(const Campos &c, const char *coluna) {
    return Z(::FormataNumero15(c.Texto(coluna)).mid(1, 14), 14);
}
QString Inicio(const Campos &lote, int numero, const char *segmento) {
    return QStringLiteral("399") + Z(lote.Aparado("NUMERO_LOTE"), 4) + QLatin1Char('3') +
           Z(QString::number(numero), 5) + QLatin1String(segmento);
}
// Positions 18-72 of both headers.
QString Empresa(const Contexto &ctx) {
    const Campos &p = *ctx.parametro;
    return QStringLiteral("2") + Cnpj14(p, "CNPJ_EMPRESA") + Z(p.Aparado("IDENTIFICACAO_EMPRESA"), 6) + B(14) +
           Z(p.Aparado("CODIGO_AGENCIA"), 5) + B(1) + Z(p.Aparado("NUMERO_CONTA_HSBC"), 12) +
           E(p.Texto("DIGITO_CONTA_HSBC").left(1).toUpper(), 1) + B(1);
}
// Both amounts are converted to cents before the subtraction, which is then exact: 103.00 to pay
// with 5.00 of additions gives 98.00.
qint64 SemAcrescimos(const ValoresItem &v) {
    return C(v.bruto) - C(v.acrescimos);
}

} // namespace

ValoresItem CalculaValores(const Campos &item, const QDate &dataPagamento, const QDate &hoje) {
    return cnab240::CalculaValoresItemParcelas(item, dataPagamento, hoje, false);
}

// Only slips and modality 34 are singled out. Any other value, known or not, gets A and B, so the
// list is never empty.
QStringList Segmentos(const QString &m) {
    if (Em(m, {"30", "31"})) return {QStringLiteral("J")};
    if (m == QLatin1String("34")) return {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D")};
    return {QStringLiteral("A"), QStringLiteral("B")};
}

// Assembles the 44 characters from their parts: 3 + 1 + 1 + 4 + 10 + 25. The document value is
// written as the row has it, even when it is zero.
QString CodigoBarras(const Campos &item) {
    return Z(item.Aparado("CODIGO_BANCO_FORNECEDOR"), 3) + QLatin1Char('9') +
           E(item.Aparado("DIGITO_CODIGO_BARRA").left(1), 1) + Z(item.Aparado("FATOR_VENCIMENTO"), 4) +
           Dinheiro(item.Centavos("VALOR_DOCUMENTO"), 10) +
           E(::RemoveAcentos(item.Texto("CAMPO_LIVRE")).toUpper(), 25);
}

// With 103.00 to pay, 5.00 of additions and 2.00 of deductions, a slip counts 100.00, the title
// value in its segment J, and any other modality 98.00, the amount in its segment A.
qint64 ValorDoLote(const QString &m, const ValoresItem &v) {
    if (Em(m, {"30", "31"})) return C(v.bruto) - C(v.acrescimos) + C(v.deducoes);
    return SemAcrescimos(v);
}

QString HeaderArquivo(const Contexto &ctx) {
    const Campos &p = *ctx.parametro;
    return QStringLiteral("39900000") + B(9) + Empresa(ctx) + Texto(p.Texto("RAZAO_SOCIAL_EMPRESA"), 30) +
           Texto(p.Texto("BANCO"), 30) + B(10) + QLatin1Char('1') + Data(ctx.agora.date()) +
           ctx.agora.time().toString(QStringLiteral("hhmmss")) + Z(ctx.pagamento->Aparado("NUMERO_PAGAMENTO"), 6) +
           QStringLiteral("02001600CPGY2K") + B(63);
}

QString HeaderLote(const Contexto &ctx, const Campos &lote) {
    const Campos &p = *ctx.parametro;
    const QString m = Mod(lote);
    // Slip lotes have 01 here whatever FINALIDADE_DOC holds.
    return QStringLiteral("399") + Z(lote.Aparado("NUMERO_LOTE"), 4) + QStringLiteral("1C") +
           (Em(m, {"30", "31"}) ? QStringLiteral("01") : Z(lote.Aparado("FINALIDADE_DOC"), 2)) + m +
           QStringLiteral("020") + B(1) + Empresa(ctx) + Texto(p.Texto("RAZAO_SOCIAL_EMPRESA"), 30) + B(40) +
           Texto(p.Texto("ENDERECO"), 30) + B(20) + Texto(p.Texto("CIDADE"), 20) + Z(p.Aparado("CEP"), 5) +
           Z(p.Aparado("COMPLEMENTO_CEP"), 3) + Texto(p.Texto("UF"), 2) + QLatin1Char('N') + B(17);
}

QString SegmentoA(const Contexto &, const Campos &lote, const Campos &item, int numero, const ValoresItem &v) {
    // The account fields follow the item's own modality, whereas the choice of segments follows
    // the lote's.
    const QString m = Z(item.Aparado("MODALIDADE_PAGAMENTO"), 2);
    QString r = Inicio(lote, numero, "A") + QStringLiteral("000") + Texto(item.Texto("CODIGO_COMPENSACAO").left(3), 3) +
                Z(item.Aparado("CODIGO_BANCO_FORNECEDOR"), 3);
    // Agency and account are blanked out by separate lists. Modality 34 has zeros in both, 02 only
    // in the account, 05 only in the agency, and 07 has a zero agency with thirteen ones as
    // account and digit. Each account variant is 13 wide, so the payee's name stays at position
    // 44.
    r += Em(m, {"05", "07", "34"}) ? Zeros(5) : Z(item.Aparado("CODIGO_AGENCIA_FORNECEDOR"), 5);
    r += B(1);
    if (Em(m, {"02", "34"}))
        r += Zeros(12) + QLatin1Char('0');
    else if (m == QLatin1String("07"))
        r += QStringLiteral("1111111111111");
    else
        r += Z(item.Aparado("CONTA_CORRENTE_HSBC"), 12) + E(item.Aparado("DIGITO_CONTA_CORRENTE_HSBC").left(1), 1);
    r += B(1) + Nome(item, "RAZAO_SOCIAL_FAVORECIDO", 30) + E(item.Aparado("SEQUENCIAL_ITEM_PAGAMENTO"), 16) + B(4) +
         Data(item.Data("DATA_VENCIMENTO_SEM_FORMATO")) + QStringLiteral("R$ ") + B(17) +
         Dinheiro(SemAcrescimos(v), 13) + QLatin1Char('N') + B(94) + QLatin1Char('0') + B(10);
    return r;
}

QString SegmentoB(const Contexto &, const Campos &lote, const Campos &item, int numero) {
    // The split expects a separator after the fifth digit: "12345-678" gives "12345" and, skipping
    // index 5, "678".
    const QString cep = item.Texto("CEP_FORNECEDOR").toUpper();
    return Inicio(lote, numero, "B") + B(3) + Pessoa(item, "TIPO_PESSOA_FAVORECIDO") +
           Cnpj14(item, "CNPJ_FAVORECIDO") + Nome(item, "ENDERECO_FORNECEDOR", 30) + B(20) +
           Nome(item, "BAIRRO_FORNECEDOR", 15) + Nome(item, "CIDADE_FORNECEDOR", 20) + E(cep.left(5), 5) +
           E(cep.mid(6, 3), 3) + E(item.Texto("UF_FORNECEDOR").toUpper(), 2) + B(113);
}

// Third record of modality 34. mid(2, 6) drops the day from a DDMMYYYY text, so "15032024" gives
// the period "032024". The additions that SemAcrescimos takes off are shown in a field of their
// own.
QString SegmentoD(const Contexto &, const Campos &lote, const Campos &item, int numero, const ValoresItem &v) {
    return Inicio(lote, numero, "D") + B(25) + Cnpj14(item, "CNPJ_FAVORECIDO") +
           Z(item.Aparado("CODIGO_PARAMETRO_PAG_INSS"), 4) + Z(item.Texto("DATA_VENCIMENTO").mid(2, 6), 6) +
           Dinheiro(SemAcrescimos(v), 15) + Zeros(15) + Dinheiro(C(v.acrescimos), 15) + B(132);
}

QString SegmentoJ(const Contexto &ctx, const Campos &lote, const Campos &item, int numero, const ValoresItem &v) {
    const qint64 descontos = C(v.deducoes), acrescimos = C(v.acrescimos);
    // A slip read without its document value is paid at the amount to pay.
    const qint64 documento = item.Centavos("VALOR_DOCUMENTO");
    // Discount and additions are not written together: the additions field is filled only when
    // there are no deductions. With 2.00 of deductions and 5.00 of additions, the first field has
    // 2.00 and the second zeros.
    return Inicio(lote, numero, "J") + QStringLiteral("000") + CodigoBarras(item) +
           Nome(item, "RAZAO_SOCIAL_FAVORECIDO", 30) + Z(item.Aparado("DATA_VENCIMENTO"), 8) + B(2) +
           Dinheiro(ValorDoLote(Mod(lote), v), 13) + B(2) + (descontos > 0 ? Dinheiro(descontos, 13) : Zeros(13)) +
           B(2) + (descontos <= 0 && acrescimos > 0 ? Dinheiro(acrescimos, 13) : Zeros(13)) +
           Data(ctx.pagamento->Data("DATA_PAGAMENTO")) + B(2) + Dinheiro(documento != 0 ? documento : C(v.bruto), 13) +
           B(2) + Zeros(13) + Nome(item, "SEQUENCIAL_ITEM_PAGAMENTO", 20) + B(22) + QLatin1Char('N') + B(15);
}

// The number is taken by value and shared by the item's segments, so the caller advances it once
// per item and not once per record. The last branch takes whatever is not A, B or D; a new code in
// Segmentos needs its own test before it.
QStringList RegistrosDoItem(const Contexto &ctx, const Campos &lote, const Campos &item, int numero,
                            const ValoresItem &v) {
    QStringList r;
    for (const QString &s : Segmentos(Mod(lote))) {
        if (s == QLatin1String("A"))
            r << hsbc::SegmentoA(ctx, lote, item, numero, v);
        else if (s == QLatin1String("B"))
            r << hsbc::SegmentoB(ctx, lote, item, numero);
        else if (s == QLatin1String("D"))
            r << hsbc::SegmentoD(ctx, lote, item, numero, v);
        else
            r << hsbc::SegmentoJ(ctx, lote, item, numero, v);
    }
    return r;
}

// Both endings are 199 wide (1 + 15 + 183 for slips), which keeps either form of the record at
// 240.
QString TrailerLote(const Contexto &, const Campos &lote, qint64 qtdeRegistros, qint64 total) {
    return QStringLiteral("399") + Z(lote.Aparado("NUMERO_LOTE"), 4) + QLatin1Char('5') + B(9) +
           Z(QString::number(qtdeRegistros), 6) + B(3) + Dinheiro(total, 15) +
           (Em(Mod(lote), {"30", "31"}) ? B(1) + Zeros(15) + B(183) : B(199));
}

QString TrailerArquivo(const Contexto &, const QVariant &qtdeLotes, qint64 qtdeRegistros) {
    // A lote count that yields no text is written as zero.
    const QString lotes = Numero(qtdeLotes).trimmed();
    return QStringLiteral("39999999") + B(9) + Z(lotes.isEmpty() ? QStringLiteral("0") : lotes, 6) +
           Z(QString::number(qtdeRegistros), 6) + B(211);
}

} // namespace remessa::hsbc
