// The supplier screen's ledger tab: the supplier's own account and history
// code, its account per company (typed into the grid) and per company and
// incoming-invoice category (through the category dialog), and the analytic
// account the database creates for it where the accounting parameters ask.
#include "entities/core/ContabilidadeEntidade.h"
#include "entities/core/GradeEntidade.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/kinds/supplier/DialogoFornecimento.h"
#include "entities/kinds/supplier/U_Entidade2_Fornecedor.h"
#include "entities/kinds/supplier/U_Entidade2_Fornecedor_Conta_Categoria.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal.h"
#include "frame/forms/C_PesquisaGlobal2.h"

#include <QScopeGuard>

using namespace ui;
using fornecedor::Banco;
using fornecedor::Foca;

namespace fornecedor {

// Builds the ledger tab in code, feeds its two grids from queries bound to the supplier's code,
// and turns typed account and history codes into the ids that are stored. MontaContabilidade
// creates the controls, SQL and handlers once, and AbreContabilidade then binds the supplier and
// opens both queries. Typed values pass through the exit handlers, which fill in descriptions, and
// are checked again before a row is written. Account rules shared with other entity kinds come
// from the contabil functions, called here with contabil::Fornecedor. Writes run inside
// savepoints, so the supplier row, the company grid and the category list are each applied
// separately.
QString ContaAceitavel(const QString &alias) {
    return contabil::ContaAceitavel(contabil::Fornecedor, alias);
}

QString GrupoDeEmpresas(const QString &parametro) {
    return contabil::GrupoDeEmpresas(parametro);
}

} // namespace fornecedor

