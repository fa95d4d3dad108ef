/*
 * Builds the header, detail and trailer by joining fixed-width pieces, so a field's position is
 * the sum of the widths before it and one changed width shifts the rest of the record. Detalhe
 * first settles the modality, the kind of item and whose columns name the payee, then leaves the
 * account and information blocks to helpers that choose a layout by modality. Amounts arrive in
 * cents from the caller, who also supplies the sequence number, the record counts and the total.
 * No payment data is kept between calls.
 */
#include "bankfiles/remittance/RemessaPagfor.h"

#include "bankfiles/remittance/CamposRegistro.h"

#include <QRegularExpression>

namespace remessa::pagfor {

using namespace campo;

namespace {

QString Primeiro(const QString &t) {
    return t.left(1);
}

// The payee is named on the modality when its name is not the supplier's
// own (the item view fills the payee with the supplier by default).
bool FavorecidoInformado(const Campos &item) {
    // Both names are trimmed but compared with regard to case, so a difference in case alone
    // counts as another payee and turns Detalhe to the FAVORECIDO columns for person kind,
    // document and name.
    const QString favorecido = item.Aparado("RAZAO_SOCIAL_FAVORECIDO");
    return !favorecido.isEmpty() && favorecido != item.Aparado("RAZAO_SOCIAL_FORNECEDOR");
}

bool Banco237(const Campos &item) {
    // Read as a number: a null or non-numeric code becomes 0 and so counts as another bank.
    return item.Numero("CODIGO_BANCO_FORNECEDOR") == 237;
}

// Each layout takes 21 characters: agency 5, its digit 1, account 13, account digit 2. Modality
// 30, and 31 for a bank other than 237, get the last one, which holds no account.
QString AgenciaConta(const Campos &item, const QString &mod) {
    // The two blanks joined on before the cut keep the account digit at two characters: "7" gives
    // "7" and a blank, an empty digit gives two blanks.
    if (Em(mod, {"01", "03", "05", "07", "08"}) || (mod == QLatin1String("31") && Banco237(item)))
        return Z(item.Texto("CODIGO_AGENCIA_FORNECEDOR"), 5) + E(item.Texto("DIGITO_AGENCIA_FORNECEDOR"), 1) +
               Z(item.Texto("CONTA_CORRENTE"), 13) + (item.Aparado("DIGITO_CONTA_CORRENTE") + B(2)).left(2);
    if (mod == QLatin1String("02"))
        return Z(item.Texto("CODIGO_AGENCIA_FORNECEDOR"), 5) + Z(item.Texto("DIGITO_AGENCIA_FORNECEDOR"), 1) +
               Zeros(13) + B(2);
    return Zeros(5) + B(1) + Zeros(13) + B(2);
}

// A listed modality fills 40 characters, for example 1 + 6 + 2 + 2 + 29 for 03. Any other code
// returns an empty text, which together with the bank code left out in Detalhe makes the record 43
// characters short.
QString Informacao(const Campos &item, const QString &mod) {
    if (Em(mod, {"01", "05"})) return B(40);
    if (mod == QLatin1String("02")) return Texto(::RemoveAcentos(item.Texto("INSTRUCAO")), 40);
    if (Em(mod, {"03", "07", "08"}))
        return E(Primeiro(::RemoveAcentos(item.Texto("CAMPO_LIVRE"))).toUpper(), 1) + Zeros(6) +
               Z(item.Aparado("FINALIDADE_DOC"), 2) + Z(item.Aparado("TIPO_CONTA_TITULO_PAGAR"), 2) + B(29);
    if (mod == QLatin1String("31"))
        return E(item.Texto("CAMPO_LIVRE").left(25).toUpper(), 25) + Primeiro(item.Texto("DIGITO_CODIGO_BARRA")) +
               Primeiro(item.Texto("CODIGO_INDICE")) + B(13);
    if (mod == QLatin1String("30")) {
        if (Banco237(item)) return B(40);
        return Texto(::RemoveAcentos(item.Texto("CAMPO_LIVRE")), 25) + E(Primeiro(item.Texto("DIGITO_CODIGO_BARRA")), 1) +
               E(Primeiro(item.Texto("MOEDA")), 1) + E(item.Texto("RECONHECIMENTO_DIVIDA"), 2) +
               E(item.Texto("CODIGO_MOTIVO_ALEGACAO"), 4) + B(7);
    }
    return {};
}

} // namespace

QString NumeroTituloDocumento(const Campos &item) {
    // The Safra detail uses the same helper for its title number, so a change there reaches both
    // files.
    return NumeroTituloSemSeparadores(item);
}

// Digits only: the field is numeric.
bool NumeroTituloDocumentoValido(const Campos &item) {
    // The + makes an empty number fail as well. The expression is compiled on the first call and
    // reused.
    static const QRegularExpression numero(QStringLiteral("^[0-9]+$"));
    return numero.match(NumeroTituloDocumento(item)).hasMatch();
}

// Date and time come from the one value passed in, so they cannot fall on different sides of
// midnight. The header takes sequence 000001, which leaves 2 for the first detail.
QString Header(const Campos &p, const Campos &pagamento, const QDateTime &agora) {
    return QStringLiteral("0") + Z(p.Texto("IDENTIFICACAO_EMPRESA"), 8) + QStringLiteral("2") +
           Z(::FormataNumero15(p.Texto("CNPJ_EMPRESA")), 15) + Nome(p, "RAZAO_SOCIAL_EMPRESA", 40) +
           QStringLiteral("201") + Z(pagamento.Texto("NUMERO_PAGAMENTO"), 5) + Zeros(5) +
           agora.date().toString(QStringLiteral("yyyyMMdd")) + agora.time().toString(QStringLiteral("HHmmss")) +
           B(13) + QStringLiteral("0") + B(388) + QStringLiteral("000001");
}

QString Detalhe(const Campos &p, const Campos &pagamento, const Campos &item, const ValoresPagfor &v,
                qint64 sequencia) {
    const QString mod = item.Aparado("MODALIDADE_PAGAMENTO");
    const bool titulo = item.Aparado("TIPO") == QLatin1String("D");
    const bool informado = FavorecidoInformado(item);
    const bool fisica =
        item.Aparado(informado ? "TIPO_PESSOA_FAVORECIDO" : "TIPO_PESSOA").toUpper() == QLatin1String("F");
    const bool slip237 = mod == QLatin1String("31") && Banco237(item);

    QString r = QStringLiteral("1") + (fisica ? QStringLiteral("1") : QStringLiteral("2"));
    // A CPF is written just as the column holds it, without filling, so the row has to deliver all
    // 15 characters of the field; a CNPJ is formatted and filled here.
    if (fisica)
        r += item.Texto(informado ? "CPF_FAVORECIDO" : "CPF_FORNECEDOR");
    else
        r += Z(::FormataNumero15(item.Texto(informado ? "CNPJ_FAVORECIDO" : "CGC_FORNECEDOR")), 15);
    r += Nome(item, informado ? "RAZAO_SOCIAL_FAVORECIDO" : "RAZAO_SOCIAL_FORNECEDOR", 30);
    // The address columns belong to the supplier, so they are not written beside another payee's
    // name; 40 blanks and 8 zeros hold their places.
    if (informado)
        r += B(40) + Zeros(8);
    else
        r += Texto(::RemoveAcentos(item.Texto("ENDERECO_FORNECEDOR")), 40) +
             Z(::FormataNumero8(item.Texto("CEP_FORNECEDOR")).left(8), 8);
    if (Em(mod, {"01", "02", "05"}))
        r += QStringLiteral("237");
    else if (Em(mod, {"03", "07", "08", "31", "30"}))
        r += Z(item.Texto("CODIGO_BANCO_FORNECEDOR"), 3);
    r += AgenciaConta(item, mod);
    r += E(mod == QLatin1String("30") ? item.Aparado("CODIGO_RASTREAMENTO")
                                      : (item.Texto("TIPO") + item.Texto("SEQUENCIAL_ITEM_PAGAMENTO")).trimmed(),
           16);
    // Wallet and number take 3 + 12 characters, the same 15 places that other items fill with
    // zeros.
    r += slip237 ? Z(item.Texto("CARTEIRA"), 3) + Z(item.Texto("NOSSO_NUMERO"), 12) : Zeros(15);
    r += B(15);
    // These dates are read as text. Campos::Texto turns a real date column into DD/MM/YYYY, ten
    // characters, so the row has to bring them already in eight.
    r += Z(item.Texto("DATA_VENCIMENTO"), 8) + Z(item.Texto("DATA_EMISSAO"), 8);
    // Without a discount date of its own, an item with a discount uses the due date; with no
    // discount either, the date is zeros.
    if (!item.Vazio("DATA_DESCONTO"))
        r += Z(item.Texto("DATA_DESCONTO"), 8);
    else
        r += v.descontos > 0 ? Z(item.Texto("DATA_VENCIMENTO"), 8) : Zeros(8);
    r += QStringLiteral("0");
    r += mod == QLatin1String("31") ? Z(item.Texto("FATOR_VENCIMENTO"), 4) : Zeros(4);
    // Outside modality 31 the title's face value is worked back from the payment: 9800 paid with
    // 300 of additions and 500 of discount gives 9800 - 300 + 500 = 10000 cents.
    if (!titulo)
        r += Zeros(10);
    else if (mod == QLatin1String("31"))
        r += Dinheiro(item.Centavos("VALOR_DOCUMENTO"), 10);
    else
        r += Dinheiro(v.pagamento - v.acrescimos + v.descontos, 10);
    r += Dinheiro(v.pagamento, 15);
    // Discount and additions exclude each other here, and the discount wins: with 500 and 300
    // cents the additions field is zeros, although the face value above has used both.
    r += v.descontos > 0 ? Dinheiro(v.descontos, 15) : Zeros(15);
    r += v.descontos <= 0 && v.acrescimos > 0 ? Dinheiro(v.acrescimos, 15) : Zeros(15);
    const bool documento = Em(item.Aparado("TIPO_DOCUMENTO"), {"01", "03"});
    // Only a "D" item of modality 01 keeps its own document kind. The ten-digit number after it is
    // written just for such an item, and only when the kind is 01 or 03.
    if (!titulo)
        r += QStringLiteral("01");
    else if (mod != QLatin1String("01"))
        r += QStringLiteral("04");
    else
        r += Z(item.Aparado("TIPO_DOCUMENTO"), 2);
    r += mod == QLatin1String("01") && documento && titulo ? Z(::RemoveAcentos(NumeroTituloDocumento(item)), 10)
                                                           : Zeros(10);
    r += B(2) + Z(mod, 2) + Z(pagamento.Texto("DATA_PAGAMENTO_ARQUIVO"), 8) + B(3) + QStringLiteral("01") + B(10);
    r += mod == QLatin1String("30") ? QStringLiteral("5") : QStringLiteral("0");
    r += QStringLiteral("00") + E(item.Texto("HORA_CONSULTA_SALDO"), 4) + B(78);
    r += Informacao(item, mod);
    r += QStringLiteral("00") + E(::RemoveAcentos(item.Texto("NUMERO_TITULO")).trimmed(), 35) + B(22);
    r += item.Aparado("ORIGEM") == QLatin1String("L") ? QStringLiteral("00298") : Zeros(5);
    r += B(1);
    r += Em(mod, {"01", "05"}) ? Z(item.Texto("TIPO_CONTA"), 1) : QStringLiteral("0");
    // These last 21 characters bring the record to 500. Sequencia must follow on from the header's
    // 000001.
    r += Z(p.Texto("CONTA_COMPLEMENTAR"), 7) + B(8) + Z(QString::number(sequencia), 6);
    return r;
}

// The 2 added to the details counts the header and the trailer itself, so three details give
// 000005 as the last sequence number.
QString Trailer(qint64 registros, qint64 total, qint64 detalhes) {
    return QStringLiteral("9") + Z(QString::number(registros), 6) + Dinheiro(total, 17) + B(470) +
           Z(QString::number(detalhes + 2), 6);
}

} // namespace remessa::pagfor
