// The client screen's "Ocorrências" and "Informações" tabs: the client's
// occurrences, each kept through its dialog with its attached file, opened
// as a copy in the user's private folder; and the supplier-specific
// information, listed by supplier. Both write into the entity record's
// transaction, the client row stored first.
#include "entities/core/ComandosTabela.h"
#include "entities/core/GradeEntidade.h"
#include "entities/kinds/client/U_Entidade2_Cliente.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Detalhe_Historico_Ocorrencia.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Informacao.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal.h"

#include <QScopeGuard>

using namespace ui;

namespace {

// Closes first so that the new parameter values take effect on the open that follows. An invalid
// QVariant passes as no value; a condition such as "= :FORNECEDOR" then matches no row. The
// reopened query does not keep its old position, so callers that care must find their row again.
void Reabre(data::TQuery *q, std::initializer_list<std::pair<const char *, QVariant>> valores) {
    q->Close();
    for (const auto &[nome, valor] : valores) q->ParamByName(QLatin1String(nome)).SetValue(valor);
    q->Open();
}

} // namespace

// Gives a grid a popup menu whose items press existing buttons, so each action has one handler and
// one enabled state. The buttons must already exist, because their pointers are copied here.
void TF_Entidade2_Cliente::MenuDosBotoes(
    TDBGrid *grade, const QString &nome, std::initializer_list<std::tuple<const char *, const char *, TButton *>> itens) {
    auto *p = Make<TPopupMenu>(this, nome);
    int i = 0;
    for (const auto &[caption, atalho, b] : itens) {
        // Items are named from the menu name and a counter, such as pmOcorrencias1 and
        // pmOcorrencias2, which keeps them distinct. The texts are read as Latin-1, so an accented
        // caption written in UTF-8 would come out garbled.
        TMenuItem *item = AddItem(this, p, nome + QString::number(++i), QLatin1String(caption), QLatin1String(atalho));
        TButton *botao = b;
        // The pointer is captured by value because the loop variable is gone when the item is
        // clicked. The enabled state is tested at click time, not when the menu is built.
        item->OnClick = [botao](TObject *) {
            if (botao->Enabled()) botao->Click();
        };
    }
    grade->PopupMenu = p;
}