// Works in three stages: controls, then queries, then event handlers, because the handlers use the
// controls and queries set up before them. No query is opened here; that waits for
// AbreContabilidade, once there is a supplier code to bind.
void TF_Entidade2_Fornecedor::MontaContabilidade() {
    // The component name is the caption without its blanks, so "Por Empresa" becomes
    // lblPorEmpresa. Two labels with the same caption on this form would therefore get the same
    // name.
    auto rotulo = [this](const QString &t, int x, int y) {
        auto *l =
            Make<TLabel>(this, QStringLiteral("lbl") + QString(t).remove(QLatin1Char(' ')), tsContabilidade);
        l->SetCaption(t);
        l->SetBounds(x, y, 200, 15);
        return l;
    };
    // With le true the field only displays a looked-up value: it is read-only, skipped by Tab and
    // painted in the button-face colour. It is still bound to the supplier's dataset, so the exit
    // handlers fill it by writing to the field, not to the control.
    auto edit = [this](const QString &nome, const QString &campo, int x, int y, int w, bool le) {
        auto *e = Make<TDBEdit>(this, nome, tsContabilidade);
        e->SetDataSource(dsFornecedor.get());
        e->SetDataField(campo);
        e->SetBounds(x, y, w, 21);
        e->SetCharCase(ecUpperCase);
        if (le) {
            e->SetReadOnly(true);
            e->SetTabStop(false);
            e->SetColor(clBtnFace);
        }
        return e;
    };
    auto botao = [this](const QString &nome, int x, int y) {
        auto *b = Make<TSpeedButton>(this, nome, tsContabilidade);
        b->SetBounds(x, y, 23, 22);
        return b;
    };
    rotulo(QStringLiteral("Conta Contábil"), 8, 6);
    dbeContaContabil = edit(QStringLiteral("dbeContaContabil"), QStringLiteral("CONTA"), 8, 22, 140, false);
    sbContaContabil = botao(QStringLiteral("sbContaContabil"), 150, 22);
    dbeDescricaoConta =
        edit(QStringLiteral("dbeDescricaoConta"), QStringLiteral("DESCRICAO_CONTA"), 176, 22, 300, true);
    rotulo(QStringLiteral("Histórico"), 8, 48);
    dbeHistorico = edit(QStringLiteral("dbeHistorico"), QStringLiteral("CODIGO_HISTORICO"), 8, 64, 80, false);
    sbHistorico = botao(QStringLiteral("sbHistorico"), 90, 64);
    dbeDescricaoHistorico = edit(QStringLiteral("dbeDescricaoHistorico"),
                                 QStringLiteral("DESCRICAO_HISTORICO"), 116, 64, 360, true);

    pnlContaAnalitica = Make<TPanel>(this, QStringLiteral("pnlContaAnalitica"), tsContabilidade);
    pnlContaAnalitica->SetCaption(QString());
    pnlContaAnalitica->SetBounds(486, 6, 290, 84);
    {
        auto *t = Make<TLabel>(this, QStringLiteral("lblCriarContaAnalitica"), pnlContaAnalitica);
        t->SetCaption(QStringLiteral("Criar Conta Analítica Automaticamente"));
        t->SetBounds(4, 2, 280, 15);
        auto *l = Make<TLabel>(this, QStringLiteral("lblContaSintetica"), pnlContaAnalitica);
        l->SetCaption(QStringLiteral("Conta Sintética"));
        l->SetBounds(4, 20, 100, 15);
    }
    edtContaSintetica = Make<TEdit>(this, QStringLiteral("edtContaSintetica"), pnlContaAnalitica);
    edtContaSintetica->SetCharCase(ecUpperCase);
    edtContaSintetica->SetBounds(4, 36, 120, 21);
    sbContaSintetica = Make<TSpeedButton>(this, QStringLiteral("sbContaSintetica"), pnlContaAnalitica);
    sbContaSintetica->SetBounds(126, 36, 23, 22);
    B_Confirma = Make<TButton>(this, QStringLiteral("B_Confirma"), pnlContaAnalitica);
    B_Confirma->SetCaption(QStringLiteral("Confirma"));
    B_Confirma->SetHint(QStringLiteral("Criar Conta Analítica de Fornecedor automaticamente."));
    B_Confirma->SetBounds(156, 34, 90, 25);
    lblContaAnalitica = Make<TLabel>(this, QStringLiteral("lblContaAnalitica"), pnlContaAnalitica);
    lblContaAnalitica->SetBounds(4, 62, 280, 15);

    rotulo(QStringLiteral("Por Empresa"), 8, 96);
    grdParametroFornecedor = Make<TDBGrid>(this, QStringLiteral("grdParametroFornecedor"), tsContabilidade);
    grdParametroFornecedor->SetBounds(0, 112, 660, 200);
    grdParametroFornecedor->SetDataSource(dsParametroFornecedor.get());
    // Column order matters: B_AdicionaEmpresaClick selects index 0, the company, and
    // ParametroFornecedorAntesDeGravar selects index 2, the account. Inserting or moving a column
    // means changing those indexes too.
    entidade::Coluna(grdParametroFornecedor, QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa"), 70);
    entidade::Coluna(grdParametroFornecedor, QStringLiteral("RAZAO_SOCIAL_EMPRESA"),
                     QStringLiteral("Razão Social"), 230)
        ->SetReadOnly(true);
    entidade::Coluna(grdParametroFornecedor, QStringLiteral("CONTA"), QStringLiteral("Conta"), 120);
    entidade::Coluna(grdParametroFornecedor, QStringLiteral("DESCRICAO_CONTA"), QStringLiteral("Descrição"),
                     220);
    auto lateral = [this](const QString &nome, const QString &caption, int y) {
        auto *b = Make<TButton>(this, nome, tsContabilidade);
        b->SetCaption(caption);
        b->SetBounds(668, y, 108, 28);
        return b;
    };
    B_AdicionaEmpresa = lateral(QStringLiteral("B_AdicionaEmpresa"), QStringLiteral("Adiciona"), 112);
    B_ExcluiEmpresa = lateral(QStringLiteral("B_ExcluiEmpresa"), QStringLiteral("Exclui"), 144);

    rotulo(QStringLiteral("Por Categoria de Entrada"), 8, 318);
    grdContaCategoria = Make<TDBGrid>(this, QStringLiteral("grdContaCategoria"), tsContabilidade);
    grdContaCategoria->SetBounds(0, 334, 660, 246);
    grdContaCategoria->SetReadOnly(true);
    // The category grid only lists and selects rows; adding and changing go through the dialog
    // opened by CategoriaClick, so the option for whole-row selection is added to the ones already
    // set.
    grdContaCategoria->SetOptions(grdContaCategoria->Options() | dgRowSelect);
    grdContaCategoria->SetDataSource(dsContaCategoria.get());
    {
        const std::pair<const char *, const char *> colunas[] = {
            {"CODIGO_EMPRESA", "Empresa"},        {"SEQUENCIAL_CATEGORIA_ENTRADA", "Categoria Entrada"},
            {"DESCRICAO_CATEGORIA", "Descrição"}, {"NUMERO_CONTA", "Conta Contábil"},
            {"DESCRICAO_CONTA", "Descrição"},     {"DESCRICAO_HISTORICO", "Histórico"}};
        // Field names are plain ASCII and can go through QLatin1String, but the titles contain
        // accents and have to be decoded as UTF-8.
        for (const auto &[campo, titulo] : colunas)
            entidade::Coluna(grdContaCategoria, QLatin1String(campo), QString::fromUtf8(titulo), 105);
    }
    B_AdicionaCategoria = lateral(QStringLiteral("B_AdicionaCategoria"), QStringLiteral("Adiciona"), 334);
    B_ModificaCategoria = lateral(QStringLiteral("B_ModificaCategoria"), QStringLiteral("Modifica"), 366);
    B_ExcluiCategoria = lateral(QStringLiteral("B_ExcluiCategoria"), QStringLiteral("Exclui"), 398);

    // queries: per company, written at once; per category, through its dialog
    qryParametroFornecedor->Name = QStringLiteral("qryParametroFornecedor");
    // Posted and deleted rows stay in the dataset's cache until updates are applied, which the
    // gravaJa handler below does after each post and each delete.
    qryParametroFornecedor->CachedUpdates = true;
    qryParametroFornecedor->SQL()
        << QStringLiteral(
               "SELECT P.ID_PARAMETRO_FORNECEDOR, P.CODIGO_FORNECEDOR, P.CODIGO_EMPRESA, E.RAZAO_SOCIAL AS "
               "RAZAO_SOCIAL_EMPRESA, P.CODIGO_CONTA_CONTABIL, C.CONTA, C.DESCRICAO AS DESCRICAO_CONTA")
        << QStringLiteral("  FROM VORNA_FIS.PARAMETRO_FORNECEDOR P")
        << QStringLiteral("  JOIN VORNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA")
        << QStringLiteral(
               "  JOIN VORNA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = P.CODIGO_CONTA_CONTABIL")
        << QStringLiteral(" WHERE P.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR ORDER BY P.CODIGO_EMPRESA");
    // Only the ids are written. The company name, account number and account description come from
    // the joined tables, so whatever the grid shows in them is never stored in this table.
    updParametroFornecedor->InsertSQL << QStringLiteral(
        "INSERT INTO VORNA_FIS.PARAMETRO_FORNECEDOR (ID_PARAMETRO_FORNECEDOR, CODIGO_FORNECEDOR, "
        "CODIGO_EMPRESA, "
        "CODIGO_CONTA_CONTABIL) VALUES (:ID_PARAMETRO_FORNECEDOR, :CODIGO_FORNECEDOR, :CODIGO_EMPRESA, "
        ":CODIGO_CONTA_CONTABIL)");
    // The row is found by the key value it had when read, through the OLD_ prefix. The supplier
    // code is not in the SET list, so an edit cannot move a row to another supplier.
    updParametroFornecedor->ModifySQL << QStringLiteral(
        "UPDATE VORNA_FIS.PARAMETRO_FORNECEDOR SET CODIGO_EMPRESA = :CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL = "
        ":CODIGO_CONTA_CONTABIL WHERE ID_PARAMETRO_FORNECEDOR = :OLD_ID_PARAMETRO_FORNECEDOR");
    updParametroFornecedor->DeleteSQL
        << QStringLiteral("DELETE FROM VORNA_FIS.PARAMETRO_FORNECEDOR WHERE ID_PARAMETRO_FORNECEDOR = "
                          ":OLD_ID_PARAMETRO_FORNECEDOR");
    qryParametroFornecedor->UpdateObject = updParametroFornecedor.get();
    dsParametroFornecedor->SetDataSet(qryParametroFornecedor.get());
    qryParametroFornecedor->BeforeInsert = [this](data::TDataSet *d) {
        // only "Adiciona" appends a row, after the last one
        if (!permiteInserirEmpresa_) data::Abort();
        // The permission is used up at once, so one click on the button allows one row. An insert
        // started in another way finds the flag false and is aborted before a row appears.
        permiteInserirEmpresa_ = false;
        if (!d->IsEmpty()) d->Last();
    };
    // Gives the new row its key from the sequence and its owner from the current supplier. Neither
    // is a grid column, so the user could not supply them, and InsertSQL needs both.
    qryParametroFornecedor->AfterInsert = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_PARAMETRO_FORNECEDOR"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_FIS.SQ_PARAMETRO_FORNECEDOR"))));
        d->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(CodigoFornecedor());
    };
    // Last check before the row is cached; an abort here also prevents AfterPost, so a refused row
    // is not sent to the database.
    qryParametroFornecedor->BeforePost = [this](data::TDataSet *d) { ParametroFornecedorAntesDeGravar(d); };
    // The cast holds because this handler is attached only to qryParametroFornecedor, which is a
    // TQuery. Attaching it to another kind of dataset would make the cast invalid.
    auto gravaJa = [](data::TDataSet *d) {
        entidade::AplicaEmSavepoint(static_cast<data::TQuery *>(d), QStringLiteral("conta_empresa"));
    };
    qryParametroFornecedor->AfterPost = gravaJa;
    qryParametroFornecedor->AfterDelete = gravaJa;

    qryContaCategoria->Name = QStringLiteral("qryContaCategoria");
    // The account and history joins are outer joins, so a category row without an account or a
    // history still appears, with those columns empty. The category join is an inner one, so a row
    // needs an existing category to be listed. The history text is cut to its first 40 characters.
    qryContaCategoria->SQL()
        << QStringLiteral(
               "SELECT CC.SEQUENCIAL_CONTA_CATEGORIA, CC.SEQUENCIAL_CATEGORIA_ENTRADA, CC.CODIGO_FORNECEDOR, "
               "CC.CODIGO_EMPRESA, CN.DESCRICAO AS DESCRICAO_CATEGORIA, C.CONTA AS NUMERO_CONTA, "
               "C.DESCRICAO AS DESCRICAO_CONTA, SUBSTR(H.DESCRICAO, 1, 40) AS DESCRICAO_HISTORICO")
        << QStringLiteral("  FROM VORNA_MAT.CONTA_CATEGORIA CC")
        << QStringLiteral("  JOIN VORNA_MAT.CATEGORIA_NOTA_ENTRADA CN ON CN.ID_CATEGORIA_NOTA_ENTRADA = "
                          "CC.SEQUENCIAL_CATEGORIA_ENTRADA")
        << QStringLiteral(
               "  LEFT JOIN VORNA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL")
        << QStringLiteral("  LEFT JOIN VORNA_FIS.HISTORICO H ON H.ID_HISTORICO = CC.ID_HISTORICO")
        << QStringLiteral(
               " WHERE CC.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR ORDER BY CC.SEQUENCIAL_CONTA_CATEGORIA");
    dsContaCategoria->SetDataSet(qryContaCategoria.get());

    dbeContaContabil->OnExit = [this](TObject *s) { dbeContaContabilExit(s); };
    dbeHistorico->OnExit = [this](TObject *s) { dbeHistoricoExit(s); };
    sbContaContabil->OnClick = [this](TObject *s) { sbContaContabilClick(s); };
    sbHistorico->OnClick = [this](TObject *s) { sbHistoricoClick(s); };
    dbeContaContabil->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3) sbContaContabil->Click();
    };
    dbeHistorico->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3) sbHistorico->Click();
    };
    B_AdicionaEmpresa->OnClick = [this](TObject *s) { B_AdicionaEmpresaClick(s); };
    B_ExcluiEmpresa->OnClick = [this](TObject *s) { B_ExcluiEmpresaClick(s); };
    grdParametroFornecedor->OnColExit = [this](TObject *s) { grdParametroFornecedorColExit(s); };
    // F3 acts on the column that is selected at that moment, unlike the column-exit handler, which
    // works from the index noted on entry.
    grdParametroFornecedor->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3) grdParametroFornecedorF3();
    };
    // Remembers the column being entered, so that grdParametroFornecedorColExit can tell which
    // column was left without depending on where the selection stands by then.
    grdParametroFornecedor->OnColEnter = [this](TObject *) {
        colunaEmpresa_ = grdParametroFornecedor->SelectedIndex();
    };
    // Leaving the grid posts a row still being edited, which runs the account check and then the
    // write. Without this, a typed row would stay pending until the cursor moved to another row.
    grdParametroFornecedor->OnExit = [this](TObject *) {
        if (basecomum::EmEdicao(qryParametroFornecedor.get())) qryParametroFornecedor->Post();
    };
    B_AdicionaCategoria->OnClick = [this](TObject *) { CategoriaClick(0); };
    B_ModificaCategoria->OnClick = [this](TObject *) { CategoriaClick(1); };
    grdContaCategoria->OnDblClick = [this](TObject *) { CategoriaClick(1); };
    B_ExcluiCategoria->OnClick = [this](TObject *s) { B_ExcluiCategoriaClick(s); };
    edtContaSintetica->OnExit = [this](TObject *s) { edtContaSinteticaExit(s); };
    sbContaSintetica->OnClick = [this](TObject *s) { sbContaSinteticaClick(s); };
    edtContaSintetica->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3) sbContaSintetica->Click();
    };
    B_Confirma->OnClick = [this](TObject *s) { B_ConfirmaClick(s); };
    // Decided on each showing of the tab, because the answer depends on the current company's
    // parameters. The panel's fields are reset only when it is visible, which spares the lookup
    // otherwise.
    tsContabilidade->OnShow = [this](TObject *) {
        pnlContaAnalitica->SetVisible(UsaContaAnaliticaAutomatica());
        if (pnlContaAnalitica->Visible()) PreparaContaAnalitica();
    };
}

