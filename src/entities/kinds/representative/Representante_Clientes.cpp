// The "Clientes" tab of the agent screen: the agent's client links, their
// selection, exclusion and reactivation, and the bulk additions.
#include "entities/core/GradeEntidade.h"
#include "entities/core/GravacaoTipo.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/kinds/representative/U_Entidade2_Representante.h"
#include "entities/kinds/representative/U_Entidade2_Representante_Adiciona_Cliente.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"

#include <QScopeGuard>

using namespace ui;

namespace {

// Both lists share every line but the DATA_EXCLUSAO one: a link is active while that date is null,
// and excluding it keeps the row. The text comes as separate lines, which MostraClientes adds to
// the query one by one.
QStringList SqlClientes(bool ativos) {
    // SELECAO is a constant 0, not a table column, so each reopening brings the rows unticked. A
    // client without a city stays in the list through the LEFT JOIN, while a link without its
    // client drops out. A link with a null agent compares as agent 0.
    return {QStringLiteral("SELECT 0 AS SELECAO, X.ID_CLIENTE_REPRESENTANTE, X.CODIGO_CLIENTE, X.CODIGO_REPRESENTANTE, "
                           "CI.DESCRICAO AS DESCRICAO_CIDADE, C.CGC, C.RAZAO_SOCIAL, C.NOME_FANTAZIA, C.FONE, C.E_MAIL, "
                           "C.ENDERECO, C.BAIRRO, C.CEP, C.NUMERO, X.DATA_EXCLUSAO, X.USUARIO_EXCLUSAO, X.ATUALIZADO"),
            QStringLiteral("  FROM VORNA_FIN.CLIENTE_REPRESENTANTE X JOIN VORNA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = "
                           "X.CODIGO_CLIENTE LEFT JOIN VORNA_FIN.CIDADE CI ON CI.ID_CIDADE = C.CODIGO_CIDADE"),
            QStringLiteral(" WHERE COALESCE(X.CODIGO_REPRESENTANTE, 0) = :CODIGO_REPRESENTANTE"),
            QStringLiteral("/*CONTINUACAO DA CLAUSULA WHERE*/"),
            ativos ? QStringLiteral("   AND X.DATA_EXCLUSAO IS NULL") : QStringLiteral("   AND X.DATA_EXCLUSAO IS NOT NULL"),
            QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral(" ORDER BY CI.DESCRICAO, C.RAZAO_SOCIAL")};
}

// The keys of the ticked rows, as a numeric array literal for ANY: read from
// the rows held, without moving through the list (a tick still being edited
// counts).
QString Marcados(data::TQuery *q) {
    const data::TField &selecao = q->FieldByName(QStringLiteral("SELECAO"));
    const data::TField &chave = q->FieldByName(QStringLiteral("ID_CLIENTE_REPRESENTANTE"));
    // Keys 12 and 15 ticked give "{12,15}". With no tick the result is an empty string, not "{}",
    // and AlteraClientesMarcados takes that as nothing to write.
    QString chaves;
    for (int i = 0, n = q->RecordCount(); i < n; ++i) {
        if (selecao.ValueAt(i).toInt() != 1) continue;
        chaves += chaves.isEmpty() ? QLatin1Char('{') : QLatin1Char(',');
        // The rounded integer prints as plain digits, without decimals or exponent, as the array
        // literal needs.
        chaves += QString::number(qRound64(chave.ValueAt(i).toDouble()));
    }
    return chaves.isEmpty() ? chaves : chaves + QLatin1Char('}');
}

} // namespace

