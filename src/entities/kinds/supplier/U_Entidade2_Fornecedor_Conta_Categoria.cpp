/*
 * Edits one row that assigns a ledger account, and optionally a history and a company, to an entry
 * category of a supplier. PreparaDetalhe loads the row or starts a new one. The user then works
 * with visible numbers, the account number and the history code, whose descriptions the exit steps
 * fill in. Before the post, AntesDeGravar translates these into the internal keys that are stored
 * and aborts on any value it does not accept. The search buttons set a field and run its exit
 * step, so a picked value passes the same checks as a typed one.
 */
#include "entities/kinds/supplier/U_Entidade2_Fornecedor_Conta_Categoria.h"

#include "entities/kinds/supplier/U_Entidade2_Fornecedor.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_PesquisaGlobal.h"
#include "frame/forms/C_PesquisaGlobal5.h"

using namespace ui;
using fornecedor::Banco;
using fornecedor::Foca;

TF_Entidade2_Fornecedor_Conta_Categoria *F_Entidade2_Fornecedor_Conta_Categoria = nullptr;

namespace {

// The acceptable accounts of a company or of the head company it is a branch of.
QString DaEmpresaOuMatriz(const QString &alias, const QString &empresa) {
    // The company text is pasted in twice as it stands, so callers pass a placeholder or a number,
    // never typed text. With C and $2 the result reads (C.CODIGO_EMPRESA = $2 OR C.CODIGO_EMPRESA
    // IN (... CODIGO_EMPRESA_FILIAL = $2)). The outer brackets keep the OR from swallowing the
    // conditions that callers join with AND.
    return QStringLiteral("(") + alias + QStringLiteral(".CODIGO_EMPRESA = ") + empresa +
           QStringLiteral(" OR ") + alias +
           QStringLiteral(".CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM VORNA_FIS.FILIAL WHERE "
                          "CODIGO_EMPRESA_FILIAL = ") +
           empresa + QStringLiteral("))");
}

} // namespace

