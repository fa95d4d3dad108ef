#include "frame/forms/C_EntryGrid5.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_DetailGrid2.h"
#include "frame/forms/C_DetailGrid5.h"
#include "frame/forms/C_FiltroGlobal2.h"
#include "frame/forms/C_OrdenacaoTitulo.h"

using namespace ui;

static TSpeedButton *Botao(TComponent *owner, TWinControl *parent, const QString &name,
                           const QString &caption, const QString &hint, int x) {
    auto *b = Make<TSpeedButton>(owner, name, parent);
    b->SetCaption(caption);
    b->SetHint(hint);
    b->ShowHint = true;
    b->SetBounds(x, 2, 60, 32);
    return b;
}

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
    MainTable->AfterOpen = [this](data::TDataSet *) { Ativa_Desativa_Botoes(); };
    MainTable->AfterPost = [this](data::TDataSet *) { Ativa_Desativa_Botoes(); };
    MainTable->AfterDelete = [this](data::TDataSet *) { Ativa_Desativa_Botoes(); };
    Q_Criterio_Filtro2->Name = QStringLiteral("Q_Criterio_Filtro2");
    Upd_Criterio->Name = QStringLiteral("Upd_Criterio");
    PreparaQueryCriterio(Q_Criterio_Filtro2.get(), Upd_Criterio.get());

    siLang_EntryGrid5 = Make<TsiLang>(this, QStringLiteral("siLang_EntryGrid5"));
    siLang_EntryGrid5->AddString(QStringLiteral("IDS_0"), QStringLiteral("Listagem "),
                                 QStringLiteral("Listado"), QStringLiteral("Report"));
    siLang_EntryGrid5->SetDispatcher(&lang::MainDispatcher());

    Panel_ToolBar = Make<TPanel>(this, QStringLiteral("Panel_ToolBar"), this);
    Panel_ToolBar->SetAlign(alTop);
    Panel_ToolBar->SetHeight(37);
    Panel_ToolBar->SetColor(clWhite);
    B_Novo = Botao(this, Panel_ToolBar, QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                   QStringLiteral("Cria um novo registro"), 2);
    B_Altera = Botao(this, Panel_ToolBar, QStringLiteral("B_Altera"), QStringLiteral("&Altera"),
                     QStringLiteral("Altera o registro corrente"), 64);
    B_Exclui = Botao(this, Panel_ToolBar, QStringLiteral("B_Exclui"), QStringLiteral("&Exclui"),
                     QStringLiteral("Exclui o registro corrente"), 126);
    B_Localiza = Botao(this, Panel_ToolBar, QStringLiteral("B_Localiza"), QStringLiteral("&Localiza"),
                       QStringLiteral("Localiza um registro"), 188);
    B_Pesquisa_Principal = Botao(this, Panel_ToolBar, QStringLiteral("B_Pesquisa_Principal"),
                                 QStringLiteral("&Pesquisa"), QStringLiteral("Localiza um registro"), 250);
    B_Pesquisa_Principal->SetVisible(false);
    B_Filtro = Botao(this, Panel_ToolBar, QStringLiteral("B_Filtro"), QStringLiteral("&Filtro"),
                     QStringLiteral("Filtra os dados"), 250);
    B_Print = Botao(this, Panel_ToolBar, QStringLiteral("B_Print"), QStringLiteral("&Imprime"),
                    QStringLiteral("Imprime relatório de conferência"), 312);
    B_Sair = Botao(this, Panel_ToolBar, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                   QStringLiteral("Fechar a janela"), 374);

    PopupMenu1 = Make<TPopupMenu>(this, QStringLiteral("PopupMenu1"));
    Novo1 =
        AddItem(this, PopupMenu1, QStringLiteral("Novo1"), QStringLiteral("&Novo"), QStringLiteral("Ins"));
    Altera1 = AddItem(this, PopupMenu1, QStringLiteral("Altera1"), QStringLiteral("&Altera"),
                      QStringLiteral("Alt+Enter"));
    Exclui1 = AddItem(this, PopupMenu1, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"),
                      QStringLiteral("Ctrl+Del"));
    Filtro1 = AddItem(this, PopupMenu1, QStringLiteral("Filtro1"), QStringLiteral("&Filtro"),
                      QStringLiteral("Ctrl+F"));
    Imprime1 = AddItem(this, PopupMenu1, QStringLiteral("Imprime1"), QStringLiteral("&Imprime"),
                       QStringLiteral("Ctrl+P"));
    Sair1 =
        AddItem(this, PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("&Sair"), QStringLiteral("Alt+F4"));
    PopupMenu = PopupMenu1;

    B_Novo->OnClick = [this](TObject *s) { B_NovoClick(s); };
    B_Altera->OnClick = [this](TObject *s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](TObject *s) { B_ExcluiClick(s); };
    B_Localiza->OnClick = [this](TObject *s) { B_LocalizaClick(s); };
    B_Filtro->OnClick = [this](TObject *s) { B_FiltroClick(s); };
    B_Print->OnClick = [this](TObject *s) { B_PrintClick(s); };
    B_Sair->OnClick = [this](TObject *s) { B_SairClick(s); };
    Novo1->OnClick = [this](TObject *) { B_Novo->Click(); };
    Altera1->OnClick = [this](TObject *) { B_Altera->Click(); };
    Exclui1->OnClick = [this](TObject *) { B_Exclui->Click(); };
    Filtro1->OnClick = [this](TObject *) { B_Filtro->Click(); };
    Imprime1->OnClick = [this](TObject *) { B_Print->Click(); };
    Sair1->OnClick = [this](TObject *) { B_Sair->Click(); };

    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
    OnDestroy = [this](TObject *s) { FormDestroy(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    OnKeyPress = [this](TObject *s, char &k) { FormKeyPress(s, k); };
}

TF_EntryGrid5::~TF_EntryGrid5() {
    DS_MainTable->SetDataSet(nullptr);
}

void TF_EntryGrid5::FormCreate(TObject *) {
    EntryGridCriado = true;
}

void TF_EntryGrid5::FormShow(TObject *) {
    Q_Criterio_Filtro2->Open();
    Application->ProcessMessages();
    const DireitosTela d = LeDireitos(className());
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
    if (Key != '\r') return;
    TWinControl *c = ActiveControl();
    if (!c) return;
    if (auto *g = dynamic_cast<TCustomDBGrid *>(c)) {
        const int n = g->Columns()->Count();
        if (n > 0) g->SetSelectedIndex((g->SelectedIndex() + 1) % n);
        return;
    }
    Key = 0;
    SelectNext(c, true, true);
}

void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    B_Novo->SetEnabled(!NO_Insert);
    const bool linhas = MainTable->Active() && !MainTable->IsEmpty();
    if (B_Altera->Visible()) B_Altera->SetEnabled(linhas);
    if (B_Print->Visible()) B_Print->SetEnabled(linhas);
    if (B_Exclui->Visible()) B_Exclui->SetEnabled(linhas && !NO_Delete);
    Novo1->SetEnabled(B_Novo->Enabled());
    Altera1->SetEnabled(B_Altera->Enabled());
    Exclui1->SetEnabled(B_Exclui->Enabled());
    Imprime1->SetEnabled(B_Print->Enabled());
}

