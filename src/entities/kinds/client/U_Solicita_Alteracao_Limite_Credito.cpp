/*
 * Shows the credit-limit requests of a period in a read-only grid and raises, changes or deletes
 * them through a second form that works on the same dataset. The list's constructor sets up
 * MainTable with its SQL, defaults and checks, then creates the detail, whose edits bind to the
 * list's data source, so what is typed there lands in the list's current row. The filter reaches
 * the query as parameters in AbreSolicitacoes. A save goes from the detail's Grava through the
 * dataset's BeforePost checks. The client's credit position comes from a separate query that
 * AbrePosicao reopens whenever the client of the row may have changed.
 */
#include "entities/kinds/client/U_Solicita_Alteracao_Limite_Credito.h"

#include "entities/core/GradeEntidade.h"
#include "entities/core/GravacaoTipo.h"
#include "entities/kinds/client/CreditoCliente.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal5.h"

#include <QScopeGuard>

using namespace ui;

// Each constructor points its global at the new form. The destructors reset it only while it still
// points at the form being destroyed, so an older instance going away does not wipe out a newer
// one.
TF_Solicita_Alteracao_Limite_Credito *F_Solicita_Alteracao_Limite_Credito = nullptr;
TF_Solicita_Alteracao_Limite_Credito_Detalhe *F_Solicita_Alteracao_Limite_Credito_Detalhe = nullptr;

namespace {

const char *const kFormatoValor = "###,###,##0.00";

// The clients for a lookup: code, name and CNPJ, by name.
QVariant PesquisaCliente() {
    // Without the search form the result is an invalid QVariant. Both callers take that, like a
    // null value, as nothing chosen and leave the current client as it is.
    if (!F_PesquisaGlobal5) return {};
    return F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT CODIGO_CLIENTE AS \"Código\", RAZAO_SOCIAL AS \"Razão Social\", CGC AS \"CNPJ\" "
                       "FROM VORNA_FIN.CLIENTE ORDER BY RAZAO_SOCIAL"),
        1, 2, 1, pgWordSearch, QString());
}

// Moving the focus is a convenience. An exception raised on the way is swallowed so that the show,
// exit and click handlers calling this carry on with their real work.
void Foca(TWinControl *c) {
    try {
        if (c && c->CanFocus()) c->SetFocus();
    } catch (...) {
    }
}

} // namespace

// ---------------------------------------------------------------- list

