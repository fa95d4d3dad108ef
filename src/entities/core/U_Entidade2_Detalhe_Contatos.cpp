// The entity record's contacts: its e-mail addresses and, where the
// installation keeps them apart, its phones; each row is written as soon as
// it is posted, inside the screen's transaction and under its own
// savepoint. Also the billing e-mail rule, the initial credit request and
// the read-only credit-analysis view.
#include "entities/core/GradeEntidade.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_BaseComum.h"

#include <QScopeGuard>

using namespace ui;

namespace {

// Phone kinds by their descriptions.
const std::pair<const char *, const char *> kTiposTelefone[] = {
    {"PR", "Principal"}, {"CO", "Comercial"}, {"RS", "Residencial"}, {"CE", "Celular"},
    {"OU", "Outros"},    {"RC", "Recado"},    {"FX", "Fax"}};

} // namespace

// ApplyUpdates sends the cached rows and CommitUpdates then empties the cache; it does not commit
// the transaction. It sits after the savepoint call because an exception there must skip it, or
// the rows would be forgotten without having been written.
void entidade::AplicaEmSavepoint(data::TQuery *q, const QString &nome) {
    // With nothing pending the function leaves early, so a call without changes neither opens a
    // transaction nor creates a savepoint.
    if (!q->UpdatesPending()) return;
    data::TDatabase *db = q->Database();
    // A savepoint can exist only inside a transaction, so one is started here if none is running
    // yet.
    IniciaTransacao(db);
    EmSavepoint(db, nome, [&] { q->ApplyUpdates(); });
    q->CommitUpdates();
}

// The code must match exactly, case included: "CE" gives "Celular", while "ce" gives an empty
// string.
QString entidade::DescricaoTipoTelefone(const QString &codigo) {
    for (const auto &[c, d] : kTiposTelefone)
        if (codigo == QLatin1String(c)) return QString::fromUtf8(d);
    return {};
}

