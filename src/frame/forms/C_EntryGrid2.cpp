/*
 * Drives a list screen over a query: filters it, sorts it by a title click, prints it and re-reads
 * one row. The unfiltered text is kept in SQL_INICIAL_Filtro, and each filter is built from that
 * text again, so a new criterion replaces the previous one instead of adding to it. The last
 * criterion, order and extra condition are kept in the form and seed the next filter dialog. Title
 * sorting updates the same remembered order, so sorting and filtering stay in step.
 */
#include "frame/forms/C_EntryGrid2.h"
#include "frame/forms/EnterPesquisa.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_DetailGrid2.h"
#include "frame/forms/C_FiltroGlobal.h"
#include "frame/forms/C_OrdenacaoTitulo.h"
#include "frame/forms/U_Listagem.h"

#include <memory>

using namespace ui;

namespace {

using basecomum::Ampulheta;
using basecomum::BotaoBarra;

// Drops every line break at the end, so "SELECT 1\r\n\n" becomes "SELECT 1". Filtra compares texts
// in this form, so that a difference in final breaks alone does not reopen the query.
QString SemQuebraFinal(QString t) {
    while (t.endsWith(QLatin1Char('\n')) || t.endsWith(QLatin1Char('\r')))
        t.chop(1);
    return t;
}

// Whole-text cut sort of a column's query; returns the quoted field.
QString OrdenaTexto(TColumn *Column, bool alterna) {
    // A column without a field, or one whose dataset is not a TQuery, gives an empty text, which
    // both callers take as "nothing was sorted".
    if (!Column || !Column->Field()) return {};
    auto *q = dynamic_cast<data::TQuery *>(Column->Field()->DataSet());
    if (!q) return {};
    const QString campo = Column->Field()->FieldName();
    Ampulheta a;
    const QString novo = ordenacao::OrdenaTextoInteiro(ordenacao::TextoDasLinhas(q->SQL()), campo, alterna);
    basecomum::ReabreCom(q, ordenacao::LinhasDoTexto(novo));
    return ordenacao::CampoEntreAspas(campo);
}

// The browse screen whose filtered query this is, if any.
TF_EntryGrid2 *DonoDoFiltro(data::TDataSet *ds) {
    // The first live form of this type that filters on the query wins; other kinds of form are
    // skipped by the cast.
    for (TCustomForm *f : LiveForms())
        if (auto *e = dynamic_cast<TF_EntryGrid2 *>(f))
            if (e->MainTableFiltro == ds) return e;
    return nullptr;
}

} // namespace

// The caller need not be a TF_EntryGrid2 screen, so the form that must remember the order is
// looked up through the query. With no such form the query is still sorted, just not remembered.
void OrdenaPelaColuna(TDBGrid *, TColumn *Column) {
    const QString q = OrdenaTexto(Column, false);
    if (q.isEmpty()) return;
    if (TF_EntryGrid2 *e = DonoDoFiltro(Column->Field()->DataSet())) e->ULTIMO_ORDER_BY_Filtro = q;
}

TF_EntryGrid2::TF_EntryGrid2(TComponent *AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("F_EntryGrid2"));
    KeyPreview = true;
    Position = poScreenCenter;

    // Must come before the buttons below, because Panel_ToolBar, their parent, is still null until
    // this call. The later buttons sit 62 pixels apart: 188, 250, 312.
    basecomum::MontaBarraListagem(this);
    B_Filtro = BotaoBarra(this, Panel_ToolBar, QStringLiteral("B_Filtro"), QStringLiteral("&Filtro"),
                          QStringLiteral("Filtra os dados"), 188);
    B_Print = BotaoBarra(this, Panel_ToolBar, QStringLiteral("B_Print"), QStringLiteral("&Imprime"),
                         QStringLiteral("Imprime relatório de conferência"), 250);
    // FormShow does not touch this button, so printing stays off until other code enables it.
    B_Print->SetEnabled(false);
    B_Sair = BotaoBarra(this, Panel_ToolBar, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                        QStringLiteral("Fechar a tela"), 312);
    EscapeButton = B_Sair;   // Esc leaves the list as Sair does

    PopupMenu1 = Make<TPopupMenu>(this, QStringLiteral("PopupMenu1"));
    basecomum::MontaMenuListagem(this);
    Permisses1 = AddItem(this, PopupMenu1, QStringLiteral("Permisses1"), QStringLiteral("Permissões"));
    PopupMenu = PopupMenu1;
    // Runs last, when the toolbar buttons and menu items already exist.
    basecomum::LigaListagem(this);
}

void TF_EntryGrid2::FormCreate(TObject *) {
    EntryGridCriado = true;
}

