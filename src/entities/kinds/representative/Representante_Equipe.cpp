// The agent's order numbering, sales team and substitutes.
#include "entities/core/ComandosTabela.h"
#include "entities/core/GradeEntidade.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/kinds/representative/U_Entidade2_Representante.h"
#include "entities/kinds/representative/U_Entidade2_Representante_Detalhe_Suplente.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal.h"
#include "frame/forms/C_PesquisaGlobal2.h"

#include <QScopeGuard>

using namespace ui;

namespace {
// Builds and runs three lists tied to one agent: order numbering, sales team and substitutes.
// MontaEquipe creates for each a cached query, its update commands, a data source and the controls
// that show it, but opens nothing; the queries get the agent's code and are opened through
// ReabreLista. The button handlers do nothing while editavel_ is off, and those for numbering and
// team call GravaAntesDaLista before touching their list. Changes to these two go into the query's
// cache and reach the database through AplicaEmSavepoint, while substitutes are handed to
// DialogoSuplente.
std::unique_ptr<data::TQuery> Lista(const QString &nome, const QStringList &sql) {
    auto q = std::make_unique<data::TQuery>();
    q->Name = nome;
    // With cached updates, Post and Delete change only the rows held by the query; they have to be
    // applied afterwards to reach the tables.
    q->CachedUpdates = true;
    for (const QString &l : sql)
        q->SQL() << l;
    return q;
}
} // namespace

