// The purchasing dialogs behind the purchase-order approval: the offers of an
// item, the payment forms, the quantity edit, and the consultation of
// requests with its consumption report read back from the PDF.
#include "payables/approval/AprovacaoTeste.h"
#include "payables/approval/U_Aprovar_Compra_Detalhe_Novo_Item.h"
#include "payables/approval/U_Aprovar_Compra_Detalhes_Novo.h"
#include "payables/approval/U_Aprovar_Compra_Detalhes_Pagamento.h"
#include "payables/approval/U_Cotacao_Novo.h"
#include "payables/approval/U_Historico_Consumo_Compras.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/UiTesting.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

// Seeds offers, payments, stock and requests on top of the shared purchase seed; the tests then
// drive the dialogs as a user would and check what they show or store. The fixture opens the
// approval screen on order 1, because the dialogs behind its buttons work on the current order,
// while the consultation form is created by its own tests. Dialog contents are copied inside the
// OnModal handler, while the form exists, and compared after the click returns. The tables are
// emptied first, so the seed can be repeated for each test.
void SemeiaDialogos() {
    testdb::Exec(R"SQL(
DO $$
BEGIN
  DELETE FROM vorna_mat.proposta_compra;
  DELETE FROM vorna_mat.cotacao_compra_material;
  DELETE FROM vorna_mat.cotacao_compra_fornecedor;
  DELETE FROM vorna_mat.cotacao_compra;
  DELETE FROM vorna_mat.pagamento_compra;
  DELETE FROM vorna_mat.forma_pagamento;
  DELETE FROM vorna_mat.solicitacao_compra;
  DELETE FROM vorna_mat.saldo_estoque;
  DELETE FROM vorna_mat.almoxarifado;
  INSERT INTO vorna_mat.proposta_compra (sequencial_proposta_compra, ano_processo, numero_processo, codigo_material,
         codigo_fornecedor, quantidade, valor_unitario, vencedor, marca) VALUES
    (1, 2026, 101, 1, 10, 10, 48.5, 0, 'Marca A'), (2, 2026, 101, 1, 11, 10, 0, 0, 'sem preço');
  INSERT INTO vorna_mat.cotacao_compra VALUES (1, 2026, 101);
  INSERT INTO vorna_mat.cotacao_compra_fornecedor VALUES (1, 1, 11, 1, 5, 12.5, 'menor preço');
  INSERT INTO vorna_mat.cotacao_compra_material VALUES (1, 1, 10, 10, 47.9);
  INSERT INTO vorna_mat.forma_pagamento VALUES (1, 'À vista'), (2, '28 dias');
  INSERT INTO vorna_mat.pagamento_compra VALUES (1, 2026, 101, 10, 1, NULL, 30), (2, 2026, 101, 10, NULL,
    DATE '2027-01-15', 70);
  -- Item 11 (10 x 49) carries a discount of 40.
  UPDATE vorna_mat.item_compra SET valor_total = 450 WHERE id_item_compra = 11;
  INSERT INTO vorna_mat.almoxarifado VALUES (1, 1, 'Central');
  INSERT INTO vorna_mat.saldo_estoque VALUES (1, 1, date_trunc('month', current_date)::date - 1, 100, 30);
  INSERT INTO vorna_mat.solicitacao_compra (sequencial_solicitacao, codigo_empresa, ano_solicitacao,
         numero_solicitacao, codigo_material, data, quantidade, ano_processo, numero_processo, codigo_funcionario,
         observacao) VALUES
    (1, 1, 2026, 5, 1, DATE '2026-11-20', 10, 2026, 101, 1, 'para a linha 2'),
    (2, 1, 2025, 999, 1, DATE '2026-11-21', 4, NULL, NULL, 1, NULL),
    (3, 1, 2026, 6, 2, DATE '2026-11-22', 2, NULL, NULL, 1, NULL);
END $$;
)SQL");
}

