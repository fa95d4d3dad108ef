// Suprimentos → "Notas de Entrada" shows the incoming-invoice list on the
// demo rows, and from it each command, editor and dialog: the invoice editor
// with its taxes page ("M&odifica" of a summary row, "Outros Impostos", the
// divergence write-off), the change history, the correction letters, the NF-e
// events, the listing and the e-document manager on the one NF-e.
#include "edocs/manager/U_eDoc.h"
#include "EntradaMenu.h"
#include "erp-host/Host.h"
#include "erp-host/HostMenus.h"
#include "incoming/U_Consulta_Divergencia_Baixar.h"
#include "incoming/U_NotasEntrada.h"
#include "incoming/U_NotasEntradaDetalhe.h"
#include "incoming/U_NotasEntradaDetalheOutraTributacao.h"
#include "incoming/U_NotasEntradaDetalheTributacao.h"
#include "incoming/U_NotasEntradaDocumentos.h"
#include "platform/report/Preview.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/FakeEdocMiddleware.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

namespace {

// Walks the incoming-invoice list and its windows through a single modal hook that is entered
// again for each nested window. The list's branch clicks its commands one after another, and the
// editor's branch does the same for its own dialogs one level deeper. Each branch adds to vistos,
// so the one comparison at the end checks both what the windows held and the order in which they
// opened. Demo rows, middleware port and host hand-over must be in place before the entry is
// opened.
TEST(NotasEntradaTelaMenu, TheListReachesEachCommandEditorAndDialogOnTheDemo) {
    testdb::Reset();
    ASSERT_NO_THROW(testdb::LoadDemo());
    fake::FakeEdocMiddleware middleware;
    middleware.LoadFixtures(fake::EdocFixtures());
    middleware.Start();
    // The fake middleware is started before its port is read, and the row is written before the
    // host connects, so a later read of edoc_porta finds the fake.
    testdb::Exec("UPDATE vorna_nfe.parametros SET edoc_porta = $1 WHERE codigo_empresa = 1", {middleware.port()});
    host::HostOptions o;
    o.conninfo = testdb::ConnectionString("operador");
    o.libraryPath = ERP_BINARY_DIR "/libK40213_QV52704.so";
    host::Host h(o);
    ASSERT_TRUE(h.Connect() && h.WriteSessionRows() && h.LoadLibrary() && h.HandOver());
    const host::MenuEntry *it = teste::EntradaMenu("Suprimentos", "Notas de &Entrada");
    ASSERT_NE(it, nullptr);

    ui::ScriptedDialogs dlg;
    QStringList vistos;   // what each step saw, in order
    // each window as it opens: the list runs the steps, the others report and close
    dlg.OnModal = [&](ui::TCustomForm *f) {
        if (auto *lista = dynamic_cast<TF_NotasEntrada *>(f)) {
            // Moves the list's current row by key. The commands clicked afterwards work from that
            // row, so each group of clicks below is preceded by the move it needs.
            auto vai = [lista](qint64 chave) {
                return lista->Q_Nota_Entrada->Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), chave);
            };
            vistos << lista->CkbFechadas->Caption();
            // Period and search come before the first Locate, because the keys used below are
            // looked for among the rows this search returns.
            lista->AdrockDateTimeEdit1->SetDate(QDate(2026, 12, 1));
            lista->AdrockDateTimeEdit2->SetDate(QDate(2026, 12, 31));
            lista->b_executa->Click();
            ASSERT_TRUE(vai(6851));
            vistos << QStringLiteral("CCe %1 emitente %2")
                          .arg(lista->Q_Nota_Entrada->FieldByName(QStringLiteral("CCE")).AsInteger())
                          .arg(lista->Q_Nota_Entrada->FieldByName(QStringLiteral("EMITENTE")).AsInteger());
            lista->DBGrid1->OnDblClick(lista->DBGrid1);   // the cattle purchase in its editor
            // 6803 is the invoice whose history is expected to hold two changes.
            ASSERT_TRUE(vai(6803));
            lista->b_Historico->Click();
            // 6801 serves three commands in a row: two correction letters, two events and the
            // printed listing.
            ASSERT_TRUE(vai(6801));
            lista->b_CartaCorrecao->Click();
            lista->b_Eventos->Click();
            lista->B_Print->Click();
            ASSERT_TRUE(vai(6851));
            lista->b_eDoc->Click();
        } else if (auto *d = dynamic_cast<TF_NotasEntradaDetalhe *>(f)) {
            // the taxes page: the summary row, the withholdings, the write-off dialog
            d->PageControl1->SetActivePage(d->TabSheetTributacao);
            // The page's change handler is called explicitly before the two tax queries are
            // counted.
            d->PageControl1Change(d->PageControl1);
            vistos << QStringLiteral("resumo %1 outros %2")
                          .arg(d->Q_Grid_Tributacao->RecordCount())
                          .arg(d->Q_Outra_Tributacao->RecordCount());
            // Each of these three calls opens a dialog that enters this hook again and closes
            // before the next call. Their lines therefore follow the "resumo 1 outros 3" line in
            // the same order: editable summary, FUNRURAL, justification.
            d->b_update_tributacaoClick(d->b_update_tributacao);
            d->DBGridOutrosImpostos->OnDblClick(d->DBGridOutrosImpostos);
            d->b_baixarClick(d->b_baixar);
        } else if (auto *r = dynamic_cast<TF_NotasEntradaDetalheTributacao *>(f)) {
            // A bool passed to arg prints as 1 or 0, so "resumo editável 1" means DBEdit9 is
            // enabled.
            vistos << QStringLiteral("resumo editável %1").arg(r->DBEdit9->Enabled());
        } else if (auto *o = dynamic_cast<TF_NotasEntradaDetalheOutraTributacao *>(f)) {
            // The name and amount come from the query of the editor that owns the dialog, which
            // tells on which of the three withholdings the dialog stands: FUNRURAL with 1488, its
            // DBEdit2 disabled.
            data::TQuery *q = o->Nota->Q_Outra_Tributacao;
            vistos << QStringLiteral("%1 %2 taxa livre %3")
                          .arg(q->FieldByName(QStringLiteral("NOME_IMPOSTO")).AsString(),
                               q->FieldByName(QStringLiteral("IMPOSTO_CREDITADO")).AsCurrency().ToDisplayText())
                          .arg(o->DBEdit2->Enabled());
        } else if (dynamic_cast<TF_Consulta_Divergencia_Baixar *>(f)) {
            vistos << f->Caption();
        } else if (auto *hst = dynamic_cast<TF_HistoricoAlteracaoNFEntrada *>(f)) {
            vistos << QStringLiteral("histórico %1").arg(hst->Q_Historico->RecordCount());
        } else if (auto *c = dynamic_cast<TF_CartaCorrecaoEletronica *>(f)) {
            vistos << QStringLiteral("cartas %1").arg(c->Q_Linhas->RecordCount());
        } else if (auto *e = dynamic_cast<TF_Consultar_Eventos_NFe *>(f)) {
            vistos << QStringLiteral("eventos %1").arg(e->Q_Linhas->RecordCount());
        } else if (dynamic_cast<report::TReportPreview *>(f)) {
            vistos << QStringLiteral("listagem");
        } else if (auto *m = dynamic_cast<TF_eDoc *>(f)) {
            // One row must be there and it must be 6851, the invoice selected in the list. The
            // last figure is 1 only if the NF-e tab shows while the CT-e and MDF-e tabs are both
            // hidden.
            vistos << QStringLiteral("eDoc %1 %2 abas %3")
                          .arg(m->Q_NFe.RecordCount())
                          .arg(m->Q_NFe.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsString())
                          .arg(m->TabSheetNFe->TabVisible() && !m->TabSheetCTe->TabVisible() &&
                               !m->TabSheetMDFe->TabVisible());
        }
        // Closes any window that gets here, even one no branch knows, so that the call that opened
        // it can return and the next step can run. The list itself comes here only after its last
        // command.
        f->Close();
    };
    it->open(h.Context(), true);
    // Two lines come from the list, four from the editor on 6851 and its dialogs, one from 6803,
    // three from 6801 and the last from the manager. The dialog texts are printed on a mismatch
    // because a message among them may explain an absent window.
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("* Fechadas"), QStringLiteral("CCe 1 emitente 0"),
                                   QStringLiteral("resumo 1 outros 3"), QStringLiteral("resumo editável 1"),
                                   QStringLiteral("FUNRURAL 1488 taxa livre 0"),
                                   QStringLiteral("Informe uma Justificativa..."), QStringLiteral("histórico 2"),
                                   QStringLiteral("cartas 2"), QStringLiteral("eventos 2"), QStringLiteral("listagem"),
                                   QStringLiteral("eDoc 1 6851 abas 1")}))
        << dlg.Texts().join(QLatin1Char('\n')).toStdString();
}

} // namespace
