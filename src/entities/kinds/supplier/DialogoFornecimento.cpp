/*
 * Gives the supplier dialogs their common helpers and a base form that owns its query. Changes are
 * posted to the query's cache, and Grava then applies them inside a savepoint. Buttons and the
 * question on closing follow the edit state of that query. Grava begins a transaction but does not
 * commit it.
 */
#include "entities/kinds/supplier/DialogoFornecimento.h"

#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/kinds/supplier/GravacaoDialogo.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal.h"

using namespace ui;

data::TDatabase *fornecedor::Banco() {
    return data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
}

// Focus is a convenience here: a null control is skipped and any exception is swallowed, so the
// caller's work goes on.
void fornecedor::Foca(TWinControl *c) {
    try {
        if (c && c->CanFocus()) c->SetFocus();
    } catch (...) {
    }
}

// Returns the chosen code, or an empty value if the search form does not exist.
QVariant fornecedor::PesquisaHistorico() {
    if (!F_PesquisaGlobal) return {};
    F_PesquisaGlobal->Query->SetSQLText(QStringLiteral(
        "SELECT DESCRICAO AS \"Descrição\", CODIGO_HISTORICO AS \"Código\" FROM VORNA_FIS.HISTORICO "
        "WHERE DESCRICAO LIKE :WordSearch ORDER BY DESCRICAO"));
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    return F_PesquisaGlobal->Open();
}

QString fornecedor::NomeGrupo(const QVariant &familia, const QVariant &grupo) {
    // A group is identified by family and group together, so if either is null the name is empty.
    if (familia.isNull() || grupo.isNull()) return {};
    data::TQuery q;
    q.SQL() << QStringLiteral(
        "SELECT NOME FROM VORNA_MAT.GRUPO WHERE CODIGO_FAMILIA = :F AND CODIGO_GRUPO = :G");
    q.ParamByName(QStringLiteral("F")).SetValue(familia);
    q.ParamByName(QStringLiteral("G")).SetValue(grupo);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0)->AsString();
}

TF_DialogoFornecimento::TF_DialogoFornecimento(TComponent *AOwner, const QString &restricao,
                                               const QString &mensagemRestricao, const QString &mensagemOutra)
    : TF_DetailGrid2(AOwner), qry(std::make_unique<data::TQuery>()),
      upd(std::make_unique<data::TUpdateSQL>()), ds(std::make_unique<data::TDataSource>()),
      restricao_(restricao), mensagemRestricao_(mensagemRestricao), mensagemOutra_(mensagemOutra) {
    // With cached updates Post stays in memory; the database is written at ApplyUpdates.
    qry->CachedUpdates = true;
    qry->UpdateObject = upd.get();
    ds->SetDataSet(qry.get());
    ds->OnStateChange = [this](data::TDataSource *) { DadosMudaram(); };
    ds->OnDataChange = [this](data::TDataSource *) { DadosMudaram(); };
    OnCloseQuery = [this](TObject *s, bool &c) { FormCloseQuery(s, c); };
}

TF_DialogoFornecimento::~TF_DialogoFornecimento() {
    // Detaches the source first, so it does not point to the query while the members are
    // destroyed.
    ds->SetDataSet(nullptr);
}

bool TF_DialogoFornecimento::Editando() const {
    return basecomum::EmEdicao(qry.get());
}

void TF_DialogoFornecimento::DadosMudaram() {
    B_Grava->SetEnabled(Editando());
    Grava1->SetEnabled(B_Grava->Enabled());
}

void TF_DialogoFornecimento::Grava() {
    // Comes before Post, so that values set by an exit handler are part of the save.
    ExecutaOnExit();
    if (Editando()) qry->Post();
    data::TDatabase *db = qry->Database();
    entidade::IniciaTransacao(db);
    try {
        // A failed write is undone back to the savepoint, which leaves earlier work in the
        // transaction intact.
        entidade::EmSavepoint(db, QStringLiteral("grava_fornecimento"), [&] { qry->ApplyUpdates(); });
    } catch (const data::EAbort &) {
        if (!Editando()) qry->Edit();
        throw;
    } catch (const std::exception &e) {
        // After a failure the row returns to edit state, so the user can correct it and the save
        // button stays enabled.
        if (!Editando()) qry->Edit();
        Application->MessageBox(
            fornecedor::MensagemDeGravacao(e, {{restricao_, mensagemRestricao_}}, mensagemOutra_),
            QStringLiteral("Mensagem"), MB_OK | MB_ICONWARNING);
        data::Abort();
    }
    // Reached only after a successful write; the cache is kept when applying fails.
    qry->CommitUpdates();
    AtualizaChamador();
}

void TF_DialogoFornecimento::B_GravaClick(TObject *) {
    Grava();
    // If Grava throws, this is not reached and the dialog stays open.
    SetModalResult(mrOk);
}

void TF_DialogoFornecimento::B_NovoClick(TObject *) {
    if (Editando()) Grava();
    NovaLinha();
}

void TF_DialogoFornecimento::B_SairClick(TObject *) {
    Close();
}

void TF_DialogoFornecimento::FormClose(TObject *, TCloseAction &) {}

void TF_DialogoFornecimento::FormCloseQuery(TObject *, bool &CanClose) {
    CanClose = true;
    if (!Editando()) return;
    switch (Application->MessageBox(QStringLiteral("Deseja gravar os dados?"), QStringLiteral("Mensagem"),
                                    MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        // Set before Grava because it may throw: the form then stays open with the data, and only
        // a completed save allows closing.
        CanClose = false;
        Grava();
        CanClose = true;
        break;
    case IDNO:
        qry->Cancel();
        // Cancel drops the edit in progress; rows already posted to the cache need CancelUpdates
        // as well.
        if (qry->UpdatesPending()) qry->CancelUpdates();
        break;
    default:
        CanClose = false;
        break;
    }
}
