// The client screen's "Agentes de Vendas" tab: the agents in force for the
// client, each link kept through the agent dialog; a removed link keeps its
// row, stamped with the server's time and user, and comes back when the
// same agent is linked again.
#include "entities/core/ComandosTabela.h"
#include "entities/core/GradeEntidade.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/core/U_Entidade2_Tipos.h"
#include "entities/kinds/client/AgenteCliente.h"
#include "entities/kinds/client/U_Entidade2_Cliente.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Agente.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"

#include <QScopeGuard>

using namespace ui;

// Builds the agents query with its update commands and events, then the grid and buttons over it.
// Nothing is opened here: the rows come when AbreAgentes binds the client's code.
void TF_Entidade2_Cliente::MontaAgentes() {
    Q_ClienteRepresentante = std::make_unique<data::TQuery>();
    upd_ClienteRepresentante = std::make_unique<data::TUpdateSQL>();
    dsClienteRepresentante = std::make_unique<data::TDataSource>();
    data::TQuery *q = Q_ClienteRepresentante.get();
    q->Name = QStringLiteral("Q_ClienteRepresentante");
    // Posted rows wait in memory until they are applied, so AgenteClick can post a removal, write
    // it under a savepoint and still drop it with CancelUpdates if the write fails.
    q->CachedUpdates = true;
    // Gives the SQL that shows a stored day number as its name: for DIA_VISITA it begins "CASE
    // CR.DIA_VISITA WHEN 1 THEN" and goes on to 7. There is no ELSE, so a null or any other number
    // shows as null.
    auto dia = [](const char *coluna) {
        QString s = QStringLiteral("CASE CR.%1").arg(QLatin1String(coluna));
        for (int d = 1; d <= 7; ++d)
            s += QStringLiteral(" WHEN %1 THEN '%2'").arg(d).arg(cliente::NomeDiaSemana(d));
        return s + QStringLiteral(" END");
    };
    // The LEFT JOIN keeps a link in the list even when its agent has no ENTIDADE row; FANTASIA and
    // ID_ENTIDADE are then null. The filter on DATA_EXCLUSAO is what hides a removed link once the
    // query is reopened.
    q->SQL() << QStringLiteral("SELECT CR.ID_CLIENTE_REPRESENTANTE, CR.CODIGO_CLIENTE, CR.CODIGO_REPRESENTANTE,")
             << QStringLiteral("       CR.PERIODICIDADE_VISITA, CR.ROTA_VISITA, CR.SEQUENCIA_VISITA, CR.MEDIA_COMPRA,")
             << QStringLiteral("       CR.LIMITE_PEDIDO, CR.DIA_VISITA, CR.DIA_VISITA2, CR.DIA_MES_VISITA,")
             << QStringLiteral("       CR.DATA_EXCLUSAO, CR.USUARIO_EXCLUSAO, E.FANTASIA, E.ID_ENTIDADE,")
             << QStringLiteral("       CASE CR.PERIODICIDADE_VISITA WHEN 'S' THEN 'Semanal' WHEN 'B' THEN "
                               "'Bi-Semanal' WHEN 'Q' THEN 'Quinzenal'")
             << QStringLiteral("       WHEN 'M' THEN 'Mensal' WHEN 'D' THEN 'Diário' END AS DESCRICAO_PERIODICIDADE,")
             << QStringLiteral("       ") + dia("DIA_VISITA") + QStringLiteral(" AS DESC_DIA_VISITA,")
             << QStringLiteral("       ") + dia("DIA_VISITA2") + QStringLiteral(" AS DESC_DIA_VISITA2")
             << QStringLiteral("  FROM VORNA_FIN.CLIENTE_REPRESENTANTE CR")
             << QStringLiteral("  LEFT JOIN VORNA_VEN.ENTIDADE E ON E.CODIGO_ENTIDADE = CR.CODIGO_REPRESENTANTE")
             << QStringLiteral(" WHERE CR.CODIGO_CLIENTE = :CODIGO_CLIENTE AND CR.DATA_EXCLUSAO IS NULL")
             << QStringLiteral(" ORDER BY CR.ID_CLIENTE_REPRESENTANTE");
    // Only the table's own columns may be listed here, as the joined and CASE columns of the
    // select do not exist in it. DATA_EXCLUSAO and USUARIO_EXCLUSAO must stay in the list, because
    // a removal reaches the server as an update of these two.
    entidade::ComandosPorChave(upd_ClienteRepresentante.get(), QStringLiteral("VORNA_FIN.CLIENTE_REPRESENTANTE"),
                               QStringLiteral("ID_CLIENTE_REPRESENTANTE"),
                               QStringLiteral("CODIGO_CLIENTE CODIGO_REPRESENTANTE PERIODICIDADE_VISITA ROTA_VISITA "
                                              "SEQUENCIA_VISITA MEDIA_COMPRA LIMITE_PEDIDO DIA_VISITA DIA_VISITA2 "
                                              "DIA_MES_VISITA DATA_EXCLUSAO USUARIO_EXCLUSAO")
                                   .split(QLatin1Char(' ')));
    q->UpdateObject = upd_ClienteRepresentante.get();
    dsClienteRepresentante->SetDataSet(q);
    q->AfterOpen = [](data::TDataSet *d) {
        for (const char *c : {"MEDIA_COMPRA", "LIMITE_PEDIDO"})
            d->FieldByName(QLatin1String(c)).DisplayFormat = QStringLiteral("###,###,##0.00");
    };
    // The key is drawn from the sequence as soon as the row is inserted, so a new row that is
    // cancelled, or replaced by a link brought back, leaves its number unused.
    q->AfterInsert = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_CLIENTE_REPRESENTANTE"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_FIN.SQ_CLIENTE_REPRESENTANTE"))));
        d->FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente());
        d->FieldByName(QStringLiteral("PERIODICIDADE_VISITA")).SetAsString(QStringLiteral("S"));
        // The description is computed by the select on the server, so a new row has to be given
        // the text that matches 'S' by hand until the list is read again.
        d->FieldByName(QStringLiteral("DESCRICAO_PERIODICIDADE")).SetAsString(QStringLiteral("Semanal"));
        d->FieldByName(QStringLiteral("MEDIA_COMPRA")).SetAsInteger(0);
        d->FieldByName(QStringLiteral("LIMITE_PEDIDO")).SetAsInteger(0);
    };
    // Runs at each post of a link, both for the dialog's rows and for the removal in AgenteClick.
    // It first checks the agent, then makes the day columns agree with the periodicity; raising
    // here stops the post.
    q->BeforePost = [this](data::TDataSet *d) {
        auto c = [d](const char *n) -> data::TField & { return d->FieldByName(QLatin1String(n)); };
        // a removal is stamped and goes in whatever the agent is now
        if (!c("DATA_EXCLUSAO").IsNull()) return;
        // The agent is checked against the sales region now on the client's record, so a link
        // accepted earlier is checked again whenever it is changed.
        const cliente::AgenteNaRegiao a =
            cliente::ConfereAgente(c("CODIGO_REPRESENTANTE").Value(), Campo(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).Value());
        // Only these two situations refuse the row at this point; any other result lets the post
        // go on.
        if (a.situacao == cliente::SituacaoAgente::SemRegiao || a.situacao == cliente::SituacaoAgente::Bloqueado)
            throw data::Exception(cliente::MensagemAgente(a.situacao));
        const QString p = c("PERIODICIDADE_VISITA").AsString();
        const cliente::DiasVisita dias = cliente::DiasDaPeriodicidade(p);
        // With a periodicity that DiasDaPeriodicidade does not know, the day columns and the
        // description stay as they are.
        if (!dias.conhecida) return;
        c("DESCRICAO_PERIODICIDADE").SetAsString(cliente::DescricaoPeriodicidade(p));
        // the chosen day names become numbers for the days the periodicity uses;
        // the others are emptied
        const std::tuple<const char *, const char *, bool> semana[] = {
            {"DIA_VISITA", "DESC_DIA_VISITA", dias.diaSemana}, {"DIA_VISITA2", "DESC_DIA_VISITA2", dias.diaSemana2}};
        // A weekday the periodicity does not use is cleared, so no day of an earlier plan survives
        // a change. With diaSemana true and diaSemana2 false, DIA_VISITA takes the number of the
        // name in DESC_DIA_VISITA and DIA_VISITA2 becomes null.
        for (const auto &[numero, nome, usa] : semana) {
            if (!usa) {
                c(numero).Clear();
                continue;
            }
            const int n = cliente::NumeroDiaSemana(c(nome).AsString());
            // The number is written only when it is above 0; otherwise the column keeps its value.
            if (n > 0) c(numero).SetAsInteger(n);
        }
        if (!dias.diaMes) c("DIA_MES_VISITA").Clear();
    };

    auto *t = tsAgentes;
    grdAgentes = Make<TDBGrid>(this, QStringLiteral("grdAgentes"), t);
    grdAgentes->SetBounds(0, 0, 670, 560);
    grdAgentes->SetReadOnly(true);
    grdAgentes->SetDataSource(dsClienteRepresentante.get());
    const std::pair<const char *, const char *> colunas[] = {
        {"CODIGO_REPRESENTANTE", "Código"}, {"FANTASIA", "Fantasia"},        {"ROTA_VISITA", "Rota"},
        {"SEQUENCIA_VISITA", "Seq. Visita"}, {"DESCRICAO_PERIODICIDADE", "Periodicidade"},
        {"DESC_DIA_VISITA", "Dia Semana"},  {"DESC_DIA_VISITA2", "Dia Semana 2"}, {"DIA_MES_VISITA", "Dia do Mês"}};
    for (const auto &[campo, titulo] : colunas)
        entidade::Coluna(grdAgentes, QLatin1String(campo), QString::fromUtf8(titulo), 80);
    B_AdicionaAgente =
        BotaoAba(t, QStringLiteral("B_AdicionaAgente"), QStringLiteral("Adiciona"), 0, [this] { AgenteClick(0); });
    B_ModificaAgente =
        BotaoAba(t, QStringLiteral("B_ModificaAgente"), QStringLiteral("Modifica"), 30, [this] { AgenteClick(1); });
    B_ExcluiAgente =
        BotaoAba(t, QStringLiteral("B_ExcluiAgente"), QStringLiteral("Exclui"), 60, [this] { AgenteClick(2); });
    B_DetalhesAgente =
        BotaoAba(t, QStringLiteral("B_DetalhesAgente"), QStringLiteral("Detalhes"), 100, [this] { AgenteClick(3); });
    grdAgentes->OnDblClick = [this](TObject *) {
        if (B_ModificaAgente->Enabled()) AgenteClick(1);
    };
    MenuDosBotoes(grdAgentes, QStringLiteral("pmAgentes"),
                  {{"Adiciona", "Ins", B_AdicionaAgente},
                   {"Modifica", "Enter", B_ModificaAgente},
                   {"Exclui", "Ctrl+Del", B_ExcluiAgente}});
}

