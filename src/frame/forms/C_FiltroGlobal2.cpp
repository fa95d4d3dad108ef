/*
 * Edits filter criteria as rows of an in-memory dataset and turns them into the WHERE part of a
 * screen's query. Filtro lists the query's columns, shows the dialog modally, collects the rows
 * and passes them to filtro::ReescreveFiltro2. The rewritten text is opened first on QryTeste, and
 * the caller's query is changed only if that works. While the user types, dataset events fill in
 * defaults, clear values the operator doesn't use and lock the matching editors. Q_Criterio holds
 * the rows between these steps, and OK tells the caller whether the new query was opened.
 */
#include "frame/forms/C_FiltroGlobal2.h"

#include "frame/forms/C_BaseComum.h"

#include <algorithm>

using namespace ui;

// The SELECT exists only to define the five columns with their types and widths; WHERE 1 = 0 makes
// it return no rows. The column names and their order are relied on by the editors, by Filtro and
// by the positional copy in CopiaCriterios.
void PreparaQueryCriterio(data::TQuery *q, data::TUpdateSQL *upd) {
    q->DatabaseName = QStringLiteral("Data_Base");
    q->SQL().clear();
    q->SQL() << QStringLiteral("SELECT CAST(NULL AS VARCHAR(2)) AS CONECTOR,")
             << QStringLiteral("       CAST(NULL AS VARCHAR(30)) AS CAMPO,")
             << QStringLiteral("       CAST(NULL AS VARCHAR(15)) AS OPERADOR,")
             << QStringLiteral("       CAST(NULL AS VARCHAR(40)) AS VALOR1,")
             << QStringLiteral("       CAST(NULL AS VARCHAR(40)) AS VALOR2")
             << QStringLiteral("  FROM DUAL WHERE 1 = 0");
    // Posted rows stay in the client cache, which is what lets a query without a table behind it
    // accept inserts and deletes.
    q->CachedUpdates = true;
    // the rows live only in the cache
    upd->ModifySQL = {QStringLiteral("/* nada a gravar */")};
    upd->InsertSQL = {QStringLiteral("/* nada a gravar */")};
    upd->DeleteSQL = {QStringLiteral("/* nada a gravar */")};
    q->UpdateObject = upd;
}

// If `origem` is closed, `destino` still ends up open and empty, so callers can use it without
// checking. The current row of `origem` is restored afterwards.
void CopiaCriterios(data::TQuery *origem, data::TQuery *destino) {
    if (destino->Active()) destino->Close();
    destino->Open();
    if (!origem->Active()) return;
    // A row still being edited is settled first, so the copy reads finished rows.
    origem->CheckBrowseMode();
    const data::TBookmark b = origem->IsEmpty() ? 0 : origem->GetBookmark();
    origem->First();
    while (!origem->Eof()) {
        destino->Append();
        // Fields are matched by position, not by name, so both sets need the same column order;
        // the smaller count bounds the loop.
        const int n = std::min(origem->FieldCount(), destino->FieldCount());
        // The ascending order matters when `destino` is the dialog's Q_Criterio: setting OPERADOR
        // (index 2) runs OperadorMudou, which may clear VALOR1 and VALOR2, and these are then
        // filled at indexes 3 and 4.
        for (int i = 0; i < n; ++i)
            destino->Fields(i)->SetValue(origem->Fields(i)->Value());
        destino->Post();
        origem->Next();
    }
    if (!origem->IsEmpty() && origem->BookmarkValid(b)) origem->GotoBookmark(b);
    destino->First();
}

