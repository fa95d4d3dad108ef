/*
 * Lists the units of measure and edits them in one dialog that is created with the list and reused
 * for each operation. List and dialog share Query1 through DataSource1, and the dialog hooks the
 * query's BeforePost, so each post passes its check that a CT-e unit is tied to one unit only.
 * Typing a CT-e code and picking one from the search both end in dbeUnidadeCTeExit, which fills
 * the description or clears the pair.
 */
#include "entities/core/U_Unidade_Medida.h"

#include "entities/core/GradeEntidade.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal5.h"

using namespace ui;

TF_Unidade_Medida *F_Unidade_Medida = nullptr;
// Points to the dialog of the list created last; the list's constructor sets it and its destructor
// resets it.
TF_Unidade_Medida_Detalhe *F_Unidade_Medida_Detalhe = nullptr;

TF_Unidade_Medida::TF_Unidade_Medida(TComponent *AOwner)
    : TF_EntryGrid2(AOwner), Query1(std::make_unique<data::TQuery>()),
      UpdateSQL1(std::make_unique<data::TUpdateSQL>()), DataSource1(std::make_unique<data::TDataSource>()) {
    SetName(QStringLiteral("F_Unidade_Medida"));
    SetCaption(QStringLiteral("Unidade de Medida"));
    SetBounds(0, 0, 520, 420);
    Query1->Name = QStringLiteral("Query1");
    Query1->CachedUpdates = true;
    // The left join keeps units that have no CT-e unit. DESCRICAO_UNIDADE_CTE is there for display
    // and appears in none of the update statements.
    Query1->SQL()
        << QStringLiteral(
               "SELECT * FROM (SELECT U.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO, U.FATOR, U.UNIDADE_MEDIDA_CTE,")
        << QStringLiteral("       C.DESCRICAO AS DESCRICAO_UNIDADE_CTE")
        << QStringLiteral("  FROM VORNA_MAT.UNIDADE_MEDIDA U")
        << QStringLiteral("  LEFT JOIN VORNA_FIS.V_CTE_UNIDADE_MEDIDA C ON C.CODIGO_UNIDADE_MEDIDA = "
                          "U.UNIDADE_MEDIDA_CTE) X")
        << QStringLiteral("/* Clausula ORDER BY */") << QStringLiteral("ORDER BY CODIGO_UNIDADE_MEDIDA");
    // The unit's code is the key and can itself be edited, so the row is found by the code it was
    // read with. Changing "CX" to "CXA" sets CXA where the stored code is CX.
    UpdateSQL1->ModifySQL << QStringLiteral("UPDATE VORNA_MAT.UNIDADE_MEDIDA SET CODIGO_UNIDADE_MEDIDA = "
                                            ":CODIGO_UNIDADE_MEDIDA, DESCRICAO = :DESCRICAO, "
                                            "FATOR = :FATOR, UNIDADE_MEDIDA_CTE = :UNIDADE_MEDIDA_CTE WHERE "
                                            "CODIGO_UNIDADE_MEDIDA = :OLD_CODIGO_UNIDADE_MEDIDA");
    UpdateSQL1->InsertSQL << QStringLiteral(
        "INSERT INTO VORNA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO, FATOR, UNIDADE_MEDIDA_CTE) "
        "VALUES "
        "(:CODIGO_UNIDADE_MEDIDA, :DESCRICAO, :FATOR, :UNIDADE_MEDIDA_CTE)");
    UpdateSQL1->DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_MAT.UNIDADE_MEDIDA WHERE CODIGO_UNIDADE_MEDIDA = :OLD_CODIGO_UNIDADE_MEDIDA");
    Query1->UpdateObject = UpdateSQL1.get();
    DataSource1->SetDataSet(Query1.get());
    MainTable = Query1.get();
    Grid = Make<TDBGrid>(this, QStringLiteral("Grid"), this);
    Grid->SetBounds(0, 40, 520, 370);
    Grid->SetReadOnly(true);
    Grid->SetDataSource(DataSource1.get());
    entidade::Coluna(Grid, QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QStringLiteral("Sigla"), 80);
    entidade::Coluna(Grid, QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 300);
    Grid->OnTitleClick = [this](TColumn *c) { OnCliqueTitulo(c); };
    Grid->OnDblClick = [this](TObject *) { B_Altera->Click(); };
    // Must come after DataSource1 has received its dataset: the dialog's constructor hooks
    // BeforePost only if the source already has one, and without the hook the uniqueness check
    // would not run.
    Detalhe = CreateForm<TF_Unidade_Medida_Detalhe>(this, DataSource1.get());
    F_Unidade_Medida_Detalhe = Detalhe;
}

TF_Unidade_Medida::~TF_Unidade_Medida() {
    // Another list may have put its own dialog in the global since, so it is reset only while it
    // still points to this one's.
    if (F_Unidade_Medida_Detalhe == Detalhe) F_Unidade_Medida_Detalhe = nullptr;
    DataSource1->SetDataSet(nullptr);
}

