// The CNAB 240 readers on their own: fixture files graded into the grid rows,
// the differences of the four members and malformed files.
#include "bankfiles/returns/RetornoCnab240.h"
#include "RetornoTestUtil.h"

#include <gtest/gtest.h>

using namespace retorno;
using namespace rettest;

namespace {

// Feeds CNAB 240 records to a LeitorCnab240 and checks rows, messages and notices. One reader
// class serves the four members, and the LayoutCnab240 given to it makes the difference. Lines
// come from a fixture or are built field by field with Cab, Lote1, SegA and Trl; Processa takes
// them through the reader, which finds items through the batch's Localizador, and returns a
// ResultadoRetorno. The batch records its lookups in buscas, so a test can also check what was
// searched for. Each run gets a batch of its own, which keeps those counts separate.
ResultadoRetorno Le(const LayoutCnab240 &layout, const QStringList &linhas, Lote &lote) {
    LeitorCnab240 leitor(layout);
    return Processa(linhas, leitor, lote.Localizador());
}

// As an installation whose bank register names the reader for other banks too.
ResultadoRetorno LeRegistrado(const LayoutCnab240 &layout, const QStringList &linhas, Lote &lote,
                              const QList<qint64> &bancos) {
    // Banco do Brasil's layout needs this helper for the files of banks 104 and 237 in this suite,
    // because the plain Le passes no list of registered banks.
    LeitorCnab240 leitor(layout);
    LinhasEmMemoria fonte(linhas);
    Consultas c;
    c.localizador = lote.Localizador();
    // Only the name of the layout under test gets the list; another name gets an empty one. The
    // lambda captures by reference, which holds because Processa runs before layout and bancos go
    // out of scope.
    c.bancosDoLeitor = [&](const QString &nome) { return nome == layout.nome ? bancos : QList<qint64>(); };
    return Processa(fonte, leitor, c);
}

// Searches by ID and not by index, because the two drift apart: a detail whose item is not found
// uses up a number without giving a row. In the Banco do Brasil fixture the IDs run 1, 2, 3, 5, so
// ID 5 sits at index 3.
QString Linha(const ResultadoRetorno &r, int id) {
    for (const LinhaRetorno &l : r.linhas)
        if (l.ID == id)
            return Descreve(l.Colunas());
    // A missing row becomes a readable text, so the comparison fails with "(sem linha 4)" in its
    // output instead of reading past the rows.
    return QStringLiteral("(sem linha %1)").arg(id);
}

QList<int> Ids(const ResultadoRetorno &r) {
    QList<int> ids;
    for (const LinhaRetorno &l : r.linhas)
        ids << l.ID;
    return ids;
}

} // namespace

