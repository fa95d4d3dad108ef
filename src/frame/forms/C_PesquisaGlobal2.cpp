/*
 * Lets the user pick a column, an operator, a word and a letter case, and writes the search into
 * the query as a WHERE condition. AbreEEscolhe sets the text and its values, opens the query so
 * that its fields are known, runs the caller's preparation and then shows the dialog. A search
 * click ends in Pesquisa, which rebuilds the text and reopens the query. The position in ComboBox1
 * is the link between what is shown and campos_, so PreencheCampos fills both together.
 */
#include "frame/forms/C_PesquisaGlobal2.h"

#include "frame/K40213_QV52704.h"

#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_DetailGrid5.h"
#include "frame/forms/C_FiltroSql.h"
#include "frame/forms/C_OrdenacaoTitulo.h"
#include "frame/forms/C_PesquisaGlobal.h"

using namespace ui;

TF_PesquisaGlobal2 *F_PesquisaGlobal2 = nullptr;

// Created once at start-up, owned by the application object.
static const bool registrado_ = basecomum::RegistraDialogo(
    frame::OrdemPesquisaGlobal2, QStringLiteral("F_PesquisaGlobal2"), F_PesquisaGlobal2);

TPesquisaBase::TPesquisaBase(TComponent *AOwner, const QStringList &operadores, const QString &captionBusca)
    : TForm(AOwner), Query(std::make_unique<data::TQuery>()),
      DataSource1(std::make_unique<data::TDataSource>()), operadores_(operadores) {
    pesquisa::MontaDialogo(this, 640, 440, Query.get(), DataSource1.get(), Panel_ToolBar, B_OK, B_Cancela);

    Panel_Pesquisa = Make<TPanel>(this, QStringLiteral("Panel_Pesquisa"), this);
    Panel_Pesquisa->SetAlign(alTop);
    Panel_Pesquisa->SetHeight(60);
    ComboBox1 = Make<TComboBox>(this, QStringLiteral("ComboBox1"), Panel_Pesquisa);
    ComboBox1->SetStyle(csDropDownList);
    ComboBox1->SetBounds(8, 6, 160, 22);
    ComboBox2 = Make<TComboBox>(this, QStringLiteral("ComboBox2"), Panel_Pesquisa);
    ComboBox2->SetStyle(csDropDownList);
    // Pesquisa reads operadores_ by the position chosen here, so this list and that member must
    // keep the same order.
    ComboBox2->Items()->Assign(operadores);
    ComboBox2->SetBounds(172, 6, 100, 22);
    Word_Search = Make<TEdit>(this, QStringLiteral("Word_Search"), Panel_Pesquisa);
    Word_Search->SetBounds(276, 6, 240, 22);
    // The component's name follows the caption, B_Localiza for "&Localizar" and B_Pesquisa
    // otherwise, but the member is B_Pesquisa in both cases.
    B_Pesquisa =
        Make<TSpeedButton>(this,
                           captionBusca == QLatin1String("&Localizar") ? QStringLiteral("B_Localiza")
                                                                       : QStringLiteral("B_Pesquisa"),
                           Panel_Pesquisa);
    B_Pesquisa->SetCaption(captionBusca);
    B_Pesquisa->SetBounds(520, 4, 90, 24);
    RadioMaiuscula = Make<TRadioButton>(this, QStringLiteral("RadioMaiuscula"), Panel_Pesquisa);
    RadioMaiuscula->SetCaption(QStringLiteral("&Maiúsculas"));
    RadioMaiuscula->SetBounds(8, 34, 100, 20);
    RadioMinuscula = Make<TRadioButton>(this, QStringLiteral("RadioMinuscula"), Panel_Pesquisa);
    RadioMinuscula->SetCaption(QStringLiteral("Mi&núsculas"));
    RadioMinuscula->SetBounds(112, 34, 100, 20);
    RadioIdentico = Make<TRadioButton>(this, QStringLiteral("RadioIdentico"), Panel_Pesquisa);
    RadioIdentico->SetCaption(QStringLiteral("&Idêntico"));
    RadioIdentico->SetBounds(216, 34, 100, 20);
    RadioMaiuscula->SetChecked(true);

    DBGrid1 = pesquisa::GradeDeEscolha(this, DataSource1.get());
    DBGrid1->OnTitleClick = [this](TColumn *c) { DBGrid1TitleClick(c); };

    PopupMenu1 = Make<TPopupMenu>(this, QStringLiteral("PopupMenu1"));
    Pesquisar1 = AddItem(this, PopupMenu1, QStringLiteral("Pesquisar1"), captionBusca, QStringLiteral("F3"));
    pesquisa::LigaOkCancela(this, PopupMenu1, B_OK, B_Cancela, OK1, Cancela1);
    PopupMenu = PopupMenu1;
    PopupMenu2 = Make<TPopupMenu>(this, QStringLiteral("PopupMenu2"));
    Localizar1 = AddItem(this, PopupMenu2, QStringLiteral("Localizar1"), QStringLiteral("&Localizar"),
                         QStringLiteral("Enter"));
    Word_Search->PopupMenu = PopupMenu2;

    // The search handler is attached to the button later, by the derived class. Going through
    // Click means the menu items run whatever handler the button has at that moment.
    Pesquisar1->OnClick = [this](TObject *) { B_Pesquisa->Click(); };
    Localizar1->OnClick = [this](TObject *) {
        B_Pesquisa->Click();
        if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    };
    // Enter in the word field thus searches and moves on to the grid, where the next Enter chooses
    // the row.
    pesquisa::EnterClica(Word_Search, Localizar1);
}

