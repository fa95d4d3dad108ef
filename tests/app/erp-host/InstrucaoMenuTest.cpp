// Financeiro → "Instruções de cobrança" opens the collection-instruction
// screen stand-alone on the demo rows; the receivable record shows the demo
// title's instructions on its "Instruções" tab.
#include "HostNaDemo.h"
#include "erp-host/Host.h"
#include "erp-host/HostMenus.h"
#include "receivables/titles/U_DevolucaoMercadoriaAssistente.h"
#include "receivables/titles/U_Instrucao_Titulo.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

namespace {

using teste::HostNaDemo;

// Looks only in the "Financeiro" menu and returns the first entry whose caption matches exactly,
// ampersand included. The pointer is into the host's own list, so the caller does not free it;
// nullptr means no such entry.
const host::MenuEntry *Entrada(const char *titulo) {
    const auto &entries = host::MenuEntries();
    const auto it = std::find_if(entries.begin(), entries.end(), [titulo](const host::MenuEntry &e) {
        return e.menu == "Financeiro" && e.caption == titulo;
    });
    return it == entries.end() ? nullptr : &*it;
}

// Adds instruction 9106 to title 9002 as a user would, then checks the table. The listed titles
// and the row count are taken inside the handler, before the screen writes anything.
TEST(InstrucaoMenu, TheScreenInstructsDemoTitlesStandAlone) {
    auto hd = HostNaDemo();
    ASSERT_NE(hd, nullptr);
    const host::MenuEntry *e = Entrada("&Instruções de cobrança");
    ASSERT_NE(e, nullptr);
    ui::ScriptedDialogs dlg;
    QList<qlonglong> listados;
    // Starts at -1 so that a screen that never opened cannot pass: the check would then expect a
    // count of 0, while the demo already has instructions.
    int antes = -1;
    dlg.OnModal = [&](ui::TCustomForm *f) {
        if (auto *t = dynamic_cast<TF_Instrucao_Titulo *>(f)) {
            auto &q = *t->Q_Titulo;
            for (q.First(); !q.Eof(); q.Next())
                listados << q.FieldByName("Chave").AsLargeInt();
            antes = testdb::Scalar("SELECT count(*) FROM vorna_fin.instrucao_titulo").toInt();
            t->Edit_Instrucao->SetText(QStringLiteral("9106"));
            // Setting the text from code is not leaving the field, so the exit handler is called
            // by hand before the instruction is added.
            t->Edit_InstrucaoExit(t->Edit_Instrucao);
            // The loop above left the cursor at the end; the instruction goes to the title it
            // stands on.
            ASSERT_TRUE(q.Locate(QStringLiteral("Chave"), 9002));
            t->b_adiciona->Click();   // the dialog below answers OK
            t->b_confirmar->Click();
            f->Close();
            return;
        }
        // Any other form is answered with OK and not closed, since b_adiciona waits for that
        // answer.
        f->SetModalResult(ui::mrOk);
    };
    e->open(hd->Context(), true);
    EXPECT_TRUE(listados.contains(9001));
    EXPECT_TRUE(listados.contains(9002));
    EXPECT_FALSE(listados.contains(9003));   // settled
    // The two counts work together: the table grew by exactly one row, and exactly one row pairs
    // title 9002 with instruction 9106.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.instrucao_titulo").toInt(), antes + 1);
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.instrucao_titulo WHERE sequencial_titulo_receber = 9002 "
                             "AND codigo_instrucao_cobranca = 9106")
                  .toInt(),
              1);
    // The global is null again once open() returns, so no closed screen stays behind it.
    EXPECT_EQ(F_Instrucao_Titulo, nullptr);
}

// Opens title 9001 from the list and reads its instructions and the state of the controls that
// depend on them.
TEST(InstrucaoMenu, TheRecordShowsTheDemoTitlesInstructions) {
    auto hd = HostNaDemo();
    ASSERT_NE(hd, nullptr);
    const host::MenuEntry *e = Entrada("Títulos a &receber");
    ASSERT_NE(e, nullptr);
    ui::ScriptedDialogs dlg;
    QList<qlonglong> instrucoes;
    // Each flag starts at the opposite of what is expected, so a record that never opened fails
    // all three checks.
    bool exclui = true, modifica = false, descontoLivre = true;
    dlg.OnModal = [&](ui::TCustomForm *f) {
        if (auto *l = dynamic_cast<TF_Titulo_Receber_Novo *>(f)) {
            // The search fills the list, so it comes before Locate.
            l->B_Pesquisa->Click();
            ASSERT_TRUE(l->Q_Titulo_Receber->Locate(QStringLiteral("CHAVE"), 9001));
            l->B_Altera->Click();
            f->Close();
            return;
        }
        if (auto *d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe *>(f)) {
            auto &q = *d->Q_Instrucao;
            for (q.First(); !q.Eof(); q.Next())
                instrucoes << q.FieldByName("SEQUENCIAL_INSTRUCAO_RECEBER").AsLargeInt();
            // the remitted protest can be neither deleted
            ASSERT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), 9103));
            exclui = d->b_del_instrucao->Enabled();
            modifica = d->b_mod_Instrucao->Enabled();
            descontoLivre = d->DBEdit7->Enabled();
        }
        f->Close();
    };
    e->open(hd->Context(), true);
    // in creation order
    EXPECT_EQ(instrucoes, (QList<qlonglong>{9103, 9101, 9102}));
    EXPECT_FALSE(exclui);
    EXPECT_TRUE(modifica);
    // a discount instruction locks the discount
    EXPECT_FALSE(descontoLivre);
}