// Takes one file through segments A, J, O and N and compares each row as a complete text. What
// changes by segment is mostly CAMPO_TOTAL: bank, branch and account where the segment carries an
// account, bank and payee name where it does not.
TEST(RetornoCnab240, BancoDoBrasilGradesEverySegmentOfTheFixture) {
    Lote lote = LoteDasFixtures();
    const ResultadoRetorno r = Le(LayoutBrasil(), LinhasFixture("brasil.ret"), lote);

    // Stops here with the reader's own message if the run broke off, since the row comparisons
    // below would then only repeat the same failure.
    ASSERT_EQ(r.fim, ResultadoRetorno::Concluido) << r.mensagem.toStdString();
    ConfereConfirmacaoDePagamentos(r, 0);
    EXPECT_TRUE(r.avisos.isEmpty()) << r.avisos.join("\n").toStdString();
    // item 999 is not in the batch: counted, no row
    EXPECT_EQ(Ids(r), (QList<int>{1, 2, 3, 5, 6, 7, 8, 9}));

    // Branch and account are treated differently: the branch is text and keeps its zeros
    // ("01234"), the account is a number and loses them. Together with the digits they give
    // "237/01234-5/123456-7".
    EXPECT_EQ(Linha(r, 1).toStdString(),
              Esperado({{"ID", 1}, {"SITUACAO", "OK"}, {"FORNECEDOR", "FORNECEDOR PAGO COM NOME LONGO"},
                        {"BANCO", 237}, {"AGENCIA", "01234"}, {"DIGITO_AGENCIA", "5"},
                        {"CONTA_CORRENTE", 123456}, {"DIGITO_CONTA_CORRENTE", "7"},
                        {"CAMPO_TOTAL", "237/01234-5/123456-7"}, {"NUMERO_PAGAMENTO", "101"},
                        {"TIPO", "D"}, {"VALOR_DOCUMENTO", 1500.0}, {"VALOR_PAGAMENTO", 1500.0},
                        {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 1},
                        {"DATA_VENCIMENTO", D(15, 1, 2026)}, {"DATA_PAGAMENTO", D(15, 1, 2026)},
                        {"IR1", "00"}, {"NUMERO_TITULO", "5001"}, {"CODIGO_BANCO", 1},
                        {"ID_TITULO_PAGAR_MODALIDADE", 7001}, {"AGENDAMENTO", 0}})
                  .toStdString());
    // seventeen zeros and 123: matches item 123, shows the twenty digits; "BD" is a scheduling
    EXPECT_EQ(Linha(r, 2).toStdString(),
              Esperado({{"ID", 2}, {"SITUACAO", "OK"}, {"FORNECEDOR", "FORNECEDOR AGENDADO"},
                        {"BANCO", 341}, {"AGENCIA", "00987"}, {"DIGITO_AGENCIA", "X"},
                        {"CONTA_CORRENTE", 4321}, {"DIGITO_CONTA_CORRENTE", "0"},
                        {"CAMPO_TOTAL", "341/00987-X/4321-0"},
                        {"NUMERO_PAGAMENTO", "00000000000000000123"}, {"TIPO", "D"},
                        {"VALOR_DOCUMENTO", 200.5}, {"VALOR_PAGAMENTO", 200.5}, {"TIPO_DOCUMENTO", 0},
                        {"FORMA_PAGAMENTO", 1}, {"DATA_VENCIMENTO", D(20, 1, 2026)},
                        {"DATA_PAGAMENTO", D(20, 1, 2026)}, {"IR1", "BD"}, {"NUMERO_TITULO", "5123"},
                        {"CODIGO_BANCO", 1}, {"ID_TITULO_PAGAR_MODALIDADE", 7123}, {"AGENDAMENTO", 1}})
                  .toStdString());
    // only the first code decides; an empty branch digit stays empty between its separators
    EXPECT_EQ(Linha(r, 3).toStdString(),
              Esperado({{"ID", 3}, {"SITUACAO", "REJEITADO"}, {"FORNECEDOR", "FORNECEDOR REJEITADO"},
                        {"BANCO", 1}, {"AGENCIA", "04321"}, {"CONTA_CORRENTE", 77},
                        {"DIGITO_CONTA_CORRENTE", "X"}, {"CAMPO_TOTAL", "1/04321-/77-X"},
                        {"NUMERO_PAGAMENTO", "102"}, {"TIPO", "D"}, {"VALOR_DOCUMENTO", 100.0},
                        {"VALOR_PAGAMENTO", 100.0}, {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 1},
                        {"DATA_VENCIMENTO", D(15, 1, 2026)}, {"IR1", "AG"}, {"IR2", "BE"},
                        {"NUMERO_TITULO", "5002"}, {"CODIGO_BANCO", 1},
                        {"ID_TITULO_PAGAR_MODALIDADE", 7002}, {"AGENDAMENTO", 0}})
                  .toStdString());
    // segment J of the second lote: name form, that lote's payment form; its J-52 gives no row
    EXPECT_EQ(Linha(r, 5).toStdString(),
              Esperado({{"ID", 5}, {"SITUACAO", "OK"}, {"FORNECEDOR", "CEDENTE DO BOLETO"},
                        {"BANCO", 104}, {"CAMPO_TOTAL", "104/CEDENTE DO BOLETO"},
                        {"NUMERO_PAGAMENTO", "103"}, {"TIPO", "D"}, {"VALOR_DOCUMENTO", 999.9},
                        {"VALOR_PAGAMENTO", 999.9}, {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 31},
                        {"DATA_VENCIMENTO", D(10, 1, 2026)}, {"DATA_PAGAMENTO", D(14, 1, 2026)},
                        {"IR1", "00"}, {"NUMERO_TITULO", "5003"}, {"CODIGO_BANCO", 1},
                        {"ID_TITULO_PAGAR_MODALIDADE", 7003}, {"AGENDAMENTO", 0}})
                  .toStdString());
    // outcome date of zeros: listed without a grade
    EXPECT_EQ(Linha(r, 6).toStdString(),
              Esperado({{"ID", 6}, {"FORNECEDOR", "BOLETO SEM RETORNO"}, {"BANCO", 33},
                        {"CAMPO_TOTAL", "33/BOLETO SEM RETORNO"}, {"NUMERO_PAGAMENTO", "104"},
                        {"TIPO", "D"}, {"VALOR_DOCUMENTO", 10.0}, {"VALOR_PAGAMENTO", 10.0},
                        {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 31}, {"NUMERO_TITULO", "5004"},
                        {"CODIGO_BANCO", 1}, {"ID_TITULO_PAGAR_MODALIDADE", 7004}})
                  .toStdString());
    // segment O of bank 356: branch and account with empty digits
    EXPECT_EQ(Linha(r, 7).toStdString(),
              Esperado({{"ID", 7}, {"SITUACAO", "OK"}, {"FORNECEDOR", "CONCESSIONARIA DE AGUA"},
                        {"BANCO", 356}, {"AGENCIA", "1234"}, {"CONTA_CORRENTE", 7654321},
                        {"CAMPO_TOTAL", "356/1234-/7654321-"}, {"NUMERO_PAGAMENTO", "105"},
                        {"TIPO", "D"}, {"VALOR_DOCUMENTO", 123.45}, {"VALOR_PAGAMENTO", 123.45},
                        {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 11},
                        {"DATA_VENCIMENTO", D(10, 1, 2026)}, {"DATA_PAGAMENTO", D(12, 1, 2026)},
                        {"IR1", "00"}, {"NUMERO_TITULO", "5005"}, {"CODIGO_BANCO", 1},
                        {"ID_TITULO_PAGAR_MODALIDADE", 7005}, {"AGENDAMENTO", 0}})
                  .toStdString());
    // segment O of another bank: name form; a due date of 31/02 is no date
    EXPECT_EQ(Linha(r, 8).toStdString(),
              Esperado({{"ID", 8}, {"SITUACAO", "OK"}, {"FORNECEDOR", "CONCESSIONARIA DE LUZ"},
                        {"BANCO", 1}, {"CAMPO_TOTAL", "1/CONCESSIONARIA DE LUZ"},
                        {"NUMERO_PAGAMENTO", "106"}, {"TIPO", "D"}, {"VALOR_DOCUMENTO", 543.21},
                        {"VALOR_PAGAMENTO", 543.21}, {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 11},
                        {"DATA_PAGAMENTO", D(12, 1, 2026)}, {"IR1", "00"}, {"NUMERO_TITULO", "5006"},
                        {"CODIGO_BANCO", 1}, {"ID_TITULO_PAGAR_MODALIDADE", 7006}, {"AGENDAMENTO", 0}})
                  .toStdString());
    // segment N: bank code followed by the empty parts and their separators
    EXPECT_EQ(Linha(r, 9).toStdString(),
              Esperado({{"ID", 9}, {"SITUACAO", "OK"}, {"FORNECEDOR", "RECEITA FEDERAL"}, {"BANCO", 1},
                        {"CAMPO_TOTAL", "1/-/-"}, {"NUMERO_PAGAMENTO", "107"}, {"TIPO", "D"},
                        {"VALOR_DOCUMENTO", 1000.0}, {"VALOR_PAGAMENTO", 1000.0},
                        {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 16},
                        {"DATA_VENCIMENTO", D(20, 1, 2026)}, {"DATA_PAGAMENTO", D(20, 1, 2026)},
                        {"IR1", "00"}, {"NUMERO_TITULO", "5007"}, {"CODIGO_BANCO", 1},
                        {"ID_TITULO_PAGAR_MODALIDADE", 7007}, {"AGENDAMENTO", 0}})
                  .toStdString());

    // every lookup was of an electronic-payment item by its number
    for (const auto &b : lote.buscas)
        EXPECT_EQ(b.first, int(TipoBusca::ItemEletronico));
}

