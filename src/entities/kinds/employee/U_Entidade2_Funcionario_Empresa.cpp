/*
 * Holds the shared save and close logic of the small employee dialogs, the two dialogs built on it
 * for allowed companies and subordinates, and the list of an entity's employments per company. A
 * dialog is prepared with the employee's code, edits one cached row, and on saving applies and
 * commits it before telling the opening screen which key to show. The list works the other way
 * round: it closes its query, opens the employee screen on the chosen company and reads itself
 * again afterwards. The global form pointers are how the screens find each other, and each form's
 * destructor clears its own.
 */
#include "entities/kinds/employee/U_Entidade2_Funcionario_Empresa.h"

#include "entities/core/GradeEntidade.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/kinds/employee/U_Entidade2_Funcionario.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal.h"

#include <QScopeGuard>

using namespace ui;

TF_Entidade2_Funcionario_Empresa *F_Entidade2_Funcionario_Empresa = nullptr;
TF_Entidade2_Funcionario_Subordinado *F_Entidade2_Funcionario_Subordinado = nullptr;
TF_Entidade2_Detalhe_Funcionario_Empresa *F_Entidade2_Detalhe_Funcionario_Empresa = nullptr;

// Wires the parts the derived dialogs share. They supply the SQL, the field behind dbeCodigo and
// the search. A non-empty sequencia makes each save take a new key; a non-empty restricao names
// the constraint whose violation is reported as mensagemDuplicada.
TF_DialogoFuncionario::TF_DialogoFuncionario(TComponent *AOwner, const QString &tabela, const QString &chave,
                                             const QString &sequencia, const QString &restricao,
                                             const QString &mensagemDuplicada)
    : TF_DetailGrid2(AOwner), qryLinha(std::make_unique<data::TQuery>()),
      usqlLinha(std::make_unique<data::TUpdateSQL>()), dsLinha(std::make_unique<data::TDataSource>()),
      chave_(chave), sequencia_(sequencia), restricao_(restricao), mensagemDuplicada_(mensagemDuplicada) {
    SetBounds(0, 0, 520, 170);
    // With cached updates Post only keeps the row in memory; the statements of usqlLinha run at
    // ApplyUpdates, which lets GravaLinha put them in its own transaction.
    qryLinha->CachedUpdates = true;
    qryLinha->UpdateObject = usqlLinha.get();
    dsLinha->SetDataSet(qryLinha.get());
    MainTable = qryLinha.get();
    dbeCodigo = Make<TDBEdit>(this, QStringLiteral("dbeCodigo"), this);
    dbeCodigo->SetDataSource(dsLinha.get());
    dbeCodigo->SetBounds(8, 64, 90, 21);
    sbPesquisa = Make<TSpeedButton>(this, QStringLiteral("sbPesquisa"), this);
    sbPesquisa->SetBounds(100, 64, 23, 22);
    // F3 in the code edit does the same as a click on the search button.
    dbeCodigo->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3) sbPesquisa->Click();
    };
    lbNome = Make<TLabel>(this, QStringLiteral("lbNome"), this);
    lbNome->SetBounds(130, 66, 380, 15);
    dbeCodigo->OnExit = [this](TObject *) { AtualizaNome(); };
    // The name follows the row when it is opened or changed by code, as well as when the user
    // leaves the edit. The check matters because AtualizaNome reads fields of the query, which has
    // to be open.
    dsLinha->OnDataChange = [this](data::TDataSource *) {
        if (qryLinha->Active()) AtualizaNome();
    };
    // The save button and its menu item are enabled only while the row is being inserted or
    // edited, including when a failed save puts it back into edit.
    dsLinha->OnStateChange = [this](data::TDataSource *) {
        B_Grava->SetEnabled(basecomum::EmEdicao(qryLinha.get()));
        Grava1->SetEnabled(B_Grava->Enabled());
    };
    OnCloseQuery = [this](TObject *s, bool &c) { FormCloseQuery(s, c); };
    FirstTabField = dbeCodigo;
    (void)tabela;
}

