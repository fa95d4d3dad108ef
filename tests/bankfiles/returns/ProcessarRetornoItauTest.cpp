// Itaú's CNAB 240 return: the kind of file told by the details, every J read,
// its own branch and account on a segment O of bank 341.
#include "bankfiles/returns/U_ProcessarRetornoItau.h"
#include "RetornoTestUtil.h"

#include <gtest/gtest.h>

using namespace retorno;
using namespace rettest;

namespace {

// A credit of Itaú, paid on 15/01/2026, with the given codes.
QString SegAItau(const QString &item, const QString &codigos) {
    // Positions count from 1, as in the bank's layouts. Both amounts are in cents, 15 digits wide,
    // so 10000 stands for 100.00. The item number at 74 links the detail to the lote: without a
    // match there it gives no row. The codes at 231 are written one after another, two characters
    // each, so "AGBE" is AG followed by BE.
    return Registro()
        .Em(1, "341")
        .Em(8, "3")
        .Em(14, "A")
        .Em(21, "237")
        .Em(24, "01234")
        .Em(30, "000000123456")
        .Em(44, "FORNECEDOR")
        .Em(74, item)
        .Em(94, "15012026")
        .Em(120, "000000000010000")
        .Em(155, "15012026")
        .Em(163, "000000000010000")
        .Em(231, codigos);
}

// Wraps the details in the smallest complete file: file header (0 at position 8), one batch header
// (1), the details, batch trailer (5) and file trailer (9). The batch header is the same whatever
// the segment, so the N records tested below are told apart by their own segment letter and
// tribute code.
QStringList ArquivoItau(const QStringList &detalhes) {
    // The order of the pieces is the order of the file: the details must stand between the batch
    // header and its trailer. In CNAB 240 the 2 at position 143 of the file header marks a return,
    // as opposed to a remittance.
    return QStringList{Registro().Em(1, "341").Em(8, "0").Em(143, "2"),
                       Registro().Em(1, "341").Em(8, "1").Em(12, "01")} +
           detalhes + QStringList{Registro().Em(1, "341").Em(8, "5"), Registro().Em(1, "341").Em(8, "9")};
}

} // namespace