TF_Solicita_Alteracao_Limite_Credito::TF_Solicita_Alteracao_Limite_Credito(TComponent *AOwner)
    : TF_EntryGrid5(AOwner), Q_ValidaUsuario(std::make_unique<data::TQuery>()) {
    SetName(QStringLiteral("F_Solicita_Alteracao_Limite_Credito"));
    SetCaption(QStringLiteral("Solicitação de Limite de Crédito"));
    SetBounds(0, 0, 1100, 560);
    MainTable->Name = QStringLiteral("MainTable");
    MainTable->CachedUpdates = true;
    // the end day is taken whole: up to the midnight after it, excluded
    MainTable->SQL()
        << QStringLiteral("SELECT L.ID_LIMITE_SOLICITACAO, L.CODIGO_CLIENTE, L.DATA, L.USUARIO, L.VALOR_SOLICITADO,")
        << QStringLiteral("       L.SITUACAO, CASE L.SITUACAO WHEN 'P' THEN 'Pendente' WHEN 'E' THEN 'Em Avaliação'")
        << QStringLiteral("       WHEN 'A' THEN 'Aprovada' WHEN 'C' THEN 'Recusada' END AS INFO_SITUACAO,")
        << QStringLiteral("       L.DATA_SITUACAO, L.VALOR_ANTERIOR, L.MOTIVO, L.VALOR_APROVADO, L.VALOR_RECOMENDADO,")
        << QStringLiteral("       L.OBSERVACAO, L.SEQUENCIAL_SITUACAO_CLIENTE, L.SITUACAO_APROVADA, L.DATA_APROVACAO,")
        << QStringLiteral("       L.USUARIO_APROVACAO, C.TIPO_PESSOA, C.CGC, C.RAZAO_SOCIAL, C.NOME_FANTAZIA, L.ORIGEM,")
        << QStringLiteral("       CASE L.ORIGEM WHEN 'MA' THEN 'Manual' WHEN 'TE' THEN 'Telemarketing' WHEN 'EN' THEN")
        << QStringLiteral("       'Entidade Novo' WHEN 'ES' THEN 'Entidade Solicitação' WHEN 'PD' THEN 'Pedido Desktop'")
        << QStringLiteral("       WHEN 'PW' THEN 'Pedido Web' WHEN 'FC' THEN 'Perfil Cliente' ELSE L.ORIGEM END AS")
        << QStringLiteral("       ORIGEM_SOLICITACAO")
        << QStringLiteral("  FROM VORNA_FIN.LIMITE_SOLICITACAO L")
        << QStringLiteral("  JOIN VORNA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = L.CODIGO_CLIENTE")
        << QStringLiteral(" WHERE (L.CODIGO_CLIENTE = :CODIGO_CLIENTE OR :CODIGO_CLIENTE = 0)")
        << QStringLiteral("   AND L.DATA >= :DATA_INICIO AND L.DATA < :DATA_FIM")
        << QStringLiteral(" ORDER BY L.DATA");
    // An update writes the reason and the asked amount and nothing else, so client, date, user and
    // origin stay as inserted even if the row in memory holds other values. A further editable
    // column has to be added here as well as to the SELECT.
    UPD_MainTable->ModifySQL << QStringLiteral(
        "UPDATE VORNA_FIN.LIMITE_SOLICITACAO SET MOTIVO = :MOTIVO, VALOR_SOLICITADO = :VALOR_SOLICITADO "
        "WHERE ID_LIMITE_SOLICITACAO = :OLD_ID_LIMITE_SOLICITACAO");
    // The approval columns are left out, so a new request starts without a decision. CGC,
    // RAZAO_SOCIAL and NOME_FANTAZIA are in the row for display; they belong to the joined CLIENTE
    // table and are not written here.
    UPD_MainTable->InsertSQL << QStringLiteral(
        "INSERT INTO VORNA_FIN.LIMITE_SOLICITACAO (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA, USUARIO, MOTIVO, "
        "VALOR_SOLICITADO, SITUACAO, ORIGEM) VALUES (:ID_LIMITE_SOLICITACAO, :CODIGO_CLIENTE, :DATA, :USUARIO, "
        ":MOTIVO, :VALOR_SOLICITADO, :SITUACAO, :ORIGEM)");
    UPD_MainTable->DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_FIN.LIMITE_SOLICITACAO WHERE ID_LIMITE_SOLICITACAO = :OLD_ID_LIMITE_SOLICITACAO");
    MainTable->UpdateObject = UPD_MainTable.get();
    // Formats are set after every open because AbreSolicitacoes closes and reopens the dataset,
    // and the buttons then follow the rows just read.
    MainTable->AfterOpen = [this](data::TDataSet *d) {
        for (const char *c : {"VALOR_SOLICITADO", "VALOR_APROVADO"})
            d->FieldByName(QLatin1String(c)).DisplayFormat = QLatin1String(kFormatoValor);
        Ativa_Desativa_Botoes();
    };
    // Defaults of a request typed by hand. INFO_SITUACAO is computed by the SELECT, so it is
    // filled here as text too; otherwise the new row would show no situation and miss the red that
    // tests for "Pendente". ORIGEM starts as MA, and DadosCliente overwrites it after the insert
    // when the request comes from another origin.
    MainTable->AfterInsert = [](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_LIMITE_SOLICITACAO"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_FIN.SQ_LIMITE_SOLICITACAO"))));
        d->FieldByName(QStringLiteral("DATA")).SetValue(DataServidor());
        d->FieldByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
        d->FieldByName(QStringLiteral("SITUACAO")).SetAsString(QStringLiteral("P"));
        d->FieldByName(QStringLiteral("INFO_SITUACAO")).SetAsString(QStringLiteral("Pendente"));
        d->FieldByName(QStringLiteral("ORIGEM")).SetAsString(QStringLiteral("MA"));
    };
    // An exception thrown here stops the post, whichever way the save was started. The approval
    // test reads OldValue, the situation the row was read with, so setting SITUACAO in memory does
    // not lift the block. An insert skips that test, having no earlier situation.
    MainTable->BeforePost = [this](data::TDataSet *d) {
        credito::ConfereSolicitacao(d, MainTable->Database());
        // an approved request is not changed
        if (d->State() == data::TDataSetState::dsEdit &&
            d->FieldByName(QStringLiteral("SITUACAO")).OldValue().toString() == QLatin1String("A"))
            throw data::Exception(QStringLiteral("Solicitação aprovada não pode ser alterada!"));
    };

    // The LEFT JOIN keeps the company's parameter row when the user has no permission row.
    // FormShow can thus tell a switched-off control from a user who may not raise requests, and
    // give each its own message. User names are compared in upper case, so their case does not
    // matter.
    Q_ValidaUsuario->SQL() << QStringLiteral(
        "SELECT P.ATIVAR_CONTROLE_ANALI_CREDITO, A.SOLICITAR_CREDITO FROM VORNA_VEN.PARAMETROS P LEFT JOIN "
        "VORNA_VEN.PERMISSAO_ANALISE_CREDITO A ON A.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND upper(A.USUARIO) = "
        "upper(:USER) WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");

    // ---- the filter bar
    auto *filtro = Make<TPanel>(this, QStringLiteral("pnlFiltro"), this);
    filtro->SetBounds(0, 40, 1100, 48);
    auto rotulo = [this, filtro](const QString &nome, const QString &texto, int x) {
        auto *l = Make<TLabel>(this, nome, filtro);
        l->SetCaption(texto);
        l->SetBounds(x, 4, 120, 15);
        return l;
    };
    rotulo(QStringLiteral("lblPeriodo"), QStringLiteral("Período"), 8);
    edtDataInicio = Make<TDateTimePicker>(this, QStringLiteral("edtDataInicio"), filtro);
    edtDataInicio->SetBounds(8, 20, 100, 21);
    edtDataFinal = Make<TDateTimePicker>(this, QStringLiteral("edtDataFinal"), filtro);
    edtDataFinal->SetBounds(114, 20, 100, 21);
    rotulo(QStringLiteral("lblCliente"), QStringLiteral("Cliente"), 230);
    edtCodigoCliente = Make<TEdit>(this, QStringLiteral("edtCodigoCliente"), filtro);
    edtCodigoCliente->SetBounds(230, 20, 80, 21);
    // Code 0 stands for all clients: the query drops its client condition when the parameter is 0,
    // and the label beside the field says so from the start.
    edtCodigoCliente->SetText(QStringLiteral("0"));
    sbCliente = Make<TSpeedButton>(this, QStringLiteral("sbCliente"), filtro);
    sbCliente->SetCaption(QStringLiteral("..."));
    sbCliente->SetBounds(312, 20, 23, 22);
    lblNomeCliente = Make<TLabel>(this, QStringLiteral("lblNomeCliente"), filtro);
    lblNomeCliente->SetBounds(340, 23, 400, 15);
    lblNomeCliente->SetCaption(QStringLiteral("< Todos >"));

    Grid = Make<TDBGrid>(this, QStringLiteral("Grid"), this);
    Grid->SetBounds(0, 90, 1100, 470);
    Grid->SetReadOnly(true);
    Grid->SetDataSource(DS_MainTable.get());
    // Three titles occur twice. The first "Valor", "Data" and "Usuário" belong to the request, the
    // second ones to its approval, so the column order is what tells them apart.
    const std::pair<const char *, const char *> colunas[] = {
        {"ID_LIMITE_SOLICITACAO", "ID"}, {"ORIGEM_SOLICITACAO", "Origem"}, {"CODIGO_CLIENTE", "Código Cliente"},
        {"RAZAO_SOCIAL", "Razão Social"}, {"DATA", "Data"}, {"USUARIO", "Usuário"}, {"MOTIVO", "Motivo"},
        {"VALOR_SOLICITADO", "Valor"}, {"VALOR_APROVADO", "Valor"}, {"DATA_APROVACAO", "Data"},
        {"USUARIO_APROVACAO", "Usuário"}, {"INFO_SITUACAO", "Situação"}};
    for (const auto &[campo, titulo] : colunas)
        entidade::Coluna(Grid, QLatin1String(campo), QString::fromUtf8(titulo), 100);
    // pending requests in red, the selected row white on dark blue
    Grid->OnDrawColumnCell = [](TObject *, TGridDrawCell &c) {
        // The selected row is handled last so that white replaces the red of a pending request.
        // The brush number is hex 6A240A, which TColor reads as blue, green, red: red 10, green
        // 36, blue 106.
        if (c.Value(QStringLiteral("INFO_SITUACAO")).toString() == QLatin1String("Pendente")) c.TextColor = clRed;
        if (c.Selected) {
            c.TextColor = clWhite;
            c.BrushColor = TColor(6956042);
        }
    };
    // A double click has to respect the same condition as the button, since it calls the handler
    // directly and a disabled B_Altera would not stop it.
    Grid->OnDblClick = [this](TObject *s) {
        if (B_Altera->Enabled()) B_AlteraClick(s);
    };
    edtCodigoCliente->OnExit = [this](TObject *s) { edtCodigoClienteExit(s); };
    edtCodigoCliente->OnKeyDown = [this](TObject *s, Word &k, TShiftState) {
        if (k == VK_F3) sbClienteClick(s);
    };
    sbCliente->OnClick = [this](TObject *s) { sbClienteClick(s); };
    OnKeyDown = [this](TObject *s, Word &k, TShiftState) {
        if (k == VK_F9) B_LocalizaClick(s);
    };

    // Both ends start at the server's date, the same clock that AfterInsert stamps into DATA. A
    // request raised today therefore falls in the default period even when the workstation's date
    // is wrong.
    const QDate hoje = DataServidor().date();
    edtDataInicio->SetDate(hoje);
    edtDataFinal->SetDate(hoje);
    F_Solicita_Alteracao_Limite_Credito = this;
    // Created last, because the detail's constructor already reads this form's DS_MainTable. Its
    // owner is Application and not this form, which is why the destructor has to free it.
    Detalhe = CreateForm<TF_Solicita_Alteracao_Limite_Credito_Detalhe>(Application, this);
}

