// Unibanco's return: records of types 1 and 2, fields by kind, grading by
// status and error codes, PROCESSAR.
#include "bankfiles/returns/U_ProcessarRetornoUnibanco.h"
#include "RetornoTestUtil.h"

#include <gtest/gtest.h>

using namespace retorno;
using namespace rettest;


// Runs the Unibanco reader over return records and checks the grid rows it produces. Each test
// passes fixture lines, a batch that answers the item lookups and a new LeitorUnibanco to Le, then
// inspects the ResultadoRetorno. The first test compares four rows of the fixture as complete
// texts, so that fields, grade, dates and item keys are checked together, and tests single columns
// of the two rows left without a grade. The second cuts the file short and redirects one record to
// a transfer, to pin down where reading stops and how a payment number finds its item.
TEST(RetornoUnibanco, GradesEveryKindOfTheFixture) {
    // The batch answers the lookups by payment number, and its items supply NUMERO_TITULO and
    // ID_TITULO_PAGAR_MODALIDADE. The number "0000000101" of row 1 finds item 101, hence title
    // 5001 and key 7001: leading zeros are shown in the row but do not count in the match.
    Lote lote = LoteDasFixtures();
    LeitorUnibanco leitor;
    const ResultadoRetorno r = Le(leitor, LinhasFixture("unibanco.ret"), lote, 1);
    // A fatal assertion inside a helper leaves only the helper. The macro ends the test as well,
    // which matters because the lines below index r.linhas[2] and r.linhas[5].
    ASSERT_NO_FATAL_FAILURE(ConfereConcluida(r));
    // kind 5 is counted and finds no item; the trailer is not counted
    EXPECT_EQ(IdsDe(r), (QList<qint64>{1, 2, 3, 4, 5, 6}));
    // One entry per row, in row order. The two empty ones have different causes: row 3 has a
    // status that decides nothing and no error code, row 6 has no usable date.
    EXPECT_EQ(SituacoesDe(r), (QStringList{"OK", "REJEITADO", "", "OK", "OK", ""}));
    // Both values are optionals that must stay unset, which is not the same as zero or an empty
    // text. The CNAB 240 readers differ here: Real's, for one, fills Label8.
    EXPECT_FALSE(r.TipoRetorno.has_value());
    EXPECT_FALSE(r.Label8.has_value());
    // This flag belongs to the file and stays true although two rows have no grade. PROCESSAR is
    // the flag of the single row and follows the grade, not the payment: the rejected row 2 has 1
    // just like the paid rows, while the ungraded row 3 has 0.
    EXPECT_TRUE(r.bProcessa);

    // type 1: status "22" pays on the due date
    EXPECT_EQ(LinhaDe(r, 1).toStdString(), Esperado({{"ID", 1},
                                                     {"SITUACAO", "OK"},
                                                     {"FORNECEDOR", "FORNECEDOR PAGO"},
                                                     {"BANCO", 237},
                                                     {"AGENCIA", "1234"},
                                                     {"CONTA_CORRENTE", 123456},
                                                     {"DIGITO_CONTA_CORRENTE", "7"},
                                                     {"CAMPO_TOTAL", "237/1234/123456-7/FORNECEDOR PAGO"},
                                                     {"NUMERO_PAGAMENTO", "0000000101"},
                                                     {"TIPO", "D"},
                                                     {"VALOR_DOCUMENTO", 150.0},
                                                     {"VALOR_PAGAMENTO", 150.0},
                                                     {"TIPO_DOCUMENTO", 0},
                                                     {"DATA_VENCIMENTO", D(15, 1, 2026)},
                                                     {"DATA_PAGAMENTO", D(15, 1, 2026)},
                                                     {"NUMERO_TITULO", "5001"},
                                                     {"CODIGO_BANCO", 409},
                                                     {"ID_TITULO_PAGAR_MODALIDADE", 7001},
                                                     {"PROCESSAR", 1}})
                                               .toStdString());
    // type 2, status "52" with an error code
    EXPECT_EQ(LinhaDe(r, 2).toStdString(), Esperado({{"ID", 2},
                                                     {"SITUACAO", "REJEITADO"},
                                                     {"FORNECEDOR", "FORNECEDOR REJEITADO"},
                                                     {"BANCO", 341},
                                                     {"AGENCIA", "0987"},
                                                     {"DIGITO_AGENCIA", "X"},
                                                     {"CONTA_CORRENTE", 4321},
                                                     {"DIGITO_CONTA_CORRENTE", "0"},
                                                     {"CAMPO_TOTAL", "341/0987-X/4321-0"},
                                                     {"NUMERO_PAGAMENTO", "000000000000102"},
                                                     {"TIPO", "D"},
                                                     {"VALOR_DOCUMENTO", 200.5},
                                                     {"VALOR_PAGAMENTO", 200.5},
                                                     {"TIPO_DOCUMENTO", 0},
                                                     {"DATA_VENCIMENTO", D(20, 1, 2026)},
                                                     {"IR1", "AG"},
                                                     {"NUMERO_TITULO", "5002"},
                                                     {"CODIGO_BANCO", 409},
                                                     {"ID_TITULO_PAGAR_MODALIDADE", 7002},
                                                     {"PROCESSAR", 1}})
                                               .toStdString());
    // another status without a code: not graded, not to process
    EXPECT_EQ(r.linhas[2].PROCESSAR.toInt(), 0);
    // A payment date goes with an "OK" grade only. The rejected row 2 has none either, as its
    // expected columns show.
    EXPECT_FALSE(r.linhas[2].DATA_PAGAMENTO.isValid());
    // kind 9: name form, graded by its date at 100-105, paid on the due date
    EXPECT_EQ(LinhaDe(r, 4).toStdString(), Esperado({{"ID", 4},
                                                     {"SITUACAO", "OK"},
                                                     {"FORNECEDOR", "CEDENTE DO BOLETO"},
                                                     {"BANCO", 104},
                                                     {"CAMPO_TOTAL", "104/CEDENTE DO BOLETO"},
                                                     {"NUMERO_PAGAMENTO", "000000000000104"},
                                                     {"TIPO", "D"},
                                                     {"VALOR_DOCUMENTO", 999.9},
                                                     {"VALOR_PAGAMENTO", 999.9},
                                                     {"TIPO_DOCUMENTO", 0},
                                                     {"DATA_VENCIMENTO", D(10, 1, 2026)},
                                                     {"DATA_PAGAMENTO", D(10, 1, 2026)},
                                                     {"NUMERO_TITULO", "5004"},
                                                     {"CODIGO_BANCO", 409},
                                                     {"ID_TITULO_PAGAR_MODALIDADE", 7004},
                                                     {"PROCESSAR", 1}})
                                               .toStdString());
    // kind 6: a DARF of bank 409, its date year first
    EXPECT_EQ(LinhaDe(r, 5).toStdString(), Esperado({{"ID", 5},
                                                     {"SITUACAO", "OK"},
                                                     {"FORNECEDOR", "RECEITA FEDERAL"},
                                                     {"BANCO", 409},
                                                     {"AGENCIA", "0567"},
                                                     {"CONTA_CORRENTE", 112233},
                                                     {"DIGITO_CONTA_CORRENTE", "4"},
                                                     {"CAMPO_TOTAL", "409/DARF/RECEITA FEDERAL"},
                                                     {"NUMERO_PAGAMENTO", "00000000105"},
                                                     {"TIPO", "D"},
                                                     {"VALOR_DOCUMENTO", 1000.0},
                                                     {"VALOR_PAGAMENTO", 1000.0},
                                                     {"TIPO_DOCUMENTO", 0},
                                                     {"DATA_VENCIMENTO", D(20, 1, 2026)},
                                                     {"DATA_PAGAMENTO", D(20, 1, 2026)},
                                                     {"NUMERO_TITULO", "5005"},
                                                     {"CODIGO_BANCO", 409},
                                                     {"ID_TITULO_PAGAR_MODALIDADE", 7005},
                                                     {"PROCESSAR", 1}})
                                               .toStdString());
    // a GPS whose date is zeros: no due date, no grade
    EXPECT_EQ(r.linhas[5].CAMPO_TOTAL, "409/GPS/PREVIDENCIA SOCIAL");
    // Since this layout pays an item on its due date, a date of zeros leaves neither a due date
    // nor a day of payment, and the SITUACAO of this row stays empty in the list above.
    EXPECT_FALSE(r.linhas[5].DATA_VENCIMENTO.isValid());
}