// The description comes from text shown in the grid, so outer blanks and letter case are ignored:
// " celular " gives "CE". An empty description matches no kind and gives an empty string, which
// TelefoneAntesDeGravar treats as a refusal.
QString entidade::CodigoTipoTelefone(const QString &descricao) {
    for (const auto &[c, d] : kTiposTelefone)
        if (descricao.trimmed().compare(QString::fromUtf8(d), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(c);
    return {};
}

// Builds the queries, their events and the controls of both tabs. The queries, update objects and
// data sources are created without an owner and are deleted by LiberaContatos; buttons and grids
// are made with the form as owner. Nothing is read here: AbreContatos opens the queries.
void TF_Entidade2_Detalhe::MontaContatos() {
    Q_Email = new data::TQuery;
    Q_Email->Name = QStringLiteral("Q_Email");
    // Posting only puts the row in the cache; the AfterPost and AfterDelete events below send it
    // to the server through the update object's statements.
    Q_Email->CachedUpdates = true;
    Q_Email->SQL() << QStringLiteral(
        "SELECT ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL FROM VORNA_VEN.ENTIDADE_EMAIL "
        "WHERE ID_ENTIDADE = :ID_ENTIDADE ORDER BY ID_ENTIDADE_EMAIL");
    Upd_Email = new data::TUpdateSQL;
    Upd_Email->InsertSQL << QStringLiteral(
        "INSERT INTO VORNA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, "
        "TIPO_MAIL, EMAIL) VALUES (:ID_ENTIDADE_EMAIL, :ID_ENTIDADE, :TIPO_MAIL, "
        ":EMAIL)");
    // The OLD_ parameter is the key as it was when the row was read. The key and the entity are
    // not in the SET list, so an edit cannot move an address to another entity.
    Upd_Email->ModifySQL << QStringLiteral(
        "UPDATE VORNA_VEN.ENTIDADE_EMAIL SET TIPO_MAIL = :TIPO_MAIL, EMAIL = :EMAIL "
        "WHERE ID_ENTIDADE_EMAIL = :OLD_ID_ENTIDADE_EMAIL");
    Upd_Email->DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE_EMAIL = :OLD_ID_ENTIDADE_EMAIL");
    Q_Email->UpdateObject = Upd_Email;
    dsEmail = new data::TDataSource;
    dsEmail->SetDataSet(Q_Email);
    // The key is drawn from the sequence when the row is created, not by the INSERT, so the row in
    // memory already has the key that a later change or deletion needs. A row that is cancelled
    // leaves a gap in the numbering.
    Q_Email->OnNewRecord = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_ENTIDADE")).SetValue(Campo(QStringLiteral("ID_ENTIDADE")).Value());
        d->FieldByName(QStringLiteral("ID_ENTIDADE_EMAIL"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_VEN.SQ_ENTIDADE_EMAIL"))));
        // "FA" is the type VerificaEmailFaturamento looks for, so a new address counts as a
        // billing one unless the user changes the type.
        d->FieldByName(QStringLiteral("TIPO_MAIL")).SetAsString(QStringLiteral("FA"));
    };
    // The checks raise an exception on refusal, so a bad row never reaches the cache and AfterPost
    // does not run for it.
    Q_Email->BeforePost = [this](data::TDataSet *d) { EmailAntesDeGravar(d); };
    Q_Email->AfterPost = [](data::TDataSet *d) {
        entidade::AplicaEmSavepoint(static_cast<data::TQuery *>(d), QStringLiteral("grava_email"));
    };
    Q_Email->AfterDelete = [](data::TDataSet *d) {
        entidade::AplicaEmSavepoint(static_cast<data::TQuery *>(d), QStringLiteral("exclui_email"));
    };
    // Leaving a row that has both address and type posts it, with the same checks and immediate
    // write as an explicit post. If either is blank, no post is requested here.
    Q_Email->BeforeScroll = [](data::TDataSet *d) {
        if (basecomum::EmEdicao(d) && !d->FieldByName(QStringLiteral("EMAIL")).AsString().isEmpty() &&
            !d->FieldByName(QStringLiteral("TIPO_MAIL")).AsString().isEmpty())
            d->Post();
    };
    // Saving is possible while either an e-mail row or the entity itself is being edited, so
    // ending the e-mail edit must not switch the button off under an entity edit. The menu item
    // follows the button.
    dsEmail->OnStateChange = [this](data::TDataSource *) {
        const bool editando = basecomum::EmEdicao(Q_Email);
        B_Grava->SetEnabled(editando || Editando());
        Grava1->SetEnabled(B_Grava->Enabled());
    };

    Q_Telefones = new data::TQuery;
    Q_Telefones->Name = QStringLiteral("Q_Telefones");
    Q_Telefones->CachedUpdates = true;
    {
        // Builds one branch per phone kind, such as WHEN 'PR' THEN 'Principal', from the table
        // that also translates descriptions back, so both directions agree. A stored code outside
        // the table shows as NULL. The cast to 11 characters just fits the longest description,
        // "Residencial"; a longer one would be cut and no longer translate back.
        QString casos;
        for (const auto &[c, d] : kTiposTelefone)
            casos += QStringLiteral(" WHEN '") + QLatin1String(c) + QStringLiteral("' THEN '") +
                     QString::fromUtf8(d) + QLatin1Char('\'');
        Q_Telefones->SQL()
            << QStringLiteral("SELECT ID_TELEFONE_ENTIDADE, ID_ENTIDADE, TIPO_TELEFONE, DDI, DDD, "
                              "NUMERO_TELEFONE, CAST(CASE TIPO_TELEFONE") +
                   casos +
                   QStringLiteral(" END AS VARCHAR(11)) AS DESCRICAO_TIPO FROM VORNA_VEN.TELEFONE_ENTIDADE "
                                  "WHERE ID_ENTIDADE = :ID_ENTIDADE ORDER BY ID_TELEFONE_ENTIDADE");
    }
    // DESCRICAO_TIPO is computed by the SELECT and is absent from these statements. What is stored
    // is TIPO_TELEFONE, which TelefoneAntesDeGravar fills from the description.
    Upd_Telefones = new data::TUpdateSQL;
    Upd_Telefones->InsertSQL << QStringLiteral("INSERT INTO VORNA_VEN.TELEFONE_ENTIDADE "
                                               "(ID_TELEFONE_ENTIDADE, ID_ENTIDADE, TIPO_TELEFONE, DDI, DDD, "
                                               "NUMERO_TELEFONE) VALUES (:ID_TELEFONE_ENTIDADE, "
                                               ":ID_ENTIDADE, :TIPO_TELEFONE, :DDI, :DDD, :NUMERO_TELEFONE)");
    Upd_Telefones->ModifySQL << QStringLiteral(
        "UPDATE VORNA_VEN.TELEFONE_ENTIDADE SET TIPO_TELEFONE = :TIPO_TELEFONE, DDI = :DDI, DDD = :DDD, "
        "NUMERO_TELEFONE = :NUMERO_TELEFONE WHERE ID_TELEFONE_ENTIDADE = :OLD_ID_TELEFONE_ENTIDADE");
    Upd_Telefones->DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_VEN.TELEFONE_ENTIDADE WHERE ID_TELEFONE_ENTIDADE = :OLD_ID_TELEFONE_ENTIDADE");
    Q_Telefones->UpdateObject = Upd_Telefones;
    dsTelefones = new data::TDataSource;
    dsTelefones->SetDataSet(Q_Telefones);
    // No kind is preset, unlike for e-mails, so a new phone cannot be posted until a valid
    // description has been entered.
    Q_Telefones->OnNewRecord = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_TELEFONE_ENTIDADE"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_VEN.SQ_TELEFONE_ENTIDADE"))));
        d->FieldByName(QStringLiteral("ID_ENTIDADE")).SetValue(Campo(QStringLiteral("ID_ENTIDADE")).Value());
    };
    Q_Telefones->BeforePost = [this](data::TDataSet *d) { TelefoneAntesDeGravar(d); };
    Q_Telefones->AfterPost = [](data::TDataSet *d) {
        entidade::AplicaEmSavepoint(static_cast<data::TQuery *>(d), QStringLiteral("grava_telefone"));
    };
    Q_Telefones->AfterDelete = [](data::TDataSet *d) {
        entidade::AplicaEmSavepoint(static_cast<data::TQuery *>(d), QStringLiteral("exclui_telefone"));
    };

    // Both tabs share this layout: the first button covers x 4 to 94 and the second starts at 98.
    // Buttons end at y 34 and the grid starts at 40.
    auto botao = [this](TWinControl *pai, const QString &nome, const QString &caption, int x) {
        auto *b = Make<TButton>(this, nome, pai);
        b->SetCaption(caption);
        b->SetBounds(x, 6, 90, 28);
        return b;
    };
    auto grade = [this](TWinControl *pai, const QString &nome, data::TDataSource *ds) {
        auto *g = Make<TDBGrid>(this, nome, pai);
        g->SetBounds(0, 40, 735, 370);
        g->SetDataSource(ds);
        return g;
    };
    B_AdicionaEmail = botao(tsEmail, QStringLiteral("B_AdicionaEmail"), QStringLiteral("&Adiciona"), 4);
    B_ExcluiEmail = botao(tsEmail, QStringLiteral("B_ExcluiEmail"), QStringLiteral("E&xclui"), 98);
    grdEmail = grade(tsEmail, QStringLiteral("grdEmail"), dsEmail);
    entidade::Coluna(grdEmail, QStringLiteral("TIPO_MAIL"), QStringLiteral("Tipo"), 80);
    entidade::Coluna(grdEmail, QStringLiteral("EMAIL"), QStringLiteral("E-Mail"), 500);
    B_Adiciona = botao(tsTelefones, QStringLiteral("B_Adiciona"), QStringLiteral("&Adiciona"), 4);
    B_Exclui = botao(tsTelefones, QStringLiteral("B_Exclui"), QStringLiteral("E&xclui"), 98);
    grdTelefones = grade(tsTelefones, QStringLiteral("grdTelefones"), dsTelefones);
    entidade::Coluna(grdTelefones, QStringLiteral("DESCRICAO_TIPO"), QStringLiteral("Tipo"), 110);
    entidade::Coluna(grdTelefones, QStringLiteral("DDI"), QStringLiteral("DDI"), 60);
    entidade::Coluna(grdTelefones, QStringLiteral("DDD"), QStringLiteral("DDD"), 60);
    entidade::Coluna(grdTelefones, QStringLiteral("NUMERO_TELEFONE"), QStringLiteral("Número"), 160);
    B_AdicionaEmail->OnClick = [this](TObject *s) { B_AdicionaEmailClick(s); };
    B_ExcluiEmail->OnClick = [this](TObject *s) { B_ExcluiEmailClick(s); };
    B_Adiciona->OnClick = [this](TObject *s) { B_AdicionaClick(s); };
    B_Exclui->OnClick = [this](TObject *s) { B_ExcluiClick(s); };
}