// Returns true when the row is stored or when there was nothing to store; a refused save does not
// return but aborts. The order is fixed: new key, Post, apply, commit, clear the cache, refresh
// the caller.
bool TF_DialogoFuncionario::GravaLinha() {
    ExecutaOnExit();
    data::TQuery *q = qryLinha.get();
    if (!basecomum::EmEdicao(q)) return true;
    // the allowed companies and subordinates take a new key at every save
    if (!sequencia_.isEmpty()) q->FieldByName(chave_).SetValue(qint64(ProximoSequencial(sequencia_)));
    // This is the key the row will have in the table, so the caller's grid can find the line after
    // its refresh.
    const qint64 seq = q->FieldByName(chave_).AsLargeInt();
    q->Post();
    data::TDatabase *db = q->Database();
    entidade::IniciaTransacao(db);
    try {
        // The savepoint lets a refused statement be undone by itself, without giving up whatever
        // else the transaction holds.
        entidade::EmSavepoint(db, QStringLiteral("grava_linha_funcionario"), [&] { q->ApplyUpdates(); });
    } catch (const std::exception &x) {
        // Post has already ended the editing, so the row goes back into edit with what the user
        // typed, ready to be corrected and saved again.
        q->Edit();
        const auto *de = dynamic_cast<const data::Exception *>(&x);
        const QString texto = de ? de->Message() : QString::fromUtf8(x.what());
        // A dialog with a constraint name compares it with the error text, ignoring case. If the
        // text contains RH0586_0008, the company dialog says "Esta empresa já está cadastrada.";
        // any other error is shown as the database gave it.
        if (restricao_.isEmpty())
            MessageDlg(texto, mtError, {mbOK});
        else
            Application->MessageBox(texto.contains(restricao_, Qt::CaseInsensitive) ? mensagemDuplicada_
                                                                                    : texto,
                                    QStringLiteral("Mensagem"), MB_OK | MB_ICONWARNING);
        // Raises, so B_GravaClick never reaches mrOk and the dialog stays open, and the commit
        // below is skipped.
        data::Abort();
    }
    // The commit comes first: the cached change is let go only once the database has it, and the
    // caller's grid is refreshed last so that it reads committed data.
    db->Commit();
    q->CommitUpdates();
    AtualizaChamador(seq);
    return true;
}

// Both callers select the code as the second column, which is the one asked for here, and filter
// with :WordSearch. Choosing nothing leaves the row untouched. A chosen code is written to the
// field dbeCodigo is bound to, after putting a merely viewed row into edit.
void TF_DialogoFuncionario::Pesquisa(const QString &sql) {
    if (!F_PesquisaGlobal) return;
    F_PesquisaGlobal->Query->SetSQLText(sql);
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant v = F_PesquisaGlobal->Open();
    if (v.isNull()) return;
    if (!basecomum::EmEdicao(qryLinha.get())) qryLinha->Edit();
    qryLinha->FieldByName(dbeCodigo->DataField()).SetValue(v);
    AtualizaNome();
}

void TF_DialogoFuncionario::B_GravaClick(TObject *) {
    // A row that was not being edited also counts as saved, so the button then simply closes the
    // dialog.
    if (GravaLinha()) SetModalResult(mrOk);
}

void TF_DialogoFuncionario::B_SairClick(TObject *) {
    // Unsaved changes are not dropped here; closing with mrCancel leads to the question in
    // FormCloseQuery.
    SetModalResult(mrCancel);
}

// Asks only when a row is still being edited and the dialog is not closing after a successful
// save. The answer decides CanClose: the first function saves the row, the second cancels the
// edit.
void TF_DialogoFuncionario::FormCloseQuery(TObject *, bool &CanClose) {
    CanClose = true;
    if (!basecomum::EmEdicao(qryLinha.get()) || ModalResult() == mrOk) return;
    funcionario::PerguntaAoFechar(
        CanClose, [this] { return GravaLinha(); }, [this] { qryLinha->Cancel(); });
}