// IDs number the details read, not the rows produced: the J-52 uses up ID 4, so the fourth row has
// ID 5. That is why the rows are fetched below by ID and not by index.
TEST(RetornoItau, GradesEverySegmentOfTheFixture) {
    Lote lote = LoteDasFixtures();
    LeitorItau leitor;
    const ResultadoRetorno r = Le(leitor, LinhasFixture("itau.ret"), lote);
    // A fatal check inside a helper returns from the helper only; this wrapper makes it end the
    // test as well, before any row is looked at.
    ASSERT_NO_FATAL_FAILURE(ConfereConcluida(r));
    // the J-52 is read as a J: counted, no item number, no row
    EXPECT_EQ(IdsDe(r), (QList<qint64>{1, 2, 3, 5, 6}));
    ConfereConfirmacaoDePagamentos(r, 0);

    // BANCO is the payee's bank (237) and CODIGO_BANCO the bank that sent the return (341). Here
    // the branch digit is filled, so CAMPO_TOTAL reads "237/01234-5/123456-7"; in the next row it
    // is blank and the dash stays, "1/04321-/77-X". The branch is text and keeps its leading zero,
    // the account is a number and loses them.
    EXPECT_EQ(LinhaDe(r, 1).toStdString(), Esperado({{"ID", 1},
                                                     {"SITUACAO", "OK"},
                                                     {"FORNECEDOR", "FORNECEDOR PAGO"},
                                                     {"BANCO", 237},
                                                     {"AGENCIA", "01234"},
                                                     {"DIGITO_AGENCIA", "5"},
                                                     {"CONTA_CORRENTE", 123456},
                                                     {"DIGITO_CONTA_CORRENTE", "7"},
                                                     {"CAMPO_TOTAL", "237/01234-5/123456-7"},
                                                     {"NUMERO_PAGAMENTO", "101"},
                                                     {"TIPO", "D"},
                                                     {"VALOR_DOCUMENTO", 1500.0},
                                                     {"VALOR_PAGAMENTO", 1500.0},
                                                     {"TIPO_DOCUMENTO", 0},
                                                     {"FORMA_PAGAMENTO", 1},
                                                     {"DATA_VENCIMENTO", D(15, 1, 2026)},
                                                     {"DATA_PAGAMENTO", D(15, 1, 2026)},
                                                     {"IR1", "00"},
                                                     {"NUMERO_TITULO", "5001"},
                                                     {"CODIGO_BANCO", 341},
                                                     {"ID_TITULO_PAGAR_MODALIDADE", 7001}})
                                               .toStdString());
    // document amount at 120-134, amount paid at 163-177
    EXPECT_EQ(LinhaDe(r, 2).toStdString(), Esperado({{"ID", 2},
                                                     {"SITUACAO", "REJEITADO"},
                                                     {"FORNECEDOR", "FORNECEDOR REJEITADO"},
                                                     {"BANCO", 1},
                                                     {"AGENCIA", "04321"},
                                                     {"CONTA_CORRENTE", 77},
                                                     {"DIGITO_CONTA_CORRENTE", "X"},
                                                     {"CAMPO_TOTAL", "1/04321-/77-X"},
                                                     {"NUMERO_PAGAMENTO", "102"},
                                                     {"TIPO", "D"},
                                                     {"VALOR_DOCUMENTO", 100.0},
                                                     {"VALOR_PAGAMENTO", 0.0},
                                                     {"TIPO_DOCUMENTO", 0},
                                                     {"FORMA_PAGAMENTO", 1},
                                                     {"DATA_VENCIMENTO", D(15, 1, 2026)},
                                                     {"IR1", "AG"},
                                                     {"IR2", "BE"},
                                                     {"NUMERO_TITULO", "5002"},
                                                     {"CODIGO_BANCO", 341},
                                                     {"ID_TITULO_PAGAR_MODALIDADE", 7002}})
                                               .toStdString());
    // a scheduled slip is accepted
    EXPECT_EQ(LinhaDe(r, 3).toStdString(), Esperado({{"ID", 3},
                                                     {"SITUACAO", "OK"},
                                                     {"FORNECEDOR", "CEDENTE DO BOLETO"},
                                                     {"BANCO", 104},
                                                     {"CAMPO_TOTAL", "104/CEDENTE DO BOLETO"},
                                                     {"NUMERO_PAGAMENTO", "103"},
                                                     {"TIPO", "D"},
                                                     {"VALOR_DOCUMENTO", 999.9},
                                                     {"VALOR_PAGAMENTO", 999.9},
                                                     {"TIPO_DOCUMENTO", 0},
                                                     {"FORMA_PAGAMENTO", 31},
                                                     {"DATA_VENCIMENTO", D(10, 1, 2026)},
                                                     {"DATA_PAGAMENTO", D(14, 1, 2026)},
                                                     {"IR1", "BD"},
                                                     {"NUMERO_TITULO", "5003"},
                                                     {"CODIGO_BANCO", 341},
                                                     {"ID_TITULO_PAGAR_MODALIDADE", 7003}})
                                               .toStdString());
    // segment O of bank 341: its branch and account
    EXPECT_EQ(LinhaDe(r, 5).toStdString(), Esperado({{"ID", 5},
                                                     {"SITUACAO", "OK"},
                                                     {"FORNECEDOR", "CONCESSIONARIA DE AGUA"},
                                                     {"BANCO", 341},
                                                     {"AGENCIA", "1234"},
                                                     {"CONTA_CORRENTE", 7654321},
                                                     {"CAMPO_TOTAL", "341/1234-/7654321-"},
                                                     {"NUMERO_PAGAMENTO", "105"},
                                                     {"TIPO", "D"},
                                                     {"VALOR_DOCUMENTO", 123.45},
                                                     {"VALOR_PAGAMENTO", 123.45},
                                                     {"TIPO_DOCUMENTO", 0},
                                                     {"FORMA_PAGAMENTO", 11},
                                                     {"DATA_VENCIMENTO", D(10, 1, 2026)},
                                                     {"DATA_PAGAMENTO", D(12, 1, 2026)},
                                                     {"IR1", "00"},
                                                     {"NUMERO_TITULO", "5005"},
                                                     {"CODIGO_BANCO", 341},
                                                     {"ID_TITULO_PAGAR_MODALIDADE", 7005}})
                                               .toStdString());
    // The tribute has neither branch nor account, yet CAMPO_TOTAL keeps the separators, "341/-/-",
    // and does not fall back to the name as the slip in row 3 does. BANCO is 341 here, the same as
    // the returning bank.
    EXPECT_EQ(LinhaDe(r, 6).toStdString(), Esperado({{"ID", 6},
                                                     {"SITUACAO", "OK"},
                                                     {"FORNECEDOR", "RECEITA FEDERAL"},
                                                     {"BANCO", 341},
                                                     {"CAMPO_TOTAL", "341/-/-"},
                                                     {"NUMERO_PAGAMENTO", "107"},
                                                     {"TIPO", "D"},
                                                     {"VALOR_DOCUMENTO", 1000.0},
                                                     {"VALOR_PAGAMENTO", 1000.0},
                                                     {"TIPO_DOCUMENTO", 0},
                                                     {"FORMA_PAGAMENTO", 16},
                                                     {"DATA_VENCIMENTO", D(2, 1, 2026)},
                                                     {"DATA_PAGAMENTO", D(2, 1, 2026)},
                                                     {"IR1", "00"},
                                                     {"NUMERO_TITULO", "5007"},
                                                     {"CODIGO_BANCO", 341},
                                                     {"ID_TITULO_PAGAR_MODALIDADE", 7007}})
                                               .toStdString());
}