// The query is closed first so that it runs again with the client's current code. Removal,
// addition and a link brought back all end here, to show what the server now holds.
void TF_Entidade2_Cliente::AbreAgentes() {
    Q_ClienteRepresentante->Close();
    Q_ClienteRepresentante->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente());
    Q_ClienteRepresentante->Open();
}

// Carries out a button's action: 0 adds, 1 changes, 2 removes and 3 shows the agent's own record.
// Details come before the editing and permission checks because they change nothing, so they also
// work when the client cannot be edited.
void TF_Entidade2_Cliente::AgenteClick(int acao) {
    data::TQuery *q = Q_ClienteRepresentante.get();
    if (acao == 3) {
        if (q->IsEmpty() || !F_Entidade2_Detalhe) return;
        const qint64 agente = q->FieldByName(QStringLiteral("ID_ENTIDADE")).AsLargeInt();
        // The client's own ID_ENTIDADE is read before F_Entidade2_Detalhe, which is shared, is
        // turned to the agent. The guard is set before that switch, so the client's entity is
        // prepared again even if the switch or the query screen raises.
        const qint64 proprio = Campo(QStringLiteral("ID_ENTIDADE")).AsLargeInt();
        // the agent's own record, then the client's entity again
        auto volta = qScopeGuard([proprio] { F_Entidade2_Detalhe->PreparaDetalhe(proprio, false); });
        F_Entidade2_Detalhe->PreparaDetalhe(agente, false);
        entidade::AbreConsulta(entidade::TipoRepresentante);
        return;
    }
    if (!editavel_) return;
    TButton *b = acao == 0 ? B_AdicionaAgente : acao == 1 ? B_ModificaAgente : B_ExcluiAgente;
    // The tests run from left to right, so the permission is asked for only when the button is
    // enabled and the detail form exists.
    if (!b->Enabled() || !F_Entidade2_Detalhe || !F_Entidade2_Detalhe->Verifica_Permissao_Manutencao_Agente())
        return;
    // Adding works on an empty list; changing and removing need a current row.
    if (acao != 0 && q->IsEmpty()) return;
    if (acao == 2) {
        if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes) return;
        // Both values come from the server, so the stamp does not depend on the workstation's
        // clock. In PostgreSQL session_user is the login of the connection and stays the same
        // after a SET ROLE.
        data::TQuery agora;
        agora.SQL() << QStringLiteral("SELECT vorna.data_servidor() AS DATA, upper(session_user::text) AS USUARIO");
        agora.Open();
        // A removal is an edit, not a delete. DATA_EXCLUSAO has to be set before Post, since
        // BeforePost skips the agent check only when it is filled; otherwise the link of an agent
        // who has since been blocked could not be removed.
        q->Edit();
        q->FieldByName(QStringLiteral("DATA_EXCLUSAO")).SetValue(agora.FieldByName(QStringLiteral("DATA")).Value());
        q->FieldByName(QStringLiteral("USUARIO_EXCLUSAO"))
            .SetValue(agora.FieldByName(QStringLiteral("USUARIO")).Value());
        q->Post();
        // PostgreSQL refuses further commands in a transaction after an error until it is rolled
        // back, at least to a savepoint. The savepoint lets a failed removal be undone without
        // losing the rest of the transaction.
        entidade::IniciaTransacao(q->Database());
        try {
            entidade::AplicaEmSavepoint(q, QStringLiteral("exclui_agente_cliente"));
        } catch (...) {
            // Drops the posted stamp from memory; kept there, it would show the link as removed
            // and be sent again with the next apply. The error then goes on to the caller.
            q->CancelUpdates();
            throw;
        }
        AbreAgentes();
        return;
    }
    if (acao == 0) {
        // A link needs a client to point to, so a false from GaranteCliente ends the addition
        // before any dialog is created.
        if (!GaranteCliente()) return;
        // The list may have been opened for another code than the client has now, and is then read
        // again before the new row goes in. The codes are compared as text, so 15 held as a number
        // and "15" held as text count as equal.
        if (q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).Value.toString() != CodigoCliente().toString())
            AbreAgentes();
    }
    auto *d = CreateForm<TF_Entidade2_Cliente_Agente>(this, dsClienteRepresentante.get(), this);
    // Runs however the dialog ends, by return or by exception. After an addition the list is read
    // again, which fills the joined and computed columns; after a change the open rows are kept.
    auto libera = qScopeGuard([this, d, acao] {
        d->Free();
        if (acao == 0) AbreAgentes();
    });
    if (acao == 0)
        d->NovoRegistro(q);
    else
        d->AlteraRegistro(q);
}