// The detail goes first, while the dataset its edits are bound to still exists. If it was
// destroyed earlier, its own destructor has already set Detalhe to null, so it is not freed twice.
TF_Solicita_Alteracao_Limite_Credito::~TF_Solicita_Alteracao_Limite_Credito() {
    if (Detalhe) Detalhe->Free();
    if (F_Solicita_Alteracao_Limite_Credito == this) F_Solicita_Alteracao_Limite_Credito = nullptr;
}

// Text that is not a whole number, including an empty field, counts as 0: "37" lists client 37,
// while "" and "37a" list all clients. The dataset is closed before the parameters change, so the
// open runs with the new values. DATA_FIM is excluded by the query and so must lie after the last
// moment wanted.
void TF_Solicita_Alteracao_Limite_Credito::AbreSolicitacoes() {
    const credito::Periodo p = credito::PeriodoDe(edtDataInicio->Date(), edtDataFinal->Date());
    bool ok = false;
    const qint64 cliente = edtCodigoCliente->Text().trimmed().toLongLong(&ok);
    MainTable->Close();
    MainTable->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(ok ? cliente : qint64(0));
    MainTable->ParamByName(QStringLiteral("DATA_INICIO")).SetValue(p.inicio);
    MainTable->ParamByName(QStringLiteral("DATA_FIM")).SetValue(p.fim);
    MainTable->Open();
}

