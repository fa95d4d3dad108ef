// Documentos fiscais → "NFS-e" opens the manager's NFS-e tab alone on the
// demo's service invoices, and "erp-host nfse enviar --nota N" sends one
// through the demo's middleware, which resolves an RPS only with the key the
// demo keeps for its invoice (301 has one, 306 none).
#include "edocs/manager/U_eDoc.h"
#include "EntradaMenu.h"
#include "HostNaDemo.h"
#include "erp-host/HostCommands.h"

#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/FakeEdocCupons.h"
#include "support/FakeEdocMiddleware.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

namespace {

TEST(NfseMenu, TheManagerOpensOnTheNfseTabAndTheCommandSendsAnInvoice) {
    auto h = teste::HostNaDemo();
    ASSERT_NE(h, nullptr);
    fake::FakeEdocMiddleware middleware;
    middleware.LoadFixtures(fake::EdocFixtures());
    middleware.Start();
    fake::CuponsEdoc edoc(middleware);
    edoc.ConfereChavesNFSe(testdb::ConnectionString("operador"));
    testdb::Exec("UPDATE vorna_nfe.parametros SET edoc_porta = $1 WHERE codigo_empresa = 1", {middleware.port()});

    ui::ScriptedDialogs dlg;
    QStringList abas, linhas;
    dlg.OnModal = [&](ui::TCustomForm *f) {
        if (auto *m = dynamic_cast<TF_eDoc *>(f)) {
            abas.clear();
            linhas.clear();
            for (ui::TTabSheet *t : {m->TabSheetNFe, m->TabSheetRomaneio, m->TabSheetPedido, m->TabSheetCTe,
                                     m->TabSheetViagem, m->TabSheetNFSe, m->TabSheetMDFe})
                if (t->TabVisible()) abas << t->Name();
            for (m->Q_NFSe.First(); !m->Q_NFSe.Eof(); m->Q_NFSe.Next())
                linhas << m->Q_NFSe.FieldByName("NUMERO_DOCUMENTO").AsString() + " " +
                              m->Q_NFSe.FieldByName("SITUACAO_NOTA").AsString() + " " +
                              m->Q_NFSe.FieldByName("SEL").AsString();
        }
        f->Close();
    };
    const host::MenuEntry *it = teste::EntradaMenu("Documentos fiscais", "NFS-&e");
    ASSERT_NE(it, nullptr);
    it->open(h->Context(), true);
    EXPECT_EQ(abas, QStringList{"TabSheetNFSe"});
    // ticked: the ones in keying or in processing
    EXPECT_EQ(linhas, (QStringList{"301 Em Digitação 1", "302 Em Digitação 1", "303 Processamento 1",
                                   "304 Autorizada 0", "305 Cancelada 0", "306 Em Digitação 1"}));

    QStringList saida;
    host::SetSayHook([&](const QString &l) { saida << l; });
    const host::HostCommand *c = host::FindCommand("nfse");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->run(h->Context(), {"enviar", "--nota", "9621"}), 0);
    EXPECT_TRUE(saida.contains("NFSe 301 adicionada ao lote.")) << saida.join("\n").toStdString();
    EXPECT_TRUE(saida.contains("NFS-e 301 série 1: Autorizada")) << saida.join("\n").toStdString();
    EXPECT_EQ(testdb::Scalar("SELECT situacao FROM vorna_nfe.nota_fiscal WHERE id_nota_fiscal = 9621").toString(),
              "A");

    struct Caso {
        QStringList args;
        int rc;
        QString linha;
    } casos[] = {
        {{"enviar"}, 2, "uso: erp-host nfse enviar|resolver --nota N[,M...]"},
        {{"apagar", "--nota", "9621"}, 2, "uso: erp-host nfse enviar|resolver --nota N[,M...]"},
        {{"enviar", "--nota", "99999"}, 1, "Nenhum documento eletrônico (Próprio) a ser gerenciado"},
        // no key kept and none typed (no window): the middleware refuses it
        {{"enviar", "--nota", "9626"}, 0, "EspdManNFSeChaveInvalida Chave da NFS-e não informada para o RPS 306."},
        // an invoice already authorised is refused by the selection check
        {{"enviar", "--nota", "9624"}, 0, "NFS-e 304 série 1: Autorizada"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.args.join(' ').toStdString());
        saida.clear();
        dlg.ClearMessages();
        EXPECT_EQ(c->run(h->Context(), k.args), k.rc);
        EXPECT_TRUE(saida.contains(k.linha)) << saida.join("\n").toStdString();
    }
    EXPECT_TRUE(dlg.Texts().join("\n").contains("Somente é permitido enviar NFS-e em digitação! Notas: 304"))
        << dlg.Texts().join("\n").toStdString();
    // sent, not authorised
    EXPECT_EQ(testdb::Scalar("SELECT situacao FROM vorna_nfe.nota_fiscal WHERE id_nota_fiscal = 9626").toString(),
              "P");
    host::SetSayHook({});
    h->Shutdown();
}

} // namespace