// Builds the controls in code and wires the events, but leaves Q_Criterio closed. It is opened
// later, by Filtro, by the insert button or by CopiaCriterios, and so the handlers have to be in
// place here.
TF_FiltroGlobal2::TF_FiltroGlobal2(TComponent *AOwner)
    : TForm(AOwner), Q_Criterio(std::make_unique<data::TQuery>()),
      DS_Criterio(std::make_unique<data::TDataSource>()), Upd_Criterio(std::make_unique<data::TUpdateSQL>()),
      QryTeste(std::make_unique<data::TQuery>()) {
    SetName(QStringLiteral("F_FiltroGlobal2"));
    SetCaption(QStringLiteral("Filtro"));
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu);
    Position = poScreenCenter;
    SetBounds(0, 0, 620, 360);

    Q_Criterio->Name = QStringLiteral("Q_Criterio");
    Upd_Criterio->Name = QStringLiteral("Upd_Criterio");
    PreparaQueryCriterio(Q_Criterio.get(), Upd_Criterio.get());
    DS_Criterio->Name = QStringLiteral("DS_Criterio");
    DS_Criterio->SetDataSet(Q_Criterio.get());
    QryTeste->Name = QStringLiteral("QryTeste");
    QryTeste->DatabaseName = QStringLiteral("Data_Base");
    Q_Criterio->OnNewRecord = [this](data::TDataSet *ds) { NovaLinha(ds); };
    // The OPERADOR handler is attached after opening, when the field can be looked up, and again
    // at each reopening.
    Q_Criterio->AfterOpen = [this](data::TDataSet *) {
        if (data::TField *f = Q_Criterio->FindField(QStringLiteral("OPERADOR")))
            f->OnChange = [this](data::TField *x) { OperadorMudou(x); };
    };
    Q_Criterio->BeforePost = [this](data::TDataSet *) { AjustaValores(); };

    Panel_ToolBar = basecomum::BarraFerramentas(this);
    basecomum::BotoesOkCancela(this, Panel_ToolBar, QStringLiteral("&OK"), QStringLiteral("&Cancela"), B_OK,
                               B_Cancela);

    Label1 = Make<TLabel>(this, QStringLiteral("Label1"), this);
    Label1->SetCaption(QStringLiteral("Critério de Seleção"));
    Label1->SetBounds(8, 42, 120, 16);
    Label2 = Make<TLabel>(this, QStringLiteral("Label2"), this);
    Label2->SetCaption(QStringLiteral("Campo"));
    Label2->SetBounds(60, 60, 100, 16);
    Label3 = Make<TLabel>(this, QStringLiteral("Label3"), this);
    Label3->SetCaption(QStringLiteral("Operador"));
    Label3->SetBounds(250, 60, 100, 16);
    Label4 = Make<TLabel>(this, QStringLiteral("Label4"), this);
    Label4->SetCaption(QStringLiteral("Valor"));
    Label4->SetBounds(380, 60, 100, 16);

    DBCtrlGrid1 = Make<TDBGrid>(this, QStringLiteral("DBCtrlGrid1"), this);
    // Eight rows of 29 pixels make 232, so the grid ends at 78 + 232 = 310, and the editors below
    // start 4 pixels lower, at 314.
    DBCtrlGrid1->SetBounds(8, 78, 600, 8 * 29);
    DBCtrlGrid1->SetDataSource(DS_Criterio.get());
    struct Col {
        const char *campo, *titulo;
        int largura;
    };
    for (const Col &c :
         {Col{"CONECTOR", "", 40}, Col{"CAMPO", "Campo", 180}, Col{"OPERADOR", "Operador", 120},
          Col{"VALOR1", "Valor", 120}, Col{"VALOR2", "", 120}}) {
        TColumn *col = DBCtrlGrid1->Columns()->Add();
        col->SetFieldName(QString::fromLatin1(c.campo));
        col->Title()->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
    }
    // the editors of one row
    DBComboBox3 = Make<TDBComboBox>(this, QStringLiteral("DBComboBox3"), this);
    DBComboBox3->SetDataSource(DS_Criterio.get());
    DBComboBox3->SetDataField(QStringLiteral("CONECTOR"));
    // These texts must stay exactly "E" and "OU": ReescreveFiltro2 compares them case-sensitively
    // to choose AND or OR.
    DBComboBox3->Items()->Assign({QStringLiteral("E"), QStringLiteral("OU")});
    DBComboBox3->SetStyle(csDropDownList);
    DBComboBox1 = Make<TDBComboBox>(this, QStringLiteral("DBComboBox1"), this);
    DBComboBox1->SetDataSource(DS_Criterio.get());
    DBComboBox1->SetDataField(QStringLiteral("CAMPO"));
    DBComboBox1->SetStyle(csDropDownList);
    DBComboBox2 = Make<TDBComboBox>(this, QStringLiteral("DBComboBox2"), this);
    DBComboBox2->SetDataSource(DS_Criterio.get());
    DBComboBox2->SetDataField(QStringLiteral("OPERADOR"));
    // The same list is checked again when the SQL is built, so an operator added there also needs
    // its own branch in ReescreveFiltro2.
    DBComboBox2->Items()->Assign(filtro::Operadores2());
    DBComboBox2->SetStyle(csDropDownList);
    DBEdit1 = Make<TDBEdit>(this, QStringLiteral("DBEdit1"), this);
    DBEdit1->SetDataSource(DS_Criterio.get());
    DBEdit1->SetDataField(QStringLiteral("VALOR1"));
    DBEdit2 = Make<TDBEdit>(this, QStringLiteral("DBEdit2"), this);
    DBEdit2->SetDataSource(DS_Criterio.get());
    DBEdit2->SetDataField(QStringLiteral("VALOR2"));
    int x = 8;
    // The list order is the left-to-right order on screen. Each editor is 110 wide with a step of
    // 118, giving x = 8, 126, 244, 362 and 480.
    for (TWinControl *c :
         std::initializer_list<TWinControl *>{DBComboBox3, DBComboBox1, DBComboBox2, DBEdit1, DBEdit2}) {
        c->SetBounds(x, 78 + 8 * 29 + 4, 110, 22);
        x += 118;
    }

    DBNavigator1 = Make<TPanel>(this, QStringLiteral("DBNavigator1"), Panel_ToolBar);
    DBNavigator1->SetBounds(140, 4, 70, 28);
    B_InsereCriterio = Make<TSpeedButton>(this, QStringLiteral("B_InsereCriterio"), DBNavigator1);
    B_InsereCriterio->SetCaption(QStringLiteral("+"));
    B_InsereCriterio->SetHint(QStringLiteral("Inserir critério"));
    B_InsereCriterio->SetBounds(2, 2, 30, 24);
    B_ExcluiCriterio = Make<TSpeedButton>(this, QStringLiteral("B_ExcluiCriterio"), DBNavigator1);
    B_ExcluiCriterio->SetCaption(QStringLiteral("-"));
    B_ExcluiCriterio->SetHint(QStringLiteral("Excluir critério"));
    B_ExcluiCriterio->SetBounds(34, 2, 30, 24);
    B_InsereCriterio->OnClick = [this](TObject *) {
        if (!Q_Criterio->Active()) Q_Criterio->Open();
        // Insert places the row before the current one, and row order is the order of the
        // conditions in the WHERE clause.
        Q_Criterio->Insert();
    };
    B_ExcluiCriterio->OnClick = [this](TObject *) {
        if (Q_Criterio->Active() && !Q_Criterio->IsEmpty()) Q_Criterio->Delete();
    };

    // the value editors follow the operator of the row they show
    auto valores = [this](TObject *) { AjustaEditores(); };
    DBEdit1->OnClick = valores;
    DBEdit1->OnEnter = valores;
    DBEdit2->OnClick = valores;
    DBEdit2->OnDblClick = valores;
    DBEdit2->OnEnter = valores;
    DS_Criterio->OnDataChange = [this](data::TDataSource *) { AjustaEditores(); };

    B_OK->OnClick = [this](TObject *s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](TObject *s) { B_CancelaClick(s); };
}

