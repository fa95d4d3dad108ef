// Documentos fiscais → "Impressão de notas" opens the manager on the paper-form
// company's invoices; its "Imprime" prints the three in keying with their
// categories' templates, the export one on two sheets.
#include "edocs/manager/U_eDoc.h"
#include "edocs/manager/U_eDocDialogos.h"
#include "EntradaMenu.h"
#include "HostNaDemo.h"

#include "platform/report/Report.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

namespace {

// Everything happens inside open(): the manager's handler clicks "Imprime", the number dialogs are
// answered on the way, and each report reaches the replaced ImprimeRelatorioNota, which keeps its
// text and sheet count. The lists are checked once the screen has closed.
TEST(ImpressaoNotasMenu, TheDemoInvoicesInKeyingPrintWithTheirTemplates) {
    auto h = teste::HostNaDemo();
    ASSERT_NE(h, nullptr);
    ui::ScriptedDialogs dlg;
    QStringList textos;
    QList<int> folhas;
    QSet<qint64> marcadas;
    dlg.OnModal = [&](ui::TCustomForm *f) {
        // Confirms the number the dialog itself proposes. The OK button ends the dialog, so the
        // handler returns without closing it.
        if (auto *n = dynamic_cast<TF_eDocValidaNumeroNota *>(f)) {
            n->edNumero->SetText(QString::number(n->v_numero_nota));
            n->btnOK->Click();
            return;
        }
        if (auto *m = dynamic_cast<TF_eDoc *>(f)) {
            // Copied before the click, so it shows what was marked on opening and not what
            // printing left.
            marcadas = m->NFeMarcadas;
            // Must be set before the click. Prepare() comes first because it builds the pages that
            // are then counted and read.
            m->ImprimeRelatorioNota = [&](report::TReport &r) {
                r.Prepare();
                folhas << r.PageCount();
                // Only the first sheet's text is kept; the second sheet of the export invoice
                // shows in the count alone.
                textos << r.Pages(0).Texts().join(QLatin1Char('|'));
            };
            m->btnImprimeNota->Click();
        }
        f->Close();
    };
    const host::MenuEntry *it = teste::EntradaMenu("Documentos fiscais", "&Impressão de notas");
    ASSERT_NE(it, nullptr);
    it->open(h->Context(), true);
    EXPECT_EQ(marcadas, (QSet<qint64>{8871, 8872, 8874}));
    // (the screen's middleware notices do not concern the printing)
    for (const QString &m : dlg.Texts()) {
        EXPECT_FALSE(m.contains("Atenção") || m.contains("Layout") || m.contains("Número")) << m.toStdString();
    }
    // The texts are indexed from 0 to 2 below, so any other size ends the test here.
    ASSERT_EQ(textos.size(), 3);
    EXPECT_EQ(folhas, (QList<int>{1, 1, 2}));
    EXPECT_TRUE(textos[0].contains("PICANHA BOVINA RESFRIADA KG")) << textos[0].toStdString();
    EXPECT_TRUE(textos[0].contains("1.530,90")) << textos[0].toStdString();
    EXPECT_TRUE(textos[1].contains("ATACADO - VENDA ATACADO")) << textos[1].toStdString();
    for (const char *campo : {"INCOTERM FOB - BUQUE MV RIO PARAGUAY", "TGHU8874001, MSKU8874002", "QPA8E74",
                              "one hundred eight thousand one hundred fifty", "TOTAL IVA"})
        EXPECT_TRUE(textos[2].contains(QString::fromUtf8(campo))) << campo << textos[2].toStdString();
    // One letter per invoice in key order: "AAAA" covers the three printed and 8873, which was not
    // marked.
    EXPECT_EQ(testdb::Scalar("SELECT string_agg(situacao, '' ORDER BY id_nota_fiscal) FROM vorna_nfe.nota_fiscal"
                             " WHERE id_nota_fiscal BETWEEN 8871 AND 8874")
                  .toString(),
              "AAAA");
    h->Shutdown();
}

} // namespace
