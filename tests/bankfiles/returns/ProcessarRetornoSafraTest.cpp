// Safra's return: fields by record kind, error codes by the occurrence code.
#include "bankfiles/returns/U_ProcessarRetornoSafra.h"
#include "RetornoTestUtil.h"

#include <gtest/gtest.h>

using namespace retorno;
using namespace rettest;


// Unlike the two CNAB readers, this one may leave a row without a grade, and it takes the meaning
// of the fields from the kind of each record. The fixture mixes the kinds, so the test covers the
// choice between them as well as the fields.
TEST(RetornoSafra, GradesEveryRecordKindOfTheFixture) {
    Lote lote = LoteComTransferencia();
    LeitorSafra leitor;
    const ResultadoRetorno r = Le(leitor, LinhasFixture("safra.ret"), lote);
    ASSERT_NO_FATAL_FAILURE(ConfereConcluida(r));
    // "K" with "11" and "A" answer no item; the grid keeps the line numbering
    EXPECT_EQ(IdsDe(r), (QList<qint64>{1, 2, 4, 6, 7}));
    // An empty grade is a third state, neither accepted nor refused. The list follows the rows and
    // not the IDs, so the OK in fourth place belongs to ID 6, the transfer.
    EXPECT_EQ(SituacoesDe(r), (QStringList{"", "OK", "REJEITADO", "OK", ""}));
    // The reader leaves the kind and the caption unset instead of giving a default, so a caller
    // has to test both before using them.
    EXPECT_FALSE(r.TipoRetorno.has_value());
    EXPECT_FALSE(r.Label8.has_value());
    // True although no kind of file was found: the ungraded rows do not hold back the accepted and
    // refused ones.
    EXPECT_TRUE(r.bProcessa);

    // kind "C": no outcome date, no grade
    EXPECT_EQ(LinhaDe(r, 1).toStdString(), Esperado({{"ID", 1},
                                                     {"CGC", "12345678000199"},
                                                     {"FORNECEDOR", "FAVORECIDO 101"},
                                                     {"BANCO", 237},
                                                     {"AGENCIA", "0001234"},
                                                     {"CONTA_CORRENTE", 123456},
                                                     {"CAMPO_TOTAL", "237/0001234/123456"},
                                                     {"NUMERO_PAGAMENTO", "101"},
                                                     {"TIPO", "D"},
                                                     {"VALOR_DOCUMENTO", 150.0},
                                                     {"VALOR_PAGAMENTO", 150.0},
                                                     {"TIPO_DOCUMENTO", 0},
                                                     {"FORMA_PAGAMENTO", 0},
                                                     {"DATA_VENCIMENTO", D(15, 1, 2026)},
                                                     {"IR1", "00"},
                                                     {"IR2", "00"},
                                                     {"IR3", "00"},
                                                     {"IR4", "00"},
                                                     {"IR5", "00"},
                                                     {"NUMERO_TITULO", "NF101"},
                                                     {"CODIGO_BANCO", 422},
                                                     {"ID_TITULO_PAGAR_MODALIDADE", 7001}})
                                               .toStdString());
    // The two amounts differ, 200.50 due and 200.00 paid, and so do the two dates, the 15th and
    // the 20th, so a swap of either pair would show. CAMPO_TOTAL has no check digits or dashes in
    // this return: "341/0000987/4321".
    EXPECT_EQ(LinhaDe(r, 2).toStdString(), Esperado({{"ID", 2},
                                                     {"SITUACAO", "OK"},
                                                     {"CGC", "12345678000199"},
                                                     {"FORNECEDOR", "FAVORECIDO 102"},
                                                     {"BANCO", 341},
                                                     {"AGENCIA", "0000987"},
                                                     {"CONTA_CORRENTE", 4321},
                                                     {"CAMPO_TOTAL", "341/0000987/4321"},
                                                     {"NUMERO_PAGAMENTO", "102"},
                                                     {"TIPO", "D"},
                                                     {"VALOR_DOCUMENTO", 200.5},
                                                     {"VALOR_PAGAMENTO", 200.0},
                                                     {"TIPO_DOCUMENTO", 0},
                                                     {"FORMA_PAGAMENTO", 0},
                                                     {"DATA_VENCIMENTO", D(15, 1, 2026)},
                                                     {"DATA_PAGAMENTO", D(20, 1, 2026)},
                                                     {"IR1", "00"},
                                                     {"IR2", "00"},
                                                     {"IR3", "00"},
                                                     {"IR4", "00"},
                                                     {"IR5", "00"},
                                                     {"NUMERO_TITULO", "NF102"},
                                                     {"CODIGO_BANCO", 422},
                                                     {"ID_TITULO_PAGAR_MODALIDADE", 7002}})
                                               .toStdString());
    // an occurrence of the error list refuses, though slots 4 and 5 keep "00"
    EXPECT_EQ(LinhaDe(r, 4).toStdString(), Esperado({{"ID", 4},
                                                     {"SITUACAO", "REJEITADO"},
                                                     {"CGC", "12345678000199"},
                                                     {"FORNECEDOR", "FAVORECIDO 104"},
                                                     {"CAMPO_TOTAL", "/FAVORECIDO 104"},
                                                     {"NUMERO_PAGAMENTO", "104"},
                                                     {"TIPO", "D"},
                                                     {"VALOR_DOCUMENTO", 10.0},
                                                     {"VALOR_PAGAMENTO", 10.0},
                                                     {"TIPO_DOCUMENTO", 0},
                                                     {"FORMA_PAGAMENTO", 0},
                                                     {"DATA_VENCIMENTO", D(15, 1, 2026)},
                                                     {"IR1", "12"},
                                                     {"IR2", "001"},
                                                     {"IR3", "002"},
                                                     {"IR4", "00"},
                                                     {"IR5", "00"},
                                                     {"NUMERO_TITULO", "NF104"},
                                                     {"CODIGO_BANCO", 422},
                                                     {"ID_TITULO_PAGAR_MODALIDADE", 7004}})
                                               .toStdString());
    // a transfer item: "X", modality 0
    EXPECT_EQ(r.linhas[3].TIPO, "X");
    EXPECT_EQ(r.linhas[3].ID_TITULO_PAGAR_MODALIDADE.toLongLong(), 0);
    // The row shows "0" and not the transfer's number; the key 108 appears only in the lookup
    // checked below. The HSBC reader puts "108" in this field instead.
    EXPECT_EQ(r.linhas[3].NUMERO_PAGAMENTO, "0");
    EXPECT_EQ(r.linhas[3].DATA_PAGAMENTO, D(15, 1, 2026));
    // 101, 102, 104, the transfer at 121-135, 106
    ASSERT_EQ(lote.buscas.size(), 5);
    // The transfer is looked up once, by its own type and with a 64-bit key; no earlier search for
    // a payment item with that number is made. The outer parentheses protect the commas of the
    // template and the braces from the macro.
    EXPECT_EQ(lote.buscas[3], (QPair<int, QVariant>{int(TipoBusca::ItemTransferencia), qlonglong(108)}));
}