void TF_Entidade2_Fornecedor::AbreContabilidade() {
    // A parameter change takes effect only when the query is opened again, so both are closed,
    // bound to the current supplier and reopened. Callers also use this as a plain refresh after a
    // write.
    for (data::TQuery *q : {qryParametroFornecedor.get(), qryContaCategoria.get()}) {
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(CodigoFornecedor());
        q->Open();
    }
    // Modify and delete need a category row to act on, so their state is recalculated after every
    // reopening; an empty list or a read-only screen disables both.
    B_ModificaCategoria->SetEnabled(editavel_ && !qryContaCategoria->IsEmpty());
    B_ExcluiCategoria->SetEnabled(B_ModificaCategoria->Enabled());
}

// The argument is ignored: both lists are reread in full and no particular row is selected.
void TF_Entidade2_Fornecedor::AtualizaGridContabilidade(double) {
    AbreContabilidade();
}

// ---------------------------------------------------------------- the supplier's own account

void TF_Entidade2_Fornecedor::dbeContaContabilExit(TObject *) {
    // Merely tabbing through the field while browsing must not write to the dataset, so nothing
    // happens unless the supplier row is being edited.
    if (!Editando()) return;
    data::TField &conta = qryFornecedor->FieldByName(QStringLiteral("CONTA"));
    data::TField &descricao = qryFornecedor->FieldByName(QStringLiteral("DESCRICAO_CONTA"));
    // A blank account is accepted here. The description is cleared with it, or the name of the
    // previous account would stay on screen beside an empty code.
    if (conta.AsString().trimmed().isEmpty()) {
        descricao.Clear();
        return;
    }
    const auto d = contabil::DescricaoContaPropria(*Banco(), contabil::Fornecedor, conta.AsString().trimmed());
    if (!d) {
        // No description means the account was not accepted. Focus goes back to the field first,
        // because Abort raises an exception and nothing after it runs.
        Foca(dbeContaContabil);
        data::Abort();
    }
    descricao.SetValue(*d);
}