// The sources are detached first so that no control keeps reading a query about to be deleted, and
// the update objects go last because the queries point to them. The null test covers a form on
// which the contacts were never built. The pointers are not reset, so this may run only once.
void TF_Entidade2_Detalhe::LiberaContatos() {
    for (data::TDataSource *ds : {dsEmail, dsTelefones})
        if (ds) ds->SetDataSet(nullptr);
    delete dsEmail;
    delete dsTelefones;
    delete Q_Email;
    delete Q_Telefones;
    delete Upd_Email;
    delete Upd_Telefones;
}

// Must run again whenever another entity is loaded, since the rows are fetched for the key held at
// opening time. With no entity, or with a null key, 0 is passed so that both queries still open.
void TF_Entidade2_Detalhe::AbreContatos() {
    const QVariant id = qryEntidade->Active() && !qryEntidade->IsEmpty()
                            ? Campo(QStringLiteral("ID_ENTIDADE")).Value()
                            : QVariant(0);
    for (data::TQuery *q : {Q_Email, Q_Telefones}) {
        q->Close();
        q->ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(id.isNull() ? QVariant(0) : id);
        q->Open();
    }
}

void TF_Entidade2_Detalhe::EmailAntesDeGravar(data::TDataSet *d) {
    const QString email = d->FieldByName(QStringLiteral("EMAIL")).AsString().trimmed();
    if (email.isEmpty())
        Recusa(QStringLiteral("O campo E-Mail está vazio! Não é possível Gravar!"), mtError, grdEmail);
    // Tested before the general format check so that several addresses typed together get their
    // own message. Other types skip this test and go straight to ValidaEmail.
    if (d->FieldByName(QStringLiteral("TIPO_MAIL")).AsString() == QLatin1String("FA") &&
        (email.contains(QLatin1Char(';')) || email.contains(QLatin1Char(','))))
        Recusa(
            QStringLiteral("Atenção!\nSomente é possível adicionar um email por vez. Por favor, verifique!"),
            mtError, grdEmail);
    if (!ValidaEmail(email))
        Recusa(QStringLiteral("Atenção! Este email é inválido! Por favor verifique!"), mtError, grdEmail);
}