// ---------------------------------------------------------------- allowed company

TF_Entidade2_Funcionario_Empresa::TF_Entidade2_Funcionario_Empresa(TComponent *AOwner)
    : TF_DialogoFuncionario(AOwner, QStringLiteral("VORNA_RH.FUNCIONARIO_EMPRESA"),
                            QStringLiteral("SEQUENCIAL_FUNCIONARIO_EMPRESA"),
                            QStringLiteral("VORNA_RH.SQ_FUNCIONARIO_EMPRESA"), QStringLiteral("RH0586_0008"),
                            QStringLiteral("Esta empresa já está cadastrada.")) {
    SetName(QStringLiteral("F_Entidade2_Funcionario_Empresa"));
    SetCaption(QStringLiteral("Detalhes Empresa"));
    dbeCodigo->SetName(QStringLiteral("dbeEmpresa"));
    dbeCodigo->SetDataField(QStringLiteral("CODIGO_EMPRESA"));
    sbPesquisa->SetName(QStringLiteral("sbPesquisaEmpresa"));
    lbNome->SetName(QStringLiteral("lbEmpresa"));
    auto *l = Make<TLabel>(this, QStringLiteral("lblEmpresa"), this);
    l->SetCaption(QStringLiteral("Empresa"));
    l->SetBounds(8, 48, 100, 15);
    qryLinha->SQL() << QStringLiteral(
        "SELECT SEQUENCIAL_FUNCIONARIO_EMPRESA, CODIGO_FUNCIONARIO, CODIGO_EMPRESA FROM "
        "VORNA_RH.FUNCIONARIO_EMPRESA "
        "WHERE CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO AND SEQUENCIAL_FUNCIONARIO_EMPRESA = "
        ":SEQUENCIAL_FUNCIONARIO_EMPRESA");
    usqlLinha->InsertSQL << QStringLiteral(
        "INSERT INTO VORNA_RH.FUNCIONARIO_EMPRESA (SEQUENCIAL_FUNCIONARIO_EMPRESA, CODIGO_FUNCIONARIO, "
        "CODIGO_EMPRESA) VALUES (:SEQUENCIAL_FUNCIONARIO_EMPRESA, :CODIGO_FUNCIONARIO, :CODIGO_EMPRESA)");
    // The key is part of the SET list because GravaLinha gives the row a new one at each save; the
    // WHERE clause needs the key as it was read.
    usqlLinha->ModifySQL << QStringLiteral(
        "UPDATE VORNA_RH.FUNCIONARIO_EMPRESA SET SEQUENCIAL_FUNCIONARIO_EMPRESA = "
        ":SEQUENCIAL_FUNCIONARIO_EMPRESA, "
        "CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO, CODIGO_EMPRESA = :CODIGO_EMPRESA WHERE "
        "SEQUENCIAL_FUNCIONARIO_EMPRESA = :OLD_SEQUENCIAL_FUNCIONARIO_EMPRESA");
    usqlLinha->DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_RH.FUNCIONARIO_EMPRESA WHERE SEQUENCIAL_FUNCIONARIO_EMPRESA = "
        ":OLD_SEQUENCIAL_FUNCIONARIO_EMPRESA");
    qryLinha->OnNewRecord = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).SetValue(codigoFuncionario_);
    };
    sbPesquisa->OnClick = [this](TObject *) {
        Pesquisa(
            QStringLiteral("SELECT RAZAO_SOCIAL AS \"Razão Social\", CODIGO_EMPRESA AS \"Código\" FROM "
                           "VORNA_FIS.EMPRESA WHERE RAZAO_SOCIAL LIKE :WordSearch ORDER BY RAZAO_SOCIAL"));
    };
}

TF_Entidade2_Funcionario_Empresa::~TF_Entidade2_Funcionario_Empresa() {
    if (F_Entidade2_Funcionario_Empresa == this) F_Entidade2_Funcionario_Empresa = nullptr;
}