void TF_Unidade_Medida::B_NovoClick(TObject *) {
    Detalhe->NovoRegistro(Query1.get());
}
void TF_Unidade_Medida::B_AlteraClick(TObject *) {
    // Changing needs a current row, so an empty list does nothing; the same holds for delete.
    if (!Query1->IsEmpty()) Detalhe->AlteraRegistro(Query1.get());
}
void TF_Unidade_Medida::B_ExcluiClick(TObject *) {
    if (!Query1->IsEmpty()) Detalhe->ExcluiRegistro(Query1.get());
}

TF_Unidade_Medida_Detalhe::TF_Unidade_Medida_Detalhe(TComponent *AOwner, data::TDataSource *ds)
    : TF_DetailGrid2(AOwner) {
    SetName(QStringLiteral("F_Unidade_Medida_Detalhe"));
    SetCaption(QStringLiteral("Detalhe de Unidade de Medida"));
    SetBounds(0, 0, 460, 260);
    auto rotulo = [this](const QString &nome, const QString &t, int x, int y) {
        auto *l = Make<TLabel>(this, nome, this);
        l->SetCaption(t);
        l->SetBounds(x, y, 140, 15);
    };
    auto edit = [&](const QString &nome, const QString &campo, int x, int y, int w) {
        auto *e = Make<TDBEdit>(this, nome, this);
        e->SetDataSource(ds);
        e->SetDataField(campo);
        e->SetBounds(x, y, w, 21);
        return e;
    };
    rotulo(QStringLiteral("lblSigla"), QStringLiteral("Sigla"), 8, 44);
    dbeSigla = edit(QStringLiteral("dbeSigla"), QStringLiteral("CODIGO_UNIDADE_MEDIDA"), 8, 60, 80);
    // This covers typed text; AntesDeGravar upper-cases the value once more before it is stored,
    // whatever way it came in.
    dbeSigla->SetCharCase(ecUpperCase);
    rotulo(QStringLiteral("lblDescricao"), QStringLiteral("Descrição"), 96, 44);
    dbeDescricao = edit(QStringLiteral("dbeDescricao"), QStringLiteral("DESCRICAO"), 96, 60, 350);
    dbrgFator = Make<TDBRadioGroup>(this, QStringLiteral("dbrgFator"), this);
    dbrgFator->SetCaption(QStringLiteral("Fator"));
    dbrgFator->Items()->Add(QStringLiteral("Inteiro"));
    dbrgFator->Items()->Add(QStringLiteral("Decimal"));
    dbrgFator->Values()->Add(QStringLiteral("I"));
    dbrgFator->Values()->Add(QStringLiteral("D"));
    dbrgFator->SetColumns(2);
    dbrgFator->SetDataSource(ds);
    dbrgFator->SetDataField(QStringLiteral("FATOR"));
    dbrgFator->SetBounds(8, 90, 200, 40);
    rotulo(QStringLiteral("lblUnidadeCTe"), QStringLiteral("Unidade Medida CTe"), 8, 140);
    dbeUnidadeCTe = edit(QStringLiteral("dbeUnidadeCTe"), QStringLiteral("UNIDADE_MEDIDA_CTE"), 8, 156, 60);
    sbUnidadeCTe = Make<TSpeedButton>(this, QStringLiteral("sbUnidadeCTe"), this);
    sbUnidadeCTe->SetBounds(70, 156, 21, 21);
    dbeDescricaoCTe =
        edit(QStringLiteral("dbeDescricaoCTe"), QStringLiteral("DESCRICAO_UNIDADE_CTE"), 94, 156, 250);
    // The description is filled by the lookup, so it takes no typing and Tab skips it.
    dbeDescricaoCTe->SetReadOnly(true);
    dbeDescricaoCTe->SetTabStop(false);
    FirstTabField = dbeSigla;
    dbeUnidadeCTe->OnExit = [this](TObject *s) { dbeUnidadeCTeExit(s); };
    dbeUnidadeCTe->OnKeyDown = [this](TObject *, Word &k, TShiftState) {
        if (k == VK_F3) sbUnidadeCTe->Click();
    };
    sbUnidadeCTe->OnClick = [this](TObject *s) { sbUnidadeCTeClick(s); };
    // The handler captures this dialog, so the dialog has to live as long as the query can post.
    // The assignment replaces a handler set earlier, and a later one set by the list would drop
    // the check.
    if (ds->DataSet()) ds->DataSet()->BeforePost = [this](data::TDataSet *d) { AntesDeGravar(d); };
}

void TF_Unidade_Medida_Detalhe::FormShow(TObject *Sender) {
    FirstTabField = dbeSigla;
    TF_DetailGrid2::FormShow(Sender);
}