void TF_EntryGrid2::FormShow(TObject *) {
    if (!MainTableFiltro) MainTableFiltro = MainTable;
    // Base text that Filtra and AtualizaValueFields build on.
    if (MainTableFiltro) SQL_INICIAL_Filtro = ordenacao::TextoDasLinhas(MainTableFiltro->SQL());
    Application->ProcessMessages();
    const DireitosTela d = LeDireitos(className());
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
    B_Novo->SetEnabled(!NO_Insert);
    // Without the update right the button stays enabled but is captioned as a view; the handler of
    // the derived screen has to honour NO_Update.
    B_Altera->SetCaption(NO_Update ? QStringLiteral("&Visualiza") : QStringLiteral("&Altera"));
    B_Exclui->SetEnabled(!NO_Delete);
    // The menu items copy the state of the buttons, so they come after the rights have been
    // applied.
    Novo1->SetEnabled(B_Novo->Enabled());
    Altera1->SetEnabled(B_Altera->Enabled());
    Exclui1->SetEnabled(B_Exclui->Enabled());
    if (MainTable) MainTable->Open();
}

void TF_EntryGrid2::FormDestroy(TObject *) {
    if (MainTable) MainTable->Close();
}

void TF_EntryGrid2::FormKeyPress(TObject *, char &Key) {
    if (Key != '\r') return;
    // EnterPesquisa gets the key first and true means it dealt with it. Otherwise the key is
    // cleared, so the control does not see the Enter, and the focus moves on.
    if (basecomum::EnterPesquisa(this, Key)) return;
    Key = 0;
    if (TWinControl *c = ActiveControl()) SelectNext(c, true, true);
}

void TF_EntryGrid2::B_SairClick(TObject *) {
    Close();
}

void TF_EntryGrid2::B_FiltroClick(TObject *) {
    Filtra(nullptr);
}

void TF_EntryGrid2::AplicaFiltro(const QString &Condicao) {
    Filtra(&Condicao);
}

// A null pointer shows the dialog with the last extra condition. A non-null one, even to an empty
// text, runs the dialog hidden with that condition and replaces the remembered one on success.
void TF_EntryGrid2::Filtra(const QString *condicao) {
    if (!MainTableFiltro) MainTableFiltro = MainTable;
    if (!MainTableFiltro) return;
    // AplicaFiltro can be called before FormShow has taken the base text.
    if (SQL_INICIAL_Filtro.isEmpty()) SQL_INICIAL_Filtro = ordenacao::TextoDasLinhas(MainTableFiltro->SQL());
    const QString antes = MainTableFiltro->SQLText();
    // The deleter calls Free, so the dialog is released on every return and on an exception.
    std::unique_ptr<TF_FiltroGlobal, void (*)(TF_FiltroGlobal *)> dlg(CreateForm<TF_FiltroGlobal>(nullptr),
                                                                      [](TF_FiltroGlobal *f) { f->Free(); });
    dlg->SQL_MAINTABLE = SQL_INICIAL_Filtro;
    dlg->MemoWhere->SetText(ULTIMO_CRITERIO_Filtro);
    dlg->CONDICAO_EXTRA = condicao ? *condicao : ULTIMA_CONDICAO_EXTRA;
    dlg->ListFieldOrderSelect->Items()->Assign(filtro::LeCommaText(ULTIMO_ORDER_BY_Filtro));
    const QString novo = dlg->Filtro(MainTableFiltro, condicao != nullptr);
    if (condicao && !dlg->Confirmado()) return; // the dialog showed why
    // Everything still needed is copied out here, because the reset below destroys the dialog and
    // its controls.
    const QString criterio = dlg->MemoWhere->Text();
    const QString ordem = filtro::EscreveCommaText(dlg->ListFieldOrderSelect->Items()->List());
    const std::vector<filtro::Parametro> params = dlg->ParametersValues;
    const QString extra = dlg->CONDICAO_EXTRA;
    dlg.reset();
    if (condicao) ULTIMA_CONDICAO_EXTRA = extra;
    // A cancelled dialog returns the current text, so it also ends here, with the query left open
    // and the last criterion and order unchanged.
    if (SemQuebraFinal(novo).compare(SemQuebraFinal(antes), Qt::CaseInsensitive) == 0) return;
    ULTIMO_CRITERIO_Filtro = criterio;
    ULTIMO_ORDER_BY_Filtro = ordem;
    Ampulheta a;
    MainTableFiltro->Close();
    MainTableFiltro->SQL() = ordenacao::LinhasDoTexto(novo);
    // Parameters belong to the SQL text, so they are filled after the new text is set and before
    // the query opens.
    filtro::PoeParametros(MainTableFiltro, params);
    MainTableFiltro->Open();
}

