/*
 * Runs a lookup whose answer is a list of values, from one row or from several ticked ones. The
 * caller fills parametrosPesquisa and then calls Open, which opens the wrapped query, maps its
 * columns onto a fixed set of grid columns and shows the dialog. Showing it already runs a search,
 * and B_LocalizaClick runs the later ones. Ticks are edits to the SEL field held in the query's
 * cache; Open reads them after OK and then discards them. The parameters last for one call and are
 * reset at its end.
 */
#include "frame/forms/C_PesquisaGlobal5Report.h"

#include "frame/K40213_QV52704.h"

#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_OrdenacaoTitulo.h"

#include <QRegularExpression>

using namespace ui;

TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report = nullptr;

// Created once at start-up; goes with the application object.
static const bool registrado_ =
    basecomum::RegistraDialogo(frame::OrdemPesquisaGlobal5Report, QStringLiteral("F_PesquisaGlobal5Report"),
                               F_PesquisaGlobal5Report, false);

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(TComponent *AOwner)
    : TPesquisaBase(AOwner, pesquisa::Operadores5(), QStringLiteral("&Localizar")),
      UpdSelecao(std::make_unique<data::TUpdateSQL>()) {
    SetName(QStringLiteral("F_PesquisaGlobal5Report"));
    B_Localiza = PreparaLocaliza();
    // SEL lives only in the query's cache
    UpdSelecao->ModifySQL = {QStringLiteral("/* seleção: nada a gravar */")};
    // Ticking a row edits the query, so the updates are cached: the marks stay in memory until
    // Open cancels them.
    Query->CachedUpdates = true;
    Query->UpdateObject = UpdSelecao.get();

    pnlAtivo = Make<TPanel>(this, QStringLiteral("pnlAtivo"), Panel_Pesquisa);
    pnlAtivo->SetBounds(330, 30, 170, 26);
    chkAtivos = Make<TCheckBox>(this, QStringLiteral("chkAtivos"), pnlAtivo);
    chkAtivos->SetCaption(QStringLiteral("Ativos"));
    chkAtivos->SetBounds(4, 3, 70, 20);
    chkAtivos->SetChecked(true);
    chkInativos = Make<TCheckBox>(this, QStringLiteral("chkInativos"), pnlAtivo);
    chkInativos->SetCaption(QStringLiteral("Inativos"));
    chkInativos->SetBounds(80, 3, 80, 20);
    pnlMultiplasSelecao = Make<TPanel>(this, QStringLiteral("pnlMultiplasSelecao"), Panel_Pesquisa);
    pnlMultiplasSelecao->SetBounds(504, 30, 120, 26);
    b_SelecionarTodos = Make<TSpeedButton>(this, QStringLiteral("b_SelecionarTodos"), pnlMultiplasSelecao);
    b_SelecionarTodos->SetHint(QStringLiteral("Selecionar Todos"));
    b_SelecionarTodos->SetBounds(2, 2, 36, 22);
    b_DesmarcarTodos = Make<TSpeedButton>(this, QStringLiteral("b_DesmarcarTodos"), pnlMultiplasSelecao);
    b_DesmarcarTodos->SetHint(QStringLiteral("Desmarcar Todos"));
    b_DesmarcarTodos->SetBounds(40, 2, 36, 22);
    b_InverterSelecao = Make<TSpeedButton>(this, QStringLiteral("b_InverterSelecao"), pnlMultiplasSelecao);
    b_InverterSelecao->SetHint(QStringLiteral("Inverter Seleção"));
    b_InverterSelecao->SetBounds(78, 2, 36, 22);
    for (TSpeedButton *b : {b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao})
        b->ShowHint = true;

    // These columns are created once and stay unbound here; each Open gives them the field names
    // of its own query.
    grdColunSelecionado = DBGrid1->Columns()->Add();
    for (auto &c : grdColunas)
        c = DBGrid1->Columns()->Add();
    grdAtivo = DBGrid1->Columns()->Add();
    grdAtivo->SetVisible(false);

    B_Localiza->OnClick = [this](TObject *s) { B_LocalizaClick(s); };
    chkAtivos->OnClick = [this](TObject *s) {
        // FormShow sets the boxes from code with preparando_ true, which keeps this handler from
        // starting a search for each change.
        if (!preparando_) B_LocalizaClick(s);
    };
    // Copies the handler, so it has to come after the assignment to chkAtivos.
    chkInativos->OnClick = chkAtivos->OnClick;
    b_SelecionarTodos->OnClick = [this](TObject *) { MarcaTodos(1); };
    b_DesmarcarTodos->OnClick = [this](TObject *) { MarcaTodos(0); };
    b_InverterSelecao->OnClick = [this](TObject *) { MarcaTodos(-1); };
    DBGrid1->OnDblClick = [this](TObject *) {
        // With several choices Open collects ticked rows, so the row double-clicked is ticked
        // before the dialog closes; otherwise it could be left out of the list.
        if (parametrosPesquisa.utilizaMultiplasSelecao && Query->Active() && !Query->IsEmpty()) {
            Query->Edit();
            Query->FieldByName(QStringLiteral("SEL")).SetAsInteger(1);
            Query->Post();
        }
        SetModalResult(mrOk);
    };
    DBGrid1->OnDrawColumnCell = [this](TObject *, TGridDrawCell &cell) {
        if (cell.Selected) {
            cell.TextColor = clWhite;
            // The selected row keeps its own colours even when inactive. Among the others, a value
            // other than 1 in the active column turns the text red.
            cell.BrushColor = TColor(6956042);
        } else if (pnlAtivo->Visible() && !colunaAtivo_.isEmpty() && cell.Value(colunaAtivo_).toInt() != 1) {
            cell.TextColor = clRed;
        } else {
            cell.TextColor = clBlack;
        }
    };
    OnShow = [this](TObject *s) { FormShow(s); };
    OnClose = [this](TObject *, TCloseAction &) {
        // After OK the parameters must survive the closing, because Open still reads ResultField
        // from them.
        if (ModalResult() != mrOk) ResetaParametros();
    };
}

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report() = default;

