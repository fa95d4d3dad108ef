/*
 * Builds the records of the bank's payment file as strings, joining columns from left to right, so
 * a changed width shifts every column after it. RegistrosDoItem drives one item: the lote's
 * modality picks the segments through Segmentos, and each builder here starts from Inicio and adds
 * its own columns. Account settings, batch row and clock come from the shared Contexto, whose
 * parametro and pagamento start null and must be set before the builders that read them run.
 * Amounts arrive in a ValoresItem, which CalculaValores can fill first. Segment J-52, the lote
 * trailer and the calculation itself are delegated to cnab240.
 */
#include "bankfiles/remittance/Cnab240Santander.h"

#include "bankfiles/remittance/CamposRegistro.h"

namespace remessa::santander {

using namespace campo;

namespace {

// Columns 1-14 of the segments built here: bank 3, lote 4, record type 1, sequence 5, segment
// letter 1. Each builder goes on from column 15.
QString Inicio(const Campos &lote, int seq, const char *segmento) {
    return QStringLiteral("033") + Z(lote.Aparado("NUMERO_LOTE"), 4) + QLatin1Char('3') +
           Z(QString::number(seq), 5) + QLatin1String(segmento);
}
// Taken from the batch row, so I, N and O carry one date for the whole batch; A and J use the
// item's own DATA_PAGAMENTO_SEM_FORMATO.
QString DataPagamento(const Contexto &ctx) {
    return Data(ctx.pagamento->Data("DATA_PAGAMENTO"));
}
QString Identificacao(const Contexto &ctx) {
    return Z(ctx.parametro->Aparado("IDENTIFICACAO_EMPRESA"), 20);
}
// Positions 18-72 of both headers.
QString Empresa(const Contexto &ctx) {
    const Campos &p = *ctx.parametro;
    // The widths 1+14+20+5+1+12+1+1 give the 55 columns. The CNPJ is cut to 14 only after its
    // punctuation is gone; a formatted one has 18 characters and would lose its last digits if cut
    // first.
    return Z(QString::number(p.Inteiro("TIPO_INSCRICAO_EMPRESA")), 1) +
           Z(SomenteDigitos(p.Texto("CNPJ_EMPRESA")).left(14), 14) + Z(p.Texto("CODIGO_CONVENIO_SANTANDER"), 20) +
           Z(p.Texto("CODIGO_AGENCIA").left(5), 5) + Z(p.Texto("DIGITO_AGENCIA").left(1).toUpper(), 1) +
           Z(p.Texto("NUMERO_CONTA").left(12), 12) + Z(p.Texto("DIGITO_CONTA").left(1).toUpper(), 1) + B(1);
}
qint64 Liquido(const ValoresItem &v) {
    return C(v.liquido);
}
// Takes 6+2+14 = 22 columns and opens the tribute part of segment N for every modality but 17.
QString Contribuinte(const Campos &item) {
    return E(item.Texto("CODIGO_RECEITA_TRIBUTO").left(6), 6) + Z(item.Texto("TIPO_CONTRIBUINTE").left(2), 2) +
           Digitos(item, "ID_CONTRIBUINTE", 14);
}

} // namespace

// The false keeps the daily discount from depending on today being before the original due date.
ValoresItem CalculaValores(const Campos &item, const QDate &dataPagamento, const QDate &hoje) {
    return cnab240::CalculaValoresItemParcelas(item, dataPagamento, hoje, false);
}

// List order is record order in the file. An unlisted modality gives an empty list, so
// RegistrosDoItem writes nothing for it. A new segment name also needs its own branch there, since
// the last branch writes anything unrecognised as segment O.
QStringList Segmentos(const QString &m) {
    if (Em(m, {"01", "03", "05", "10", "20"})) return {QStringLiteral("A"), QStringLiteral("B")};
    if (m == QLatin1String("35")) return {QStringLiteral("I")};
    if (Em(m, {"30", "31"})) return {QStringLiteral("J"), QStringLiteral("J52")};
    if (Em(m, {"16", "17", "18", "22", "23", "24", "25", "26", "27"})) return {QStringLiteral("N"), QStringLiteral("B")};
    if (m == QLatin1String("11")) return {QStringLiteral("O")};
    return {};
}

QString VersaoLote(const QString &m) {
    if (Em(m, {"01", "03", "05", "10", "20"})) return QStringLiteral("031");
    if (Em(m, {"35", "30", "31"})) return QStringLiteral("030");
    // Catches what Segmentos accepts beyond the two groups above: 11, 16 to 18 and 22 to 27. A
    // modality added only to Segmentos therefore gets 010.
    if (!Segmentos(m).isEmpty()) return QStringLiteral("010");
    return {};
}

QString HeaderArquivo(const Contexto &ctx) {
    const Campos &p = *ctx.parametro;
    // The leading literal is bank 033, lote 0000 and record type 0. Date and time both come from
    // ctx.agora, so they cannot fall on different sides of midnight.
    return QStringLiteral("03300000") + B(9) + Empresa(ctx) + Texto(p.Texto("RAZAO_SOCIAL_EMPRESA"), 30) +
           E(QStringLiteral("Banco Santander"), 30) + B(10) + QLatin1Char('1') + Data(ctx.agora.date()) +
           ctx.agora.time().toString(QStringLiteral("hhmmss")) + Z(ctx.pagamento->Aparado("NUMERO_PAGAMENTO"), 6) +
           QStringLiteral("06000000") + B(69);
}

QString HeaderLote(const Contexto &ctx, const Campos &lote) {
    const Campos &p = *ctx.parametro;
    const QString versao = VersaoLote(Mod(lote));
    // A modality without a version still fills three columns, because Empresa must start at 18:
    // 3+4+2+2+2+3+1 = 17 columns come before it.
    return QStringLiteral("033") + Z(lote.Aparado("NUMERO_LOTE"), 4) + QStringLiteral("1C") +
           Z(lote.Aparado("FINALIDADE_DOC"), 2) + Mod(lote) + (versao.isEmpty() ? B(3) : versao) + B(1) +
           Empresa(ctx) + Texto(p.Texto("RAZAO_SOCIAL_EMPRESA"), 30) + B(40) + Texto(p.Texto("ENDERECO"), 30) +
           Zeros(5) + B(15) + Texto(p.Texto("CIDADE"), 20) + Z(p.Aparado("CEP"), 5) + Z(p.Aparado("COMPLEMENTO_CEP"), 3) +
           Texto(p.Texto("UF"), 2) + B(18);
}

// The gross amount goes into both value fields; the net appears in the segment B that follows for
// the same modalities.
QString SegmentoA(const Contexto &, const Campos &lote, const Campos &item, int seq, const ValoresItem &v) {
    // The account digit may have two characters, each with a column of its own: "12" is split into
    // 1 and 2, while "7" leaves the second part empty.
    const QString dv = item.Aparado("DIGITO_CONTA_CORRENTE");
    return Inicio(lote, seq, "A") + QStringLiteral("000") + Z(item.Aparado("CODIGO_COMPENSACAO"), 3) +
           Z(item.Aparado("CODIGO_BANCO_FORNECEDOR"), 3) + Z(item.Texto("CODIGO_AGENCIA_FORNECEDOR").left(5), 5) + B(1) +
           Z(item.Texto("CONTA_CORRENTE").left(12), 12) + E(dv.mid(0, 1), 1) + E(dv.mid(1, 1), 1) +
           Nome(item, "RAZAO_SOCIAL_FAVORECIDO", 30) + E(item.Aparado("SEQUENCIAL_ITEM_PAGAMENTO"), 20) +
           Data(item.Data("DATA_PAGAMENTO_SEM_FORMATO")) + QStringLiteral("BRL") + Zeros(15) + Dinheiro(C(v.bruto), 15) +
           Z(item.Aparado("NOSSO_NUMERO"), 20) + Zeros(8) + Dinheiro(C(v.bruto), 15) +
           E(item.Texto("OBSERVACAO_PAGFOR").left(40), 40) + B(12) + QLatin1Char('0') + B(10);
}

// Follows A for transfers and N for tributes. Only the net comes from v; rebate, discount, late
// charge and fine are read straight from the item, so a change in CalculaValores does not reach
// them.
QString SegmentoB(const Contexto &ctx, const Campos &lote, const Campos &item, int seq, const ValoresItem &v) {
    return Inicio(lote, seq, "B") + B(3) + Pessoa(item, "TIPO_PESSOA_FAVORECIDO") + Digitos(item, "CNPJ_FAVORECIDO", 14) +
           Nome(item, "ENDERECO_FORNECEDOR", 30) + B(5) + B(15) + Nome(item, "BAIRRO_FORNECEDOR", 15) +
           Nome(item, "CIDADE_FORNECEDOR", 20) + Z(::FormataNumero8(item.Texto("CEP_FORNECEDOR")).left(8), 8) +
           E(item.Texto("UF_FORNECEDOR").toUpper(), 2) + Data(item.Data("DATA_VENCIMENTO_SEM_FORMATO")) +
           Dinheiro(Liquido(v), 15) + Dinheiro(item.Centavos("ABATIMENTO"), 15) + Dinheiro(item.Centavos("DESCONTO"), 15) +
           Dinheiro(item.Centavos("VALOR_MORA"), 15) + Dinheiro(item.Centavos("MULTA"), 15) +
           ctx.agora.time().toString(QStringLiteral("hhmm")) + B(11) + QStringLiteral("01830") + B(2) + B(8);
}

// The single record of modality 35. The name it carries is the paying company's, from the settings
// row, not the payee's.
QString SegmentoI(const Contexto &ctx, const Campos &lote, const Campos &item, int seq, const ValoresItem &v) {
    // The agreement's own nine characters: the last of the settings' code.
    const QString convenio = ctx.parametro->Texto("CODIGO_CONVENIO_SANTANDER");
    return Inicio(lote, seq, "I") + QStringLiteral("000") + B(15) +
           Texto(ctx.parametro->Texto("RAZAO_SOCIAL_EMPRESA"), 40) + E(QStringLiteral("OCT identificada"), 40) +
           Dinheiro(Liquido(v), 15) + DataPagamento(ctx) + Nome(item, "SEQUENCIAL_ITEM_PAGAMENTO", 20) +
           Identificacao(ctx) + Z(convenio.right(9), 9) + B(56);
}

// The bar code is the item's stored text cut to 44 characters; it is not rebuilt from the item's
// data as cnab240::CodigoBarrasSegmentoJ does.
QString SegmentoJ(const Contexto &ctx, const Campos &lote, const Campos &item, int seq, const ValoresItem &v) {
    return Inicio(lote, seq, "J") + QStringLiteral("000") + Z(item.Texto("CODIGO_BARRA_BOLETO").left(44), 44) +
           E(item.Texto("RAZAO_SOCIAL_FAVORECIDO").left(30), 30) + Data(item.Data("DATA_VENCIMENTO_SEM_FORMATO")) +
           Dinheiro(Liquido(v), 15) + Zeros(15) + Zeros(15) + Data(item.Data("DATA_PAGAMENTO_SEM_FORMATO")) +
           Dinheiro(C(v.bruto), 15) + Dinheiro(Liquido(v), 15) + Nome(item, "SEQUENCIAL_ITEM_PAGAMENTO", 20) +
           Identificacao(ctx) + B(18);
}

// The fixed columns end at 110 and ten more close the record at 240, so t must fill exactly 120
// columns, 111-230, in every branch. The filler ending each branch makes up the difference; for 16
// it is 22+2+8+17+45+8+18 = 120.
QString SegmentoN(const Contexto &ctx, const Campos &lote, const Campos &item, int seq, const ValoresItem &v) {
    const QString m = Mod(lote);
    const qint64 bruto = C(v.bruto);
    const QString vencimento = Data(item.Data("DATA_VENCIMENTO_SEM_FORMATO"));
    QString t = Contribuinte(item); // 111-132
    if (m == QLatin1String("17")) {
        // Replaces t instead of extending it, because here the contributor type goes through
        // Digitos.
        t = E(item.Texto("CODIGO_RECEITA_TRIBUTO").left(6), 6) + Digitos(item, "TIPO_CONTRIBUINTE", 2) +
            Digitos(item, "ID_CONTRIBUINTE", 14) + QStringLiteral("17") + Z(item.Texto("EXERCICIO").left(6), 6) +
            Dinheiro(bruto, 15) + Dinheiro(C(v.acrescimos), 15) + Zeros(15) + B(45);
    } else if (m == QLatin1String("16")) {
        t += QStringLiteral("16") + DataPagamento(ctx) + Z(item.Texto("NUMERO_REFERENCIA_TRIBUTO").left(17), 17) +
             Dinheiro(bruto, 15) + Zeros(15) + Dinheiro(C(v.acrescimos), 15) + vencimento + B(18);
    } else if (m == QLatin1String("18")) {
        const qint64 receita = item.Centavos("VALOR_RECEITA_BRUTA_ACUMULADA");
        // Share of the revenue in hundredths of a percent, halves to even; none without a revenue.
        qint64 percentual = 0;
        if (receita != 0) {
            // The product is widened to 128 bits because cents times 10000 can pass the 64-bit
            // range. A net of 150.00 on a revenue of 10000.00 gives 150, that is 1.50%. On
            // 1000.00, a net of 0.25 falls on 2.5 and stays 2, while 0.35 falls on 3.5 and becomes
            // 4.
            const __int128 n = __int128(Liquido(v)) * 10000, q = n / receita, r = n % receita;
            percentual = qint64(q) + ((2 * r > receita || (2 * r == receita && (q % 2) != 0)) ? 1 : 0);
        }
        t += QStringLiteral("18") + DataPagamento(ctx) + Z(Dinheiro(receita, 9), 15) + Z(QString::number(percentual), 7) +
             Dinheiro(bruto, 15) + Dinheiro(item.Centavos("MULTA"), 15) + Dinheiro(item.Centavos("VALOR_MORA"), 15) + B(21);
    } else if (Em(m, {"22", "23", "24"})) {
        // VALOR_MORA comes before MULTA here, the reverse of modality 18, and each takes 14
        // columns instead of 15.
        t += m + vencimento + Digitos(item, "INSCRICAO_ESTADUAL_TRIBUTO", 12) + Digitos(item, "CODIGO_DIVIDA_ATIVA", 13) +
             Z(item.Texto("EXERCICIO").left(6), 6) + Digitos(item, "NUMERO_PARCELA_NOTIFICACAO", 13) +
             Dinheiro(bruto, 15) + Dinheiro(item.Centavos("VALOR_MORA"), 14) + Dinheiro(item.Centavos("MULTA"), 14) +
             B(1);
    } else {
        // Vehicle tributes: the plate keeps its letters.
        t += Z(SomenteDigitos(m), 2) + Z(item.Texto("EXERCICIO").left(4), 4) + Digitos(item, "RENAVAM", 9) +
             E(item.Texto("UNIDADE_FEDERATIVA").left(2), 2) + Digitos(item, "CODIGO_MUNICIPIO", 5) +
             Z(::RemoveAcentos(item.Texto("PLACA")).left(7), 7) +
             (m == QLatin1String("25") ? E(item.Texto("NUMERO_PARCELA_NOTIFICACAO").left(1), 1) : QStringLiteral("5"));
        // Modality 26 has one extra column before NOVO_RENAVAM and one less of filler: 1+12+55 and
        // 12+56 both give the 68 columns still due after the first 52.
        t += m == QLatin1String("26") ? QStringLiteral("1") + Digitos(item, "NOVO_RENAVAM", 12) + B(55)
                                      : Digitos(item, "NOVO_RENAVAM", 12) + B(56);
    }
    return Inicio(lote, seq, "N") + QStringLiteral("000") + Nome(item, "SEQUENCIAL_ITEM_PAGAMENTO", 20) +
           Identificacao(ctx) + E(item.Texto("NOME_CONTRIBUINTE").left(30), 30) + DataPagamento(ctx) +
           Dinheiro(bruto, 15) + t + B(10);
}

// Carries the gross amount only; the due date is the item's and the payment date the batch's.
QString SegmentoO(const Contexto &ctx, const Campos &lote, const Campos &item, int seq, const ValoresItem &v) {
    return Inicio(lote, seq, "O") + QStringLiteral("000") + Z(item.Texto("CODIGO_BARRA_BOLETO").left(44), 44) +
           E(item.Texto("NOME_CONTRIBUINTE").left(30), 30) + Data(item.Data("DATA_VENCIMENTO_SEM_FORMATO")) +
           DataPagamento(ctx) + Dinheiro(C(v.bruto), 15) + Nome(item, "SEQUENCIAL_ITEM_PAGAMENTO", 20) +
           Identificacao(ctx) + B(78);
}

// seq comes in as the number of the first segment and rises only between segments: starting at 5,
// modality 01 writes A as 5 and B as 6 and leaves seq at 6. The caller must advance it before the
// next item.
QStringList RegistrosDoItem(const Contexto &ctx, const Campos &lote, const Campos &item, int &seq,
                            const ValoresItem &v) {
    QStringList r;
    const QStringList segmentos = Segmentos(Mod(lote));
    for (int i = 0; i < segmentos.size(); ++i) {
        if (i > 0) ++seq;
        const QString &s = segmentos[i];
        // The santander:: prefix is needed: Contexto belongs to cnab240, so argument-dependent
        // lookup also finds the functions of the same name and parameters there, and an
        // unqualified call would be ambiguous.
        if (s == QLatin1String("A"))
            r << santander::SegmentoA(ctx, lote, item, seq, v);
        else if (s == QLatin1String("B"))
            r << santander::SegmentoB(ctx, lote, item, seq, v);
        else if (s == QLatin1String("I"))
            r << santander::SegmentoI(ctx, lote, item, seq, v);
        else if (s == QLatin1String("J"))
            r << santander::SegmentoJ(ctx, lote, item, seq, v);
        else if (s == QLatin1String("J52"))
            r << cnab240::SegmentoJ52(ctx, lote, item, seq); // under the settings' bank code
        else if (s == QLatin1String("N"))
            r << santander::SegmentoN(ctx, lote, item, seq, v);
        else
            r << santander::SegmentoO(ctx, lote, item, seq, v);
    }
    return r;
}

// The shared trailer takes the sum in currency units, so the cents are divided here: 12345 becomes
// 123.45.
QString TrailerLote(const Contexto &ctx, const Campos &lote, qint64 qtdeRegistros, qint64 total) {
    return cnab240::TrailerLote(ctx, lote, double(qtdeRegistros), double(total) / 100.0);
}

QString TrailerArquivo(const Contexto &, const QVariant &qtdeLotes, qint64 qtdeRegistros) {
    // A lote count that comes out blank is written as "0". The record opens with bank 033, lote
    // 9999 and record type 9.
    const QString lotes = Numero(qtdeLotes).trimmed();
    return QStringLiteral("03399999") + B(9) + Z(lotes.isEmpty() ? QStringLiteral("0") : lotes, 6) +
           Z(QString::number(qtdeRegistros), 6) + B(211);
}

} // namespace remessa::santander
