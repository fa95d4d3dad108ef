// Financeiro → "Liquidação de títulos a receber" opens the settlement screen
// on the demo rows (both tabs); "erp-host liquidacao" settles a demo title by
// bank receipt and prints the rows.
#include "erp-host/Host.h"
#include "EntradaMenu.h"
#include "erp-host/HostCommands.h"
#include "erp-host/HostMenus.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco.h"
#include "receivables/settlement/U_Recebimento_Titulo_Cheque.h"
#include "receivables/settlement/U_Recebimento_Titulo_Conversao.h"
#include "receivables/titles/U_DevolucaoMercadoriaAssistente.h"

#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/Corrida.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

namespace {

// Rebuilds the demo database on each call, so a title settled by one test is open again for the
// next. The four start steps are chained with &&, so they run in this order and the first that
// returns false skips the rest; the caller then gets nullptr and must check it before using the
// host.
std::unique_ptr<host::Host> HostNaDemo() {
    testdb::Reset();
    testdb::LoadDemo();
    host::HostOptions o;
    o.conninfo = testdb::ConnectionString("operador");
    o.libraryPath = ERP_BINARY_DIR "/libK40213_QV52704.so";
    auto h = std::make_unique<host::Host>(o);
    if (!(h->Connect() && h->WriteSessionRows() && h->LoadLibrary() && h->HandOver())) return nullptr;
    return h;
}

TEST(LiquidacaoMenu, OpensBothTabsOnTheDemoRows) {
    auto hd = HostNaDemo();
    ASSERT_NE(hd, nullptr);
    const host::MenuEntry *it = teste::EntradaMenu("Financeiro", "&Liquidação de títulos a receber");
    ASSERT_NE(it, nullptr);
    ui::ScriptedDialogs dlg;
    QList<qint64> abertos;
    int liquidados = 0;
    // Runs while open() below is still showing the form, so what the checks need is copied into
    // the locals outside the lambda; the form is closed by the time they run.
    dlg.OnModal = [&](ui::TCustomForm *f) {
        if (auto *t = dynamic_cast<TF_Recebimento_Titulo *>(f)) {
            t->ComboBox1->SetItemIndex(TF_Recebimento_Titulo::crPeriodo);
            // The change handler is called by hand, so the test does not rely on SetItemIndex
            // raising it.
            t->ComboBox1Change(t->ComboBox1);
            // The window runs 60 days either side of the screen's own base date, not between fixed
            // dates, and is set before b_executa runs the search.
            t->DateEdit1->SetDate(t->Data_Base().addDays(-60));
            t->DateEdit2->SetDate(t->Data_Base().addDays(60));
            t->b_executa->Click();
            for (t->Q_Titulo_Aberto.First(); !t->Q_Titulo_Aberto.Eof(); t->Q_Titulo_Aberto.Next())
                abertos << t->Q_Titulo_Aberto.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsLargeInt();
            t->PageControl1->SetActivePage(t->TabLiquidados);
            t->EntraLiquidados();
            liquidados = t->Q_Baixa.RecordCount();
        }
        // Closes whichever form was shown, also one the cast above did not recognise.
        f->Close();
    };
    it->open(hd->Context(), true);
    // Fatal on purpose: the next line indexes element 0, and a second form would mean that opening
    // the screen brought up something more.
    ASSERT_EQ(dlg.ModalFormNames.size(), 1u);
    EXPECT_EQ(dlg.ModalFormNames[0], "F_Recebimento_Titulo");
    // Only presence is checked, so further open titles in the demo do no harm; 9024 is the
    // counterexample that must stay out of the same 120-day window.
    for (qint64 k : {9020, 9021, 9022, 9023}) EXPECT_TRUE(abertos.contains(k)) << k;
    EXPECT_FALSE(abertos.contains(9024));
    // the bank, cash and cheque receipts of the last days
    EXPECT_GE(liquidados, 3);
    hd->Shutdown();
}

// Finds an entry of the Financeiro menu by its exact caption, the & of the shortcut included, and
// returns nullptr when there is none. The loop binds by reference because the address of a
// per-iteration copy would dangle after the return.
const host::MenuEntry *Entrada(const char *legenda) {
    for (const host::MenuEntry &e : host::MenuEntries())
        if (e.menu == "Financeiro" && e.caption == legenda) return &e;
    return nullptr;
}

// Every dialog of the settlement opens on the demo rows and is left: the
// receipt detail (cash), the bank receipt and its detail, the cheques and a
// cheque, the conversion and a new title; on the settled tab each row's
// detail, its accounts and the conversion's notes. The returns wizard opens
// the screen in return mode on its client's titles. Nothing is recorded.
TEST(LiquidacaoMenu, ReachesEveryDialogAndReturnModeOnTheDemoRows) {
    auto hd = HostNaDemo();
    ASSERT_NE(hd, nullptr);
    const host::MenuEntry *liquidacao = Entrada("&Liquidação de títulos a receber");
    const host::MenuEntry *assistente = Entrada("Assistente de &devolução (título a receber)");
    ASSERT_NE(liquidacao, nullptr);
    ASSERT_NE(assistente, nullptr);
    // Adds up the rows of the four tables in one number, taken before the first dialog and again
    // at the end; one row recorded by any dialog on the way would make the two differ.
    const auto contagem = [] {
        return testdb::Scalar("SELECT (SELECT count(*) FROM vorna_fin.recebimento_fatura)"
                              " + (SELECT count(*) FROM vorna_fin.recebimento_titulo)"
                              " + (SELECT count(*) FROM vorna_fin.cheque_pre)"
                              " + (SELECT count(*) FROM vorna_fin.conversao_titulo_receber)")
            .toLongLong();
    };
    const qint64 antes = contagem();
    ui::ScriptedDialogs dlg;
    bool emDevolucao = false;
    QList<qint64> daDevolucao;
    QStringList linhas;
    // This handler is entered again for each nested dialog. With type 60, for example, b_baixar
    // opens the bank receipt, whose branch clicks b_modifica, which opens the detail; that matches
    // no branch and is just closed, and control unwinds back to the loop over the types. The state
    // shared between the levels is in the captured locals.
    dlg.OnModal = [&](ui::TCustomForm *f) {
        if (auto *t = dynamic_cast<TF_Recebimento_Titulo *>(f)) {
            // The wizard opens the same form class as the menu, so the flag tells the two apart.
            // In return mode the titles are only collected, and the early return keeps the
            // settlement steps below from running on it.
            if (t->Em_Devolucao) {
                emDevolucao = true;
                for (t->Q_Titulo_Aberto.First(); !t->Q_Titulo_Aberto.Eof(); t->Q_Titulo_Aberto.Next())
                    daDevolucao << t->Q_Titulo_Aberto.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsLargeInt();
                f->Close();
                return;
            }
            t->ComboBox1->SetItemIndex(TF_Recebimento_Titulo::crPeriodo);
            t->ComboBox1Change(t->ComboBox1);
            t->DateEdit1->SetDate(t->Data_Base().addDays(-60));
            t->DateEdit2->SetDate(t->Data_Base().addDays(60));
            t->b_executa->Click();
            // cash, bank, cheque, conversion on LQ-2
            for (const char *tipo : {"61", "60", "64", "65"}) {
                // Title 9021 is located again for each type, so no pass depends on where the
                // previous dialog left the cursor.
                ASSERT_TRUE(t->Q_Titulo_Aberto.Locate("SEQUENCIAL_TITULO_RECEBER", 9021));
                t->Edit3->SetText(tipo);
                // The exit handler is called directly and must accept the type before b_baixar is
                // clicked, since the type typed here decides which dialog opens.
                ASSERT_TRUE(t->Edit3Exit(t->Edit3)) << tipo;
                // A dialog left without recording may end the click in EAbort. It is swallowed so
                // that the remaining types still run; other exceptions pass through.
                try {
                    t->b_baixar->Click();
                } catch (const data::EAbort &) {
                }
            }
            t->PageControl1->SetActivePage(t->TabLiquidados);
            t->EntraLiquidados();
            // Narrows the settled list to the seven days up to the base date; the button's handler
            // then applies the new dates before the rows are walked.
            t->AdrockDateTimeEdit1->SetDate(t->Data_Base().addDays(-7));
            t->AdrockDateTimeEdit2->SetDate(t->Data_Base());
            t->SpeedButton1Click(t->SpeedButton1);
            data::TQuery &b = t->Q_Baixa;
            for (b.First(); !b.Eof(); b.Next()) {
                // The detail dataset is asked for anew on each row. The line joins the kind and
                // the number of detail rows, as in "DEP 1"; -1 stands for a detail that is missing
                // or not active, so it cannot be mistaken for an empty one.
                data::TDataSet *d = t->DS_Detalhe.DataSet();
                linhas << b.FieldByName("ESPECIE").AsString() + " " +
                              QString::number(d && d->Active() ? d->RecordCount() : -1);
                // The handlers are called directly, so the button's state is tested first to do
                // only what the screen offers for that row.
                if (t->b_modifica->Enabled()) t->b_modificaClick(t->b_modifica);
                if (t->B_Imprime->Visible()) t->B_ImprimeClick(t->B_Imprime);
            }
        } else if (auto *c = dynamic_cast<TF_Recebimento_Titulo_Cheque *>(f)) {
            // The account has to be accepted by its exit handler before the button that opens the
            // cheque detail is used.
            c->Edit3->SetText("1002003");   // the receipts' account
            ASSERT_TRUE(c->Edit3Exit(c->Edit3));
            c->SpeedButton1Click(c->SpeedButton1);
        } else if (auto *b = dynamic_cast<TF_Recebimento_Titulo_Banco *>(f)) {
            b->b_modificaClick(b->b_modifica);
        } else if (auto *v = dynamic_cast<TF_Recebimento_Titulo_Conversao *>(f)) {
            v->b_adicionaClick(v->b_adiciona);
        } else if (auto *w = dynamic_cast<TF_DevolucaoMercadoriaAssistente *>(f)) {
            // The client is filled in first; the button then opens the settlement screen in return
            // mode, which comes back to this handler and takes the Em_Devolucao branch.
            w->edtCliente->SetText("9101");
            w->btnBaixaTitulo->Click();
        }
        f->Close();
    };
    // Both entries run under the same dlg, so the form names of the two openings gather in one
    // list.
    liquidacao->open(hd->Context(), true);
    assistente->open(hd->Context(), true);
    std::vector<std::string> abertos;
    for (const QString &n : dlg.ModalFormNames) abertos.push_back(n.toStdString());
    const std::vector<std::string> esperados = {
        "F_Recebimento_Titulo", "F_Recebimento_Titulo_Banco_Detalhe", "F_Recebimento_Titulo_Banco",
        "F_Recebimento_Titulo_Cheque", "F_Recebimento_Titulo_Cheque_Detalhe", "F_Recebimento_Titulo_Conversao",
        "F_Recebimento_Titulo_Conversao_Detalhe", "QRPreview", "F_DevolucaoMercadoriaAssistente"};
    // Looks for presence only: the order of the forms and how often each was opened do not matter.
    for (const std::string &n : esperados)
        EXPECT_NE(std::find(abertos.begin(), abertos.end(), n), abertos.end()) << n;

    // the demo's settlements of the week: bank, cash, cheque and conversion, each with its titles
    for (const char *l : {"DEP 1", "T I T 1", "P R E 1", "CONV. 1"})
        EXPECT_TRUE(linhas.contains(QLatin1String(l))) << l << " in " << linhas.join(", ").toStdString();
    EXPECT_TRUE(emDevolucao);
    EXPECT_TRUE(daDevolucao.contains(9020) && daDevolucao.contains(9021)) << daDevolucao.size();
    // 9022 is an open title, as the test above shows, so its absence here comes from the
    // restriction to client 9101 and not from its being settled.
    EXPECT_FALSE(daDevolucao.contains(9022));
    EXPECT_EQ(contagem(), antes);
    hd->Shutdown();
}

TEST(LiquidacaoDemo, SettlesADemoTitleByBankReceipt) {
    auto hd = HostNaDemo();
    ASSERT_NE(hd, nullptr);
    const host::HostCommand *cmd = host::FindCommand("liquidacao");
    ASSERT_NE(cmd, nullptr);
    EXPECT_TRUE(cmd->inDemo);
    QStringList saida;
    // The hook holds a reference to the local saida, so the previous hook is put back right after
    // the run; left in place, it would write to a list that no longer exists.
    const host::SayHook antes = host::SetSayHook([&saida](const QString &l) { saida << l; });
    // With no arguments the command picks the title itself.
    const int rc = cmd->run(hd->Context(), {});
    host::SetSayHook(antes);
    ASSERT_EQ(rc, 0) << saida.join("\n").toStdString();
    // the first open settlement title of the demo, LQ-1, late: its fine and late charge
    EXPECT_TRUE(saida.join("\n").contains("Título 9020 (LQ-1) recebido pelo movimento")) << saida.join("\n").toStdString();
    EXPECT_FALSE(testdb::Scalar("SELECT data_baixa FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = 9020")
                     .isNull());
    // a settled title is refused
    EXPECT_NE(cmd->run(hd->Context(), {"--titulo", "9020"}), 0);
    hd->Shutdown();
}

// A key that is not a plain positive number is refused before anything is
// read or written; nothing is received.
TEST(LiquidacaoDemo, BadKeysAreRefusedWithAMessageAndAnExitStatus) {
    auto hd = HostNaDemo();
    ASSERT_NE(hd, nullptr);
    const host::HostCommand *cmd = host::FindCommand("liquidacao");
    ASSERT_NE(cmd, nullptr);
    // A 64-bit key has at most 19 digits, so 300 nines cannot fit. The message expected below
    // stops after ten of them, which leaves the command free to shorten the echoed value.
    const QString trezentos(300, QLatin1Char('9'));
    // Several bad keys start with 9023, a real open title: a parser that stopped at the first odd
    // character would settle it instead of refusing. An empty value and a missing one must give
    // the same message.
    const struct {
        QStringList args;
        const char *mensagem;
    } casos[] = {
        {{"--titulo", "9023'"}, "Título inválido: \"9023'\""},
        {{"--titulo", "1.500,25"}, "Título inválido: \"1.500,25\""},
        {{"--titulo", "90%"}, "Título inválido: \"90%\""},
        {{"--titulo", trezentos}, "Título inválido: \"9999999999"},
        {{"--titulo", "9023 OR 1=1"}, "Título inválido: \"9023 OR 1=1\""},
        {{"--titulo", "-9023"}, "Título inválido"},
        {{"--titulo", "0"}, "Título inválido"},
        {{"--titulo", ""}, "Título inválido"},
        {{"--titulo"}, "Título inválido"},
        {{"--tipo", "60;"}, "Tipo de baixa inválido"},
        {{"--chave", "9023"}, "Opção desconhecida: --chave"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.args.join(' ').left(60).toStdString());
        QStringList saida;
        const host::SayHook antes = host::SetSayHook([&saida](const QString &l) { saida << l; });
        const int rc = cmd->run(hd->Context(), c.args);
        host::SetSayHook(antes);
        // Status 2 is for arguments that are refused; a settlement refused later, as in the next
        // test, exits with 1.
        EXPECT_EQ(rc, 2);
        EXPECT_TRUE(saida.join("\n").contains(QString::fromUtf8(c.mensagem))) << saida.join("\n").toStdString();
        // Checked after every case, so a receipt written by one of them is reported under that
        // case's trace.
        EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.recebimento_titulo WHERE data = current_date").toInt(), 0);
    }
    // a good key settles that title, not the first open one
    QStringList saida;
    const host::SayHook antes = host::SetSayHook([&saida](const QString &l) { saida << l; });
    EXPECT_EQ(cmd->run(hd->Context(), {"--titulo", "9023"}), 0);
    host::SetSayHook(antes);
    EXPECT_TRUE(saida.join("\n").contains("Título 9023 (LQ-4) recebido pelo movimento")) << saida.join("\n").toStdString();
    // 9020 is the title a run without arguments takes, so it must still be open after 9023 was
    // named.
    EXPECT_TRUE(testdb::Scalar("SELECT data_baixa FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = 9020")
                    .isNull());
    hd->Shutdown();
}

// Another station receives the title while the command runs: the command
// waits, is refused, reports no receipt as its own and exits 1.
TEST(LiquidacaoDemo, ARefusedRunReportsNothingAsItsOwn) {
    auto hd = HostNaDemo();
    ASSERT_NE(hd, nullptr);
    const host::HostCommand *cmd = host::FindCommand("liquidacao");
    ASSERT_NE(cmd, nullptr);
    testdb::Corrida b("operador");
    // The row lock lasts until this second session's transaction ends, which is what makes the
    // command wait on title 9023.
    b.Roda("SELECT 1 FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = 9023 FOR UPDATE");
    // The movement goes in before the receipt, which refers to it by its key 99023.
    b.Roda("INSERT INTO vorna_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data,"
           " codigo_historico, codigo_especie_movimento, tipo, documento, origem, valor, codigo_empresa)"
           " VALUES (99023, 1, current_date, 40, 'DEP', 'C', 'ESTACAO-B', 'R', 300.00, 1)");
    b.Roda("INSERT INTO vorna_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber,"
           " codigo_tipo_baixa, valor_bruto, valor_liquido, data) VALUES (99023, 9023, 60, 300.00, 300.00, current_date)");
    QStringList saida;
    int rc = -1;
    const host::SayHook antes = host::SetSayHook([&saida](const QString &l) { saida << l; });
    // Runs the command while b holds the lock and confirms b's work once the command is seen
    // waiting, so the command resumes on a title already received. The result tells whether that
    // wait took place; without it the refusal would not prove anything about the race.
    const bool esperou = b.ConfirmaQuandoEsperar(0, [&] { rc = cmd->run(hd->Context(), {"--titulo", "9023"}); });
    host::SetSayHook(antes);
    EXPECT_TRUE(esperou);
    EXPECT_EQ(b.Erro(), "");
    EXPECT_EQ(rc, 1);
    const QString texto = saida.join("\n");
    EXPECT_FALSE(texto.contains("recebido pelo movimento")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("O título 9023 não foi recebido.")) << texto.toStdString();
    // The one receipt left is the one b inserted; a second would mean the command had recorded its
    // own as well.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.recebimento_titulo WHERE sequencial_titulo_receber = 9023")
                  .toInt(),
              1);
    hd->Shutdown();
}

} // namespace