// Creates the queries, grids and buttons of both tabs and links them, but opens no query;
// AbreOcorrencias does that once there is a client code. Each query gets its update commands and
// events here, before its first open.
void TF_Entidade2_Cliente::MontaOcorrencias() {
    // ---- occurrences
    Q_Ocorrencia = std::make_unique<data::TQuery>();
    upd_Ocorrencia = std::make_unique<data::TUpdateSQL>();
    dsOcorrencia = std::make_unique<data::TDataSource>();
    data::TQuery *o = Q_Ocorrencia.get();
    o->Name = QStringLiteral("Q_Ocorrencia");
    // Posted rows wait in the query until the updates are applied, through the commands in
    // upd_Ocorrencia.
    o->CachedUpdates = true;
    // Rows are read from a view, while the commands below write the table itself. The left join
    // keeps occurrences whose reason has no match, and a consultation letter outside the CASE list
    // shows an empty description. Newest dates come first, with the higher sequence number first
    // among equal dates.
    o->SQL() << QStringLiteral("SELECT O.SEQUENCIAL_OCORRENCIA_CLIENTE, O.CODIGO_CLIENTE, O.DATA, O.HISTORICO,")
             << QStringLiteral("       O.DATA_AGENDA, O.TIPO_OCORRENCIA, O.TIPO_CONSULTA, O.NOME_ARQUIVO,")
             << QStringLiteral("       O.BV_MOTIVO_OCORRENCIA, O.USUARIO, O.DATA_CRIACAO,")
             << QStringLiteral("       substr(O.HISTORICO, 1, 250) AS HISTORICO_REDUZIDO,")
             << QStringLiteral("       CASE O.TIPO_CONSULTA WHEN 'E' THEN 'Serasa' WHEN 'S' THEN 'SCI' WHEN 'P' "
                               "THEN 'SPC' WHEN 'Z' THEN 'Sefaz'")
             << QStringLiteral("            WHEN 'B' THEN 'SCPC Boa Vista' WHEN 'O' THEN 'Outras' END AS "
                               "DESC_TIPO_CONSULTA,")
             << QStringLiteral("       M.DESCRICAO_MOTIVO_OCORRENCIA")
             << QStringLiteral("  FROM VORNA_FIN.V_OCORRENCIA_CLIENTE O")
             << QStringLiteral("  LEFT JOIN VORNA_FIN.V_MOTIVO_OCORRENCIA_SCPC_BV M ON M.CODIGO_MOTIVO_OCORRENCIA = "
                               "O.BV_MOTIVO_OCORRENCIA")
             << QStringLiteral(" WHERE O.CODIGO_CLIENTE = :CODIGO_CLIENTE")
             << QStringLiteral(" ORDER BY O.DATA DESC, O.SEQUENCIAL_OCORRENCIA_CLIENTE DESC");
    // the file columns are written by the dialog's attach step alone
    entidade::ComandosPorChave(upd_Ocorrencia.get(), QStringLiteral("VORNA_FIN.OCORRENCIA_CLIENTE"),
                               QStringLiteral("SEQUENCIAL_OCORRENCIA_CLIENTE"),
                               QStringLiteral("CODIGO_CLIENTE DATA HISTORICO DATA_AGENDA TIPO_OCORRENCIA "
                                              "TIPO_CONSULTA NOME_ARQUIVO BV_MOTIVO_OCORRENCIA")
                                   .split(QLatin1Char(' ')));
    o->UpdateObject = upd_Ocorrencia.get();
    dsOcorrencia->SetDataSet(o);
    // Fills the key and the defaults as soon as a row is inserted, before the dialog's user
    // changes anything. CodigoCliente must already be valid by then, which is why OcorrenciaClick
    // stores the client before it opens the dialog. The consultation type starts as 'O', shown as
    // "Outras".
    o->AfterInsert = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente());
        d->FieldByName(QStringLiteral("SEQUENCIAL_OCORRENCIA_CLIENTE"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_FIN.SQ_OCORRENCIA_CLIENTE"))));
        d->FieldByName(QStringLiteral("DATA")).SetValue(DataServidor());
        d->FieldByName(QStringLiteral("TIPO_OCORRENCIA")).SetAsInteger(0);
        d->FieldByName(QStringLiteral("TIPO_CONSULTA")).SetAsString(QStringLiteral("O"));
        d->FieldByName(QStringLiteral("BV_MOTIVO_OCORRENCIA")).SetAsInteger(0);
    };
    o->BeforePost = [](data::TDataSet *d) { cliente::ConfereOcorrencia(d); };
    grdOcorrencias = Make<TDBGrid>(this, QStringLiteral("grdOcorrencias"), tsOcorrencias);
    grdOcorrencias->SetBounds(0, 0, 670, 540);
    grdOcorrencias->SetReadOnly(true);
    grdOcorrencias->SetDataSource(dsOcorrencia.get());
    const std::tuple<const char *, const char *, int> colunas[] = {
        {"DATA", "Data", 130},
        {"USUARIO", "Usuário", 90},
        {"HISTORICO_REDUZIDO", "Histórico", 220},
        {"DESC_TIPO_CONSULTA", "Consulta", 100},
        {"DESCRICAO_MOTIVO_OCORRENCIA", "Motivo Ocorrência", 140},
        {"NOME_ARQUIVO", "Anexo", 140}};
    // Titles hold accents and are decoded as UTF-8; the field names are plain ASCII, so Latin-1 is
    // enough for them.
    for (const auto &[campo, titulo, largura] : colunas)
        entidade::Coluna(grdOcorrencias, QLatin1String(campo), QString::fromUtf8(titulo), largura);
    // The number passed is the action that OcorrenciaClick and InformacaoClick share: 0 adds, 1
    // modifies, 2 deletes.
    B_AdicionaOcorrencia = BotaoAba(tsOcorrencias, QStringLiteral("B_AdicionaOcorrencia"), QStringLiteral("Adiciona"),
                                    0, [this] { OcorrenciaClick(0); });
    B_ModificaOcorrencia = BotaoAba(tsOcorrencias, QStringLiteral("B_ModificaOcorrencia"), QStringLiteral("Modifica"),
                                    30, [this] { OcorrenciaClick(1); });
    B_ExcluiOcorrencia = BotaoAba(tsOcorrencias, QStringLiteral("B_ExcluiOcorrencia"), QStringLiteral("Exclui"), 60,
                                  [this] { OcorrenciaClick(2); });
    B_AbrirAnexo = BotaoAba(tsOcorrencias, QStringLiteral("B_AbrirAnexo"), QStringLiteral("&Abrir Anexo"), 100,
                            [this] { AbreAnexoOcorrencia(); });
    grdOcorrencias->OnDblClick = [this](TObject *) {
        if (B_ModificaOcorrencia->Enabled()) B_ModificaOcorrencia->Click();
    };
    MenuDosBotoes(grdOcorrencias, QStringLiteral("pmOcorrencias"),
                  {{"Adiciona", "Ins", B_AdicionaOcorrencia},
                   {"Modifica", "Enter", B_ModificaOcorrencia},
                   {"Exclui", "Ctrl+Del", B_ExcluiOcorrencia}});

    // ---- supplier information: the suppliers, and the information of the
    // current one
    Q_Entidade2_Fornecedor = std::make_unique<data::TQuery>();
    dsEntidade2_Fornecedor = std::make_unique<data::TDataSource>();
    Q_Entidade2_Informacao = std::make_unique<data::TQuery>();
    upd_Entidade2_Informacao = std::make_unique<data::TUpdateSQL>();
    dsEntidade2_Informacao = std::make_unique<data::TDataSource>();
    data::TQuery *f = Q_Entidade2_Fornecedor.get();
    f->Name = QStringLiteral("Q_Entidade2_Fornecedor");
    // CLIENTE_FORNECEDOR has a row for each piece of information, so DISTINCT shows a supplier
    // with three of them once. It also means a supplier is listed only while it has at least one
    // row: deleting the last one removes it from the list.
    f->SQL() << QStringLiteral("SELECT DISTINCT C.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL FROM VORNA_FIN.CLIENTE_FORNECEDOR C")
             << QStringLiteral("  JOIN VORNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = C.CODIGO_FORNECEDOR")
             << QStringLiteral(" WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY C.CODIGO_FORNECEDOR");
    dsEntidade2_Fornecedor->SetDataSet(f);
    data::TQuery *i = Q_Entidade2_Informacao.get();
    i->Name = QStringLiteral("Q_Entidade2_Informacao");
    i->CachedUpdates = true;
    // The left join to the permitted values brings a description where one exists; a value with no
    // entry there is still listed, with the description empty.
    i->SQL() << QStringLiteral("SELECT C.ID_CLIENTE_FORNECEDOR, C.CODIGO_CLIENTE, C.CODIGO_FORNECEDOR, "
                               "C.ID_TIPO_INFORMACAO, C.VALOR, T.DESCRICAO,")
             << QStringLiteral("       F.RAZAO_SOCIAL, V.DESCRICAO AS DESCRICAO_VALOR")
             << QStringLiteral("  FROM VORNA_FIN.CLIENTE_FORNECEDOR C")
             << QStringLiteral("  JOIN VORNA_FIN.TIPO_INFORMACAO T ON T.ID_TIPO_INFORMACAO = C.ID_TIPO_INFORMACAO")
             << QStringLiteral("  LEFT JOIN VORNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = C.CODIGO_FORNECEDOR")
             << QStringLiteral("  LEFT JOIN VORNA_FIN.TIPO_INFORMACAO_VALOR V ON V.ID_TIPO_INFORMACAO = "
                               "C.ID_TIPO_INFORMACAO AND V.VALOR = C.VALOR")
             << QStringLiteral(" WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE AND C.CODIGO_FORNECEDOR = :FORNECEDOR")
             << QStringLiteral(" ORDER BY C.ID_CLIENTE_FORNECEDOR");
    entidade::ComandosPorChave(upd_Entidade2_Informacao.get(), QStringLiteral("VORNA_FIN.CLIENTE_FORNECEDOR"),
                               QStringLiteral("ID_CLIENTE_FORNECEDOR"),
                               QStringLiteral("CODIGO_CLIENTE CODIGO_FORNECEDOR ID_TIPO_INFORMACAO VALOR")
                                   .split(QLatin1Char(' ')));
    // only the value of a stored row changes
    upd_Entidade2_Informacao->ModifySQL.clear();
    // The key is matched through its OLD_ parameter, the value the row had when read. Client,
    // supplier and information type are left out, so an edit to them on a stored row would not
    // reach the table.
    upd_Entidade2_Informacao->ModifySQL << QStringLiteral(
        "UPDATE VORNA_FIN.CLIENTE_FORNECEDOR SET VALOR = :VALOR WHERE ID_CLIENTE_FORNECEDOR = "
        ":OLD_ID_CLIENTE_FORNECEDOR");
    i->UpdateObject = upd_Entidade2_Informacao.get();
    dsEntidade2_Informacao->SetDataSet(i);
    // Supplier, information type and value are not filled here and must be set before the row is
    // posted.
    i->AfterInsert = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente());
        d->FieldByName(QStringLiteral("ID_CLIENTE_FORNECEDOR"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_FIN.SQ_CLIENTE_FORNECEDOR"))));
    };
    // Throwing from BeforePost stops the post, so a value that is not permitted for its
    // information type does not enter the cached updates.
    i->BeforePost = [](data::TDataSet *d) {
        if (!cliente::ValorPermitido(d->FieldByName(QStringLiteral("ID_TIPO_INFORMACAO")).Value(),
                                     d->FieldByName(QStringLiteral("VALOR")).AsString()))
            throw data::Exception(cliente::MensagemValorInvalido());
    };
    // an open is also a scroll to the first row: the information is read once
    f->AfterScroll = [this](data::TDataSet *) { AbreInformacoes(); };
    auto *rotulo = Make<TLabel>(this, QStringLiteral("lblFornecedores"), tsInformacoes);
    rotulo->SetCaption(QStringLiteral("Fornecedores"));
    rotulo->SetBounds(0, 0, 200, 15);
    grdFornecedores = Make<TDBGrid>(this, QStringLiteral("grdFornecedores"), tsInformacoes);
    grdFornecedores->SetBounds(0, 16, 670, 200);
    grdFornecedores->SetReadOnly(true);
    grdFornecedores->SetDataSource(dsEntidade2_Fornecedor.get());
    entidade::Coluna(grdFornecedores, QStringLiteral("CODIGO_FORNECEDOR"), QStringLiteral("Fornec."), 80);
    entidade::Coluna(grdFornecedores, QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"), 400);
    rotulo = Make<TLabel>(this, QStringLiteral("lblInformacoes"), tsInformacoes);
    rotulo->SetCaption(QStringLiteral("Informações Específicas"));
    rotulo->SetBounds(0, 224, 200, 15);
    grdInformacoes = Make<TDBGrid>(this, QStringLiteral("grdInformacoes"), tsInformacoes);
    grdInformacoes->SetBounds(0, 240, 670, 300);
    grdInformacoes->SetReadOnly(true);
    grdInformacoes->SetDataSource(dsEntidade2_Informacao.get());
    entidade::Coluna(grdInformacoes, QStringLiteral("DESCRICAO"), QStringLiteral("Informação"), 220);
    entidade::Coluna(grdInformacoes, QStringLiteral("VALOR"), QStringLiteral("Valor"), 140);
    entidade::Coluna(grdInformacoes, QStringLiteral("DESCRICAO_VALOR"), QStringLiteral("Descrição"), 220);
    // Each handler captures its own grid pointer by value, since g does not outlive the loop.
    for (TDBGrid *g : {grdFornecedores, grdInformacoes})
        g->OnTitleClick = [g](TColumn *c) { CliqueTituloGrid(g, c); };
    B_AdicionaInformacao = BotaoAba(tsInformacoes, QStringLiteral("B_AdicionaInformacao"), QStringLiteral("Adiciona"),
                                    240, [this] { InformacaoClick(0); });
    B_ModificaInformacao = BotaoAba(tsInformacoes, QStringLiteral("B_ModificaInformacao"), QStringLiteral("Modifica"),
                                    270, [this] { InformacaoClick(1); });
    B_ExcluiInformacao = BotaoAba(tsInformacoes, QStringLiteral("B_ExcluiInformacao"), QStringLiteral("Exclui"), 300,
                                  [this] { InformacaoClick(2); });
    // The double click goes through the button, so it is refused whenever Modifica is disabled.
    grdInformacoes->OnDblClick = [this](TObject *) {
        if (B_ModificaInformacao->Enabled()) B_ModificaInformacao->Click();
    };
    MenuDosBotoes(grdInformacoes, QStringLiteral("pmInformacoes"),
                  {{"Adiciona", "Ins", B_AdicionaInformacao},
                   {"Modifica", "Enter", B_ModificaInformacao},
                   {"Exclui", "Ctrl+Del", B_ExcluiInformacao}});
}

// Loads both tabs for the current client. The information query is not opened here by name:
// opening the suppliers scrolls to a row, and that scroll calls AbreInformacoes.
void TF_Entidade2_Cliente::AbreOcorrencias() {
    Reabre(Q_Ocorrencia.get(), {{"CODIGO_CLIENTE", CodigoCliente()}});
    Reabre(Q_Entidade2_Fornecedor.get(), {{"CODIGO_CLIENTE", CodigoCliente()}});
}

void TF_Entidade2_Cliente::AbreInformacoes() {
    // an empty supplier list leaves the information empty
    const QVariant fornecedor = Q_Entidade2_Fornecedor->IsEmpty()
                                    ? QVariant()
                                    : Q_Entidade2_Fornecedor->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
    Reabre(Q_Entidade2_Informacao.get(), {{"CODIGO_CLIENTE", CodigoCliente()}, {"FORNECEDOR", fornecedor}});
}

// Shared handler for the three occurrence buttons. It checks that editing is allowed, makes sure
// the client is stored, lines the list up with the client's code, and then hands the query to the
// dialog. The order matters, since the insert event reads the client code and the dialog works on
// the current row.
void TF_Entidade2_Cliente::OcorrenciaClick(int acao) {
    if (!editavel_) return;
    if (!B_AdicionaOcorrencia->Enabled() && !B_ModificaOcorrencia->Enabled() && !B_ExcluiOcorrencia->Enabled())
        return;
    data::TQuery *q = Q_Ocorrencia.get();
    // Modifying and deleting need a current row; adding works on an empty list.
    if (acao != 0 && q->IsEmpty()) return;
    // the occurrence needs the client's code stored
    const bool editando = Editando();
    if (!GaranteCliente()) return;
    // Storing the client can end its edit state. If the client was being edited before, it is put
    // back in edit so the user can carry on.
    if (editando && !Editando()) qryCliente->Edit();
    // The list may still be bound to an older code or to none. If a new client has just received
    // code 512 while the parameter is empty, the texts differ and the list is reloaded. Comparing
    // as text avoids a mismatch between two variants that hold the same code in different types.
    if (q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).Value.toString() != CodigoCliente().toString())
        AbreOcorrencias();
    // Read after the possible reload above, because that may change the current row. An empty
    // list, possible when adding, counts as not Sefaz.
    const bool sefaz = !q->IsEmpty() && q->FieldByName(QStringLiteral("TIPO_CONSULTA")).AsString() == QLatin1String("Z");
    // Type 'Z' can be opened for change, with its history locked further down, but not deleted.
    if (acao == 2 && sefaz) {
        MessageDlg(QStringLiteral("Operação não Permitida! Não é possivel excluir uma ocorrência do Tipo Ocorrência "
                                  "Sefaz."),
                   mtError, {mbOK});
        return;
    }
    auto *d = CreateForm<TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia>(this, dsOcorrencia.get());
    // Runs on each way out from here, exceptions included, so the dialog is freed and the list
    // read again. The reload also brings the columns that the database supplies, such as the user,
    // the shortened history and the joined descriptions.
    auto libera = qScopeGuard([this, d] {
        d->Free();
        AbreOcorrencias();
    });
    // The dialog is freed when this method ends, so its work has to finish inside these calls, and
    // options such as the read-only history must be set before them.
    if (acao == 0) {
        d->NovoRegistro(q);
    } else if (acao == 1) {
        // the registry's answer is kept as it came
        d->HistoricoSomenteLeitura = sefaz;
        d->AlteraRegistro(q);
    } else {
        d->Exclui(q);
    }
}