// VALOR1 is locked only for NULO, and VALOR2 is open only for ENTRE. With no row or a closed
// dataset the operator counts as empty, which leaves VALOR1 editable and VALOR2 locked.
void TF_FiltroGlobal2::AjustaEditores() {
    const QString op =
        Q_Criterio->Active() && !Q_Criterio->IsEmpty()
            ? Q_Criterio->FieldByName(QStringLiteral("OPERADOR")).AsString().trimmed().toUpper()
            : QString();
    DBEdit1->SetReadOnly(op == QLatin1String("NULO"));
    DBEdit1->Cursor = op == QLatin1String("NULO") ? crArrow : crDefault;
    DBEdit2->SetReadOnly(op != QLatin1String("ENTRE"));
    DBEdit2->Cursor = op != QLatin1String("ENTRE") ? crArrow : crDefault;
}

// The handler goes first because it uses the editors and Q_Criterio; detaching the dataset could
// otherwise call it while the form is being destroyed.
TF_FiltroGlobal2::~TF_FiltroGlobal2() {
    DS_Criterio->OnDataChange = nullptr;
    DS_Criterio->SetDataSet(nullptr);
}

// Starts a row as "E", "IGUAL" and the first column of the screen's query. CAMPO is set only when
// null, so a field already chosen is kept.
void TF_FiltroGlobal2::NovaLinha(data::TDataSet *ds) {
    ds->FieldByName(QStringLiteral("CONECTOR")).SetAsString(QStringLiteral("E"));
    ds->FieldByName(QStringLiteral("OPERADOR")).SetAsString(QStringLiteral("IGUAL"));
    if (ds->FieldByName(QStringLiteral("CAMPO")).IsNull())
        ds->FieldByName(QStringLiteral("CAMPO")).SetAsString(CampoDefault);
}