// The parameters are filled before the base class's FormShow, so an open of MainTable in there
// finds values for all three. Client 0 is enough at that point, as AbreSolicitacoes then reopens
// with the code in the filter.
void TF_Solicita_Alteracao_Limite_Credito::FormShow(TObject *Sender) {
    const credito::Periodo p = credito::PeriodoDe(edtDataInicio->Date(), edtDataFinal->Date());
    MainTable->Close();
    MainTable->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(qint64(0));
    MainTable->ParamByName(QStringLiteral("DATA_INICIO")).SetValue(p.inicio);
    MainTable->ParamByName(QStringLiteral("DATA_FIM")).SetValue(p.fim);
    TF_EntryGrid5::FormShow(Sender);
    AbreSolicitacoes();
    Q_ValidaUsuario->Close();
    Q_ValidaUsuario->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaAtual());
    Q_ValidaUsuario->ParamByName(QStringLiteral("USER")).SetAsString(UsuarioBanco());
    Q_ValidaUsuario->Open();
    // A company without a parameter row is treated like one with the control switched off; IsEmpty
    // is tested first so that no field is read from an empty result. Only when the control is on
    // does the user's own permission decide. Either refusal closes the form after its message.
    if (Q_ValidaUsuario->IsEmpty() ||
        Q_ValidaUsuario->FieldByName(QStringLiteral("ATIVAR_CONTROLE_ANALI_CREDITO")).AsInteger() != 1) {
        MessageDlg(QStringLiteral("Atenção! Só é permitido utilizar esse programa se o Parâmetro de Vendas "
                                  "\"Ativar Controle de Análise de Crédito\" estiver marcado. Por favor, verifique!"),
                   mtError, {mbOK});
        Close();
    } else if (Q_ValidaUsuario->FieldByName(QStringLiteral("SOLICITAR_CREDITO")).AsInteger() != 1) {
        MessageDlg(credito::MensagemSemPermissao(), mtError, {mbOK});
        Close();
    }
}

// With F9 the focus can still be in the client field, so its exit handler has not run. Calling it
// here brings the client's name in line with the code just searched. It comes after the reopen: an
// unknown code gives an empty list first and then the warning.
void TF_Solicita_Alteracao_Limite_Credito::B_LocalizaClick(TObject *Sender) {
    TF_EntryGrid5::B_LocalizaClick(Sender);
    AbreSolicitacoes();
    edtCodigoClienteExit(edtCodigoCliente);
}

// Only the code and the name label are settled here; the list changes at the next search. An empty
// or non-numeric code becomes 0, the same reading AbreSolicitacoes gives it.
void TF_Solicita_Alteracao_Limite_Credito::edtCodigoClienteExit(TObject *) {
    bool ok = false;
    const qint64 codigo = edtCodigoCliente->Text().trimmed().toLongLong(&ok);
    if (!ok || codigo == 0) {
        edtCodigoCliente->SetText(QStringLiteral("0"));
        lblNomeCliente->SetCaption(QStringLiteral("< Todos >"));
        return;
    }
    const QVariant nome = MainTable->Database()->ExecuteScalar(
        QStringLiteral("SELECT RAZAO_SOCIAL FROM VORNA_FIN.CLIENTE WHERE CODIGO_CLIENTE = $1"), {codigo});
    // An unknown code empties the field and takes the focus back. The user is not held there:
    // leaving the empty field next time turns it into 0, all clients.
    if (!nome.isValid()) {
        MessageDlg(QStringLiteral("Cliente não Cadastrado no Sistema!"), mtWarning, {mbOK});
        edtCodigoCliente->Clear();
        lblNomeCliente->SetCaption(QString());
        Foca(edtCodigoCliente);
        return;
    }
    lblNomeCliente->SetCaption(nome.toString());
}

void TF_Solicita_Alteracao_Limite_Credito::sbClienteClick(TObject *) {
    const QVariant v = PesquisaCliente();
    if (!v.isValid() || v.isNull()) return;
    // Setting the text from code does not leave the field, so the exit handler is called by hand
    // to fetch the name.
    edtCodigoCliente->SetText(v.toString());
    edtCodigoClienteExit(edtCodigoCliente);
}

// The reopen brings in what the SELECT computes, such as ORIGEM_SOLICITACAO, which AfterInsert
// leaves empty. It also applies the filter again, so a new request outside the chosen period or
// client does not stay in the grid.
void TF_Solicita_Alteracao_Limite_Credito::B_NovoClick(TObject *s) {
    Detalhe->NovoRegistro(MainTable.get());
    B_LocalizaClick(s);
}

// No reopen is needed here: the detail edits the list's own current row, so the grid already has
// the changed values.
void TF_Solicita_Alteracao_Limite_Credito::B_AlteraClick(TObject *) {
    if (MainTable->IsEmpty()) return;
    Detalhe->AlteraRegistro(MainTable.get());
}

void TF_Solicita_Alteracao_Limite_Credito::B_ExcluiClick(TObject *) {
    if (MainTable->IsEmpty()) return;
    Detalhe->Exclui(MainTable.get());
}

// ---------------------------------------------------------------- detail