// Walks the whole result and posts a new SEL for each row. With modo -1, a 1 becomes 0 and
// anything else becomes 1. The grid is detached during the walk and the bookmark brings the user
// back to the row they were on. On an error the controls are enabled again before the exception
// goes on, or the grid would stay frozen.
void TF_PesquisaGlobal5Report::MarcaTodos(int modo) {
    if (!Query->Active() || Query->IsEmpty()) return;
    const data::TBookmark b = Query->GetBookmark();
    Query->DisableControls();
    try {
        Query->First();
        while (!Query->Eof()) {
            data::TField &sel = Query->FieldByName(QStringLiteral("SEL"));
            const int v = modo >= 0 ? modo : (sel.AsInteger() == 1 ? 0 : 1);
            Query->Edit();
            sel.SetAsInteger(v);
            Query->Post();
            Query->Next();
        }
    } catch (...) {
        Query->EnableControls();
        throw;
    }
    if (Query->BookmarkValid(b)) Query->GotoBookmark(b);
    Query->EnableControls();
}

// Each showing starts from active rows only and searches at once, whatever was ticked the last
// time.
void TF_PesquisaGlobal5Report::FormShow(TObject *Sender) {
    if (Word_Search->CanFocus()) {
        Word_Search->SetFocus();
        Word_Search->SelectAll();
    }
    preparando_ = true;
    chkAtivos->SetChecked(true);
    chkInativos->SetChecked(false);
    preparando_ = false;
    B_LocalizaClick(Sender);
}

void TF_PesquisaGlobal5Report::B_LocalizaClick(TObject *) {
    const bool ativo = pnlAtivo->Visible() && !colunaAtivo_.isEmpty();
    // With neither box ticked there is no situation to filter by, so the user is told and the
    // present result stays as it is.
    if (ativo && !chkAtivos->Checked() && !chkInativos->Checked()) {
        MessageDlg(QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"), mtInformation,
                   {mbOK});
        return;
    }
    basecomum::Ampulheta a;
    if (ativo) {
        // The text is rebuilt from the caller's query, so the former criterion and active
        // condition are gone before Pesquisa adds the new ones. This needs parametrosPesquisa.Sql
        // to stay filled while the dialog is open.
        Query->Close();
        Query->SQL() = pesquisa::EnvolveConsultaReport(parametrosPesquisa.Sql);
    }
    const QString extra = ativo ? pesquisa::CondicaoAtivo(ordenacao::CampoEntreAspas(colunaAtivo_),
                                                          chkAtivos->Checked(), chkInativos->Checked())
                                : QString();
    if (Pesquisa(extra)) EscolheLinhaUnica(this, Query.get());
}