// Clears the values the new operator has no use for: both for NULO, the second for anything but
// ENTRE. Changing ENTRE to MAIOR, for instance, keeps VALOR1 and drops VALOR2.
void TF_FiltroGlobal2::OperadorMudou(data::TField *f) {
    const QString op = f->AsString().trimmed().toUpper();
    data::TDataSet *ds = f->DataSet();
    if (op == QLatin1String("NULO")) {
        ds->FieldByName(QStringLiteral("VALOR1")).Clear();
        ds->FieldByName(QStringLiteral("VALOR2")).Clear();
    } else if (op != QLatin1String("ENTRE")) {
        ds->FieldByName(QStringLiteral("VALOR2")).Clear();
    }
    AjustaEditores();
}

// Applies the OperadorMudou rules once more just before the row is posted, because a value can be
// written after the operator was chosen.
void TF_FiltroGlobal2::AjustaValores() {
    const QString op = Q_Criterio->FieldByName(QStringLiteral("OPERADOR")).AsString().trimmed().toUpper();
    if (op == QLatin1String("NULO")) Q_Criterio->FieldByName(QStringLiteral("VALOR1")).Clear();
    if (op != QLatin1String("ENTRE")) Q_Criterio->FieldByName(QStringLiteral("VALOR2")).Clear();
}

// Walks the parameters of `q` rather than the lists, so a name that occurs at several positions
// gets its value at each of them. The criterion's values in `novos` win over the saved ones; a
// parameter found in neither list is left as it is.
static void PoeParametros(data::TQuery *q, const std::vector<filtro::Parametro> &guardados,
                          const std::vector<filtro::Parametro> &novos) {
    for (int i = 0; i < q->Params().Count(); ++i) {
        data::TParam &p = q->Params()[i];
        auto igual = [&](const filtro::Parametro &x) {
            return x.nome.compare(p.Name, Qt::CaseInsensitive) == 0;
        };
        auto it = std::find_if(novos.begin(), novos.end(), igual);
        if (it == novos.end()) {
            it = std::find_if(guardados.begin(), guardados.end(), igual);
            if (it == guardados.end()) continue;
        }
        p.DataType = it->tipo;
        p.Value = it->valor;
    }
}