// Sets up the SQL, the events and the controls; no row is loaded until PreparaDetalhe gives the
// query its parameters.
TF_Entidade2_Fornecedor_Conta_Categoria::TF_Entidade2_Fornecedor_Conta_Categoria(TComponent *AOwner)
    : TF_DialogoFornecimento(
          AOwner, QStringLiteral("MAT0135_0001"),
          QStringLiteral("Esta Categoria de Entrada e esta Conta Contábil já estão cadastradas."),
          QStringLiteral("Erro durante a gravação dos dados.")) {
    SetName(QStringLiteral("F_Entidade2_Fornecedor_Conta_Categoria"));
    SetCaption(QStringLiteral("Conta Categoria"));
    SetBounds(0, 0, 560, 220);
    // The left joins let a row without a company or a history still load. Account number, history
    // code and descriptions come from the joined tables and are for display and typing; the table
    // itself holds only the keys. Supplier and sequence must both match, so another supplier's row
    // is not opened by its number alone.
    qry->SQL()
        << QStringLiteral(
               "SELECT CC.SEQUENCIAL_CONTA_CATEGORIA, CC.SEQUENCIAL_CATEGORIA_ENTRADA, CC.CODIGO_FORNECEDOR, "
               "CC.CODIGO_CONTA_CONTABIL, CC.ID_HISTORICO, CC.CODIGO_EMPRESA, CN.DESCRICAO AS "
               "DESCRICAO_CATEGORIA, C.CONTA AS NUMERO_CONTA, C.DESCRICAO AS DESCRICAO_CONTA, "
               "H.CODIGO_HISTORICO, SUBSTR(H.DESCRICAO, 1, 40) AS DESCRICAO_HISTORICO, E.RAZAO_SOCIAL AS "
               "RAZAO_SOCIAL_EMPRESA")
        << QStringLiteral("  FROM VORNA_MAT.CONTA_CATEGORIA CC")
        << QStringLiteral("  LEFT JOIN VORNA_MAT.CATEGORIA_NOTA_ENTRADA CN ON CN.ID_CATEGORIA_NOTA_ENTRADA = "
                          "CC.SEQUENCIAL_CATEGORIA_ENTRADA")
        << QStringLiteral(
               "  LEFT JOIN VORNA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL")
        << QStringLiteral("  LEFT JOIN VORNA_FIS.HISTORICO H ON H.ID_HISTORICO = CC.ID_HISTORICO")
        << QStringLiteral("  LEFT JOIN VORNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = CC.CODIGO_EMPRESA")
        << QStringLiteral(
               " WHERE CC.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND CC.SEQUENCIAL_CONTA_CATEGORIA = "
               ":SEQUENCIAL_CONTA_CATEGORIA");
    // Only the table's own columns are listed. A joined column such as NUMERO_CONTA must stay out,
    // as it has no place in CONTA_CATEGORIA. The key is not changed either; the update and the
    // delete find the row by its OLD_ value.
    const QString colunas = QStringLiteral(
        "SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_FORNECEDOR = "
        ":CODIGO_FORNECEDOR, "
        "CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL, ID_HISTORICO = :ID_HISTORICO, CODIGO_EMPRESA = "
        ":CODIGO_EMPRESA");
    upd->InsertSQL << QStringLiteral(
        "INSERT INTO VORNA_MAT.CONTA_CATEGORIA (SEQUENCIAL_CONTA_CATEGORIA, SEQUENCIAL_CATEGORIA_ENTRADA, "
        "CODIGO_FORNECEDOR, CODIGO_CONTA_CONTABIL, ID_HISTORICO, CODIGO_EMPRESA) VALUES "
        "(:SEQUENCIAL_CONTA_CATEGORIA, "
        ":SEQUENCIAL_CATEGORIA_ENTRADA, :CODIGO_FORNECEDOR, :CODIGO_CONTA_CONTABIL, :ID_HISTORICO, "
        ":CODIGO_EMPRESA)");
    upd->ModifySQL << QStringLiteral("UPDATE VORNA_MAT.CONTA_CATEGORIA SET ") + colunas +
                          QStringLiteral(
                              " WHERE SEQUENCIAL_CONTA_CATEGORIA = :OLD_SEQUENCIAL_CONTA_CATEGORIA");
    upd->DeleteSQL << QStringLiteral("DELETE FROM VORNA_MAT.CONTA_CATEGORIA WHERE SEQUENCIAL_CONTA_CATEGORIA "
                                     "= :OLD_SEQUENCIAL_CONTA_CATEGORIA");
    // The key is drawn as soon as the row is started, not at the post. The supplier comes from
    // fornecedor_, which therefore has to be set before Insert.
    qry->OnNewRecord = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CATEGORIA"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_MAT.SQ_CONTA_CATEGORIA"))));
        d->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(fornecedor_);
    };
    qry->BeforePost = [this](data::TDataSet *d) { AntesDeGravar(d); };

    // Builds one line of the dialog: label, code edit, search button and read-only description.
    // The new controls are handed back through the reference parameters, and the names share one
    // stem: "Conta" gives lblConta, dbeConta, sbConta and dbeDescricaoConta.
    auto linha = [this](const QString &rotulo, const QString &nome, const QString &campo,
                        const QString &descricao, int y, TDBEdit *&e, TSpeedButton *&b, TDBEdit *&d) {
        auto *l = Make<TLabel>(this, QStringLiteral("lbl") + nome, this);
        l->SetCaption(rotulo);
        l->SetBounds(8, y + 3, 110, 15);
        e = Make<TDBEdit>(this, QStringLiteral("dbe") + nome, this);
        e->SetDataSource(ds.get());
        e->SetDataField(campo);
        e->SetBounds(120, y, 100, 21);
        e->SetCharCase(ecUpperCase);
        b = Make<TSpeedButton>(this, QStringLiteral("sb") + nome, this);
        b->SetBounds(222, y, 23, 22);
        d = Make<TDBEdit>(this, QStringLiteral("dbeDescricao") + nome, this);
        d->SetDataSource(ds.get());
        d->SetDataField(descricao);
        d->SetBounds(248, y, 300, 21);
        d->SetReadOnly(true);
        d->SetTabStop(false);
        d->SetColor(clBtnFace);
        // The key handler runs long after this lambda has returned, so it keeps its own copy of
        // the button pointer.
        TSpeedButton *botao = b;
        e->OnKeyDown = [botao](TObject *, Word &Key, TShiftState) {
            if (Key == VK_F3 && botao->Enabled()) botao->Click();
        };
    };
    linha(QStringLiteral("Empresa"), QStringLiteral("Empresa"), QStringLiteral("CODIGO_EMPRESA"),
          QStringLiteral("RAZAO_SOCIAL_EMPRESA"), 44, dbeEmpresa, sbEmpresa, dbeNomeEmpresa);
    linha(QStringLiteral("Categoria Entrada"), QStringLiteral("Categoria"),
          QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), QStringLiteral("DESCRICAO_CATEGORIA"), 72,
          dbeCategoria, sbCategoria, dbeDescricaoCategoria);
    linha(QStringLiteral("Conta Contábil"), QStringLiteral("Conta"), QStringLiteral("NUMERO_CONTA"),
          QStringLiteral("DESCRICAO_CONTA"), 100, dbeConta, sbConta, dbeDescricaoConta);
    linha(QStringLiteral("Histórico"), QStringLiteral("Historico"), QStringLiteral("CODIGO_HISTORICO"),
          QStringLiteral("DESCRICAO_HISTORICO"), 128, dbeHistorico, sbHistorico, dbeDescricaoHistorico);
    dbeEmpresa->OnExit = [this](TObject *s) { dbeEmpresaExit(s); };
    dbeCategoria->OnExit = [this](TObject *s) { dbeCategoriaExit(s); };
    dbeConta->OnExit = [this](TObject *s) { dbeContaExit(s); };
    dbeHistorico->OnExit = [this](TObject *s) { dbeHistoricoExit(s); };
    sbEmpresa->OnClick = [this](TObject *s) { sbEmpresaClick(s); };
    sbCategoria->OnClick = [this](TObject *s) { sbCategoriaClick(s); };
    sbConta->OnClick = [this](TObject *s) { sbContaClick(s); };
    sbHistorico->OnClick = [this](TObject *s) { sbHistoricoClick(s); };
    // a new category wants its account chosen again
    ds->OnDataChange = [this](data::TDataSource *) {
        DadosMudaram();
        // Moving to or loading a row also signals a data change; only a change made while editing
        // may clear the account.
        if (!qry->Active() || !Editando()) return;
        const QString categoria = Campo("SEQUENCIAL_CATEGORIA_ENTRADA").AsString();
        if (categoria != categoriaAnterior_) {
            // Remembered before the clearing, so that a data change set off by the clearing itself
            // finds the category equal and stops. Going from category 3 to 5 clears the account
            // once; later changes with 5 still in place leave it alone. The old account key may
            // stay in the row meanwhile, as AntesDeGravar refuses an empty number and sets the key
            // anew.
            categoriaAnterior_ = categoria;
            Campo("NUMERO_CONTA").Clear();
            Campo("DESCRICAO_CONTA").Clear();
        }
    };
    FirstTabField = dbeEmpresa;
}

