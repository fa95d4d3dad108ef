// The title's payment history: each kind of write-off line with its bank,
// the goods return's invoice, bill payments awaiting approval, the settled
// amounts per currency and the lines the summary shows, the cancelled
// electronic payments, and the printed history's lines.
#include "TitulosFixture.h"

#include "frame/forms/U_Preview.h"

#include <QProcess>
#include <QTemporaryDir>

using namespace titulostest;
using namespace ui;

namespace {

// Seeds database rows for one title, opens its detail form and compares the form's queries, labels
// and printout with expected values. The tests put their checks in a callback given to Mostra,
// which runs it while the form is modal and then closes the form. A callback that clicks print
// opens a preview inside that modal form, and the same handler turns the report into text kept in
// the fixture's impresso. SetUp empties the tables the rows go into, since the tests use fixed
// ids, and TearDown puts back the currency settings.
class Historico : public Titulos {
protected:
    void SetUp() override {
        Titulos::SetUp();
        for (const char *t : {"vorna_fin.pagamento_titulo", "vorna_fin.pagamento_fatura", "vorna_ger.pagamento_fatura_wf",
                              "vorna_fin.estorno_pagamento", "vorna_fin.estorno_pagamento_titulo",
                              "vorna_fin.movimento_bancario", "vorna_fin.conta_corrente", "vorna_fin.agencia",
                              "vorna_mat.nota_devolucao", "vorna_mat.nota_devolucao_abatimento",
                              "vorna_fin.historico_cancelamento_pagfor"})
            testdb::Exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        // Agency 1 and account 1 are the parents of what Movimento inserts, which is why lines
        // with a bank movement are expected to read 237, 2290 and 0012345.
        testdb::Exec("INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (1, 237, '2290')");
        testdb::Exec("INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa,"
                     " numero_conta) VALUES (1, 1, 1, '0012345')");
    }
    void TearDown() override {
        // The currency test sets moeda_estrangeira1 to NULL in its first case, so the setting is
        // restored here even if that test stops halfway.
        testdb::Exec("UPDATE vorna.config_vorna SET moeda_estrangeira1 = 2, conta_moeda_internacional = 0");
        Titulos::TearDown();
    }
    // Inserts a bank movement on account 1, dated five days ago. The especie and doc values come
    // back joined in the DOCUMENTO column, so "DEB" and "501" give "(DEB) 501"; situacao "C" is
    // what puts the "*" in CONCILIADO.
    static void Movimento(int id, const char *especie, const char *doc, const char *situacao = "N") {
        testdb::Exec("INSERT INTO vorna_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,"
                     " codigo_especie_movimento, documento, data, situacao, usuario, data_criacao) VALUES"
                     " ($1, 1, $2, $3, current_date - 5, $4, 'OPERADOR', now() - interval '5 days')",
                     {id, especie, doc, situacao});
    }
    // Inserts a write-off of type 1 whose gross and net values are the same. A movimento of 0
    // matches none of the movements seeded here, and moeda defaults to 1, the national currency.
    static void Pagamento(int id, qlonglong titulo, int movimento, const char *valor, int moeda = 1) {
        testdb::Exec("INSERT INTO vorna_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar,"
                     " sequencial_movimento_bancario, codigo_tipo_baixa, data, valor_bruto, valor_liquido, moeda_pagamento,"
                     " usuario, data_criacao) VALUES ($1, $2, $3, 1, current_date - 5, $4, $4, $5, 'OPERADOR',"
                     " now() - interval '6 days')",
                     {id, titulo, movimento, QString::fromLatin1(valor), moeda});
    }
    void Mostra(qlonglong chave, const std::function<void()> &olha) {
        AbreTodos();
        Vai(chave);
        bool visto = false;
        // The handler must be in place before ConsultaRegistro, because the form is shown and
        // closed inside that call. It serves two forms: the detail form, and the preview that olha
        // may open from within it.
        dlg->OnModal = [&](TCustomForm *form) {
            if (form == detalhe) {
                olha();
                visto = true;
                detalhe->Close();
            } else if (auto *p = dynamic_cast<TF_Preview *>(form)) {
                const QString pdf = dir.filePath("historico.pdf");
                p->Report()->ExportToPdf(pdf);
                QProcess t;
                // The "-" sends the text to standard output and -layout keeps the columns in
                // place. The pdftotext tool must be installed: without it impresso stays empty and
                // the check for "Em Aberto" fails.
                t.start("pdftotext", {"-layout", pdf, "-"});
                t.waitForFinished();
                impresso = QString::fromUtf8(t.readAllStandardOutput());
                p->Close();
            }
        };
        detalhe->ConsultaRegistro(lista->Q_TituloPagar);
        // Without this, a detail form that never opened would skip every check in olha and the
        // test would still pass.
        EXPECT_TRUE(visto);
    }
    QTemporaryDir dir;
    QString impresso;
};

TEST_F(Historico, EachKindOfLineWithItsBankAndDocument) {
    Titulo(8801, "HB-1", "1000.00");
    Movimento(1, "DEB", "501", "C");
    Pagamento(1, 8801, 1, "300.00");
    // a reversal of another movement: the reversed line and the generated one
    Movimento(2, "DEB", "502");
    Movimento(3, "EST", "502");
    // This single reversal, with its one title row of 200, is expected to give two lines: movement
    // 2 as reversed and movement 3 as generated, the latter with ESTORNO 1. Neither has a row in
    // pagamento_titulo.
    testdb::Exec("INSERT INTO vorna_fin.estorno_pagamento (id_estorno_pagamento, id_movimento_estornado,"
                 " id_movimento_gerado, data, usuario, data_criacao) VALUES (1, 2, 3, current_date - 2, 'OPERADOR', now())");
    testdb::Exec("INSERT INTO vorna_fin.estorno_pagamento_titulo (id_estorno_pagamento, sequencial_titulo_pagar,"
                 " codigo_tipo_baixa, valor_bruto, valor_liquido, moeda_pagamento) VALUES (1, 8801, 1, 200, 200, 1)");
    // a bill payment rebated by a goods return, and one awaiting approval
    testdb::Exec("INSERT INTO vorna_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa,"
                 " data, valor_bruto, valor_liquido, usuario, data_criacao) VALUES (1, 8801, 3, current_date - 1, 100, 100,"
                 " 'OPERADOR', now())");
    // No column list is given, so the values depend on the table's column order. The number 004417
    // must appear as the document of the bill payment rebated by this return.
    testdb::Exec("INSERT INTO vorna_mat.nota_devolucao VALUES (1, 1, '004417')");
    testdb::Exec("INSERT INTO vorna_mat.nota_devolucao_abatimento VALUES (1, 1, 1)");
    // Situation 'P' is the one shown as "Aguardando Aprovação". With no goods return linked, the
    // document expected is the title's own number, "(DUP) HB-1".
    testdb::Exec("INSERT INTO vorna_ger.pagamento_fatura_wf (id_pagamento_fatura_wf, sequencial_titulo_pagar,"
                 " codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, data,"
                 " situacao, usuario_criacao, data_criacao) VALUES (1, 8801, 3, 50, 50, 0, 0, 0, 0, current_date, 'P',"
                 " 'OPERADOR', now())");
    Mostra(8801, [&] {
        data::TQuery *b = detalhe->Q_Baixa;
        // A failed ASSERT leaves only this lambda, so Mostra still closes the form and the test
        // goes on after it.
        ASSERT_EQ(b->RecordCount(), 5);
        QStringList linhas;
        for (b->First(); !b->Eof(); b->Next())
            linhas << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                          .arg(b->FieldByName("ESTORNO").AsString(), b->FieldByName("SITUACAO").AsString(),
                               b->FieldByName("CODIGO_BANCO").AsString(), b->FieldByName("CODIGO_AGENCIA").AsString(),
                               b->FieldByName("NUMERO_CONTA").AsString(), b->FieldByName("DOCUMENTO").AsString(),
                               b->FieldByName("CONCILIADO").AsString(), b->FieldByName("CIFRA").AsString());
        // The seeded dates rise in the order of these lines: two from five days ago, then two days
        // ago, yesterday and today. Bill payments have no bank movement, hence bank 0, an empty
        // agency and account 0.
        EXPECT_EQ(linhas, (QStringList{"0|Aprovado|237|2290|0012345|(DEB) 501|*|R$",
                                       "0|Aprovado|237|2290|0012345|(DEB) 502||R$",
                                       "1|Aprovado|237|2290|0012345|(EST) 502||R$",
                                       "0|Aprovado|0||0|(DEV-NF: 004417)||R$",
                                       QString::fromUtf8("0|Aguardando Aprovação|0||0|(DUP) HB-1||R$")}));
        // what is awaiting approval is not settled
        EXPECT_EQ(b->FieldByName("VALOR_LIQUIDADO").AsCurrency(), R("800.00"));
        // the generated movement of the reversal counts negative
        EXPECT_EQ(detalhe->TotalPagoSemModalidade(), R("450.00"));
        TGridDrawCell c;
        c.DataSet = b;
        c.Row = 2;
        // The handler is called directly with a hand-built cell and answers through its TextColor,
        // so the colour is checked without painting the grid.
        detalhe->DBGrid1DrawColumnCell(detalhe->DBGrid1, c);
        EXPECT_EQ(c.TextColor, clRed);
        // With write-offs present the text reads from the write-off data source; the last test
        // covers the other binding, to VALOR_ATUALIZADO.
        EXPECT_TRUE(detalhe->DBText11->DataSource() == detalhe->DS_Baixa);
    });
}

TEST_F(Historico, SettledPerCurrencyAndTheLinesShown) {
    // Each case pays 300.00 in the national currency and 200.00 in moedaPaga. In currency 1 they
    // add up to 500.00 national and 0.00 foreign; in currency 2 they stay apart as 300.00 and
    // 200.00. The label rotulo1 is compared only when linha1 is true.
    struct Caso {
        const char *nome;
        bool estrangeiraConfigurada;
        int moedaPaga;   // currency of the second payment
        bool linha1;
        const char *rotulo1;
        const char *liquidadoN, *liquidado1;
    } casos[] = {
        {"national only, no foreign currency configured", false, 1, false, "Liquidado", "500.00", "0.00"},
        {"national only, a foreign currency configured", true, 1, true, "Liquidado US$", "500.00", "0.00"},
        {"paid partly in dollars", true, 2, true, "Liquidado US$", "300.00", "200.00"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Every case reuses title 8901 and payments 11 and 12, so the previous rows must go first,
        // payments before the title they refer to.
        testdb::Exec("DELETE FROM vorna_fin.pagamento_titulo");
        testdb::Exec("DELETE FROM vorna_fin.titulo_pagar");
        // The value is spliced in as SQL text so that NULL arrives as a real null. It has to be
        // set before Mostra opens the form.
        testdb::Exec(QStringLiteral("UPDATE vorna.config_vorna SET moeda_estrangeira1 = %1")
                         .arg(c.estrangeiraConfigurada ? "2" : "NULL"));
        Titulo(8901, "HM-1", "900.00");
        Pagamento(11, 8901, 0, "300.00");
        Pagamento(12, 8901, 0, "200.00", c.moedaPaga);
        // Otherwise a print that failed in this case would be judged by the text of the case
        // before.
        impresso.clear();
        Mostra(8901, [&] {
            EXPECT_EQ(detalhe->LbEstrangeira1->Visible(), c.linha1);
            EXPECT_EQ(detalhe->DBText27->Visible(), c.linha1);
            EXPECT_FALSE(detalhe->LbEstrangeira2->Visible());
            if (c.linha1) EXPECT_EQ(detalhe->LbEstrangeira1->Caption(), c.rotulo1);
            EXPECT_EQ(detalhe->lbMoedaNacional->Caption(), "Moeda Nacional (R$) ");
            data::TQuery *r = detalhe->Q_Resumo;
            ASSERT_FALSE(r->IsEmpty());
            EXPECT_EQ(r->FieldByName("VALOR_LIQUIDADO_N").AsCurrency(), R(c.liquidadoN));
            EXPECT_EQ(r->FieldByName("VALOR_LIQUIDADO1_E").AsCurrency(), R(c.liquidado1));
            // a title in the national currency shows no quotation or foreign panel
            EXPECT_FALSE(detalhe->pMoedaEstrangeira->Visible());
            // Printing happens while the detail form is still modal, so the preview reaches the
            // handler's second branch, which fills impresso before this call returns.
            detalhe->b_imprimirClick(nullptr);
        });
        // the printed summary has the foreign line only when the screen has it
        EXPECT_TRUE(impresso.contains("Em Aberto")) << impresso.toStdString();
        EXPECT_EQ(impresso.contains("Liquidado US$"), c.linha1) << impresso.toStdString();
    }
}

TEST_F(Historico, NoWriteOffShowsTheUpdatedValueAndNoPagForTab) {
    Titulo(9001, "SEM", "250.00");
    Mostra(9001, [&] {
        EXPECT_TRUE(detalhe->Q_Baixa->IsEmpty());
        EXPECT_FALSE(detalhe->b_imprimir->Enabled());
        EXPECT_EQ(detalhe->DBText11->DataField(), "VALOR_ATUALIZADO");
        EXPECT_FALSE(detalhe->TabSheet7->TabVisible());
        // Cleared so that the message read below can only come from the print attempt, which must
        // both throw and tell the user.
        dlg->ClearMessages();
        EXPECT_ANY_THROW(detalhe->b_imprimirClick(nullptr));
        ASSERT_FALSE(dlg->Messages().empty());
        EXPECT_EQ(dlg->Last().text, QString::fromUtf8("Não há Dados para Imprimir! "));
    });
    // The older row is inserted first, so plain insertion order would fail the newest-first check
    // below. The codes 'R' and 'E' are expected on screen as "Rejeitado" and "Enviado".
    testdb::Exec("INSERT INTO vorna_fin.historico_cancelamento_pagfor (id_historico_cancelamento_pagfor,"
                 " sequencial_pagamento, sequencial_titulo_pagar, retorno, usuario_cancelamento, data_cancelamento) VALUES"
                 " (1, 55, 9001, 'R', 'OPERADOR', now() - interval '1 day'), (2, 56, 9001, 'E', 'JFERRAZ', now())");
    // The same title is opened again, now with cancellations, and the tab that was hidden must
    // appear even though there is still no write-off.
    Mostra(9001, [&] {
        ASSERT_TRUE(detalhe->TabSheet7->TabVisible());
        data::TQuery *q = detalhe->Q_HistoricoCancelamentoPagFor;
        ASSERT_EQ(q->RecordCount(), 2);
        q->First();   // newest cancellation first
        EXPECT_EQ(q->FieldByName("RETORNO").AsString(), "Enviado");
        q->Next();
        EXPECT_EQ(q->FieldByName("RETORNO").AsString(), "Rejeitado");
    });
}

} // namespace
