// Santander's CNAB 240 return: segment I, the J-52 skipped, only "00" pays.
#include "bankfiles/returns/U_ProcessarRetornoSantander.h"
#include "RetornoTestUtil.h"

#include <gtest/gtest.h>

using namespace retorno;
using namespace rettest;


// Rows are compared whole, as one string, so a column that holds a value it should not fails the
// test just as a wrong value does. This is how the rejected rows 2 and 5 are shown to carry no
// DATA_PAGAMENTO, while the paid rows 3 and 4 have one.
TEST(RetornoSantander, GradesEverySegmentOfTheFixture) {
    Lote lote = LoteDasFixtures();
    LeitorSantander leitor;
    const ResultadoRetorno r = Le(leitor, LinhasFixture("santander.ret"), lote);
    // A fatal failure inside a helper ends only the helper. The macro turns it into a return from
    // this test, so the rows of a run that did not finish are not examined below.
    ASSERT_NO_FATAL_FAILURE(ConfereConcluida(r));
    // the J-52 is skipped without counting
    EXPECT_EQ(IdsDe(r), (QList<qint64>{1, 2, 3, 4, 5}));
    // The rejected rows 2 and 5 do not keep the file from confirming payments: the paid ones among
    // them decide. The next test takes those away.
    ConfereConfirmacaoDePagamentos(r, 0);

    // segment I: a payee name of 40 positions, the item's twenty digits
    EXPECT_EQ(LinhaDe(r, 2).toStdString(),
              Esperado({{"ID", 2},
                        {"SITUACAO", "REJEITADO"},
                        {"FORNECEDOR", "FAVORECIDO COM UM NOME DE QUARENTA LETRA"},
                        {"BANCO", 33},
                        {"CAMPO_TOTAL", "33/FAVORECIDO COM UM NOME DE QUARENTA LETRA"},
                        {"NUMERO_PAGAMENTO", "00000000000000000102"},
                        {"TIPO", "D"},
                        {"VALOR_DOCUMENTO", 200.5},
                        {"VALOR_PAGAMENTO", 200.5},
                        {"TIPO_DOCUMENTO", 0},
                        {"FORMA_PAGAMENTO", 1},
                        {"DATA_VENCIMENTO", D(20, 1, 2026)},
                        {"IR1", "AG"},
                        {"NUMERO_TITULO", "5002"},
                        {"CODIGO_BANCO", 33},
                        {"ID_TITULO_PAGAR_MODALIDADE", 7002}})
                  .toStdString());
    // segment J: the file's bank in BANCO, the name form
    EXPECT_EQ(LinhaDe(r, 3).toStdString(), Esperado({{"ID", 3},
                                                     {"SITUACAO", "OK"},
                                                     {"FORNECEDOR", "CEDENTE DO BOLETO"},
                                                     {"BANCO", 33},
                                                     {"CAMPO_TOTAL", "33/CEDENTE DO BOLETO"},
                                                     {"NUMERO_PAGAMENTO", "103"},
                                                     {"TIPO", "D"},
                                                     {"VALOR_DOCUMENTO", 999.9},
                                                     {"VALOR_PAGAMENTO", 999.9},
                                                     {"TIPO_DOCUMENTO", 0},
                                                     {"FORMA_PAGAMENTO", 31},
                                                     {"DATA_VENCIMENTO", D(10, 1, 2026)},
                                                     {"DATA_PAGAMENTO", D(14, 1, 2026)},
                                                     {"IR1", "00"},
                                                     {"NUMERO_TITULO", "5003"},
                                                     {"CODIGO_BANCO", 33},
                                                     {"ID_TITULO_PAGAR_MODALIDADE", 7003}})
                                               .toStdString());
    // The row's ID and the payment number need not run in step. ID counts the records of the file,
    // here 4, while NUMERO_PAGAMENTO names the batch item, here 105. With "00" as the code, both
    // the due date and the date of payment are filled.
    EXPECT_EQ(LinhaDe(r, 4).toStdString(), Esperado({{"ID", 4},
                                                     {"SITUACAO", "OK"},
                                                     {"FORNECEDOR", "CONCESSIONARIA DE AGUA"},
                                                     {"BANCO", 33},
                                                     {"CAMPO_TOTAL", "33/CONCESSIONARIA DE AGUA"},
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
                                                     {"CODIGO_BANCO", 33},
                                                     {"ID_TITULO_PAGAR_MODALIDADE", 7005}})
                                               .toStdString());
    // "BD" is no acceptance in Santander's return
    EXPECT_EQ(LinhaDe(r, 5).toStdString(), Esperado({{"ID", 5},
                                                     {"SITUACAO", "REJEITADO"},
                                                     {"FORNECEDOR", "RECEITA FEDERAL"},
                                                     {"BANCO", 33},
                                                     {"CAMPO_TOTAL", "33/-/-"},
                                                     {"NUMERO_PAGAMENTO", "107"},
                                                     {"TIPO", "D"},
                                                     {"VALOR_DOCUMENTO", 1000.0},
                                                     {"VALOR_PAGAMENTO", 1000.0},
                                                     {"TIPO_DOCUMENTO", 0},
                                                     {"FORMA_PAGAMENTO", 16},
                                                     {"DATA_VENCIMENTO", D(20, 1, 2026)},
                                                     {"IR1", "BD"},
                                                     {"NUMERO_TITULO", "5007"},
                                                     {"CODIGO_BANCO", 33},
                                                     {"ID_TITULO_PAGAR_MODALIDADE", 7007}})
                                               .toStdString());
}