TF_Entidade2_Fornecedor_Conta_Categoria::~TF_Entidade2_Fornecedor_Conta_Categoria() {
    // Another instance may have taken over the global by now, so it is reset only when it still
    // points here.
    if (F_Entidade2_Fornecedor_Conta_Categoria == this) F_Entidade2_Fornecedor_Conta_Categoria = nullptr;
}

// Reads from qry itself rather than MainTable, so it also works while PreparaDetalhe is still
// setting up.
data::TField &TF_Entidade2_Fornecedor_Conta_Categoria::Campo(const char *nome) const {
    return qry->FieldByName(QLatin1String(nome));
}

// A row may leave the company blank. The account lookups still need one, so the current company is
// used for them; the field itself stays blank.
QVariant TF_Entidade2_Fornecedor_Conta_Categoria::Empresa() const {
    const QVariant e = Campo("CODIGO_EMPRESA").Value();
    return e.isNull() || e.toString().trimmed().isEmpty() ? EmpresaAtual() : e;
}

// Opens the query on one row and, when asked, starts a new one. The order matters: fornecedor_ is
// read by OnNewRecord during Insert, and the query must be open before Insert can run.
void TF_Entidade2_Fornecedor_Conta_Categoria::PreparaDetalhe(double CFornec, double CSequencial,
                                                             bool Insere) {
    fornecedor_ = CFornec;
    qry->Close();
    qry->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(CFornec);
    qry->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CATEGORIA")).SetValue(CSequencial);
    qry->Open();
    MainTable = qry.get();
    // Starts the comparison from the loaded category, so that the first edit of another field does
    // not look like a new category and wipe the account. With no row loaded it is empty, like the
    // category of a new row.
    categoriaAnterior_ = qry->IsEmpty() ? QString() : Campo("SEQUENCIAL_CATEGORIA_ENTRADA").AsString();
    if (Insere) qry->Insert();
}

void TF_Entidade2_Fornecedor_Conta_Categoria::NovaLinha() {
    // Reopening with sequence 0 drops the previous row from the query and starts another for the
    // same supplier, with a key of its own.
    PreparaDetalhe(fornecedor_, 0, true);
}