// Reads the attachment afresh by key, because the list query carries the file's name but not its
// contents.
void TF_Entidade2_Cliente::AbreAnexoOcorrencia() {
    if (Q_Ocorrencia->IsEmpty()) return;
    data::TQuery q;
    q.SQL() << QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO, ARQUIVO_OCORRENCIA FROM VORNA_FIN.OCORRENCIA_CLIENTE "
                              "WHERE SEQUENCIAL_OCORRENCIA_CLIENTE = :ID");
    q.ParamByName(QStringLiteral("ID"))
        .SetValue(Q_Ocorrencia->FieldByName(QStringLiteral("SEQUENCIAL_OCORRENCIA_CLIENTE")).Value());
    q.Open();
    // A missing row and an empty name take the same path: no attachment, and a message instead of
    // an open.
    const QString nome = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString();
    if (nome.trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Não há aquivo em anexo! Verifique."), mtInformation, {mbOK});
        return;
    }
    // the bytes when they were kept, the text copy otherwise
    const data::TField &bytes = q.FieldByName(QStringLiteral("ARQUIVO_OCORRENCIA"));
    // Text from ARQUIVO is turned into UTF-8 bytes so that both sources reach the copy step in the
    // same form.
    AbreCopiaTemporaria(nome, bytes.IsNull() ? q.FieldByName(QStringLiteral("ARQUIVO")).AsString().toUtf8()
                                             : bytes.AsBytes());
}