// Both readers get the same file of bank 104 and must build identical rows. A change to one of the
// two layouts that alters a column shows up here.
TEST(RetornoCnab240, GenericReaderGradesLikeBancoDoBrasil) {
    Lote a = LoteDasFixtures(), b = LoteDasFixtures();
    const ResultadoRetorno rb = LeRegistrado(LayoutBrasil(), LinhasFixture("cnab240.ret"), a, {104});
    const ResultadoRetorno rg = Le(LayoutCnab240Generico(), LinhasFixture("cnab240.ret"), b);
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(rb.linhas.size(), rg.linhas.size());
    for (size_t i = 0; i < rb.linhas.size(); ++i)
        EXPECT_EQ(Descreve(rb.linhas[i].Colunas()), Descreve(rg.linhas[i].Colunas()));
    // Two empty results would also count as equal, so at least one row is required. The call to
    // front() below needs it too.
    ASSERT_FALSE(rg.linhas.empty());
    // The bank shown is that of the file, not of the reader: the Banco do Brasil layout gives 1
    // for its own fixture, and here its rows, equal to these, carry 104.
    EXPECT_EQ(rg.linhas.front().CODIGO_BANCO.toInt(), 104);
}

// Pins two differences from Banco do Brasil on one file: how the item number is displayed and how
// a J-52 record is recognised.
TEST(RetornoCnab240, BradescoSkipsEveryJ52AndShowsTheItemAsANumber) {
    Lote lote = LoteDasFixtures();
    const ResultadoRetorno r = Le(LayoutBradescoCnab240(), LinhasFixture("bradescocnab240.ret"), lote);
    ASSERT_EQ(r.fim, ResultadoRetorno::Concluido);
    // A and J: the J-52 with a movement type at 15 is still skipped
    EXPECT_EQ(Ids(r), (QList<int>{1, 2}));
    // The reference is turned into a number before it is shown, so its leading zeros vanish. The
    // other reader shows the twenty digits of the same reference, as checked further down, and
    // both find item 123.
    EXPECT_EQ(r.linhas[0].NUMERO_PAGAMENTO, "123");
    EXPECT_EQ(r.linhas[0].NUMERO_TITULO, "5123");
    EXPECT_EQ(r.linhas[1].NUMERO_PAGAMENTO, "103");
    EXPECT_EQ(r.linhas[1].AGENDAMENTO.toInt(), 0);
    EXPECT_TRUE(r.bProcessa);

    // the Banco do Brasil reader takes that J-52 for a J: counted (no digits, no match)
    Lote outro = LoteDasFixtures();
    // The file belongs to bank 237, so that bank is registered for the Banco do Brasil layout in
    // this run.
    const ResultadoRetorno rb = LeRegistrado(LayoutBrasil(), LinhasFixture("bradescocnab240.ret"), outro, {237});
    ASSERT_EQ(rb.fim, ResultadoRetorno::Concluido) << rb.mensagem.toStdString();
    EXPECT_EQ(Ids(rb), (QList<int>{1, 2}));
    EXPECT_EQ(rb.linhas[0].NUMERO_PAGAMENTO, "00000000000000000123");
    EXPECT_EQ(outro.buscas.size(), 2) << "the J-52 read as a J has no item number to look up";
}