void TF_Entidade2_Detalhe::TelefoneAntesDeGravar(data::TDataSet *d) {
    // The phone row refers to the entity, so the entity's unsaved edit is written first. If that
    // fails, Abort stops the post and the phone stays in edit.
    if (Editando() && !AplicaEntidade()) data::Abort();
    const QString numero = d->FieldByName(QStringLiteral("NUMERO_TELEFONE")).AsString();
    // ValidaTelefone returns nothing, so it can only stop the post by raising an exception.
    ValidaTelefone(1, numero, QLatin1Char('T'));
    const QString codigo =
        entidade::CodigoTipoTelefone(d->FieldByName(QStringLiteral("DESCRICAO_TIPO")).AsString());
    if (codigo.isEmpty()) Recusa(QStringLiteral("Tipo de Telefone inválido!"), mtError, grdTelefones);
    // The user edits the description, but the code is what gets saved: "celular" becomes "CE".
    d->FieldByName(QStringLiteral("TIPO_TELEFONE")).SetAsString(codigo);
}

void TF_Entidade2_Detalhe::B_AdicionaEmailClick(TObject *) {
    if (!qryEntidade->Active()) return;
    // The entity is written before the row is added, because the e-mail's own BeforePost check
    // does not do it.
    if (Editando() && !AplicaEntidade()) return;
    // A row still being edited is posted first; if it is refused, the exception leaves the user on
    // it and no new row is appended.
    if (basecomum::EmEdicao(Q_Email)) Q_Email->Post();
    Q_Email->Append();
    Foca(grdEmail);
}

void TF_Entidade2_Detalhe::B_ExcluiEmailClick(TObject *) {
    if (MessageDlg(QStringLiteral("Deseja excluir o registro ?"), mtConfirmation, mbYesNo) != mrYes) return;
    if (Q_Email->IsEmpty()) return;
    if (basecomum::EmEdicao(Q_Email)) {
        Q_Email->Cancel();
        // Cancelling drops a row that was never posted; if it was the only one, there is nothing
        // left to delete.
        if (Q_Email->IsEmpty()) return;
    }
    Q_Email->Delete();
}

void TF_Entidade2_Detalhe::B_AdicionaClick(TObject *) {
    if (!qryEntidade->Active()) return;
    if (Editando() && !AplicaEntidade()) return;
    Q_Telefones->Append();
    Foca(grdTelefones);
}

void TF_Entidade2_Detalhe::B_ExcluiClick(TObject *) {
    if (!qryEntidade->Active()) return;
    // This comes before the question, so the entity's edit is written even if the user then
    // answers no.
    if (Editando() && !AplicaEntidade()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes) return;
    if (basecomum::EmEdicao(Q_Telefones)) Q_Telefones->Cancel();
    if (!Q_Telefones->IsEmpty()) Q_Telefones->Delete();
}