TF_Solicita_Alteracao_Limite_Credito_Detalhe::TF_Solicita_Alteracao_Limite_Credito_Detalhe(
    TComponent *AOwner, TF_Solicita_Alteracao_Limite_Credito *lista)
    : TF_DetailGrid5(AOwner), Q_Situacao_Cliente(std::make_unique<data::TQuery>()),
      dsSituacao(std::make_unique<data::TDataSource>()), lista_(lista) {
    SetName(QStringLiteral("F_Solicita_Alteracao_Limite_Credito_Detalhe"));
    SetCaption(QStringLiteral("Detalhes Solicitação de Limite de Crédito"));
    SetBounds(0, 0, 860, 420);
    // the client's credit position; the order category is left empty, so
    // its tolerance counts 0
    Q_Situacao_Cliente->SQL()
        << QStringLiteral("SELECT upper(trim(translate(C.INSCRICAO_ESTADUAL, '.-/', ''))) AS INSCRICAO_ESTADUAL,")
        << QStringLiteral("       C.UF, C.TIPO_PESSOA, C.CGC_MATRIZ, S.DESCRICAO AS DESCRICAO_SITUACAO,")
        << QStringLiteral("       C.BLOQUEIO_LIMITE AS BLOQUEIO_LIMITE_CLIENTE,")
        << QStringLiteral("       COALESCE(C.LIMITE_PEDIDO, 0) AS VALOR_LIMITE_PEDIDO,")
        << QStringLiteral("       COALESCE(X.CREDITO * CP.TOLERANCIA / 100, 0) AS VALOR_TOLERANCIA_CTG,")
        << QStringLiteral("       COALESCE((SELECT M.LIMITE_PEDIDO FROM VORNA_FIN.CLIENTE M WHERE M.CGC = C.CGC_MATRIZ")
        << QStringLiteral("                 ORDER BY M.CODIGO_CLIENTE LIMIT 1), 0) AS VALOR_LIMITE_PEDIDO_REDE,")
        << QStringLiteral("       X.CREDITO AS VALOR_CREDITO_TOTAL, X.DEBITO AS VALOR_DEBITO_FINANCEIRO,")
        << QStringLiteral("       X.PEDIDOS AS VALOR_DEBITO_PED_EXIBICAO,")
        << QStringLiteral("       COALESCE(X.DEBITO, 0) + COALESCE(X.PEDIDOS, 0) AS VALOR_DEBITO_TOTAL,")
        << QStringLiteral("       COALESCE(X.CREDITO, 0) + COALESCE(X.CREDITO * CP.TOLERANCIA / 100, 0) -")
        << QStringLiteral("       COALESCE(X.DEBITO, 0) - COALESCE(X.PEDIDOS, 0) AS VALOR_DISPONIVEL_EXIBICAO,")
        << QStringLiteral("       ' '::text AS OBSERVACAO_ATUALIZACAO, 1 AS SITUACAO_ATUALIZACAO")
        << QStringLiteral("  FROM VORNA_FIN.CLIENTE C")
        << QStringLiteral("  LEFT JOIN VORNA_FIN.SITUACAO_CLIENTE S ON S.SEQUENCIAL_SITUACAO_CLIENTE = "
                          "C.SEQUENCIAL_SITUACAO_CLIENTE")
        << QStringLiteral("  LEFT JOIN VORNA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = "
                          "CAST(:SEQUENCIAL_CATEGORIA_PEDIDO AS numeric)")
        << QStringLiteral("  CROSS JOIN LATERAL (SELECT pkg_cliente.limite_credito(C.CODIGO_CLIENTE) AS CREDITO,")
        << QStringLiteral("         pkg_cliente.valor_debito(C.CODIGO_CLIENTE) AS DEBITO,")
        << QStringLiteral("         pkg_cliente.pedidos_pendentes(C.CODIGO_CLIENTE, 0, 0) AS PEDIDOS) X")
        << QStringLiteral(" WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE");
    Q_Situacao_Cliente->AfterOpen = [](data::TDataSet *d) {
        for (const char *c : {"VALOR_LIMITE_PEDIDO", "VALOR_TOLERANCIA_CTG", "VALOR_LIMITE_PEDIDO_REDE",
                              "VALOR_CREDITO_TOTAL", "VALOR_DEBITO_FINANCEIRO", "VALOR_DEBITO_PED_EXIBICAO",
                              "VALOR_DEBITO_TOTAL", "VALOR_DISPONIVEL_EXIBICAO"})
            d->FieldByName(QLatin1String(c)).DisplayFormat = QStringLiteral("#,###,###,##0.00");
    };
    // The position has its own data source, apart from the request's row, so AbrePosicao can
    // reopen it without touching an edit in progress.
    dsSituacao->SetDataSet(Q_Situacao_Cliente.get());
    // Edits and texts bound to this source read the list's current row, and what is typed into the
    // edits goes there. The list must therefore exist and be passed in non-null.
    data::TDataSource *ds = lista_->DS_MainTable.get();

    auto rotulo = [this](TWinControl *pai, const QString &nome, const QString &texto, int x, int y, int w = 120) {
        auto *l = Make<TLabel>(this, nome, pai);
        l->SetCaption(texto);
        l->SetBounds(x, y, w, 15);
        return l;
    };
    auto edit = [this, ds](const QString &nome, const QString &campo, int x, int y, int w) {
        auto *e = Make<TDBEdit>(this, nome, this);
        e->SetDataSource(ds);
        e->SetDataField(campo);
        e->SetBounds(x, y, w, 21);
        return e;
    };
    // Marks the client's own data as display: the user neither types in it nor tabs to it, and
    // dbeCodigoClienteExit fills it from the client table.
    auto fixo = [](TDBEdit *e) {
        e->SetReadOnly(true);
        e->SetTabStop(false);
        e->SetColor(clBtnFace);
        return e;
    };
    rotulo(this, QStringLiteral("lblCliente"), QStringLiteral("Cliente"), 8, 48);
    dbeCodigoCliente = edit(QStringLiteral("dbeCodigoCliente"), QStringLiteral("CODIGO_CLIENTE"), 8, 64, 80);
    sbCliente = Make<TSpeedButton>(this, QStringLiteral("sbCliente"), this);
    sbCliente->SetCaption(QStringLiteral("..."));
    sbCliente->SetBounds(90, 64, 23, 22);
    // This label and lblRazaoSocial are kept in members because RotulaDocumento changes their
    // captions between a person and a company.
    lblCGC = rotulo(this, QStringLiteral("lblCGC"), QStringLiteral("CNPJ "), 120, 48);
    dbeCGC = fixo(edit(QStringLiteral("dbeCGC"), QStringLiteral("CGC"), 120, 64, 140));
    lblRazaoSocial = rotulo(this, QStringLiteral("lblRazaoSocial"), QStringLiteral("Razão Social "), 8, 92);
    dbeRazaoSocial = fixo(edit(QStringLiteral("dbeRazaoSocial"), QStringLiteral("RAZAO_SOCIAL"), 8, 108, 400));
    rotulo(this, QStringLiteral("lblNomeFantasia"), QStringLiteral("Nome Fantasia"), 8, 136);
    dbeNomeFantasia = fixo(edit(QStringLiteral("dbeNomeFantasia"), QStringLiteral("NOME_FANTAZIA"), 8, 152, 400));
    rotulo(this, QStringLiteral("lblValorSolicitado"), QStringLiteral("Limite Solicitado"), 8, 180);
    dbeValorSolicitado =
        edit(QStringLiteral("dbeValorSolicitado"), QStringLiteral("VALOR_SOLICITADO"), 8, 196, 130);
    rotulo(this, QStringLiteral("lblMotivo"), QStringLiteral("Motivo"), 8, 224);
    dbeMotivo = edit(QStringLiteral("dbeMotivo"), QStringLiteral("MOTIVO"), 8, 240, 400);
    dbeMotivo->SetMaxLength(128);

    gbSolicitacao = Make<TGroupBox>(this, QStringLiteral("gbSolicitacao"), this);
    gbSolicitacao->SetCaption(QStringLiteral("Esta Solicitação"));
    gbSolicitacao->SetBounds(8, 272, 400, 130);
    // The source is a parameter because the request's texts read the list's row, while those of
    // the client's position read dsSituacao.
    auto texto = [this](TWinControl *pai, data::TDataSource *fonte, const QString &nome, const QString &campo,
                        int x, int y, int w = 150) {
        auto *t = Make<TDBText>(this, nome, pai);
        t->SetDataSource(fonte);
        t->SetDataField(campo);
        t->SetBounds(x, y, w, 15);
        return t;
    };
    const int y0 = 20;
    rotulo(gbSolicitacao, QStringLiteral("lblSituacaoTitulo"), QStringLiteral("Situação"), 8, y0);
    lblSituacao = texto(gbSolicitacao, ds, QStringLiteral("lblSituacao"), QStringLiteral("INFO_SITUACAO"), 130, y0);
    rotulo(gbSolicitacao, QStringLiteral("lblSolicitadoPorTitulo"), QStringLiteral("Solicitado Por"), 8, y0 + 24);
    lblSolicitadoPor =
        texto(gbSolicitacao, ds, QStringLiteral("lblSolicitadoPor"), QStringLiteral("USUARIO"), 130, y0 + 24, 100);
    lblDataSituacao = texto(gbSolicitacao, ds, QStringLiteral("lblDataSituacao"), QStringLiteral("DATA_SITUACAO"),
                            236, y0 + 24);
    rotulo(gbSolicitacao, QStringLiteral("lblAprovadoPorTitulo"), QStringLiteral("Aprovado Por"), 8, y0 + 48);
    lblAprovadoPor = texto(gbSolicitacao, ds, QStringLiteral("lblAprovadoPor"),
                           QStringLiteral("USUARIO_APROVACAO"), 130, y0 + 48);
    rotulo(gbSolicitacao, QStringLiteral("lblOrigemTitulo"), QStringLiteral("Origem"), 8, y0 + 72);
    lblOrigem = texto(gbSolicitacao, ds, QStringLiteral("lblOrigem"), QStringLiteral("ORIGEM_SOLICITACAO"), 130,
                      y0 + 72, 200);

    gbSituacaoCliente = Make<TGroupBox>(this, QStringLiteral("gbSituacaoCliente"), this);
    gbSituacaoCliente->SetCaption(QStringLiteral("Situação do Cliente"));
    gbSituacaoCliente->SetBounds(420, 48, 430, 354);
    rotulo(gbSituacaoCliente, QStringLiteral("lblColunaCliente"), QStringLiteral("Cliente"), 150, 18);
    rotulo(gbSituacaoCliente, QStringLiteral("lblColunaRede"), QStringLiteral("Rede"), 290, 18);
    // Saldo is credit plus tolerance less debit and pending orders, with nulls counted as 0.
    // Credit 10,000, debit 3,000 and orders 2,000 give 5,000; a category with 5 percent tolerance
    // would add 500, but AbrePosicao passes no category.
    const std::pair<const char *, const char *> linhas[] = {{"Saldo", "VALOR_DISPONIVEL_EXIBICAO"},
                                                            {"Débito", "VALOR_DEBITO_FINANCEIRO"},
                                                            {"Limite Crédito", "VALOR_CREDITO_TOTAL"},
                                                            {"Tolerância Categ.", "VALOR_TOLERANCIA_CTG"},
                                                            {"Limite p/ Pedido", "VALOR_LIMITE_PEDIDO"},
                                                            {"Pedidos Pendentes", "VALOR_DEBITO_PED_EXIBICAO"}};
    int y = 40;
    for (const auto &[titulo, campo] : linhas) {
        rotulo(gbSituacaoCliente, QStringLiteral("lbl") + QLatin1String(campo), QString::fromUtf8(titulo), 8, y);
        Valores.emplace_back(QLatin1String(campo),
                             texto(gbSituacaoCliente, dsSituacao.get(), QStringLiteral("txt") + QLatin1String(campo),
                                   QLatin1String(campo), 150, y, 130));
        y += 24;
    }
    // The head office's limit is that of the client whose CGC equals CGC_MATRIZ, the lowest client
    // code winning if several match. It must stand level with "Limite p/ Pedido", the fifth row:
    // 40 + 4 * 24 = 136. Reordering the rows above means changing the 4.
    ValoresRede.push_back(texto(gbSituacaoCliente, dsSituacao.get(), QStringLiteral("txtVALOR_LIMITE_PEDIDO_REDE"),
                                QStringLiteral("VALOR_LIMITE_PEDIDO_REDE"), 290, 40 + 4 * 24, 130));
    // After the six rows y is 40 + 6 * 24 = 184, so the situation's description is placed at 192,
    // below the last of them.
    texto(gbSituacaoCliente, dsSituacao.get(), QStringLiteral("txtDESCRICAO_SITUACAO"),
          QStringLiteral("DESCRICAO_SITUACAO"), 8, y + 8, 400);

    dbeCodigoCliente->OnExit = [this](TObject *s) { dbeCodigoClienteExit(s); };
    // The key does not go through the button, so the button's Enabled state is tested here.
    // Without that, F3 could open the lookup on a request whose client is locked.
    dbeCodigoCliente->OnKeyDown = [this](TObject *s, Word &k, TShiftState) {
        if (k == VK_F3 && sbCliente->Enabled()) sbClienteClick(s);
    };
    sbCliente->OnClick = [this](TObject *s) { sbClienteClick(s); };
    FirstTabField = dbeCodigoCliente;
    F_Solicita_Alteracao_Limite_Credito_Detalhe = this;
}