// Guards two rules. Reading goes on to the last line even when that line is a detail and no
// trailer follows, and a payment number that carries no letter for its kind can still turn out to
// be a transfer.
TEST(RetornoUnibanco, ReadsToTheEndOfTheFileAndAKeyWithoutKindMayBeATransfer) {
    // no bound by the line count: header and two records are read whole
    QStringList linhas = LinhasFixture("unibanco.ret").mid(0, 3);
    // Fifteen digits go over positions 79-93, the payment number of this record. The text has the
    // full width of the field, so nothing around it moves and no old digit is left behind.
    linhas[2] = Poe(linhas[2], 79, "000000000000108");
    Lote lote = LoteDasFixtures();
    // The key 108 is put among the transfers only. Had the batch a title item 108 too, the test
    // could not tell which of the two was found.
    lote.transferencias.insert(108);
    LeitorUnibanco leitor;
    const ResultadoRetorno r = Le(leitor, linhas, lote);
    // Three lines give two rows: the header yields none and the last record is not lost. The check
    // is fatal because the next lines read r.linhas[1].
    ASSERT_EQ(r.linhas.size(), 2u);
    EXPECT_EQ(r.linhas[1].TIPO, "T");
    // For a transfer the column shows the item's own key, 108. For a title item it shows the
    // title's number, as 5001 for item 101.
    EXPECT_EQ(r.linhas[1].NUMERO_TITULO, "108");
    // The modality key exists for title items only, so in a transfer's row it has to be unset and
    // not zero.
    EXPECT_FALSE(r.linhas[1].ID_TITULO_PAGAR_MODALIDADE.isValid());
}
