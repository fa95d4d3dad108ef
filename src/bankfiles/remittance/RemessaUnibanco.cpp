/*
 * Builds records of 320 characters by joining fixed-width pieces, choosing the layout of an item
 * by its modality. Registro uses small helpers for the blocks that several layouts share, and for
 * all but modality 30 adds a control number computed from the payee's account or tribute
 * reference, the net amount and the compensation digit. PartesControle supplies the texts for that
 * number, so they have to agree with what Registro writes in the same record. The caller provides
 * the amounts in cents, the dates and the record numbers; no state is kept between calls.
 */
#include "bankfiles/remittance/RemessaUnibanco.h"

#include "bankfiles/remittance/CamposRegistro.h"

#include <algorithm>

namespace remessa::unibanco {

using namespace campo;

namespace {

bool SoDigitos(const QString &t) {
    // An empty text passes, which is why NumeroControle tests for emptiness separately. Only 0 to
    // 9 count, not the digits of other scripts that QChar::isDigit would accept.
    return std::all_of(t.begin(), t.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// Upper case, accents removed, the first character, blank-filled.
QString Letra(const QString &t) {
    return E(::RemoveAcentos(t.toUpper()).left(1), 1);
}

// Hides remessa::Primeiros inside this namespace and differs from it: the column is cut to n and
// then filled to n, so a long value cannot push later fields out of place.
QString Primeiros(const Campos &c, const char *coluna, int n) {
    return Z(c.Texto(coluna).left(n), n);
}

QString Conta(const Campos &p) {
    // 4 + 6 + 1 = 11 characters, which with the record type in front put the item's data at
    // position 13.
    return Primeiros(p, "CODIGO_AGENCIA", 4) + Primeiros(p, "NUMERO_CONTA", 6) + Primeiros(p, "DIGITO_CONTA", 1);
}

QString Compensacao(const Campos &item) {
    return Primeiros(item, "CODIGO_COMPENSACAO", 1);
}

// The account of a credit: a two-character digit gives nine digits of the
// account and the digit's first character.
QString ContaFavorecido(const Campos &item) {
    // With account 123456789 and digit "12" the result is 1234567891, and DigitoContaFavorecido
    // supplies the remaining "2". With digit "7" the account keeps all ten places and the "7" goes
    // out by itself.
    if (item.Aparado("DIGITO_CONTA_CORRENTE").size() < 2) return Primeiros(item, "CONTA_CORRENTE", 10);
    return Primeiros(item, "CONTA_CORRENTE", 9) + Primeiros(item, "DIGITO_CONTA_CORRENTE", 1);
}

QString DigitoContaFavorecido(const Campos &item) {
    const QString d = item.Aparado("DIGITO_CONTA_CORRENTE");
    return Letra(d.size() < 2 ? d : d.mid(1));
}

QString BancoAgencia(const Campos &item) {
    return Primeiros(item, "CODIGO_BANCO_FORNECEDOR", 4) + Primeiros(item, "CODIGO_AGENCIA_FORNECEDOR", 4);
}

QString Modalidade(const Campos &item) {
    return item.Aparado("MODALIDADE_PAGAMENTO");
}

QString Cep(const Campos &item) {
    return ::FormataNumero8(item.Texto("CEP_FORNECEDOR"));
}

// Positions 51-67 and 83-94 of the records of type "2".
QString MeioInicio(const Campos &item, const ValoresUnibanco &v) {
    // Modality 03 has a fixed "0" in place of the item's purpose.
    const QString finalidade =
        Modalidade(item) == QLatin1String("03") ? QStringLiteral("0") : Primeiros(item, "FINALIDADE_DOC", 1);
    return QStringLiteral("40") + Compensacao(item) + finalidade + Dinheiro(v.liquido, 13);
}
QString MeioFim(const Campos &pagamento, const QDate &hoje) {
    return Ddmmaa(hoje) + Ddmmaa(pagamento.Data("DATA_PAGAMENTO"));
}
QString Meio(const Campos &pagamento, const Campos &item, const ValoresUnibanco &v, const QDate &hoje) {
    return MeioInicio(item, v) + Z(item.Aparado("SEQUENCIAL_ITEM_PAGAMENTO"), 15) + MeioFim(pagamento, hoje);
}

QString Pessoa2(const Campos &item) {
    // Anything but "F", an empty column included, is written as a company.
    return item.Aparado("TIPO_PESSOA_FAVORECIDO").toUpper() == QLatin1String("F") ? QStringLiteral("01")
                                                                                   : QStringLiteral("02");
}

QString Endereco(const Campos &item) {
    // 82 characters in all. The name is the payee's while the address is the supplier's, and only
    // the first five digits of the CEP go here; layouts 01 and 04 write the other three near the
    // start of the record.
    return Nome(item, "RAZAO_SOCIAL_FAVORECIDO", 30) + Nome(item, "ENDERECO_FORNECEDOR", 30) +
           Nome(item, "CIDADE_FORNECEDOR", 15) + Nome(item, "UF_FORNECEDOR", 2) + Z(Cep(item).left(5), 5);
}

QString Titulo(const Campos &item) {
    return Nome(item, "NUMERO_TITULO", 15);
}

QString Controle(const Campos &item, const ValoresUnibanco &v) {
    QString a;
    // The compensation digit is left out of the joined text because it is the multiplier, passed
    // separately as the last argument.
    for (const auto &[coluna, texto] : PartesControle(item))
        if (coluna != QLatin1String("CODIGO_COMPENSACAO")) a += texto;
    return NumeroControle(a, Dinheiro(v.liquido, 13), Compensacao(item));
}

// The tribute records' part from 68 to 136 that 05 and 06 share.
QString Tributo(const Campos &pagamento, const Campos &item, const QDate &hoje, const QString &tipo) {
    // Type and contributor number (1 + 14) take the 15 places that the item number has in Meio, so
    // the dates of MeioFim stay at 83-94. Modality 07 uses this block too, with a period of six
    // characters instead of eight after it.
    return tipo + Digitos(item, "ID_CONTRIBUINTE", 14) + MeioFim(pagamento, hoje) + Nome(item, "NOME_CONTRIBUINTE", 30) +
           E(item.Texto("CODIGO_RECEITA_TRIBUTO").left(4), 4);
}

QString Encargos(const Campos &item, const ValoresUnibanco &v) {
    return Dinheiro(v.liquido, 13) + Dinheiro(item.Centavos("MULTA"), 13) + Dinheiro(item.Centavos("VALOR_MORA"), 13);
}

QString Sequencial11(const Campos &item) {
    return Z(item.Texto("SEQUENCIAL_ITEM_PAGAMENTO").left(11), 11);
}

} // namespace

bool TemRegistro(const QString &m) {
    // Registro treats whatever its branches do not name as 31, so a code added to this list
    // without a branch there would be written with the slip layout.
    return Em(m.trimmed(), {"01", "02", "03", "04", "05", "06", "07", "30", "31"});
}

// Computes (A + V) × T on decimal text, so the length of A is not bound to an integer type. For A
// = "12", V = "34" and T = "3" the sum is 046 and the product 0138, filled to 18 digits. An empty
// A gives zeros before anything else is looked at; other input that is not purely digits gives an
// empty text, never a partial number.
QString NumeroControle(const QString &a, const QString &v, const QString &t) {
    if (a.isEmpty()) return Zeros(18);
    if (!SoDigitos(a) || !SoDigitos(v) || v.isEmpty() || t.size() != 1 || !SoDigitos(t)) return {};
    // A + V on decimal digits, from the right.
    const qsizetype n = std::max(a.size(), v.size()) + 1;
    // Both numbers get the same length so that one index addresses the same decimal place in each.
    // The extra place in n takes the last carry of the sum.
    const QString pa = Z(a, int(n)), pv = Z(v, int(n));
    QString soma(n, QLatin1Char('0'));
    int vaiUm = 0;
    for (qsizetype i = n - 1; i >= 0; --i) {
        const int d = pa[i].digitValue() + pv[i].digitValue() + vaiUm;
        soma[i] = QLatin1Char(char('0' + d % 10));
        vaiUm = d / 10;
    }
    // × T, one digit.
    const int m = t[0].digitValue();
    // One place longer than the sum, because a one-digit factor can add a digit; hence the shift
    // to i + 1 and the final carry in place 0.
    QString produto(n + 1, QLatin1Char('0'));
    vaiUm = 0;
    for (qsizetype i = n - 1; i >= 0; --i) {
        const int d = soma[i].digitValue() * m + vaiUm;
        produto[i + 1] = QLatin1Char(char('0' + d % 10));
        vaiUm = d / 10;
    }
    produto[0] = QLatin1Char(char('0' + vaiUm));
    // Only the low 18 digits are kept. An A of 18 digits gives a product of 20 places, whose first
    // two are dropped.
    return Z(produto.right(18), 18);
}

// The parts before the compensation digit always add up to 18 characters, for example 4 + 4 + 10
// for 01 and 17 + 1 for 06. Zeros that stand in for a missing column carry an empty name. Modality
// 30 and codes without a record return an empty list.
QList<QPair<QString, QString>> PartesControle(const Campos &item) {
    const QString m = Modalidade(item);
    QList<QPair<QString, QString>> partes;
    auto parte = [&](const char *coluna, const QString &texto) { partes.append({QLatin1String(coluna), texto}); };
    if (Em(m, {"01", "02", "03", "04", "31"})) parte("CODIGO_BANCO_FORNECEDOR", Primeiros(item, "CODIGO_BANCO_FORNECEDOR", 4));
    if (Em(m, {"01", "02", "03", "04"})) parte("CODIGO_AGENCIA_FORNECEDOR", Primeiros(item, "CODIGO_AGENCIA_FORNECEDOR", 4));
    // The account has to be the one Registro writes: 01 moves the first character of a
    // two-character digit into it, while 02 and 03 take the plain ten.
    if (m == QLatin1String("01"))
        parte("CONTA_CORRENTE", ContaFavorecido(item));
    else if (Em(m, {"02", "03"}))
        parte("CONTA_CORRENTE", Primeiros(item, "CONTA_CORRENTE", 10));
    else if (m == QLatin1String("04"))
        parte("", Zeros(10));
    else if (m == QLatin1String("06"))
        parte("NUMERO_REFERENCIA_TRIBUTO", Primeiros(item, "NUMERO_REFERENCIA_TRIBUTO", 17) + QStringLiteral("0"));
    else if (m == QLatin1String("31"))
        parte("", Zeros(14));
    else if (Em(m, {"05", "07"}))
        parte("", Zeros(18)); // the tributes without a number of their own
    // Named so that Controle can recognise it and keep it out of the joined text.
    if (TemRegistro(m) && m != QLatin1String("30")) parte("CODIGO_COMPENSACAO", Compensacao(item));
    return partes;
}

// The share in hundredths of a percent, so 10000 means 100%. A half goes to the even neighbour: 1
// of 20000 is 0.5 and gives 0, 3 of 20000 is 1.5 and gives 2. Zero revenue gives 0 instead of a
// division by zero.
qint64 Participacao(qint64 liquido, qint64 receita) {
    if (receita == 0) return 0;
    // liquido × 10000 / receita, rounded half to even.
    __int128 num = __int128(liquido) * 10000, den = receita;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    // Rounding works on the magnitude and the sign is put back at the end, so negative amounts
    // round like positive ones.
    const bool negativo = num < 0;
    if (negativo) num = -num;
    __int128 q = num / den;
    const __int128 resto = num % den;
    if (resto * 2 > den || (resto * 2 == den && q % 2 == 1)) ++q;
    return qint64(negativo ? -q : q);
}

QString Header(const Campos &p, const QDate &hoje) {
    return QStringLiteral("01REMESSA08CONTAS A PAGAR") + Conta(p) + Nome(p, "RAZAO_SOCIAL_EMPRESA", 30) +
           E(QStringLiteral("409UNIBANCO"), 18) + Ddmmaa(hoje) + B(224) + QStringLiteral("000001");
}

// Each branch has to stop at 314 characters so that the record number takes 315-320. In the
// records of type "2" the net amount stands at 55-67 and the control number at 263-280, whatever
// the modality. A modality without a record returns an empty text, which the caller must not write
// as a line.
QString Registro(const Campos &p, const Campos &pagamento, const Campos &item, const ValoresUnibanco &v,
                 const QDate &hoje, qint64 numero) {
    const QString m = Modalidade(item);
    if (!TemRegistro(m)) return {};
    const QString inicio = QStringLiteral("2") + Conta(p);
    // The last three digits of the CEP: 12345678 gives "678" here and "12345" in Endereco.
    const QString sufixoCep = E(Cep(item).mid(5, 3), 3);
    QString r;
    if (m == QLatin1String("01")) {
        r = inicio + B(17) + sufixoCep + BancoAgencia(item) + ContaFavorecido(item) + Meio(pagamento, item, v, hoje) +
            Endereco(item) + B(20) +
            E((QStringLiteral("AGENCIA ") + ::RemoveAcentos(item.Texto("NOME_BANCO_FORNECEDOR").toUpper())).left(20), 20) +
            Zeros(3) + Titulo(item) + QStringLiteral("14") + B(11) + Zeros(11) + QStringLiteral("010") + B(1) +
            Controle(item, v) + Pessoa2(item) + Digitos(item, "CNPJ_FAVORECIDO", 14) + B(10) + Z(Cep(item).left(5), 5) +
            B(1) + Letra(item.Texto("DIGITO_AGENCIA_FORNECEDOR")) + DigitoContaFavorecido(item);
    } else if (m == QLatin1String("02") || m == QLatin1String("03")) {
        // Both modalities share the first 219 characters and part only after them; each side then
        // runs to 313, leaving one place for the account digit written after the two.
        const bool oc = m == QLatin1String("03");
        r = inicio + B(20) + BancoAgencia(item) + Primeiros(item, "CONTA_CORRENTE", 10) +
            Meio(pagamento, item, v, hoje) + Nome(item, "RAZAO_SOCIAL_FAVORECIDO", 30) + B(95);
        if (!oc) {
            // Purposes other than 1 to 4 are written as five blanks, which keeps the places after
            // them.
            const QString f = item.Aparado("FINALIDADE_DOC");
            const QString finalidade = f == QLatin1String("1")   ? QStringLiteral("00610")
                                       : f == QLatin1String("2") ? QStringLiteral("00636")
                                       : f == QLatin1String("3") ? QStringLiteral("00617")
                                       : f == QLatin1String("4") ? QStringLiteral("00606")
                                                                 : B(5);
            r += Titulo(item) + QStringLiteral("14") + B(11) + Zeros(11) + QStringLiteral("010") + B(1) +
                 Controle(item, v) + Pessoa2(item) + Digitos(item, "CNPJ_FAVORECIDO", 14) + B(10) + finalidade + B(2);
        } else {
            r += Digitos(item, "NUMERO_TITULO_BANCO", 15) + QStringLiteral("14") +
                 (item.Numero("CODIGO_BANCO_FORNECEDOR") == 409 ? QStringLiteral("77445") : QStringLiteral("77500")) +
                 Ddmmaa(item.Data("DATA_VENCIMENTO_ORIGINAL")) + Zeros(11) + QStringLiteral("01") + B(2) +
                 Controle(item, v) + Z(item.Texto("SEQUENCIAL_ITEM_PAGAMENTO").left(20), 20) + B(13);
        }
        r += Letra(item.Texto("DIGITO_CONTA_CORRENTE"));
    } else if (m == QLatin1String("04")) {
        r = inicio + B(17) + sufixoCep + BancoAgencia(item) + Zeros(10) + Meio(pagamento, item, v, hoje) +
            Endereco(item) + B(43) + Titulo(item) + QStringLiteral("14") + B(11) + Zeros(11) + QStringLiteral("01") +
            B(2) + Controle(item, v) + Pessoa2(item) + Digitos(item, "CNPJ_FAVORECIDO", 14) + B(18);
    } else if (m == QLatin1String("05")) {
        // The share goes through Dinheiro only to get its five digits: it is a percentage with two
        // implied decimals, not an amount.
        r = inicio + B(20) + Dinheiro(item.Centavos("VALOR_RECEITA_BRUTA_ACUMULADA"), 13) +
            Dinheiro(Participacao(v.liquido, item.Centavos("VALOR_RECEITA_BRUTA_ACUMULADA")), 5) + MeioInicio(item, v) +
            Tributo(pagamento, item, hoje, QStringLiteral("2")) + Primeiros(item, "EXERCICIO", 8) + Encargos(item, v) +
            B(59) + QStringLiteral("141") + B(10) + Sequencial11(item) + QStringLiteral("01") + B(2) +
            Controle(item, v) + B(34);
    } else if (m == QLatin1String("06")) {
        // The file's codes are the reverse of the column's: "1" is written as "2" and "2" as "1";
        // anything else becomes "0".
        const QString t = item.Aparado("TIPO_CONTRIBUINTE");
        const QString tipo = t == QLatin1String("1")   ? QStringLiteral("2")
                             : t == QLatin1String("2") ? QStringLiteral("1")
                                                       : QStringLiteral("0");
        // QDate gives an empty text for an invalid date, so this layout relies on the item having
        // a due date to keep its length.
        r = inicio + B(20) + Primeiros(item, "NUMERO_REFERENCIA_TRIBUTO", 17) + B(1) + MeioInicio(item, v) +
            Tributo(pagamento, item, hoje, tipo) + Primeiros(item, "EXERCICIO", 8) + Encargos(item, v) + B(59) +
            QStringLiteral("141") + B(2) + item.Data("DATA_VENCIMENTO_SEM_FORMATO").toString(QStringLiteral("yyyyMMdd")) +
            Sequencial11(item) + QStringLiteral("01") + B(2) + Controle(item, v) + B(34);
    } else if (m == QLatin1String("07")) {
        // Gross, deductions and additions replace the three amounts of Encargos; the net amount
        // still appears in MeioInicio and in the control number. The period is two characters
        // shorter than in 05 and 06, and the blanks after the amounts are two longer to make up
        // for it.
        r = inicio + B(38) + MeioInicio(item, v) +
            Tributo(pagamento, item, hoje, Primeiros(item, "TIPO_DOCUMENTO", 1)) + Primeiros(item, "EXERCICIO", 6) +
            Dinheiro(v.bruto, 13) + Dinheiro(v.deducoes, 13) + Dinheiro(v.acrescimos, 13) + B(61) +
            QStringLiteral("142") + B(10) + Sequencial11(item) + QStringLiteral("01") + B(2) + Controle(item, v) +
            B(34);
    } else if (m == QLatin1String("30")) {
        // The one layout of type "1": it shares none of the middle blocks, repeats the company's
        // account three times and has no control number.
        const QString conta = Conta(p);
        r = QStringLiteral("1") + conta + conta + conta + QStringLiteral("01") + B(7) +
            Z(item.Aparado("SEQUENCIAL_ITEM_PAGAMENTO"), 25) + QStringLiteral("1401") + Primeiros(item, "NOSSO_NUMERO", 11) +
            Ddmmaa(pagamento.Data("DATA_PAGAMENTO")) + Z(Dinheiro(item.Centavos("VALOR_DOCUMENTO"), 13).left(13), 13) +
            Dinheiro(item.Centavos("VALOR_MORA"), 13) + Zeros(13) + Dinheiro(v.deducoes, 13) + Dinheiro(v.liquido, 13) +
            Dinheiro(v.acrescimos, 13) + B(147);
    } else { // 31
        // From the three-digit bank code to CAMPO_LIVRE the pieces rebuild a slip's bar code in
        // its own order, 3 + 1 + 1 + 4 + 10 + 25 = 44 characters. Its amount is therefore the
        // document's face value, while the net amount paid stands in Meio.
        r = inicio + B(20) + Z(item.Aparado("CODIGO_BANCO_FORNECEDOR"), 4) + B(14) + Meio(pagamento, item, v, hoje) +
            Nome(item, "RAZAO_SOCIAL_FAVORECIDO", 30) + Z(item.Aparado("CODIGO_BANCO_FORNECEDOR"), 3) +
            QStringLiteral("9") + Primeiros(item, "DIGITO_CODIGO_BARRA", 1) + Z(item.Aparado("FATOR_VENCIMENTO"), 4) +
            Dinheiro(item.Centavos("VALOR_DOCUMENTO"), 10) +
            E(::RemoveAcentos(item.Texto("CAMPO_LIVRE").toUpper()), 25) + B(28) +
            E(item.Texto("NOSSO_NUMERO").left(20), 20) + B(3) + Titulo(item) + QStringLiteral("14") + B(5) +
            Ddmmaa(item.Data("DATA_VENCIMENTO_SEM_FORMATO")) + Zeros(11) + QStringLiteral("01") + B(2) +
            Controle(item, v) + Primeiros(item, "CODIGO_AGENCIA_FORNECEDOR", 5) + Primeiros(item, "CONTA_CORRENTE", 15) +
            B(14);
    }
    return r + Z(QString::number(numero), 6);
}

QString Trailer(const QString &quantidadeItens, qint64 total, qint64 numero) {
    // The trailer's own number is written twice, at 21-26 and in the usual place at 315-320.
    const QString n = Z(QString::number(numero), 6);
    return QStringLiteral("9") + Z(quantidadeItens.left(6), 6) + Dinheiro(total, 13) + n + B(288) + n;
}

} // namespace remessa::unibanco