// Builds the tab in dependency order: the query with its update statements, the data source, the
// controls, and the radio buttons' handlers last, since those handlers use the query and the
// buttons.
void TF_Entidade2_Representante::MontaClientes() {
    Q_Cliente_Representante = std::make_unique<data::TQuery>();
    Q_Cliente_Representante->Name = QStringLiteral("Q_Cliente_Representante");
    // With cached updates a Post stays in the query, which lets MarcaClientes post ticks that have
    // no column to go to.
    Q_Cliente_Representante->CachedUpdates = true;
    Upd_Cliente_Representante = std::make_unique<data::TUpdateSQL>();
    // An edited row writes back its two exclusion columns and nothing else; changes to the
    // client's own data in the grid's row are not carried.
    Upd_Cliente_Representante->ModifySQL << QStringLiteral(
        "UPDATE VORNA_FIN.CLIENTE_REPRESENTANTE SET DATA_EXCLUSAO = :DATA_EXCLUSAO, USUARIO_EXCLUSAO = "
        ":USUARIO_EXCLUSAO WHERE ID_CLIENTE_REPRESENTANTE = :OLD_ID_CLIENTE_REPRESENTANTE");
    Upd_Cliente_Representante->InsertSQL << QStringLiteral(
        "INSERT INTO VORNA_FIN.CLIENTE_REPRESENTANTE (ID_CLIENTE_REPRESENTANTE, CODIGO_CLIENTE, CODIGO_REPRESENTANTE) "
        "VALUES (:ID_CLIENTE_REPRESENTANTE, :CODIGO_CLIENTE, :CODIGO_REPRESENTANTE)");
    Q_Cliente_Representante->UpdateObject = Upd_Cliente_Representante.get();
    // A new link gets its key from the sequence and its agent from the screen, which leaves
    // CODIGO_CLIENTE for the inserting code to fill.
    Q_Cliente_Representante->AfterInsert = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_CLIENTE_REPRESENTANTE"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_FIN.SQ_CLIENTE_REPRESENTANTE"))));
        d->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetValue(CodigoRepresentante());
    };
    DS_Cliente_Representante = std::make_unique<data::TDataSource>();
    DS_Cliente_Representante->SetDataSet(Q_Cliente_Representante.get());

    RadioButton1 = Make<TRadioButton>(this, QStringLiteral("RadioButton1"), TbsCliente);
    RadioButton1->SetCaption(QStringLiteral("Ativo"));
    RadioButton1->SetBounds(8, 8, 80, 17);
    RadioButton2 = Make<TRadioButton>(this, QStringLiteral("RadioButton2"), TbsCliente);
    RadioButton2->SetCaption(QStringLiteral("Excluído"));
    RadioButton2->SetBounds(96, 8, 90, 17);
    // The mode goes to MarcaClientes: 1 ticks all rows, 0 clears them, 2 inverts them.
    auto marca = [this](const QString &nome, const QString &dica, int x, int modo) {
        auto *b = Make<TSpeedButton>(this, nome, TbsCliente);
        b->SetHint(dica);
        b->SetBounds(x, 4, 23, 22);
        b->OnClick = [this, modo](TObject *) { MarcaClientes(modo); };
        return b;
    };
    b_SelecionarTodos = marca(QStringLiteral("b_SelecionarTodos"), QStringLiteral("Selecionar Todos"), 200, 1);
    b_DesmarcarTodos = marca(QStringLiteral("b_DesmarcarTodos"), QStringLiteral("Desmarcar Todos"), 226, 0);
    btnInverterTodosImportar = marca(QStringLiteral("btnInverterTodosImportar"), QStringLiteral("Inverter Seleção"), 252, 2);
    auto *legenda = Make<TLabel>(this, QStringLiteral("lblNaoAtualizado"), TbsCliente);
    legenda->SetCaption(QStringLiteral("Não Atualizado"));
    legenda->SetBounds(290, 8, 120, 15);
    legenda->Font()->SetColor(clRed);
    DBGrid3 = Make<TDBGrid>(this, QStringLiteral("DBGrid3"), TbsCliente);
    DBGrid3->SetBounds(8, 32, 760, 430);
    DBGrid3->SetDataSource(DS_Cliente_Representante.get());
    entidade::Coluna(DBGrid3, QStringLiteral("SELECAO"), QString(), 24);
    entidade::Coluna(DBGrid3, QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("Código"), 60);
    entidade::Coluna(DBGrid3, QStringLiteral("CGC"), QStringLiteral("C.N.P.J"), 120);
    entidade::Coluna(DBGrid3, QStringLiteral("DESCRICAO_CIDADE"), QStringLiteral("Cidade"), 110);
    entidade::Coluna(DBGrid3, QStringLiteral("NOME_FANTAZIA"), QStringLiteral("Fantasia"), 130);
    entidade::Coluna(DBGrid3, QStringLiteral("FONE"), QStringLiteral("Telefone"), 90);
    entidade::Coluna(DBGrid3, QStringLiteral("E_MAIL"), QStringLiteral("E-Mail"), 130);
    entidade::Coluna(DBGrid3, QStringLiteral("ENDERECO"), QStringLiteral("Endereço"), 150);
    entidade::Coluna(DBGrid3, QStringLiteral("BAIRRO"), QStringLiteral("Bairro"), 100);
    entidade::Coluna(DBGrid3, QStringLiteral("CEP"), QStringLiteral("CEP"), 70);
    DBGrid3->OnDrawColumnCell = [](TObject *, TGridDrawCell &c) {
        // Red matches the legend built above. Comparing as text accepts the number 1 and the text
        // "1" alike, and a null does not match.
        if (c.Value(QStringLiteral("ATUALIZADO")).toString() == QLatin1String("1")) c.TextColor = clRed;
    };
    auto botao = [this](const QString &nome, const QString &texto, int x, const std::function<void()> &f) {
        auto *b = Make<TButton>(this, nome, TbsCliente);
        b->SetCaption(texto);
        b->SetBounds(x, 468, 100, 25);
        // The handler must hold its own copy of f: the parameter refers to a temporary that is
        // gone once botao returns, long before a click.
        b->OnClick = [f](TObject *) { f(); };
        return b;
    };
    b_add_cliente = botao(QStringLiteral("b_add_cliente"), QStringLiteral("Adiciona"), 8, [this] { b_add_clienteClick(nullptr); });
    b_del_cliente = botao(QStringLiteral("b_del_cliente"), QStringLiteral("Exclui"), 116, [this] { b_del_clienteClick(nullptr); });
    b_Ativa = botao(QStringLiteral("b_Ativa"), QStringLiteral("Ativa"), 224, [this] { b_AtivaClick(nullptr); });
    b_Ativa->SetEnabled(false);
    RadioButton1->OnClick = [this](TObject *) { MostraClientes(true); };
    RadioButton2->OnClick = [this](TObject *) { MostraClientes(false); };
    // Comes last because the click handler it may fire runs MostraClientes, which touches the
    // three buttons.
    RadioButton1->SetChecked(true);
}