// Counterpart of OcorrenciaClick for the information, but it tests the one button that belongs to
// the action rather than all three. A value other than 0 or 1 is treated as a delete, both here
// and in the calls at the end.
void TF_Entidade2_Cliente::InformacaoClick(int acao) {
    if (!editavel_) return;
    TButton *b = acao == 0 ? B_AdicionaInformacao : acao == 1 ? B_ModificaInformacao : B_ExcluiInformacao;
    data::TQuery *q = Q_Entidade2_Informacao.get();
    if (!b->Enabled() || (acao != 0 && q->IsEmpty())) return;
    // Only adding needs this step: a row that can be modified or deleted was listed under a client
    // code already.
    if (acao == 0) {
        // the information needs the client's code stored
        const bool editando = Editando();
        if (!GaranteCliente()) return;
        if (editando && !Editando()) qryCliente->Edit();
        // The supplier query stands for both tabs here: when its client code is out of date,
        // AbreOcorrencias reloads everything, and through the scroll event the information too.
        if (Q_Entidade2_Fornecedor->ParamByName(QStringLiteral("CODIGO_CLIENTE")).Value.toString() !=
            CodigoCliente().toString())
            AbreOcorrencias();
    }
    auto *d = CreateForm<TF_Entidade2_Cliente_Informacao>(this, dsEntidade2_Informacao.get());
    // The supplier is read from the information row before the supplier list is reopened, because
    // that reopen scrolls to the first supplier and replaces the information rows. If the user
    // added a row for supplier 35 while the list stood on 10, and that row is current, the list is
    // reloaded and moved to 35.
    auto libera = qScopeGuard([this, d, q] {
        d->Free();
        const QVariant fornecedor =
            q->IsEmpty() ? QVariant() : q->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
        // the supplier list follows what was written, on the supplier the
        // user worked on
        Reabre(Q_Entidade2_Fornecedor.get(), {{"CODIGO_CLIENTE", CodigoCliente()}});
        // Locate scrolls the list, which loads that supplier's information again. When the last
        // row of a supplier was deleted there is no code to look for, and the list stays where the
        // reopen left it.
        if (fornecedor.isValid() && !fornecedor.isNull())
            Q_Entidade2_Fornecedor->Locate(QStringLiteral("CODIGO_FORNECEDOR"), fornecedor);
    });
    // As with the occurrences, the dialog must finish inside the call, since the guard above frees
    // it on leaving.
    if (acao == 0)
        d->NovoRegistro(q);
    else if (acao == 1)
        d->AlteraRegistro(q);
    else
        d->Exclui(q);
}