// With this layout a reference without digits becomes the number 0, and that number is really
// looked up.
TEST(RetornoCnab240, BradescoLooksUpItemZeroWhenTheReferenceHasNoDigits) {
    Lote lote;
    // An item under key 0 makes the lookup visible: only a search for 0 can bring title 9000 into
    // the row.
    lote.itens[0] = {9000, 9100};
    const QStringList linhas = {
        Registro().Em(1, "237").Em(8, "0").Em(143, "2"),
        Registro().Em(1, "237").Em(8, "1").Em(12, "01"),
        Registro().Em(1, "237").Em(8, "3").Em(14, "A").Em(21, "237").Em(74, "SEM DIGITOS").Em(155, "00000000"),
        Registro().Em(1, "237").Em(8, "5"),
        Registro().Em(1, "237").Em(8, "9"),
    };
    const ResultadoRetorno r = Le(LayoutBradescoCnab240(), linhas, lote);
    ASSERT_EQ(r.linhas.size(), 1u);
    EXPECT_EQ(r.linhas[0].NUMERO_PAGAMENTO, "0");
    EXPECT_EQ(r.linhas[0].NUMERO_TITULO, "9000");

    Lote outro;
    outro.itens[0] = {9000, 9100};
    EXPECT_TRUE(Le(LayoutBrasil(), linhas, outro).linhas.empty());
    EXPECT_TRUE(outro.buscas.isEmpty());
}

// Real places some fields elsewhere and takes the item reference as a bare number, so a "D" before
// the digits means no match. Its row also shows that a paid item has equal due and payment dates,
// both being read from 94-101.
TEST(RetornoCnab240, RealReadsItsOwnPositionsAndEveryJ) {
    Lote lote = LoteDasFixtures();
    const ResultadoRetorno r = Le(LayoutReal(), LinhasFixture("real.ret"), lote);
    ASSERT_EQ(r.fim, ResultadoRetorno::Concluido) << r.mensagem.toStdString();
    EXPECT_EQ(r.Label8, QString("Confirmação de Pagamentos"));
    EXPECT_TRUE(r.bProcessa);
    // "D102" is no number for Real: counted, no row
    EXPECT_EQ(Ids(r), (QList<int>{1, 3, 4, 5}));

    // amount 120-134, outcome date 94-101 (the due date), no AGENDAMENTO
    EXPECT_EQ(Linha(r, 1).toStdString(),
              Esperado({{"ID", 1}, {"SITUACAO", "OK"}, {"FORNECEDOR", "FORNECEDOR PAGO"}, {"BANCO", 237},
                        {"AGENCIA", "01234"}, {"DIGITO_AGENCIA", "5"}, {"CONTA_CORRENTE", 123456},
                        {"DIGITO_CONTA_CORRENTE", "7"}, {"CAMPO_TOTAL", "237/01234-5/123456-7"},
                        {"NUMERO_PAGAMENTO", "101"}, {"TIPO", "D"}, {"VALOR_DOCUMENTO", 1500.0},
                        {"VALOR_PAGAMENTO", 1500.0}, {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 3},
                        {"DATA_VENCIMENTO", D(15, 1, 2026)}, {"DATA_PAGAMENTO", D(15, 1, 2026)},
                        {"IR1", "00"}, {"NUMERO_TITULO", "5001"}, {"CODIGO_BANCO", 356},
                        {"ID_TITULO_PAGAR_MODALIDADE", 7001}})
                  .toStdString());
    // Index 1 is the row with ID 3, because record 2 was counted without giving a row.
    EXPECT_EQ(r.linhas[1].SITUACAO, "REJEITADO");
    EXPECT_FALSE(r.linhas[1].AGENDAMENTO.isValid());
    // "BD" is "OK" without AGENDAMENTO
    EXPECT_EQ(r.linhas[2].SITUACAO, "OK");
    EXPECT_EQ(r.linhas[2].DATA_PAGAMENTO, D(14, 1, 2026));
    EXPECT_FALSE(r.linhas[2].AGENDAMENTO.isValid());
    // a J with a blank movement type: read, not taken for a J-52
    EXPECT_EQ(r.linhas[3].NUMERO_PAGAMENTO, "105");
    EXPECT_TRUE(r.linhas[3].SITUACAO.isEmpty());
}

// A file with headers and trailers but no details is a valid, finished run, unlike an empty file,
// which ends as Vazio.
TEST(RetornoCnab240, FileOfControlRecordsOnlyGivesNoRows) {
    for (const LayoutCnab240 &layout : {LayoutBrasil(), LayoutBradescoCnab240(), LayoutReal()}) {
        Lote lote = LoteDasFixtures();
        // the fixture's records, of the reader's own bank
        QStringList linhas = LinhasFixture("so_controle.ret");
        // Positions 1-3 get the first bank of the layout, padded to three digits: 1 becomes "001".
        // One fixture can therefore serve the three readers.
        for (QString &l : linhas)
            l.replace(0, 3, QString::number(layout.bancos.value(0)).rightJustified(3, '0'));
        const ResultadoRetorno r = Le(layout, linhas, lote);
        EXPECT_EQ(r.fim, ResultadoRetorno::Concluido);
        EXPECT_TRUE(r.linhas.empty());
        // The flag tells that the file was read to its end, not that there are rows to process.
        EXPECT_TRUE(r.bProcessa);
        EXPECT_TRUE(lote.buscas.isEmpty());
    }
}

// ------------------------------------------------------------ malformed files

