// Documentos fiscais → "Gerenciador e-Doc" opens the manager on the demo rows
// with the status the fake middleware reports, and "erp-host edoc" asks the
// same without the window.
#include "edocs/manager/U_eDoc.h"
#include "EntradaMenu.h"
#include "erp-host/Host.h"
#include "erp-host/HostCommands.h"
#include "erp-host/HostMenus.h"
#include "frame/U_Global_Library.h"

#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/FakeEdocMiddleware.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

namespace {

// One host session carries the whole test: the manager screen comes first, then the "edoc"
// command, then "nfce", all answered by the same fake middleware. The parts share the database,
// and the port written there decides whom the host calls, so their order matters. The demo rows
// and the port are in place before the host connects, and h.Context() is used only after
// HandOver() has succeeded.
TEST(EdocMenu, TheManagerOpensOnTheDemoWithTheMiddlewaresStatus) {
    testdb::Reset();
    ASSERT_NO_THROW(testdb::LoadDemo());
    fake::FakeEdocMiddleware middleware;
    middleware.LoadFixtures(fake::EdocFixtures());
    middleware.Start();
    // port() is read once the fake is running, and company 1's row gets it before anything asks
    // for a status. Near the end the same column is set to 1 and the same command fails.
    testdb::Exec("UPDATE vorna_nfe.parametros SET edoc_porta = $1 WHERE codigo_empresa = 1", {middleware.port()});
    host::HostOptions o;
    o.conninfo = testdb::ConnectionString("operador");
    o.libraryPath = ERP_BINARY_DIR "/libK40213_QV52704.so";
    host::Host h(o);
    // The steps run left to right and stop at the first failure. ASSERT then ends the test before
    // Global_Library or the context is touched.
    ASSERT_TRUE(h.Connect() && h.WriteSessionRows() && h.LoadLibrary() && h.HandOver());
    ASSERT_NE(Global_Library, nullptr);
    // Asked through ConexaoPDV() and not testdb, so these three checks need that connection to
    // work as well as the rows to be there.
    EXPECT_EQ(ConexaoPDV()->ExecuteScalar("SELECT count(*) FROM vorna_pdv.pdv WHERE modo_integracao = 'ONLINE'").toInt(), 2);
    // Each status letter appears once, sorted, then the number of distinct points of sale: seven
    // statuses on three of them give "ABCDGIP/3".
    EXPECT_EQ(ConexaoPDV()
                  ->ExecuteScalar("SELECT string_agg(DISTINCT situacao, '' ORDER BY situacao) || '/' ||"
                                  " count(DISTINCT sequencial_pdv) FROM vorna_pdv.cupom")
                  .toString(),
              "ABCDGIP/3");   // the CF-e SAT coupon is on the third
    // The first count takes only active rows of code '05', the second the rows of other codes,
    // active or not. A row with a null code is in neither.
    EXPECT_EQ(ConexaoPDV()
                  ->ExecuteScalar("SELECT count(*) FILTER (WHERE codigo_forma_pgto_sefaz = '05' AND ativo = 1) || '/' ||"
                                  " count(*) FILTER (WHERE codigo_forma_pgto_sefaz <> '05') FROM vorna_pdv.forma_pagamento")
                  .toString(),
              // the factory shop's two and the town shop's three (coupon documents)
              "1/5");

    const host::MenuEntry *it = teste::EntradaMenu("Documentos fiscais", "&Gerenciador e-Doc");
    ASSERT_NE(it, nullptr);
    ui::ScriptedDialogs dlg;
    QString ambiente, sefaz, modo, certificado;
    int notas = 0, motivos = 0;
    // Runs while the form is open, so the values are copied to locals and checked after open()
    // returns. If the manager never shows, the strings stay empty and the counts 0, and the
    // expectations below fail.
    dlg.OnModal = [&](ui::TCustomForm *f) {
        if (auto *m = dynamic_cast<TF_eDoc *>(f)) {
            ambiente = m->lblAmbiente->Caption();
            sefaz = m->lblSefaz->Caption();
            modo = m->comboModo->Text();
            certificado = m->lblInfoDataCertificado->Caption();
            notas = m->Q_NFe.RecordCount();
            motivos = m->comboMotivoContingencia->Items()->Count();
        }
        f->Close();
    };
    it->open(h.Context(), true);
    EXPECT_TRUE(dlg.Messages().empty()) << dlg.Texts().join("\n").toStdString();
    EXPECT_EQ(ambiente, "Homologação");
    EXPECT_EQ(sefaz, "Serviço em Operação");
    EXPECT_EQ(modo, "Normal");
    EXPECT_EQ(certificado, "31/12/2027 23:59:59");
    // the demo's NF-e of company 1: the three of the manager, the two the incoming invoices name, the four
    // the demo manifests carry and the one of the shipping files
    EXPECT_EQ(notas, 10);
    EXPECT_EQ(motivos, 3);
    // Frees the manager if the global still holds it, before the commands run and before
    // Shutdown(), and leaves the pointer null.
    ui::FreeAndNil(F_eDoc);

    QStringList saida;
    // Collects each line the commands say. The lambda refers to the local list, so the hook is
    // emptied before the test ends.
    host::SetSayHook([&](const QString &l) { saida << l; });
    const host::HostCommand *c = host::FindCommand("edoc");
    ASSERT_NE(c, nullptr);
    // Arguments, return code and one line the output must hold. contains() on the list compares
    // whole lines, so "Modo: 1" does not match a longer line.
    struct Caso {
        QStringList args;
        int rc;
        QString linha;
    } casos[] = {
        {{"status", "--tipo", "nfe"}, 0, "SEFAZ: Serviço em Operação"},
        {{"status", "--tipo", "nfce"}, 0, "Modo: 1"},
        {{"status", "--tipo", "mdfe"}, 0, "Modo: Normal"},
        {{"status", "--tipo", "cte"}, 0, "Ambiente: Homologação"},
        {{"modo", "--tipo", "nfe", "--modo", "FS-DA"}, 0, "Modo FS-DA solicitado para nfe."},
        {{"status", "--tipo", "nfse"}, 2, "uso: erp-host edoc status --tipo nfe|nfce|mdfe|cte"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.args.join(' ').toStdString());
        saida.clear();
        EXPECT_EQ(c->run(h.Context(), k.args), k.rc);
        EXPECT_TRUE(saida.contains(k.linha)) << saida.join("\n").toStdString();
    }
    // The last request is still the one of "modo": the "nfse" case after it was refused without
    // asking the middleware. FS-DA travels as FSDA.
    EXPECT_EQ(middleware.Pedidos().last().query, "Modo=FSDA");
    // the coupon session of a point of sale
    testdb::Exec("UPDATE vorna_pdv.parametros SET edoc_porta = $1 WHERE codigo_empresa = 1", {middleware.port()});
    const host::HostCommand *nfce = host::FindCommand("nfce");
    ASSERT_NE(nfce, nullptr);
    saida.clear();
    EXPECT_EQ(nfce->run(h.Context(), {"status", "--pdv", "2"}), 0);
    // This command indents its lines by two spaces, and the spaces are part of the comparison.
    EXPECT_TRUE(saida.contains("  SEFAZ: Serviço em Operação")) << saida.join("\n").toStdString();
    EXPECT_TRUE(saida.contains("  Modo: 1"));
    // The whole cookie is compared, so the order of its pairs and the closing semicolon count too.
    EXPECT_EQ(QString::fromUtf8(middleware.Pedidos().last().cookie),
              "ManagerAPIWeb=cnpj=12457836000107&grupo=SERRAAZUL&usuario=pdv&senha=demo-pdv;");
    // Arguments that cannot be read return 2, as the unknown type did above; readable ones that
    // cannot be served, here company 7, return 1.
    EXPECT_EQ(nfce->run(h.Context(), {"status", "--pdv", "x"}), 2);
    EXPECT_EQ(nfce->run(h.Context(), {"status", "--pdv", "1", "--empresa", "7"}), 1);
    // With port 1 in place of the fake's, the command must return 1 and end on an "Erro: " line.
    testdb::Exec("UPDATE vorna_nfe.parametros SET edoc_porta = 1 WHERE codigo_empresa = 1");
    saida.clear();
    EXPECT_EQ(c->run(h.Context(), {"status", "--tipo", "nfe"}), 1);
    // last() needs a non-empty list, hence ASSERT and not EXPECT.
    ASSERT_FALSE(saida.isEmpty());
    EXPECT_TRUE(saida.last().startsWith("Erro: "));
    EXPECT_FALSE(saida.join("\n").contains("demo-edoc"));
    host::SetSayHook({});
    h.Shutdown();
}

} // namespace