// Goes by the radio button alone, whereas MostraClientes also weighs editavel_ and an empty list.
// The click handlers test editavel_ themselves, so an enabled button does not by itself permit a
// change.
void TF_Entidade2_Representante::AjustaBotoesClientes() {
    const bool ativos = RadioButton1->Checked();
    b_add_cliente->SetEnabled(ativos);
    b_del_cliente->SetEnabled(ativos);
    b_Ativa->SetEnabled(!ativos);
}

// Rebuilds the query for the active or the excluded links and sets the buttons to match. It does
// nothing before MontaClientes has created the query.
void TF_Entidade2_Representante::MostraClientes(bool ativos) {
    data::TQuery *q = Q_Cliente_Representante.get();
    if (!q) return;
    q->Close();
    // The old text must go first, or the new lines would be appended to it; the parameter is set
    // after the text that declares it.
    q->SQL().clear();
    for (const QString &l : SqlClientes(ativos))
        q->SQL() << l;
    // The code is asked for only while the agent query is open. A missing code becomes 0, because
    // a null parameter would match no row in the comparison.
    const QVariant codigo = qryRepresentante && qryRepresentante->Active() ? CodigoRepresentante() : QVariant();
    q->ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetValue(codigo.isNull() ? QVariant(0) : codigo);
    // Without an open agent query the list stays closed and the grid empty.
    if (qryRepresentante && qryRepresentante->Active()) q->Open();
    b_add_cliente->SetEnabled(ativos && editavel_);
    b_del_cliente->SetEnabled(ativos && editavel_);
    // Reactivation needs a row to act on. The order of the tests matters: IsEmpty is asked only of
    // an open query.
    b_Ativa->SetEnabled(!ativos && editavel_ && q->Active() && !q->IsEmpty());
}

// Sets the tick on all rows of the list held, by the mode the selection buttons pass.
void TF_Entidade2_Representante::MarcaClientes(int Mode) {
    data::TQuery *q = Q_Cliente_Representante.get();
    if (!q->Active()) return;
    q->DisableControls();
    // Runs on every way out, including an exception, so the grid cannot stay frozen. It goes to
    // the first row before redrawing, which means the user's former position is not kept.
    auto volta = qScopeGuard([q] {
        q->First();
        q->EnableControls();
    });
    for (q->First(); !q->Eof(); q->Next()) {
        data::TField &s = q->FieldByName(QStringLiteral("SELECAO"));
        // In mode 2 a 0 becomes 1 and any other value becomes 0; in modes 0 and 1 the mode itself
        // is the new value.
        const int v = Mode == 2 ? (s.AsInteger() != 0 ? 0 : 1) : Mode;
        q->Edit();
        s.SetAsInteger(v);
        q->Post();
    }
    // the ticks are the screen's own: nothing of them is written
    q->CommitUpdates();
}