// The source is cut off from the position query while both still exist. Clearing the list's
// pointer keeps the list's destructor from freeing this form again when it is destroyed first.
TF_Solicita_Alteracao_Limite_Credito_Detalhe::~TF_Solicita_Alteracao_Limite_Credito_Detalhe() {
    dsSituacao->SetDataSet(nullptr);
    if (F_Solicita_Alteracao_Limite_Credito_Detalhe == this) F_Solicita_Alteracao_Limite_Credito_Detalhe = nullptr;
    if (lista_ && lista_->Detalhe == this) lista_->Detalhe = nullptr;
}

// F is a person and J a company; with another value, such as the empty one passed for an unknown
// client, captions and mask stay as they were. The 0 in the mask keeps the punctuation out of the
// stored value: the digits 12345678901 are shown as 123.456.789-01.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::RotulaDocumento(const QString &tipoPessoa) {
    data::TField *cgc = MainTable ? MainTable->FindField(QStringLiteral("CGC")) : nullptr;
    if (tipoPessoa == QLatin1String("F")) {
        lblCGC->SetCaption(QStringLiteral("CPF "));
        lblRazaoSocial->SetCaption(QStringLiteral("Nome "));
        if (cgc) cgc->EditMask = QStringLiteral("999.999.999-99;0;_");
    } else if (tipoPessoa == QLatin1String("J")) {
        lblCGC->SetCaption(QStringLiteral("CNPJ "));
        lblRazaoSocial->SetCaption(QStringLiteral("Razão Social "));
        if (cgc) cgc->EditMask = QStringLiteral("99.999.999/9999-99;0;_");
    }
}