// Runs after MontaListas, which creates the PageControl2 used here; TabSheet3 and TabSheet4 must
// exist too. Queries come before controls because grids and fields take the data sources while
// being built. Handlers read members only when they fire, so one may name b_adiciona_pedidos
// before that button exists.
void TF_Entidade2_Representante::MontaEquipe() {
    Q_Numeracao_Pedidos = Lista(QStringLiteral("Q_Numeracao_Pedidos"),
                                {QStringLiteral("SELECT ID_PEDIDO_CONTROLE_NUMERO, CODIGO_REPRESENTANTE, SEQUENCIAL_GRUPO, "
                                                "VALOR_LIMITE, ULTIMO_PEDIDO FROM VORNA_VEN.PEDIDO_CONTROLE_NUMERO"),
                                 QStringLiteral(" WHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE ORDER BY 1")});
    UPD_Numeracao_Pedidos = std::make_unique<data::TUpdateSQL>();
    entidade::ComandosPorChave(UPD_Numeracao_Pedidos.get(), QStringLiteral("VORNA_VEN.PEDIDO_CONTROLE_NUMERO"),
                               QStringLiteral("ID_PEDIDO_CONTROLE_NUMERO"),
                               {"CODIGO_REPRESENTANTE", "SEQUENCIAL_GRUPO", "VALOR_LIMITE", "ULTIMO_PEDIDO"});
    Q_Numeracao_Pedidos->UpdateObject = UPD_Numeracao_Pedidos.get();
    // Key and agent code are filled at the moment of the insert, so CodigoRepresentante must
    // already give the right code by then.
    Q_Numeracao_Pedidos->AfterInsert = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_PEDIDO_CONTROLE_NUMERO"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_VEN.SQ_PEDIDO_CONTROLE_NUMERO"))));
        d->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetValue(CodigoRepresentante());
    };
    // b_adiciona_pedidosClick leaves its new row open, so the write happens here, whenever the row
    // is posted. The cast holds because the handler is set on a TQuery. Adiciona is then switched
    // off until b_exclui_pedidosClick has deleted a row.
    Q_Numeracao_Pedidos->AfterPost = [this](data::TDataSet *d) {
        entidade::AplicaEmSavepoint(static_cast<data::TQuery *>(d), QStringLiteral("grava_numeracao"));
        b_adiciona_pedidos->SetEnabled(false);
    };
    // The format is set at each open, as the query is still closed while the screen is built. Its
    // second section keeps the minus sign on negative amounts.
    Q_Numeracao_Pedidos->AfterOpen = [](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("VALOR_LIMITE")).DisplayFormat = QStringLiteral(",0.00;-,0.00");
    };
    DS_Numeracao_Pedidos = std::make_unique<data::TDataSource>();
    DS_Numeracao_Pedidos->SetDataSet(Q_Numeracao_Pedidos.get());

    // The seller is itself a row of REPRESENTANTE. The LEFT JOIN keeps a team row in the list,
    // with an empty name, when that row is not found.
    Q_AgenteVendedor =
        Lista(QStringLiteral("Q_AgenteVendedor"),
              {QStringLiteral("SELECT A.ID_AGENTE_VENDEDOR, A.CODIGO_REPRESENTANTE, A.CODIGO_VENDEDOR, R.NOME_FANTASIA AS "
                              "\"NOME VENDEDOR\", R.CODIGO_GERENTE FROM VORNA_FIN.AGENTE_VENDEDOR A LEFT JOIN "
                              "VORNA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = A.CODIGO_VENDEDOR"),
               QStringLiteral(" WHERE A.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE ORDER BY A.CODIGO_VENDEDOR")});
    // Only insert and delete commands exist, because a team row is added or removed but not
    // edited. The joined name and manager stay out of the insert, and the delete finds the row by
    // the key it was loaded with.
    Upd_AgenteVendedor = std::make_unique<data::TUpdateSQL>();
    Upd_AgenteVendedor->InsertSQL << QStringLiteral(
        "INSERT INTO VORNA_FIN.AGENTE_VENDEDOR (ID_AGENTE_VENDEDOR, CODIGO_REPRESENTANTE, CODIGO_VENDEDOR) VALUES "
        "(:ID_AGENTE_VENDEDOR, :CODIGO_REPRESENTANTE, :CODIGO_VENDEDOR)");
    Upd_AgenteVendedor->DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_FIN.AGENTE_VENDEDOR WHERE ID_AGENTE_VENDEDOR = :OLD_ID_AGENTE_VENDEDOR");
    Q_AgenteVendedor->UpdateObject = Upd_AgenteVendedor.get();
    Q_AgenteVendedor->AfterInsert = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_AGENTE_VENDEDOR"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_FIN.SQ_AGENTE_VENDEDOR"))));
        d->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetValue(CodigoRepresentante());
    };
    DS_AgenteVendedor = std::make_unique<data::TDataSource>();
    DS_AgenteVendedor->SetDataSet(Q_AgenteVendedor.get());

    // The casts drop any time of day, so the period is handled as whole dates.
    Q_Suplente = Lista(QStringLiteral("Q_Suplente"),
                       {QStringLiteral("SELECT S.ID_SUPLENTE, S.CODIGO_REPRESENTANTE, S.CODIGO_SUPLENTE, "
                                       "CAST(S.DATA_INICIAL AS DATE) AS DATA_INICIAL, CAST(S.DATA_FINAL AS DATE) AS "
                                       "DATA_FINAL, R.RAZAO_SOCIAL, R.FONE, R.FONE_CELULAR, R.E_MAIL FROM "
                                       "VORNA_FIN.SUPLENTE S LEFT JOIN VORNA_FIN.REPRESENTANTE R ON "
                                       "R.CODIGO_REPRESENTANTE = S.CODIGO_SUPLENTE"),
                        QStringLiteral(" WHERE S.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE ORDER BY S.DATA_INICIAL")});
    Upd_Suplente = std::make_unique<data::TUpdateSQL>();
    // Only columns of SUPLENTE itself are listed; the name, phones and e-mail come from the join
    // and are just shown.
    entidade::ComandosPorChave(Upd_Suplente.get(), QStringLiteral("VORNA_FIN.SUPLENTE"), QStringLiteral("ID_SUPLENTE"),
                               {"CODIGO_REPRESENTANTE", "CODIGO_SUPLENTE", "DATA_INICIAL", "DATA_FINAL"});
    Q_Suplente->UpdateObject = Upd_Suplente.get();
    Q_Suplente->AfterInsert = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_SUPLENTE")).SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_FIN.SQ_SUPLENTE"))));
        d->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetValue(CodigoRepresentante());
    };
    DS_Suplente = std::make_unique<data::TDataSource>();
    DS_Suplente->SetDataSet(Q_Suplente.get());

    auto botao = [this](TWinControl *pai, const QString &nome, const QString &texto, int x, int y,
                        const std::function<void()> &f) {
        auto *b = Make<TButton>(this, nome, pai);
        b->SetCaption(texto);
        b->SetBounds(x, y, 100, 25);
        // Enabled is read at the click, not when the button is built, so switching the button off
        // later also stops its action.
        b->OnClick = [b, f](TObject *) {
            if (b->Enabled()) f();
        };
        return b;
    };
    // order numbering: a tab of the preferences' lists
    tsNumeracaoPedidos = Make<TTabSheet>(this, QStringLiteral("tsNumeracaoPedidos"));
    tsNumeracaoPedidos->SetPageControl(PageControl2);
    tsNumeracaoPedidos->SetCaption(QStringLiteral("Numeração dos Pedidos"));
    grdNumeracao = Make<TDBGrid>(this, QStringLiteral("grdNumeracao"), tsNumeracaoPedidos);
    grdNumeracao->SetBounds(4, 4, 400, 250);
    grdNumeracao->SetDataSource(DS_Numeracao_Pedidos.get());
    grdNumeracao->SetReadOnly(true);
    entidade::Coluna(grdNumeracao, QStringLiteral("SEQUENCIAL_GRUPO"), QStringLiteral("Lote"), 100);
    entidade::Coluna(grdNumeracao, QStringLiteral("VALOR_LIMITE"), QStringLiteral("Limite"), 120);
    entidade::Coluna(grdNumeracao, QStringLiteral("ULTIMO_PEDIDO"), QStringLiteral("Último Pedido"), 120);
    // The label sits at y and its field 16 pixels lower: for Limite, y = 44 puts the field at 60
    // to 81, just above the next label at 84.
    auto edit = [this](const QString &nome, const QString &rotulo, const QString &campo, int y) {
        auto *l = Make<TLabel>(this, QStringLiteral("lbl") + nome, tsNumeracaoPedidos);
        l->SetCaption(rotulo);
        l->SetBounds(412, y, 120, 15);
        auto *e = Make<TDBEdit>(this, nome, tsNumeracaoPedidos);
        e->SetDataSource(DS_Numeracao_Pedidos.get());
        e->SetDataField(campo);
        e->SetBounds(412, y + 16, 120, 21);
        return e;
    };
    dbeLote = edit(QStringLiteral("dbeLote"), QStringLiteral("Lote"), QStringLiteral("SEQUENCIAL_GRUPO"), 4);
    dbeLimite = edit(QStringLiteral("dbeLimite"), QStringLiteral("Limite"), QStringLiteral("VALOR_LIMITE"), 44);
    dbeUltimoPedido =
        edit(QStringLiteral("dbeUltimoPedido"), QStringLiteral("Último Pedido"), QStringLiteral("ULTIMO_PEDIDO"), 84);
    b_adiciona_pedidos = botao(tsNumeracaoPedidos, QStringLiteral("b_adiciona_pedidos"), QStringLiteral("Adiciona"), 412,
                               130, [this] { b_adiciona_pedidosClick(nullptr); });
    b_exclui_pedidos = botao(tsNumeracaoPedidos, QStringLiteral("b_exclui_pedidos"), QStringLiteral("Exclui"), 516, 130,
                             [this] { b_exclui_pedidosClick(nullptr); });

    // the sales team
    DBGrid8 = Make<TDBGrid>(this, QStringLiteral("DBGrid8"), TabSheet3);
    DBGrid8->SetBounds(8, 56, 640, 420);
    DBGrid8->SetDataSource(DS_AgenteVendedor.get());
    DBGrid8->SetReadOnly(true);
    DBGrid8->OnTitleClick = [this](TColumn *c) { CliqueTituloGrid(DBGrid8, c); };
    entidade::Coluna(DBGrid8, QStringLiteral("CODIGO_VENDEDOR"), QStringLiteral("Código"), 100);
    // The field name contains a space and must match the quoted alias in the query of
    // Q_AgenteVendedor.
    entidade::Coluna(DBGrid8, QStringLiteral("NOME VENDEDOR"), QStringLiteral("Vendedor"), 400);
    SpeedButton1 = botao(TabSheet3, QStringLiteral("SpeedButton1"), QStringLiteral("Adiciona"), 660, 56,
                         [this] { SpeedButton1Click(nullptr); });
    SpeedButton2 = botao(TabSheet3, QStringLiteral("SpeedButton2"), QStringLiteral("Exclui"), 660, 84,
                         [this] { SpeedButton2Click(nullptr); });

    // the substitutes
    DBGrid1 = Make<TDBGrid>(this, QStringLiteral("DBGrid1"), TabSheet4);
    DBGrid1->SetBounds(8, 8, 640, 470);
    DBGrid1->SetDataSource(DS_Suplente.get());
    DBGrid1->SetReadOnly(true);
    entidade::Coluna(DBGrid1, QStringLiteral("CODIGO_SUPLENTE"), QStringLiteral("Código"), 60);
    entidade::Coluna(DBGrid1, QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Suplente"), 160);
    entidade::Coluna(DBGrid1, QStringLiteral("DATA_INICIAL"), QStringLiteral("Data Inicial"), 80);
    entidade::Coluna(DBGrid1, QStringLiteral("DATA_FINAL"), QStringLiteral("Data Final"), 80);
    entidade::Coluna(DBGrid1, QStringLiteral("FONE"), QStringLiteral("Telefone"), 80);
    entidade::Coluna(DBGrid1, QStringLiteral("FONE_CELULAR"), QStringLiteral("Celular"), 80);
    entidade::Coluna(DBGrid1, QStringLiteral("E_MAIL"), QStringLiteral("E-Mail"), 100);
    SpeedButton12 = botao(TabSheet4, QStringLiteral("SpeedButton12"), QStringLiteral("Adiciona"), 660, 8,
                          [this] { SpeedButton12Click(nullptr); });
    SpeedButton7 = botao(TabSheet4, QStringLiteral("SpeedButton7"), QStringLiteral("Modifica"), 660, 36,
                         [this] { SpeedButton7Click(nullptr); });
    SpeedButton10 = botao(TabSheet4, QStringLiteral("SpeedButton10"), QStringLiteral("Exclui"), 660, 64,
                          [this] { SpeedButton10Click(nullptr); });
}