// Brings a removed link back in place of the row being inserted. True means the link is in force
// again and the new row is gone; false means nothing was changed and the caller still has its row
// to save. If links 12 and 30 of the same agent were both removed, 30 being the last, only 30
// comes back; on equal dates the higher ID wins.
bool TF_Entidade2_Cliente::AtualizaDataExclusaoAgente(const QVariant &agente, const QVariant &cliente) {
    data::TQuery *q = Q_ClienteRepresentante.get();
    // Only a row still being inserted can be replaced; a change to an existing link ends here.
    if (q->State() != data::TDataSetState::dsInsert) return false;
    data::TDatabase *db = q->Database();
    // the link removed last, when several were
    const QVariant id = db->ExecuteScalar(
        QStringLiteral("SELECT ID_CLIENTE_REPRESENTANTE FROM VORNA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = "
                       "$1 AND CODIGO_REPRESENTANTE = $2 AND DATA_EXCLUSAO IS NOT NULL ORDER BY DATA_EXCLUSAO DESC, "
                       "ID_CLIENTE_REPRESENTANTE DESC LIMIT 1"),
        {cliente, agente});
    if (!id.isValid() || id.isNull()) return false;
    entidade::IniciaTransacao(db);
    // Only the stamp is cleared, so the link returns with the visiting plan it had when it was
    // removed, not with what was typed in the new row. The second condition makes the UPDATE touch
    // nothing if another session has already brought the link back.
    entidade::EmSavepoint(db, QStringLiteral("reativa_agente_cliente"), [&] {
        db->Execute(QStringLiteral("UPDATE VORNA_FIN.CLIENTE_REPRESENTANTE SET DATA_EXCLUSAO = NULL, "
                                   "USUARIO_EXCLUSAO = NULL WHERE ID_CLIENTE_REPRESENTANTE = $1 AND DATA_EXCLUSAO "
                                   "IS NOT NULL"),
                    {id});
    });
    // The commit comes before Cancel, so if it raises, the new row is still there with what was
    // typed. It makes permanent everything written in the open transaction, not just this link.
    db->Commit();
    // The new row was never posted, so cancelling it sends nothing to the server; the reopened
    // list then shows the old link.
    q->Cancel();
    AbreAgentes();
    return true;
}