void TF_Entidade2_Fornecedor_Conta_Categoria::AtualizaChamador() {
    // The dialog can be open without the supplier screen, so the grid is refreshed only when that
    // screen exists.
    if (F_Entidade2_Fornecedor) F_Entidade2_Fornecedor->AtualizaGridContabilidade(fornecedor_);
}

// Only fills in the name. Whether the user may use the company, and whether it has accounts, is
// decided in AntesDeGravar.
void TF_Entidade2_Fornecedor_Conta_Categoria::dbeEmpresaExit(TObject *) {
    const QString empresa = Campo("CODIGO_EMPRESA").AsString().trimmed();
    if (empresa.isEmpty()) return;
    if (!Editando()) qry->Edit();
    Campo("RAZAO_SOCIAL_EMPRESA")
        .SetValue(BuscaCampo(QStringLiteral("VORNA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                             QStringLiteral("CODIGO_EMPRESA"), {}, empresa));
}

// Unlike the company step, this one never starts an edit, and an empty category also empties its
// description. An inactive category still gets its description here; the post refuses it.
void TF_Entidade2_Fornecedor_Conta_Categoria::dbeCategoriaExit(TObject *) {
    const QString categoria = Campo("SEQUENCIAL_CATEGORIA_ENTRADA").AsString().trimmed();
    if (!Editando()) return;
    Campo("DESCRICAO_CATEGORIA")
        .SetValue(categoria.isEmpty()
                      ? QVariant()
                      : BuscaCampo(QStringLiteral("VORNA_MAT.CATEGORIA_NOTA_ENTRADA"),
                                   QStringLiteral("DESCRICAO"), QStringLiteral("ID_CATEGORIA_NOTA_ENTRADA"),
                                   {}, categoria));
}

// Checks that the account number exists for the company in use, the row's or else the current one,
// or for its head company. Whether the account is active and of the last level is left to
// AntesDeGravar.
void TF_Entidade2_Fornecedor_Conta_Categoria::dbeContaExit(TObject *) {
    if (!Editando()) return;
    const QString conta = Campo("NUMERO_CONTA").AsString().trimmed();
    if (conta.isEmpty()) {
        Campo("DESCRICAO_CONTA").Clear();
        return;
    }
    // The second argument serves both places where the condition names $2. The same number can
    // exist in both companies; the lowest internal code then supplies the description.
    const QVariant d = Banco()->ExecuteScalar(
        QStringLiteral("SELECT C.DESCRICAO FROM VORNA_FIS.CONTA_CONTABIL C WHERE C.CONTA = $1 AND ") +
            DaEmpresaOuMatriz(QStringLiteral("C"), QStringLiteral("$2")) +
            QStringLiteral(" ORDER BY C.CODIGO_CONTA_CONTABIL LIMIT 1"),
        {conta, Empresa()});
    if (!d.isValid()) {
        MessageDlg(
            QStringLiteral("Não foi localizado conta contábil para empresa, ou não existe no Quorvane!"),
            mtWarning, {mbOK});
        Campo("DESCRICAO_CONTA").Clear();
        Foca(dbeConta);
        // The message has been shown, so the abort just ends the exit, and with it sbContaClick
        // when that was the caller. The typed number stays for correction.
        data::Abort();
    }
    Campo("DESCRICAO_CONTA").SetValue(d);
}

// Shows the first 40 characters of the history, the same cut as in the main query, so the text
// looks alike before and after a reload.
void TF_Entidade2_Fornecedor_Conta_Categoria::dbeHistoricoExit(TObject *) {
    const QString codigo = Campo("CODIGO_HISTORICO").AsString().trimmed();
    if (codigo.isEmpty()) return;
    if (!Editando()) qry->Edit();
    Campo("DESCRICAO_HISTORICO")
        .SetValue(BuscaCampo(QStringLiteral("VORNA_FIS.HISTORICO"),
                             QStringLiteral("SUBSTR(DESCRICAO, 1, 40)"), QStringLiteral("CODIGO_HISTORICO"),
                             {}, codigo));
}

void TF_Entidade2_Fornecedor_Conta_Categoria::sbEmpresaClick(TObject *) {
    if (!F_PesquisaGlobal5) return;
    // Lists just the companies that the user has permission for and that have accounts, the two
    // conditions AntesDeGravar checks again, since a company can also be typed.
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral(
            "SELECT E.CODIGO_EMPRESA AS \"Código\", E.RAZAO_SOCIAL AS \"Razão Social\" FROM "
            "VORNA_FIS.EMPRESA E WHERE VORNA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1 AND EXISTS (SELECT 1 "
            "FROM VORNA_FIS.CONTA_CONTABIL C WHERE C.CODIGO_EMPRESA = E.CODIGO_EMPRESA)"),
        1, 2, 0, pgWordSearch, QStringLiteral("Razão Social"));
    if (v.isNull()) return;
    if (!Editando()) qry->Edit();
    Campo("CODIGO_EMPRESA").SetValue(v);
    dbeEmpresaExit(dbeEmpresa);
}

void TF_Entidade2_Fornecedor_Conta_Categoria::sbCategoriaClick(TObject *) {
    if (!F_PesquisaGlobal) return;
    F_PesquisaGlobal->Query->SetSQLText(QStringLiteral(
        "SELECT DESCRICAO AS \"Descrição\", ID_CATEGORIA_NOTA_ENTRADA AS \"Categoria Entrada\" FROM "
        "VORNA_MAT.CATEGORIA_NOTA_ENTRADA WHERE ATIVA = 1 AND DESCRICAO LIKE :WordSearch ORDER BY "
        "DESCRICAO"));
    F_PesquisaGlobal->ResultField = 2;
    // Has to agree with the SQL, which contains the :WordSearch parameter. The search form is
    // shared, so its settings are given before each opening.
    F_PesquisaGlobal->WordSearch = true;
    const QVariant v = F_PesquisaGlobal->Open();
    if (v.isNull()) return;
    if (!Editando()) qry->Edit();
    Campo("SEQUENCIAL_CATEGORIA_ENTRADA").SetValue(v);
    dbeCategoriaExit(dbeCategoria);
}

void TF_Entidade2_Fornecedor_Conta_Categoria::sbContaClick(TObject *) {
    const bool daEmpresa = !dbeEmpresa->Text().trimmed().isEmpty();
    // The company condition and its argument come and go together: with the company edit empty the
    // SQL has no $1 and the list is empty too.
    const int n =
        Banco()
            ->ExecuteScalar(QStringLiteral("SELECT count(*) FROM VORNA_FIS.CONTA_CONTABIL C WHERE ") +
                                fornecedor::ContaAceitavel(QStringLiteral("C")) +
                                (daEmpresa ? QStringLiteral(" AND C.CODIGO_EMPRESA = $1") : QString()),
                            daEmpresa ? QVariantList{Empresa()} : QVariantList{})
            .toInt();
    // Only a hint that the accounts still need to be set up; the search opens all the same.
    if (n == 0)
        MessageDlg(
            QStringLiteral("Atenção: Por favor, parametrizar as contas na tela de \"Parâmetros Contábeis\""),
            mtInformation, {mbOK});
    if (!F_PesquisaGlobal5) return;
    // the company is a number the database gave back, never text to splice
    const QString empresa = QString::number(Empresa().toLongLong());
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral(
            "SELECT C.CONTA AS \"Conta Contábil\", C.DESCRICAO AS \"Descrição\", C.TIPO_CLASSIFICACAO AS "
            "\"Classificação\" FROM VORNA_FIS.CONTA_CONTABIL C WHERE ") +
            fornecedor::ContaAceitavel(QStringLiteral("C")) + QStringLiteral(" AND ") +
            DaEmpresaOuMatriz(QStringLiteral("C"), empresa),
        1, 2, 0, pgWordSearch, QStringLiteral("Classificação"));
    if (v.isNull()) return;
    if (!Editando()) qry->Edit();
    Campo("NUMERO_CONTA").SetValue(v);
    // Fills in the description, and may abort when the number is not found for the company.
    dbeContaExit(dbeConta);
}

void TF_Entidade2_Fornecedor_Conta_Categoria::sbHistoricoClick(TObject *) {
    const QVariant v = fornecedor::PesquisaHistorico();
    if (v.isNull()) return;
    if (!Editando()) qry->Edit();
    Campo("CODIGO_HISTORICO").SetValue(v);
    dbeHistoricoExit(dbeHistorico);
}

// Runs before each post, of a new row as of a changed one. It resolves history and account into
// their keys, then checks company and category. The first failure shows its message, moves the
// focus to the field at fault and aborts, so nothing is written.
void TF_Entidade2_Fornecedor_Conta_Categoria::AntesDeGravar(data::TDataSet *) {
    // The checks below rely on the abort to leave the method: after a refusal for a missing
    // account, the next line would read fields of an empty result.
    auto recusa = [](const QString &t, TWinControl *foco) {
        MessageDlg(t, mtError, {mbOK});
        Foca(foco);
        data::Abort();
    };
    const QString historico = Campo("CODIGO_HISTORICO").AsString().trimmed();
    // The history is optional: an empty code stores null, which also removes a history the row had
    // before.
    Campo("ID_HISTORICO")
        .SetValue(historico.isEmpty()
                      ? QVariant()
                      : BuscaCampo(QStringLiteral("VORNA_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                                   QStringLiteral("CODIGO_HISTORICO"), {}, historico));
    const QString conta = Campo("NUMERO_CONTA").AsString().trimmed();
    if (conta.isEmpty()) recusa(QStringLiteral("A conta contábil deve ser informada!"), dbeConta);
    data::TQuery c;
    // The join admits only accounts listed in CONTA_CONTABIL_FORNECEDOR. The row's company comes
    // before its head company: if the number exists as key 900 in the company and as key 300 in
    // the head company, 900 is taken although 300 is lower. The key decides only between rows of
    // equal rank.
    c.SQL() << QStringLiteral("SELECT C.CODIGO_CONTA_CONTABIL, C.ATIVA, "
                              "PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) AS FILHOS FROM "
                              "VORNA_FIS.CONTA_CONTABIL C JOIN VORNA_FIS.CONTA_CONTABIL_FORNECEDOR X ON "
                              "X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL WHERE C.CONTA = :CONTA AND ")
            << DaEmpresaOuMatriz(QStringLiteral("C"), QStringLiteral(":EMPRESA"))
            << QStringLiteral(" ORDER BY (C.CODIGO_EMPRESA = :EMPRESA) DESC, C.CODIGO_CONTA_CONTABIL");
    c.ParamByName(QStringLiteral("CONTA")).SetAsString(conta);
    c.ParamByName(QStringLiteral("EMPRESA")).SetValue(Empresa());
    c.Open();
    if (c.IsEmpty())
        recusa(QStringLiteral("Conta Contábil não cadastrada para empresa informada, ou esta incorreta!!"),
               dbeConta);
    // Only the first row is judged, so an inactive account of the company itself is refused even
    // if the head company has an active one with that number.
    if (c.FieldByName(QStringLiteral("ATIVA")).AsInteger() == 0)
        recusa(QStringLiteral("Conta Contábil informada está desativada!!"), dbeConta);
    // An account with others below it is refused, so entries go to the lowest level only.
    if (c.FieldByName(QStringLiteral("FILHOS")).AsInteger() != 0)
        recusa(QStringLiteral("Conta Contábil informada não é de último nível!!"), dbeConta);
    // This key is what the INSERT and UPDATE store; the typed number is not saved.
    Campo("CODIGO_CONTA_CONTABIL").SetValue(c.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value());
    const QString empresa = Campo("CODIGO_EMPRESA").AsString().trimmed();
    // A blank company is allowed and skips this check. A given one needs both the user's
    // permission and at least one account of its own.
    if (!empresa.isEmpty() &&
        !Banco()
             ->ExecuteScalar(
                 QStringLiteral("SELECT 1 FROM VORNA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = $1 AND "
                                "VORNA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1 AND EXISTS (SELECT 1 FROM "
                                "VORNA_FIS.CONTA_CONTABIL C WHERE C.CODIGO_EMPRESA = E.CODIGO_EMPRESA)"),
                 {empresa})
             .isValid())
        recusa(
            QStringLiteral("A Empresa informada não possui plano de contas cadastrado ou o usuário não tem "
                           "permissão para usá-la!!"),
            dbeEmpresa);
    const QString categoria = Campo("SEQUENCIAL_CATEGORIA_ENTRADA").AsString().trimmed();
    // The category is mandatory: an empty one is refused with the same message, without asking the
    // database.
    if (categoria.isEmpty() ||
        !Banco()
             ->ExecuteScalar(QStringLiteral("SELECT 1 FROM VORNA_MAT.CATEGORIA_NOTA_ENTRADA WHERE "
                                            "ID_CATEGORIA_NOTA_ENTRADA = $1 AND ATIVA = 1"),
                             {categoria})
             .isValid())
        recusa(QStringLiteral("A categoria informada não está ativa!"), dbeCategoria);
}