// The rule applies only when both the entity and its client row are loaded; for an entity that is
// not a client it returns without checking.
void TF_Entidade2_Detalhe::VerificaEmailFaturamento() {
    if (!qryEntidade->Active() || qryEntidade->IsEmpty() || !qryCliente || !qryCliente->Active() ||
        qryCliente->IsEmpty())
        return;
    const QVariant inicio = Config(QStringLiteral("ENTIDADE_INICIO_VALIDA_EMAIL"));
    // An unset start date switches the rule off.
    if (inicio.isNull() || !inicio.isValid()) return;
    const QDate cadastro = Campo(QStringLiteral("DATA_CADASTRO")).AsDateTime().date();
    // The start day itself is included: with a start on the 10th, a client registered on the 9th
    // is exempt and one registered on the 10th is checked.
    if (!cadastro.isValid() || cadastro < inicio.toDate()) return;
    // The table is asked rather than the grid's query. Posted addresses are found even before the
    // commit, because they are written at once in the same transaction; one still being typed does
    // not count.
    if (Banco()
            ->ExecuteScalar(
                QStringLiteral("SELECT 1 FROM VORNA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = $1 AND "
                               "TIPO_MAIL = 'FA'"),
                {Campo(QStringLiteral("ID_ENTIDADE")).Value()})
            .isValid())
        return;
    Recusa(
        QStringLiteral("É necessário informar ao menos um Email do tipo Faturamento na Aba Email para esta "
                       "Entidade!"),
        mtError, nullptr);
}

// AQuery must stand on the client's row, as the client code and the requested amount are read from
// it. The amount is passed on as it is, with no test here for null or zero.
void TF_Entidade2_Detalhe::InsereLimiteCredito(data::TQuery *AQuery) {
    data::TDatabase *db = Banco();
    // a request is raised only by a user who may ask for credit in the company
    const bool direito =
        db->ExecuteScalar(QStringLiteral("SELECT SOLICITAR_CREDITO FROM VORNA_VEN.PERMISSAO_ANALISE_CREDITO WHERE "
                                         "CODIGO_EMPRESA = $1 AND upper(USUARIO) = upper(session_user::text)"),
                          {EmpresaAtual()})
            .toInt() == 1;
    // A user with no permission row gets an invalid value, which converts to 0, so the request is
    // skipped without a message.
    if (!direito) return;
    entidade::IniciaTransacao(db);
    // If the insert is refused, only this savepoint is undone and the client data already written
    // in the transaction survives.
    entidade::EmSavepoint(db, QStringLiteral("limite_credito"), [&] {
        db->Execute(
            QStringLiteral("INSERT INTO VORNA_FIN.LIMITE_SOLICITACAO (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, "
                           "DATA, USUARIO, VALOR_SOLICITADO, SITUACAO, MOTIVO, ORIGEM) VALUES "
                           "(nextval('vorna_fin.sq_limite_solicitacao'), $1, vorna.data_servidor(), "
                           "upper(session_user::text), $2, 'P', 'LIMITE DE CRÉDITO INICIAL', 'EN')"),
            {AQuery->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value(),
             AQuery->FieldByName(QStringLiteral("LIMITE_CREDITO_AJUSTADO")).Value()});
    });
}

// Disabling the tab sheets blocks every control on them at once. The exit button is left alone so
// the view can still be closed, and the menu items are switched off separately because they do not
// follow the buttons.
void TF_Entidade2_Detalhe::DetalhesAnaliseCredito() {
    for (TControl *c : std::initializer_list<TControl *>{tsDados, tsEmail, tsTelefones, B_Novo, B_Grava,
                                                         B_Historico, B_Bloquear})
        c->SetEnabled(false);
    Novo1->SetEnabled(false);
    Grava1->SetEnabled(false);
}

void TF_Entidade2_Detalhe::btnConsultaSefazClick(TObject *) {
    if (!qryEntidade->Active() || FormaJuridica() != QLatin1String("J")) return;
    // Posting first puts the user's own edits through the record's checks; the row is then
    // reopened for editing so that the registry's answers can be placed in its fields.
    if (Editando()) qryEntidade->Post();
    qryEntidade->Edit();
    pnlConsultaSefaz->SetVisible(true);
    pnlConsultaSefaz->BringToFront();
    // The guard hides the waiting panel on every way out, including an exception raised during the
    // lookup.
    auto esconde = qScopeGuard([this] { pnlConsultaSefaz->SetVisible(false); });
    ConsultarDadosSefaz(Campo(QStringLiteral("CPF_CNPJ")).AsString(), Campo(QStringLiteral("UF")).AsString(),
                        1, 0, entidade::TTipoConsulta::ConsultaParcial);
}
