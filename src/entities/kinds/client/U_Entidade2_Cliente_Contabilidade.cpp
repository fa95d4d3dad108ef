// The client screen's "Contabilidade" tab: the client's own ledger account,
// its account per company (typed into the grid), its account per sales-order
// category (and company) kept through the category dialog, and the analytic
// account the database creates for it; the lists written into the entity
// record's transaction, the client row stored first.
#include "entities/core/ComandosTabela.h"
#include "entities/core/ContabilidadeEntidade.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/kinds/supplier/DialogoFornecimento.h"
#include "frame/forms/C_BaseComum.h"
#include "entities/core/GradeEntidade.h"
#include "entities/kinds/client/U_Entidade2ClienteContaCategoria.h"
#include "entities/kinds/client/U_Entidade2_Cliente.h"
#include "frame/U_Rotinas_Banco.h"

#include <QScopeGuard>

using namespace ui;

namespace {
// Passed to the shared ledger routines to select their client variant; the methods below take it
// from here.
const contabil::Tipo &Tipo() {
    return contabil::Cliente;
}
} // namespace

// Builds the three areas of the tab and wires their datasets without opening them. The queries
// must stay closed until this has finished, because their AfterOpen and AfterScroll handlers use
// the delete buttons, which are created after the handlers are set. AbreCategorias opens them
// later.
void TF_Entidade2_Cliente::MontaContabilidade() {
    // ---- own account
    auto rotulo = [this](TWinControl *pai, const QString &nome, const QString &t, int x, int y, int w = 200) {
        // The label is returned because one caller keeps it: Lbl_ContaAnalitica shows the
        // description of the account typed above it.
        auto *l = Make<TLabel>(this, nome, pai);
        l->SetCaption(t);
        l->SetBounds(x, y, w, 15);
        return l;
    };
    rotulo(tsContabilidade, QStringLiteral("lblContaContabil"), QStringLiteral("Conta Contábil"), 8, 6);
    dbeContaContabil = Make<TDBEdit>(this, QStringLiteral("dbeContaContabil"), tsContabilidade);
    dbeContaContabil->SetDataSource(dsCliente.get());
    dbeContaContabil->SetDataField(QStringLiteral("CONTA"));
    dbeContaContabil->SetCharCase(ecUpperCase);
    dbeContaContabil->SetBounds(8, 22, 140, 21);
    sbContaContabil = Make<TSpeedButton>(this, QStringLiteral("sbContaContabil"), tsContabilidade);
    sbContaContabil->SetBounds(150, 22, 23, 22);
    dbeDescricaoConta = Make<TDBEdit>(this, QStringLiteral("dbeDescricaoConta"), tsContabilidade);
    // Bound to the client row, so the description changes with the record; dbeContaContabilExit
    // rewrites it when the account is edited.
    dbeDescricaoConta->SetDataSource(dsCliente.get());
    dbeDescricaoConta->SetDataField(QStringLiteral("DESCRICAO_CONTA"));
    dbeDescricaoConta->SetBounds(176, 22, 300, 21);
    dbeDescricaoConta->SetReadOnly(true);
    dbeDescricaoConta->SetTabStop(false);
    dbeDescricaoConta->SetColor(clBtnFace);
    dbeContaContabil->OnExit = [this](TObject *s) { dbeContaContabilExit(s); };
    sbContaContabil->OnClick = [this](TObject *s) { sbContaContabilClick(s); };
    // F3 goes through the button's Click, so key and mouse take the same path.
    dbeContaContabil->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3) sbContaContabil->Click();
    };

    // ---- automatic analytic account
    pnlContaAnalitica = Make<TPanel>(this, QStringLiteral("pnlContaAnalitica"), tsContabilidade);
    pnlContaAnalitica->SetCaption(QString());
    pnlContaAnalitica->SetBounds(486, 6, 290, 84);
    rotulo(pnlContaAnalitica, QStringLiteral("lblCriarContaAnalitica"),
           QStringLiteral("Criar Conta Analítica Automaticamente"), 4, 2, 280);
    rotulo(pnlContaAnalitica, QStringLiteral("lblContaSintetica"), QStringLiteral("Conta Sintética"), 4, 20, 100);
    Edt_ContaSintetica = Make<TEdit>(this, QStringLiteral("Edt_ContaSintetica"), pnlContaAnalitica);
    Edt_ContaSintetica->SetCharCase(ecUpperCase);
    Edt_ContaSintetica->SetBounds(4, 36, 120, 21);
    sbContaSintetica = Make<TSpeedButton>(this, QStringLiteral("sbContaSintetica"), pnlContaAnalitica);
    sbContaSintetica->SetBounds(126, 36, 23, 22);
    B_Confirma = Make<TButton>(this, QStringLiteral("B_Confirma"), pnlContaAnalitica);
    B_Confirma->SetCaption(QStringLiteral("Confirma"));
    B_Confirma->SetHint(QStringLiteral("Criar Conta Analítica de Cliente automaticamente."));
    B_Confirma->SetBounds(156, 34, 90, 25);
    Lbl_ContaAnalitica = rotulo(pnlContaAnalitica, QStringLiteral("Lbl_ContaAnalitica"), QString(), 4, 62, 280);
    Edt_ContaSintetica->OnExit = [this](TObject *s) { Edt_ContaSinteticaExit(s); };
    sbContaSintetica->OnClick = [this](TObject *s) { sbContaSinteticaClick(s); };
    Edt_ContaSintetica->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3) sbContaSintetica->Click();
    };
    B_Confirma->OnClick = [this](TObject *s) { B_ConfirmaClick(s); };
    // Decided each time the tab is shown, because the answer depends on the current company and
    // client. The question whether the account already exists goes to the database only if the
    // panel is visible.
    tsContabilidade->OnShow = [this](TObject *) {
        pnlContaAnalitica->SetVisible(ContaAnaliticaAutomatica(EmpresaAtual().toLongLong()));
        if (pnlContaAnalitica->Visible()) PreparaContaAnalitica();
    };

    // ---- per company, each posted row written at once
    Q_ParametroConta = std::make_unique<data::TQuery>();
    upd_ParametroConta = std::make_unique<data::TUpdateSQL>();
    dsParametroConta = std::make_unique<data::TDataSource>();
    {
        data::TQuery *p = Q_ParametroConta.get();
        p->Name = QStringLiteral("Q_ParametroConta");
        // With cached updates a Post just changes the local row. The AfterPost and AfterDelete
        // handlers below send the change to the database at once.
        p->CachedUpdates = true;
        // The company name, account number and its description come from the joined tables. The
        // row itself stores CODIGO_CONTA_CONTABIL, so ParametroContaAntesDeGravar has to turn the
        // typed number into that code before the row is posted.
        p->SQL() << QStringLiteral("SELECT P.ID_PARAMETRO_CLIENTE, P.CODIGO_CLIENTE, P.CODIGO_EMPRESA, E.RAZAO_SOCIAL "
                                   "AS RAZAO_SOCIAL_EMPRESA, P.CODIGO_CONTA_CONTABIL, C.CONTA, C.DESCRICAO AS "
                                   "DESCRICAO_CONTA")
                 << QStringLiteral("  FROM VORNA_FIS.PARAMETRO_CLIENTE P")
                 << QStringLiteral("  JOIN VORNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA")
                 << QStringLiteral("  JOIN VORNA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = P.CODIGO_CONTA_CONTABIL")
                 << QStringLiteral(" WHERE P.CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY P.CODIGO_EMPRESA");
        upd_ParametroConta->InsertSQL << QStringLiteral(
            "INSERT INTO VORNA_FIS.PARAMETRO_CLIENTE (ID_PARAMETRO_CLIENTE, CODIGO_CLIENTE, CODIGO_EMPRESA, "
            "CODIGO_CONTA_CONTABIL) VALUES (:ID_PARAMETRO_CLIENTE, :CODIGO_CLIENTE, :CODIGO_EMPRESA, "
            ":CODIGO_CONTA_CONTABIL)");
        // The OLD_ parameter carries the key as it was loaded. The client code is not among the
        // updated columns, so an edit cannot move a row to another client.
        upd_ParametroConta->ModifySQL << QStringLiteral(
            "UPDATE VORNA_FIS.PARAMETRO_CLIENTE SET CODIGO_EMPRESA = :CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL = "
            ":CODIGO_CONTA_CONTABIL WHERE ID_PARAMETRO_CLIENTE = :OLD_ID_PARAMETRO_CLIENTE");
        upd_ParametroConta->DeleteSQL << QStringLiteral(
            "DELETE FROM VORNA_FIS.PARAMETRO_CLIENTE WHERE ID_PARAMETRO_CLIENTE = :OLD_ID_PARAMETRO_CLIENTE");
        p->UpdateObject = upd_ParametroConta.get();
        dsParametroConta->SetDataSet(p);
        // A grid can start a row by itself, for example with the down arrow on the last one. Such
        // an insert is aborted here, because it would skip the checks in B_AdicionaEmpresaClick.
        p->BeforeInsert = [this](data::TDataSet *d) {
            // only "Adiciona" starts a row, after the last one
            if (!permiteInserirEmpresa_) data::Abort();
            // The permission covers one insert and is used up here; the next row needs the button
            // again.
            permiteInserirEmpresa_ = false;
            if (!d->IsEmpty()) d->Last();
        };
        // The key is taken from the sequence as soon as the row starts, so a row that is then
        // dropped leaves a gap in the numbers.
        p->AfterInsert = [this](data::TDataSet *d) {
            d->FieldByName(QStringLiteral("ID_PARAMETRO_CLIENTE"))
                .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_FIS.SQ_PARAMETRO_CLIENTE"))));
            d->FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente());
        };
        p->BeforePost = [this](data::TDataSet *d) { ParametroContaAntesDeGravar(d); };
        // Shared by post and delete. The change is applied within a savepoint of the entity
        // record's transaction, and there is no commit here. The cast holds because both handlers
        // are set on a TQuery.
        auto gravaJa = [](data::TDataSet *d) {
            entidade::AplicaEmSavepoint(static_cast<data::TQuery *>(d), QStringLiteral("conta_empresa_cliente"));
        };
        p->AfterPost = gravaJa;
        p->AfterDelete = gravaJa;
        // Runs on opening and on each move between rows, so the button follows both the edit mode
        // of the screen and an emptied list.
        auto botoes = [this](data::TDataSet *d) { B_ExcluiEmpresa->SetEnabled(editavel_ && !d->IsEmpty()); };
        p->AfterOpen = botoes;
        p->AfterScroll = botoes;
    }
    rotulo(tsContabilidade, QStringLiteral("lblPorEmpresa"), QStringLiteral("Por Empresa"), 8, 96);
    grdParametroConta = Make<TDBGrid>(this, QStringLiteral("grdParametroConta"), tsContabilidade);
    grdParametroConta->SetBounds(0, 112, 670, 200);
    grdParametroConta->SetDataSource(dsParametroConta.get());
    // The order of the columns is relied on elsewhere: 0 is the company, where a new row starts,
    // and 2 is the account, where a refused row puts the cursor.
    entidade::Coluna(grdParametroConta, QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa"), 70);
    entidade::Coluna(grdParametroConta, QStringLiteral("RAZAO_SOCIAL_EMPRESA"), QStringLiteral("Razão Social"), 230)
        ->SetReadOnly(true);
    entidade::Coluna(grdParametroConta, QStringLiteral("CONTA"), QStringLiteral("Conta"), 120);
    entidade::Coluna(grdParametroConta, QStringLiteral("DESCRICAO_CONTA"), QStringLiteral("Descrição"), 220)
        ->SetReadOnly(true);
    B_AdicionaEmpresa = BotaoAba(tsContabilidade, QStringLiteral("B_AdicionaEmpresa"), QStringLiteral("Adiciona"), 112,
                                 [this] { B_AdicionaEmpresaClick(B_AdicionaEmpresa); });
    B_ExcluiEmpresa = BotaoAba(tsContabilidade, QStringLiteral("B_ExcluiEmpresa"), QStringLiteral("Excluir"), 142,
                               [this] { B_ExcluiEmpresaClick(B_ExcluiEmpresa); });
    // Remembers the column being entered, since the exit handler needs to know which one was left.
    grdParametroConta->OnColEnter = [this](TObject *) { colunaEmpresa_ = grdParametroConta->SelectedIndex(); };
    grdParametroConta->OnColExit = [this](TObject *) {
        // SelectedIndex is read here as the new column, so the column left comes from
        // colunaEmpresa_. Going from 0 to 2, `deixada` is 0, the field becomes 2 and the company
        // column is checked. The field moves on before the check, which may end in an exception.
        const int deixada = colunaEmpresa_;
        colunaEmpresa_ = grdParametroConta->SelectedIndex();
        grdParametroContaColExit(deixada);
    };
    grdParametroConta->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3) grdParametroContaF3();
    };

    Q_CategoriaSaida = std::make_unique<data::TQuery>();
    upd_CategoriaSaida = std::make_unique<data::TUpdateSQL>();
    dsCategoriaSaida = std::make_unique<data::TDataSource>();
    data::TQuery *q = Q_CategoriaSaida.get();
    q->Name = QStringLiteral("Q_CategoriaSaida");
    q->CachedUpdates = true;
    // The category is an inner join, as a row has to have one. Account, history and company are
    // left joins, so a row with any of them empty still shows in the list.
    q->SQL() << QStringLiteral("SELECT CC.SEQUENCIAL_CONTA_CATEGORIA, CC.SEQUENCIAL_CATEGORIA_PEDIDO, CC.CODIGO_CLIENTE,")
             << QStringLiteral("       CC.CODIGO_CONTA_CONTABIL, CC.ID_HISTORICO, CC.CODIGO_EMPRESA,")
             << QStringLiteral("       C.DESCRICAO AS DESC_CONTA_CONTABIL, C.CONTA AS NUMERO_CONTA,")
             << QStringLiteral("       CP.DESCRICAO AS DESC_CATEGORIA, H.CODIGO_HISTORICO, H.DESCRICAO AS DESC_HISTORICO,")
             << QStringLiteral("       E.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA")
             << QStringLiteral("  FROM VORNA_VEN.CONTA_CATEGORIA CC")
             << QStringLiteral("  JOIN VORNA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = "
                               "CC.SEQUENCIAL_CATEGORIA_PEDIDO")
             << QStringLiteral("  LEFT JOIN VORNA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = "
                               "CC.CODIGO_CONTA_CONTABIL")
             << QStringLiteral("  LEFT JOIN VORNA_FIS.HISTORICO H ON H.ID_HISTORICO = CC.ID_HISTORICO")
             << QStringLiteral("  LEFT JOIN VORNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = CC.CODIGO_EMPRESA")
             << QStringLiteral(" WHERE CC.CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY CC.SEQUENCIAL_CONTA_CATEGORIA");
    // Lists the columns that belong to the table itself. The descriptions from the joined tables
    // are left out, because they cannot be written through this row.
    entidade::ComandosPorChave(upd_CategoriaSaida.get(), QStringLiteral("VORNA_VEN.CONTA_CATEGORIA"),
                               QStringLiteral("SEQUENCIAL_CONTA_CATEGORIA"),
                               QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO CODIGO_CLIENTE CODIGO_CONTA_CONTABIL "
                                              "ID_HISTORICO CODIGO_EMPRESA")
                                   .split(QLatin1Char(' ')));
    q->UpdateObject = upd_CategoriaSaida.get();
    dsCategoriaSaida->SetDataSet(q);
    // Gives a new row its key and its client. The other columns are left to the dialog opened by
    // CategoriaClick.
    q->AfterInsert = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CATEGORIA"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_VEN.SQ_CONTA_CATEGORIA"))));
        d->FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente());
    };
    // "Excluir" while the grid has rows
    auto botoes = [this](data::TDataSet *d) { B_ExcluiCategoria->SetEnabled(editavel_ && !d->IsEmpty()); };
    q->AfterOpen = botoes;
    q->AfterScroll = botoes;
    rotulo(tsContabilidade, QStringLiteral("lblCategoriaSaida"), QStringLiteral("Por Categoria de Saída"), 0, 318, 300);
    grdCategoriaSaida = Make<TDBGrid>(this, QStringLiteral("grdCategoriaSaida"), tsContabilidade);
    grdCategoriaSaida->SetBounds(0, 334, 670, 220);
    // Rows change only through the dialog, so its check before the post cannot be passed by typing
    // into the grid.
    grdCategoriaSaida->SetReadOnly(true);
    grdCategoriaSaida->SetDataSource(dsCategoriaSaida.get());
    const std::pair<const char *, const char *> colunas[] = {
        {"CODIGO_EMPRESA", "Empresa"},      {"SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria Pedido"},
        {"DESC_CATEGORIA", "Descrição"},    {"NUMERO_CONTA", "Conta Contábil"},
        {"DESC_CONTA_CONTABIL", "Descrição"}, {"DESC_HISTORICO", "Histórico"}};
    // The titles go through fromUtf8 because they hold accented letters; the field names are plain
    // ASCII.
    for (const auto &[campo, titulo] : colunas)
        entidade::Coluna(grdCategoriaSaida, QLatin1String(campo), QString::fromUtf8(titulo), 105);
    // The three buttons share CategoriaClick and differ in the number: 0 adds, 1 modifies, 2
    // deletes.
    B_AdicionaCategoria = BotaoAba(tsContabilidade, QStringLiteral("B_AdicionaCategoria"), QStringLiteral("Adiciona"),
                                   334, [this] { CategoriaClick(0); });
    B_ModificaCategoria = BotaoAba(tsContabilidade, QStringLiteral("B_ModificaCategoria"), QStringLiteral("Modifica"),
                                   364, [this] { CategoriaClick(1); });
    B_ExcluiCategoria = BotaoAba(tsContabilidade, QStringLiteral("B_ExcluiCategoria"), QStringLiteral("Excluir"), 394,
                                 [this] { CategoriaClick(2); });
    // A double click modifies. On an empty list CategoriaClick returns without opening the dialog.
    grdCategoriaSaida->OnDblClick = [this](TObject *) { CategoriaClick(1); };
    MenuDosBotoes(grdCategoriaSaida, QStringLiteral("pmCategoriaSaida"),
                  {{"Adiciona", "Ins", B_AdicionaCategoria}, {"Excluir", "Ctrl+Del", B_ExcluiCategoria}});
}