// GravaAntesDaLista comes before Append because the insert copies the agent's code into the row.
// The row stays open for typing in the three bound fields, and posting it triggers the write.
void TF_Entidade2_Representante::b_adiciona_pedidosClick(TObject *) {
    if (!editavel_) return;
    GravaAntesDaLista();
    Q_Numeracao_Pedidos->Append();
    if (dbeLote->CanFocus()) dbeLote->SetFocus();
}

// GravaAntesDaLista runs before the question, so its effect stays even when the user answers no.
// Adiciona is enabled again only after the deletion has been applied.
void TF_Entidade2_Representante::b_exclui_pedidosClick(TObject *) {
    if (!editavel_ || Q_Numeracao_Pedidos->IsEmpty()) return;
    GravaAntesDaLista();
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes) return;
    Q_Numeracao_Pedidos->Delete();
    entidade::AplicaEmSavepoint(Q_Numeracao_Pedidos.get(), QStringLiteral("exclui_numeracao"));
    b_adiciona_pedidos->SetEnabled(true);
}

// Offers the agents not yet in this team and adds the chosen one. The current agent's code reaches
// the lookup through CLAUSULA_IN, so the key list has to be filled before the search opens.
void TF_Entidade2_Representante::SpeedButton1Click(TObject *) {
    if (!editavel_ || !F_PesquisaGlobal2) return;
    GravaAntesDaLista();
    // The list is emptied first because the lookup reads it as a scalar subquery, which fails in
    // SQL if it returns more than one row.
    LimpaClausulaIn(representante::kListaRepresentante);
    InsereClausulaIn(representante::kListaRepresentante, CodigoRepresentante());
    // Of the numbers after the text, 2 is the column returned (the agent's code) and the first 1
    // the column searched (the trade name).
    const QVariant v = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT R.NOME_FANTASIA AS \"Fantasia\", R.CODIGO_REPRESENTANTE AS \"Código\", R.CGC_CPF AS "
                       "\"CPF/CNPJ\" FROM VORNA_FIN.REPRESENTANTE R WHERE NOT EXISTS (SELECT 1 FROM "
                       "VORNA_FIN.AGENTE_VENDEDOR A WHERE A.CODIGO_VENDEDOR = R.CODIGO_REPRESENTANTE AND "
                       "A.CODIGO_REPRESENTANTE = (SELECT K.NUMERO FROM VORNA.CLAUSULA_IN K WHERE K.CHAVE = %1)) ORDER BY 1")
            .arg(representante::kListaRepresentante),
        2, 1, 1, pgWordSearch);
    // No valid value means that nothing was chosen, so no row is appended.
    if (!v.isValid() || v.isNull()) return;
    Q_AgenteVendedor->Append();
    // Only the seller is set; AfterInsert has already supplied the key and the agent's code.
    Q_AgenteVendedor->FieldByName(QStringLiteral("CODIGO_VENDEDOR")).SetValue(v);
    Q_AgenteVendedor->Post();
    entidade::AplicaEmSavepoint(Q_AgenteVendedor.get(), QStringLiteral("grava_equipe"));
    // The new row has no seller name until the join is read again.
    ReabreLista(Q_AgenteVendedor.get());
}