// The wizard opens the instruction screen, which in turn opens the detail dialog, so the handler's
// branches run nested inside the click on btnInstrucoes. The end result is an instruction on title
// 6301 that is linked to return 9101.
TEST(InstrucaoMenu, TheReturnsWizardInstructsTheReturnedOrdersTitles) {
    auto hd = HostNaDemo();
    ASSERT_NE(hd, nullptr);
    const host::MenuEntry *e = Entrada("Assistente de &devolução (título a receber)");
    ASSERT_NE(e, nullptr);
    ui::ScriptedDialogs dlg;
    QList<qlonglong> listados;
    QString instrucao, complemento;
    dlg.OnModal = [&](ui::TCustomForm *f) {
        if (auto *w = dynamic_cast<TF_DevolucaoMercadoriaAssistente *>(f)) {
            // The click returns only after the instruction screen has been confirmed and closed,
            // so the instruction is there when the wizard concludes.
            w->btnInstrucoes->Click();
            w->btnConcluir->Click();
            return;
        }
        if (auto *t = dynamic_cast<TF_Instrucao_Titulo *>(f)) {
            auto &q = *t->Q_Titulo;
            for (q.First(); !q.Eof(); q.Next())
                listados << q.FieldByName("Chave").AsLargeInt();
            // The test types no code here: 9109 is what the screen already holds when opened from
            // the wizard.
            instrucao = t->Edit_Instrucao->Text();
            // Back to the first row, since the loop ended past the last one and b_adiciona works
            // on the current title.
            q.First();
            t->b_adiciona->Click();
            t->b_confirmar->Click();
            f->Close();
            return;
        }
        if (auto *d = dynamic_cast<TF_Instrucao_Titulo_Detalhe *>(f)) {
            // Read before OK, while the dialog is still open. The amount is in Brazilian format:
            // "1.240,00" is 1240.00.
            complemento = d->DBEdit1->Text();
            d->B_OK->Click();
            return;
        }
        f->SetModalResult(ui::mrOk);
    };
    e->open(hd->Context(), true);
    // Only the returned order's title is offered, not the other open titles.
    EXPECT_EQ(listados, QList<qlonglong>{6301});
    EXPECT_EQ(instrucao, QStringLiteral("9109"));
    EXPECT_EQ(complemento, QStringLiteral("1.240,00"));
    // The join counts only instructions on 6301 that return 9101 also records, so an instruction
    // written without its link would give 0.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.instrucao_titulo i JOIN vorna_ven.devolucao_pedido_instrucao d"
                             " ON d.sequencial_instrucao_receber = i.sequencial_instrucao_receber WHERE"
                             " i.sequencial_titulo_receber = 6301 AND d.id_devolucao_pedido = 9101")
                  .toInt(),
              1);
}

// Walks the tabs of title 9002's record and keeps what each shows. The counters start at -1, so a
// query that was never read cannot pass for an empty one.
TEST(InstrucaoMenu, TheRecordsTabsShowTheDemoTitlesReceiptsAndComments) {
    auto hd = HostNaDemo();
    ASSERT_NE(hd, nullptr);
    const host::MenuEntry *e = Entrada("Títulos a &receber");
    ASSERT_NE(e, nullptr);
    ui::ScriptedDialogs dlg;
    QStringList especies;
    int comentarios = -1, observacoes = -1, origens = -1;
    qlonglong destino = 0;
    QString transferida;
    bool negociacao = true;
    dlg.OnModal = [&](ui::TCustomForm *f) {
        if (auto *l = dynamic_cast<TF_Titulo_Receber_Novo *>(f)) {
            // Both boxes are ticked before the search, so that it takes them into account.
            l->CheckBox2->SetChecked(true);
            l->CheckBox3->SetChecked(true);
            l->B_Pesquisa->Click();
            ASSERT_TRUE(l->Q_Titulo_Receber->Locate(QStringLiteral("CHAVE"), 9002));
            l->B_Altera->Click();
            f->Close();
            return;
        }
        if (auto *d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe *>(f)) {
            auto &b = *d->Q_Baixa;
            // The receipts are read as the record opens, with no change of tab.
            for (b.First(); !b.Eof(); b.Next())
                especies << b.FieldByName("ESPECIE").AsString();
            observacoes = d->Q_Observacao->RecordCount();
            // The page is made active first and its change handler called after it, then the tab's
            // query is read. The conversion and commission tabs below follow the same order.
            d->PageControl1->SetActivePage(d->TabComentarios);
            d->PageControl1Change(d->PageControl1);
            comentarios = d->Q_Comentario->RecordCount();
            d->PageControl1->SetActivePage(d->TabConversao);
            d->PageControl1Change(d->PageControl1);
            origens = d->Q_Origem->RecordCount();
            destino = d->Q_Destino->FieldByName("SEQUENCIAL_TITULO_DESTINO").AsLargeInt();
            d->PageControl1->SetActivePage(d->TabComissao);
            d->PageControl1Change(d->PageControl1);
            transferida = d->Lbl_TituloConversao->Caption();
            negociacao = d->TabNegociacao->TabVisible();
        }
        f->Close();
    };
    e->open(hd->Context(), true);
    // Both the kinds and their order count: "PRE" first, then "FAT".
    EXPECT_EQ(especies, (QStringList{QStringLiteral("PRE"), QStringLiteral("FAT")}));
    EXPECT_EQ(comentarios, 2);
    EXPECT_EQ(observacoes, 1);
    // The conversion tab looks both ways: two titles went into 9002, and 9002 in turn points to
    // 9005.
    EXPECT_EQ(origens, 2);
    EXPECT_EQ(destino, 9005);
    // 9002 is still open: no receipt bill of a conversion with the commission reversal settled it
    EXPECT_EQ(transferida, QString());
    EXPECT_FALSE(negociacao);   // 9002 is in no bordereau
}

