// Bradesco's Pagfor return: payment and scheduling confirmations, transfer
// items, slips found by their tracking code, items of no kind.
#include "bankfiles/returns/U_ProcessarRetornoBradesco.h"
#include "RetornoTestUtil.h"

#include <gtest/gtest.h>

using namespace retorno;
using namespace rettest;


// Goes from the whole run to single rows, and last to the lookups the reader made in the batch,
// which the Lote records in buscas.
TEST(RetornoPagfor, PaymentConfirmation) {
    Lote lote = LoteCompleto();
    LeitorPagfor leitor;
    const ResultadoRetorno r = Le(leitor, LinhasFixture("pagfor_pagamento.ret"), lote);
    // An ASSERT inside a helper leaves only the helper. Without this wrapper the test would go on
    // to read rows of a run that had failed.
    ASSERT_NO_FATAL_FAILURE(ConfereConcluida(r));
    ConfereConfirmacaoDePagamentos(r, 2);
    // Fatal because the checks below index r.linhas up to 5, which would run past the end if a row
    // were missing.
    ASSERT_EQ(IdsDe(r), (QList<qint64>{1, 2, 3, 4, 5, 6}));
    // The last grade is empty, neither OK nor REJEITADO, because that row has no outcome date.
    EXPECT_EQ(SituacoesDe(r), (QStringList{"OK", "REJEITADO", "OK", "OK", "OK", ""}));

    // amounts of an integer part and two decimals; the title reference of the file
    EXPECT_EQ(LinhaDe(r, 1).toStdString(), Esperado({{"ID", 1},
                                                     {"SITUACAO", "OK"},
                                                     {"CGC", "012345678000199"},
                                                     {"FORNECEDOR", "FORNECEDOR PAGO"},
                                                     {"BANCO", 237},
                                                     {"AGENCIA", "01234"},
                                                     {"DIGITO_AGENCIA", "5"},
                                                     {"CONTA_CORRENTE", 123456},
                                                     {"DIGITO_CONTA_CORRENTE", "07"},
                                                     {"CAMPO_TOTAL", "237/01234-5/123456-07"},
                                                     {"NUMERO_PAGAMENTO", "000000000000101"},
                                                     {"TIPO", "D"},
                                                     {"VALOR_DOCUMENTO", 150.0},
                                                     {"VALOR_PAGAMENTO", 150.0},
                                                     {"TIPO_DOCUMENTO", 1},
                                                     {"FORMA_PAGAMENTO", 5},
                                                     {"DATA_VENCIMENTO", D(15, 1, 2026)},
                                                     {"DATA_PAGAMENTO", D(15, 1, 2026)},
                                                     {"IR1", "BW"},
                                                     {"NUMERO_TITULO", "NF 1001/1"},
                                                     {"CODIGO_BANCO", 237},
                                                     {"ID_TITULO_PAGAR_MODALIDADE", 7001}})
                                               .toStdString());
    // a transfer item: no modality; no title reference, its own key
    EXPECT_EQ(LinhaDe(r, 3).toStdString(), Esperado({{"ID", 3},
                                                     {"SITUACAO", "OK"},
                                                     {"CGC", "012345678000199"},
                                                     {"FORNECEDOR", "CONTA DO GRUPO"},
                                                     {"BANCO", 237},
                                                     {"AGENCIA", "01234"},
                                                     {"DIGITO_AGENCIA", "5"},
                                                     {"CONTA_CORRENTE", 123456},
                                                     {"DIGITO_CONTA_CORRENTE", "07"},
                                                     {"CAMPO_TOTAL", "237/01234-5/123456-07"},
                                                     {"NUMERO_PAGAMENTO", "000000000000108"},
                                                     {"TIPO", "T"},
                                                     {"VALOR_DOCUMENTO", 150.0},
                                                     {"VALOR_PAGAMENTO", 150.0},
                                                     {"TIPO_DOCUMENTO", 1},
                                                     {"FORMA_PAGAMENTO", 5},
                                                     {"DATA_VENCIMENTO", D(15, 1, 2026)},
                                                     {"DATA_PAGAMENTO", D(15, 1, 2026)},
                                                     {"IR1", "BW"},
                                                     {"NUMERO_TITULO", "108"},
                                                     {"CODIGO_BANCO", 237}})
                                               .toStdString());
    // form "30": found by the tracking code, shown as the modality's item
    const LinhaRetorno *rastreado = &r.linhas[3];
    // No leading zeros here, unlike "000000000000101" in row 1: this number comes from the item
    // found through the modality, not from the file.
    EXPECT_EQ(rastreado->NUMERO_PAGAMENTO, "103");
    EXPECT_EQ(rastreado->ID_TITULO_PAGAR_MODALIDADE.toLongLong(), 7003);
    // The row keeps form 30 from the file even though its item was found by another route.
    EXPECT_EQ(rastreado->FORMA_PAGAMENTO.toInt(), 30);
    // no kind: "X", the sixteen positions; "HF" among other codes pays
    EXPECT_EQ(r.linhas[4].TIPO, "X");
    EXPECT_EQ(r.linhas[4].NUMERO_PAGAMENTO, "000000000000104");
    // The paying code stands second here, so a reader that graded by the first code alone would
    // miss the OK expected for this row.
    EXPECT_EQ(r.linhas[4].IR2, "HF");
    // outcome date of zeros: listed ungraded
    EXPECT_FALSE(r.linhas[5].DATA_PAGAMENTO.isValid());
    // the lookups: title item, title item, transfer, tracking code, title item, title item
    ASSERT_EQ(lote.buscas.size(), 6);
    // Lookups are recorded in the order of the details, so index 2 belongs to row 3, the transfer
    // item 108.
    EXPECT_EQ(lote.buscas[2].first, int(TipoBusca::ItemTransferencia));
    // The code is looked up as text with its leading zeros; a search for the number 12345 would
    // not equal this pair.
    EXPECT_EQ(lote.buscas[3],
              (QPair<int, QVariant>{int(TipoBusca::RastreamentoModalidade), "000000000012345"}));
}