// Every early return leaves the caller's SQL untouched and OK false. The criteria rows stay in
// Q_Criterio afterwards, so a second call shows them again.
void TF_FiltroGlobal2::Filtro(data::TQuery *Query) {
    query_ = Query;
    // The field list is read from the open result set, so the query has to be active before
    // CamposDe runs.
    if (!Query->Active()) Query->Open();
    const QList<filtro::Campo> campos = filtro::CamposDe(Query);
    QStringList nomes;
    for (const filtro::Campo &c : campos)
        nomes << c.nome;
    DBComboBox1->Items()->Assign(nomes);
    CampoDefault = nomes.isEmpty() ? QString() : nomes.first();
    ParametersValues = filtro::ParametrosDe(Query);
    // Names in use are kept away from the new parameters. If the last filter left pFiltro1 in the
    // query, the next one starts at pFiltro2 and can't take over the old value.
    QStringList ocupados;
    for (const filtro::Parametro &p : ParametersValues)
        ocupados << p.nome;
    const QStringList linhas = Query->SQL();
    if (!Q_Criterio->Active()) Q_Criterio->Open();
    Q_Criterio->First();
    OK = false;

    // Empties ParametersValues on each way out from here on: cancel, refused criterion, exception
    // or success.
    struct Limpa {
        std::vector<filtro::Parametro> &v;
        ~Limpa() { v.clear(); }
    } limpa{ParametersValues};

    if (ShowModal() != mrOk) return;

    // Settles a row still in edit, so that the loop below reads its final values.
    Q_Criterio->CheckBrowseMode();
    QList<filtro::LinhaCriterio> criterios;
    Q_Criterio->First();
    while (!Q_Criterio->Eof()) {
        criterios << filtro::LinhaCriterio{Q_Criterio->FieldByName(QStringLiteral("CONECTOR")).AsString(),
                                           Q_Criterio->FieldByName(QStringLiteral("CAMPO")).AsString(),
                                           Q_Criterio->FieldByName(QStringLiteral("OPERADOR")).AsString(),
                                           Q_Criterio->FieldByName(QStringLiteral("VALOR1")).AsString(),
                                           Q_Criterio->FieldByName(QStringLiteral("VALOR2")).AsString()};
        Q_Criterio->Next();
    }
    Q_Criterio->First();

    filtro::ComandoFiltro2 cmd;
    // Unknown fields or operators and unreadable dates or numbers surface here, before any SQL is
    // sent.
    try {
        cmd = filtro::ReescreveFiltro2(linhas, criterios, campos, ocupados);
    } catch (const filtro::ErroFiltro &e) {
        MessageDlg(e.Message(), mtError, {mbOK});
        return;
    }
    bool abriu = false;
    // Trial run on a separate query: text the database rejects fails here, while the screen's
    // query is still open with its old SQL.
    try {
        QryTeste->Close();
        QryTeste->SQL() = cmd.teste;
        // Must come after the SQL assignment, since it fills the parameters belonging to the new
        // text.
        PoeParametros(QryTeste.get(), ParametersValues, cmd.parametros);
        QryTeste->Open();
        abriu = true;
    } catch (const std::exception &) {
        // any error only means the criterion is refused
    }
    QryTeste->Close();
    if (!abriu) {
        MessageDlg(filtro::kErroCriterio2, mtError, {mbOK});
        return;
    }
    // The order is fixed: close, replace the text, fill its parameters, reopen. OK is set last, so
    // an exception from Open leaves it false.
    Query->Close();
    Query->SQL() = cmd.linhas;
    PoeParametros(Query, ParametersValues, cmd.parametros);
    Query->Open();
    OK = true;
}

void TF_FiltroGlobal2::B_OKClick(TObject *) {
    // Settles the row being edited before the dialog closes; if that raises an error, the modal
    // result isn't set and the dialog stays open.
    if (Q_Criterio->Active()) Q_Criterio->CheckBrowseMode();
    SetModalResult(mrOk);
}

void TF_FiltroGlobal2::B_CancelaClick(TObject *) {
    SetModalResult(mrCancel);
}
