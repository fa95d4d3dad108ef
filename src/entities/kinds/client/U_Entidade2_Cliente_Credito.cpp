// The client screen's "Crédito" tab: the client's credit-limit requests,
// newest first, raised, changed and deleted through the request dialog, and
// "Solicitar Crédito" of the personal-data tab.
#include "entities/core/ComandosTabela.h"
#include "entities/core/GradeEntidade.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/kinds/client/CreditoCliente.h"
#include "entities/kinds/client/U_Entidade2_Cliente.h"
#include "entities/kinds/client/U_Entidade2_Cliente_CND.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Documento_Credito.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Solicitacao_Credito.h"
#include "entities/kinds/client/U_Solicita_Alteracao_Limite_Credito.h"
#include "frame/U_Rotinas_Banco.h"

#include <QScopeGuard>

using namespace ui;

// Builds the request, document and certificate parts from the same three pieces: a query, the
// object holding its write statements, and a data source for grid and dialog. No query is opened
// here: AbreLimites, AbreDocumentos and CNDClick bind the client's code and open them. dsCliente
// and btnSolicitarCredito are used below, so they must exist before this runs.
void TF_Entidade2_Cliente::MontaCredito() {
    Q_Limite = std::make_unique<data::TQuery>();
    upd_Limite = std::make_unique<data::TUpdateSQL>();
    dsLimite = std::make_unique<data::TDataSource>();
    Q_Limite->Name = QStringLiteral("Q_Limite");
    // Posted rows wait in memory until they are applied through UpdateObject, so a refused write
    // can be dropped without touching the table.
    Q_Limite->CachedUpdates = true;
    // The LEFT JOIN keeps requests that have no client situation, and the CASE has no ELSE, so a
    // state other than P, E, A or C gives an empty DESC_SITUACAO. The descending order matters
    // beyond display: BotoesLimite takes the first row as the newest request.
    Q_Limite->SQL()
        << QStringLiteral("SELECT L.*, CASE L.SITUACAO WHEN 'P' THEN 'Pendente' WHEN 'E' THEN 'Em avaliação'")
        << QStringLiteral("       WHEN 'A' THEN 'Aprovada' WHEN 'C' THEN 'Recusada' END AS DESC_SITUACAO,")
        << QStringLiteral("       S.CODIGO_SITUACAO, S.DESCRICAO")
        << QStringLiteral("  FROM VORNA_FIN.LIMITE_SOLICITACAO L")
        << QStringLiteral("  LEFT JOIN VORNA_FIN.SITUACAO_CLIENTE S ON S.SEQUENCIAL_SITUACAO_CLIENTE = "
                          "L.SEQUENCIAL_SITUACAO_CLIENTE")
        << QStringLiteral(" WHERE L.CODIGO_CLIENTE = :CLIENTE ORDER BY L.ID_LIMITE_SOLICITACAO DESC");
    // a change touches the remark only: the state, the decision and the
    // values are the credit analysis', which may have moved meanwhile
    entidade::ComandosPorChave(upd_Limite.get(), QStringLiteral("VORNA_FIN.LIMITE_SOLICITACAO"),
                               QStringLiteral("ID_LIMITE_SOLICITACAO"),
                               QStringLiteral("DATA USUARIO VALOR_SOLICITADO SITUACAO DATA_SITUACAO VALOR_ANTERIOR "
                                              "MOTIVO CODIGO_CLIENTE OBSERVACAO SEQUENCIAL_SITUACAO_CLIENTE")
                                   .split(QLatin1Char(' ')));
    // ModifySQL is emptied first because << appends, and the statement must stand alone. The
    // insert and delete commands from ComandosPorChave are kept. The :OLD_ parameter carries the
    // key as it was read.
    upd_Limite->ModifySQL.clear();
    upd_Limite->ModifySQL << QStringLiteral(
        "UPDATE VORNA_FIN.LIMITE_SOLICITACAO SET OBSERVACAO = :OBSERVACAO WHERE ID_LIMITE_SOLICITACAO = "
        ":OLD_ID_LIMITE_SOLICITACAO");
    Q_Limite->UpdateObject = upd_Limite.get();
    dsLimite->SetDataSet(Q_Limite.get());
    Q_Limite->AfterOpen = [](data::TDataSet *d) {
        for (const char *c : {"VALOR_SOLICITADO", "VALOR_APROVADO"})
            d->FieldByName(QLatin1String(c)).DisplayFormat = QStringLiteral("###,###,##0.00");
    };
    // Fills what the user does not type. The server's time is read once, so DATA and DATA_SITUACAO
    // are equal on a new request. The 'P' set here is what BotoesLimite later looks for.
    // CodigoCliente() is read at this moment, which is why LimiteClick calls GaranteCliente before
    // inserting.
    Q_Limite->AfterInsert = [this](data::TDataSet *d) {
        const QDateTime agora = DataServidor();
        d->FieldByName(QStringLiteral("ID_LIMITE_SOLICITACAO"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_FIN.SQ_LIMITE_SOLICITACAO"))));
        d->FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente());
        d->FieldByName(QStringLiteral("DATA")).SetValue(agora);
        d->FieldByName(QStringLiteral("DATA_SITUACAO")).SetValue(agora);
        d->FieldByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
        d->FieldByName(QStringLiteral("SITUACAO")).SetAsString(QStringLiteral("P"));
    };
    // The check hangs on the query and not on a dialog, so it runs for every post of this dataset;
    // an exception thrown from it stops the post.
    Q_Limite->BeforePost = [this](data::TDataSet *d) { credito::ConfereSolicitacao(d, Q_Limite->Database()); };

    auto *l = Make<TLabel>(this, QStringLiteral("lblLimiteVigencia"), tsCredito);
    l->SetCaption(QStringLiteral("Limite Crédito"));
    l->SetBounds(680, 8, 100, 15);
    auto *v = Make<TLabel>(this, QStringLiteral("lblEmVigencia"), tsCredito);
    v->SetCaption(QStringLiteral("(Em vigência)"));
    v->SetBounds(680, 46, 100, 15);
    // Bound to the client's record through dsCliente, not to the requests, so the value stays the
    // same while the user moves through the grid.
    dbeLimiteVigencia = Make<TDBEdit>(this, QStringLiteral("dbeLimiteVigencia"), tsCredito);
    dbeLimiteVigencia->SetDataSource(dsCliente.get());
    dbeLimiteVigencia->SetDataField(QStringLiteral("LIMITE_CREDITO"));
    dbeLimiteVigencia->SetBounds(680, 24, 130, 21);
    dbeLimiteVigencia->SetReadOnly(true);
    dbeLimiteVigencia->SetTabStop(false);
    dbeLimiteVigencia->SetColor(clBtnFace);
    grdLimite = Make<TDBGrid>(this, QStringLiteral("grdLimite"), tsCredito);
    grdLimite->SetBounds(0, 0, 670, 300);
    grdLimite->SetReadOnly(true);
    grdLimite->SetDataSource(dsLimite.get());
    // Field and title pairs, in column order. Titles go through fromUtf8 because of their accents;
    // the field names are plain ASCII. "St Solicitada" shows the joined DESCRICAO, while
    // "Situação" shows the text made by the CASE in the query.
    const std::pair<const char *, const char *> colunas[] = {
        {"DATA", "Data Solicitação"},     {"USUARIO", "Usuário"},        {"DESCRICAO", "St Solicitada"},
        {"VALOR_SOLICITADO", "Vlr Solicitado"}, {"VALOR_APROVADO", "Vlr Aprovado"}, {"DATA_SITUACAO", "Data Situação"},
        {"DESC_SITUACAO", "Situação"},    {"MOTIVO", "Motivo"},          {"OBSERVACAO", "Observação"}};
    for (const auto &[campo, titulo] : colunas)
        entidade::Coluna(grdLimite, QLatin1String(campo), QString::fromUtf8(titulo), 100);
    // The number passed is the action LimiteClick expects: 0 adds, 1 changes, 2 deletes.
    // DocumentoClick and CNDClick are called with the same kind of code.
    B_AdicionaLimite = BotaoAba(tsCredito, QStringLiteral("B_AdicionaLimite"), QStringLiteral("Adiciona"), 80,
                                [this] { LimiteClick(0); });
    B_ModificaLimite = BotaoAba(tsCredito, QStringLiteral("B_ModificaLimite"), QStringLiteral("Modifica"), 110,
                                [this] { LimiteClick(1); });
    B_ExcluiLimite = BotaoAba(tsCredito, QStringLiteral("B_ExcluiLimite"), QStringLiteral("Exclui"), 140,
                              [this] { LimiteClick(2); });
    grdLimite->OnDblClick = [this](TObject *) {
        // A double click follows the button's state, so it does nothing when the screen is not
        // editable or there is no request.
        if (B_ModificaLimite->Enabled()) LimiteClick(1);
    };
    btnSolicitarCredito->OnClick = [this](TObject *s) { btnSolicitarCreditoClick(s); };

    // ---- credit documents
    Q_Documentacao = std::make_unique<data::TQuery>();
    upd_Documentacao = std::make_unique<data::TUpdateSQL>();
    dsDocumentacao = std::make_unique<data::TDataSource>();
    Q_Documentacao->Name = QStringLiteral("Q_Documentacao");
    Q_Documentacao->CachedUpdates = true;
    Q_Documentacao->SQL() << QStringLiteral(
        "SELECT D.ID_CLIENTE_DOCUMENTO, D.CODIGO_CLIENTE, D.ID_TIPO_CADASTRO_DOCUMENTO, D.DATA_VENCIMENTO, "
        "D.DATA_ENTREGA, D.USUARIO, T.DESCRICAO FROM VORNA_FIN.CLIENTE_DOCUMENTOS D JOIN "
        "VORNA_FIN.TIPO_CADASTRO_DOCUMENTO T ON T.ID_TIPO_CADASTRO_DOCUMENTO = D.ID_TIPO_CADASTRO_DOCUMENTO WHERE "
        "D.CODIGO_CLIENTE = :CLIENTE ORDER BY D.ID_CLIENTE_DOCUMENTO");
    entidade::ComandosPorChave(upd_Documentacao.get(), QStringLiteral("VORNA_FIN.CLIENTE_DOCUMENTOS"),
                               QStringLiteral("ID_CLIENTE_DOCUMENTO"),
                               QStringLiteral("CODIGO_CLIENTE ID_TIPO_CADASTRO_DOCUMENTO DATA_VENCIMENTO DATA_ENTREGA "
                                              "USUARIO")
                                   .split(QLatin1Char(' ')));
    // A stored document can change its two dates and its user, but not its client or its type,
    // since neither is in this statement.
    upd_Documentacao->ModifySQL.clear();
    upd_Documentacao->ModifySQL << QStringLiteral(
        "UPDATE VORNA_FIN.CLIENTE_DOCUMENTOS SET DATA_VENCIMENTO = :DATA_VENCIMENTO, DATA_ENTREGA = :DATA_ENTREGA, "
        "USUARIO = :USUARIO WHERE ID_CLIENTE_DOCUMENTO = :OLD_ID_CLIENTE_DOCUMENTO");
    Q_Documentacao->UpdateObject = upd_Documentacao.get();
    dsDocumentacao->SetDataSet(Q_Documentacao.get());
    // DATA_ENTREGA is not filled here: an empty delivery date is what marks the document as still
    // to be delivered, for the buttons below and for DocumentoClick.
    Q_Documentacao->AfterInsert = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_CLIENTE_DOCUMENTO"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_FIN.SQ_CLIENTE_DOCUMENTOS"))));
        d->FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente());
    };
    // a document of another registration type is never stored
    Q_Documentacao->BeforePost = [this](data::TDataSet *d) {
        // The type is compared with the client's registration type at each post, so the check also
        // runs when DocumentoClick registers a delivery, not just when a document is added.
        if (!cliente::LeTipoDocumento(d->FieldByName(QStringLiteral("ID_TIPO_CADASTRO_DOCUMENTO")).Value(),
                                      Campo(QStringLiteral("ID_TIPO_CADASTRO")).Value())
                 .pertence)
            throw data::Exception(cliente::MensagemDocumentoOutroTipo());
    };
    auto botoesDocumento = [this](data::TDataSet *) {
        // No row counts as delivered, so one flag switches both buttons off in either case. With a
        // row whose DATA_ENTREGA is null, entregue is false and the buttons follow editavel_; once
        // the date is filled, both go off.
        const bool entregue = Q_Documentacao->IsEmpty() ||
                              !Q_Documentacao->FieldByName(QStringLiteral("DATA_ENTREGA")).IsNull();
        B_RegistrarDocumento->SetEnabled(editavel_ && !entregue);
        B_ExcluiDocumento->SetEnabled(editavel_ && !entregue);
    };
    // Moving to another row and reopening the query both change the row the buttons refer to, so
    // the same handler is set on both events.
    Q_Documentacao->AfterScroll = botoesDocumento;
    Q_Documentacao->AfterOpen = botoesDocumento;
    auto *titulo = Make<TLabel>(this, QStringLiteral("lblDocumentacao"), tsCredito);
    titulo->SetCaption(QStringLiteral("Documentação"));
    titulo->SetBounds(0, 306, 200, 15);
    grdDocumentacao = Make<TDBGrid>(this, QStringLiteral("grdDocumentacao"), tsCredito);
    grdDocumentacao->SetBounds(0, 322, 670, 230);
    grdDocumentacao->SetReadOnly(true);
    grdDocumentacao->SetDataSource(dsDocumentacao.get());
    const std::pair<const char *, const char *> documentos[] = {{"ID_TIPO_CADASTRO_DOCUMENTO", "Código"},
                                                               {"DESCRICAO", "Documento"},
                                                               {"DATA_VENCIMENTO", "Vencimento"},
                                                               {"DATA_ENTREGA", "Data Entrega"},
                                                               {"USUARIO", "Usuário"}};
    for (const auto &[campo, titulo] : documentos)
        entidade::Coluna(grdDocumentacao, QLatin1String(campo), QString::fromUtf8(titulo), 110);
    B_AdicionaDocumento = BotaoAba(tsCredito, QStringLiteral("B_AdicionaDocumento"), QStringLiteral("Adiciona"), 322,
                                   [this] { DocumentoClick(0); });
    B_RegistrarDocumento = BotaoAba(tsCredito, QStringLiteral("B_RegistrarDocumento"), QStringLiteral("Registrar"),
                                    352, [this] { DocumentoClick(1); });
    B_ExcluiDocumento = BotaoAba(tsCredito, QStringLiteral("B_ExcluiDocumento"), QStringLiteral("Exclui"), 382,
                                 [this] { DocumentoClick(2); });

    // ---- certificates
    qryCND = std::make_unique<data::TQuery>();
    upd_CND = std::make_unique<data::TUpdateSQL>();
    dsCND = std::make_unique<data::TDataSource>();
    qryCND->Name = QStringLiteral("qryCND");
    qryCND->CachedUpdates = true;
    qryCND->SQL() << QStringLiteral("SELECT ID_CLIENTE_CND, CODIGO_CLIENTE, NUMERO, PROTOCOLO, DATA_VALIDADE FROM "
                                    "VORNA_FIN.CLIENTE_CND WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY "
                                    "DATA_VALIDADE DESC");
    // a row is found by all it held when it was read
    const QString antigos = QStringLiteral(
        " WHERE ID_CLIENTE_CND = :OLD_ID_CLIENTE_CND AND CODIGO_CLIENTE = :OLD_CODIGO_CLIENTE AND NUMERO = "
        ":OLD_NUMERO AND PROTOCOLO = :OLD_PROTOCOLO AND DATA_VALIDADE = :OLD_DATA_VALIDADE");
    // The certificate statements are written out here, and not made by ComandosPorChave, because
    // update and delete share the longer WHERE in antigos.
    upd_CND->InsertSQL << QStringLiteral(
        "INSERT INTO VORNA_FIN.CLIENTE_CND (ID_CLIENTE_CND, CODIGO_CLIENTE, NUMERO, PROTOCOLO, DATA_VALIDADE) "
        "VALUES (:ID_CLIENTE_CND, :CODIGO_CLIENTE, :NUMERO, :PROTOCOLO, :DATA_VALIDADE)");
    // SET takes the new values and the WHERE the :OLD_ ones. If NUMERO goes from 10 to 12, the row
    // is searched by 10 and written with 12. A row that someone else changed after it was read no
    // longer matches, so their change is not overwritten.
    upd_CND->ModifySQL << QStringLiteral("UPDATE VORNA_FIN.CLIENTE_CND SET NUMERO = :NUMERO, PROTOCOLO = "
                                         ":PROTOCOLO, DATA_VALIDADE = :DATA_VALIDADE") +
                              antigos;
    upd_CND->DeleteSQL << QStringLiteral("DELETE FROM VORNA_FIN.CLIENTE_CND") + antigos;
    qryCND->UpdateObject = upd_CND.get();
    dsCND->SetDataSet(qryCND.get());
    // The validity is a proposal of 30 days from the server's date, which the user may change: on
    // the 1st of a month with 31 days it offers the 31st.
    qryCND->AfterInsert = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_CLIENTE_CND"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_FIN.SQ_CLIENTE_CND"))));
        d->FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente());
        d->FieldByName(QStringLiteral("DATA_VALIDADE")).SetValue(DataServidor().date().addDays(30));
    };
    grdCND = Make<TDBGrid>(this, QStringLiteral("grdCND"), tsCND);
    grdCND->SetBounds(0, 0, 670, 540);
    grdCND->SetReadOnly(true);
    grdCND->SetDataSource(dsCND.get());
    entidade::Coluna(grdCND, QStringLiteral("NUMERO"), QStringLiteral("Número"), 200);
    entidade::Coluna(grdCND, QStringLiteral("PROTOCOLO"), QStringLiteral("Protocolo"), 200);
    entidade::Coluna(grdCND, QStringLiteral("DATA_VALIDADE"), QStringLiteral("Validade"), 110);
    btnIncluiCND = BotaoAba(tsCND, QStringLiteral("btnIncluiCND"), QStringLiteral("Inclui CND"), 0, [this] { CNDClick(0); });
    btnAlteraCND = BotaoAba(tsCND, QStringLiteral("btnAlteraCND"), QStringLiteral("Altera CND"), 30, [this] { CNDClick(1); });
    btnExcluiCND = BotaoAba(tsCND, QStringLiteral("btnExcluiCND"), QStringLiteral("Exclui CND"), 60, [this] { CNDClick(2); });
    grdCND->OnDblClick = [this](TObject *) {
        // The emptiness test reads the query itself here, as the certificate buttons are not
        // switched by row in this function.
        if (!qryCND->IsEmpty()) CNDClick(1);
    };
    auto *p = Make<TPopupMenu>(this, QStringLiteral("pmCND"));
    // Caption, shortcut and the action code for CNDClick; the menu repeats the three buttons.
    const std::tuple<const char *, const char *, int> itens[] = {
        {"&Adiciona", "Ins", 0}, {"&Modifica", "Alt+Enter", 1}, {"&Exclui", "Ctrl+Del", 2}};
    int i = 0;
    for (const auto &[caption, atalho, acao] : itens) {
        // The counter is raised before it is used, so the items are named pmCND1 to pmCND3.
        TMenuItem *item = AddItem(this, p, QStringLiteral("pmCND%1").arg(++i), QLatin1String(caption),
                                  QLatin1String(atalho));
        // A structured binding cannot be captured by a lambda in C++17, hence the plain copy. It
        // is captured by value because the handler runs long after the loop has ended.
        const int a = acao;
        item->OnClick = [this, a](TObject *) { CNDClick(a); };
    }
    grdCND->PopupMenu = p;
}