// The base runs first so that the new row is there to take the default, D for "Decimal".
void TF_Unidade_Medida_Detalhe::Novo() {
    TF_DetailGrid2::Novo();
    MainTable->FieldByName(QStringLiteral("FATOR")).SetAsString(QStringLiteral("D"));
}

// Resolves the typed CT-e code to its description. Outside edit or insert it returns at once, so
// merely leaving the field while browsing changes nothing.
void TF_Unidade_Medida_Detalhe::dbeUnidadeCTeExit(TObject *) {
    if (!MainTable || !basecomum::EmEdicao(MainTable)) return;
    data::TField &cte = MainTable->FieldByName(QStringLiteral("UNIDADE_MEDIDA_CTE"));
    data::TField &descricao = MainTable->FieldByName(QStringLiteral("DESCRICAO_UNIDADE_CTE"));
    // Blanks alone count as empty and are cleared, so the column is stored as null and not as
    // spaces.
    if (cte.AsString().trimmed().isEmpty()) {
        cte.Clear();
        descricao.Clear();
        return;
    }
    const QVariant d =
        BuscaCampo(QStringLiteral("VORNA_FIS.V_CTE_UNIDADE_MEDIDA"), QStringLiteral("DESCRICAO"),
                   QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QString(), cte.AsString());
    // The unknown code is cleared before the warning appears, so it cannot be posted; the unit is
    // then left without a CT-e unit, which is allowed.
    if (d.isNull()) {
        cte.Clear();
        descricao.Clear();
        MessageDlg(QStringLiteral("ATENÇÃO! Unidade Medida não localizada, por favor verifique!"), mtWarning,
                   {mbOK});
        return;
    }
    descricao.SetValue(d);
}

void TF_Unidade_Medida_Detalhe::sbUnidadeCTeClick(TObject *) {
    // A failure to move the focus is swallowed, so the search still opens.
    try {
        if (dbeUnidadeCTe->CanFocus()) dbeUnidadeCTe->SetFocus();
    } catch (...) {
    }
    const QVariant v =
        F_PesquisaGlobal5->Open(QStringLiteral("SELECT CODIGO_UNIDADE_MEDIDA AS \"Código\", DESCRICAO AS "
                                               "\"Descrição\" FROM VORNA_FIS.V_CTE_UNIDADE_MEDIDA"),
                                1, 2, 0, pgWordSearch, QStringLiteral("DESCRICAO"));
    if (v.isNull() || !MainTable) return;
    // A value can be picked while the row is only being browsed. Without Edit the field could not
    // be written, and the call to dbeUnidadeCTeExit below would return early.
    if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("UNIDADE_MEDIDA_CTE")).SetValue(v);
    // Setting the field from code raises no exit event, so the handler is called directly to fill
    // the description.
    dbeUnidadeCTeExit(dbeUnidadeCTe);
}

// Last check before a post. The code is upper-cased first, so the query compares the value that
// will be stored. A unit without a CT-e unit passes, and any number of units may be in that state.
void TF_Unidade_Medida_Detalhe::AntesDeGravar(data::TDataSet *d) {
    data::TField &sigla = d->FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    sigla.SetAsString(sigla.AsString().toUpper());
    const QString cte = d->FieldByName(QStringLiteral("UNIDADE_MEDIDA_CTE")).AsString();
    if (cte.isEmpty()) return;
    data::TQuery q;
    // Both the new and the old code are excluded, so a unit never conflicts with itself. When "CX"
    // becomes "CXA" the stored row is still CX, and SIGLA alone would report it. COALESCE serves a
    // null old code: comparing with NULL would drop every row and let a conflict through.
    q.SQL() << QStringLiteral("SELECT CODIGO_UNIDADE_MEDIDA, DESCRICAO FROM VORNA_MAT.UNIDADE_MEDIDA")
            << QStringLiteral(" WHERE UNIDADE_MEDIDA_CTE = :CTE AND CODIGO_UNIDADE_MEDIDA <> :SIGLA")
            << QStringLiteral("   AND CODIGO_UNIDADE_MEDIDA <> COALESCE(:ANTIGA, '')");
    q.ParamByName(QStringLiteral("CTE")).SetAsString(cte);
    q.ParamByName(QStringLiteral("SIGLA")).SetAsString(sigla.AsString());
    q.ParamByName(QStringLiteral("ANTIGA")).SetValue(sigla.OldValue());
    q.Open();
    if (q.IsEmpty()) return;
    MessageDlg(QStringLiteral("Operação Não Permitida! A Unidade de Medida \"") + q.Fields(0)->AsString() +
                   QLatin1Char('-') + q.Fields(1)->AsString() +
                   QStringLiteral(
                       "\" já está vinculada a esta Unidade de Medida CTe.\nSomente é permitido vincular a "
                       "Unidade de Medida de CTe a apenas uma Unidade de Medida!"),
               mtWarning, {mbOK});
    // Raises the exception that cancels the post; without it the warning would show and the row
    // would still be saved.
    data::Abort();
}
