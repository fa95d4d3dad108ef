/*
 * Runs a list screen that owns its main query, with cached updates, and a second query holding the
 * filter criteria. Showing the form opens the criteria, reads the user's rights and then opens the
 * main query, whose open, post and delete events recompute the buttons. The filter dialog works on
 * a copy of the criteria, which is written back when it is confirmed. Printing and title sorting
 * are handed to shared routines.
 */
#include "frame/forms/C_EntryGrid5.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_DetailGrid2.h"
#include "frame/forms/C_DetailGrid5.h"
#include "frame/forms/C_FiltroGlobal2.h"
#include "frame/forms/C_OrdenacaoTitulo.h"

using namespace ui;

using basecomum::BotaoBarra;

TF_EntryGrid5::TF_EntryGrid5(TComponent *AOwner)
    : TForm(AOwner), MainTable(std::make_unique<data::TQuery>()),
      DS_MainTable(std::make_unique<data::TDataSource>()),
      UPD_MainTable(std::make_unique<data::TUpdateSQL>()),
      Q_Criterio_Filtro2(std::make_unique<data::TQuery>()),
      Upd_Criterio(std::make_unique<data::TUpdateSQL>()) {
    SetName(QStringLiteral("F_EntryGrid5"));
    Position = poScreenCenter;
    MainTable->Name = QStringLiteral("MainTable");
    MainTable->DatabaseName = QStringLiteral("Data_Base");
    MainTable->CachedUpdates = true;
    UPD_MainTable->Name = QStringLiteral("UPD_MainTable");
    MainTable->UpdateObject = UPD_MainTable.get();
    DS_MainTable->Name = QStringLiteral("DS_MainTable");
    DS_MainTable->SetDataSet(MainTable.get());
    // The three events cover the moments when the list can become empty or gain its first row. The
    // handler uses buttons created further down, so MainTable must not be opened inside this
    // constructor.
    MainTable->AfterOpen = [this](data::TDataSet *) { Ativa_Desativa_Botoes(); };
    MainTable->AfterPost = [this](data::TDataSet *) { Ativa_Desativa_Botoes(); };
    MainTable->AfterDelete = [this](data::TDataSet *) { Ativa_Desativa_Botoes(); };
    Q_Criterio_Filtro2->Name = QStringLiteral("Q_Criterio_Filtro2");
    Upd_Criterio->Name = QStringLiteral("Upd_Criterio");
    PreparaQueryCriterio(Q_Criterio_Filtro2.get(), Upd_Criterio.get());

    siLang_EntryGrid5 = Make<TsiLang>(this, QStringLiteral("siLang_EntryGrid5"));
    // The title prefix in Portuguese, Spanish and English; B_PrintClick reads it by the key IDS_0.
    siLang_EntryGrid5->AddString(QStringLiteral("IDS_0"), QStringLiteral("Listagem "),
                                 QStringLiteral("Listado"), QStringLiteral("Report"));
    siLang_EntryGrid5->SetDispatcher(&lang::MainDispatcher());

    basecomum::MontaBarraListagem(this);
    B_Localiza = BotaoBarra(this, Panel_ToolBar, QStringLiteral("B_Localiza"), QStringLiteral("&Localiza"),
                            QStringLiteral("Localiza um registro"), 188);
    B_Pesquisa_Principal =
        BotaoBarra(this, Panel_ToolBar, QStringLiteral("B_Pesquisa_Principal"), QStringLiteral("&Pesquisa"),
                   QStringLiteral("Localiza um registro"), 250);
    // It shares position 250 with B_Filtro, so showing it also means moving one of the two.
    B_Pesquisa_Principal->SetVisible(false);
    B_Filtro = BotaoBarra(this, Panel_ToolBar, QStringLiteral("B_Filtro"), QStringLiteral("&Filtro"),
                          QStringLiteral("Filtra os dados"), 250);
    B_Print = BotaoBarra(this, Panel_ToolBar, QStringLiteral("B_Print"), QStringLiteral("&Imprime"),
                         QStringLiteral("Imprime relatório de conferência"), 312);
    B_Sair = BotaoBarra(this, Panel_ToolBar, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                        QStringLiteral("Fechar a janela"), 374);
    EscapeButton = B_Sair;   // Esc leaves the list as Sair does

    PopupMenu1 = Make<TPopupMenu>(this, QStringLiteral("PopupMenu1"));
    basecomum::MontaMenuListagem(this);
    PopupMenu = PopupMenu1;
    basecomum::LigaListagem(this);
    // These two events are wired here, apart from the shared wiring above.
    B_Localiza->OnClick = [this](TObject *s) { B_LocalizaClick(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
}

TF_EntryGrid5::~TF_EntryGrid5() {
    // The form's controls are destroyed with the base class, after the members of this class.
    // Detaching first keeps the data source from pointing at a query that is going away.
    DS_MainTable->SetDataSet(nullptr);
}

void TF_EntryGrid5::FormCreate(TObject *) {
    EntryGridCriado = true;
}

void TF_EntryGrid5::FormShow(TObject *) {
    // Stays open until FormClose, because B_FiltroClick copies criteria out of it and back into
    // it.
    Q_Criterio_Filtro2->Open();
    Application->ProcessMessages();
    const DireitosTela d = LeDireitos(className());
    // The rights must be stored before MainTable opens, as AfterOpen already uses them to set the
    // buttons.
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
    MainTable->Open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormDestroy(TObject *) {
    MainTable->Close();
}

void TF_EntryGrid5::FormClose(TObject *, TCloseAction &) {
    Q_Criterio_Filtro2->Close();
}

void TF_EntryGrid5::FormKeyPress(TObject *, char &Key) {
    basecomum::EnterComoTab(this, Key, false);
}

void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    B_Novo->SetEnabled(!NO_Insert);
    // Changing, printing and deleting need at least one row. On an empty list with full rights,
    // B_Novo is enabled and the other three are not.
    const bool linhas = MainTable->Active() && !MainTable->IsEmpty();
    // Buttons that a derived screen has hidden keep the enabled state they had.
    if (B_Altera->Visible()) B_Altera->SetEnabled(linhas);
    if (B_Print->Visible()) B_Print->SetEnabled(linhas);
    if (B_Exclui->Visible()) B_Exclui->SetEnabled(linhas && !NO_Delete);
    // Copied last, so that the menu offers the same actions as the toolbar.
    Novo1->SetEnabled(B_Novo->Enabled());
    Altera1->SetEnabled(B_Altera->Enabled());
    Exclui1->SetEnabled(B_Exclui->Enabled());
    Imprime1->SetEnabled(B_Print->Enabled());
}

void TF_EntryGrid5::B_LocalizaClick(TObject *) {
    // Leaving the active control lets its exit handler run; the search itself is left to the
    // derived screen.
    SetActiveControl(nullptr);
}

void TF_EntryGrid5::B_SairClick(TObject *) {
    Close();
}

void TF_EntryGrid5::B_FiltroClick(TObject *) {
    F_FiltroGlobal2 = CreateForm<TF_FiltroGlobal2>(this);
    // Holds a reference to the member pointer, so the dialog is freed and F_FiltroGlobal2 is null
    // again, even after an exception.
    struct Libera {
        TF_FiltroGlobal2 *&f;
        ~Libera() { FreeAndNil(f); }
    } libera{F_FiltroGlobal2};
    CopiaCriterios(Q_Criterio_Filtro2.get(), F_FiltroGlobal2->Q_Criterio.get());
    F_FiltroGlobal2->Filtro(MainTable.get());
    // Copied back just after an OK, so a cancelled dialog leaves the previous criteria for the
    // next use.
    if (F_FiltroGlobal2->OK) CopiaCriterios(F_FiltroGlobal2->Q_Criterio.get(), Q_Criterio_Filtro2.get());
}

void TF_EntryGrid5::B_PrintClick(TObject *) {
    const QString titulo = siLang_EntryGrid5->GetText(QStringLiteral("IDS_0")) + Caption();
    // With the caption "Clientes" and Portuguese active, the title is "Listagem Clientes".
    MostraListagem5(Grid, cxGridTV, cxGridBandTV, titulo);
}

void TF_EntryGrid5::CliqueTitulo(TColumn *Column) {
    OrdenaColunaPorMarcas(Column, int(ordenacao::MarcaFiltro::SemWhereNoTexto));
}

// The sort direction is taken from the view's own indicator: SortOrder 1 gives ASC, any other
// value DESC. A view whose dataset is not a TQuery is ignored.
void TF_EntryGrid5::CliqueTituloCxGrid(TcxGridDBTableView *View, TcxGridDBColumn *Column) {
    if (!View || !Column || !View->DataSource()) return;
    auto *q = dynamic_cast<data::TQuery *>(View->DataSource()->DataSet());
    if (!q) return;
    // the clicked column, with the view's sort indicator
    OrdenaQueryPorMarcas(q, Column->DataBinding()->FieldName(), int(ordenacao::MarcaFiltro::SemWhereNoTexto),
                         Column->SortOrder == 1 ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
}