// Reads the client from the row, so a new code must be in MainTable before this is called. A null
// code is asked for as 0; if that finds no client, the head-office value is hidden too.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::AbrePosicao() {
    Q_Situacao_Cliente->Close();
    Q_Situacao_Cliente->ParamByName(QStringLiteral("CODIGO_CLIENTE"))
        .SetValue(MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE")).IsNull()
                      ? QVariant(qint64(0))
                      : MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    // With a null category the LEFT JOIN on CATEGORIA_PEDIDO matches nothing, which makes the
    // tolerance 0 and leaves it out of the balance.
    Q_Situacao_Cliente->ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).Clear();
    Q_Situacao_Cliente->Open();
    lblSituacao->Font()->SetColor(
        MainTable->FieldByName(QStringLiteral("INFO_SITUACAO")).AsString() == QLatin1String("Pendente") ? clRed
                                                                                                          : clNavy);
    // the head office's values only for a branch
    const bool rede = !Q_Situacao_Cliente->IsEmpty() &&
                      !Q_Situacao_Cliente->FieldByName(QStringLiteral("CGC_MATRIZ")).AsString().trimmed().isEmpty();
    for (TDBText *t : ValoresRede)
        t->SetVisible(rede);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormShow(TObject *Sender) {
    TF_DetailGrid5::FormShow(Sender);
    RotulaDocumento(MainTable->FieldByName(QStringLiteral("TIPO_PESSOA")).AsString());
    // Only an existing request is locked here, as the update statement does not write the client.
    // A new one, in insert state, keeps all its fields open. FormClose undoes these locks.
    if (MainTable->State() == data::TDataSetState::dsEdit) {
        // The focus is moved away first, because the control that has it may be among those
        // disabled next.
        Foca(gbSituacaoCliente);
        for (TControl *c : std::initializer_list<TControl *>{dbeCodigoCliente, sbCliente, B_Novo})
            c->SetEnabled(false);
        Novo1->SetEnabled(false);
        // an approved request stays as it was approved
        if (MainTable->FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("A")) {
            for (TControl *c : std::initializer_list<TControl *>{dbeValorSolicitado, dbeMotivo, B_Grava})
                c->SetEnabled(false);
            Grava1->SetEnabled(false);
        }
    }
    AbrePosicao();
    if (dbeCodigoCliente->Enabled()) Foca(dbeCodigoCliente);
    // A row that is not being edited yet is put into edit by this handler, which also refreshes
    // the client's name, document and labels.
    if (!basecomum::EmEdicao(MainTable)) dbeCodigoClienteExit(dbeCodigoCliente);
}

