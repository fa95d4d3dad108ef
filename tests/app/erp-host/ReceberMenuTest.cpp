// Financeiro → "Títulos a receber" opens the receivables list on the demo
// rows, and the list shows the demo's titles; "erp-host receber" prints its
// first rows and writes its CSV where asked.
#include "HostNaDemo.h"
#include "EntradaMenu.h"
#include "erp-host/Host.h"
#include "erp-host/HostCommands.h"
#include "erp-host/HostMenus.h"
#include "payables/approval/U_Aprovacao_Consultas.h"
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
    ASSERT_EQ(dlg.ModalFormNames.size(), 1u);
    EXPECT_EQ(dlg.ModalFormNames[0], "F_Titulo_Receber_Novo");
    EXPECT_EQ(F_Titulo_Receber_Novo, nullptr);
    for (qlonglong k : {9001, 9002, 9003, 9009, 9010, 9013, 6301})
        EXPECT_TRUE(chaves.contains(k)) << k;
    h.Shutdown();
}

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
    host::SetSayHook(antes);
    ASSERT_EQ(rc, 0) << saida.join("\n").toStdString();
    const QString texto = saida.join("\n");
    ASSERT_FALSE(saida.isEmpty());
    const QString cabeca = QStringLiteral("Títulos a receber visíveis: ");
    ASSERT_TRUE(saida[0].startsWith(cabeca)) << texto.toStdString();
    const int visiveis = saida[0].mid(cabeca.size()).toInt();
    EXPECT_GE(visiveis, 13);   // the demo's own titles at least
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray todo = f.readAll();
    // a demo title of the list, whatever the first rows printed are
    EXPECT_TRUE(todo.contains("123/1"));
    const QList<QByteArray> linhas = todo.split('\n');
    ASSERT_EQ(linhas.size(), visiveis + 2);   // the header, a line a title, the last line break
    EXPECT_TRUE(linhas[0].startsWith("Empresa ,Chave ,"));
    EXPECT_TRUE(f.fileName().endsWith(".csv"));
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
    bool gravavel = true;
    dlg.OnModal = [&](ui::TCustomForm *f) {
        if (auto *d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe *>(f)) {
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

} // namespace