TPesquisaBase::~TPesquisaBase() {
    // Done while both objects exist; the smart pointers free them only after this body.
    DataSource1->SetDataSet(nullptr);
}

void TPesquisaBase::DBGrid1TitleClick(TColumn *Column) {
    OrdenaColunaPorMarcas(Column, int(ordenacao::MarcaFiltro::Nenhuma));
}

// The query needs its fields by now, which is why AbreEEscolhe opens it before the preparation
// runs. With ID, NOME and CIDADE and ID left out, item 0 stands for NOME, so positions count
// within the shortened list.
void TPesquisaBase::PreencheCampos(const QStringList &semEstes) {
    campos_.clear();
    // The list reads as the grid's headers do; the search keeps the names.
    QStringList titulos;
    for (int i = 0; i < Query->FieldCount(); ++i) {
        const QString n = Query->Fields(i)->FieldName();
        if (semEstes.contains(n, Qt::CaseInsensitive)) continue;
        campos_ << n;
        titulos << FieldTitle(Query->Fields(i));
    }
    ComboBox1->Items()->Assign(titulos);
}

pesquisa::Caixa TPesquisaBase::CaixaEscolhida() const {
    if (RadioMinuscula->Checked()) return pesquisa::Caixa::Minusculas;
    if (RadioIdentico->Checked()) return pesquisa::Caixa::Identico;
    // Upper case is the answer when neither of the other two buttons is checked.
    return pesquisa::Caixa::Maiusculas;
}

void TPesquisaBase::MostraBusca(bool mostra) {
    B_Pesquisa->SetVisible(mostra);
    Panel_Pesquisa->SetVisible(mostra);
    // Hiding the panel does not reach this item, which sits on the form's own menu with F3, so it
    // is disabled separately.
    Pesquisar1->SetEnabled(mostra);
}

TSpeedButton *TPesquisaBase::PreparaLocaliza() {
    B_Pesquisa->SetHint(QStringLiteral("Localiza um registro"));
    B_Pesquisa->ShowHint = true;
    // Starts disabled and then follows the word field: the first character typed enables the
    // button and clearing the field disables it again.
    B_Pesquisa->SetEnabled(false);
    Pesquisar1->SetCaption(QStringLiteral("&Localizar"));
    Localizar1->SetCaption(QStringLiteral("Localizar"));
    Word_Search->OnChange = [this](TObject *) { B_Pesquisa->SetEnabled(!Word_Search->Text().isEmpty()); };
    return B_Pesquisa;
}

QVariant TPesquisaBase::AbreEEscolhe(const QStringList &sql, int ResultField,
                                     const std::function<void()> &prepara,
                                     const QList<QPair<QString, QVariant>> &valores) {
    Query->Close();
    Query->SQL() = sql;
    // The parameters belong to the text, so the values can only be set once the new SQL is in
    // place.
    for (const auto &[nome, valor] : valores)
        Query->ParamByName(nome).SetValue(valor);
    return basecomum::FechaDepois(Query.get(), [&] {
        QVariant r;
        Query->Open();
        // Runs between Open and ShowModal: the fields are available and the controls can still be
        // changed before the user sees them.
        prepara();
        // ResultField counts from 1, so 3 reads Fields(2); a cancel, an empty list or a number out
        // of range returns null.
        if (ShowModal() == mrOk && Query->Active() && !Query->IsEmpty() && ResultField >= 1 &&
            ResultField <= Query->FieldCount())
            r = Query->Fields(ResultField - 1)->Value();
        return r;
    });
}

