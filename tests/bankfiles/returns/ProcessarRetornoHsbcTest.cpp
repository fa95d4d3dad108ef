// HSBC's CNAB 240 return: payment confirmation and consistency report told by
// the header, transfer lotes by their service type, only the first code.
#include "bankfiles/returns/U_ProcessarRetornoHSBC.h"
#include "RetornoTestUtil.h"

#include <gtest/gtest.h>

using namespace retorno;
using namespace rettest;


// Items 101 to 103 come back as payments (TIPO "D") and 108 as a transfer ("T"). Each row is
// compared as a whole list of fields, so what a list leaves out matters too: item 102 is refused,
// and its list has no DATA_PAGAMENTO while the three accepted ones do.
TEST(RetornoHsbc, PaymentConfirmationWithATransferLoteAfterThePayments) {
    // The lote answers the reader's lookups and keeps them in buscas, which the last check of the
    // test reads. It therefore has to outlive the run.
    Lote lote = LoteComTransferencia();
    LeitorHsbc leitor;
    const ResultadoRetorno r = Le(leitor, LinhasFixture("hsbc_pagamento.ret"), lote);
    // Ends the test when the run did not finish, since the row checks below would then mean
    // nothing, and prints the reader's own message as the cause.
    ASSERT_EQ(r.fim, ResultadoRetorno::Concluido) << r.mensagem.toStdString();
    ConfereConfirmacaoDePagamentos(r, 2);
    EXPECT_TRUE(r.avisos.isEmpty()) << r.avisos.join("\n").toStdString();
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // commas inside the braces. The check is fatal because the rows are fetched by these same IDs
    // afterwards.
    ASSERT_EQ(IdsDe(r), (QList<qint64>{1, 2, 3, 4}));

    // bank data without the branch digit; the lote's service type as the document kind
    EXPECT_EQ(LinhaDe(r, 1).toStdString(), Esperado({{"ID", 1},
                                                     {"SITUACAO", "OK"},
                                                     {"FORNECEDOR", "FORNECEDOR PAGO"},
                                                     {"BANCO", 237},
                                                     {"AGENCIA", "01234"},
                                                     {"CONTA_CORRENTE", 123456},
                                                     {"DIGITO_CONTA_CORRENTE", "7"},
                                                     {"CAMPO_TOTAL", "237/01234-/123456-7"},
                                                     {"NUMERO_PAGAMENTO", "101"},
                                                     {"TIPO", "D"},
                                                     {"VALOR_DOCUMENTO", 150.0},
                                                     {"VALOR_PAGAMENTO", 150.0},
                                                     {"TIPO_DOCUMENTO", 20},
                                                     {"FORMA_PAGAMENTO", 1},
                                                     {"DATA_VENCIMENTO", D(15, 1, 2026)},
                                                     {"DATA_PAGAMENTO", D(15, 1, 2026)},
                                                     {"IR1", "00"},
                                                     {"NUMERO_TITULO", "5001"},
                                                     {"CODIGO_BANCO", 399},
                                                     {"ID_TITULO_PAGAR_MODALIDADE", 7001}})
                                               .toStdString());
    // "00" in the second position only: the first code decides, the others are not read
    EXPECT_EQ(LinhaDe(r, 2).toStdString(), Esperado({{"ID", 2},
                                                     {"SITUACAO", "REJEITADO"},
                                                     {"FORNECEDOR", "FORNECEDOR DOIS"},
                                                     {"BANCO", 237},
                                                     {"AGENCIA", "01234"},
                                                     {"CONTA_CORRENTE", 123456},
                                                     {"DIGITO_CONTA_CORRENTE", "7"},
                                                     {"CAMPO_TOTAL", "237/01234-/123456-7"},
                                                     {"NUMERO_PAGAMENTO", "102"},
                                                     {"TIPO", "D"},
                                                     {"VALOR_DOCUMENTO", 100.0},
                                                     {"VALOR_PAGAMENTO", 100.0},
                                                     {"TIPO_DOCUMENTO", 20},
                                                     {"FORMA_PAGAMENTO", 1},
                                                     {"DATA_VENCIMENTO", D(16, 1, 2026)},
                                                     {"IR1", "AG"},
                                                     {"NUMERO_TITULO", "5002"},
                                                     {"CODIGO_BANCO", 399},
                                                     {"ID_TITULO_PAGAR_MODALIDADE", 7002}})
                                               .toStdString());
    // The slip has no payee branch or account, so CAMPO_TOTAL changes form: bank and name,
    // "104/CEDENTE DO BOLETO", where a credit gives bank/branch-digit/account-digit,
    // "237/01234-/123456-7". Due date (the 10th) and payment date (the 14th) differ here, which
    // shows that each comes from its own field; in row 1 both are the 15th and would not tell a
    // mix-up.
    EXPECT_EQ(LinhaDe(r, 3).toStdString(), Esperado({{"ID", 3},
                                                     {"SITUACAO", "OK"},
                                                     {"FORNECEDOR", "CEDENTE DO BOLETO"},
                                                     {"BANCO", 104},
                                                     {"CAMPO_TOTAL", "104/CEDENTE DO BOLETO"},
                                                     {"NUMERO_PAGAMENTO", "103"},
                                                     {"TIPO", "D"},
                                                     {"VALOR_DOCUMENTO", 999.9},
                                                     {"VALOR_PAGAMENTO", 999.9},
                                                     {"TIPO_DOCUMENTO", 20},
                                                     {"FORMA_PAGAMENTO", 1},
                                                     {"DATA_VENCIMENTO", D(10, 1, 2026)},
                                                     {"DATA_PAGAMENTO", D(14, 1, 2026)},
                                                     {"IR1", "00"},
                                                     {"NUMERO_TITULO", "5003"},
                                                     {"CODIGO_BANCO", 399},
                                                     {"ID_TITULO_PAGAR_MODALIDADE", 7003}})
                                               .toStdString());
    // the transfer lote: the transfer item's key, no modality
    EXPECT_EQ(LinhaDe(r, 4).toStdString(), Esperado({{"ID", 4},
                                                     {"SITUACAO", "OK"},
                                                     {"FORNECEDOR", "CONTA DO GRUPO"},
                                                     {"BANCO", 237},
                                                     {"AGENCIA", "01234"},
                                                     {"CONTA_CORRENTE", 123456},
                                                     {"DIGITO_CONTA_CORRENTE", "7"},
                                                     {"CAMPO_TOTAL", "237/01234-/123456-7"},
                                                     {"NUMERO_PAGAMENTO", "108"},
                                                     {"TIPO", "T"},
                                                     {"VALOR_DOCUMENTO", 5000.0},
                                                     {"VALOR_PAGAMENTO", 5000.0},
                                                     {"TIPO_DOCUMENTO", 50},
                                                     {"FORMA_PAGAMENTO", 3},
                                                     {"DATA_VENCIMENTO", D(15, 1, 2026)},
                                                     {"DATA_PAGAMENTO", D(15, 1, 2026)},
                                                     {"IR1", "00"},
                                                     {"NUMERO_TITULO", "108"},
                                                     {"CODIGO_BANCO", 399}})
                                               .toStdString());
    // the transfer lote looks up transfers only
    EXPECT_EQ(lote.buscas.last().first, int(TipoBusca::ItemTransferencia));
}