// Three results come from the same codes by different rules. TipoRetorno looks at the file as a
// whole, Label8 at the last detail, and bProcessa at whether there is something paid or refused.
// With "00" then "AGBE" they part: the type is 0 because of the paid item, while the caption is
// the scheduling one because of the refused item after it.
TEST(RetornoItau, TheDetailsTellAPaymentFromASchedulingConfirmation) {
    struct Caso {
        const char *nome;
        QStringList codigos; // of items 101, 102, ...
        QStringList situacoes;
        // Expected TipoRetorno: 0 in the two cases with a "00" detail, wherever it stands, and 1
        // in the two without.
        int tipo;
        QString rotulo; // the last detail's
        // False in the first case alone, where both items are merely scheduled; one refusal or one
        // payment makes it true.
        bool processa;
    } casos[] = {
        {"every item scheduled", {"BD", "BD"}, {"OK", "OK"}, 1, "Confirmação de Agendamento", false},
        {"a scheduling with a refusal",
         {"BD", "AG"},
         {"OK", "REJEITADO"},
         1,
         "Confirmação de Agendamento",
         true},
        {"paid, then refused: the caption is the last one's",
         {"00", "AGBE"},
         {"OK", "REJEITADO"},
         0,
         "Confirmação de Agendamento",
         true},
        {"refused, then paid", {"AG", "BE00"}, {"REJEITADO", "OK"}, 0, "Confirmação de Pagamentos", true},
    };
    for (const Caso &c : casos) {
        // The cases differ in little more than the order of the codes, so a failure needs the name
        // to be told from its neighbour.
        SCOPED_TRACE(c.nome);
        QStringList detalhes;
        // The codes go to items 101, 102 and so on by their index. These numbers must exist in the
        // lote, or the detail would give no row and the lists below would differ in length.
        for (int i = 0; i < c.codigos.size(); ++i)
            detalhes << SegAItau(QString::number(101 + i), c.codigos[i]);
        // A new lote and a new reader for each case, so that no kind or caption found in one file
        // can reach the next.
        Lote lote = LoteDasFixtures();
        LeitorItau leitor;
        const ResultadoRetorno r = Le(leitor, ArquivoItau(detalhes), lote);
        ASSERT_EQ(r.fim, ResultadoRetorno::Concluido) << r.mensagem.toStdString();
        // In the last case "BE00" is OK: a "00" counts in the second place too, unlike in the HSBC
        // return, where the first code decides.
        EXPECT_EQ(SituacoesDe(r), c.situacoes);
        EXPECT_EQ(r.TipoRetorno, c.tipo);
        // The third and fourth cases both hold one paid and one refused item; only the order
        // differs, and with it the caption.
        EXPECT_EQ(r.Label8, c.rotulo);
        EXPECT_EQ(r.bProcessa, c.processa);
    }
}