// Reloads both lists, by category and by company, for the current client. Closing drops rows that
// were cached but not yet applied, so it must not be called while a row that should be kept is
// being edited.
void TF_Entidade2_Cliente::AbreCategorias() {
    for (data::TQuery *q : {Q_CategoriaSaida.get(), Q_ParametroConta.get()}) {
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente());
        q->Open();
    }
}

// ---------------------------------------------------------------- the client's own account

void TF_Entidade2_Cliente::dbeContaContabilExit(TObject *) {
    // Merely passing through the edit while the record is being browsed checks nothing and writes
    // nothing.
    if (!Editando()) return;
    data::TField &conta = Campo(QStringLiteral("CONTA"));
    data::TField &descricao = Campo(QStringLiteral("DESCRICAO_CONTA"));
    // An empty account is allowed and takes its description with it.
    if (conta.AsString().trimmed().isEmpty()) return descricao.Clear();
    const auto d = contabil::DescricaoContaPropria(*qryCliente->Database(), Tipo(), conta.AsString().trimmed());
    // No description means the account was not accepted. The focus goes back before Abort, which
    // ends the exit by exception, and the old description stays in the row.
    if (!d) {
        fornecedor::Foca(dbeContaContabil);
        data::Abort();
    }
    descricao.SetAsString(*d);
}