// Runs one file twice, as it stands and with its refusal replaced, to show what the refusal alone
// changes.
TEST(RetornoPagfor, SchedulingConfirmation) {
    struct Caso {
        const char *nome;
        bool semRecusa; // the refused item answered "BD" instead
        QStringList situacoes;
        // Expected bProcessa. It is true with the one REJEITADO and false when all four rows are
        // OK, although the third row is a payment in both cases.
        bool processa;
    } casos[] = {
        // "HF" makes the third a payment, graded by "BW"/"HF"
        {"with a refused item", false, {"OK", "OK", "OK", "REJEITADO"}, true},
        {"every item scheduled", true, {"OK", "OK", "OK", "OK"}, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Loaded again in each round, so the code written for one case cannot reach the next.
        QStringList linhas = LinhasFixture("pagfor_agendamento.ret");
        // Index 0 is the header, so index 4 is the fourth detail, the one graded REJEITADO in the
        // first case. Its codes start at position 279.
        if (c.semRecusa) linhas[4] = Poe(linhas[4], 279, "BD");
        Lote lote = LoteCompleto();
        LeitorPagfor leitor;
        const ResultadoRetorno r = Le(leitor, linhas, lote);
        ASSERT_EQ(r.fim, ResultadoRetorno::Concluido) << r.mensagem.toStdString();
        // One payment among the rows does not change the kind of the run: it is still a scheduling
        // confirmation.
        EXPECT_EQ(r.TipoRetorno, 1);
        EXPECT_EQ(r.Label8, QString("Confirmação de Agendamento"));
        EXPECT_EQ(SituacoesDe(r), c.situacoes);
        EXPECT_EQ(r.bProcessa, c.processa);
        ASSERT_EQ(r.linhas.size(), 4u);
        // The scheduled row and the paid row carry different dates, 20 and 15 January, so a date
        // taken from the wrong row would show.
        EXPECT_EQ(r.linhas[0].DATA_PAGAMENTO, D(20, 1, 2026));
        EXPECT_EQ(r.linhas[2].DATA_PAGAMENTO, D(15, 1, 2026));
    }
}

// Breaks the two steps of the tracking search in turn: first from modality to item, then from code
// to modality.
TEST(RetornoPagfor, TrackedSlipsWithoutAModalityOrAnItem) {
    QStringList linhas = LinhasFixture("pagfor_pagamento.ret");
    Lote lote = LoteCompleto();
    // The code still finds its modality, so the row stays in the list, with "0" as its payment
    // number.
    lote.itemDaModalidade.clear(); // the modality has no electronic-payment item
    LeitorPagfor leitor;
    ResultadoRetorno r = Le(leitor, linhas, lote);
    ASSERT_EQ(r.linhas.size(), 6u);
    EXPECT_EQ(r.linhas[3].NUMERO_PAGAMENTO, "0");

    // a tracking code no modality has: no row
    Lote outro = LoteCompleto();
    // Now the first step fails and the slip is dropped. The rows after it keep IDs 5 and 6: the
    // gap is left open, not renumbered.
    outro.rastreios.clear();
    // A new reader and a new Lote, so the second run cannot use anything found in the first.
    LeitorPagfor leitor2;
    r = Le(leitor2, linhas, outro);
    EXPECT_EQ(IdsDe(r), (QList<qint64>{1, 2, 3, 5, 6}));
}