bool TPesquisaBase::Pesquisa(const QString &linhaExtra) {
    const int i = ComboBox1->ItemIndex();
    // Without a chosen column the method returns false and leaves the open query as it is.
    if (i < 0 || i >= campos_.size()) return false;
    const int o = ComboBox2->ItemIndex();
    // A missing choice of operator falls back to equality.
    const QString op = o >= 0 && o < operadores_.size() ? operadores_.at(o) : QStringLiteral("=");
    const pesquisa::Caixa caixa = CaixaEscolhida();
    const data::TField *f = Query->FindField(campos_.at(i));
    // A field the query does not know is treated as text.
    const bool texto = !f || filtro::ClasseDoTipo(f->DataType()) == filtro::ClasseCampo::Texto;
    // The word typed goes bound, never into the text; its parameter takes a
    // name the caller's query does not use.
    const QStringList ocupados =
        data::ParseSql(pesquisa::AplicaPesquisa(Query->SQL(), QString()).join(QLatin1Char('\n'))).names;
    int contador = 0;
    const QString nome = filtro::NovoNomeParametro(QStringLiteral("pPesquisa"), contador, ocupados);
    // The same caixa is applied to the word here and to the column below, so both sides are
    // compared in the same letter case. pred carries the piece of SQL that names the parameter and
    // the value to bind to it.
    const pesquisa::PredicadoLigado pred = Predicado(op, pesquisa::ValorNaCaixa(Word_Search->Text(), caixa), nome);
    const QString condicao = QStringLiteral("WHERE ") +
                             pesquisa::ExpressaoColuna(campos_.at(i), caixa, texto, op) + QLatin1Char(' ') +
                             pred.texto;
    QStringList linhas = pesquisa::AplicaPesquisa(Query->SQL(), condicao);
    if (!linhaExtra.isEmpty()) linhas << linhaExtra;
    Query->Close();
    Query->SQL() = linhas;
    // Fetched after the SQL is replaced, because only the new text contains this name. The value
    // is bound as a string whatever the column's type; that difference is passed to
    // ExpressaoColuna through texto.
    data::TParam &p = Query->ParamByName(nome);
    p.Value = pred.valor;
    p.DataType = data::TFieldType::ftString;
    Query->Open();
    return true;
}

// ---------------------------------------------------------------- TF_PesquisaGlobal2

TF_PesquisaGlobal2::TF_PesquisaGlobal2(TComponent *AOwner)
    : TPesquisaBase(AOwner, pesquisa::Operadores2(), QStringLiteral("&Pesquisar")) {
    SetName(QStringLiteral("F_PesquisaGlobal2"));
    B_Pesquisa->OnClick = [this](TObject *s) { B_PesquisaClick(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
}

void TF_PesquisaGlobal2::FormShow(TObject *) {
    // Only the focus is set: AbreEEscolhe has already opened the query when the window appears.
    if (Word_Search->CanFocus()) Word_Search->SetFocus();
}

void TF_PesquisaGlobal2::B_PesquisaClick(TObject *) {
    // Lives to the end of the method, so the hourglass covers the whole search, including the
    // reopening.
    basecomum::Ampulheta a;
    Pesquisa();
}

QVariant TF_PesquisaGlobal2::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style) {
    // The preparation runs before AbreEEscolhe returns, so it can use the arguments by reference.
    return AbreEEscolhe(pesquisa::EnvolveConsulta(SQL), ResultField, [&] {
        MostraBusca(Style == pgWordSearch);
        if (Style == pgWordSearch) {
            PreencheCampos();
            // The defaults count from 1: DefaultField 1 selects item 0. A 0 gives -1, no
            // selection; Pesquisa then refuses to search for lack of a column, while a missing
            // operator means "=".
            ComboBox1->SetItemIndex(DefaultField - 1);
            ComboBox2->SetItemIndex(DefaultOperator - 1);
        }
    });
}