// Reads the line with key CSeq of employee CFunc, then appends a blank one when Insere is set. The
// parameters are changed while the query is closed and take effect at the next Open.
void TF_Entidade2_Funcionario_Empresa::PreparaDetalhe(qint64 CFunc, qint64 CSeq, bool Insere) {
    codigoFuncionario_ = CFunc;
    qryLinha->Close();
    qryLinha->ParamByName(QStringLiteral("CODIGO_FUNCIONARIO")).SetValue(CFunc);
    qryLinha->ParamByName(QStringLiteral("SEQUENCIAL_FUNCIONARIO_EMPRESA")).SetValue(CSeq);
    qryLinha->Open();
    if (Insere) qryLinha->Append();
}

// Runs after the commit with the line's new key. When Entidade is "Funcionario" but no employee
// screen exists, nothing is called.
void TF_Entidade2_Funcionario_Empresa::AtualizaChamador(qint64 seq) {
    // the third party screen refreshes its own grid through its own call-back
    if (Entidade == QLatin1String("Funcionario") && F_Entidade2_Funcionario)
        F_Entidade2_Funcionario->AtualizaGridEmpresa(seq);
    else if (Entidade != QLatin1String("Funcionario") && AtualizaOutraTela)
        AtualizaOutraTela(seq);
}