// Takes the code from the row and not from the edit's text, and copies the client's data beside
// it. The position is reopened at the end because it depends on the same code.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::dbeCodigoClienteExit(TObject *) {
    data::TQuery q;
    q.SQL() << QStringLiteral("SELECT CODIGO_CLIENTE, CGC, RAZAO_SOCIAL, NOME_FANTAZIA, TIPO_PESSOA FROM "
                              "VORNA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO");
    const data::TField &codigo = MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE"));
    q.ParamByName(QStringLiteral("CODIGO")).SetValue(codigo.IsNull() ? QVariant(qint64(0)) : codigo.Value());
    q.Open();
    // Fields can be set only while the row is in edit or insert, and the loop below writes three
    // of them.
    if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
    for (const char *c : {"CGC", "RAZAO_SOCIAL", "NOME_FANTAZIA"}) {
        data::TField &f = MainTable->FieldByName(QLatin1String(c));
        // An unknown client clears the three fields without a message, so the previous client's
        // name does not stay beside the new code.
        if (q.IsEmpty())
            f.Clear();
        else
            f.SetValue(q.FieldByName(QLatin1String(c)).Value());
    }
    RotulaDocumento(q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("TIPO_PESSOA")).AsString());
    AbrePosicao();
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::sbClienteClick(TObject *) {
    if (!sbCliente->Enabled()) return;
    Foca(dbeCodigoCliente);
    const QVariant v = PesquisaCliente();
    if (!v.isValid() || v.isNull()) return;
    if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
    // The chosen code has to be in the row before the exit handler runs, since that is where the
    // handler reads it.
    MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(v);
    dbeCodigoClienteExit(dbeCodigoCliente);
}

// The dataset must be open before Insert, hence AbreSolicitacoes first. Insert fires AfterInsert,
// which sets origin MA and an empty client, so origin and client are written after it. The
// conversion of the code drops any fraction: 1234.0 becomes 1234.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::DadosCliente(const QString &AOrigem, double ACodigoCliente) {
    data::TQuery *q = lista_->MainTable.get();
    MainTable = q;
    lista_->AbreSolicitacoes();
    q->Insert();
    q->FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(qint64(ACodigoCliente));
    q->FieldByName(QStringLiteral("ORIGEM")).SetAsString(AOrigem);
    // The description normally comes from the SELECT, which has not read this row, so it is filled
    // in for the origin text on the form.
    q->FieldByName(QStringLiteral("ORIGEM_SOLICITACAO")).SetAsString(credito::DescricaoOrigem(AOrigem));
    dbeCodigoClienteExit(dbeCodigoCliente);
    // FormShow locks nothing for a row in insert state, so the client is locked here, before the
    // form is shown.
    for (TControl *c : std::initializer_list<TControl *>{B_Novo, dbeCodigoCliente, sbCliente})
        c->SetEnabled(false);
    Novo1->SetEnabled(false);
    MostraEditando();
}

// The field exit comes before the save, so that what an exit handler puts into the row, such as
// the client's data, is there when the row is written.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::Grava() {
    ExecutaOnExit();
    entidade::GravaLinha(MainTable, QStringLiteral("grava_limite_solicitacao"));
}

// The list calls this without showing the form, so MainTable is set here first. State and user
// right are checked before the question, so nobody is asked to confirm a deletion that is then
// refused. Any answer but yes leaves the row alone.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::Exclui(data::TQuery *Query) {
    MainTable = Query;
    credito::ConfereExclusao(Query);
    VerificaDireitoExcluir();
    if (MessageDlg(TextoExcluir(), mtConfirmation, mbYesNo) != mrYes) return;
    entidade::ExcluiLinha(Query, QStringLiteral("exclui_limite_solicitacao"));
}

// The list creates this form once and uses it again for each request, so the locks set by FormShow
// and DadosCliente must be lifted on closing. Otherwise a new request opened after an approved one
// would come up locked. A control disabled elsewhere in this form has to be added here.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormClose(TObject *Sender, TCloseAction &Action) {
    TF_DetailGrid5::FormClose(Sender, Action);
    for (TControl *c : std::initializer_list<TControl *>{dbeCodigoCliente, sbCliente, B_Novo, dbeValorSolicitado,
                                                         dbeMotivo, B_Grava})
        c->SetEnabled(true);
    sbCliente->SetVisible(true);
    Novo1->SetEnabled(true);
    Grava1->SetEnabled(true);
}

// If Grava throws, Close is not reached and the form stays open with what was typed.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::B_GravaClick(TObject *) {
    Grava();
    Close();
}

// The current request is saved first, and an exception there keeps the new one from starting. The
// form is already on screen, so OnShow is called by hand to set labels, position and focus for the
// new row.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::B_NovoClick(TObject *) {
    Grava();
    Novo();
    if (OnShow) OnShow(this);
}
