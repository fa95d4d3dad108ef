// Financeiro → "Títulos a receber" opens the receivables list on the demo
// rows, and the list shows the demo's titles; "erp-host receber" prints its
// first rows and writes its CSV where asked.
#include "HostNaDemo.h"
#include "EntradaMenu.h"
#include "erp-host/Host.h"
#include "erp-host/HostCommands.h"
#include "erp-host/HostMenus.h"
#include "payables/approval/U_Aprovacao_Consultas.h"
#include "receivables/titles/U_GerarParcelasContasReceber.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestDb.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using teste::HostNaDemo;

// Exercises the receivables list through its menu entry, the batch command, the approval desk's
// lookup and the record with its instalment dialog. Each test takes its own HostNaDemo and shuts
// it down at the end. Screens are driven from a modal hook that acts while the form is open and
// keeps what it saw in locals, which the expectations read once the opening call has returned.
TEST(ReceberMenu, TheFinanceiroMenuOpensTheListOnTheDemoRows) {
    auto hd = HostNaDemo();
    ASSERT_NE(hd, nullptr);
    host::Host &h = *hd;
    const host::MenuEntry *it = teste::EntradaMenu("Financeiro", "Títulos a &receber");
    ASSERT_NE(it, nullptr);
    ui::ScriptedDialogs dlg;
    QList<qlonglong> chaves;
    dlg.OnModal = [&](ui::TCustomForm *f) {
        auto *l = dynamic_cast<TF_Titulo_Receber_Novo *>(f);
        if (l) {
            // Both boxes are ticked before the click, so the search runs with them set.
            l->CheckBox2->SetChecked(true);
            l->CheckBox3->SetChecked(true);
            l->B_Pesquisa->Click();
            auto &q = *l->Q_Titulo_Receber;
            for (q.First(); !q.Eof(); q.Next())
                chaves << q.FieldByName("CHAVE").AsLargeInt();
        }
        f->Close();
    };
    it->open(h.Context(), true);
    // Asserted, not merely expected, because the next line indexes the first element.
    ASSERT_EQ(dlg.ModalFormNames.size(), 1u);
    EXPECT_EQ(dlg.ModalFormNames[0], "F_Titulo_Receber_Novo");
    EXPECT_EQ(F_Titulo_Receber_Novo, nullptr);
    // Only the presence of these keys is required, so further titles in the list do no harm; a
    // failure prints the absent key.
    for (qlonglong k : {9001, 9002, 9003, 9009, 9010, 9013, 6301})
        EXPECT_TRUE(chaves.contains(k)) << k;
    h.Shutdown();
}

// Runs the command in-process and catches its printed lines through the say hook. The count
// printed in the first line then becomes the measure for the CSV, so the test needs no exact
// number of titles.
TEST(ReceberDemo, PrintsTheFirstRowsAndWritesTheCsv) {
    auto hd = HostNaDemo();
    ASSERT_NE(hd, nullptr);
    host::Host &h = *hd;
    const host::HostCommand *cmd = host::FindCommand("receber");
    ASSERT_NE(cmd, nullptr);
    EXPECT_TRUE(cmd->inDemo);
    QTemporaryDir dir;
    const QString csv = dir.filePath("receber.csv");
    QStringList saida;
    const host::SayHook antes = host::SetSayHook([&saida](const QString &l) { saida << l; });
    const int rc = cmd->run(h.Context(), {"--csv", csv});
    // The former hook goes back before any ASSERT can leave the test, since the temporary one
    // holds the local saida by reference.
    host::SetSayHook(antes);
    ASSERT_EQ(rc, 0) << saida.join("\n").toStdString();
    const QString texto = saida.join("\n");
    ASSERT_FALSE(saida.isEmpty());
    const QString cabeca = QStringLiteral("Títulos a receber visíveis: ");
    ASSERT_TRUE(saida[0].startsWith(cabeca)) << texto.toStdString();
    // What follows the caption is read as a number. Text that is not one gives 0, which the
    // minimum of 13 rejects.
    const int visiveis = saida[0].mid(cabeca.size()).toInt();
    EXPECT_GE(visiveis, 13);   // the demo's own titles at least
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray todo = f.readAll();
    // a demo title of the list, whatever the first rows printed are
    EXPECT_TRUE(todo.contains("123/1"));
    // split keeps the empty piece after the last line break, so 13 titles give 15 pieces. A line
    // break inside a quoted field would add one more.
    const QList<QByteArray> linhas = todo.split('\n');
    ASSERT_EQ(linhas.size(), visiveis + 2);   // the header, a line a title, the last line break
    EXPECT_TRUE(linhas[0].startsWith("Empresa ,Chave ,"));
    EXPECT_TRUE(f.fileName().endsWith(".csv"));
    // This client's name holds both a comma and quotes, so it must appear wrapped in quotes with
    // the inner ones doubled.
    bool citado = false;
    for (const QByteArray &l : linhas)
        citado = citado || l.contains("\"Casa de Carnes \"\"Boi Gordo\"\", Atacado Ltda\"");
    EXPECT_TRUE(citado);
    h.Shutdown();
}