// Writes to a label, not to the row, so unlike the dependant's version it also works while the row
// is only viewed. An empty code blanks the label without a query.
void TF_Entidade2_Funcionario_Empresa::AtualizaNome() {
    const QString codigo = qryLinha->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsString().trimmed();
    lbNome->SetCaption(codigo.isEmpty()
                           ? QString()
                           : BuscaCampo(QStringLiteral("VORNA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                        QStringLiteral("CODIGO_EMPRESA"), QString(), codigo)
                                 .toString());
}

// ---------------------------------------------------------------- subordinate

TF_Entidade2_Funcionario_Subordinado::TF_Entidade2_Funcionario_Subordinado(TComponent *AOwner)
    : TF_DialogoFuncionario(AOwner, QStringLiteral("VORNA_RH.FUNCIONARIO_SUBORDINADO"),
                            QStringLiteral("SEQUENCIAL_SUBORDINADO"),
                            QStringLiteral("VORNA_RH.SQ_SUBORDINADO"), QStringLiteral("RH0487_0001"),
                            QStringLiteral("Este subordinado já está cadastrado.")) {
    SetName(QStringLiteral("F_Entidade2_Funcionario_Subordinado"));
    SetCaption(QStringLiteral("Subordinado"));
    dbeCodigo->SetName(QStringLiteral("dbeSubordinado"));
    dbeCodigo->SetDataField(QStringLiteral("CODIGO_SUBORDINADO"));
    dbeCodigo->SetMaxLength(10);
    sbPesquisa->SetName(QStringLiteral("sbPesquisaFuncionario"));
    lbNome->SetName(QStringLiteral("lbSubordinado"));
    auto *l = Make<TLabel>(this, QStringLiteral("lblSubordinado"), this);
    l->SetCaption(QStringLiteral("Subordinado"));
    l->SetBounds(8, 48, 100, 15);
    chkAprovacao = Make<TDBCheckBox>(this, QStringLiteral("chkAprovacaoTitulo"), this);
    chkAprovacao->SetCaption(QStringLiteral("Aprovação Financeiro"));
    chkAprovacao->SetDataSource(dsLinha.get());
    chkAprovacao->SetDataField(QStringLiteral("APROVACAO_TITULO"));
    chkAprovacao->SetBounds(8, 96, 200, 20);
    // The row of the subordinate is joined on the employee's own company: for an employee of
    // company 1, a subordinate registered in company 2 does not appear. Only the employee is a
    // parameter, so the query may return several subordinates.
    qryLinha->SQL() << QStringLiteral(
        "SELECT S.CODIGO_FUNCIONARIO, S.CODIGO_SUBORDINADO, B.NOME AS NOME_SUBORDINADO, B.USERNAME AS "
        "USERNAME_SUBORDINADO, S.SEQUENCIAL_SUBORDINADO, S.APROVACAO_TITULO FROM "
        "VORNA_RH.FUNCIONARIO_SUBORDINADO S "
        "JOIN VORNA_RH.FUNCIONARIO A ON A.CODIGO_FUNCIONARIO = S.CODIGO_FUNCIONARIO JOIN "
        "VORNA_RH.FUNCIONARIO B ON "
        "B.CODIGO_FUNCIONARIO = S.CODIGO_SUBORDINADO AND B.CODIGO_EMPRESA = A.CODIGO_EMPRESA WHERE "
        "S.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO");
    // An approval left null is stored as 0.
    usqlLinha->InsertSQL << QStringLiteral(
        "INSERT INTO VORNA_RH.FUNCIONARIO_SUBORDINADO (SEQUENCIAL_SUBORDINADO, CODIGO_FUNCIONARIO, "
        "CODIGO_SUBORDINADO, APROVACAO_TITULO) VALUES (:SEQUENCIAL_SUBORDINADO, :CODIGO_FUNCIONARIO, "
        ":CODIGO_SUBORDINADO, COALESCE(:APROVACAO_TITULO, 0))");
    usqlLinha->ModifySQL << QStringLiteral(
        "UPDATE VORNA_RH.FUNCIONARIO_SUBORDINADO SET SEQUENCIAL_SUBORDINADO = :SEQUENCIAL_SUBORDINADO, "
        "CODIGO_SUBORDINADO = :CODIGO_SUBORDINADO WHERE SEQUENCIAL_SUBORDINADO = :OLD_SEQUENCIAL_SUBORDINADO "
        "AND "
        "CODIGO_FUNCIONARIO = :OLD_CODIGO_FUNCIONARIO");
    usqlLinha->DeleteSQL << QStringLiteral("DELETE FROM VORNA_RH.FUNCIONARIO_SUBORDINADO WHERE "
                                           "SEQUENCIAL_SUBORDINADO = :OLD_SEQUENCIAL_SUBORDINADO "
                                           "AND CODIGO_FUNCIONARIO = :OLD_CODIGO_FUNCIONARIO");
    // A new line belongs to the employee given to PreparaDetalhe and starts without the financial
    // approval.
    qryLinha->OnNewRecord = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).SetValue(codigoFuncionario_);
        d->FieldByName(QStringLiteral("APROVACAO_TITULO")).SetAsInteger(0);
    };
    sbPesquisa->OnClick = [this](TObject *) {
        Pesquisa(
            QStringLiteral("SELECT F.NOME AS \"Nome\", F.CODIGO_FUNCIONARIO AS \"Código\", F.CODIGO_EMPRESA "
                           "AS \"Empresa\" FROM "
                           "VORNA_RH.FUNCIONARIO F WHERE F.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM "
                           "VORNA_RH.FUNCIONARIO_EMPRESA) AND F.NOME LIKE :WordSearch ORDER BY F.NOME"));
    };
}

TF_Entidade2_Funcionario_Subordinado::~TF_Entidade2_Funcionario_Subordinado() {
    if (F_Entidade2_Funcionario_Subordinado == this) F_Entidade2_Funcionario_Subordinado = nullptr;
}

// Takes no line key, as the query selects by employee alone; Insere appends the new subordinate to
// the lines read.
void TF_Entidade2_Funcionario_Subordinado::PreparaDetalhe(qint64 CFunc, bool Insere) {
    codigoFuncionario_ = CFunc;
    qryLinha->Close();
    qryLinha->ParamByName(QStringLiteral("CODIGO_FUNCIONARIO")).SetValue(CFunc);
    qryLinha->Open();
    if (Insere) qryLinha->Append();
}