TEST(RetornoItau, AnUnmatchedDetailStillSetsTheCaption) {
    Lote lote = LoteDasFixtures();
    LeitorItau leitor;
    // item 999 is in no batch: no row, but the caption is its own
    const ResultadoRetorno r = Le(leitor, ArquivoItau({SegAItau("101", "00"), SegAItau("999", "BD")}), lote);
    // The row is that of item 101. The check shows that 999 was dropped without ending the run or
    // leaving an empty row behind.
    ASSERT_EQ(r.linhas.size(), 1u);
    EXPECT_EQ(r.Label8, QString("Confirmação de Agendamento"));
    // The type stays 0 from the "00" of item 101: the later "BD" changes the caption but does not
    // turn the file back into a scheduling.
    EXPECT_EQ(r.TipoRetorno, 0);
}

// The N record of each tribute holds its amounts and dates where its own form
// puts them (the bank answers the remittance's records): principal, total,
// due date and payment date. Figures of the bank's SISPAG tribute layouts.
TEST(RetornoItau, EachTributesNRecordIsReadAtItsOwnPositions) {
    // Each case is one form: the tribute code written at position 18 and the places where that
    // form keeps its four figures. A new tribute is covered by adding a line here.
    struct Caso {
        const char *nome, *codigo;
        // Amounts are 14 digits wide and dates 8, so DARF has its paid amount at 106-119, the due
        // date at 120-127 and the payment date at 128-135, with no gap. GPS has a single date at
        // 100, given twice.
        int documento, pagamento, vencimento, data; // first positions
    } casos[] = {
        {"GPS", "01", 44, 86, 100, 100},
        {"no code: GPS positions", "  ", 44, 86, 100, 100},
        {"DARF", "02", 64, 106, 120, 128},
        {"DARF Simples", "03", 64, 106, 120, 128},
        {"GARE-SP ICMS", "05", 83, 125, 139, 147},
        {"IPVA", "07", 67, 95, 109, 117},
        {"DPVAT", "08", 67, 95, 109, 117},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The code takes two characters, 18 and 19. The case without a code writes two blanks
        // there, and the reader must then use the GPS positions.
        Registro n = Registro().Em(1, "341").Em(8, "3").Em(14, "N").Em(18, c.codigo);
        // every other amount field of the record filled with nines: a read at
        // the wrong place cannot pass for the right one
        for (int p = 20; p + 14 <= 166; p += 14) n.Em(p, "99999999999999");
        // Has to follow the filling with nines, since these writes replace part of it. The two
        // amounts differ, 9630.00 and 9812.45 in cents, so that principal and total cannot be
        // swapped unnoticed.
        n.Em(c.documento, "00000000963000").Em(c.pagamento, "00000000981245");
        // The due date is the 20th and the payment date the 22nd, to tell them apart. A form with
        // one date for both gets the 22nd alone.
        if (c.vencimento != c.data) n.Em(c.vencimento, "20012026");
        // Name, item and blanks are padded to their full widths, 166-195, 196-215 and 216-230, so
        // the code lands right after them at 231. Item 107 is the one the fixture's own tribute
        // answers.
        n.Em(c.data, "22012026").Em(166, QString("RECEITA FEDERAL").leftJustified(30)).Em(196, QString("107").leftJustified(20)).Em(216, QString(15, ' ')).Em(231, "00");
        Lote lote = LoteDasFixtures();
        LeitorItau leitor;
        const ResultadoRetorno r = Le(leitor, ArquivoItau({n}), lote);
        ASSERT_EQ(r.fim, ResultadoRetorno::Concluido) << r.mensagem.toStdString();
        // Must be fatal: front() on an empty container is undefined behaviour.
        ASSERT_EQ(r.linhas.size(), 1u);
        const LinhaRetorno &l = r.linhas.front();
        // Compared as text, which lets a failure show both amounts in readable form.
        EXPECT_EQ(l.VALOR_DOCUMENTO.value<data::Currency>().ToText(), data::Currency::FromCents(963000).ToText());
        EXPECT_EQ(l.VALOR_PAGAMENTO.value<data::Currency>().ToText(), data::Currency::FromCents(981245).ToText());
        // For GPS and the blank code the due date must equal the payment date, the 22nd, as both
        // are read from position 100.
        EXPECT_EQ(l.DATA_VENCIMENTO, c.vencimento != c.data ? D(20, 1, 2026) : D(22, 1, 2026));
        EXPECT_EQ(l.DATA_PAGAMENTO, D(22, 1, 2026));
        EXPECT_EQ(l.SITUACAO, QString("OK"));
    }
}
