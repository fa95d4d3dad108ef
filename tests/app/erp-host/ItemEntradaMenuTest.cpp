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
#include "platform/ui/UiTesting.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The host on a fresh demo database, its library handed over (nullptr and
// a failure when it could not start).
std::unique_ptr<host::Host> HostNaDemo() {
    testdb::Reset();
    EXPECT_NO_THROW(testdb::LoadDemo());
    host::HostOptions o;
    o.conninfo = testdb::ConnectionString("operador");
    o.libraryPath = ERP_BINARY_DIR "/libK40213_QV52704.so";
    auto h = std::make_unique<host::Host>(o);
    const bool pronto = h->Connect() && h->WriteSessionRows() && h->LoadLibrary() && h->HandOver();
    EXPECT_TRUE(pronto);
    return pronto ? std::move(h) : nullptr;
}

TEST(ItemEntradaMenu, ReachesTheItemEditorItsTabsAndTheSplitLineEditorOnDemoRows) {
    const auto h = HostNaDemo();
    ASSERT_NE(h, nullptr);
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
        it->open(h->Context(), true);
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
    h->Shutdown();
}

// The item editor as the clerk leaves it, in the toolkit's own windows and
// message box: the invoice opened from the menu, the item by "Modifica", a
// discount typed, the editor left by Sair or Esc and "Não" clicked on "Dados
// alterados. Deseja gravar o registro?": it closes, the item is as it was in
// the database and on the list, and the list opens it again.
TEST(ItemEntradaMenu, AnItemLeftWithAChangeAndNaoClosesAndKeepsTheItem) {
    const auto h = HostNaDemo();
    ASSERT_NE(h, nullptr);
    const host::MenuEntry *it = teste::EntradaMenu("Suprimentos", "&Nota de Entrada…");
    ASSERT_NE(it, nullptr);
    auto linha = [](qint64 item) {
        return testdb::Scalar("SELECT row_to_json(i)::text FROM vorna_mat.item_entrada i WHERE id_item_entrada = $1",
                              {QString::number(item)})
            .toString();
    };
    struct Caso {
        const char *dataLivro, *chave;
        qint64 item;
        bool porEsc;
    } casos[] = {{"21/12/2026", "6818", 6824, false}, {"21/12/2026", "6818", 6824, true},
                 {"15/12/2026", "6802", 6804, false}, {"18/12/2026", "6805", 6811, true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2 %3").arg(c.chave).arg(c.item).arg(c.porEsc ? "Esc" : "Sair").toStdString());
        const QString antes = linha(c.item);
        ASSERT_FALSE(antes.isEmpty());
        ui::ScriptedDialogs dlg;
        dlg.AnswerInput(QStringLiteral("1"));
        dlg.AnswerInput(QString::fromLatin1(c.dataLivro));
        dlg.AnswerInput(QString::fromLatin1(c.chave));
        dlg.Answer(ui::mrYes);
        int aberturas = 0;
        QStringList perguntas, descontos, naLista;
        dlg.OnModal = [&](ui::TCustomForm *f) {
            if (auto *d = dynamic_cast<TF_NotasEntradaDetalhe *>(f)) {
                dlg.RealWindows = true;
                for (int vez = 0; vez < 2; ++vez) {
                    ASSERT_TRUE(d->Q_Item_Entrada->Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), c.item));
                    ui::user::Click(d->b_modifica_item);
                    naLista << d->Q_Item_Entrada->FieldByName(QStringLiteral("PERCENTUAL_DESCONTO")).AsString();
                }
                dlg.RealWindows = false;
            } else if (auto *e = dynamic_cast<TF_NotasEntradaDetalheItem *>(f)) {
                descontos << e->DBEdit6->Text();
                if (++aberturas > 1) {
                    ui::user::Click(e->B_Sair);
                    return;
                }
                ui::user::Focus(e->DBEdit6);
                e->DBEdit6->LineEdit()->selectAll();
                ui::user::Type(e->DBEdit6, QStringLiteral("7"));
                ui::user::Focus(e->DBEdit7);
                dlg.ClearMessages();
                dlg.Answer(ui::mrNo);
                if (c.porEsc)
                    ui::user::Key(e->DBEdit7, Qt::Key_Escape);
                else
                    ui::user::Click(e->B_Sair);
                perguntas = dlg.Texts();
                return;
            }
            f->Close();
        };
        it->open(h->Context(), true);
        EXPECT_EQ(aberturas, 2);
        EXPECT_TRUE(dlg.LeftOpen.empty()) << "ficou aberta: " << dlg.LeftOpen.size();
        EXPECT_EQ(perguntas, QStringList{QStringLiteral("Dados alterados. Deseja gravar o registro?")});
        ASSERT_EQ(descontos.size(), 2);
        EXPECT_EQ(descontos[1], descontos[0]);
        ASSERT_EQ(naLista.size(), 2);
        EXPECT_EQ(naLista[0], naLista[1]);
        EXPECT_EQ(linha(c.item), antes);
    }
    h->Shutdown();
}

} // namespace