void TF_Entidade2_Representante::SpeedButton2Click(TObject *) {
    if (!editavel_ || Q_AgenteVendedor->IsEmpty()) return;
    GravaAntesDaLista();
    if (MessageDlg(QStringLiteral("Deseja excluir este registro?"), mtConfirmation, mbYesNo) != mrYes) return;
    Q_AgenteVendedor->Delete();
    entidade::AplicaEmSavepoint(Q_AgenteVendedor.get(), QStringLiteral("exclui_equipe"));
}

void TF_Entidade2_Representante::SpeedButton12Click(TObject *) {
    if (!editavel_) return;
    // a new agent is stored first, so the substitute carries its code
    if (qryRepresentante->State() == data::TDataSetState::dsInsert) {
        // Storing ends the insert, so the record is put back into edit state and the screen can go
        // on changing it.
        GravaRepresentante();
        qryRepresentante->Edit();
    }
    // The guard reopens the list however the dialog call ends, by return or by exception. It is
    // set after the agent is stored, so a failure there leaves the list as it was.
    auto reabre = qScopeGuard([this] { ReabreLista(Q_Suplente.get()); });
    DialogoSuplente->NovoRegistro(Q_Suplente.get());
}

// Needs a current row, since the dialog edits the one the query stands on; the list is reread
// afterwards to refresh the joined name and phones.
void TF_Entidade2_Representante::SpeedButton7Click(TObject *) {
    if (!editavel_ || Q_Suplente->IsEmpty()) return;
    auto reabre = qScopeGuard([this] { ReabreLista(Q_Suplente.get()); });
    DialogoSuplente->AlteraRegistro(Q_Suplente.get());
}

// Asks nothing and applies nothing itself: the whole deletion is left to the dialog.
void TF_Entidade2_Representante::SpeedButton10Click(TObject *) {
    if (!editavel_ || Q_Suplente->IsEmpty()) return;
    DialogoSuplente->Exclui(Q_Suplente.get());
}