// The parameter is bound while the query is closed, so that Open reads the rows of the current
// client. AfterOpen then sets the delivery and delete buttons again.
void TF_Entidade2_Cliente::AbreDocumentos() {
    Q_Documentacao->Close();
    Q_Documentacao->ParamByName(QStringLiteral("CLIENTE")).SetValue(CodigoCliente());
    Q_Documentacao->Open();
}

// Adding (0) and deleting (2) go through the dialog; registering a delivery (1) is written at
// once, without one.
void TF_Entidade2_Cliente::DocumentoClick(int acao) {
    if (!editavel_) return;
    data::TQuery *q = Q_Documentacao.get();
    if (acao == 0) {
        // the document needs the client's code stored
        if (!B_AdicionaDocumento->Enabled() || !GaranteCliente()) return;
        // GaranteCliente may have just given the client its code, leaving the query bound to an
        // earlier value. Comparing as text ignores the type of number held: 15 as an integer and
        // 15 as a double both read "15". Without the reopening the new row would join another
        // client's list.
        if (q->ParamByName(QStringLiteral("CLIENTE")).Value.toString() != CodigoCliente().toString()) AbreDocumentos();
    } else if (q->IsEmpty()) {
        return;
    }
    if (acao == 1) {
        // The button's state stands for "not delivered yet", so a second call cannot replace the
        // first delivery date.
        if (!B_RegistrarDocumento->Enabled()) return;
        q->Edit();
        q->FieldByName(QStringLiteral("DATA_ENTREGA")).SetValue(DataServidor());
        q->FieldByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
        q->Post();
        // the delivery is written, into the entity record's transaction
        try {
            // The savepoint confines a failure to this one write. CancelUpdates then drops the
            // cached delivery, so the grid does not show a date that was not stored, and the error
            // goes on to the caller.
            entidade::AplicaEmSavepoint(q, QStringLiteral("entrega_documento_cliente"));
        } catch (...) {
            q->CancelUpdates();
            throw;
        }
        B_RegistrarDocumento->SetEnabled(false);
        AbreDocumentos();
        return;
    }
    // A delivered document ends in a message, before any dialog is created.
    if (acao == 2 && !q->FieldByName(QStringLiteral("DATA_ENTREGA")).IsNull()) {
        MessageDlg(QStringLiteral("Documentação já foi entregue, não pode ser excluída!"), mtInformation, {mbOK});
        return;
    }
    auto *d = CreateForm<TF_Entidade2_Cliente_Documento_Credito>(this, dsDocumentacao.get(),
                                                                 Campo(QStringLiteral("ID_TIPO_CADASTRO")).Value());
    // Runs on normal return and on an exception alike. The dialog goes first, so its controls are
    // gone when the query they were bound to is closed and reopened.
    auto libera = qScopeGuard([this, d] {
        d->Free();
        AbreDocumentos();
    });
    if (acao == 0)
        d->NovoRegistro(q);
    else
        d->Exclui(q);
}