namespace {

// File header: the bank at 1-3, record type 0 at 8 and, at 143, the CNAB 240 code 2 for a return
// file. A remittance has 1 there.
QString Cab(const QString &banco = "001") { return Registro().Em(1, banco).Em(8, "0").Em(143, "2"); }
// Lot header, with the payment form at 12-13. It keeps bank 001 even in tests whose file header
// names another bank, and those runs still finish, as do the trailers built by Trl.
QString Lote1(const QString &forma = "01") { return Registro().Em(1, "001").Em(8, "1").Em(12, forma); }
// Type 5 closes a lot and type 9 closes the file.
QString Trl(const QString &t) { return Registro().Em(1, "001").Em(8, t); }

// A segment A of item 101, paid on 15/01/2026; the test spoils one field.
Registro SegA(const QString &item = "D101") {
    // Em writes over what is already there, so a test changes one field by calling it again on the
    // result: SegA().Em(231, "AG") is the same payment with a rejection code.
    Registro r;
    // The same day stands at 94 and at 155. Real reads the outcome date from the first place and
    // the other layouts from the second, so one record suits them all.
    r.Em(1, "001").Em(8, "3").Em(14, "A").Em(15, "0").Em(21, "237").Em(24, "01234").Em(29, "5")
        .Em(30, "000000123456").Em(42, "7").Em(44, "FORNECEDOR").Em(74, item).Em(94, "15012026")
        .Em(155, "15012026").Em(163, "000000000150000").Em(231, "00");
    return r;
}

struct CasoMalformado {
    const char *nome;
    QStringList linhas;
    ResultadoRetorno::Fim fim;
    QString mensagem;        // part of the message (empty: none expected)
    QString aviso;           // part of the notice (empty: none expected)
    // An empty list means no rows at all, while {""} means one row without a grade.
    QStringList situacoes;   // SITUACAO of the rows left in the grid, in order
};

} // namespace

// Separates two outcomes. A field that cannot be read as its type ends the run with Erro and a
// message naming line, field and positions; a line that is too short only leaves its item ungraded
// and adds a notice, and the run goes on.
TEST(RetornoCnab240, MalformedFilesGetAMessageAndGradeNothingWrongly) {
    const QString bom = SegA("D102");   // item 102, well formed, graded "OK"
    const std::vector<CasoMalformado> casos = {
        {"empty file", {}, ResultadoRetorno::Vazio, "O arquivo retorno está vazio", "", {}},
        {"blank lines only", {"", "   ", ""}, ResultadoRetorno::Vazio, "O arquivo retorno está vazio", "", {}},
        {"short line: no codes, no grade",
         {Cab(), Lote1(), SegA().Corta(200), bom, Trl("5"), Trl("9")},
         ResultadoRetorno::Concluido, "", "Linha 3 (item D101): registro incompleto, com 200 de 240 posições",
         {"", "OK"}},
        {"letter in the amount",
         {Cab(), Lote1(), bom, SegA().Em(163, "0000000001A0000"), Trl("5"), Trl("9")},
         ResultadoRetorno::Erro,
         "linha 4: o campo valor do pagamento (posições 163-177) contém \"0000000001A0000\", que não é um valor",
         "", {"OK"}},
        {"letters in the outcome date of a paid item",
         {Cab(), Lote1(), SegA().Em(155, "15JAN026"), Trl("5"), Trl("9")},
         ResultadoRetorno::Erro, "data da ocorrência (posições 155-162) contém \"15JAN026\"", "", {}},
        {"outcome date that is no date",
         {Cab(), Lote1(), SegA().Em(155, "31022026"), Trl("5"), Trl("9")},
         ResultadoRetorno::Erro, "contém \"31022026\", que não é uma data válida", "", {}},
        {"letter in the payee bank",
         {Cab(), Lote1(), SegA().Em(21, "2X7"), Trl("5"), Trl("9")},
         ResultadoRetorno::Erro, "o campo banco (posições 21-23) contém \"2X7\", que não é um número", "", {}},
        {"letter in the account",
         {Cab(), Lote1(), SegA().Em(30, "0000001234X6"), Trl("5"), Trl("9")},
         ResultadoRetorno::Erro, "o campo conta corrente (posições 30-41)", "", {}},
        {"letter in the lote's payment form",
         {Cab(), Lote1("0X"), SegA(), Trl("5"), Trl("9")},
         ResultadoRetorno::Erro, "linha 2: o campo forma de pagamento do lote (posições 12-13) contém \"0X\"", "", {}},
        {"short line without a date: ungraded, reported",
         {Cab(), Lote1(), SegA().Corta(150), Trl("5"), Trl("9")},
         ResultadoRetorno::Concluido, "", "Linha 3 (item D101): registro incompleto, com 150 de 240 posições", {""}},
        {"a line one position short is not graded either",
         {Cab(), Lote1(), SegA().Corta(239), Trl("5"), Trl("9")},
         ResultadoRetorno::Concluido, "", "registro incompleto, com 239 de 240 posições", {""}},
        {"item reference without digits: no match, no row",
         {Cab(), Lote1(), SegA("DXYZ"), bom, Trl("5"), Trl("9")},
         ResultadoRetorno::Concluido, "", "", {"OK"}},
        {"a file of another layout (Pagfor, 500 positions)",
         {Registro(500).Em(1, "0").Em(2, "1").Em(68, "2").Em(106, "1"),
          Registro(500).Em(1, "1").Em(3, "12345678000199").Em(120, "D101"), Registro(500).Em(1, "9")},
         ResultadoRetorno::Recusado, "O arquivo não está no leiaute CNAB 240", "", {}},
        {"rejection code: graded as rejected",
         {Cab(), Lote1(), SegA().Em(231, "AG"), Trl("5"), Trl("9")},
         ResultadoRetorno::Concluido, "", "", {"REJEITADO"}},
    };
    for (const CasoMalformado &c : casos) {
        // Adds the name of the case to each failure message, since the checks below are the same
        // lines for the whole table.
        SCOPED_TRACE(c.nome);
        Lote lote = LoteDasFixtures();
        const ResultadoRetorno r = Le(LayoutBrasil(), c.linhas, lote);
        EXPECT_EQ(r.fim, c.fim);
        // An empty expected text needs a branch of its own: contains("") is true for any message
        // and would hide an unexpected one.
        if (c.mensagem.isEmpty())
            EXPECT_TRUE(r.mensagem.isEmpty()) << r.mensagem.toStdString();
        else
            EXPECT_TRUE(r.mensagem.contains(c.mensagem)) << r.mensagem.toStdString();
        if (c.aviso.isEmpty())
            EXPECT_TRUE(r.avisos.isEmpty()) << r.avisos.join("\n").toStdString();
        else
            EXPECT_TRUE(r.avisos.join("\n").contains(c.aviso)) << r.avisos.join("\n").toStdString();
        QStringList situacoes;
        for (const LinhaRetorno &l : r.linhas) {
            situacoes << l.SITUACAO;
            // A row without an "OK" must not show a payment date, whether it was rejected or
            // merely left ungraded.
            if (l.SITUACAO != "OK")
                EXPECT_FALSE(l.DATA_PAGAMENTO.isValid());
        }
        // Comparing the lists checks the number of rows and their order along with the grades.
        EXPECT_EQ(situacoes, c.situacoes);
        // a refused, empty or broken file leaves nothing to process
        EXPECT_EQ(r.bProcessa, c.fim == ResultadoRetorno::Concluido);
    }
}