// A row in edit starts with the approval unticked each time the dialog shows, so it has to be
// ticked there on purpose. A row only viewed is not touched.
void TF_Entidade2_Funcionario_Subordinado::FormShow(TObject *Sender) {
    if (basecomum::EmEdicao(qryLinha.get()))
        qryLinha->FieldByName(QStringLiteral("APROVACAO_TITULO")).SetAsInteger(0);
    TF_DetailGrid2::FormShow(Sender);
}

void TF_Entidade2_Funcionario_Subordinado::AtualizaChamador(qint64 seq) {
    if (F_Entidade2_Funcionario) F_Entidade2_Funcionario->AtualizaGridSubordinados(seq);
}

// The company condition is added to the lookup by code, so a code that exists only in another
// company shows no name.
void TF_Entidade2_Funcionario_Subordinado::AtualizaNome() {
    const QString codigo = qryLinha->FieldByName(QStringLiteral("CODIGO_SUBORDINADO")).AsString().trimmed();
    // the name of a row of the current company only
    lbNome->SetCaption(
        codigo.isEmpty()
            ? QString()
            : BuscaCampo(QStringLiteral("VORNA_RH.FUNCIONARIO"), QStringLiteral("NOME"),
                         QStringLiteral("CODIGO_FUNCIONARIO"),
                         QStringLiteral("CODIGO_EMPRESA = ") + QString::number(EmpresaAtual().toLongLong()),
                         codigo)
                  .toString());
}

// ---------------------------------------------------------------- employments per company