std::unique_ptr<QStringList> TF_PesquisaGlobal5Report::Open() {
    std::unique_ptr<QStringList> lista;
    try {
        const bool multi = parametrosPesquisa.utilizaMultiplasSelecao;
        pnlMultiplasSelecao->SetVisible(multi);
        grdColunSelecionado->SetVisible(multi);
        QString ativo = parametrosPesquisa.nomeCampoAtivo;
        // Only a hint: the word may also be part of another name, such as INATIVO. The FindField
        // call below decides whether the column exists.
        if (ativo.isEmpty() && parametrosPesquisa.Sql.toUpper().contains(QLatin1String("ATIVO")))
            ativo = QStringLiteral("ATIVO");

        Query->Close();
        Query->SQL() = pesquisa::EnvolveConsultaReport(parametrosPesquisa.Sql);
        Query->Open();
        // the flag column only as one of the query's own columns
        colunaAtivo_.clear();
        // The name is taken from the field and not from the parameter, because the later
        // comparisons with campos_ and the grid columns are case-sensitive.
        if (!ativo.isEmpty())
            if (data::TField *f = Query->FindField(ativo)) colunaAtivo_ = f->FieldName();
        pnlAtivo->SetVisible(!colunaAtivo_.isEmpty());
        grdAtivo->SetFieldName(colunaAtivo_);

        MostraBusca(true);
        PreencheCampos();
        // grid columns: with several choices column i shows query column i
        // (the check column shows SEL), else column i + 1 shows column i
        const int desloca = multi ? 0 : 1;
        // With several choices, SEL, COD, NOME puts SEL in the check column and COD in
        // grdColunas[0]. With one choice, COD, NOME gives q = -1 and an empty name for the check
        // column, and again COD in grdColunas[0]. Positions past the last field are emptied too,
        // which clears names left by an earlier query.
        for (int i = 0; i <= 10; ++i) {
            TColumn *c = i == 0 ? grdColunSelecionado : grdColunas[i - 1];
            const int q = i - desloca;
            c->SetFieldName(q >= 0 && q < Query->FieldCount() ? Query->Fields(q)->FieldName() : QString());
        }
        if (!colunaAtivo_.isEmpty()) {
            const int k = campos_.indexOf(colunaAtivo_);
            if (k >= 0) {
                campos_.removeAt(k);
                ComboBox1->Items()->Delete(k);
            }
        }
        // Counted while SEL is still in campos_. With SEL, COD, NOME and several choices usados is
        // 3, so columns 1 and 2 show; COD, NOME with one choice gives 2, and the + 1 shows the
        // same two.
        const int usados = int(campos_.size());
        for (int i = 1; i <= 10; ++i) {
            TColumn *c = grdColunas[i - 1];
            c->SetVisible(i < (multi ? usados : usados + 1) && !c->FieldName().isEmpty() &&
                          c->FieldName() != colunaAtivo_);
        }
        if (multi) grdColunSelecionado->Title()->SetCaption(QString());
        // Matches the whole name in either case, so a column such as SELO stays searchable.
        const int sel = campos_.indexOf(
            QRegularExpression(QStringLiteral("^sel$"), QRegularExpression::CaseInsensitiveOption));
        if (sel >= 0) {
            campos_.removeAt(sel);
            ComboBox1->Items()->Delete(sel);
        }
        // Set after the removals, so DefaultField counts only the fields left in the combo. The
        // default operator 3 becomes index 2, "Contendo" in Operadores5.
        ComboBox1->SetItemIndex(parametrosPesquisa.DefaultField.toInt() - 1);
        ComboBox2->SetItemIndex(parametrosPesquisa.DefaultOperator.toInt() - 1);
        Pesquisando = true;

        if (ShowModal() == mrOk) {
            // Created only on OK, so a null result means cancelled, while an empty list means
            // accepted with no value taken.
            lista = std::make_unique<QStringList>();
            const int rf = parametrosPesquisa.ResultField.toInt();
            if (multi) {
                // A lone row counts without a tick, since EscolheLinhaUnica accepts it without
                // setting SEL. ResultField is used here as a zero-based index: with SEL first, 1
                // means the column after it.
                if (Query->RecordCount() == 1) {
                    if (rf >= 0 && rf < Query->FieldCount()) lista->append(Query->Fields(rf)->AsString());
                } else {
                    Query->First();
                    while (!Query->Eof()) {
                        if (Query->FieldByName(QStringLiteral("SEL")).AsInteger() == 1 && rf >= 0 &&
                            rf < Query->FieldCount())
                            lista->append(Query->Fields(rf)->AsString());
                        Query->Next();
                    }
                }
            } else if (!Query->IsEmpty() && rf >= 1 && rf <= Query->FieldCount()) {
                // Without a SEL column ResultField counts from 1, so 1 reads Fields(0).
                lista->append(Query->Fields(rf - 1)->AsString());
            }
        }
    } catch (...) {
        // not shown: the caller gets what was built
    }
    // Reached after OK, cancel and errors alike, so no parameter leaks into the next call.
    ResetaParametros();
    try {
        // Drops the SEL marks; a failure here is swallowed so that the query still gets closed.
        Query->CancelUpdates();
    } catch (...) {
    }
    Query->Close();
    return lista;
}