void TF_EntryGrid5::B_LocalizaClick(TObject *) {
    SetActiveControl(nullptr);
}

void TF_EntryGrid5::B_SairClick(TObject *) {
    Close();
}

void TF_EntryGrid5::B_FiltroClick(TObject *) {
    F_FiltroGlobal2 = CreateForm<TF_FiltroGlobal2>(this);
    struct Libera {
        TF_FiltroGlobal2 *&f;
        ~Libera() { FreeAndNil(f); }
    } libera{F_FiltroGlobal2};
    CopiaCriterios(Q_Criterio_Filtro2.get(), F_FiltroGlobal2->Q_Criterio.get());
    F_FiltroGlobal2->Filtro(MainTable.get());
    if (F_FiltroGlobal2->OK) CopiaCriterios(F_FiltroGlobal2->Q_Criterio.get(), Q_Criterio_Filtro2.get());
}

void TF_EntryGrid5::B_PrintClick(TObject *) {
    const QString titulo = siLang_EntryGrid5->GetText(QStringLiteral("IDS_0")) + Caption();
    if (Grid)
        MostraListagem5(nullptr, Grid, titulo);
    else if (cxGridTV || cxGridBandTV)
        MostraListagem5(cxGridTV ? cxGridTV : cxGridBandTV, nullptr, titulo);
}

void TF_EntryGrid5::CliqueTitulo(TColumn *Column) {
    OrdenaColunaPorMarcas(Column, int(ordenacao::MarcaFiltro::SemWhereNoTexto));
}

void TF_EntryGrid5::CliqueTituloCxGrid(TcxGridDBTableView *View, TcxGridDBColumn *Column) {
    if (!View || !Column || !View->DataSource()) return;
    auto *q = dynamic_cast<data::TQuery *>(View->DataSource()->DataSet());
    if (!q) return;
    // the clicked column, with the view's sort indicator
    const QString campo = Column->DataBinding()->FieldName();
    const QString direcao = Column->SortOrder == 1 ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    const TCursor antes = Screen->Cursor();
    Screen->SetCursor(crHourGlass);
    try {
        const QStringList linhas =
            ordenacao::OrdenaPorMarcas(q->SQL(), campo, ordenacao::MarcaFiltro::SemWhereNoTexto, direcao);
        q->Close();
        q->SQL() = linhas;
        q->Open();
    } catch (...) {
        Screen->SetCursor(antes);
        throw;
    }
    Screen->SetCursor(antes);
}