// Crosses nine code texts with the four layouts. "00" and "BD" are the only first codes that give
// "OK"; the comparison is exact, so "bd" counts as a rejection, and so does a blank code on an
// item that has an outcome date.
TEST(RetornoCnab240, OnlyTheFirstCodeDecidesTheGrade) {
    struct Caso {
        const char *codigos;   // positions 231-240
        const char *situacao;
        int agendamento;       // -1: left empty
    } casos[] = {
        {"00", "OK", 0},
        {"BD", "OK", 1},
        {"AG", "REJEITADO", 0},
        {"AG00", "REJEITADO", 0},    // IR2 is shown, not graded
        {"00AG", "OK", 0},
        {"ZZ", "REJEITADO", 0},      // a code no list has is still the bank's answer
        {"#1", "REJEITADO", 0},
        {"bd", "REJEITADO", 0},
        {"  ", "REJEITADO", 0},      // a dated item without a code
    };
    // Carries the bank along with the layout, because the file header and the detail are written
    // with the bank of the member being tested.
    struct Membro {
        const char *nome;
        LayoutCnab240 layout;
        const char *banco;
    } membros[] = {{"brasil", LayoutBrasil(), "001"},
                   {"generico", LayoutCnab240Generico(), "104"},
                   {"bradesco", LayoutBradescoCnab240(), "237"},
                   {"real", LayoutReal(), "356"}};
    for (const Membro &m : membros)
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(m.nome) + " " + c.codigos);
            Lote lote = LoteDasFixtures();
            // The reference is "101" without a letter, the one form that Real also accepts.
            // Padding the codes to ten characters rewrites 231-240 completely, so "AG" is followed
            // by blanks.
            const ResultadoRetorno r = Le(m.layout,
                                          {Cab(m.banco), Lote1(), SegA("101").Em(1, m.banco).Em(231, QString(c.codigos).leftJustified(10)),
                                           Trl("5"), Trl("9")},
                                          lote);
            ASSERT_NO_FATAL_FAILURE(ConfereConcluida(r));
            ASSERT_EQ(r.linhas.size(), 1u);
            const LinhaRetorno &l = r.linhas[0];
            EXPECT_EQ(l.SITUACAO, c.situacao);
            // The expected date follows from the grade: 15/01/2026 for "OK", otherwise the null
            // QDate.
            EXPECT_EQ(l.DATA_PAGAMENTO, l.SITUACAO == "OK" ? D(15, 1, 2026) : QDate());
            if (QString(m.nome) == "real")
                EXPECT_FALSE(l.AGENDAMENTO.isValid());   // Real marks no scheduling
            else
                EXPECT_EQ(l.AGENDAMENTO.toInt(), c.agendamento);
        }
}

// One remittance file goes to the four layouts, and each has to refuse it with the same message.
TEST(RetornoCnab240, EveryMemberRefusesARemittanceFile) {
    // The remittance carries no outcome: read as a return it would grade its
    // items from blanks.
    for (const LayoutCnab240 &layout :
         {LayoutBrasil(), LayoutCnab240Generico(), LayoutBradescoCnab240(), LayoutReal()}) {
        Lote lote = LoteDasFixtures();
        const ResultadoRetorno r = Le(layout, LinhasFixture("remessa_brasil.rem"), lote);
        EXPECT_EQ(r.fim, ResultadoRetorno::Recusado);
        EXPECT_EQ(r.mensagem, MsgArquivoRemessa);
        EXPECT_TRUE(r.linhas.empty());
        EXPECT_FALSE(r.bProcessa);
        // No lookup may have taken place, which shows that the refusal comes before any detail is
        // handled.
        EXPECT_TRUE(lote.buscas.empty());
    }
}