// The focus moves to the edit even when the screen is read-only; the search itself needs an
// editable one.
void TF_Entidade2_Cliente::sbContaContabilClick(TObject *) {
    fornecedor::Foca(dbeContaContabil);
    if (!editavel_) return;
    const QVariant v = contabil::PesquisaContaPropria(*qryCliente->Database(), Tipo());
    if (v.isNull()) return;
    // With no client loaded there is no row to edit, so a new one is started before the account is
    // written.
    if (qryCliente->IsEmpty() && !Editando()) qryCliente->Insert();
    if (!Editando()) qryCliente->Edit();
    Campo(QStringLiteral("CONTA")).SetValue(v);
    // Writing the field does not fire the edit's exit, so the check that fills the description is
    // called by hand.
    dbeContaContabilExit(dbeContaContabil);
}

// ---------------------------------------------------------------- per company

void TF_Entidade2_Cliente::B_AdicionaEmpresaClick(TObject *) {
    if (!editavel_ || !B_AdicionaEmpresa->Enabled()) return;
    // The client's own account and accounts per company exclude each other here: with CONTA
    // filled, no company row can be added until the field is emptied.
    if (!qryCliente->IsEmpty() && !Campo(QStringLiteral("CONTA")).AsString().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Para adicionar as contas por Empresa o campo \"Conta Contábil\" não pode conter "
                                  "informação."),
                   mtWarning, {mbOK});
        return;
    }
    // the rows refer to a stored client
    if (qryCliente->IsEmpty()) qryCliente->Insert();
    // The company row carries the client's code, so a new client is stored first; if that fails,
    // no row is started.
    if (!GaranteCliente()) return;
    // The list may still be bound to another code. For a client that was new when the list was
    // opened and is now stored as 123, the texts differ and the list is opened again for 123. This
    // has to happen before Append, as reopening would throw the new row away.
    if (Q_ParametroConta->ParamByName(QStringLiteral("CODIGO_CLIENTE")).Value.toString() !=
        CodigoCliente().toString())
        AbreCategorias();
    // Set right before Append, whose BeforeInsert handler tests and clears it. The guard also
    // clears it if Append fails earlier, so the permission cannot pass to an insert started by the
    // grid.
    permiteInserirEmpresa_ = true;
    auto volta = qScopeGuard([this] { permiteInserirEmpresa_ = false; });
    Q_ParametroConta->Append();
    grdParametroConta->SetSelectedIndex(0);
    fornecedor::Foca(grdParametroConta);
}