class Dialogos : public aprovacaoteste::Sessao {
protected:
    // SemeiaCompras has to run before SemeiaDialogos, whose UPDATE gives the discount to an item
    // that must already exist. The form comes last so that it opens on the finished data. If order
    // 1 is not found, the ASSERT is a fatal failure in SetUp and GoogleTest skips the test body.
    void SetUp() override {
        Sessao::SetUp();
        aprovacaoteste::SemeiaCompras();
        SemeiaDialogos();
        F_Aprovar_Compra_Detalhes_Novo = ui::CreateForm<TF_Aprovar_Compra_Detalhes_Novo>(nullptr);
        F_Aprovar_Compra_Detalhes_Novo->Show();
        ASSERT_TRUE(F_Aprovar_Compra_Detalhes_Novo->Q_Ordem_Compra->Locate("NUMERO_ORDEM_COMPRA", 1));
    }
    void TearDown() override {
        ui::FreeAndNil(F_Aprovar_Compra_Detalhes_Novo);
        Sessao::TearDown();
    }
    // Collects a column by row index as display text, so expectations carry the field's
    // formatting, such as "70,00 %" instead of 70.
    QStringList Coluna(data::TDataSet *q, const char *campo) {
        QStringList l;
        for (int i = 0; i < q->RecordCount(); ++i)
            l << q->FieldByName(campo).DisplayTextAt(i);
        return l;
    }
};

} // namespace

TEST_F(Dialogos, OffersOfTheItemWinnerFirstAndThePaymentForms) {
    ui::ScriptedDialogs dlg;
    QStringList fornecedores, pagamentos, percentuais;
    QString material;
    dlg.OnModal = [&](ui::TCustomForm *f) {
        if (auto *c = dynamic_cast<TF_Cotacao_Novo *>(f)) {
            fornecedores = Coluna(c->Q_Proposta, "Fornecedor");
            material = c->lblMaterial->Caption();
        } else if (auto *p = dynamic_cast<TF_Aprovar_Compra_Detalhes_Pagamento *>(f)) {
            pagamentos = Coluna(p->Q_Pagamento, "Descrição");
            percentuais = Coluna(p->Q_Pagamento, "Percentual");
        }
    };
    ui::user::Click(F_Aprovar_Compra_Detalhes_Novo->b_cotacao);
    // The quotation's winner first; a proposal without a price is no offer.
    EXPECT_EQ(fornecedores, QStringList({"11 - Fornecedor Onze", "10 - Fornecedor Dez"}));
    EXPECT_EQ(material, "1 - Parafuso sextavado");
    ui::user::Click(F_Aprovar_Compra_Detalhes_Novo->b_forma_pagamento);
    // A payment with a fixed date and no payment form is described by the date; the other one
    // takes the description of its form. The 70 and the 30 below come in the same order as these
    // texts.
    EXPECT_EQ(pagamentos, QStringList({"15/01/2027", "À vista"}));
    EXPECT_EQ(percentuais, QStringList({"70,00 %", "30,00 %"}));
}

TEST_F(Dialogos, ChangingAQuantityDropsTheDiscount) {
    ui::ScriptedDialogs dlg;
    dlg.OnModal = [](ui::TCustomForm *f) {
        auto *e = dynamic_cast<TF_Aprovar_Compra_Detalhe_Novo_Item *>(f);
        if (!e) return;
        // Emptying the field first makes the typed "12" the whole value, whatever the field held.
        e->DBEdit4->SetText("");
        ui::user::Focus(e->DBEdit4);
        ui::user::Type(e->DBEdit4, "12");
        ui::user::Click(e->B_Grava);
    };
    TF_Aprovar_Compra_Detalhes_Novo *a = F_Aprovar_Compra_Detalhes_Novo;
    a->Q_Item_Compra->First();
    // Starting point: 10 x 49 = 490 less the seeded total of 450 leaves 40.
    EXPECT_DOUBLE_EQ(a->Q_Item_Compra->FieldByName("TOTAL_DESCONTO").AsFloat(), 40);
    ui::user::Click(a->b_AlteraQtde);
    // Read from the table, not from the open query, to prove that the dialog's save reached the
    // database. The new total is 12 x 49 = 588 at full price; keeping the discount would give 548.
    const auto linha =
        testdb::Rows("SELECT quantidade, valor_total FROM vorna_mat.item_compra WHERE id_item_compra = 11");
    ASSERT_EQ(linha.size(), 1);
    EXPECT_DOUBLE_EQ(linha[0][0].toDouble(), 12);
    EXPECT_DOUBLE_EQ(linha[0][1].toDouble(), 12 * 49);
    EXPECT_DOUBLE_EQ(a->Q_Item_Compra->FieldByName("TOTAL_DESCONTO").AsFloat(), 0);
}

