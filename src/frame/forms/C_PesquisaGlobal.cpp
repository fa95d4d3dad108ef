/*
 * Runs a modal lookup over a query the caller prepares, and holds the dialog-building helpers and
 * the title sort used by grids. Query, ResultField and WordSearch have to be set before Open.
 * Showing the window leads to FormShow, which binds the search word if asked, opens the query and
 * sizes the columns; a search click does the same with the word typed. OK ends the modal loop with
 * the chosen row still current, and Open copies its values before the query is closed.
 */
#include "frame/forms/C_PesquisaGlobal.h"

#include "frame/K40213_QV52704.h"

#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_FiltroSql.h"
#include "frame/forms/C_OrdenacaoTitulo.h"
#include "frame/forms/C_PesquisaSql.h"

#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <algorithm>

using namespace ui;

TF_PesquisaGlobal *F_PesquisaGlobal = nullptr;

// Created once at start-up, owned by the application object.
static const bool registrado_ = basecomum::RegistraDialogo(
    frame::OrdemPesquisaGlobal, QStringLiteral("F_PesquisaGlobal"), F_PesquisaGlobal);

void pesquisa::LigaEscolha(TCustomForm *form, TDBGrid *grid) {
    grid->SetReadOnly(true);
    grid->OnDblClick = [form](TObject *) { form->SetModalResult(mrOk); };
    // The handler present now is copied and still gets the keys not taken here. A handler assigned
    // to the grid after this call replaces the whole chain, Enter and Esc included.
    auto anterior = grid->OnKeyDown;
    grid->OnKeyDown = [form, anterior](TObject *s, Word &Key, TShiftState sh) {
        if (Key == VK_RETURN) {
            // A zeroed key counts as handled, so Enter does nothing further once the dialog is
            // ending.
            Key = 0;
            form->SetModalResult(mrOk);
            return;
        }
        if (Key == VK_ESCAPE) {
            Key = 0;
            form->SetModalResult(mrCancel);
            return;
        }
        if (anterior) anterior(s, Key, sh);
    };
}

// The caller keeps ownership of the query and the data source; they are only named and linked
// here. The toolbar and button pointers come back through the reference parameters, so this must
// run before LigaOkCancela, which sets handlers on those buttons.
void pesquisa::MontaDialogo(TForm *form, int w, int h, data::TQuery *query, data::TDataSource *ds,
                            TPanel *&Panel_ToolBar, TSpeedButton *&B_OK, TSpeedButton *&B_Cancela) {
    form->SetCaption(QStringLiteral("Pesquisa "));
    form->Position = poScreenCenter;
    form->SetBounds(0, 0, w, h);
    query->Name = QStringLiteral("Query");
    query->DatabaseName = QStringLiteral("Data_Base");
    ds->Name = QStringLiteral("DataSource1");
    ds->SetDataSet(query);

    Panel_ToolBar = basecomum::BarraFerramentas(form);
    basecomum::BotoesOkCancela(form, Panel_ToolBar, QStringLiteral("OK"), QStringLiteral("Cancela"), B_OK,
                               B_Cancela);
}

TDBGrid *pesquisa::GradeDeEscolha(TCustomForm *form, data::TDataSource *ds) {
    auto *g = Make<TDBGrid>(form, QStringLiteral("DBGrid1"), form);
    g->SetAlign(alClient);
    g->SetDataSource(ds);
    LigaEscolha(form, g);
    return g;
}

void pesquisa::LigaOkCancela(TCustomForm *form, TPopupMenu *menu, TSpeedButton *B_OK, TSpeedButton *B_Cancela,
                             TMenuItem *&OK1, TMenuItem *&Cancela1) {
    OK1 = AddItem(form, menu, QStringLiteral("OK1"), QStringLiteral("OK"), QStringLiteral("Enter"));
    Cancela1 =
        AddItem(form, menu, QStringLiteral("Cancela1"), QStringLiteral("Cancela"), QStringLiteral("Esc"));
    // Makes a click handler for a given result. The form pointer and the result are held by value,
    // so the handlers remain valid after this method returns.
    auto fecha = [form](TModalResult r) { return [form, r](TObject *) { form->SetModalResult(r); }; };
    B_OK->OnClick = fecha(mrOk);
    B_Cancela->OnClick = fecha(mrCancel);
    OK1->OnClick = fecha(mrOk);
    Cancela1->OnClick = fecha(mrCancel);
}