// The deletion is sent to the database from the AfterDelete handler, so Delete returns only after
// the row has been applied.
void TF_Entidade2_Cliente::B_ExcluiEmpresaClick(TObject *) {
    if (!editavel_ || Q_ParametroConta->IsEmpty()) return;
    if (Application->MessageBox(QStringLiteral("Deseja excluir o registro?"), QStringLiteral("Mensagem"),
                                MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    try {
        Q_ParametroConta->Delete();
    } catch (...) {
        // If the database refuses, the row is already gone from the local list. CancelUpdates
        // brings it back, and the exception goes on to the caller so that the failure is not
        // hidden.
        Q_ParametroConta->CancelUpdates();
        throw;
    }
}

// Checks the column that was left, and only while the row is being edited; moving across a stored
// row does nothing. The index is tested because it was remembered earlier and need not fit the
// current columns.
void TF_Entidade2_Cliente::grdParametroContaColExit(int coluna) {
    data::TQuery *q = Q_ParametroConta.get();
    if (!basecomum::EmEdicao(q)) return;
    TDBGridColumns *colunas = grdParametroConta->Columns();
    if (coluna < 0 || coluna >= colunas->Count()) return;
    contabil::SaidaColunaEmpresa(Tipo(), q, colunas->Items(coluna)->FieldName().toUpper());
}

// Opens the search that belongs to the selected column. The field name is passed in upper case,
// the form in which the column names are compared.
void TF_Entidade2_Cliente::grdParametroContaF3() {
    TDBGridColumns *colunas = grdParametroConta->Columns();
    const int i = grdParametroConta->SelectedIndex();
    if (i < 0 || i >= colunas->Count()) return;
    const QString coluna = colunas->Items(i)->FieldName().toUpper();
    contabil::PesquisaColunaEmpresa(Tipo(), Q_ParametroConta.get(), coluna);
    // a chosen account posts the row; the grid goes back to its first column
    if (coluna == QLatin1String("CONTA") && !basecomum::EmEdicao(Q_ParametroConta.get()))
        grdParametroConta->SetSelectedIndex(0);
}

// The last gate before a company row is stored, called from BeforePost, where Abort stops the
// post. It has two outcomes for a bad row: an incomplete one is cancelled altogether, a refused
// account leaves the row open for correction.
void TF_Entidade2_Cliente::ParametroContaAntesDeGravar(data::TDataSet *d) {
    // a row without company or account is dropped
    auto descarta = [d] {
        // Cancel comes first, then Abort. Abort alone would keep the half-filled row in edit and
        // hold the user in it.
        d->Cancel();
        data::Abort();
    };
    if (d->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsString().trimmed().isEmpty()) descarta();
    // A row can be posted without its company column being left first, so the check of that exit
    // is run here as well. It comes before the account, whose lookup needs the company.
    contabil::SaidaColunaEmpresa(Tipo(), Q_ParametroConta.get(), QStringLiteral("CODIGO_EMPRESA"));
    const QString conta = d->FieldByName(QStringLiteral("CONTA")).AsString().trimmed();
    if (conta.isEmpty()) descarta();
    // the company's account of that number, released for clients or not
    data::TQuery c;
    // The account number alone is not enough, because the search is for this company's account of
    // that number. If several match, the lowest code is taken, so the result does not depend on
    // the order the rows are read in.
    c.SQL() << QStringLiteral("SELECT C.CODIGO_CONTA_CONTABIL, C.DESCRICAO, C.ATIVA, "
                              "PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) AS FILHOS FROM "
                              "VORNA_FIS.CONTA_CONTABIL C WHERE C.CONTA = :CONTA AND C.CODIGO_EMPRESA = :EMPRESA "
                              "ORDER BY C.CODIGO_CONTA_CONTABIL LIMIT 1");
    c.ParamByName(QStringLiteral("CONTA")).SetAsString(conta);
    c.ParamByName(QStringLiteral("EMPRESA")).SetValue(d->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    c.Open();
    // Unlike `descarta`, this keeps the row in edit. The cursor goes to column 2, the account, and
    // Abort ends the post, so the tests below run one after the other without an else.
    auto recusa = [this](const QString &t) {
        MessageDlg(t, mtError, {mbOK});
        grdParametroConta->SetSelectedIndex(2);
        data::Abort();
    };
    if (c.IsEmpty()) recusa(QStringLiteral("Conta inexistente ou não cadastrada para esta empresa!"));
    // An account with others below it is a grouping level and is refused; only one of the last
    // level can be given to a client.
    if (c.FieldByName(QStringLiteral("FILHOS")).AsInteger() != 0) recusa(QStringLiteral("A conta não é do último nível !"));
    if (c.FieldByName(QStringLiteral("ATIVA")).AsInteger() == 0)
        recusa(QStringLiteral("Conta Contábil informada está desativada!"));
    // The description is for the grid; the code below is what the insert and update statements
    // store.
    d->FieldByName(QStringLiteral("DESCRICAO_CONTA")).SetValue(c.FieldByName(QStringLiteral("DESCRICAO")).Value());
    d->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL"))
        .SetValue(c.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value());
}

// ---------------------------------------------------------------- automatic analytic account

void TF_Entidade2_Cliente::PreparaContaAnalitica() {
    // Starts each display with an empty field, so an account typed for another client is not
    // confirmed for this one.
    Edt_ContaSintetica->Clear();
    Lbl_ContaAnalitica->SetCaption(QString());
    // The account can be created only on an editable screen and only if the client has none yet in
    // the current company. On a read-only screen the first operand already decides and the
    // database is not asked.
    const bool pode =
        editavel_ && !contabil::ContaJaCriada(*qryCliente->Database(), Tipo(), EmpresaAtual(), CodigoCliente());
    Edt_ContaSintetica->SetEnabled(pode);
    Edt_ContaSintetica->SetColor(pode ? clWindow : clBtnFace);
    sbContaSintetica->SetEnabled(pode);
    B_Confirma->SetEnabled(pode);
}

void TF_Entidade2_Cliente::Edt_ContaSinteticaExit(TObject *) {
    const QString conta = Edt_ContaSintetica->Text().trimmed();
    // Emptied before the check, so a refused number is not shown beside the description of the
    // previous one.
    Lbl_ContaAnalitica->SetCaption(QString());
    if (conta.isEmpty()) return;
    const auto d = contabil::ContaSintetica(*qryCliente->Database(), Tipo(), conta, EmpresaAtual());
    // The number was not accepted as a synthetic account: the focus returns to the edit and the
    // exit ends by exception.
    if (!d) {
        fornecedor::Foca(Edt_ContaSintetica);
        data::Abort();
    }
    Lbl_ContaAnalitica->SetCaption(*d);
}

void TF_Entidade2_Cliente::sbContaSinteticaClick(TObject *) {
    // Tested here because the handler can be reached by other ways than a mouse click, and
    // PreparaContaAnalitica disables the button once an account exists.
    if (!sbContaSintetica->Enabled()) return;
    const QVariant v = contabil::PesquisaContaSintetica(Tipo(), EmpresaAtual());
    if (v.isNull()) return;
    Edt_ContaSintetica->SetText(v.toString());
    // SetText does not run the exit, so the chosen account is checked and described by this call.
    Edt_ContaSinteticaExit(Edt_ContaSintetica);
}

// Works in three steps: store the client, let the database create the account, then copy that
// account into the client row and store it again. At the end both lists are reloaded and the panel
// is disabled if the account now exists.
void TF_Entidade2_Cliente::B_ConfirmaClick(TObject *) {
    if (!editavel_ || !B_Confirma->Enabled()) return;
    if (qryCliente->IsEmpty() && !Editando()) qryCliente->Insert();
    if (!Editando()) qryCliente->Edit();
    // The account is created for a client code, so the row has to be in the database first. If the
    // save fails, nothing is created.
    if (!GravaCliente()) return;
    data::TDatabase *db = qryCliente->Database();
    // The client is committed before the account is asked for, so it stays stored even when the
    // creation below fails.
    if (db->InTransaction()) db->Commit();
    // The save ends the editing of the row; it is opened again so that the user can go on after
    // either result.
    qryCliente->Edit();
    if (!contabil::CriaContaAnalitica(*db, Tipo(), EmpresaAtual(), CodigoCliente(), Edt_ContaSintetica->Text().trimmed()))
        return;
    // the account the database gave the client, into its row
    if (const auto c = contabil::ContaDoCadastro(*db, Tipo(), CodigoCliente())) {
        // The creation works in the database and the screen's row does not see it. Number and
        // description are therefore read back and written into the row, which would otherwise
        // still show the old account.
        if (!Editando()) qryCliente->Edit();
        Campo(QStringLiteral("CONTA")).SetValue(c->conta);
        Campo(QStringLiteral("DESCRICAO_CONTA")).SetValue(c->descricao);
        // The commit depends on the save: a failed one leaves the transaction open and
        // uncommitted.
        if (GravaCliente() && db->InTransaction()) db->Commit();
        if (!Editando()) qryCliente->Edit();
    }
    AbreCategorias();
    PreparaContaAnalitica();
}

// Runs one action of the category list through the dialog: 0 adds, 1 modifies, 2 deletes. The
// dialog lives for this one call, and the list is reloaded after it whatever the outcome.
void TF_Entidade2_Cliente::CategoriaClick(int acao) {
    if (!editavel_) return;
    data::TQuery *q = Q_CategoriaSaida.get();
    // "Modifica" follows "Adiciona"
    TButton *b = acao == 2 ? B_ExcluiCategoria : B_AdicionaCategoria;
    // Adding is possible on an empty list; modifying and deleting need a current row.
    if (!b->Enabled() || (acao != 0 && q->IsEmpty())) return;
    // Deleting skips this part, since a listed row already belongs to a stored client.
    if (acao != 2) {
        // the row needs the client's code stored
        const bool editando = Editando();
        if (!GaranteCliente()) return;
        // The save may have ended the editing of the client row. It is resumed only if it was on
        // before, so a browsed record stays in browse.
        if (editando && !Editando()) qryCliente->Edit();
        // As with the company list, the query can still be bound to the code from before the
        // client was stored. It is reopened before the dialog starts working on it.
        if (q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).Value.toString() != CodigoCliente().toString())
            AbreCategorias();
    }
    auto *d = CreateForm<TF_Entidade2ClienteContaCategoria>(this, dsCategoriaSaida.get());
    // The dialog's check is attached to the query for as long as the dialog exists, so a post
    // started from it is checked first.
    q->BeforePost = [d](data::TDataSet *ds) { d->Confere(ds); };
    // The guard also runs when the dialog ends by exception. The handler is removed before the
    // dialog is freed, because it holds a pointer to it and a later post would call into a deleted
    // object. The reload comes last, and drops whatever the dialog left unapplied.
    auto libera = qScopeGuard([this, d, q] {
        q->BeforePost = nullptr;
        d->Free();
        AbreCategorias();
    });
    if (acao == 0)
        d->NovoRegistro(q);
    else if (acao == 1)
        d->AlteraRegistro(q);
    else
        d->Exclui(q);
}
