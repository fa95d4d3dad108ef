// The host's payment-sending screen shows its grid as its form defines it:
// captions a clerk reads and widths that fit them, not the view's column names.
#include "host/U_Enviar_Pagamento_Banco.h"

#include "../../bankfiles/remittance/RemessaTeste.h"

#include "frame/K40213_QV52704.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Grids.h"
#include "platform/ui/UiTesting.h"
#include "support/TestDb.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>
#include <gtest/gtest.h>

#include <libpq-fe.h>

namespace {

TEST(RemittanceScreen, TheGridShowsItsCaptionsAndWidths) {
    PGconn *host = testdb::Connect("operador");
    DBSync(host);
    auto *f = ui::CreateForm<TF_Enviar_Pagamento_Banco>(nullptr);
    f->SetBounds(0, 0, 1600, 900);
    f->Show();
    QTableView *view = f->Grid_Pagamento->Widget()->findChild<QTableView *>();
    if (!view) view = qobject_cast<QTableView *>(f->Grid_Pagamento->Widget());
    ASSERT_NE(view, nullptr);
    QStringList captions;
    for (int c = 0; c < view->model()->columnCount(); ++c)
        captions << view->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(captions, (QStringList{"Pagamento", "Data", "Empresa", "Banco", "Nome do Banco", "Agência", "Conta",
                                     "Itens", "Valor Total", "Situação", "Arquivo"}));
    EXPECT_EQ(view->horizontalHeader()->sectionSize(2), 220);
    f->Free();
    LibExit();
    PQfinish(host);
}

} // namespace

namespace {

// Tab walks the remittance screen's buttons and leaves its grid for the next
// control; "&" mnemonics show on the buttons.
TEST(RemittanceScreen, TabReachesItsButtonsAndLeavesTheGrid) {
    PGconn *host = testdb::Connect("operador");
    DBSync(host);
    auto *f = ui::CreateForm<TF_Enviar_Pagamento_Banco>(nullptr);
    f->Show();
    QStringList botoes;
    ui::TWinControl *inicio = f->FindNextControl(nullptr, true, true);
    ui::TWinControl *c = inicio;
    bool grade = false;
    for (int i = 0; c && i < 50; ++i) {
        if (dynamic_cast<ui::TButton *>(c)) botoes << c->Name();
        if (c == f->Grid_Pagamento) grade = true;
        c = f->FindNextControl(c, true, true);
        if (c == inicio) break;
    }
    EXPECT_EQ(botoes, (QStringList{"B_SairHost", "B_Enviar"}));
    EXPECT_TRUE(grade);
    EXPECT_EQ(f->B_Enviar->Caption(), "&Enviar");
    f->Grid_Pagamento->SetFocus();
    ASSERT_EQ(f->ActiveControl(), f->Grid_Pagamento);
    ui::user::Key(f->Grid_Pagamento, Qt::Key_Tab);
    EXPECT_NE(f->ActiveControl(), f->Grid_Pagamento);
    EXPECT_NE(f->ActiveControl(), nullptr);
    f->Free();
    LibExit();
    PQfinish(host);
}

} // namespace

namespace {

class TelaRemessa : public teste::RemessaTeste {};

// A batch sent from the screen stays in its list, marked sent and with its
// file's name; sending it again is refused with that name.
TEST_F(TelaRemessa, ASentBatchStaysListedWithItsFile) {
    TF_Enviar_Pagamento_Banco *f = form.get();
    int envios = 0;
    f->AoEnviar = [&](TF_Enviar_Pagamento_Banco *s) {
        ++envios;
        // what a generator does at its end
        testdb::Exec("UPDATE vorna_fin.pagamento_eletronico SET situacao = 'E', nome_arquivo = 'PG281201.REM'"
                     " WHERE sequencial_pagamento = 2");
        s->AbrePagamentos();
        s->LocalizaPagamento(2);
    };
    f->AbrePagamentos();
    ASSERT_TRUE(f->LocalizaPagamento(2));
    EXPECT_TRUE(f->LocalizaPagamento(1));
    ASSERT_TRUE(f->LocalizaPagamento(2));
    f->B_EnviarClick(f->B_Enviar);
    EXPECT_EQ(envios, 1);
    ASSERT_TRUE(f->LocalizaPagamento(2));
    EXPECT_EQ(f->Q_Pagamento.FieldByName("DESCRICAO_SITUACAO").AsString(), "Enviado");
    EXPECT_EQ(f->Q_Pagamento.FieldByName("NOME_ARQUIVO").AsString(), "PG281201.REM");
    EXPECT_TRUE(f->LocalizaPagamento(1));   // the approved ones are still there
    ASSERT_TRUE(f->LocalizaPagamento(2));
    f->B_EnviarClick(f->B_Enviar);
    EXPECT_EQ(envios, 1);
    ASSERT_FALSE(dialogos.Messages().empty());
    EXPECT_EQ(dialogos.Last().text, "Pagamento já enviado no arquivo PG281201.REM!");
    // a new screen lists only what is ready to send
    TF_Enviar_Pagamento_Banco outra(nullptr);
    outra.AbrePagamentos();
    EXPECT_FALSE(outra.LocalizaPagamento(2));
    EXPECT_TRUE(outra.LocalizaPagamento(1));
}

} // namespace