void TF_EntryGrid2::B_PrintClick(TObject *) {
    const QString titulo = QStringLiteral("Listagem ") + Caption();
    if (Grid) {
        F_Listagem = new TF_Listagem();
        // The destructor frees the report and clears the global pointer, also when building or
        // previewing it throws.
        struct Libera {
            ~Libera() {
                delete F_Listagem;
                F_Listagem = nullptr;
            }
        } libera;
        F_Listagem->CriaRelatorio(Grid);
        F_Listagem->QRLabel1->Caption = titulo;
        F_Listagem->PreviewModal();
    } else {
        MostraListagem5(nullptr, cxGridTV, cxGridBandTV, titulo);
    }
}

void MostraListagem5(TDBGrid *grid, TcxGridDBTableView *view, TcxGridDBTableView *bandas,
                     const QString &titulo) {
    if (!grid && !view && !bandas) return;
    F_Listagem5 = new TF_Listagem5();
    struct Libera {
        ~Libera() {
            delete F_Listagem5;
            F_Listagem5 = nullptr;
        }
    } libera;
    if (grid)
        F_Listagem5->CriaRelatorio(grid);
    else if (view)
        F_Listagem5->CriaRelatorio(view);
    else
        F_Listagem5->CriaRelatorioBandas(bandas);
    F_Listagem5->QRLabel1->Caption = titulo;
    F_Listagem5->Preview();
}

void TF_EntryGrid2::OnCliqueTitulo(TColumn *Column) {
    const QString q = OrdenaTexto(Column, true);
    // An order on some other query of the screen is not remembered, since the filter would apply
    // it to the wrong fields.
    if (!q.isEmpty() && Column->Field()->DataSet() == MainTableFiltro) ULTIMO_ORDER_BY_Filtro = q;
}

void TF_EntryGrid2::AtualizaValueFields(const QString &ChaveUnica) {
    if (!MainTable || !MainTable->Active() || MainTable->IsEmpty()) return;
    // A column name cannot be bound as a parameter and is joined into the SQL below, so it has to
    // pass as a plain column name first.
    if (!NomeDeColunaValido(ChaveUnica))
        throw data::Exception(QStringLiteral("Nome de campo inválido: %1").arg(ChaveUnica));
    auto q = std::make_unique<data::TQuery>();
    q->DatabaseName = QStringLiteral("Data_Base");
    q->SQL() << QStringLiteral("SELECT * FROM ( ") << SQL_INICIAL_Filtro << QStringLiteral(" ) X")
             << QStringLiteral(" WHERE ") + ChaveUnica + QStringLiteral(" = :pChaveUnica");
    data::TField &chave = MainTable->FieldByName(ChaveUnica);
    // Parameters are matched by position, as the initial query stands before the key condition.
    // With two parameters in the initial query, 0 and 1 take their values from MainTable and 2 is
    // pChaveUnica, which takes the key of the current row.
    for (int i = 0; i < q->Params().Count(); ++i) {
        data::TParam &p = q->Params()[i];
        if (p.Name.compare(QLatin1String("pChaveUnica"), Qt::CaseInsensitive) == 0) {
            p.DataType = chave.DataType();
            p.Value = chave.Value();
        } else if (i < MainTable->Params().Count()) {
            p.DataType = MainTable->Params()[i].DataType;
            p.Value = MainTable->Params()[i].Value;
        }
    }
    q->Open();
    // The row no longer exists in the database: the grid keeps what it shows.
    if (q->Eof()) return;
    // the row is refreshed in the cache only: nothing is written to the table
    data::TUpdateSQL proprio;
    // Without an update object of its own, MainTable borrows the local one, which dies with this
    // call; both exits therefore put the old pointer back.
    data::TUpdateSQL *upd = MainTable->UpdateObject ? MainTable->UpdateObject : &proprio;
    const QStringList modifica = upd->ModifySQL;
    data::TUpdateSQL *antes = MainTable->UpdateObject;
    const bool cache = MainTable->CachedUpdates;
    try {
        MainTable->UpdateObject = upd;
        // ApplyUpdates would run the real update here, so its statement is swapped for a bare
        // comment until the row is posted.
        upd->ModifySQL = {QStringLiteral("/* linha relida: nada a gravar */")};
        MainTable->CachedUpdates = true;
        MainTable->Edit();
        // Columns are paired by position, and the smaller count protects against one side having
        // more fields.
        const int n = std::min(q->FieldCount(), MainTable->FieldCount());
        for (int i = 0; i < n; ++i) {
            data::TField *f = MainTable->Fields(i);
            if (!f->Calculated && !f->ReadOnly) f->SetValue(q->Fields(i)->Value());
        }
        MainTable->Post();
        MainTable->ApplyUpdates();
        MainTable->CommitUpdates();
    } catch (...) {
        upd->ModifySQL = modifica;
        MainTable->UpdateObject = antes;
        MainTable->CachedUpdates = cache;
        throw;
    }
    upd->ModifySQL = modifica;
    MainTable->UpdateObject = antes;
    MainTable->CachedUpdates = cache;
}