// The same code is graded differently by the kind of file: "BD" accepts in a consistency report,
// while "00", which accepts in the payment confirmation above, refuses here. The two sets of
// accepting codes must stay apart.
TEST(RetornoHsbc, ConsistencyReportAcceptsByBDAndLeavesNothingToProcessUnlessItRefused) {
    struct Caso {
        const char *nome;
        int linha; // 0: the fixture as it is
        // Two characters written at position 231, where the first code stands; not used when linha
        // is 0.
        const char *codigo;
        QStringList situacoes;
        // Expected bProcessa: one refusal among four items is enough to make it true, four
        // acceptances leave it false.
        bool processa;
    } casos[] = {
        {"every item accepted", 0, "", {"OK", "OK", "OK", "OK"}, false},
        {"one item refused", 4, "AG", {"OK", "REJEITADO", "OK", "OK"}, true},
        {"a paid code is no acceptance here", 3, "00", {"REJEITADO", "OK", "OK", "OK"}, true},
    };
    for (const Caso &c : casos) {
        // A failed ASSERT ends the whole test and not just one pass, so the trace has to name the
        // case that was running.
        SCOPED_TRACE(c.nome);
        // Read anew in each pass, because the next line may change a record and the change must
        // not reach the following case.
        QStringList linhas = LinhasFixture("hsbc_consistencia.ret");
        // The guard also keeps the index in range: linha 0 would ask for element -1.
        if (c.linha) linhas[c.linha - 1] = Poe(linhas[c.linha - 1], 231, c.codigo);
        Lote lote = LoteComTransferencia();
        LeitorHsbc leitor;
        const ResultadoRetorno r = Le(leitor, linhas, lote);
        ASSERT_EQ(r.fim, ResultadoRetorno::Concluido) << r.mensagem.toStdString();
        // The kind stays 1 even in the third case, whose first item carries "00": a code does not
        // turn this file into a payment confirmation, as it does for the Itaú reader.
        EXPECT_EQ(r.TipoRetorno, 1);
        EXPECT_EQ(r.Label8, QString("Consistência de Arquivo"));
        // The lists are compared in row order and by length, so the other three items must keep
        // their OK when one is refused.
        EXPECT_EQ(SituacoesDe(r), c.situacoes);
        EXPECT_EQ(r.bProcessa, c.processa);
        // Tests both directions at once: an accepted row must have a payment date, although this
        // report is no payment confirmation, and a refused one must have none.
        for (const LinhaRetorno &l : r.linhas)
            EXPECT_EQ(l.DATA_PAGAMENTO.isValid(), l.SITUACAO == "OK");
    }
}

// The codes cannot be graded without knowing the kind of file, so a kind that cannot be read has
// to stop the run rather than fall back to a default.
TEST(RetornoHsbc, FileKindThatIsNoDigitEndsTheRunBeforeAnyRow) {
    QStringList linhas = LinhasFixture("hsbc_pagamento.ret");
    // Only this character differs from the file that the first test reads to the end, so the X
    // alone accounts for the error.
    linhas[0] = Poe(linhas[0], 181, "X");
    Lote lote = LoteComTransferencia();
    LeitorHsbc leitor;
    const ResultadoRetorno r = Le(leitor, linhas, lote);
    EXPECT_EQ(r.fim, ResultadoRetorno::Erro);
    // Checks the part of the message that leads to the spot: line and position, both counted from
    // 1, the field's name and the text found there.
    EXPECT_TRUE(r.mensagem.contains("linha 1: o campo tipo do arquivo (posição 181) contém \"X\""))
        << r.mensagem.toStdString();
    EXPECT_TRUE(r.linhas.empty());
    // With no row and no lookup, the header must have been judged before any detail was matched
    // against the lote.
    EXPECT_TRUE(lote.buscas.isEmpty());
}