// Opens two titles from a single visit to the list. 9003 supplies the commission lines and the
// cancelled write-off, 9006 the bordereau, and both are asked for the profit and loss tab.
TEST(InstrucaoMenu, TheDemoTitlesShowCommissionLinesCancelledWriteOffProfitAndLossAndBordereau) {
    auto hd = HostNaDemo();
    ASSERT_NE(hd, nullptr);
    const host::MenuEntry *e = Entrada("Títulos a &receber");
    ASSERT_NE(e, nullptr);
    ui::ScriptedDialogs dlg;
    QStringList comissoes, cancelados;
    QList<bool> lucroPerda;
    bool negociacao = false;
    dlg.OnModal = [&](ui::TCustomForm *f) {
        if (auto *l = dynamic_cast<TF_Titulo_Receber_Novo *>(f)) {
            l->CheckBox2->SetChecked(true);
            l->CheckBox3->SetChecked(true);
            l->B_Pesquisa->Click();
            // Each click returns only when that record has closed, so the two are visited in this
            // order and lucroPerda gets one value for each.
            for (const qlonglong chave : {9003, 9006}) {
                ASSERT_TRUE(l->Q_Titulo_Receber->Locate(QStringLiteral("CHAVE"), chave));
                l->B_Altera->Click();
            }
            f->Close();
            return;
        }
        if (auto *d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe *>(f)) {
            // the installation controls profit and loss: its tab on every title
            lucroPerda << d->TabLucrosPerdas->TabVisible();
            // The record's title is known by the row the list stands on. 9006 ends here; 9003 goes
            // on to the tabs below.
            if (d->Lista->Q_Titulo_Receber->FieldByName(QStringLiteral("CHAVE")).AsLargeInt() == 9006) {
                // negotiated in a bordereau of the bank
                negociacao = d->TabNegociacao->TabVisible() && d->RadioBanco->Checked();
                f->Close();
                return;
            }
            d->PageControl1->SetActivePage(d->TabComissao);
            d->PageControl1Change(d->PageControl1);
            // Each line becomes "status|payable title". A released commission without a payable
            // title gives "Liberada|", the paid one "Paga|5004".
            for (auto *q = d->Q_Comissao; !q->Eof(); q->Next())
                comissoes << q->FieldByName(QStringLiteral("Status")).AsString() + "|" +
                                 q->FieldByName(QStringLiteral("Titulo Pagar")).AsString();
            d->PageControl1->SetActivePage(d->TabHistCancelamento);
            d->PageControl1Change(d->PageControl1);
            // DisplayText gives the amount as the grid shows it, "2.200,00", and not the raw
            // number.
            for (auto *q = d->Q_HistCancelamentoBaixa; !q->Eof(); q->Next())
                cancelados << q->FieldByName(QStringLiteral("Usuário")).AsString() + "|" +
                                  q->FieldByName(QStringLiteral("Valor")).DisplayText();
        }
        f->Close();
    };
    e->open(hd->Context(), true);
    EXPECT_EQ(comissoes, (QStringList{QStringLiteral("Liberada|"), QStringLiteral("Paga|5004")}));
    EXPECT_EQ(cancelados, QStringList{QStringLiteral("JFERRAZ|2.200,00")});
    // Two values, so both records were opened and both showed the tab; a title that was not
    // reached would shorten the list.
    EXPECT_EQ(lucroPerda, (QList<bool>{true, true}));
    EXPECT_TRUE(negociacao);
}

} // namespace