// All three actions need a stored client, because the certificates are read by its code. The query
// is opened here on first use, and then stays open after the dialog closes.
void TF_Entidade2_Cliente::CNDClick(int acao) {
    if (!editavel_) return;
    if (!GaranteCliente()) return;
    // Covers a query that was never opened as well as one still holding another client's
    // certificates.
    if (!qryCND->Active() ||
        qryCND->ParamByName(QStringLiteral("CODIGO_CLIENTE")).Value.toString() != CodigoCliente().toString()) {
        qryCND->Close();
        qryCND->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente());
        qryCND->Open();
    }
    // Tested after the reopening above, since before it the row count could belong to another
    // client.
    if (acao != 0 && qryCND->IsEmpty()) return;
    auto *d = CreateForm<TF_Entidade2_Cliente_CND>(this, dsCND.get());
    // The check belongs to the dialog, so it is attached just for the dialog's lifetime. The guard
    // clears it before Free; in the other order the query would keep a handler pointing at a
    // destroyed form.
    qryCND->BeforePost = [d](data::TDataSet *ds) { d->Confere(ds); };
    auto libera = qScopeGuard([this, d] {
        qryCND->BeforePost = nullptr;
        d->Free();
    });
    if (acao == 0)
        d->NovoRegistro(qryCND.get());
    else if (acao == 1)
        d->AlteraRegistro(qryCND.get());
    else
        d->Exclui(qryCND.get());
}