TF_Entidade2_Detalhe_Funcionario_Empresa::TF_Entidade2_Detalhe_Funcionario_Empresa(TComponent *AOwner)
    : TF_EntryGrid5(AOwner) {
    SetName(QStringLiteral("F_Entidade2_Detalhe_Funcionario_Empresa"));
    SetBounds(0, 0, 600, 400);
    // These inherited buttons and menu items are hidden; the null checks cover those the base form
    // did not create.
    for (TControl *c : std::initializer_list<TControl *>{B_Localiza, B_Filtro, B_Print})
        if (c) c->SetVisible(false);
    for (TMenuItem *m : {Filtro1, Imprime1})
        if (m) m->SetVisible(false);
    // Several employments in one company collapse into one line. With codes 120 and 245 in company
    // 3, the line carries CODIGO_FUNCIONARIO 245. Each MAX is taken on its own, so the highest
    // CODIGO_RE may come from a different row than the highest code.
    MainTable->SQL() << QStringLiteral(
        "SELECT F.CODIGO_EMPRESA, E.RAZAO_SOCIAL, F.NOME, MAX(F.CODIGO_FUNCIONARIO) AS CODIGO_FUNCIONARIO, "
        "MAX(F.CODIGO_RE) AS CODIGO_RE FROM VORNA_RH.FUNCIONARIO F JOIN VORNA_FIS.EMPRESA E ON "
        "E.CODIGO_EMPRESA = "
        "F.CODIGO_EMPRESA WHERE F.ID_ENTIDADE = :ID_ENTIDADE AND F.TIPO = 'PR' GROUP BY F.CODIGO_EMPRESA, "
        "E.RAZAO_SOCIAL, F.NOME ORDER BY F.CODIGO_EMPRESA");
    Grid = Make<TDBGrid>(this, QStringLiteral("Grid"), this);
    Grid->SetBounds(0, 40, 600, 360);
    Grid->SetDataSource(DS_MainTable.get());
    Grid->SetReadOnly(true);
    entidade::Coluna(Grid, QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Código"), 70);
    entidade::Coluna(Grid, QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Empresa"), 450);
    // A double click opens the line just as the change button does.
    Grid->OnDblClick = [this](TObject *s) { B_AlteraClick(s); };
}

TF_Entidade2_Detalhe_Funcionario_Empresa::~TF_Entidade2_Detalhe_Funcionario_Empresa() {
    if (F_Entidade2_Detalhe_Funcionario_Empresa == this) F_Entidade2_Detalhe_Funcionario_Empresa = nullptr;
}

// Also serves as the refresh: the query is closed first so that it runs again for the current
// id_entidade.
void TF_Entidade2_Detalhe_Funcionario_Empresa::AbreLista() {
    MainTable->Close();
    MainTable->ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(qint64(id_entidade));
    MainTable->Open();
}

void TF_Entidade2_Detalhe_Funcionario_Empresa::FormShow(TObject *Sender) {
    if (F_Entidade2_Detalhe) {
        data::TQuery *e = F_Entidade2_Detalhe->qryEntidade;
        SetCaption(QStringLiteral("Funcionário: ") +
                   e->FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsString() + QStringLiteral(" - ") +
                   e->FieldByName(QStringLiteral("NOME")).AsString());
    }
    // The parameter is set before the base class's FormShow takes over, and id_entidade must have
    // been filled in before the form is shown.
    MainTable->ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(qint64(id_entidade));
    TF_EntryGrid5::FormShow(Sender);
}

namespace {
// Opens the employee screen on the rows of a company (0: a new employment,
// the company 543281 naming none), shows it and reopens the list.
void AbreFuncionario(TF_Entidade2_Detalhe_Funcionario_Empresa *lista, double re, double empresa, bool edita) {
    // The list stays closed while the employee screen is up. The guard on the next line reopens it
    // however this function ends, an exception included, so the user never returns to a closed
    // list.
    lista->MainTable->Close();
    auto reabre = qScopeGuard([lista] { lista->AbreLista(); });
    F_Entidade2_Funcionario = CreateForm<TF_Entidade2_Funcionario>(lista);
    F_Entidade2_Funcionario->EmpresaLista = empresa;
    F_Entidade2_Funcionario->AbreQuery(lista->id_entidade, re, empresa);
    // Goes straight into edit only when a row was found and the employment is not a dismissed one,
    // which is shown read-only.
    if (edita && !F_Entidade2_Funcionario->qryFuncionario->IsEmpty() && !F_Entidade2_Funcionario->Demitido())
        F_Entidade2_Funcionario->qryFuncionario->Edit();
    entidade::MostraELibera(F_Entidade2_Funcionario);
}
} // namespace

// A new employment has no row to edit, hence false for edita.
void TF_Entidade2_Detalhe_Funcionario_Empresa::B_NovoClick(TObject *) {
    AbreFuncionario(this, 0, 543281, false);
}

// Passes 0 as the registration number, which means any, so the screen gets all the rows of the
// line's company and not just the one with the highest code.
void TF_Entidade2_Detalhe_Funcionario_Empresa::B_AlteraClick(TObject *) {
    if (MainTable->IsEmpty()) return;
    AbreFuncionario(this, 0, MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(), true);
}

// Deletes the single employment whose code the line carries, the highest of that company. With 120
// and 245 in company 3, 245 goes and the reread list still shows company 3, now with 120. If the
// delete fails, the exception skips the commit and the list is not reread.
void TF_Entidade2_Detalhe_Funcionario_Empresa::B_ExcluiClick(TObject *) {
    if (MainTable->IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes) return;
    data::TDatabase *db = MainTable->Database();
    entidade::IniciaTransacao(db);
    entidade::EmSavepoint(db, QStringLiteral("exclui_funcionario_empresa"), [&] {
        db->Execute(QStringLiteral("DELETE FROM VORNA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = $1"),
                    {MainTable->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).Value()});
    });
    db->Commit();
    AbreLista();
}

namespace funcionario {
// Does nothing unless the entity record is open, as the entity comes from its query. The id is
// handed over before the form shows, because FormShow uses it as the list's parameter.
void AbreListaPorEmpresa() {
    if (!F_Entidade2_Detalhe) return;
    F_Entidade2_Detalhe_Funcionario_Empresa =
        CreateForm<TF_Entidade2_Detalhe_Funcionario_Empresa>(Application);
    F_Entidade2_Detalhe_Funcionario_Empresa->id_entidade =
        F_Entidade2_Detalhe->qryEntidade->FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat();
    entidade::MostraELibera(F_Entidade2_Detalhe_Funcionario_Empresa);
}
} // namespace funcionario
