// Suprimentos → "Nota de Entrada…" for change → "Itens" → "Modifica" opens
// the item editor on the demo items: the casings' batches, the gloves' cost
// split and its line editor, the feed returned from storage with the
// remittance it answers.
#include "erp-host/Host.h"
#include "EntradaMenu.h"
#include "erp-host/HostMenus.h"
#include "incoming/U_NotasEntradaDetalhe.h"
#include "incoming/U_NotasEntradaDetalheItem.h"
#include "incoming/U_NotasEntradaDetalheItemObjetoCustoDetalhe.h"

#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

namespace {

TEST(ItemEntradaMenu, ReachesTheItemEditorItsTabsAndTheSplitLineEditorOnDemoRows) {
    testdb::Reset();
    ASSERT_NO_THROW(testdb::LoadDemo());
    host::HostOptions o;
    o.conninfo = testdb::ConnectionString("operador");
    o.libraryPath = ERP_BINARY_DIR "/libK40213_QV52704.so";
    host::Host h(o);
    ASSERT_TRUE(h.Connect() && h.WriteSessionRows() && h.LoadLibrary() && h.HandOver());
    const host::MenuEntry *it = teste::EntradaMenu("Suprimentos", "&Nota de Entrada…");
    ASSERT_NE(it, nullptr);
    struct Caso {
        const char *dataLivro, *chave;
        qint64 item;
        bool lote, rateio;
        int linhas;
        const char *remessa;   // nullptr: no remittance panel
    } casos[] = {{"15/12/2026", "6802", 6804, true, false, 2, nullptr},
                 {"18/12/2026", "6805", 6811, false, true, 2, nullptr},
                 {"21/12/2026", "6818", 6824, false, false, -1, "70115"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.chave);
        ui::ScriptedDialogs dlg;
        dlg.AnswerInput(QStringLiteral("1"));
        dlg.AnswerInput(QString::fromLatin1(c.dataLivro));
        dlg.AnswerInput(QString::fromLatin1(c.chave));
        dlg.Answer(ui::mrYes);
        QString caption, nome, linhaCaption, remessa;
        bool painelRemessa = false;
        bool lote = false, rateio = false;
        int linhas = -1;
        dlg.OnModal = [&](ui::TCustomForm *f) {
            if (auto *d = dynamic_cast<TF_NotasEntradaDetalhe *>(f)) {
                if (d->Q_Item_Entrada->Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), c.item))
                    d->b_modifica_item->Click();
            } else if (auto *e = dynamic_cast<TF_NotasEntradaDetalheItem *>(f)) {
                caption = e->Caption();
                nome = e->MainTable->FieldByName(QStringLiteral("NOME_MATERIAL")).AsString();
                lote = e->TabLoteValidade->TabVisible();
                rateio = e->TabSheet2->TabVisible();
                painelRemessa = e->pnlNotaSaida->Visible();
                remessa = e->edtNotaRemessa->Text();
                if (lote) {
                    e->PageControl1->SetActivePage(e->TabLoteValidade);
                    e->PageControl1Change(e->PageControl1);
                    linhas = e->Q_LoteValidade->RecordCount();
                } else if (rateio) {
                    e->PageControl1->SetActivePage(e->TabSheet2);
                    linhas = e->Q_Objeto_Custo_Empenho->RecordCount();
                    e->b_modify_obj_custo_empenho->Click();
                }
            } else if (auto *l = dynamic_cast<TF_NotasEntradaDetalheItemObjetoCustoDetalhe *>(f)) {
                linhaCaption = l->Caption();
            }
            f->Close();
        };
        it->open(h.Context(), true);
        EXPECT_TRUE(dlg.Texts().filter(QStringLiteral("Abrir a nota")).size() == 1) << dlg.Texts().join('|').toStdString();
        EXPECT_EQ(caption, QStringLiteral("Detalhes Item Entrada - Suprimentos"));
        EXPECT_FALSE(nome.isEmpty());
        EXPECT_EQ(lote, c.lote);
        EXPECT_EQ(rateio, c.rateio);
        EXPECT_EQ(linhas, c.linhas);
        EXPECT_EQ(painelRemessa, c.remessa != nullptr);
        if (c.remessa) EXPECT_EQ(remessa, QString::fromLatin1(c.remessa));
        EXPECT_EQ(linhaCaption, c.rateio ? QStringLiteral("Detalhes da Distribuição Financeira") : QString());
        // nothing but the opening prompts was shown: the batches and the split add up
        EXPECT_EQ(dlg.Texts().size(), 4) << dlg.Texts().join('|').toStdString();
    }
    h.Shutdown();
}

} // namespace
