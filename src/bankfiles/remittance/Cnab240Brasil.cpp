/*
 * Writes the Banco do Brasil records of a CNAB 240 payment file, each one a chain of fixed-width
 * fields laid out for 240 characters. Segmentos picks the records for the lote's modality, and
 * RegistrosDoItem writes them in that order, numbering them through the caller's running counter.
 * The amounts of an item arrive in a ValoresItem and become whole cents before they are combined.
 * Nothing is kept between calls, so lote numbers, counts and totals come from the caller. A width
 * can change only together with a fill in the same record, or every later field moves.
 */
#include "bankfiles/remittance/Cnab240Brasil.h"

#include "bankfiles/remittance/CamposRegistro.h"

namespace remessa::brasil {

using namespace campo;

namespace {

QString DataPagamento(const Contexto &ctx) {
    return Data(ctx.pagamento->Data("DATA_PAGAMENTO"));
}
// Fills positions 1-14, which the segments share: bank, lote number, record type 3, sequence
// number and segment letter. What a caller appends therefore starts at position 15.
QString Inicio(const Campos &lote, int seq, const char *segmento) {
    return QStringLiteral("001") + Z(lote.Aparado("NUMERO_LOTE"), 4) + QLatin1Char('3') +
           Z(QString::number(seq), 5) + QLatin1String(segmento);
}
QString Referencia(const Campos &item) {
    return Nome(item, "SEQUENCIAL_ITEM_PAGAMENTO", 20);
}
// Positions 18-72 of both headers.
QString Empresa(const Contexto &ctx) {
    const Campos &p = *ctx.parametro;
    // The account digit may have two characters, and each has its own field. mid() past the end
    // gives an empty string, so a lone "X" becomes "X" and a blank and the block keeps its 55
    // positions.
    const QString dv = p.Texto("DIGITO_CONTA").toUpper();
    return Z(QString::number(p.Inteiro("TIPO_INSCRICAO_EMPRESA")), 1) +
           Z(SomenteDigitos(p.Texto("CNPJ_EMPRESA")).left(14), 14) +
           E(Z(p.Texto("CODIGO_CONVENIO_PAGAMENTO").left(9), 9) + QStringLiteral("0126"), 20) +
           Z(p.Texto("CODIGO_AGENCIA").left(5), 5) + E(p.Texto("DIGITO_AGENCIA").left(1), 1) +
           Z(p.Texto("NUMERO_CONTA").left(12), 12) + E(dv.mid(0, 1), 1) + E(dv.mid(1, 1), 1);
}
// Fills positions 111-132 of segment N (6 + 2 + 14 characters), directly before the part that
// changes with the modality.
QString Tributo(const Campos &item) {
    return Z(item.Texto("CODIGO_RECEITA_TRIBUTO").left(6), 6) + Z(item.Texto("TIPO_CONTRIBUINTE").left(2), 2) +
           Digitos(item, "ID_CONTRIBUINTE", 14);
}

} // namespace

ValoresItem CalculaValores(const Campos &item, const QDate &dataPagamento, const QDate &hoje) {
    // The rule of the Bradesco and generic CNAB 240 members.
    return cnab240::CalculaValoresItem(cnab240::Membro::Generico, item, dataPagamento, hoje);
}

// The order of the list is the order of the records in the file and of their sequence numbers. A
// modality in none of the tests gives an empty list, and RegistrosDoItem then writes nothing and
// leaves the counter alone.
QStringList Segmentos(const QString &m, const Campos &item) {
    if (Em(m, {"01", "02", "03", "04", "05", "10"})) return {QStringLiteral("A"), QStringLiteral("B")};
    if (Em(m, {"30", "31"})) return {QStringLiteral("J"), QStringLiteral("J52")};
    if (m == QLatin1String("11")) {
        if (item.Inteiro("PAGAMENTO_FGTS") == 1) return {QStringLiteral("O"), QStringLiteral("W")};
        return {QStringLiteral("O")};
    }
    if (Em(m, {"16", "17", "18", "21", "22", "23", "24"})) return {QStringLiteral("N")};
    return {};
}

// Bank 1 and modalities 02, 04 and 05 are settled first, so they give 000 whatever
// CODIGO_COMPENSACAO holds. The modality tested is the item's own, while the segments themselves
// are chosen by the lote's.
QString Camara(const Campos &item) {
    const QString propria = Z(item.Aparado("MODALIDADE_PAGAMENTO"), 2);
    if (item.Numero("CODIGO_BANCO_FORNECEDOR") == 1 || Em(propria, {"02", "04", "05"})) return QStringLiteral("000");
    const QString compensacao = item.Texto("CODIGO_COMPENSACAO");
    // Code 018 is replaced by 700 only while both amounts are under 5,000.00. With both at
    // 4,999.99 (499999 cents) the result is 700; one of them at 5,000.00 (500000 cents) is enough
    // to keep 018.
    if (compensacao == QLatin1String("018"))
        return item.Centavos("VALOR_DOCUMENTO") < 500000 && item.Centavos("VALOR_BRUTO") < 500000
                   ? QStringLiteral("700")
                   : QStringLiteral("018");
    return ::RemoveAcentos(Z(compensacao.left(3).toUpper(), 3));
}

// Creation date and time both come from ctx.agora, one fixed moment, so they cannot fall on
// different sides of midnight as two readings of the clock could. NUMERO_PAGAMENTO fills 158-163.
QString HeaderArquivo(const Contexto &ctx) {
    const Campos &p = *ctx.parametro;
    return QStringLiteral("00100000") + B(9) + Empresa(ctx) + Texto(p.Texto("RAZAO_SOCIAL_EMPRESA"), 30) +
           E(QStringLiteral("BANCO DO BRASIL"), 30) + B(10) + QLatin1Char('1') + Data(ctx.agora.date()) +
           ctx.agora.time().toString(QStringLiteral("hhmmss")) + Z(ctx.pagamento->Aparado("NUMERO_PAGAMENTO"), 6) +
           QStringLiteral("030") + QStringLiteral("00000") + B(54) + QStringLiteral("000") + B(12);
}

// The modality in 12-13 is read through Mod, the same value by which RegistrosDoItem chooses the
// segments, so header and detail records of a lote agree.
QString HeaderLote(const Contexto &ctx, const Campos &lote) {
    const Campos &p = *ctx.parametro;
    return QStringLiteral("001") + Z(lote.Aparado("NUMERO_LOTE"), 4) + QStringLiteral("1C") +
           Z(lote.Aparado("FINALIDADE_DOC"), 2) + Mod(lote) + QStringLiteral("020") + B(1) + Empresa(ctx) +
           Texto(p.Texto("RAZAO_SOCIAL_EMPRESA"), 30) + B(40) + Texto(p.Texto("ENDERECO"), 30) + B(20) +
           Texto(p.Texto("CIDADE"), 20) + Z(p.Aparado("CEP"), 5) + Z(p.Aparado("COMPLEMENTO_CEP"), 3) +
           Texto(p.Texto("UF"), 2) + B(18);
}

QString SegmentoA(const Contexto &ctx, const Campos &lote, const Campos &item, int seq, const ValoresItem &v) {
    const QString m = Mod(lote);
    QString r = Inicio(lote, seq, "A") + QStringLiteral("000") + Camara(item);
    // Modality 10 carries no account. The 23 blanks replace bank 3, agency 5, agency digit 1,
    // account 12 and account digits 2, so the payee's name still starts at position 44.
    if (m == QLatin1String("10")) {
        r += B(23);
    } else {
        const QString dv = item.Aparado("DIGITO_CONTA_CORRENTE");
        // Modality 03 leaves the agency digit blank even when the row has one; the other
        // modalities write its first character.
        r += Z(item.Aparado("CODIGO_BANCO_FORNECEDOR"), 3) + Z(item.Aparado("CODIGO_AGENCIA_FORNECEDOR"), 5) +
             (m == QLatin1String("03") ? B(1) : E(item.Texto("DIGITO_AGENCIA_FORNECEDOR").left(1), 1)) +
             Z(item.Aparado("CONTA_CORRENTE"), 12) + E(dv.mid(0, 1), 1) + E(dv.mid(1, 1), 1);
    }
    r += Nome(item, "RAZAO_SOCIAL_FAVORECIDO", 30) + E(item.Aparado("SEQUENCIAL_ITEM_PAGAMENTO"), 20) +
         DataPagamento(ctx) + QStringLiteral("BRL") + Zeros(15) + Dinheiro(C(v.bruto), 15) + B(20) + Zeros(8) +
         Zeros(15) + B(52) + QLatin1Char('0') + B(10);
    return r;
}

// Second record of the A and B pair: the payee's document and address, then the due date and the
// amounts. It repeats the v.bruto of segment A, so both must be given the same ValoresItem.
QString SegmentoB(const Contexto &, const Campos &lote, const Campos &item, int seq, const ValoresItem &v) {
    const QString cep = ::FormataNumero8(item.Texto("CEP_FORNECEDOR"));
    return Inicio(lote, seq, "B") + B(3) +
           (item.Aparado("TIPO_PESSOA_FAVORECIDO").toUpper() == QLatin1String("F") ? QStringLiteral("1")
                                                                                  : QStringLiteral("2")) +
           Digitos(item, "CNPJ_FAVORECIDO", 14) + Nome(item, "ENDERECO_FORNECEDOR", 30) + B(20) +
           Nome(item, "BAIRRO_FORNECEDOR", 15) + Nome(item, "CIDADE_FORNECEDOR", 20) + Z(cep.mid(0, 5), 5) +
           E(cep.mid(5, 3), 3) + E(item.Texto("UF_FORNECEDOR").toUpper(), 2) +
           Data(item.Data("DATA_VENCIMENTO_SEM_FORMATO")) + Dinheiro(C(v.bruto), 15) +
           Dinheiro(item.Centavos("ABATIMENTO"), 15) + Dinheiro(C(v.deducoes), 15) +
           Dinheiro(item.Centavos("VALOR_MORA"), 15) + Zeros(15) + B(30);
}

QString SegmentoJ(const Contexto &ctx, const Campos &lote, const Campos &item, int seq, const ValoresItem &v) {
    // The bar code as read, or rebuilt from the due date and the amount to
    // pay when the slip carries no value (the Banco Real rule).
    const QString codigo = cnab240::CodigoBarrasSegmentoJ(cnab240::Membro::Real, item, v);
    // The title value is worked back from the amount to pay: additions come off and deductions go
    // back on. Paying 103.00 with 5.00 of additions and 2.00 of deductions gives 100.00. Each
    // amount is converted to cents first, so the four figures in the record agree to the cent.
    return Inicio(lote, seq, "J") + QStringLiteral("000") + codigo + Nome(item, "RAZAO_SOCIAL_FAVORECIDO", 30) +
           Data(item.Data("DATA_VENCIMENTO_SEM_FORMATO")) + Dinheiro(C(v.bruto) - C(v.acrescimos) + C(v.deducoes), 15) +
           Dinheiro(C(v.deducoes), 15) + Dinheiro(C(v.acrescimos), 15) + DataPagamento(ctx) +
           Dinheiro(C(v.bruto), 15) + Zeros(15) + Referencia(item) + E(item.Texto("NOSSO_NUMERO").left(20), 20) +
           Z(item.Aparado("CODIGO_INDICE"), 2) + B(16);
}

// Carries a single amount, the one to pay. The bar code is the stored one, cut to 44 characters;
// unlike segment J it is not rebuilt, and an empty column leaves the field blank.
QString SegmentoO(const Contexto &ctx, const Campos &lote, const Campos &item, int seq, const ValoresItem &v) {
    return Inicio(lote, seq, "O") + QStringLiteral("000") +
           E(::RemoveAcentos(item.Texto("CODIGO_BARRA_BOLETO").left(44)).toUpper(), 44) +
           Nome(item, "RAZAO_SOCIAL_FAVORECIDO", 30) + Data(item.Data("DATA_VENCIMENTO_SEM_FORMATO")) +
           DataPagamento(ctx) + Dinheiro(C(v.bruto), 15) + Referencia(item) +
           E(item.Texto("NOSSO_NUMERO").left(20), 20) + B(78);
}

// Follows the segment O of an FGTS payment. It takes no ValoresItem because it holds no amount,
// only the contributor, the FGTS identifier and the seal number with its digits.
QString EscreveSegmentoW(const Contexto &, const Campos &lote, const Campos &item, int seq) {
    return Inicio(lote, seq, "W") + QStringLiteral("11") + B(160) + QStringLiteral("01") +
           E(item.Texto("CODIGO_RECEITA_TRIBUTO").left(6), 6) + E(item.Texto("TIPO_CONTRIBUINTE").left(2), 2) +
           E(SomenteAlfanumericos(item.Texto("ID_CONTRIBUINTE")).left(14), 14) + E(item.Texto("ID_FGTS").left(16), 16) +
           Z(item.Texto("NUMERO_LACRE_CONECT_SOCIAL").left(9), 9) +
           Z(item.Texto("DIGITO_LACRE_CONECT_SOCIAL").left(2), 2) + B(13);
}

QString SegmentoN(const Contexto &ctx, const Campos &lote, const Campos &item, int seq, const ValoresItem &v) {
    const QString m = Mod(lote);
    const qint64 pagamento = C(v.bruto);
    const QString vencimento = Data(item.Data("DATA_VENCIMENTO_SEM_FORMATO"));
    // Late charge and other entities' amount share one field in modalities 16 and 18 and in the
    // last branch. Modality 17 gives VALOR_OUTRAS_ENTIDADES a field of its own, and 21 writes
    // VALOR_MORA alone.
    const qint64 juros = item.Centavos("VALOR_MORA") + item.Centavos("VALOR_OUTRAS_ENTIDADES");
    QString t; // 133-230
    // Each branch has to fill the same 98 positions, since a common tail of 10 blanks closes the
    // record. For modality 17 that is 2 + 6 + 15 + 15 + 15 + 45 = 98.
    if (m == QLatin1String("16")) {
        t = E(m, 2) + Z(item.Texto("EXERCICIO").left(8), 8) + Z(item.Texto("NUMERO_REFERENCIA_TRIBUTO").left(17), 17) +
            Dinheiro(pagamento, 15) + Dinheiro(item.Centavos("MULTA"), 15) + Dinheiro(juros, 15) + vencimento + B(18);
    } else if (m == QLatin1String("17")) {
        t = E(m, 2) + Z(item.Texto("EXERCICIO").left(6), 6) + Dinheiro(pagamento, 15) +
            Dinheiro(item.Centavos("VALOR_OUTRAS_ENTIDADES"), 15) + Zeros(15) + B(45);
    } else if (m == QLatin1String("18")) {
        const qint64 receita = item.Centavos("VALOR_RECEITA_BRUTA_ACUMULADA");
        // Share of the revenue in hundredths of a percent; none without a revenue.
        const qint64 percentual = receita != 0 ? Centavos(data::Currency::FromUnits(pagamento), 100, receita) : 0;
        t = E(m, 2) + Z(item.Texto("EXERCICIO").left(8), 8) + Dinheiro(receita, 15) +
            Z(QString::number(percentual), 7) + Dinheiro(pagamento, 15) + Dinheiro(item.Centavos("MULTA"), 15) +
            Dinheiro(juros, 15) + B(21);
    } else if (m == QLatin1String("21")) {
        t = Digitos(item, "INSCRICAO_ESTADUAL_TRIBUTO", 8) + Digitos(item, "NUMERO_TITULO", 16) +
            Dinheiro(pagamento, 15) + Zeros(15) + Dinheiro(item.Centavos("VALOR_MORA"), 15) +
            Dinheiro(item.Centavos("MULTA"), 15) + vencimento + Z(item.Texto("EXERCICIO").left(6), 6);
    } else {
        // Reached by 22, 23 and 24, the remaining modalities for which Segmentos asks for an N.
        t = Z(m, 2) + vencimento + Digitos(item, "INSCRICAO_ESTADUAL_TRIBUTO", 12) +
            Digitos(item, "CODIGO_DIVIDA_ATIVA", 13) + Z(item.Texto("EXERCICIO").left(6), 6) +
            Digitos(item, "NUMERO_PARCELA_NOTIFICACAO", 13) + Dinheiro(pagamento, 15) + Dinheiro(juros, 14) +
            Dinheiro(item.Centavos("MULTA"), 14) + B(1);
    }
    return Inicio(lote, seq, "N") + QStringLiteral("000") + Referencia(item) + B(20) +
           Nome(item, "NOME_CONTRIBUINTE", 30) + DataPagamento(ctx) + Dinheiro(pagamento, 15) + Tributo(item) + t +
           B(10);
}

// The first record takes seq as it comes in, and each further one advances it. An item with A and
// B entering at 5 writes 5 and 6 and leaves seq at 6, the last number used, so the caller has to
// advance it before the next item.
QStringList RegistrosDoItem(const Contexto &ctx, const Campos &lote, const Campos &item, int &seq,
                            const ValoresItem &v) {
    QStringList r;
    const QStringList segmentos = Segmentos(Mod(lote), item);
    for (int i = 0; i < segmentos.size(); ++i) {
        if (i > 0) ++seq;
        const QString &s = segmentos[i];
        if (s == QLatin1String("A"))
            r << brasil::SegmentoA(ctx, lote, item, seq, v);
        else if (s == QLatin1String("B"))
            r << brasil::SegmentoB(ctx, lote, item, seq, v);
        else if (s == QLatin1String("J"))
            r << brasil::SegmentoJ(ctx, lote, item, seq, v);
        else if (s == QLatin1String("J52"))
            r << cnab240::SegmentoJ52(ctx, lote, item, seq); // the generic J-52 under code 001
        else if (s == QLatin1String("O"))
            r << brasil::SegmentoO(ctx, lote, item, seq, v);
        else if (s == QLatin1String("W"))
            r << brasil::EscreveSegmentoW(ctx, lote, item, seq);
        else if (s == QLatin1String("N"))
            r << brasil::SegmentoN(ctx, lote, item, seq, v);
    }
    return r;
}

// Count and total are the caller's, the total in cents. Slip lotes (30 and 31) have zeros in 60-65
// where the others have blanks; both fills are six wide, so the tail does not move.
QString TrailerLote(const Contexto &, const Campos &lote, qint64 qtdeRegistros, qint64 total) {
    return QStringLiteral("001") + Z(lote.Aparado("NUMERO_LOTE"), 4) + QLatin1Char('5') + B(9) +
           Z(QString::number(qtdeRegistros), 6) + Dinheiro(total, 18) + Zeros(18) +
           (Em(Mod(lote), {"30", "31"}) ? Zeros(6) : B(6)) + B(175);
}

QString TrailerArquivo(const Contexto &ctx, const QVariant &qtdeLotes, qint64 qtdeRegistros) {
    // The count crosses as a double, which holds integers exactly up to 2^53, so a record count is
    // not rounded.
    return cnab240::TrailerArquivo(ctx, qtdeLotes, double(qtdeRegistros));
}

} // namespace remessa::brasil
