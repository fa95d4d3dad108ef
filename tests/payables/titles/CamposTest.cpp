// Lookups of the title's fields: the companies the user may see, the payees
// of the supplier's bank accounts, and a new title's amounts at the day's
// rate of its currency.
#include "TitulosFixture.h"

#include "frame/forms/C_PesquisaGlobal2.h"
#include "frame/forms/C_PesquisaGlobal5.h"
#include "payables/titles/U_GerarParcelasContasPagar.h"

using namespace titulostest;
using namespace ui;

namespace {

class Campos : public Titulos {
protected:
    void SetUp() override {
        Titulos::SetUp();
        F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(nullptr);
    }
    void TearDown() override {
        if (lista->Q_TituloPagar->State() != data::TDataSetState::dsBrowse) lista->Q_TituloPagar->Cancel();
        FreeAndNil(F_PesquisaGlobal5);
        testdb::Exec("DELETE FROM vorna_fin.indice_cotacao");
        Titulos::TearDown();
    }
    // Answers the next lookup with the row whose first column is `escolha`,
    // keeping the first column of every row offered.
    void Escolhe(const QVariant &escolha) {
        oferecidos.clear();
        dlg->OnModal = [this, escolha](TCustomForm *f) {
            auto *p = dynamic_cast<TF_PesquisaGlobal5 *>(f);
            if (!p) return;
            data::TQuery *q = p->Query.get();
            for (q->First(); !q->Eof(); q->Next())
                oferecidos << q->Fields(0)->AsString();
            for (q->First(); !q->Eof(); q->Next())
                if (q->Fields(0)->AsString() == escolha.toString()) break;
            p->SetModalResult(q->Eof() ? mrCancel : mrOk);
        };
    }
    QStringList oferecidos;
};

TEST_F(Campos, CompanyAndPayeeLookups) {
    Titulo(7701, "LK-1", "10.00");
    AbreTodos();
    Vai(7701);
    data::TQuery *t = lista->Q_TituloPagar;
    t->Edit();
    Escolhe(2);
    detalhe->b_EmpresaClick(detalhe->b_Empresa);
    EXPECT_EQ(oferecidos, (QStringList{"1", "2"})); // not the company the user may not see
    EXPECT_EQ(t->FieldByName("CODIGO_EMPRESA").AsInteger(), 2);
    EXPECT_EQ(t->FieldByName("RAZAO_SOCIAL_EMPRESA").AsString(), "Filial Teste");
    // the payee needs the supplier first
    t->FieldByName("CODIGO_FORNECEDOR").Clear();
    dlg->ClearMessages();
    detalhe->btnFavorecidoClick(detalhe->btnFavorecido);
    ASSERT_FALSE(dlg->Messages().empty());
    EXPECT_EQ(dlg->Last().text, "Informe o Fornecedor!");
    EXPECT_TRUE(t->FieldByName("CODIGO_FAVORECIDO").IsNull());
    t->FieldByName("CODIGO_FORNECEDOR").SetAsInteger(10);
    Escolhe(13);
    detalhe->btnFavorecidoClick(detalhe->btnFavorecido);
    EXPECT_EQ(oferecidos, QStringList{"13"});
    EXPECT_EQ(t->FieldByName("CODIGO_FAVORECIDO").AsInteger(), 13);
    EXPECT_EQ(t->FieldByName("RAZAO_FAVORECIDO").AsString(), "Favorecido");
    // a cancelled lookup changes nothing
    Escolhe(999);
    detalhe->b_EmpresaClick(detalhe->b_Empresa);
    EXPECT_EQ(t->FieldByName("CODIGO_EMPRESA").AsInteger(), 2);
}

TEST_F(Campos, NewForeignTitleAtTheDaysRate) {
    testdb::Exec("INSERT INTO vorna_fin.indice_cotacao (codigo_indice, data, valor) VALUES"
                 " (2, current_date - 1, 5.4321)");
    AbreTodos();
    data::TQuery *t = lista->Q_TituloPagar;
    t->Append();
    t->FieldByName("CODIGO_INDICE").SetAsInteger(2);
    t->FieldByName("VALOR").SetAsCurrency(R("100.01"));
    detalhe->DBEdit7Exit(detalhe->DBEdit7);
    // 100.01 x 5.4321 = 543.264321: the cent once, half away from zero
    EXPECT_EQ(t->FieldByName("VALOR_TOTAL").AsCurrency(), R("100.01"));
    EXPECT_EQ(t->FieldByName("VALOR_TITULO").AsCurrency(), R("543.26"));
    EXPECT_EQ(t->FieldByName("VALOR_ATUALIZADO").AsCurrency(), R("543.26"));
    EXPECT_EQ(t->FieldByName("VALOR_ABERTO").AsCurrency(), R("100.01"));
    // the national currency: the amount is the title's
    t->FieldByName("CODIGO_INDICE").SetAsInteger(1);
    detalhe->DBEdit7Exit(detalhe->DBEdit7);
    EXPECT_EQ(t->FieldByName("VALOR_TITULO").AsCurrency(), R("100.01"));
    EXPECT_EQ(t->FieldByName("VALOR_TOTAL").AsCurrency(), R("100.01"));
}

} // namespace

namespace {

// The instalments' collection place is chosen among the companies the user
// may see and shows the company's name.
TEST_F(Campos, InstalmentCollectionPlaceLookup) {
    F_PesquisaGlobal2 = CreateForm<TF_PesquisaGlobal2>(nullptr);
    Titulo(7901, "PV-1", "10.00", "P");
    AbreTodos();
    Vai(7901);
    TF_GerarParcelasContasPagar *p = detalhe->F_Parcelas;
    QStringList vistos;
    dlg->OnModal = [&](TCustomForm *f) {
        auto *l = dynamic_cast<TF_PesquisaGlobal2 *>(f);
        if (!l) return;
        data::TQuery *q = l->Query.get();
        for (q->First(); !q->Eof(); q->Next())
            vistos << q->Fields(0)->AsString();
        q->Locate(q->Fields(0)->FieldName(), 2);
        l->SetModalResult(mrOk);
    };
    p->B_LocalClick(p->B_Local);
    EXPECT_EQ(vistos, (QStringList{"1", "2"}));
    EXPECT_EQ(p->EditEmpresaLocal->Text(), "2");
    EXPECT_EQ(p->Label10->Caption(), "Filial Teste");
    FreeAndNil(F_PesquisaGlobal2);
}

} // namespace