// The letter before the key chooses where to search: "T" among the transfers, "D" among the title
// items. The same key 108 is used with both, so only the letter can make the difference.
TEST(RetornoCnab240, TransferReferenceMatchesTheTransferItem) {
    Lote lote = LoteDasFixtures();
    lote.transferencias.insert(108);
    // "T108": a transfer between own accounts; "D108" would be a title item (there is none)
    const ResultadoRetorno r =
        Le(LayoutCnab240Generico(), {Cab(), Lote1(), SegA("T108"), SegA("D108"), Trl("5"), Trl("9")}, lote);
    // Only "T108" gives a row. "D108" finds nothing, although a transfer with that key exists.
    ASSERT_EQ(r.linhas.size(), 1u);
    const LinhaRetorno &t = r.linhas[0];
    EXPECT_EQ(t.ID, 1);
    EXPECT_EQ(t.TIPO, "T");
    // A transfer has no title, so the column shows the key of the transfer itself.
    EXPECT_EQ(t.NUMERO_TITULO, "108");
    EXPECT_EQ(t.NUMERO_PAGAMENTO, "108");
    EXPECT_FALSE(t.ID_TITULO_PAGAR_MODALIDADE.isValid());
    EXPECT_EQ(t.SITUACAO, "OK");
    // Exactly one lookup per record: with a letter present, a failed search is not repeated in the
    // other kind.
    ASSERT_EQ(lote.buscas.size(), 2);
    EXPECT_EQ(lote.buscas[0].first, int(TipoBusca::ItemTransferencia));
    EXPECT_EQ(lote.buscas[1].first, int(TipoBusca::ItemEletronico));

    // Banco Real carries the key alone: a key that is no title item is looked
    // up among the transfers (both take their keys from one sequence)
    Lote real = LoteDasFixtures();
    // Real's records below cover the three results of a key without a letter: 108 is found as a
    // transfer at the second attempt, 101 as a title at the first, and 109 in neither place.
    real.transferencias.insert(108);
    const ResultadoRetorno rr = Le(LayoutReal(), {Cab("356"), Lote1(), SegA("108").Em(1, "356"), SegA("101").Em(1, "356"),
                                                  SegA("109").Em(1, "356"), Trl("5"), Trl("9")},
                                   real);
    ASSERT_EQ(rr.linhas.size(), 2u);
    EXPECT_EQ(rr.linhas[0].TIPO, "T");
    EXPECT_EQ(rr.linhas[0].NUMERO_TITULO, "108");
    EXPECT_EQ(rr.linhas[1].TIPO, "D");
    EXPECT_EQ(rr.linhas[1].NUMERO_TITULO, "5001");
    // 108: title, then transfer; 101: title; 109: title, then transfer, neither
    EXPECT_EQ(real.buscas.size(), 5);
}

// One payment may arrive as several segments with the same reference. It must give a single row,
// or the item would be listed twice.
TEST(RetornoCnab240, PixItemOfSegmentsAAndJGivesOneRow) {
    // Bradesco sends a PIX item as A, B, J and J-52, all with the item's reference
    Lote lote = LoteDasFixtures();
    // Carries the reference "D101" at 183, the same item as the segment A that comes before it in
    // the file. That shared reference is what makes it a repetition.
    QString j = Registro().Em(1, "237").Em(8, "3").Em(14, "J").Em(15, "0").Em(18, "237").Em(62, "FAVORECIDO PIX")
                    .Em(145, "15012026").Em(153, "000000000150000").Em(183, "D101").Em(231, "00");
    // The "52" at 18-19 marks the record as a J-52. In a plain J the payee bank begins at that
    // position.
    QString j52 = Registro().Em(1, "237").Em(8, "3").Em(14, "J").Em(15, "0").Em(16, "01").Em(18, "52");
    const QStringList linhas = {Cab("237"), Lote1(), SegA("D101").Em(1, "237"), j, j52, SegA("D102").Em(1, "237"),
                                Trl("5"), Trl("9")};
    const ResultadoRetorno r = Le(LayoutBradescoCnab240(), linhas, lote);
    ASSERT_EQ(r.linhas.size(), 2u);
    EXPECT_EQ(r.linhas[0].NUMERO_PAGAMENTO, "101");
    EXPECT_EQ(r.linhas[1].NUMERO_PAGAMENTO, "102");
    // Item 102 gets ID 2, so the repeated J was not counted, unlike a detail whose item is not
    // found.
    EXPECT_EQ(r.linhas[1].ID, 2);
    // Two lookups for two items: the J of item 101 was dropped without searching for it again.
    EXPECT_EQ(lote.buscas.size(), 2);

    // a slip J of its own item in another lote is read
    Lote outro = LoteDasFixtures();
    const QString lote2 = Registro().Em(1, "237").Em(8, "1").Em(12, "31");
    // Only the reference changes, from D101 to D102, so this J is a payment of its own and must
    // give a second row.
    const QString jOutro = Poe(j, 183, "D102");
    const ResultadoRetorno r2 = Le(LayoutBradescoCnab240(), {Cab("237"), Lote1(), SegA("D101").Em(1, "237"), Trl("5"),
                                                             lote2, jOutro, Trl("5"), Trl("9")}, outro);
    EXPECT_EQ(r2.linhas.size(), 2u);
}

