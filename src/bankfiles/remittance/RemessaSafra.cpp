/*
 * Builds the three kinds of record by joining fixed-width pieces, with no state between calls.
 * GrupoDaModalidade decides both the middle layout of a detail and which amount is written as its
 * value; the start and the sequence number at the end are common to the three groups. The caller
 * passes amounts in cents, numbers the records and adds up the totals for Trailer.
 */
#include "bankfiles/remittance/RemessaSafra.h"

#include "bankfiles/remittance/CamposRegistro.h"

namespace remessa::safra {

using namespace campo;

namespace {

// The payee's name, the supplier's when the modality names none.
QString Favorecido(const Campos &item) {
    return Nome(item, item.Vazio("RAZAO_SOCIAL_FAVORECIDO") ? "RAZAO_SOCIAL_FORNECEDOR" : "RAZAO_SOCIAL_FAVORECIDO", 30);
}

} // namespace

Grupo GrupoDaModalidade(const QString &modalidade) {
    // The match is exact after trimming, so an empty or lower-case code falls through to Boleto,
    // and with it to the slip layout and the slip's amount rule in Detalhe.
    const QString m = modalidade.trimmed();
    if (Em(m, {"CC", "DOC", "TED"})) return Grupo::Conta;
    if (m == QLatin1String("CHQ")) return Grupo::Cheque;
    return Grupo::Boleto;
}

// Codes are cut to their width before they are filled: an overlong value loses its tail, and the
// fields after it stay in place.
QString Header(const Campos &p, const Campos &pagamento, const QDate &hoje) {
    return QStringLiteral("01REMESSA11PAGTOS FORNECED") + Z(p.Texto("IDENTIFICACAO_EMPRESA").left(8), 8) +
           QStringLiteral("S") + B(2) + Z(p.Texto("CODIGO_AGENCIA").left(7), 7) + B(2) +
           Nome(p, "RAZAO_SOCIAL_EMPRESA", 30) + Z(p.Texto("CODIGO_BANCO").left(3), 3) + Nome(p, "BANCO", 15) +
           Ddmmaa(hoje) + B(287) + QStringLiteral("S") + Z(pagamento.Texto("NUMERO_PAGAMENTO").left(6), 6) +
           QStringLiteral("000001");
}

QString Detalhe(const Campos &p, const Campos &item, const ValoresSafra &v, qint64 sequencia) {
    const Grupo grupo = GrupoDaModalidade(item.Texto("MODALIDADE_PAGAMENTO"));
    const QString agenciaEmpresa = Z(p.Texto("CODIGO_AGENCIA").left(7), 7);
    const QString pagamento = Ddmmaa(item.Data("DATA_PAGAMENTO_SEM_FORMATO"));
    // One character of type and 24 of item number make up the 25 of the item's reference.
    QString r = QStringLiteral("1") + Z(p.Aparado("TIPO_INSCRICAO_EMPRESA"), 2) + Digitos(p, "CNPJ_EMPRESA", 14) +
                Z(p.Texto("IDENTIFICACAO_EMPRESA").left(8), 8) + B(3) + agenciaEmpresa + B(2) +
                E(item.Texto("TIPO") + Z(item.Aparado("SEQUENCIAL_ITEM_PAGAMENTO"), 24), 25) +
                // The payee's CNPJ with its 14 digits, a CPF zero-filled to 14.
                Digitos(item, "CNPJ_FAVORECIDO", 14) + Nome(item, "TIPO_DOCUMENTO", 3) +
                E(NumeroTituloSemSeparadores(item), 10) + QStringLiteral("1") + B(16);
    r += grupo == Grupo::Conta ? Pessoa(item, "TIPO_PESSOA_FAVORECIDO") : B(1);
    r += QStringLiteral("C") + Z(item.Aparado("INDICATIVO_FORMA_PAGAMENTO"), 2) +
         Z(item.Aparado("SEQUENCIAL_TITULO_PAGAR"), 10) + Ddmmaa(item.Data("DATA_VENCIMENTO_SEM_FORMATO"));
    // A slip shows its face value, worked back from the payment: 9800 paid, 300 added and 500
    // discounted give 10000 cents. The other groups show the payment itself.
    r += Dinheiro(grupo == Grupo::Boleto ? v.pagamento - v.acrescimos + v.descontos : v.pagamento, 13);
    r += E(item.Texto("MODALIDADE_PAGAMENTO").left(3), 3);
    // Each case must add exactly 252 characters, or the sequence number misses the end of the 400.
    // Within them the payee's name, the payment date and the payment amount start at the same
    // offsets (121, 218 and 224) in all three.
    switch (grupo) {
    case Grupo::Conta:
        r += Z(item.Aparado("CODIGO_BANCO_FORNECEDOR"), 3) + Z(item.Texto("CODIGO_AGENCIA_FORNECEDOR").left(7), 7) +
             Zeros(3) + Z(item.Texto("CONTA_CORRENTE").left(10), 10) + B(20) + agenciaEmpresa + B(16) +
             Z(item.Texto("CODIGO_ISPB").left(8), 8) + B(31) + Zeros(16) + Favorecido(item) + B(54) + Zeros(13) +
             pagamento + Dinheiro(v.pagamento, 13) + QStringLiteral("R$  ") + B(8) +
             E(item.Texto("DIGITO_AGENCIA_FORNECEDOR").left(1), 1) + B(2);
        break;
    case Grupo::Cheque:
        r += Zeros(23) + B(20) + Zeros(7) + B(55) + Zeros(16) + Favorecido(item) + B(54) + Zeros(13) + pagamento +
             Dinheiro(v.pagamento, 13) + QStringLiteral("R$  ") + B(11);
        break;
    case Grupo::Boleto:
        // Only what follows the first 15 characters of NOSSO_NUMERO is written, so a 31-character
        // number gives its last 16.
        r += Z(item.Texto("CODIGO_BANCO_FORNECEDOR").left(3), 3) + Zeros(20) + B(20) + agenciaEmpresa +
             Z(item.Texto("NOSSO_NUMERO").mid(15), 16) + B(39) + Z(item.Aparado("CODIGO_BANCO_FORNECEDOR"), 3) +
             Dinheiro(v.descontos, 13) + Favorecido(item) + B(10) + Z(item.Texto("CODIGO_BARRA_BOLETO").left(44), 44) +
             Dinheiro(v.acrescimos, 13) + pagamento + Dinheiro(v.pagamento, 13) + QStringLiteral("R$  ") + B(11);
        break;
    }
    return r + Z(QString::number(sequencia), 6);
}

// The total is written twice, at 125-139 and 365-379. Additions come before discounts in both the
// arguments and the record, and since both are plain integers a swap would compile. Details write
// these two amounts only for slips, so the sums cover slips alone.
QString Trailer(qint64 total, qint64 acrescimos, qint64 descontos, qint64 sequencia) {
    return QStringLiteral("9") + B(123) + Dinheiro(total, 15) + B(109) + Dinheiro(acrescimos, 15) + B(82) +
           Dinheiro(descontos, 15) + B(4) + Dinheiro(total, 15) + B(15) + Z(QString::number(sequencia), 6);
}

} // namespace remessa::safra