// BotoesLimite comes last because it reads the first row of the freshly opened query.
void TF_Entidade2_Cliente::AbreLimites() {
    Q_Limite->Close();
    Q_Limite->ParamByName(QStringLiteral("CLIENTE")).SetValue(CodigoCliente());
    Q_Limite->Open();
    BotoesLimite();
}

void TF_Entidade2_Cliente::BotoesLimite() {
    // the limit in force is the credit analysis', never typed here
    dbeLimiteVigencia->SetReadOnly(true);
    // Moves the grid to the newest request, and that row alone decides. If the newest is 'A' and
    // an older one is 'P', pendente is false.
    Q_Limite->First();
    const bool pendente = !Q_Limite->IsEmpty() &&
                          Q_Limite->FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("P");
    // With the setting at 1 and the newest request pending, umaPorVez is true and adding is
    // switched off. With any other setting a pending request does not block a new one.
    const bool umaPorVez = LeConfiguracao(QStringLiteral("APROVACAO_LIMITE_CREDITO")).toInt() == 1 && pendente;
    B_AdicionaLimite->SetEnabled(editavel_ && !umaPorVez);
    // Changing and deleting depend on there being a row, not on its state; a deletion is checked
    // further in LimiteClick.
    B_ModificaLimite->SetEnabled(editavel_ && !Q_Limite->IsEmpty());
    B_ExcluiLimite->SetEnabled(editavel_ && !Q_Limite->IsEmpty());
}

