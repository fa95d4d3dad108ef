/*
 * Writes the Itaú records of a CNAB 240 payment file, each laid out for 240 characters.
 * CodigoTributo decides which modalities are tributes, and that answer steers the segment list,
 * the amount an item adds to its lote, the kind of segment B and the form of the lote trailer.
 * RegistrosDoItem turns the list from Segmentos into records and moves the caller's sequence
 * counter along. Amounts come in a ValoresItem and are combined only as whole cents. Nothing is
 * remembered between calls: the sums for TrailerLote are gathered outside and passed in.
 */
#include "bankfiles/remittance/Cnab240Itau.h"

#include "bankfiles/remittance/CamposRegistro.h"

namespace remessa::itau {

using namespace campo;

namespace {

QString DataPagamento(const Contexto &ctx) {
    return Data(ctx.pagamento->Data("DATA_PAGAMENTO"));
}
// Positions 1-14 of a detail record. The letter is a parameter because J and J-52 both open with
// "J" and differ only in what follows.
QString Inicio(const Campos &lote, int seq, const char *segmento) {
    return QStringLiteral("341") + Z(lote.Aparado("NUMERO_LOTE"), 4) + QLatin1Char('3') +
           Z(QString::number(seq), 5) + QLatin1String(segmento);
}
// The key goes without its kind letter, trimmed before the fill. Segments A, O and N take their
// reference from here.
QString SeuNumero(const Campos &item) {
    return E(item.Aparado("SEQUENCIAL_ITEM_PAGAMENTO"), 20);
}
// Positions 18-72 of both headers: the company's inscription, agency and account.
QString Empresa(const Contexto &ctx) {
    const Campos &p = *ctx.parametro;
    return Z(QString::number(p.Inteiro("TIPO_INSCRICAO_EMPRESA")), 1) +
           Z(SomenteDigitos(p.Texto("CNPJ_EMPRESA")).left(14), 14) + B(20) +
           Z(p.Texto("CODIGO_AGENCIA").left(5), 5) + B(1) + Z(p.Texto("NUMERO_CONTA").left(12), 12) + B(1) +
           Z(p.Texto("DIGITO_CONTA").left(1).toUpper(), 1);
}

} // namespace

ValoresItem CalculaValores(const Campos &item, const QDate &dataPagamento, const QDate &hoje) {
    return cnab240::CalculaValoresItemParcelas(item, dataPagamento, hoje, true);
}

// The order of a list is the order of the records and of their sequence numbers. Returning a list
// copies no strings, as QStringList shares its data until one side changes it.
QStringList Segmentos(const QString &m) {
    // Built once: each item asks for its list.
    static const QStringList ab{QStringLiteral("A"), QStringLiteral("B")};
    static const QStringList abj{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("J"), QStringLiteral("J52")};
    static const QStringList o{QStringLiteral("O")};
    static const QStringList nb{QStringLiteral("N"), QStringLiteral("B")};
    static const QStringList jb{QStringLiteral("J"), QStringLiteral("J52"), QStringLiteral("B")};
    if (Em(m, {"01", "02", "03", "05", "06", "07", "10", "41", "43", "60", "45"})) return ab;
    // Modality 47 is absent here because it has a list of its own: it needs the A and B of a
    // transfer and also the J and J-52 that carry its QR code.
    if (m == QLatin1String("47")) return abj;
    if (Em(m, {"13", "19", "28"})) return o;
    // Tributes are recognised by having a code, so an entry added to CodigoTributo gets N and B
    // without a change here. SegmentoN must then be checked too, since its last branch takes every
    // code it does not test for.
    if (!CodigoTributo(m).isEmpty()) return nb;
    if (Em(m, {"30", "31"})) return jb;
    return {};
}

// Maps the modality to the two-digit code in positions 18-19 of segment N. An empty result means
// that the modality is not a tribute, and Segmentos, ValorDoLote, RegistrosDoItem and TrailerLote
// rely on that meaning.
QString CodigoTributo(const QString &m) {
    if (m == QLatin1String("17")) return QStringLiteral("01");
    if (m == QLatin1String("16")) return QStringLiteral("02");
    if (m == QLatin1String("18")) return QStringLiteral("03");
    if (m == QLatin1String("22")) return QStringLiteral("05");
    if (m == QLatin1String("25")) return QStringLiteral("07");
    if (m == QLatin1String("27")) return QStringLiteral("08");
    return {};
}

qint64 ValorNominal(const ValoresItem &v) {
    return C(v.bruto) - C(v.acrescimos) + C(v.deducoes);
}

// One item's share of the lote total. Segment O and the tributes count the nominal value,
// transfers and slips the amount to pay; in the example of ValorNominal that is 100.00 against
// 103.00.
qint64 ValorDoLote(const QString &m, const ValoresItem &v) {
    // A slip's lote sums what is paid, as its segment J's payment value does.
    if (Em(m, {"13", "19", "28"}) || !CodigoTributo(m).isEmpty()) return ValorNominal(v);
    return C(v.bruto);
}

// Builds the 44 characters from their parts: 3 + 1 + 1 + 4 + 10 + 25. The cuts and fills matter,
// because segment J places the payee's name right behind this text.
QString CodigoBarras(const Campos &item) {
    return Z(item.Aparado("CODIGO_BANCO_FORNECEDOR"), 3) + QLatin1Char('9') +
           Z(item.Aparado("DIGITO_CODIGO_BARRA").left(1), 1) + Z(item.Aparado("FATOR_VENCIMENTO"), 4) +
           Dinheiro(item.Centavos("VALOR_DOCUMENTO"), 10) +
           E(::RemoveAcentos(item.Texto("CAMPO_LIVRE")).toUpper(), 25);
}

// The layout number 080 sits in 15-17, so the company block starts at 18 here as it does in the
// lote header. Date and time are taken from the one moment in ctx.agora.
QString HeaderArquivo(const Contexto &ctx) {
    const Campos &p = *ctx.parametro;
    return QStringLiteral("34100000") + B(6) + QStringLiteral("080") + Empresa(ctx) +
           Texto(p.Texto("RAZAO_SOCIAL_EMPRESA"), 30) + E(QStringLiteral("BANCO ITAU SA"), 30) + B(10) +
           QLatin1Char('1') + Data(ctx.agora.date()) + ctx.agora.time().toString(QStringLiteral("hhmmss")) +
           Zeros(9) + Zeros(5) + B(69);
}

QString HeaderLote(const Contexto &ctx, const Campos &lote) {
    const Campos &p = *ctx.parametro;
    return QStringLiteral("341") + Z(lote.Aparado("NUMERO_LOTE"), 4) + QStringLiteral("1C") +
           Z(lote.Aparado("FINALIDADE_DOC"), 2) + Mod(lote) + QStringLiteral("040") + B(1) + Empresa(ctx) +
           Texto(p.Texto("RAZAO_SOCIAL_EMPRESA"), 30) + B(40) + Texto(p.Texto("ENDERECO"), 30) + Zeros(5) +
           B(15) + Texto(p.Texto("CIDADE"), 20) + Z(p.Aparado("CEP"), 5) + Z(p.Aparado("COMPLEMENTO_CEP"), 3) +
           Texto(p.Texto("UF"), 2) + B(18);
}

QString SegmentoA(const Contexto &, const Campos &lote, const Campos &item, int seq, const ValoresItem &v) {
    const QString m = Mod(lote);
    // The set behind this flag differs by writer: 45 and 47 here, 45 alone in EscreveSegmentoB, 47
    // alone in SegmentoJ. The flag cannot be moved into one shared helper as it stands.
    const bool pix = Em(m, {"45", "47"});
    QString r = Inicio(lote, seq, "A") + QStringLiteral("000");
    r += m == QLatin1String("45") ? QStringLiteral("009") : QStringLiteral("000");
    // Modality 45 pays to a key, which travels in segment B, so the 23 positions of bank, agency,
    // account and digits stay blank. Modality 47 does fill them.
    if (m == QLatin1String("45")) {
        r += B(23);
    } else {
        const QString digito = item.Aparado("DIGITO_CONTA_CORRENTE");
        r += Z(item.Aparado("CODIGO_BANCO_FORNECEDOR"), 3);
        // The same 20 positions are divided differently for the bank's own accounts. Other banks
        // have agency 5, a blank, account 12 and digits 2; bank 341 has a zero, agency 4, a blank,
        // seven zeros, account 5, a blank and one digit.
        if (item.Numero("CODIGO_BANCO_FORNECEDOR") != 341) {
            r += Z(item.Texto("CODIGO_AGENCIA_FORNECEDOR").left(5), 5) + B(1) +
                 Z(item.Texto("CONTA_CORRENTE").left(12), 12);
            // A single digit is pushed to the second of the two positions: "7" gives a blank and
            // "7", while "12" fills both. An empty digit leaves two blanks.
            r += digito.size() < 2 ? B(1) + E(digito.left(1), 1) : digito.left(2);
        } else {
            r += QLatin1Char('0') + Z(item.Texto("CODIGO_AGENCIA_FORNECEDOR").left(4), 4) + B(1) + Zeros(7);
            // Modalities 02 and 10 have no account to credit, so zeros take its place in the same
            // seven positions.
            if (Em(m, {"02", "10"}))
                r += QStringLiteral("00000") + B(1) + QLatin1Char('0');
            else
                r += Z(item.Aparado("CONTA_CORRENTE"), 5) + B(1) + E(digito.left(1), 1);
        }
    }
    r += Nome(item, "RAZAO_SOCIAL_FAVORECIDO", 30) + SeuNumero(item) +
         Data(item.Data("DATA_PAGAMENTO_SEM_FORMATO")) + QStringLiteral("009");
    // Both forms are 15 wide (8 + 2 + 5 with the ISPB code), so the amount begins at 120 either
    // way.
    r += pix ? Z(item.Aparado("CODIGO_ISPB"), 8) + QStringLiteral("04") + Zeros(5) : Zeros(15);
    r += Dinheiro(C(v.bruto), 15) + B(20) + Zeros(8) + Zeros(15) + B(20) + Zeros(6) +
         Digitos(item, "CNPJ_FAVORECIDO", 14) + B(12) + QLatin1Char('0') + B(10);
    return r;
}

QString EscreveSegmentoB(const Contexto &, const Campos &lote, const Campos &item, int seq) {
    // For modality 45 the key type replaces the three blanks at 15-17 and the key itself replaces
    // the e-mail in 128-227. The address between them is written in both cases.
    const bool pix = Mod(lote) == QLatin1String("45");
    QString r = Inicio(lote, seq, "B");
    r += pix ? E(item.Texto("TIPO_CHAVE"), 3) : B(3);
    r += Pessoa(item, "TIPO_PESSOA_FAVORECIDO") + Digitos(item, "CNPJ_FAVORECIDO", 14);
    r += Nome(item, "ENDERECO_FORNECEDOR", 30) + B(20) + Nome(item, "BAIRRO_FORNECEDOR", 15) +
         Nome(item, "CIDADE_FORNECEDOR", 20) + Z(::FormataNumero8(item.Texto("CEP_FORNECEDOR")).left(8), 8) +
         E(item.Texto("UF_FORNECEDOR").toUpper(), 2);
    r += pix ? E(item.Texto("CHAVE_PIX").toUpper(), 100) : Nome(item, "EMAIL_FORNECEDOR", 100);
    r += B(13);
    return r;
}

QString SegmentoJ(const Contexto &ctx, const Campos &lote, const Campos &item, int seq, const ValoresItem &v) {
    const bool pix = Mod(lote) == QLatin1String("47");
    QString r = Inicio(lote, seq, "J") + QStringLiteral("000");
    // A QR code payment has no bar code, so zeros hold its 44 positions. Its title value below is
    // the amount to pay itself, with no working back through ValorNominal.
    r += pix ? Zeros(44) : CodigoBarras(item);
    // The title value with its discounts; what is paid is the amount to pay.
    r += Nome(item, "RAZAO_SOCIAL_FAVORECIDO", 30) + Data(item.Data("DATA_VENCIMENTO_SEM_FORMATO")) +
         Dinheiro(pix ? C(v.bruto) : ValorNominal(v), 15) + Dinheiro(C(v.deducoes), 15) +
         Dinheiro(item.Centavos("MULTA") + item.Centavos("VALOR_MORA"), 15) + DataPagamento(ctx) +
         Dinheiro(C(v.bruto), 15) + Zeros(15) + Texto(item.Texto("SEQUENCIAL_ITEM_PAGAMENTO"), 20) + B(38);
    return r;
}

QString SegmentoJ52(const Contexto &, const Campos &lote, const Campos &item, int seq) {
    // The 52 in 18-19 is what tells this record from a plain J, since Inicio gives both the same
    // letter. Payer and payee follow as blocks of 1 + 15 + 40.
    QString r = Inicio(lote, seq, "J") + QStringLiteral("00052");
    r += Pessoa(item, "TIPO_PESSOA_PAGADOR") + Digitos(item, "CNPJ_CPF_PAGADOR", 15) +
         Nome(item, "RAZAO_SOCIAL_PAGADOR", 40);
    r += Pessoa(item, "TIPO_PESSOA_FAVORECIDO") + Digitos(item, "CNPJ_FAVORECIDO", 15) +
         Nome(item, "RAZAO_SOCIAL_FAVORECIDO", 40);
    // Both endings are 109 wide: QR code 77 and key 32, or the third party's 1 + 15 + 40 and 53
    // blanks.
    if (Mod(lote) == QLatin1String("47"))
        r += E(item.Texto("PIX_QRCODE"), 77) + E(item.Texto("CHAVE_PIX"), 32);
    else
        r += Pessoa(item, "TIPO_PESSOA_SACADOR") + Digitos(item, "CNPJ_CPF_SACADOR", 15) +
             Nome(item, "RAZAO_SOCIAL_SACADOR", 40) + B(53);
    return r;
}

// Holds the 48 characters of the typed line, where the Banco do Brasil segment O has the 44 of the
// bar code. The nominal value fills both amount fields, and ValorDoLote counts the same value for
// these modalities.
QString SegmentoO(const Contexto &ctx, const Campos &lote, const Campos &item, int seq, const ValoresItem &v) {
    const qint64 nominal = ValorNominal(v);
    return Inicio(lote, seq, "O") + QStringLiteral("000") + E(item.Texto("LINHA_DIGITAVEL_BOLETO").left(48), 48) +
           E(item.Texto("NOME_CONTRIBUINTE").left(30), 30) + Data(item.Data("DATA_VENCIMENTO_SEM_FORMATO")) +
           QStringLiteral("REA") + Dinheiro(nominal, 15) + Dinheiro(nominal, 15) + DataPagamento(ctx) +
           Zeros(15) + B(15) + SeuNumero(item) + B(46);
}

QString SegmentoN(const Contexto &ctx, const Campos &lote, const Campos &item, int seq, const ValoresItem &v) {
    const QString codigo = CodigoTributo(Mod(lote));
    const qint64 pagamento = C(v.bruto), acrescimos = C(v.acrescimos), nominal = ValorNominal(v);
    const QString vencimento = Data(item.Data("DATA_VENCIMENTO_SEM_FORMATO"));
    const QString receita = E(item.Texto("CODIGO_RECEITA_TRIBUTO").left(4), 4);
    const QString contribuinte =
        Z(item.Texto("TIPO_CONTRIBUINTE").left(1), 1) + Digitos(item, "ID_CONTRIBUINTE", 14);
    QString c; // positions 20-165
    // Each branch must fill exactly the 146 characters of 20-165, as the contributor's name
    // follows directly. For code 01 that is 4 + 6 + 14, four amounts of 14, a date of 8 and 58
    // blanks.
    if (codigo == QLatin1String("01")) {
        c = Z(item.Texto("CODIGO_PARAMETRO_PAG_INSS").left(4), 4) + Z(item.Texto("EXERCICIO").left(6), 6) +
            Digitos(item, "ID_CONTRIBUINTE", 14) + Dinheiro(pagamento, 14) + Dinheiro(acrescimos, 14) +
            Zeros(14) + Dinheiro(nominal, 14) + DataPagamento(ctx) + B(58);
    } else if (codigo == QLatin1String("02")) {
        c = receita + contribuinte + Z(item.Texto("EXERCICIO").left(8), 8) +
            Z(item.Texto("NUMERO_REFERENCIA_TRIBUTO").left(17), 17) + Dinheiro(pagamento, 14) + Zeros(14) +
            Dinheiro(acrescimos, 14) + Dinheiro(nominal, 14) + vencimento + DataPagamento(ctx) + B(30);
    } else if (codigo == QLatin1String("03")) {
        const qint64 receitaBruta = item.Centavos("VALOR_RECEITA_BRUTA_ACUMULADA");
        // Share of the revenue in hundredths of a percent; none without a revenue.
        const qint64 percentual = receitaBruta != 0 ? Centavos(data::Currency::FromUnits(nominal), 100, receitaBruta) : 0;
        c = receita + contribuinte + Z(item.Texto("EXERCICIO").left(8), 8) + Dinheiro(receitaBruta, 9) +
            Z(QString::number(percentual), 4) + B(4) + Dinheiro(pagamento, 14) +
            Dinheiro(item.Centavos("MULTA"), 14) + Dinheiro(item.Centavos("VALOR_MORA"), 14) +
            Dinheiro(nominal, 14) + vencimento + DataPagamento(ctx) + B(30);
    } else if (codigo == QLatin1String("05")) {
        c = receita + contribuinte + Digitos(item, "INSCRICAO_ESTADUAL_TRIBUTO", 12) +
            Digitos(item, "CODIGO_DIVIDA_ATIVA", 13) + Z(item.Texto("EXERCICIO").left(6), 6) +
            Digitos(item, "NUMERO_PARCELA_NOTIFICACAO", 13) + Dinheiro(pagamento, 14) +
            Dinheiro(item.Centavos("VALOR_MORA"), 14) + Dinheiro(item.Centavos("MULTA"), 14) +
            Dinheiro(nominal, 14) + vencimento + DataPagamento(ctx) + B(11);
    } else {
        // Codes 07 and 08 end here. There is no revenue code, so four blanks hold its place, and
        // the vehicle fields follow the contributor.
        c = B(4) + contribuinte + Z(item.Texto("EXERCICIO").left(4), 4) + Digitos(item, "RENAVAM", 9) +
            E(item.Texto("UNIDADE_FEDERATIVA").left(2), 2) + Digitos(item, "CODIGO_MUNICIPIO", 5) +
            Digitos(item, "PLACA", 7) + E(item.Texto("NUMERO_PARCELA_NOTIFICACAO").left(1), 1) +
            Dinheiro(nominal, 14) + Dinheiro(C(v.deducoes), 14) + Dinheiro(nominal, 14) + vencimento +
            DataPagamento(ctx) + B(41);
    }
    return Inicio(lote, seq, "N") + QStringLiteral("000") + codigo + c + Nome(item, "NOME_CONTRIBUINTE", 30) +
           SeuNumero(item) + B(25);
}

// The segment B behind an N. Positions 15-32 stay blank where EscreveSegmentoB has the payee's
// document; the address keeps the same positions in both.
QString SegmentoBTributo(const Contexto &, const Campos &lote, const Campos &item, int seq,
                         const ValoresItem &v) {
    QString r = Inicio(lote, seq, "B") + B(18) + Nome(item, "ENDERECO_FORNECEDOR", 30) + B(20) +
                Nome(item, "BAIRRO_FORNECEDOR", 15) + Nome(item, "CIDADE_FORNECEDOR", 20) +
                Z(::FormataNumero8(item.Texto("CEP_FORNECEDOR")).left(8), 8) +
                E(item.Texto("UF_FORNECEDOR").toUpper(), 2);
    // Only modality 22 uses this block, for telephone 11, additions 14 and fees 14. The 39 blanks
    // of the other tributes have the same width, so the tail starts at 167 in both cases.
    if (Mod(lote) == QLatin1String("22"))
        r += E(SomenteDigitos(::RemoveAcentos(item.Texto("FONE_FORNECEDOR"))).left(11), 11) +
             Dinheiro(C(v.acrescimos), 14) + Dinheiro(item.Centavos("VALOR_HONORARIO"), 14);
    else
        r += B(39);
    return r + B(74);
}

QStringList RegistrosDoItem(const Contexto &ctx, const Campos &lote, const Campos &item, int &seq,
                            const ValoresItem &v) {
    QStringList r;
    const QStringList segmentos = Segmentos(Mod(lote));
    // Decides between the two writers of segment B, because the letter alone does not tell whether
    // it follows an N or a transfer.
    const bool tributo = !CodigoTributo(Mod(lote)).isEmpty();
    for (int i = 0; i < segmentos.size(); ++i) {
        // The first record uses the number passed in and each later one moves it on. A slip
        // entering at 7 writes J, J-52 and B as 7, 8 and 9 and leaves seq at 9, so the caller
        // advances it before the next item. An empty list leaves it unchanged.
        if (i > 0) ++seq;
        const QString &s = segmentos[i];
        // The itau:: prefix keeps argument-dependent lookup from also bringing in functions of
        // cnab240, where Contexto and ValoresItem come from and which has a SegmentoJ52 of its
        // own.
        if (s == QLatin1String("A"))
            r << itau::SegmentoA(ctx, lote, item, seq, v);
        else if (s == QLatin1String("B"))
            r << (tributo ? itau::SegmentoBTributo(ctx, lote, item, seq, v) : itau::EscreveSegmentoB(ctx, lote, item, seq));
        else if (s == QLatin1String("J"))
            r << itau::SegmentoJ(ctx, lote, item, seq, v);
        else if (s == QLatin1String("J52"))
            r << itau::SegmentoJ52(ctx, lote, item, seq);
        else if (s == QLatin1String("O"))
            r << itau::SegmentoO(ctx, lote, item, seq, v);
        else if (s == QLatin1String("N"))
            r << itau::SegmentoN(ctx, lote, item, seq, v);
    }
    return r;
}

// The sums must come from the same items as the records, with s.total adding up what ValorDoLote
// gives for each.
QString TrailerLote(const Contexto &, const Campos &lote, qint64 qtdeRegistros, const SomasLote &s) {
    const QString m = Mod(lote);
    QString r = QStringLiteral("341") + Z(lote.Aparado("NUMERO_LOTE"), 4) + QLatin1Char('5') + B(9) +
                Z(QString::number(qtdeRegistros), 6);
    const QString codigo = CodigoTributo(m);
    if (!codigo.isEmpty()) {
        QString segundo;
        // The second amount depends on the tribute: modality 25 has the sum of its discounts, 27
        // zero, code 01 the total again, and the rest zeros.
        if (Em(m, {"25", "27"}))
            segundo = Dinheiro(m == QLatin1String("25") ? s.descontosIpva : 0, 14);
        else if (codigo == QLatin1String("01"))
            segundo = Dinheiro(s.total, 14);
        else
            segundo = Zeros(14);
        r += Dinheiro(s.total, 14) + segundo + Dinheiro(s.acrescimosTributo, 14) + Dinheiro(s.total, 14) +
             B(161);
        // Returns here because the 161 blanks already run to position 240; the closing 10 blanks
        // below belong to the other two forms.
        return r;
    }
    // Both forms are 207 wide (18 + 15 + 174 and 18 + 18 + 171), so the common 10 blanks complete
    // either one.
    if (Em(m, {"13", "19", "28"}))
        r += Dinheiro(s.total, 18) + Dinheiro(s.total, 15) + B(174);
    else
        r += Dinheiro(s.total, 18) + Zeros(18) + B(171);
    return r + B(10);
}

QString TrailerArquivo(const Contexto &, const QVariant &qtdeLotes, qint64 qtdeRegistros) {
    // A lote count that yields no text is written as zero.
    const QString lotes = Numero(qtdeLotes).trimmed();
    return QStringLiteral("34199999") + B(9) + Z(lotes.isEmpty() ? QStringLiteral("0") : lotes, 6) +
           Z(QString::number(qtdeRegistros), 6) + B(211);
}

} // namespace remessa::itau