// A paid item without an outcome date is handled in two ways. Real ends the run with an error,
// while Banco do Brasil lists the row without a grade, though the record says "00" in both cases.
TEST(RetornoCnab240, RealBlankOutcomeDateOfAPaidItemEndsTheRun) {
    Lote lote = LoteDasFixtures();
    // Real's outcome date of segment A is 94-101
    const QStringList linhas = {Cab("356"), Lote1(), SegA("101").Em(1, "356").Em(94, "        "), Trl("5"), Trl("9")};
    const ResultadoRetorno r = Le(LayoutReal(), linhas, lote);
    EXPECT_EQ(r.fim, ResultadoRetorno::Erro);
    // The message must name 94-101, Real's own position for the date, and not the 155-162 of the
    // other layouts.
    EXPECT_TRUE(r.mensagem.contains("data da ocorrência (posições 94-101)")) << r.mensagem.toStdString();
    // the other readers leave a blank outcome date ungraded
    Lote outro = LoteDasFixtures();
    const ResultadoRetorno rb = Le(LayoutBrasil(), {Cab(), Lote1(), SegA().Em(155, "        "), Trl("5"), Trl("9")}, outro);
    ASSERT_EQ(rb.linhas.size(), 1u);
    EXPECT_EQ(rb.fim, ResultadoRetorno::Concluido);
    EXPECT_TRUE(rb.linhas[0].SITUACAO.isEmpty());
}

// The last line is judged by what it contains, not by its place. Both details give rows although
// no trailer closes the file.
TEST(RetornoCnab240, ADetailWhereTheTrailerShouldBeIsReadAndTheFileReportedCut) {
    // header, two details and nothing else: the last line is no trailer, so
    // it is read as the detail it is, and the file is said to be incomplete
    Lote lote = LoteDasFixtures();
    const ResultadoRetorno r = Le(LayoutBrasil(), {Cab(), SegA("D101"), SegA("D102")}, lote);
    ASSERT_EQ(r.linhas.size(), 2u);
    EXPECT_EQ(r.linhas[0].NUMERO_PAGAMENTO, "101");
    EXPECT_EQ(r.linhas[1].NUMERO_PAGAMENTO, "102");
    // The whole list is compared, so this must be the only notice. Its argument is 3 for a file of
    // three lines.
    EXPECT_EQ(r.avisos, QStringList{MsgSemTrailer.arg(3)});
}

// Starts from raw bytes, where the other tests start from ready lines, and so covers the splitting
// and decoding done by LinhasDoArquivo.
TEST(RetornoCnab240, WindowsLineEndsAndAccentsAreRead) {
    // Latin-1 keeps one byte per character, so a name with accents takes as many bytes as
    // positions. In UTF-8 the accented letters would take two bytes each and push the later fields
    // to the right.
    QByteArray bytes = Cab().toLatin1() + "\r\n" + Lote1().toLatin1() + "\r\n";
    QString a = SegA().Em(44, "JOÃO AÇOUGUE");
    bytes += a.toLatin1() + "\r\n" + Trl("5").toLatin1() + "\r\n" + Trl("9").toLatin1();   // no final CR LF
    const QStringList linhas = LinhasDoArquivo(bytes);
    // Five lines, so the last one counts even without a line end and no empty line is added after
    // it.
    ASSERT_EQ(linhas.size(), 5);
    // A carriage return left on the line would make it 241.
    EXPECT_EQ(linhas[2].size(), 240);
    Lote lote = LoteDasFixtures();
    const ResultadoRetorno r = Le(LayoutBrasil(), linhas, lote);
    ASSERT_EQ(r.linhas.size(), 1u);
    EXPECT_EQ(r.linhas[0].FORNECEDOR, QString("JOÃO AÇOUGUE"));
}

// Checks the date parser alone. The same day, 15/01/2026, is written in the four field orders,
// with the two-digit year 26 read as 2026; the remaining texts cover leap years, zeros, a missing
// digit, a letter O among the digits and an empty field.
TEST(RetornoComum, DatesOfTheLayouts) {
    struct Caso {
        const char *texto;
        OrdemData ordem;
        QDate esperada;
    } casos[] = {
        {"15012026", OrdemData::DDMMAAAA, QDate(2026, 1, 15)},
        {"20260115", OrdemData::AAAAMMDD, QDate(2026, 1, 15)},
        {"150126", OrdemData::DDMMAA, QDate(2026, 1, 15)},
        {"260115", OrdemData::AAMMDD, QDate(2026, 1, 15)},
        {"00000000", OrdemData::DDMMAAAA, QDate()},
        {"000000", OrdemData::DDMMAA, QDate()},
        {"29022025", OrdemData::DDMMAAAA, QDate()},   // not a leap year
        {"29022028", OrdemData::DDMMAAAA, QDate(2028, 2, 29)},
        {"1501202", OrdemData::DDMMAAAA, QDate()},
        {"15O12026", OrdemData::DDMMAAAA, QDate()},
        {"", OrdemData::DDMMAAAA, QDate()},
    };
    // DataOpcional reports unusable text as a null QDate and not as an error. Two null dates
    // compare equal, so one check serves valid and invalid cases alike.
    for (const Caso &c : casos)
        EXPECT_EQ(Execucao::DataOpcional(c.texto, c.ordem), c.esperada) << c.texto;
}