// Serves the three buttons and the grid's double click. The tests are repeated here because a
// click can arrive by a path other than an enabled button.
void TF_Entidade2_Cliente::LimiteClick(int acao) {
    if (!editavel_) return;
    if (acao == 0) {
        if (!B_AdicionaLimite->Enabled() || !GaranteCliente()) return;
        // As with the documents, a client stored just now by GaranteCliente has a code the query
        // was not opened with, so it is reopened before the insert.
        if (Q_Limite->ParamByName(QStringLiteral("CLIENTE")).Value.toString() != CodigoCliente().toString())
            AbreLimites();
    } else if (Q_Limite->IsEmpty()) {
        return;
    }
    // Checked before the dialog and its guard exist, so a refusal by exception leaves nothing to
    // free and the grid where it was.
    if (acao == 2) credito::ConfereExclusao(Q_Limite.get());
    auto *d = CreateForm<TF_Entidade2_Cliente_Solicitacao_Credito>(this, dsLimite.get());
    // The reopening brings back the joined and computed columns as the database has them, and sets
    // the buttons for what is now the newest request.
    auto libera = qScopeGuard([this, d] {
        d->Free();
        AbreLimites();
    });
    if (acao == 0)
        d->NovoRegistro(Q_Limite.get());
    else if (acao == 1)
        d->AlteraRegistro(Q_Limite.get());
    else
        d->Exclui(Q_Limite.get());
}

void TF_Entidade2_Cliente::btnSolicitarCreditoClick(TObject *) {
    if (!editavel_ || !btnSolicitarCredito->Enabled()) return;
    // Owned by Application and not by this screen, so closing the screen would not release it; the
    // guard below does.
    auto *lista = CreateForm<TF_Solicita_Alteracao_Limite_Credito>(Application);
    // the list is released also when raising the request fails
    auto libera = qScopeGuard([lista] { lista->Free(); });
    // The request is raised by the list form's own detail, not by Q_Limite, so the grid learns of
    // it through AbreLimites. An exception skips that refresh but still frees the list.
    lista->Detalhe->DadosCliente(QStringLiteral("ES"), CodigoCliente().toDouble());
    AbreLimites();
}