TEST_F(Dialogos, SearchChecksItsDatesAndTheRequestNumbersAreYearThenNumber) {
    ui::ScriptedDialogs dlg;
    auto *h = ui::CreateForm<TF_Historico_Consumo_Compras>(nullptr);
    // Frees the form even when an ASSERT leaves the test early. Being declared after dlg, it runs
    // while the scripted dialogs are still in place.
    auto libera = qScopeGuard([h] { h->Free(); });
    h->SpeedButton2->Click();
    EXPECT_EQ(dlg.Last().text, "Data Inicial ou Data Final não pode ser nula !");
    h->DateEdit1->SetDate(QDate(2026, 12, 1));
    h->DateEdit2->SetDate(QDate(2026, 11, 1));
    h->SpeedButton2->Click();
    EXPECT_EQ(dlg.Last().text, "Data Inicial não pode ser maior que Data Final !");
    EXPECT_FALSE(h->Q_Solicitacao->Active());

    h->DateEdit1->SetDate(QDate(2026, 11, 1));
    h->DateEdit2->SetDate(QDate(2026, 11, 30));
    h->Edit_Ano_Sol_Inicial->SetText("2026");
    h->Edit_Ano_Sol_Final->SetText("2026");
    h->SpeedButton2->Click();
    // 2025/999 is not a request of 2026.
    EXPECT_EQ(Coluna(h->Q_Solicitacao, "NUMERO_SOLICITACAO"), QStringList({"5", "6"}));
    // The year is followed by the number in six places, so 2026/5 becomes 2026000005. In the same
    // form 2025/999 would be 2025000999, which sorts below it despite the larger number.
    EXPECT_EQ(NumeroSolicitacao("2026", "5"), 2026000005);

    // Empties the messages so that the next one can only come from B_Visualiza, pressed here with
    // no row selected.
    dlg.ClearMessages();
    h->B_Visualiza->Click();
    EXPECT_EQ(dlg.Last().text, "É necessário selecionar as solicitações !");
}

TEST_F(Dialogos, TheConsumptionReportOfTheSelectedRequests) {
    ui::ScriptedDialogs dlg;
    auto *h = ui::CreateForm<TF_Historico_Consumo_Compras>(nullptr);
    auto libera = qScopeGuard([h] { h->Free(); });
    h->DateEdit1->SetDate(QDate(2026, 11, 1));
    h->DateEdit2->SetDate(QDate(2026, 11, 30));
    // Restricts the search to material 1. Requests 2026/5 and 2025/999 ask for it, 2026/6 asks for
    // material 2, so two rows remain.
    h->Edit1->SetText("1");
    h->Edit_Ano_Sol_Inicial->SetText("2025");
    h->Edit_Ano_Sol_Final->SetText("2026");
    h->SpeedButton2->Click();
    ASSERT_EQ(h->Q_Solicitacao->RecordCount(), 2);
    h->Button1->Click();
    EXPECT_EQ(h->DBGrid1->SelectedRows()->Count(), 2);
    auto r = h->Relatorio();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Q_Relatorio->RecordCount(), 2);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("consumo.pdf");
    r->ExportToPdf(pdf);
    QProcess p;
    // Needs pdftotext on the PATH. -layout keeps the text in its place on the page and the final
    // "-" sends it to standard output. If the tool cannot start, texto stays empty and the checks
    // below fail.
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(30000);
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(texto.contains("Solicitação de Compras")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("2026/5"));
    EXPECT_TRUE(texto.contains("2025/999"));
    EXPECT_TRUE(texto.contains("Média de Consumo:"));
    // Last month's 30 out of six months.
    EXPECT_TRUE(texto.contains("5,00")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("3 Últimas Compras"));
    EXPECT_TRUE(texto.contains("4 Últimas Solicitações"));
    // 2025/999 was seeded with a null process, which puts it in this line; 2026/5 belongs to
    // process 2026/101.
    EXPECT_TRUE(texto.contains("PEDIDOS SEM PROCESSO, SOLICITAÇÃO Nº:2025/999"));
}