// Slot 1 takes the occurrence itself, slot 2 the three characters at 166, and slots 3 to 5 the
// next groups of three from 169 on. All this happens for an occurrence of the error list only:
// "17" is followed by the same digits as "15", yet its five slots stay "00" and the row is OK.
TEST(RetornoSafra, ErrorCodesFillTheSlotsTheyHave) {
    struct Caso {
        const char *ocorrencia;
        const char *segundo; // 166-168
        const char *demais;  // 169-273
        // Expected IR1 to IR5. A blank second code gives an empty slot, while a blank group from
        // 169 on leaves "00", as case "21" shows. In case "16" the text "00200" holds one full
        // group, "002", and the last two slots are "00".
        QStringList codigos;
        const char *situacao;
    } casos[] = {
        {"15", "001", "002003004", {"15", "001", "002", "003", "004"}, "REJEITADO"},
        {"21", "   ", "", {"21", "", "00", "00", "00"}, "REJEITADO"},
        {"16", "001", "00200", {"16", "001", "002", "00", "00"}, "REJEITADO"},
        {"17", "001", "002003004", {"00", "00", "00", "00", "00"}, "OK"}, // not of the list
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.ocorrencia);
        // The record is altered below, so each case starts again from the fixture's own text.
        QStringList linhas = LinhasFixture("safra.ret");
        QString l = Poe(linhas[2], 109, c.ocorrencia);
        // The case with three blanks needs this write as much as the others: it clears whatever
        // the fixture holds at 166-168.
        l = Poe(l, 166, c.segundo);
        // Padding to 105 characters covers 169-273 in full, so no code of the fixture remains
        // behind a shorter text.
        l = Poe(l, 169, QString(c.demais).leftJustified(105));
        Lote lote = LoteComTransferencia();
        LeitorSafra leitor;
        // Keeps the first and last lines of the file around the single altered record, which is
        // why exactly one row is expected.
        const ResultadoRetorno r = Le(leitor, {linhas[0], l, linhas.last()}, lote);
        // Fatal, because the next line takes the first row by index.
        ASSERT_EQ(r.linhas.size(), 1u);
        const LinhaRetorno &row = r.linhas[0];
        EXPECT_EQ((QStringList{row.IR1, row.IR2, row.IR3, row.IR4, row.IR5}), c.codigos);
        EXPECT_EQ(row.SITUACAO, c.situacao);
        // A refused record must have no payment date, and the record with "17" must have one.
        EXPECT_EQ(row.DATA_PAGAMENTO.isValid(), row.SITUACAO == "OK");
    }
}

// The same file gives bProcessa true in the first test, where no fourth argument is passed. The 1
// given here matches the TipoRetorno of a scheduling in the Itaú tests. As this return tells no
// kind of its own, what the screen already holds decides.
TEST(RetornoSafra, NothingToProcessWhenTheScreenHoldsAScheduling) {
    Lote lote = LoteComTransferencia();
    LeitorSafra leitor;
    const ResultadoRetorno r = Le(leitor, LinhasFixture("safra.ret"), lote, 1);
    // The run still ends normally: having nothing to process is a result, not an error.
    EXPECT_EQ(r.fim, ResultadoRetorno::Concluido);
    EXPECT_FALSE(r.bProcessa);
}
