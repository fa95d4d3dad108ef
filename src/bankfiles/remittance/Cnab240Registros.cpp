/*
 * Turns the host's rows into CNAB 240 records, each built by appending fixed-width fields from
 * left to right, so a field of the wrong width shifts everything after it. The member in the
 * context picks the variant of a record: Banco Real, Bradesco or the generic layout. An item's
 * amounts are worked out first, in whole cents, and the resulting ValoresItem is passed to the
 * record builders. RegistrosDoItem then looks up the segments of the lote's modality and calls one
 * builder for each, moving the caller's sequence number along. Apart from the constant segment
 * lists nothing is kept between calls; the counts and sums of the trailers come from the caller.
 */
#include "bankfiles/remittance/Cnab240Registros.h"

#include "bankfiles/remittance/ChaveItemRemessa.h"
#include "frame/U_Rotinas_Formatacao.h"

#include <cmath>

namespace remessa::cnab240 {

namespace {

// Zero fill to w positions. Where a source column may be too long, callers cut it with left()
// first, so the cut keeps the leading characters.
QString Z(const QString &t, int w) {
    return CompletaZeros(t, w);
}
// Blank fill to w positions, for text fields and for digits that may be a letter or absent.
QString E(const QString &t, int w) {
    return CompletaEspacos(t, w);
}
QString Brancos(int n) {
    return QString(n, QLatin1Char(' '));
}
QString Zeros(int n) {
    return QString(n, QLatin1Char('0'));
}
QString SemAcento(const QString &t) {
    return ::RemoveAcentos(t);
}

// Compares whole strings, so the modality must already have its two digits: "1" does not match
// "01". Modalidade provides that form.
bool Em(const QString &mod, std::initializer_list<const char *> lista) {
    for (const char *m : lista)
        if (mod == QLatin1String(m)) return true;
    return false;
}

// The lote's modality as the two digits the tables name.
QString Modalidade(const Campos &lote) {
    return Z(lote.Aparado("MODALIDADE_PAGAMENTO"), 2);
}

// Tells the Bradesco PIX layout apart. Segments A, B, J and J-52 all ask here, so they switch
// layout together; the same modalities under another member keep the ordinary fields.
bool PixBradesco(Membro m, const QString &mod) {
    return m == Membro::Bradesco && Em(mod, {"45", "47"});
}

// The first 14 positions of a detail record: bank 3, lote 4, record type 1, sequence 5, segment
// letter 1. Bank 237, lote 2, sequence 7 and segment A give "2370002300007A".
QString Inicio(const Contexto &ctx, const Campos &lote, int seq, const char *segmento) {
    return CodigoBanco(ctx) + Z(lote.Aparado("NUMERO_LOTE"), 4) + QLatin1Char('3') +
           Z(QString::number(seq), 5) + QLatin1String(segmento);
}

// The payment date belongs to the payment as a whole, not to the item, so every item of a file
// gets the same one here.
QDate DataPagamento(const Contexto &ctx) {
    return ctx.pagamento->Data("DATA_PAGAMENTO");
}

// "your number" of the item: kind letter and key (Banco Real: the key alone).
QString Referencia(const Contexto &ctx, const Campos &item) {
    return CampoSeuNumero(item.Aparado("TIPO"), item.Aparado("SEQUENCIAL_ITEM_PAGAMENTO"),
                          ctx.membro != Membro::Real);
}

// Real's key-only reference of N, O and J: first 20, upper case, accents removed.
QString ReferenciaReal(const Campos &item) {
    return SemAcento(E(item.Texto("SEQUENCIAL_ITEM_PAGAMENTO").left(20).toUpper(), 20));
}

// Reference used by segments N and O. Both forms fill 20 positions, so the fields after it stay in
// place whichever member is writing.
QString ReferenciaTributo(const Contexto &ctx, const Campos &item) {
    return ctx.membro == Membro::Real ? ReferenciaReal(item) : Referencia(ctx, item);
}

// "1" for a natural person, else "2".
QString TipoPessoa(const Campos &c, const char *coluna) {
    return c.Aparado(coluna).toUpper() == QLatin1String("F") ? QStringLiteral("1")
                                                                            : QStringLiteral("2");
}

// Names of J-52: accents removed, first 40, upper case, blank-filled.
QString Nome40(const Campos &c, const char *coluna) {
    return E(SemAcento(c.Texto(coluna)).left(40).toUpper(), 40);
}

// Punctuation is dropped before the cut, so it takes up none of the w positions. With w = 8,
// "12.345-6" becomes "00123456".
QString Documento(const Campos &c, const char *coluna, int w) {
    return Z(SomenteDigitos(c.Texto(coluna)).left(w), w);
}

// Real reports the title value, before additions and deductions, where the other members report
// the amount to pay. Segments A and O make the same choice inline, so a change to this rule has to
// reach them too.
double Principal(const Contexto &ctx, const ValoresItem &v) {
    return ctx.membro == Membro::Real ? v.liquido : v.bruto;
}

// Outside Real the amount for other entities is added to the interest, because most tribute
// layouts have no field for it. Modality 17 has one and writes it there instead of calling on this
// value.
double Juros(const Contexto &ctx, const Campos &item) {
    return ctx.membro == Membro::Real ? item.Numero("VALOR_MORA")
                                      : item.Numero("VALOR_MORA") + item.Numero("VALOR_OUTRAS_ENTIDADES");
}

// A null date counts as the earliest date.
bool NoOuDepois(const QDate &a, const QDate &b) {
    // An invalid a gives false, so a discount without a date is not granted. An invalid b gives
    // true for any valid a.
    return a.isValid() && (!b.isValid() || a >= b);
}

// The discount in cents: a fixed amount, or a percentage of the gross value
// rounded to cents on its own.
qint64 Desconto(const Campos &item) {
    const data::Currency d = item.Quantia("DESCONTO");
    if (item.Aparado("TIPO_DESCONTO").toUpper() != QLatin1String("P")) return Centavos(d);
    // The divisor 10000 takes out two factors of 100: one from turning the rate into cents, one
    // from the percent. A rate of 5 on a gross value of 20000 cents gives 500 × 20000 / 10000 =
    // 1000 cents.
    return Centavos(d, item.Centavos("VALOR_BRUTO"), 10000);
}

// DESCONTO_DIARIO × days, rounded to cents once.
qint64 DescontoDiario(const Campos &item, qint64 dias) {
    return Centavos(item.Quantia("DESCONTO_DIARIO"), dias);
}

// Last step of the calculation: sums are finished in integer cents before they become a double, so
// no rounding error builds up between the parts.
double EmReais(qint64 centavos) {
    return double(centavos) / 100.0;
}

// What both rules read first: the amount to pay (alone for a transfer) and
// the dates of the discounts.
struct Base {
    // In cents. This is the amount to pay, with additions already in it and deductions already
    // taken off.
    qint64 bruto;
    bool transferencia;
    QDate desconto1, vencOriginal;
    // Days from today to the original due date: 5 when it is due in five days, negative once it
    // has passed, 0 when either date is invalid.
    qint64 diasVencimento;
};
// Reads the columns shared by both calculations, so that they cannot differ in how they recognise
// a transfer or count the days.
Base LeBase(const Campos &item, const QDate &hoje) {
    Base b;
    b.bruto = item.Centavos("VALOR_BRUTO");
    b.transferencia = item.Aparado("TIPO").toUpper() == QLatin1String("T");
    b.desconto1 = item.Data("DATA_DESCONTO1");
    b.vencOriginal = item.Data("DATA_VENCIMENTO_ORIGINAL");
    b.diasVencimento = b.vencOriginal.isValid() && hoje.isValid() ? hoje.daysTo(b.vencOriginal) : 0;
    return b;
}
// Works back from the amount to pay to the title value. With bruto 10000, acrescimos 250 and
// deducoes 100 cents, liquido is 10000 − 250 + 100 = 9850, that is 98.50.
ValoresItem Valores(qint64 bruto, qint64 acrescimos, qint64 deducoes) {
    ValoresItem v;
    v.bruto = EmReais(bruto);
    v.acrescimos = EmReais(acrescimos);
    v.deducoes = EmReais(deducoes);
    v.liquido = EmReais(bruto - acrescimos + deducoes);
    return v;
}

} // namespace

// ------------------------------------------------------------ amounts

// Every part is taken in whole cents before it is added, so the amounts of
// the segments and the sums of the trailers agree to the cent.
ValoresItem CalculaValoresItem(Membro membro, const Campos &item, const QDate &dataPagamento,
                               const QDate &hoje) {
    // Real follows the instalment rule, and passes false so that the daily discount does not also
    // require today to be before the original due date.
    if (membro == Membro::Real) return CalculaValoresItemParcelas(item, dataPagamento, hoje, false);
    const Base b = LeBase(item, hoje);
    // A transfer has no title behind it: additions and deductions stay zero, so liquido equals
    // bruto and it does not matter which of the two a segment writes.
    if (b.transferencia) return Valores(b.bruto, 0, 0);
    // All four additions count here whatever the days in arrears, unlike the instalment rule,
    // which looks at DIAS_ATRASO first and does not read TAXA_BOLETO.
    const qint64 acrescimos = item.Centavos("DESPESAS") + item.Centavos("TAXA_BOLETO") +
                              item.Centavos("VALOR_MORA") + item.Centavos("MULTA");
    qint64 deducoes = item.Centavos("ABATIMENTO");
    // The dated discount and the daily one are independent here: when both dates allow it, both
    // are added on top of the rebate.
    if (NoOuDepois(b.desconto1, dataPagamento)) deducoes += Desconto(item);
    // The test against today keeps the day count positive when both dates are valid. With a due
    // date five days ahead and 0.50 a day, 250 cents are added.
    if (NoOuDepois(b.vencOriginal, dataPagamento) && hoje < b.vencOriginal)
        deducoes += DescontoDiario(item, b.diasVencimento);
    return Valores(b.bruto, acrescimos, deducoes);
}

// Variant in which charges, fine and interest, and likewise rebate and discounts, can replace one
// another instead of simply adding up. The flag narrows the daily discount to days before the
// original due date.
ValoresItem CalculaValoresItemParcelas(const Campos &item, const QDate &dataPagamento, const QDate &hoje,
                                       bool descontoDiarioSoAntesDoVencimento) {
    const Base b = LeBase(item, hoje);
    if (b.transferencia) return Valores(b.bruto, 0, 0);
    const QDate &desconto1 = b.desconto1, &vencOriginal = b.vencOriginal;
    const qint64 diasVencimento = b.diasVencimento;
    // Needs a positive daily amount and a payment no later than the original due date; the flag
    // adds the comparison with today. Worked out once because both branches of the deductions use
    // it.
    const bool descontoDiario = item.Numero("DESCONTO_DIARIO") > 0 && NoOuDepois(vencOriginal, dataPagamento) &&
                                (!descontoDiarioSoAntesDoVencimento || hoje < vencOriginal);

    qint64 despesas = item.Centavos("DESPESAS");
    qint64 multaJuros = 0;
    // Fine and interest count only for an item in arrears; without days of delay the additions are
    // DESPESAS alone.
    if (item.Numero("DIAS_ATRASO") > 0) {
        // With charges present, either the fine or the interest joins them, the fine first.
        // DESPESAS 3.00, MULTA 2.00 and VALOR_MORA 1.00 give additions of 5.00.
        if (despesas != 0) {
            if (item.Numero("MULTA") > 0)
                multaJuros = item.Centavos("MULTA");
            else if (item.Numero("MORA_DIARIA") > 0)
                multaJuros = item.Centavos("VALOR_MORA");
        } else {
            // Without charges the fine takes their place and the interest is added to it: MULTA
            // 2.00 and VALOR_MORA 1.00 give 3.00.
            despesas = item.Centavos("MULTA");
            multaJuros = item.Centavos("VALOR_MORA");
        }
    }
    // A negative rebate is treated as none, which also sends the calculation into the second
    // branch below.
    qint64 abatimento = item.Numero("ABATIMENTO") > 0 ? item.Centavos("ABATIMENTO") : 0;
    qint64 desconto = 0;
    if (abatimento != 0) {
        // Beside a rebate just one discount is granted, the dated one first. The test for a
        // positive DESCONTO lets the daily discount step in when the dated one is zero. Rebate
        // 10.00, discount 5.00 and daily discounts of 3.00 give 15.00, not 18.00.
        if (NoOuDepois(desconto1, dataPagamento) && item.Numero("DESCONTO") > 0)
            desconto = Desconto(item);
        else if (descontoDiario)
            desconto = DescontoDiario(item, diasVencimento);
    } else {
        // Without a rebate the dated discount takes its place, which leaves room for the daily
        // discount as well: 5.00 and 3.00 give 8.00.
        if (NoOuDepois(desconto1, dataPagamento)) abatimento = Desconto(item);
        if (descontoDiario) desconto = DescontoDiario(item, diasVencimento);
    }
    return Valores(b.bruto, despesas + multaJuros, abatimento + desconto);
}

// ------------------------------------------------------------ control records

QString CodigoBanco(const Contexto &ctx) {
    // Real and Bradesco have fixed codes, whatever the parameter row says. The generic member
    // leaves the switch and takes its code from that row.
    switch (ctx.membro) {
    case Membro::Real:
        return QStringLiteral("356");
    case Membro::Bradesco:
        return QStringLiteral("237");
    case Membro::Generico:
        break;
    }
    return Z(ctx.parametro->Aparado("CODIGO_BANCO"), 3);
}

namespace {

// Positions 18-32 of both headers: one digit for the kind of registration and 14 for the number,
// stripped of punctuation before it is cut.
QString Inscricao(const Contexto &ctx) {
    const Campos &p = *ctx.parametro;
    return Z(QString::number(p.Inteiro("TIPO_INSCRICAO_EMPRESA")), 1) +
           Z(SomenteDigitos(p.Texto("CNPJ_EMPRESA")).left(14), 14);
}

// Real has no agreement column: the field is put together from agency (4), account (7) and "PG",
// then blank-filled to 20. Agency 123 and account 4567 give "01230004567PG" and seven blanks.
QString ConvenioReal(const Campos &p) {
    return E(Z(p.Texto("CODIGO_AGENCIA").left(4), 4) + Z(p.Texto("NUMERO_CONTA").left(7), 7) +
                 QStringLiteral("PG"),
             20);
}

// Positions 53-72: agency, its digit, account and its one or two digit characters.
QString ContaEmpresa(const Campos &p) {
    // The account digit may have two characters, each with its own position. A single one goes
    // into the first and leaves the second blank, since mid() past the end returns an empty
    // string.
    const QString digitoConta = p.Texto("DIGITO_CONTA").toUpper();
    return Z(p.Texto("CODIGO_AGENCIA").left(5), 5) + E(p.Texto("DIGITO_AGENCIA").left(1), 1) +
           Z(p.Texto("NUMERO_CONTA").left(12), 12) + E(digitoConta.mid(0, 1), 1) +
           E(digitoConta.mid(1, 1), 1);
}

} // namespace

// Lote number "0000" and record type 0 mark the file header. Each switch below appends the same
// number of positions for every member, which keeps the later fields aligned.
QString HeaderArquivo(const Contexto &ctx) {
    const Campos &p = *ctx.parametro;
    QString r = CodigoBanco(ctx) + QStringLiteral("0000") + QLatin1Char('0') + Brancos(9) + Inscricao(ctx);
    switch (ctx.membro) {
    case Membro::Real:
        r += ConvenioReal(p);
        break;
    default:
        r += E(p.Texto("CODIGO_CONVENIO_PAGAMENTO"), 20);
        break;
    }
    r += ContaEmpresa(p);
    r += Texto(p.Texto("RAZAO_SOCIAL_EMPRESA"), 30);
    switch (ctx.membro) {
    case Membro::Real:
        r += E(QStringLiteral("ABN AMRO REAL S.A."), 30);
        break;
    case Membro::Bradesco:
        r += E(QStringLiteral("BANCO BRADESCO"), 30);
        break;
    case Membro::Generico:
        r += Texto(p.Texto("BANCO"), 30);
        break;
    }
    // Date and time come from the context, not from the system clock, so the same context gives
    // the same header.
    r += Brancos(10) + QLatin1Char('1') + Data(ctx.agora.date()) +
         ctx.agora.time().toString(QStringLiteral("hhmmss"));
    r += Z(ctx.pagamento->Aparado("NUMERO_PAGAMENTO"), 6);
    switch (ctx.membro) {
    case Membro::Real:
        r += QStringLiteral("040") + QStringLiteral("00000") + Brancos(20);
        break;
    case Membro::Bradesco:
        r += QStringLiteral("089") + QStringLiteral("01600");
        break;
    case Membro::Generico:
        r += Z(p.Aparado("VERSAO_LEIAUTE_ARQUIVO_PAGFOR"), 3) + Z(p.Aparado("DENSIDADE_GRAVACAO_PAGFOR"), 5);
        break;
    }
    // Positions 172-191 mark a PIX file. Real is left out because its 20 blanks were already
    // appended in the switch above; adding them here would make its record too long.
    if (ctx.membro != Membro::Real)
        r += ctx.pagamento->Inteiro("REMESSA_PIX") == 1 ? E(QStringLiteral("PIX"), 20) : Brancos(20);
    r += Brancos(49);
    return r;
}

// Layout version of the lote, by member and modality. Real is settled inside its own case; the
// others leave the switch to reach the shared slip and tribute tables. Having a version does not
// mean that a modality has segments: the generic member gives "045" for "02", while
// SegmentosDaModalidade returns an empty list for it.
QString VersaoLeiauteLote(const Contexto &ctx, const QString &mod) {
    switch (ctx.membro) {
    case Membro::Real: {
        bool ok = false;
        const int n = mod.toInt(&ok);
        // A modality that is not a number leaves ok false and gets "030", so Real never returns an
        // empty version.
        if (ok && (n == 11 || (n >= 16 && n <= 20) || (n >= 22 && n <= 27))) return QStringLiteral("010");
        return QStringLiteral("030");
    }
    case Membro::Bradesco:
        if (Em(mod, {"01", "02", "03", "41", "43", "44", "45", "47"})) return QStringLiteral("045");
        break;
    case Membro::Generico:
        if (Em(mod, {"01", "02", "03", "05", "41", "43", "44", "45", "47"})) {
            // With bank code 41 the transfer lotes carry the file layout version from the
            // parameters instead of the fixed one.
            if (ctx.parametro->Numero("CODIGO_BANCO") == 41)
                return Z(ctx.parametro->Aparado("VERSAO_LEIAUTE_ARQUIVO_PAGFOR"), 3);
            return QStringLiteral("045");
        }
        break;
    }
    if (Em(mod, {"30", "31"})) return QStringLiteral("040");
    if (Em(mod, {"11", "16", "17", "18", "21", "22", "23", "24"})) return QStringLiteral("012");
    return {};
}

// Positions 1-240 of the lote header. The modality goes through Modalidade, so what is written
// here is the same two digits that later choose the segments.
QString HeaderLote(const Contexto &ctx, const Campos &lote) {
    const Campos &p = *ctx.parametro;
    const QString mod = Modalidade(lote);
    QString r = CodigoBanco(ctx) + Z(lote.Aparado("NUMERO_LOTE"), 4) + QStringLiteral("1C") +
                Z(lote.Aparado("FINALIDADE_DOC"), 2) + mod;
    // A modality outside the tables has no segments and never reaches a lote
    // of its own (its items are refused before writing); blanks keep the width.
    const QString versao = VersaoLeiauteLote(ctx, mod);
    r += versao.isEmpty() ? Brancos(3) : versao;
    r += QLatin1Char(' ') + Inscricao(ctx);
    switch (ctx.membro) {
    case Membro::Real:
        r += ConvenioReal(p);
        break;
    // Both members cut the agreement to nine characters, but only the generic one zero-fills it
    // before the blanks: "12345" becomes "000012345" and 11 blanks there, and "12345" and 15
    // blanks for Bradesco.
    case Membro::Bradesco:
        r += E(p.Texto("CODIGO_CONVENIO_PAGAMENTO").left(9), 20);
        break;
    case Membro::Generico:
        r += E(Z(p.Texto("CODIGO_CONVENIO_PAGAMENTO").left(9), 9), 20);
        break;
    }
    r += ContaEmpresa(p);
    r += Texto(p.Texto("RAZAO_SOCIAL_EMPRESA"), 30);
    r += Brancos(40);
    r += Texto(p.Texto("ENDERECO"), 30);
    r += Brancos(5) + Brancos(15);
    r += Texto(p.Texto("CIDADE"), 20);
    r += Z(p.Aparado("CEP"), 5) + Z(p.Aparado("COMPLEMENTO_CEP"), 3);
    r += SemAcento(E(p.Texto("UF").left(2).toUpper(), 2));
    switch (ctx.membro) {
    case Membro::Real:
        r += Brancos(2);
        break;
    case Membro::Bradesco:
        r += QStringLiteral("01");
        break;
    case Membro::Generico:
        // The same modalities that give the generic member its transfer layout version; the two
        // lists have to be kept in step.
        r += Em(mod, {"01", "02", "03", "05", "41", "43", "44", "45", "47"}) ? QStringLiteral("01")
                                                                             : Brancos(2);
        break;
    }
    r += Brancos(16);
    return r;
}

// The counts and sums are the caller's: nothing is added up here. The record count arrives as a
// double and loses any fraction in the conversion to an integer.
QString TrailerLote(const Contexto &ctx, const Campos &lote, double qtdeRegistrosLote, double somaValores) {
    return CodigoBanco(ctx) + Z(lote.Aparado("NUMERO_LOTE"), 4) + QLatin1Char('5') + Brancos(9) +
           Z(QString::number(qlonglong(qtdeRegistrosLote)), 6) + Valor(somaValores, 18) + Zeros(18) +
           Zeros(6) + Brancos(175);
}

QString TrailerArquivo(const Contexto &ctx, const QVariant &qtdeLotes, double qtdeRegistrosArquivo) {
    // A missing lote count is written as zero. The fixed lote number "9999" and type 9 mark this
    // record as the file trailer.
    const QString lotes = Numero(qtdeLotes).trimmed();
    return CodigoBanco(ctx) + QStringLiteral("9999") + QLatin1Char('9') + Brancos(9) +
           Z(lotes.isEmpty() ? QStringLiteral("0") : lotes, 6) +
           Z(QString::number(qlonglong(qtdeRegistrosArquivo)), 6) + QStringLiteral("000000") + Brancos(205);
}

// ------------------------------------------------------------ segments

QStringList SegmentosDaModalidade(Membro m, const QString &mod, const Campos &item) {
    // Matters for modality 11 alone, where an FGTS payment gets a segment W after its O.
    const bool fgts = item.Inteiro("PAGAMENTO_FGTS") == 1;
    // Built once: each item asks for its list.
    static const QStringList ab{QStringLiteral("A"), QStringLiteral("B")};
    static const QStringList ow{QStringLiteral("O"), QStringLiteral("W")}, soO{QStringLiteral("O")};
    const QStringList &o = fgts ? ow : soO;
    static const QStringList n{QStringLiteral("N")};
    static const QStringList j{QStringLiteral("J"), QStringLiteral("J52")};
    static const QStringList soJ{QStringLiteral("J")};
    static const QStringList abj = ab + j;
    // These modalities give the same segments for every member, so they are answered before the
    // switch. What follows depends on the member.
    if (Em(mod, {"01", "03", "41", "43"})) return ab;
    if (mod == QLatin1String("11")) return o;
    if (Em(mod, {"16", "17", "18"})) return n;
    switch (m) {
    case Membro::Real:
        if (Em(mod, {"19", "22", "23", "24", "25", "26", "27"})) return n;
        if (Em(mod, {"30", "31"})) return soJ;
        // Real has no empty answer: a modality it does not name is written as a transfer with A
        // and B. The other two members return an empty list, which produces no records.
        return ab;
    case Membro::Bradesco:
        if (Em(mod, {"02", "44"})) return ab;
        // The Bradesco PIX modalities carry both pairs, so one item takes four records and four
        // sequence numbers.
        if (Em(mod, {"45", "47"})) return abj;
        if (Em(mod, {"21", "22", "23", "24"})) return n;
        if (Em(mod, {"30", "31"})) return j;
        return {};
    case Membro::Generico:
        if (mod == QLatin1String("05")) return ab;
        if (Em(mod, {"30", "31"})) return j;
        return {};
    }
    return {};
}

QString SegmentoA(const Contexto &ctx, const Campos &lote, const Campos &item, int seq,
                  const ValoresItem &v) {
    const QString mod = Modalidade(lote);
    const bool pix = PixBradesco(ctx.membro, mod);
    QString r = Inicio(ctx, lote, seq, "A") + QLatin1Char('0') + QStringLiteral("00");
    switch (ctx.membro) {
    case Membro::Real:
        r += Z(item.Texto("CODIGO_COMPENSACAO").left(3), 3);
        break;
    case Membro::Generico:
        r += Z(item.Aparado("CODIGO_COMPENSACAO"), 3);
        break;
    case Membro::Bradesco: {
        // The clearing code depends on whether the supplier's account is at Bradesco itself.
        // Modality 03 gives "700" for another bank and "000" for its own; the PIX modalities give
        // "009" without looking at the bank.
        const bool proprio = item.Numero("CODIGO_BANCO_FORNECEDOR") == 237;
        if (Em(mod, {"45", "47"}))
            r += QStringLiteral("009");
        else if (!proprio && mod == QLatin1String("03"))
            r += QStringLiteral("700");
        else if (!proprio && Em(mod, {"41", "43", "44"}))
            r += QStringLiteral("018");
        else
            r += QStringLiteral("000");
        break;
    }
    }
    // PIX needs no account, so the 23 positions of bank, agency, account and digits (3 + 5 + 1 +
    // 12 + 1 + 1) stay blank.
    if (pix) {
        r += Brancos(23);
    } else {
        const QString digitoConta = item.Aparado("DIGITO_CONTA_CORRENTE");
        r += Z(item.Aparado("CODIGO_BANCO_FORNECEDOR"), 3) + Z(item.Aparado("CODIGO_AGENCIA_FORNECEDOR"), 5) +
             E(item.Texto("DIGITO_AGENCIA_FORNECEDOR").left(1), 1) + Z(item.Aparado("CONTA_CORRENTE"), 12) +
             E(digitoConta.mid(0, 1), 1) + E(digitoConta.mid(1, 1), 1);
    }
    r += Texto(item.Texto("RAZAO_SOCIAL_FAVORECIDO"), 30);
    r += Referencia(ctx, item);
    // Real gets the item's due date here, the others the date of the payment.
    r += Data(ctx.membro == Membro::Real ? item.Data("DATA_VENCIMENTO_SEM_FORMATO") : DataPagamento(ctx));
    r += QStringLiteral("BRL") + Zeros(15);
    r += Valor(ctx.membro == Membro::Real ? v.liquido : v.bruto, 15);
    r += Brancos(20) + Zeros(8) + Zeros(15);
    r += pix ? E(item.Texto("INFORMACAO_PIX"), 40) : Brancos(40);
    const QString finalidade = item.Aparado("FINALIDADE_DOC");
    // Seven positions in every case. For Bradesco the purpose goes into the first two for modality
    // 03 and into the last five for 41, 43 and 44; the part not used is blank.
    switch (ctx.membro) {
    case Membro::Generico:
        r += Z(item.Aparado("COMP_TIPO_SERVICO"), 2) + Z(finalidade, 5);
        break;
    case Membro::Bradesco:
        r += mod == QLatin1String("03") ? Z(finalidade, 2) : Brancos(2);
        r += Em(mod, {"41", "43", "44"}) ? Z(finalidade, 5) : Brancos(5);
        break;
    case Membro::Real:
        r += Brancos(7);
        break;
    }
    // The account type is written for these modalities only. "02" and "12" give "PP" and any other
    // value, an empty one included, gives "CC".
    const bool tipoConta = (ctx.membro == Membro::Generico && Em(mod, {"41", "43"})) ||
                           (ctx.membro == Membro::Bradesco && Em(mod, {"03", "41", "43", "44"}));
    if (tipoConta) {
        const QString t = item.Aparado("TIPO_CONTA_TITULO_PAGAR");
        r += (t == QLatin1String("02") || t == QLatin1String("12")) ? QStringLiteral("PP")
                                                                    : QStringLiteral("CC");
    } else {
        r += Brancos(2);
    }
    r += Brancos(3) + QLatin1Char('0') + Brancos(10);
    return r;
}

QString SegmentoB(const Contexto &ctx, const Campos &lote, const Campos &item, int seq,
                  const ValoresItem &v) {
    const QString mod = Modalidade(lote);
    const bool pix = PixBradesco(ctx.membro, mod);
    QString r = Inicio(ctx, lote, seq, "B");
    r += pix ? E(item.Texto("TIPO_CHAVE"), 3) : Brancos(3);
    r += TipoPessoa(item, "TIPO_PESSOA_FAVORECIDO");
    r += Documento(item, "CNPJ_FAVORECIDO", 14);
    // Modality 47 puts the QR code text in the 30 positions that otherwise hold the supplier's
    // street address.
    if (ctx.membro == Membro::Bradesco && mod == QLatin1String("47"))
        r += E(item.Texto("PIX_QRCODE"), 30);
    else
        r += E(SemAcento(item.Texto("ENDERECO_FORNECEDOR")).left(30).toUpper(), 30);
    // The PIX form ends here: 65 + 99 + 14 = 178 positions, the same length as the address, date
    // and amounts of the ordinary form below.
    if (pix) {
        r += E(item.Texto("INFORMACAO_PIX"), 65);
        r += E(item.Texto("CHAVE_PIX"), 99);
        r += Brancos(14);
        return r;
    }
    r += Brancos(5) + Brancos(15);
    r += E(SemAcento(item.Texto("BAIRRO_FORNECEDOR")).left(15).toUpper(), 15);
    r += E(SemAcento(item.Texto("CIDADE_FORNECEDOR")).left(20).toUpper(), 20);
    const QString cep = ::FormataNumero8(item.Texto("CEP_FORNECEDOR"));
    r += Z(cep.mid(0, 5), 5) + E(cep.mid(5, 3), 3);
    r += E(item.Texto("UF_FORNECEDOR").toUpper(), 2);
    // Real leaves due date and amount at zero, in the same 23 positions the others fill.
    if (ctx.membro == Membro::Real) {
        r += Zeros(8) + Zeros(15);
    } else {
        r += Data(item.Data("DATA_VENCIMENTO_SEM_FORMATO")) + Valor(v.bruto, 15);
    }
    r += Valor(item.Numero("ABATIMENTO"), 15) + Valor(v.deducoes, 15) + Valor(item.Numero("VALOR_MORA"), 15);
    r += ctx.membro == Membro::Real ? Valor(item.Numero("MULTA"), 15) : Zeros(15);
    r += Brancos(15) + QLatin1Char('0');
    r += ctx.membro == Membro::Generico ? Zeros(6) + Brancos(8) : Brancos(14);
    return r;
}

// Rebuilds the 44 positions of the slip's bar code: bank 3, currency 1, check digit 1, due factor
// 4, value 10, free field 25.
QString CodigoBarrasSegmentoJ(Membro membro, const Campos &item, const ValoresItem &v) {
    const QString campoLivre = E(SemAcento(item.Texto("CAMPO_LIVRE")).toUpper(), 25);
    const QString banco = Z(item.Aparado("CODIGO_BANCO_FORNECEDOR"), 3);
    QString codigo;
    // With a document value the stored check digit and due factor are used as they are. Without
    // one, both are calculated from the due date and the amount to pay.
    if (item.Numero("VALOR_DOCUMENTO") != 0) {
        codigo = banco + QLatin1Char('9') + Z(item.Aparado("DIGITO_CODIGO_BARRA").left(1), 1) +
                 Z(item.Aparado("FATOR_VENCIMENTO"), 4) + Valor(item.Numero("VALOR_DOCUMENTO"), 10) +
                 campoLivre;
    } else {
        const QDate vencimento =
            item.Data(membro == Membro::Real ? "DATA_VENCIMENTO_SEM_FORMATO"
                                             : "DATA_VENCIMENTO_ORIGINAL");
        // The "0" holds the check digit's place at index 4, after three bank digits and the "9".
        // The digit is worked out from this string and then written over it, so the bank must have
        // exactly three positions.
        codigo = banco + QLatin1Char('9') + QLatin1Char('0') +
                 Z(QString::number(FatorVencimento(vencimento)), 4) + Valor(v.bruto, 10) + campoLivre;
        const int dv = ::CalculaDVCodigoBarras(codigo);
        codigo[4] = QChar(QLatin1Char(char('0' + dv % 10)));
    }
    return Z(SemAcento(codigo).toUpper(), 44);
}

QString SegmentoJ(const Contexto &ctx, const Campos &lote, const Campos &item, int seq,
                  const ValoresItem &v) {
    const QString mod = Modalidade(lote);
    const bool real = ctx.membro == Membro::Real;
    QString r = Inicio(ctx, lote, seq, "J") + QLatin1Char('0') + QStringLiteral("00");
    // A PIX item has no slip, so the bar code is all zeros.
    r += PixBradesco(ctx.membro, mod) ? Zeros(44) : CodigoBarrasSegmentoJ(ctx.membro, item, v);
    r += Texto(item.Texto("RAZAO_SOCIAL_FAVORECIDO"), 30);
    r += Data(item.Data(real ? "DATA_VENCIMENTO_SEM_FORMATO"
                             : "DATA_VENCIMENTO_ORIGINAL"));
    // Title value, worked back from the amount to pay: 100.00 with 2.50 of additions and 1.00 of
    // deductions gives 98.50. The deductions and additions written next let the reader get back to
    // the amount paid.
    r += Valor(v.bruto - v.acrescimos + v.deducoes, 15);
    r += Valor(v.deducoes, 15) + Valor(v.acrescimos, 15);
    r += Data(DataPagamento(ctx));
    // A slip read without its document value is paid at the amount to pay.
    const double documento = item.Numero("VALOR_DOCUMENTO");
    r += Valor(real && documento != 0 ? documento : v.bruto, 15);
    r += Zeros(15);
    // Both forms take 42 positions. Real puts the bank's own number where the others leave blanks,
    // and leaves the last two blank where they write the index code.
    if (real)
        r += ReferenciaReal(item) + E(item.Texto("NOSSO_NUMERO").left(20), 20) + Brancos(2);
    else
        r += Referencia(ctx, item) + Brancos(20) + Z(item.Aparado("CODIGO_INDICE"), 2);
    r += Brancos(6) + Brancos(10);
    return r;
}

QString SegmentoJ52(const Contexto &ctx, const Campos &lote, const Campos &item, int seq) {
    const QString mod = Modalidade(lote);
    const bool pix = PixBradesco(ctx.membro, mod);
    // The record keeps the segment letter J and is told apart by the "52" in positions 18-19.
    // Documents take 15 positions here, against 14 in segment B.
    QString r = Inicio(ctx, lote, seq, "J") + QLatin1Char(' ') +
                (pix ? QStringLiteral("01") : QStringLiteral("00")) + QStringLiteral("52");
    r += TipoPessoa(item, "TIPO_PESSOA_PAGADOR") + Documento(item, "CNPJ_CPF_PAGADOR", 15) +
         Nome40(item, "RAZAO_SOCIAL_PAGADOR");
    r += TipoPessoa(item, "TIPO_PESSOA_FAVORECIDO") + Documento(item, "CNPJ_FAVORECIDO", 15) +
         Nome40(item, "RAZAO_SOCIAL_FAVORECIDO");
    // PIX replaces the third party (1 + 15 + 40) and the 53 closing blanks, 109 positions in all,
    // with the QR code text and the key (79 + 30), or with blanks for modality 45.
    if (pix) {
        if (mod == QLatin1String("47"))
            r += E(item.Texto("PIX_QRCODE"), 79) + E(item.Texto("CHAVE_PIX"), 30);
        else
            r += Brancos(109);
        return r;
    }
    r += TipoPessoa(item, "TIPO_PESSOA_SACADOR") + Documento(item, "CNPJ_CPF_SACADOR", 15) +
         Nome40(item, "RAZAO_SOCIAL_SACADOR");
    r += Brancos(53);
    return r;
}

QString SegmentoN(const Contexto &ctx, const Campos &lote, const Campos &item, int seq,
                  const ValoresItem &v) {
    const QString mod = Modalidade(lote);
    const bool real = ctx.membro == Membro::Real;
    QString r = Inicio(ctx, lote, seq, "N") + QLatin1Char('0') + QStringLiteral("00");
    r += ReferenciaTributo(ctx, item) + Brancos(20);
    r += Texto(item.Texto("NOME_CONTRIBUINTE"), 30);
    r += Data(DataPagamento(ctx));
    const double principal = Principal(ctx, v);
    r += Valor(principal, 15);

    // Tribute part, 111-230.
    QString t = E(item.Texto("CODIGO_RECEITA_TRIBUTO").left(6), 6) +
                Z(item.Texto("TIPO_CONTRIBUINTE").left(2), 2) + Documento(item, "ID_CONTRIBUINTE", 14);
    // The 22 positions already in t are common to the tributes, so each branch below must add
    // exactly 98 to reach 120. Modality 16, for example, adds 2 + 8 + 17 + 3 × 15 + 8 + 18.
    const QString identificador = E(mod.left(2), 2);
    const double multa = item.Numero("MULTA");
    const double juros = Juros(ctx, item);
    const QDate vencimento = item.Data("DATA_VENCIMENTO_SEM_FORMATO");
    if (mod == QLatin1String("16")) {
        const QString ref = item.Texto("NUMERO_REFERENCIA_TRIBUTO").left(17);
        t += identificador + Z(item.Texto("EXERCICIO").left(8), 8) + (real ? Z(ref, 17) : E(ref, 17)) +
             Valor(principal, 15) + Valor(multa, 15) + Valor(juros, 15) + Data(vencimento) + Brancos(18);
    } else if (mod == QLatin1String("17")) {
        // This layout has a field of its own for the amount of other entities; Real fills it with
        // all the additions of the item.
        t += identificador + Z(item.Texto("EXERCICIO").left(6), 6) + Valor(principal, 15) +
             Valor(real ? v.acrescimos : item.Numero("VALOR_OUTRAS_ENTIDADES"), 15) + Zeros(15) + Brancos(45);
    } else if (mod == QLatin1String("18")) {
        const double receita = item.Numero("VALOR_RECEITA_BRUTA_ACUMULADA");
        // Without an accumulated revenue the percentage is written as zero.
        const double pct = receita != 0 ? std::nearbyint(principal / receita * 10000.0) : 0;
        // The percentage has two implied decimals: 150.00 on a revenue of 6000.00 is 0.025, times
        // 10000 gives 250, written as "0000250" for 2.50%.
        t += identificador + Z(item.Texto("EXERCICIO").left(8), 8) + Valor(receita, 15) +
             Z(QString::number(qlonglong(pct)), 7) + Valor(principal, 15) + Valor(multa, 15) +
             Valor(juros, 15) + Brancos(21);
    } else if (mod == QLatin1String("21")) {
        t += Documento(item, "INSCRICAO_ESTADUAL_TRIBUTO", 8) + Documento(item, "NUMERO_TITULO", 16) +
             Valor(principal, 15) + Zeros(15) + Valor(item.Numero("VALOR_MORA"), 15) + Valor(multa, 15) +
             Data(vencimento) + Z(item.Texto("EXERCICIO").left(6), 6);
    } else if (Em(mod, {"22", "23", "24"})) {
        // Interest and fine have 14 positions here instead of 15; one closing blank completes the
        // 98.
        t += Z(mod.left(2), 2) + Data(vencimento) + Documento(item, "INSCRICAO_ESTADUAL_TRIBUTO", 12) +
             Documento(item, "CODIGO_DIVIDA_ATIVA", 13) + Z(item.Texto("EXERCICIO").left(6), 6) +
             Documento(item, "NUMERO_PARCELA_NOTIFICACAO", 13) + Valor(principal, 15) + Valor(juros, 14) +
             Valor(multa, 14) + Brancos(1);
    } else if (Em(mod, {"25", "26", "27"})) {
        t += identificador + Z(item.Texto("EXERCICIO").left(4), 4) + Documento(item, "RENAVAM", 9) +
             E(item.Texto("UNIDADE_FEDERATIVA").left(2), 2) + Documento(item, "CODIGO_MUNICIPIO", 5) +
             Documento(item, "PLACA", 7) + E(item.Texto("NUMERO_PARCELA_NOTIFICACAO").left(1), 1);
        // Modality 26 carries an extra "1" and one blank less, so both forms add 68 positions.
        t += mod == QLatin1String("26") ? QStringLiteral("1") + Brancos(67) : Brancos(68);
    } else {
        // IPTU (Banco Real) carries no tribute part: blanks keep the record whole.
        t = Brancos(120);
    }
    r += t + Brancos(10);
    return r;
}

QString SegmentoO(const Contexto &ctx, const Campos &lote, const Campos &item, int seq,
                  const ValoresItem &v) {
    const bool real = ctx.membro == Membro::Real;
    QString r = Inicio(ctx, lote, seq, "O") + QLatin1Char('0') + QStringLiteral("00");
    r += E(SemAcento(item.Texto("CODIGO_BARRA_BOLETO").left(44)).toUpper(), 44);
    r += Texto(item.Texto("RAZAO_SOCIAL_FAVORECIDO"), 30);
    // Real pairs the item's due date with the date of the payment. The others take both dates from
    // the bill's own columns, so the payment date written here can differ from the one in other
    // segments.
    if (real)
        r += Data(item.Data("DATA_VENCIMENTO_SEM_FORMATO")) + Data(DataPagamento(ctx));
    else
        r += Data(item.Data("DATA_VENCIMENTO_BOLETO")) + Data(item.Data("DATA_PAGAMENTO_BOLETO"));
    r += Valor(real ? v.liquido : v.bruto, 15);
    r += ReferenciaTributo(ctx, item);
    r += E(item.Texto("NOSSO_NUMERO").left(20), 20);
    r += Brancos(68) + Brancos(10);
    return r;
}

QString SegmentoW(const Contexto &ctx, const Campos &lote, const Campos &item, int seq) {
    QString banco;
    // The generic member takes the bank code from the payment row, not from the parameters as
    // Inicio does, so the start of the record is put together here.
    if (ctx.membro == Membro::Generico)
        banco = Z(ctx.pagamento->Aparado("CODIGO_BANCO").left(3), 3);
    else
        banco = CodigoBanco(ctx);
    QString r = banco + Z(lote.Aparado("NUMERO_LOTE"), 4) + QLatin1Char('3') + Z(QString::number(seq), 5) +
                QStringLiteral("W11") + Brancos(80) + Brancos(80) + QStringLiteral("01");
    const QString lacre = Z(item.Texto("NUMERO_LACRE_CONECT_SOCIAL").left(9), 9) +
                          Z(item.Texto("DIGITO_LACRE_CONECT_SOCIAL").left(2), 2);
    // Both tails have 62 positions. The generic one starts with the 11 of the seal; the others put
    // revenue code, taxpayer and FGTS identifier (6 + 2 + 14 + 16) before it.
    if (ctx.membro == Membro::Generico) {
        r += lacre + Brancos(51);
    } else {
        r += E(item.Texto("CODIGO_RECEITA_TRIBUTO").left(6), 6) +
             E(item.Texto("TIPO_CONTRIBUINTE").left(2), 2) +
             E(SomenteAlfanumericos(item.Texto("ID_CONTRIBUINTE")).left(14), 14) +
             E(item.Texto("ID_FGTS").left(16), 16) + lacre + Brancos(13);
    }
    return r;
}

QStringList RegistrosDoItem(const Contexto &ctx, const Campos &lote, const Campos &item, int &seq,
                            const ValoresItem &v) {
    QStringList r;
    const QStringList segmentos = SegmentosDaModalidade(ctx.membro, Modalidade(lote), item);
    for (int i = 0; i < segmentos.size(); ++i) {
        // The caller sets seq to the number of the item's first record; it is raised between
        // segments and ends on the last number used. Starting at 7, an item with A and B uses 7
        // and 8 and leaves 8, so the caller must advance it before the next item. An empty list
        // leaves it unchanged.
        if (i > 0) ++seq;
        const QString &s = segmentos[i];
        if (s == QLatin1String("A"))
            r << SegmentoA(ctx, lote, item, seq, v);
        else if (s == QLatin1String("B"))
            r << SegmentoB(ctx, lote, item, seq, v);
        else if (s == QLatin1String("J"))
            r << SegmentoJ(ctx, lote, item, seq, v);
        else if (s == QLatin1String("J52"))
            r << SegmentoJ52(ctx, lote, item, seq);
        else if (s == QLatin1String("N"))
            r << SegmentoN(ctx, lote, item, seq, v);
        else if (s == QLatin1String("O"))
            r << SegmentoO(ctx, lote, item, seq, v);
        else if (s == QLatin1String("W"))
            r << SegmentoW(ctx, lote, item, seq);
    }
    return r;
}

} // namespace remessa::cnab240