void pesquisa::EnterClica(TEdit *edit, TMenuItem *const &item) {
    // The handler keeps a reference to the caller's pointer, not a copy, and reads it when the key
    // is pressed. Pass a member that lives as long as the edit; a local variable or a temporary
    // would be gone by then. Any earlier OnKeyDown of the edit is replaced.
    edit->OnKeyDown = [&item](TObject *, Word &Key, TShiftState) {
        if (Key == VK_RETURN) {
            Key = 0;
            item->Click();
        }
    };
}

void CliqueTituloGrid(TDBGrid *Grid, TColumn *Column) {
    // A grid without a source, a dataset that is not a TQuery or a column without a field makes
    // the click do nothing.
    if (!Grid || !Column || !Grid->DataSource()) return;
    auto *q = dynamic_cast<data::TQuery *>(Grid->DataSource()->DataSet());
    if (!q || !Column->Field()) return;
    const QString antes = ordenacao::TextoDasLinhas(q->SQL());
    // The values are taken before the text changes and put back after each replacement of it,
    // ahead of Open, so the sorted query runs with the same parameters as before.
    const std::vector<filtro::Parametro> params = filtro::ParametrosDe(q);
    auto devolve = [&] { filtro::PoeParametros(q, params); };
    // For "select * from t" and the column NOME, the first click adds order by "NOME" ASC with its
    // comment; the second finds that text and writes DESC.
    const QString novo = ordenacao::OrdenaPorClausulas(antes, Column->Field()->FieldName());
    try {
        // the hourglass ends before the message shows
        basecomum::Ampulheta a;
        q->Close();
        q->SQL() = ordenacao::LinhasDoTexto(novo);
        devolve();
        // Opening is the test of the new text: a sort the database refuses throws here and leads
        // to the restoring branch below.
        q->Open();
    } catch (const data::EAbort &) {
        // Handlers are tried in order, so this one must stand before the general one, or a silent
        // abort would show the error message.
        throw;
    } catch (const std::exception &) {
        MessageDlg(QStringLiteral("Erro no filtro!"), mtError, {mbOK});
        q->Close();
        // Goes back to the text and values from before the click, so the user has the former list
        // again. Abort then stops the caller's remaining work with a silent exception.
        q->SQL() = ordenacao::LinhasDoTexto(antes);
        devolve();
        q->Open();
        data::Abort();
    }
}

