/*
 * Runs a modal window that inserts, edits or shows one row of a dataset lent by the caller. The
 * three public entry methods differ just in the letter they give to Entra, which stores it with
 * the dataset and opens the window. FormActivate then puts the dataset in the matching state, and
 * B_OKClick uses the same letter to decide whether to post and whether to close. The dataset must
 * stay alive until ShowModal returns.
 */
#include "frame/forms/C_Detail_Grid.h"

#include "frame/forms/C_BaseComum.h"

using namespace ui;

TF_Detail_Grid::TF_Detail_Grid(TComponent *AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("F_Detail_Grid"));
    SetCaption(QStringLiteral("Inserir o nome"));
    KeyPreview = true;
    Position = poScreenCenter;
    Panel_ToolBar = basecomum::BarraFerramentas(this);
    Panel_ToolBar->SetColor(TColor(16752029));
    Panel_TopToolBar = Make<TPanel>(this, QStringLiteral("Panel_TopToolBar"), Panel_ToolBar);
    Panel_TopToolBar->SetAlign(alTop);
    Panel_TopToolBar->SetHeight(2);
    B_OK = Make<TSpeedButton>(this, QStringLiteral("B_OK"), Panel_ToolBar);
    B_OK->SetCaption(QStringLiteral("&OK"));
    B_OK->SetBounds(2, 4, 60, 30);
    B_Cancela = Make<TSpeedButton>(this, QStringLiteral("B_Cancela"), Panel_ToolBar);
    B_Cancela->SetCaption(QStringLiteral("&Cancela"));
    B_Cancela->SetBounds(64, 4, 60, 30);
    // The lambdas call virtual handlers, so a derived screen changes a button or form event by
    // overriding the method, without wiring it again.
    B_OK->OnClick = [this](TObject *s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](TObject *s) { B_CancelaClick(s); };
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    OnKeyPress = [this](TObject *s, char &k) { FormKeyPress(s, k); };
}

void TF_Detail_Grid::Entra(char letra, data::TDataSet *DataSet) {
    // Both fields are set before ShowModal because FormActivate reads them while the modal call is
    // running.
    operation = letra;
    MainTable = DataSet;
    ShowModal();
}

void TF_Detail_Grid::NovoRegistro(data::TDataSet *DataSet) {
    Entra('N', DataSet);
}
void TF_Detail_Grid::AlteraRegistro(data::TDataSet *DataSet) {
    Entra('A', DataSet);
}
void TF_Detail_Grid::ConsultaRegistro(data::TDataSet *DataSet) {
    Entra('C', DataSet);
}

void TF_Detail_Grid::Foca() {
    // FirstTabField is optional: when it is null or cannot take the focus, the focus stays where
    // it is.
    if (FirstTabField && FirstTabField->CanFocus()) FirstTabField->SetFocus();
}

void TF_Detail_Grid::CancelaPendente() {
    basecomum::CancelaEdicao(MainTable);
}

void TF_Detail_Grid::FormActivate(TObject *) {
    press_ok = false;
    if (!MainTable) {
        // without a dataset the window has nothing to work on: it closes
        // instead of ending the host's application
        MessageDlg(QStringLiteral("Procedimento inválido de ativação do formulário."), mtError, {mbOK});
        SetModalResult(mrCancel);
        return;
    }
    switch (operation) {
    case 'N':
        MainTable->Insert();
        Foca();
        break;
    case 'A':
        MainTable->Edit();
        Foca();
        break;
    case 'C': {
        // View mode leaves the dataset state alone and instead disables the focusable controls of
        // the tab order, so the row can be read but not typed over.
        std::vector<TWinControl *> lista;
        GetTabOrderList(lista);
        for (TWinControl *c : lista)
            if (c->CanFocus()) c->SetEnabled(false);
        B_OK->SetEnabled(true);
        break;
    }
    default:
        break;
    }
}

void TF_Detail_Grid::B_OKClick(TObject *) {
    press_ok = true;
    switch (operation) {
    case 'N':
        MainTable->Post();
        MainTable->Refresh();
        MainTable->Insert();
        Foca();
        break;
    case 'A':
        MainTable->Post();
        MainTable->Refresh();
        Close();
        break;
    // Any letter other than N and A, such as C for viewing, closes without posting.
    default:
        Close();
        break;
    }
}

void TF_Detail_Grid::B_CancelaClick(TObject *) {
    CancelaPendente();
    Close();
}

void TF_Detail_Grid::FormClose(TObject *, TCloseAction &) {
    if (!press_ok) CancelaPendente();
}

void TF_Detail_Grid::FormKeyPress(TObject *, char &Key) {
    basecomum::EnterComoTab(this, Key, true);
}