// The same fixture with only its occurrence codes changed, so a difference from the test above can
// come from nothing but the codes.
TEST(RetornoSantander, AFileWithoutAPaidItemLeavesNothingToProcessAndTheCaptionAsItWas) {
    QStringList linhas = LinhasFixture("santander.ret");
    // The loop takes a reference because it edits the list in place. mid counts from 0, so mid(7,
    // 1) is position 8, the record type, while Poe counts positions from 1. Header and trailers
    // have another type there and stay as they were.
    for (QString &l : linhas)
        if (l.mid(7, 1) == "3") l = Poe(l, 231, "AG");
    Lote lote = LoteDasFixtures();
    LeitorSantander leitor;
    const ResultadoRetorno r = Le(leitor, linhas, lote);
    ASSERT_EQ(r.fim, ResultadoRetorno::Concluido) << r.mensagem.toStdString();
    // Rejected items are still listed: the five rows of the fixture remain, and only their grading
    // changes.
    EXPECT_EQ(SituacoesDe(r), QStringList(5, "REJEITADO"));
    // The type is 1 here, not the 0 that the same file brings when it has a paid item.
    EXPECT_EQ(r.TipoRetorno, 1);
    // An optional without a value means that the caption is not touched, which is different from
    // setting an empty one.
    EXPECT_FALSE(r.Label8.has_value());
    EXPECT_FALSE(r.bProcessa);
}

TEST(RetornoSantander, ARemittanceIsRefused) {
    QStringList linhas = LinhasFixture("santander.ret");
    // Position 143 of the header tells a remittance ("1") from a return. Nothing else in the file
    // changes, so the refusal can only come from this character.
    linhas[0] = Poe(linhas[0], 143, "1");
    Lote lote = LoteDasFixtures();
    LeitorSantander leitor;
    const ResultadoRetorno r = Le(leitor, linhas, lote);
    // A refusal is an ending of its own, apart from a finished run that found nothing to pay, and
    // it carries the message for the user.
    EXPECT_EQ(r.fim, ResultadoRetorno::Recusado);
    EXPECT_EQ(r.mensagem, MsgArquivoRemessa);
    EXPECT_TRUE(r.linhas.empty());
    // The batch records the lookups made in it. None may be there, which shows that the header is
    // judged before the first detail is looked up.
    EXPECT_TRUE(lote.buscas.isEmpty());
}