void TF_Entidade2_Fornecedor::sbContaContabilClick(TObject *) {
    Foca(dbeContaContabil);
    // On a read-only screen the button does no more than move the focus; the search is not opened.
    if (!editavel_) return;
    const QVariant v = contabil::PesquisaContaPropria(*Banco(), contabil::Fornecedor);
    if (v.isNull()) return;
    // A screen with no supplier row starts a new one, and an existing row goes into edit mode, so
    // the chosen account always has an editable row to land in. This is done only after the search
    // returns a value, so cancelling leaves the dataset's state alone.
    if (qryFornecedor->IsEmpty() && !Editando()) qryFornecedor->Insert();
    if (!Editando()) qryFornecedor->Edit();
    qryFornecedor->FieldByName(QStringLiteral("CONTA")).SetValue(v);
    // The value was set by code, not typed, so the exit handler is called directly to check the
    // account and fill in its description.
    dbeContaContabilExit(dbeContaContabil);
}

void TF_Entidade2_Fornecedor::dbeHistoricoExit(TObject *) {
    if (!Editando()) return;
    data::TField &descricao = qryFornecedor->FieldByName(QStringLiteral("DESCRICAO_HISTORICO"));
    // Cleared before the lookup, so an emptied code leaves no description behind.
    descricao.Clear();
    const QString codigo =
        qryFornecedor->FieldByName(QStringLiteral("CODIGO_HISTORICO")).AsString().trimmed();
    if (codigo.isEmpty()) return;
    descricao.SetValue(BuscaCampo(QStringLiteral("VORNA_FIS.HISTORICO"), QStringLiteral("DESCRICAO"),
                                  QStringLiteral("CODIGO_HISTORICO"), {}, codigo));
}