TF_PesquisaGlobal::TF_PesquisaGlobal(TComponent *AOwner)
    : TForm(AOwner), Query(std::make_unique<data::TQuery>()),
      DataSource1(std::make_unique<data::TDataSource>()) {
    SetName(QStringLiteral("F_PesquisaGlobal"));
    pesquisa::MontaDialogo(this, 600, 420, Query.get(), DataSource1.get(), Panel_ToolBar, B_OK, B_Cancela);

    Panel_Pesquisa = Make<TPanel>(this, QStringLiteral("Panel_Pesquisa"), this);
    Panel_Pesquisa->SetAlign(alTop);
    Panel_Pesquisa->SetHeight(56);
    Word_Search = Make<TEdit>(this, QStringLiteral("Word_Search"), Panel_Pesquisa);
    // Seen only until the first show, as FormShow clears the text.
    Word_Search->SetText(QStringLiteral("%"));
    Word_Search->SetBounds(8, 6, 300, 22);
    B_Pesquisa = Make<TSpeedButton>(this, QStringLiteral("B_Pesquisa"), Panel_Pesquisa);
    B_Pesquisa->SetCaption(QStringLiteral("&Pesquisar"));
    B_Pesquisa->SetBounds(316, 4, 80, 24);
    Label1 = Make<TLabel>(this, QStringLiteral("Label1"), Panel_Pesquisa);
    Label1->SetCaption(QStringLiteral("Modo de Pesquisa:"));
    Label1->SetBounds(8, 34, 110, 16);
    RadioButton1 = Make<TRadioButton>(this, QStringLiteral("RadioButton1"), Panel_Pesquisa);
    RadioButton1->SetCaption(QStringLiteral("Conteúdo"));
    RadioButton1->SetHint(QStringLiteral("Considera o conteúdo do campo para executar a pesquisa"));
    RadioButton1->SetBounds(120, 32, 90, 20);
    RadioButton2 = Make<TRadioButton>(this, QStringLiteral("RadioButton2"), Panel_Pesquisa);
    RadioButton2->SetCaption(QStringLiteral("Iniciado por"));
    RadioButton2->SetHint(QStringLiteral("Considera o início do campo para executar a pesquisa"));
    RadioButton2->SetBounds(212, 32, 100, 20);
    RadioButton3 = Make<TRadioButton>(this, QStringLiteral("RadioButton3"), Panel_Pesquisa);
    RadioButton3->SetCaption(QStringLiteral("Finalizado por"));
    RadioButton3->SetHint(QStringLiteral("Considera o final do campo para executar a pesquisa"));
    RadioButton3->SetBounds(314, 32, 110, 20);
    RadioButton1->SetChecked(true);

    DBGrid1 = pesquisa::GradeDeEscolha(this, DataSource1.get());
    DBGrid1->OnTitleClick = [this](TColumn *c) { DBGrid1TitleClick(c); };

    PopupMenu1 = Make<TPopupMenu>(this, QStringLiteral("PopupMenu1"));
    Pesquisar1 = AddItem(this, PopupMenu1, QStringLiteral("Pesquisar1"), QStringLiteral("&Pesquisar"),
                         QStringLiteral("F3"));
    pesquisa::LigaOkCancela(this, PopupMenu1, B_OK, B_Cancela, OK1, Cancela1);
    DBGrid1->PopupMenu = PopupMenu1;
    PopupMenu2 = Make<TPopupMenu>(this, QStringLiteral("PopupMenu2"));
    Pesquisar2 = AddItem(this, PopupMenu2, QStringLiteral("Pesquisar2"), QStringLiteral("&Localizar"),
                         QStringLiteral("Enter"));
    // Enter is the shortcut of both OK1 and Pesquisar2. Keeping their menus on different controls
    // lets it choose a row in the grid and start a search in this panel.
    Panel_Pesquisa->PopupMenu = PopupMenu2;

    Pesquisar1->OnClick = [this](TObject *s) { B_PesquisaClick(s); };
    Pesquisar2->OnClick = [this](TObject *s) {
        B_PesquisaClick(s);
        // With the focus in the grid after a search, a second Enter picks the current row.
        if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    };
    B_Pesquisa->OnClick = [this](TObject *s) { B_PesquisaClick(s); };
    pesquisa::EnterClica(Word_Search, Pesquisar2);
    OnShow = [this](TObject *s) { FormShow(s); };
}

TF_PesquisaGlobal::~TF_PesquisaGlobal() {
    // Unlinks the source while both objects exist. The members are destroyed after this body,
    // DataSource1 before Query, since it is declared later.
    DataSource1->SetDataSet(nullptr);
}

// What the view's delegate asks for a cell of text alone, laid out once per
// font and text; a cell with a picture or a mark is laid out each time.
static int larguraDaCelula(QTableView *v, const QStyleOptionViewItem &opcao, const QModelIndex &i) {
    QAbstractItemDelegate *d = v->itemDelegateForIndex(i);
    if (i.data(Qt::DecorationRole).isValid() || i.data(Qt::CheckStateRole).isValid())
        return d->sizeHint(opcao, i).width();
    static WidthTable porFonte;
    const QVariant f = i.data(Qt::FontRole);
    // The model's own font wins over the view's, the same choice LarguraPeloConteudo makes when it
    // looks for the longest text.
    return RememberedWidth(porFonte, f.isValid() ? f.value<QFont>() : opcao.font, i.data(Qt::DisplayRole).toString(),
                           [&] { return d->sizeHint(opcao, i).width(); });
}