// Shared path of exclusion and reactivation. True means the user confirmed, even if no row was
// ticked, and tells the caller to reload; false means nothing was changed. The statement must take
// the key array as its single parameter, $1.
bool TF_Entidade2_Representante::AlteraClientesMarcados(ui::TButton *botao, const QString &pergunta,
                                                        const QString &savepoint, const QString &sql) {
    // Tested here as well, since the handlers can be called without a click on the button.
    if (!botao->Enabled() || !editavel_) return false;
    // Without the detail screen the permission cannot be asked, which counts as refused.
    if (!F_Entidade2_Detalhe || !F_Entidade2_Detalhe->Verifica_Permissao_Manutencao_Agente()) return false;
    if (MessageDlg(pergunta, mtConfirmation, mbYesNo) != mrYes) return false;
    // Read after the confirmation, from the list as it then stands.
    const QString chaves = Marcados(Q_Cliente_Representante.get());
    if (!chaves.isEmpty()) {
        data::TDatabase *db = qryRepresentante->Database();
        // A savepoint exists only inside a transaction, so one has to be open first. This method
        // issues no commit of its own.
        entidade::IniciaTransacao(db);
        entidade::EmSavepoint(db, savepoint, [&] { db->Execute(sql, {chaves}); });
    }
    return true;
}

// A link already excluded in the meantime keeps its first date and user, thanks to the IS NULL
// condition: with 12 and 15 ticked and 15 excluded elsewhere, only 12 changes.
void TF_Entidade2_Representante::b_del_clienteClick(TObject *) {
    // one statement: the server's time and user, every ticked link
    if (!AlteraClientesMarcados(
            b_del_cliente, QStringLiteral("Todos os clientes selecionados serão excluídos. Confirma?"),
            QStringLiteral("exclui_clientes"),
            QStringLiteral("UPDATE VORNA_FIN.CLIENTE_REPRESENTANTE SET DATA_EXCLUSAO = vorna.data_servidor(), "
                           "USUARIO_EXCLUSAO = upper(session_user::text) WHERE ID_CLIENTE_REPRESENTANTE = "
                           "ANY($1::numeric[]) AND DATA_EXCLUSAO IS NULL")))
        return;
    RadioButton1->SetChecked(true);
    // Called explicitly because the radio button is normally ticked already, and setting it again
    // need not fire its handler.
    MostraClientes(true);
}

// Clears both the date and the user, so the row keeps no trace of the exclusion. It needs no
// condition on the date, as an active link already holds nulls there.
void TF_Entidade2_Representante::b_AtivaClick(TObject *) {
    if (!AlteraClientesMarcados(
            b_Ativa, QStringLiteral("Todos os clientes selecionados serão ativados novamente. Confirma?"),
            QStringLiteral("ativa_clientes"),
            QStringLiteral("UPDATE VORNA_FIN.CLIENTE_REPRESENTANTE SET DATA_EXCLUSAO = NULL, "
                           "USUARIO_EXCLUSAO = NULL WHERE ID_CLIENTE_REPRESENTANTE = ANY($1::numeric[])")))
        return;
    // Stays on the excluded list, from which the reactivated links have now dropped out.
    MostraClientes(false);
}

void TF_Entidade2_Representante::b_add_clienteClick(TObject *) {
    if (!b_add_cliente->Enabled() || !editavel_) return;
    if (!F_Entidade2_Detalhe || !F_Entidade2_Detalhe->Verifica_Permissao_Manutencao_Agente()) return;
    // Comes after the permission check, so a refused user causes no save, and before the dialog,
    // so the agent's pending data is dealt with before clients are added.
    GravaAntesDaLista();
    auto *d = CreateForm<TF_Entidade2_Representante_Adiciona_Cliente>(this);
    F_Entidade2_Representante_Adiciona_Cliente = d;
    // Clears the global before freeing the dialog, even if ShowModal raises, so the pointer does
    // not outlive the form.
    auto libera = qScopeGuard([d] {
        F_Entidade2_Representante_Adiciona_Cliente = nullptr;
        d->Free();
    });
    d->ShowModal();
    // Reloads whatever way the dialog was closed, since its result is not looked at.
    MostraClientes(true);
}
