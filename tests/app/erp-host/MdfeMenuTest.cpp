// Documentos fiscais → "MDF-e" opens the manager's MDF-e tab alone on the
// demo's closed manifests, and "erp-host mdfe --mdfe N,M" on the ones named.
#include "edocs/manager/U_eDoc.h"
#include "EntradaMenu.h"
#include "HostNaDemo.h"
#include "erp-host/HostCommands.h"

#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/FakeEdocMiddleware.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

namespace {

// One handler and one host serve three stages: the menu entry, the command with good keys, and the
// command with arguments it must turn down.
TEST(MdfeMenu, TheManagerOpensOnTheMdfeTabWithTheManifestsOfKey16) {
    auto h = teste::HostNaDemo();
    ASSERT_NE(h, nullptr);
    fake::FakeEdocMiddleware middleware;
    middleware.LoadFixtures(fake::EdocFixtures());
    middleware.Start();
    // The fake service is started first because its port is written into company 1's parameters,
    // and this must be done before the manager is opened.
    testdb::Exec("UPDATE vorna_nfe.parametros SET edoc_porta = $1 WHERE codigo_empresa = 1", {middleware.port()});

    ui::ScriptedDialogs dlg;
    QStringList abas, linhas;
    dlg.OnModal = [&](ui::TCustomForm *f) {
        // Emptied for any form that opens, so the lists describe the latest opening only. The last
        // loop also relies on this to notice a form that should not appear.
        abas.clear();
        linhas.clear();
        if (auto *m = dynamic_cast<TF_eDoc *>(f)) {
            for (ui::TTabSheet *t : {m->TabSheetNFe, m->TabSheetRomaneio, m->TabSheetPedido, m->TabSheetCTe,
                                     m->TabSheetViagem, m->TabSheetNFSe, m->TabSheetMDFe})
                if (t->TabVisible()) abas << t->Name();
            for (m->Q_MDFe.First(); !m->Q_MDFe.Eof(); m->Q_MDFe.Next())
                linhas << m->Q_MDFe.FieldByName("NUMERO_MDFE").AsString() + " " +
                              m->Q_MDFe.FieldByName("DESCRICAO_SITUACAO").AsString();
        }
        f->Close();
    };
    const host::MenuEntry *it = teste::EntradaMenu("Documentos fiscais", "&MDF-e");
    ASSERT_NE(it, nullptr);
    it->open(h->Context(), true);
    EXPECT_TRUE(dlg.Messages().empty()) << dlg.Texts().join("\n").toStdString();
    EXPECT_EQ(abas, QStringList{"TabSheetMDFe"});
    // The lists are compared whole, so the order of the manifests counts as well as their number
    // and situation.
    EXPECT_EQ(linhas, (QStringList{"1501 Digitação", "1502 Digitação", "1503 Digitação", "1504 Processamento",
                                   "1505 Autorizado", "1506 Cancelado", "1507 Encerrado"}));

    QStringList saida;
    host::SetSayHook([&](const QString &l) { saida << l; });
    const host::HostCommand *c = host::FindCommand("mdfe");
    ASSERT_NE(c, nullptr);
    // The keys are passed as 9006,9005 but the rows are expected as 1505 then 1506: the order
    // typed does not decide the order shown.
    EXPECT_EQ(c->run(h->Context(), {"--mdfe", "9006,9005"}), 0);
    EXPECT_EQ(linhas, (QStringList{"1505 Autorizado", "1506 Cancelado"}));
    EXPECT_EQ(saida, (QStringList{"MDF-e 1505 série 1: Autorizado (Normal)", "MDF-e 1506 série 1: Cancelado (Normal)"}));

    struct Caso {
        QStringList args;
        int rc;
        QString linha;
    } casos[] = {
        {{"--mdfe", "9005,x"}, 2, "uso: erp-host mdfe --mdfe N[,M...]"},
        {{}, 2, "uso: erp-host mdfe --mdfe N[,M...]"},
        // a manifest no MDF-e has: the manager's warning, no screen
        {{"--mdfe", "99999"}, 1, QString()},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.args.join(' ').toStdString());
        saida.clear();
        // A marker that the handler would wipe out if a form opened; finding it intact after the
        // run proves that no screen was shown.
        linhas = {"não aberta"};
        dlg.ClearMessages();
        EXPECT_EQ(c->run(h->Context(), k.args), k.rc);
        EXPECT_EQ(linhas, QStringList{"não aberta"});
        if (!k.linha.isEmpty()) EXPECT_TRUE(saida.contains(k.linha)) << saida.join("\n").toStdString();
    }
    // Messages are cleared before each case, so this reads the warning of the last one, key 99999,
    // which therefore has to stay last in the table.
    EXPECT_EQ(dlg.Last().text, "Nenhum documento eletrônico (Próprio) a ser gerenciado");
    // Removes the hook while saida, which it refers to, still exists.
    host::SetSayHook({});
    h->Shutdown();
}

} // namespace