// The approval desk's receivable title opens in its record, read-only, on
// a demo title awaiting approval.
TEST(ReceberMenu, TheApprovalDeskOpensADemoTitleInItsRecord) {
    auto hd = HostNaDemo();
    ASSERT_NE(hd, nullptr);
    ui::ScriptedDialogs dlg;
    QString numero;
    // Starts true, so only a visit of the hook to the record can make it false.
    bool gravavel = true;
    dlg.OnModal = [&](ui::TCustomForm *f) {
        if (auto *d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe *>(f)) {
            // The number is read from the query of the list behind the record, which shows that
            // the record stands on the title asked by key.
            numero = d->Lista->Q_Titulo_Receber->FieldByName("NUMERO_TITULO").AsString();
            gravavel = d->B_Grava->Enabled();
        }
        f->Close();
    };
    aprovacao::ConsultaTituloReceber(nullptr, 9011);
    EXPECT_EQ(numero, "M-202");
    EXPECT_FALSE(gravavel);
    hd->Shutdown();
}

// From the list on the demo rows, a new title of demo client 9101 is saved
// by the instalment button of its record, which makes two instalments 30
// days apart, numbered after it and born open.
TEST(ReceberMenu, ANewTitleOfTheListsRecordMakesInstalments) {
    auto hd = HostNaDemo();
    ASSERT_NE(hd, nullptr);
    host::Host &h = *hd;
    const host::MenuEntry *it = teste::EntradaMenu("Financeiro", "Títulos a &receber");
    ASSERT_NE(it, nullptr);
    ui::ScriptedDialogs dlg;
    QStringList vistas;
    // Taken once, so the date typed into the record and the one given to the SQL below agree even
    // if midnight passes during the run.
    const QDate vencimento = QDate::currentDate().addDays(30);
    dlg.OnModal = [&](ui::TCustomForm *f) {
        vistas << f->Name();
        if (auto *l = dynamic_cast<TF_Titulo_Receber_Novo *>(f)) {
            l->B_Pesquisa->Click();
            // This click opens the record and the instalment button there opens the dialog, each
            // entering the hook again, so vistas lists the forms from the outermost inwards.
            l->B_Novo->Click();
        } else if (auto *d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe *>(f)) {
            // The record works on its list's query, so the new title's fields are set there
            // directly.
            data::TDataSet &q = *d->Lista->Q_Titulo_Receber;
            q.FieldByName("NUMERO_TITULO").SetAsString("777/1");
            q.FieldByName("CODIGO_CLIENTE").SetValue(9101);
            q.FieldByName("CODIGO_ESPECIE").SetAsString("DUP");
            q.FieldByName("CODIGO_EMPENHO").SetValue(5101);
            q.FieldByName("ID_ESPECIE_COBRANCA").SetValue(1);
            q.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetValue(vencimento);
            q.FieldByName("DATA_VENCIMENTO").SetValue(vencimento);
            q.FieldByName("VALOR").SetAsString("300.00");
            // If the button is disabled the record just closes, and the third name is then absent
            // from vistas.
            if (d->b_parcela->Enabled()) d->b_parcela->Click();
        } else if (auto *p = dynamic_cast<TF_GerarParcelasContasReceber *>(f)) {
            p->Edit1->SetText("2");
            p->Edit2->SetText("30");
            // The confirmation is queued before the OK handler runs, since the handler is what
            // asks for it.
            dlg.Answer(ui::mrYes);
            p->B_OKClick(p->B_OK);
        }
        f->Close();
    };
    it->open(h.Context(), true);
    EXPECT_EQ(vistas, (QStringList{"F_Titulo_Receber_Novo", "F_Titulo_Receber_Novo_Detalhe",
                                   "F_GerarParcelasContasReceber"}));
    EXPECT_TRUE(dlg.Texts().contains("Parcelas geradas com sucesso !")) << dlg.Texts().join(" | ").toStdString();
    // Subtracting two dates in PostgreSQL gives whole days, so the second column is the distance
    // from the first due date.
    const auto titulos = testdb::Rows(
        "SELECT numero_titulo, data_vencimento - $1::date, valor::text, data_baixa IS NULL FROM vorna_fin.titulo_receber"
        " WHERE codigo_cliente = 9101 AND numero_titulo LIKE '777%' ORDER BY data_vencimento",
        {vencimento});
    ASSERT_EQ(titulos.size(), 3) << dlg.Texts().join(" | ").toStdString();
    for (int i = 0; i < 3; ++i) {
        // Row 0 is the typed title itself, at 0 days; the instalments follow at 30 and 60. Each
        // carries the full 300.00, not a share of it.
        EXPECT_EQ(titulos[i][1].toInt(), 30 * i);
        EXPECT_EQ(titulos[i][2].toString(), "300.00");
        EXPECT_TRUE(titulos[i][3].toBool());
    }
    EXPECT_EQ(titulos[0][0].toString(), "777/1");
    // The instalments' exact numbers are left open: they need only begin with 777, as the query
    // demands, and differ from each other.
    EXPECT_NE(titulos[1][0].toString(), titulos[2][0].toString());
    h.Shutdown();
}

} // namespace
