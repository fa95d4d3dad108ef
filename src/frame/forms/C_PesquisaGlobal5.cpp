/*
 * Shows a lookup over the caller's query and returns one column's value from the row picked. The
 * same form serves call after call, so Open sets the columns, search fields and Pesquisando again
 * before AbreEEscolhe shows it. FormShow then reads Pesquisando to place the focus.
 * B_LocalizaClick reruns the query with the criterion and can accept the dialog by itself through
 * EscolheLinhaUnica.
 */
#include "frame/forms/C_PesquisaGlobal5.h"

#include "frame/K40213_QV52704.h"

#include "frame/forms/C_BaseComum.h"


using namespace ui;

TF_PesquisaGlobal5 *F_PesquisaGlobal5 = nullptr;

// Created once at start-up, owned by the application object.
static const bool registrado_ = basecomum::RegistraDialogo(
    frame::OrdemPesquisaGlobal5, QStringLiteral("F_PesquisaGlobal5"), F_PesquisaGlobal5);

// Whether the result has one row or more is known from its first two rows:
// a long result is not read to its end for it.
void EscolheLinhaUnica(TCustomForm *form, data::TDataSet *ds) {
    int n = ds->IsEmpty() ? 0 : ds->LoadedCount();
    // One loaded row proves nothing while more can be fetched: 1 loaded plus 3 fetched gives 4,
    // and the dialog stays open. With no rows neither branch below runs, so the user can search
    // again.
    if (n == 1 && ds->CanFetchMore()) n += ds->FetchMore();
    if (n == 1)
        form->SetModalResult(mrOk);
    else if (n >= 2)
        ds->First();
}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(TComponent *AOwner)
    : TPesquisaBase(AOwner, pesquisa::Operadores5(), QStringLiteral("&Localizar")) {
    SetName(QStringLiteral("F_PesquisaGlobal5"));
    B_Localiza = PreparaLocaliza();
    B_Localiza->OnClick = [this](TObject *s) { B_LocalizaClick(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
}

void TF_PesquisaGlobal5::FormShow(TObject *) {
    if (Pesquisando) {
        if (Word_Search->CanFocus()) {
            Word_Search->SetFocus();
            Word_Search->SelectAll();
        }
    } else if (DBGrid1->CanFocus()) {
        DBGrid1->SetFocus();
    }
}

void TF_PesquisaGlobal5::B_LocalizaClick(TObject *) {
    basecomum::Ampulheta a;
    if (Pesquisa()) EscolheLinhaUnica(this, Query.get());
}

QVariant TF_PesquisaGlobal5::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString &OrderField) {
    return Open(SQL, {}, ResultField, DefaultField, DefaultOperator, Style, OrderField);
}

QVariant TF_PesquisaGlobal5::Open(const QString &SQL, const QList<QPair<QString, QVariant>> &Valores,
                                  int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                                  const QString &OrderField) {
    // Cleared first, because a true left by an earlier pgWordSearch call would send the focus to
    // the search box in a pgSingle one.
    Pesquisando = false;
    return AbreEEscolhe(pesquisa::EnvolveConsulta5(SQL, OrderField), ResultField, [&] {
        for (int i = 0; i < DBGrid1->Columns()->Count(); ++i) {
            TColumn *c = DBGrid1->Columns()->Items(i);
            if (c->FieldName().compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0)
                c->SetVisible(false);
        }
        MostraBusca(Style == pgWordSearch);
        if (Style == pgWordSearch) {
            PreencheCampos();
            // the default field counts the ROWID column
            ComboBox1->SetItemIndex(DefaultField - 1);
            ComboBox2->SetItemIndex(DefaultOperator - 1);
            int rowid = -1;
            for (int i = 0; i < campos_.size() && rowid < 0; ++i)
                if (campos_.at(i).compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0) rowid = i;
            if (rowid >= 0) {
                // The selection has to follow its column when ROWID goes. With ROWID, COD, NOME
                // and DefaultField 3, atual is 2 and rowid 0, so the new index 1 still means NOME.
                // If ROWID itself was the default, -1 leaves no field chosen.
                const int atual = ComboBox1->ItemIndex();
                // The list and the combo must lose the same position, since the search field is
                // looked up by the combo's index.
                campos_.removeAt(rowid);
                ComboBox1->Items()->Delete(rowid);
                ComboBox1->SetItemIndex(atual > rowid ? atual - 1 : atual == rowid ? -1 : atual);
            }
            Pesquisando = true;
        }
        B_Localiza->SetEnabled(!Word_Search->Text().isEmpty());
    }, Valores);
}