void TF_Entidade2_Fornecedor::sbHistoricoClick(TObject *) {
    fornecedor::Foca(dbeHistorico);
    if (!editavel_) return;
    const QVariant v = fornecedor::PesquisaHistorico();
    if (v.isNull()) return;
    if (qryFornecedor->IsEmpty() && !Editando()) qryFornecedor->Insert();
    if (!Editando()) qryFornecedor->Edit();
    qryFornecedor->FieldByName(QStringLiteral("CODIGO_HISTORICO")).SetValue(v);
    // Runs the same lookup as leaving the field, so the description follows the chosen code.
    dbeHistoricoExit(dbeHistorico);
}

// Converts the visible account number and history code into the ids kept in the supplier's row. A
// blank code clears its id, so removing a code on screen also removes the link.
void TF_Entidade2_Fornecedor::ResolveContabilidade(data::TDataSet *d) {
    data::TField &conta = d->FieldByName(QStringLiteral("CONTA"));
    data::TField &codigo = d->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL"));
    if (conta.IsNull() || conta.AsString().trimmed().isEmpty()) {
        codigo.Clear();
    } else {
        data::TQuery q;
        // One account number can have several rows. Accounts with children are filtered out and
        // active rows come first, then the lowest code: given code 20 with ATIVA 0 and code 50
        // with ATIVA 1, 50 is taken; if both are active, 20 is. The first row is inactive only
        // when no active one exists, which is what the second refusal relies on.
        q.SQL() << QStringLiteral(
            "SELECT C.CODIGO_CONTA_CONTABIL, C.ATIVA FROM VORNA_FIS.CONTA_CONTABIL C WHERE "
            "C.CONTA = :CONTA AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0 "
            "ORDER BY C.ATIVA DESC, C.CODIGO_CONTA_CONTABIL");
        q.ParamByName(QStringLiteral("CONTA")).SetAsString(conta.AsString().trimmed());
        q.Open();
        // An account that exists but has children gets this message too, because the query has
        // already excluded it. The lines below read the first row and count on Recusa not
        // returning.
        if (q.IsEmpty())
            Recusa(QStringLiteral("Conta Contábil não cadastrada!"), tsContabilidade, dbeContaContabil);
        if (q.Fields(1)->AsInteger() == 0)
            Recusa(QStringLiteral("Conta Contábil informada está desativada!"), tsContabilidade,
                   dbeContaContabil);
        codigo.SetValue(q.Fields(0)->Value());
    }
    // Unlike the account, the history code is not refused here; the id takes whatever the lookup
    // returns, or null when the code is blank.
    const QString historico = d->FieldByName(QStringLiteral("CODIGO_HISTORICO")).AsString().trimmed();
    d->FieldByName(QStringLiteral("ID_HISTORICO"))
        .SetValue(historico.isEmpty()
                      ? QVariant()
                      : BuscaCampo(QStringLiteral("VORNA_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                                   QStringLiteral("CODIGO_HISTORICO"), {}, historico));
}

// ---------------------------------------------------------------- per company

void TF_Entidade2_Fornecedor::B_AdicionaEmpresaClick(TObject *) {
    if (!editavel_) return;
    // The supplier's own account and accounts per company exclude each other on this path: while
    // the own account is filled in, no company row can be added, even if that account has only
    // been typed and not yet saved.
    if (!qryFornecedor->IsEmpty() &&
        !qryFornecedor->FieldByName(QStringLiteral("CONTA")).AsString().trimmed().isEmpty()) {
        MessageDlg(
            QStringLiteral("Para adicionar as contas por Empresa o campo \"Conta Contábil\" não pode conter "
                           "informação."),
            mtWarning, {mbOK});
        return;
    }
    // Company rows carry the supplier's code, so the supplier has to be secured before a row is
    // appended.
    if (!GaranteFornecedor()) return;
    // Securing the supplier can change its code while the grid's query is still bound to the
    // earlier one. Reopening then keeps the list and the new row on the same supplier. The
    // comparison is made on text, so the numeric types inside the two variants do not matter.
    if (qryParametroFornecedor->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).Value.toString() !=
        CodigoFornecedor().toString())
        AbreContabilidade();
    permiteInserirEmpresa_ = true;
    // BeforeInsert resets the flag when it runs; the guard covers an Append that fails before
    // reaching it, so the permission cannot remain for a later insert.
    auto volta = qScopeGuard([this] { permiteInserirEmpresa_ = false; });
    qryParametroFornecedor->Append();
    // Entry starts in the company column, since the account is checked against the row's company
    // when it is posted.
    grdParametroFornecedor->SetSelectedIndex(0);
    Foca(grdParametroFornecedor);
}

void TF_Entidade2_Fornecedor::B_ExcluiEmpresaClick(TObject *) {
    if (!editavel_ || qryParametroFornecedor->IsEmpty()) return;
    if (Application->MessageBox(QStringLiteral("Deseja excluir o registro ?"), QStringLiteral("Mensagem"),
                                MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Delete also runs AfterDelete, which applies the deletion at once. If that fails, the
    // deletion would remain in the cache and the row would be missing from the grid, so the cached
    // changes are dropped before the error is passed on.
    try {
        qryParametroFornecedor->Delete();
    } catch (...) {
        qryParametroFornecedor->CancelUpdates();
        throw;
    }
}

void TF_Entidade2_Fornecedor::grdParametroFornecedorColExit(TObject *) {
    data::TQuery *q = qryParametroFornecedor.get();
    if (!basecomum::EmEdicao(q)) return;
    TDBGridColumns *colunas = grdParametroFornecedor->Columns();
    // The remembered index may not match any column, so it is checked against the current count
    // before being used.
    if (colunaEmpresa_ < 0 || colunaEmpresa_ >= colunas->Count()) return;
    // The field name is upper-cased because it is what tells the shared routine which column was
    // left.
    contabil::SaidaColunaEmpresa(contabil::Fornecedor, q, colunas->Items(colunaEmpresa_)->FieldName().toUpper());
}

void TF_Entidade2_Fornecedor::grdParametroFornecedorF3() {
    TDBGridColumns *colunas = grdParametroFornecedor->Columns();
    const int i = grdParametroFornecedor->SelectedIndex();
    if (i < 0 || i >= colunas->Count()) return;
    contabil::PesquisaColunaEmpresa(contabil::Fornecedor, qryParametroFornecedor.get(),
                                    colunas->Items(i)->FieldName().toUpper());
}

// Checks the typed account in two steps: first that it is acceptable for suppliers at all, which
// also gives the description, and then the account as it exists in the row's company, which gives
// the id to store. A refusal shows a message, selects the account column and aborts the post.
void TF_Entidade2_Fornecedor::ParametroFornecedorAntesDeGravar(data::TDataSet *d) {
    const QString conta = d->FieldByName(QStringLiteral("CONTA")).AsString().trimmed();
    auto selecionaConta = [this] { grdParametroFornecedor->SetSelectedIndex(2); };
    // A blank account is not refused; the id and the description are cleared so that neither keeps
    // the value of an earlier account.
    if (conta.isEmpty()) {
        d->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Clear();
        d->FieldByName(QStringLiteral("DESCRICAO_CONTA")).Clear();
        return;
    }
    // The acceptance rule is SQL text written for the alias passed to it, so that alias has to
    // match the one in FROM. The typed account itself is bound as $1 and does not become part of
    // the statement. With several matches, the lowest code supplies the description.
    const QVariant descricao = Banco()->ExecuteScalar(
        QStringLiteral("SELECT C.DESCRICAO FROM VORNA_FIS.CONTA_CONTABIL C WHERE C.CONTA = $1 AND ") +
            fornecedor::ContaAceitavel(QStringLiteral("C")) +
            QStringLiteral(" ORDER BY C.CODIGO_CONTA_CONTABIL LIMIT 1"),
        {conta});
    // An invalid variant means that no row matched, as opposed to a matching account whose
    // description is null.
    if (!descricao.isValid()) {
        MessageDlg(QStringLiteral("Conta não parametrizada, ou não existe no Quorvane"), mtWarning, {mbOK});
        selecionaConta();
        data::Abort();
    }
    d->FieldByName(QStringLiteral("DESCRICAO_CONTA")).SetValue(descricao);
    data::TQuery c;
    c.SQL() << QStringLiteral(
        "SELECT C.CODIGO_CONTA_CONTABIL, C.ATIVA, "
        "PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) AS FILHOS FROM "
        "VORNA_FIS.CONTA_CONTABIL C WHERE C.CONTA = :CONTA AND C.CODIGO_EMPRESA = :EMPRESA");
    c.ParamByName(QStringLiteral("CONTA")).SetAsString(conta);
    c.ParamByName(QStringLiteral("EMPRESA"))
        .SetValue(d->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    c.Open();
    if (c.IsEmpty()) return;
    // Abort leaves the whole method, so when an account both has children and is inactive, only
    // the first message is shown and the id is not assigned.
    auto recusa = [&](const QString &t) {
        MessageDlg(t, mtError, {mbOK});
        selecionaConta();
        data::Abort();
    };
    if (c.FieldByName(QStringLiteral("FILHOS")).AsInteger() != 0)
        recusa(QStringLiteral("A conta não é do último nível !"));
    if (c.FieldByName(QStringLiteral("ATIVA")).AsInteger() == 0)
        recusa(QStringLiteral("Conta Contábil informada está desativada!"));
    // The id comes from the account found for this row's company, so the same account number can
    // lead to different ids in different companies.
    d->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL"))
        .SetValue(c.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value());
}

// ---------------------------------------------------------------- per category

void TF_Entidade2_Fornecedor::CategoriaClick(int acao) {
    // acao 0 opens the dialog for a new row and 1 for the selected one. The supplier must exist
    // first, because the dialog receives its code.
    if (!GaranteFornecedor()) return;
    if (acao == 1 && qryContaCategoria->IsEmpty()) return;
    // Taken before the dialog opens, because the list is reopened afterwards and would otherwise
    // lose the user's position. An empty list has no position, so 0 stands in.
    const data::TBookmark marca = qryContaCategoria->IsEmpty() ? 0 : qryContaCategoria->GetBookmark();
    F_Entidade2_Fornecedor_Conta_Categoria = CreateForm<TF_Entidade2_Fornecedor_Conta_Categoria>(this);
    // Frees the dialog however the method ends, including an exception while it is being prepared
    // or shown, and leaves the global pointer null.
    auto libera = qScopeGuard([] { FreeAndNil(F_Entidade2_Fornecedor_Conta_Categoria); });
    if (acao == 0)
        F_Entidade2_Fornecedor_Conta_Categoria->PreparaDetalhe(CodigoFornecedor().toDouble(), 0, true);
    else
        F_Entidade2_Fornecedor_Conta_Categoria->PreparaDetalhe(
            qryContaCategoria->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat(),
            qryContaCategoria->FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CATEGORIA")).AsFloat(), false);
    F_Entidade2_Fornecedor_Conta_Categoria->ShowModal();
    if (acao == 1) {
        AbreContabilidade();
        // After rereading, the marked row may no longer be there, so the bookmark is tested before
        // the move.
        if (qryContaCategoria->BookmarkValid(marca)) qryContaCategoria->GotoBookmark(marca);
    }
}

void TF_Entidade2_Fornecedor::B_ExcluiCategoriaClick(TObject *) {
    if (!editavel_ || qryContaCategoria->IsEmpty()) return;
    if (Application->MessageBox(QStringLiteral("Deseja excluir esta linha?"), QStringLiteral("Mensagem"),
                                MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    data::TDatabase *db = Banco();
    // A savepoint can exist only inside a transaction, so the transaction is started first. This
    // method does not commit it.
    entidade::IniciaTransacao(db);
    entidade::EmSavepoint(db, QStringLiteral("exclui_conta_categoria"), [&] {
        // The row is matched by its sequential together with its category and supplier, so nothing
        // is deleted if the stored row no longer has the category shown in the list.
        db->Execute(
            QStringLiteral("DELETE FROM VORNA_MAT.CONTA_CATEGORIA WHERE SEQUENCIAL_CONTA_CATEGORIA = $1 AND "
                           "SEQUENCIAL_CATEGORIA_ENTRADA = $2 AND CODIGO_FORNECEDOR = $3"),
            {qryContaCategoria->FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CATEGORIA")).Value(),
             qryContaCategoria->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value(),
             qryContaCategoria->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value()});
    });
    // The delete goes straight to the database and not through the dataset, so the list has to be
    // reread for the row to disappear and for the buttons to follow.
    AbreContabilidade();
}

// ---------------------------------------------------------------- automatic analytic account

bool TF_Entidade2_Fornecedor::UsaContaAnaliticaAutomatica() {
    return contabil::UsaContaAnaliticaAutomatica(*Banco(), contabil::Fornecedor, EmpresaAtual());
}

void TF_Entidade2_Fornecedor::PreparaContaAnalitica() {
    // Starts from a blank panel on each showing, so an account typed for another supplier or
    // company is not carried over.
    edtContaSintetica->Clear();
    lblContaAnalitica->SetCaption(QString());
    // The account can be created only on an editable screen and only if the supplier does not
    // already have one created for the current company. When editavel_ is false the database is
    // not queried.
    const bool pode =
        editavel_ && !contabil::ContaJaCriada(*Banco(), contabil::Fornecedor, EmpresaAtual(), CodigoFornecedor());
    edtContaSintetica->SetEnabled(pode);
    edtContaSintetica->SetColor(pode ? clWindow : clBtnFace);
    sbContaSintetica->SetEnabled(pode);
    B_Confirma->SetEnabled(pode);
}

void TF_Entidade2_Fornecedor::edtContaSinteticaExit(TObject *) {
    const QString conta = edtContaSintetica->Text().trimmed();
    // Cleared before anything else, so the caption of an earlier account is gone whether the new
    // one is blank, refused or accepted.
    lblContaAnalitica->SetCaption(QString());
    if (conta.isEmpty()) return;
    const auto d = contabil::ContaSintetica(*Banco(), contabil::Fornecedor, conta, EmpresaAtual());
    // Same pattern as the supplier's own account: an account that is not accepted takes the focus
    // back and aborts the exit.
    if (!d) {
        Foca(edtContaSintetica);
        data::Abort();
    }
    lblContaAnalitica->SetCaption(*d);
}

void TF_Entidade2_Fornecedor::sbContaSinteticaClick(TObject *) {
    // F3 in the edit arrives here through Click(), so the button's enabled state is checked in the
    // handler as well.
    if (!sbContaSintetica->Enabled()) return;
    const QVariant v = contabil::PesquisaContaSintetica(contabil::Fornecedor, EmpresaAtual());
    if (v.isNull()) return;
    edtContaSintetica->SetText(v.toString());
    // Setting the text from code does not count as leaving the field, so the check that fills the
    // caption is called here.
    edtContaSinteticaExit(edtContaSintetica);
}

// The order is fixed: the supplier is saved first, the database then creates the account for that
// supplier, and only afterwards is the resulting account read back into the supplier's row.
// Failure at either of the first two steps ends the method before the row is touched with the new
// account.
void TF_Entidade2_Fornecedor::B_ConfirmaClick(TObject *) {
    if (!editavel_) return;
    // Puts the supplier row in edit mode, or starts one on an empty screen, before the Pix key
    // check and the save.
    if (qryFornecedor->IsEmpty() && !Editando()) qryFornecedor->Insert();
    if (!Editando()) qryFornecedor->Edit();
    ChecaChavePix();
    if (!GravaFornecedor()) return;
    // The synthetic account is taken from the edit as it stands and trimmed, since leaving the
    // field only checks the text and does not rewrite it.
    if (!contabil::CriaContaAnalitica(*Banco(), contabil::Fornecedor, EmpresaAtual(), CodigoFornecedor(),
                                      edtContaSintetica->Text().trimmed()))
        return;
    // the account the database gave the supplier, into its row
    if (const auto c = contabil::ContaDoCadastro(*Banco(), contabil::Fornecedor, CodigoFornecedor())) {
        // Saving may have taken the row out of edit mode, and the fields below can be assigned
        // only while it is being edited.
        if (!Editando()) qryFornecedor->Edit();
        // Id, number and description are set together, so the row on screen and the stored link
        // refer to the same account.
        qryFornecedor->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).SetValue(c->codigo);
        qryFornecedor->FieldByName(QStringLiteral("CONTA")).SetValue(c->conta);
        qryFornecedor->FieldByName(QStringLiteral("DESCRICAO_CONTA")).SetValue(c->descricao);
        // Post only puts the change in the dataset's cache; ApplyUpdates sends it to the database
        // within the savepoint.
        qryFornecedor->Post();
        data::TDatabase *b = qryFornecedor->Database();
        entidade::IniciaTransacao(b);
        entidade::EmSavepoint(b, QStringLiteral("conta_analitica_fornecedor"),
                              [&] { qryFornecedor->ApplyUpdates(); });
        // Reached only if applying succeeded. It marks the cached changes as done, so the next
        // save does not send them again.
        qryFornecedor->CommitUpdates();
        // Returns the row to edit mode so the user can go on working on the supplier.
        qryFornecedor->Edit();
    }
    AbreContabilidade();
    // Asks again whether the account exists, so once it has been created the field and both
    // buttons are disabled and a second one cannot be requested from here.
    PreparaContaAnalitica();
}