// Each column as wide as the longest text of the first screenful (within
// bounds), so that names are read whole and not cut to their first word.
// The rows the grid's height holds are measured, not every row read: the
// dialog shows as soon as its first screen is ready. Each text is measured
// once per font (the same first screen comes back on every open), and the
// cell of a column's longest text is the one the view lays out.
static void LarguraPeloConteudo(TDBGrid *g) {
    QTableView *v = g->View();
    QAbstractItemModel *m = v ? v->model() : nullptr;
    if (!m) return;
    const int altura = std::max(1, v->verticalHeader()->defaultSectionSize());
    // The extra row covers one cut off at the bottom: a height of 300 with rows of 20 gives 16. A
    // view without height still measures one row, and the model's row count is the upper limit.
    const int linhas = std::min(m->rowCount(), std::max(1, v->height() / altura + 1));
    QStyleOptionViewItem opcao;
    opcao.initFrom(v);
    opcao.widget = v;
    opcao.font = v->font();
    opcao.locale = v->locale();
    opcao.decorationSize = v->iconSize().isValid() ? v->iconSize() : QSize(16, 16);
    for (int c = 0; c < m->columnCount(); ++c) {
        int maior = -1, largura = 0;
        for (int r = 0; r < linhas; ++r) {
            if (v->isRowHidden(r)) continue;
            const QModelIndex i = m->index(r, c);
            QFont fonte = v->font();
            if (const QVariant f = i.data(Qt::FontRole); f.isValid()) fonte = f.value<QFont>();
            const int w = TextWidth(fonte, i.data(Qt::DisplayRole).toString());
            // The test for a negative maior accepts the first visible row even when its text has
            // no width; otherwise a column of empty texts would never reach the delegate.
            if (w > largura || maior < 0) {
                largura = w;
                maior = r;
            }
        }
        // Stays 0 when no row is visible, and the title alone then decides the width.
        int conteudo = 0;
        if (maior >= 0) {
            const QModelIndex i = m->index(maior, c);
            conteudo = larguraDaCelula(v, opcao, i) + (v->showGrid() ? 1 : 0);
        }
        const int titulo = v->horizontalHeader()->sectionSizeHint(c);
        // Content of 200 under a title of 90 gives 200; 35 and 50 give the minimum of 60; 500 is
        // cut to 420.
        v->setColumnWidth(c, std::clamp(std::max(conteudo, titulo), 60, 420));
    }
}

// The mode number for PalavraPesquisa: 1 for content, 2 for the beginning, 3 for the end. Content
// is also the answer when no button is checked.
static int Modo(const TF_PesquisaGlobal *f) {
    return f->RadioButton2->Checked() ? 2 : f->RadioButton3->Checked() ? 3 : 1;
}

void TF_PesquisaGlobal::FormShow(TObject *) {
    Pesquisar1->SetEnabled(WordSearch);
    // Cleared before the word is bound below, so the first list is read with an empty word and not
    // with the one from the last use.
    Word_Search->SetText(QString());
    if (WordSearch) {
        Panel_Pesquisa->SetVisible(true);
        if (Word_Search->CanFocus()) Word_Search->SetFocus();
        // A query without this parameter is accepted and simply opens unfiltered by the word.
        if (data::TParam *p = Query->Params().FindParam(QStringLiteral("WordSearch")))
            p->SetAsString(pesquisa::PalavraPesquisa(Word_Search->Text(), Modo(this)));
    } else {
        Panel_Pesquisa->SetVisible(false);
    }
    // An open query would keep its old rows; closing it first makes Open run with the new
    // parameter value.
    Query->Close();
    Query->Open();
    // Has to follow Open, since it measures the rows just read.
    LarguraPeloConteudo(DBGrid1);
}

void TF_PesquisaGlobal::B_PesquisaClick(TObject *) {
    if (data::TParam *p = Query->Params().FindParam(QStringLiteral("WordSearch")))
        p->SetAsString(pesquisa::PalavraPesquisa(Word_Search->Text(), Modo(this)));
    Query->Close();
    Query->Open();
    LarguraPeloConteudo(DBGrid1);
}

void TF_PesquisaGlobal::DBGrid1TitleClick(TColumn *Column) {
    CliqueTituloGrid(DBGrid1, Column);
}

QVariant TF_PesquisaGlobal::Open() {
    return basecomum::FechaDepois(Query.get(), [&] {
        QVariant r;
        // ShowModal fires OnShow, so the query is opened during this call. An empty list confirmed
        // with OK gives null.
        if (ShowModal() == mrOk && Query->Active() && !Query->IsEmpty()) {
            // Replaced only when a row is chosen: after a cancel, GetResults still answers with
            // the previous choice.
            Results.clear();
            for (int i = 0; i < Query->FieldCount(); ++i)
                Results << Query->Fields(i)->Value();
            // ResultField 2 reads Fields(1). A number out of range returns null, yet Results has
            // been filled.
            if (ResultField >= 1 && ResultField <= Query->FieldCount())
                r = Query->Fields(ResultField - 1)->Value();
        }
        return r;
    });
}

QVariant TF_PesquisaGlobal::GetResults(int index) const {
    // Counts from 1 like ResultField: index 1 reads the first value, while 0 or an index past the
    // end gives null.
    if (index < 1 || index > Results.size()) return {};
    return Results.at(index - 1);
}
