/*
 * Lists the pending client pre-registrations the current user may see, and confirms or cancels the
 * selected one. The constructor wraps the base query in a derived table named TMP; its text is
 * kept in sqlAntiga, and a search builds a fresh statement from it, so filters never pile up.
 * Confirming calls a database function and then opens the resulting entity in
 * TF_Entidade2_Detalhe; cancelling edits the row through cached updates once the second form here
 * has taken a reason. Both finish by running the search again, which reloads the list with the
 * filter still in the controls.
 */
#include "entities/core/U_ConsultaPreCadastroEntidade.h"

#include "entities/core/GradeEntidade.h"
#include "entities/core/RegrasEntidade.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"

#include <QScopeGuard>

using namespace ui;

// Points to the form constructed last and goes back to null when that one is destroyed.
TF_ConsultaPreCadastroEntidade *F_ConsultaPreCadastroEntidade = nullptr;
TF_PreCadastroEntidadeMotivoCancelamento *F_PreCadastroEntidadeMotivoCancelamento = nullptr;

// Builds the query, the controls and the grid but leaves the query closed: rows appear after the
// first B_LocalizaClick.
TF_ConsultaPreCadastroEntidade::TF_ConsultaPreCadastroEntidade(TComponent *AOwner)
    : TF_Single_Form5(AOwner), MainTable(std::make_unique<data::TQuery>()),
      UpdMainTable(std::make_unique<data::TUpdateSQL>()), dsMainTable(std::make_unique<data::TDataSource>()) {
    SetName(QStringLiteral("F_ConsultaPreCadastroEntidade"));
    SetCaption(QStringLiteral("Consulta Pré Cadastro de Clientes"));
    SetBounds(0, 0, 980, 540);
    MainTable->Name = QStringLiteral("MainTable");
    MainTable->CachedUpdates = true;
    // Rows qualify when SITUACAO is 'P' and the user has a FUNCIONARIO row. With
    // PERMITE_EFETIVAR_PRE_CAD_ENTID = 1 that user sees every pending row, otherwise the ones
    // whose USUARIO_CRIACAO matches the user name, ignoring case. The outer SELECT lets a search
    // name computed columns such as CPF_CNPJ_FORMATADO, which a WHERE at the inner level could not
    // use.
    MainTable->SQL()
        << QStringLiteral("SELECT * FROM (SELECT P.*, PA.CODIGO_PAIS, PA.DESCRICAO_PAIS,")
        << QStringLiteral(
               "       R.RAZAO_SOCIAL AS RAZAO_SOCIAL_AGENTE, R.NOME_FANTASIA AS NOME_FANTASIA_AGENTE,")
        << QStringLiteral("       T.NUMERO_TABELA, T.DESCRICAO AS DESCRICAO_TABELA_PRECO, RV.DESCRICAO AS "
                          "DESCRICAO_REGIAO_VENDA,")
        << QStringLiteral("       SUBSTR(CASE P.TIPO_ENTIDADE WHEN 'J' THEN VORNA.FORMATA_CNPJ(P.CPF_CNPJ)")
        << QStringLiteral("                                   WHEN 'F' THEN VORNA.FORMATA_CPF(P.CPF_CNPJ)")
        << QStringLiteral(
               "                                   ELSE P.CPF_CNPJ END, 1, 20) AS CPF_CNPJ_FORMATADO,")
        << QStringLiteral(
               "       CASE WHEN P.CODIGO_REPRESENTANTE IS NULL AND R.NOME_FANTASIA IS NULL THEN NULL")
        << QStringLiteral("            ELSE COALESCE(P.CODIGO_REPRESENTANTE::TEXT, '') || '-' || "
                          "COALESCE(R.NOME_FANTASIA, '')")
        << QStringLiteral("       END AS DESCRICAO_REPRESENTANTE")
        << QStringLiteral("  FROM VORNA_VEN.ENTIDADE_PRE_CADASTRO P")
        << QStringLiteral("  LEFT JOIN VORNA_FIS.PAIS PA ON PA.ID_PAIS = P.ID_PAIS")
        << QStringLiteral(
               "  LEFT JOIN VORNA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE")
        << QStringLiteral("  LEFT JOIN VORNA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = "
                          "P.SEQUENCIAL_TABELA_PRECO")
        << QStringLiteral("  LEFT JOIN VORNA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = "
                          "P.SEQUENCIAL_REGIAO_VENDA")
        << QStringLiteral(" WHERE P.SITUACAO = 'P'")
        << QStringLiteral("   AND EXISTS (SELECT 1 FROM VORNA_RH.FUNCIONARIO F WHERE UPPER(F.USERNAME) = "
                          "UPPER(:USUARIO)")
        << QStringLiteral("                AND (F.PERMITE_EFETIVAR_PRE_CAD_ENTID = 1 OR "
                          "UPPER(P.USUARIO_CRIACAO) = UPPER(:USUARIO)))")
        << QStringLiteral(") TMP");
    // the cancellation writes the reason, the date and the state
    UpdMainTable->ModifySQL << QStringLiteral(
        "UPDATE VORNA_VEN.ENTIDADE_PRE_CADASTRO SET MOTIVO_CANCELAMENTO = :MOTIVO_CANCELAMENTO, "
        "DATA_CANCELAMENTO = "
        ":DATA_CANCELAMENTO, SITUACAO = :SITUACAO WHERE ID_ENTIDADE_PRE_CADASTRO = "
        ":OLD_ID_ENTIDADE_PRE_CADASTRO");
    // The SELECT joins several tables, so ApplyUpdates writes through this explicit UPDATE; the
    // OLD_ prefix in its key binds the value the row had when it was read.
    MainTable->UpdateObject = UpdMainTable.get();
    dsMainTable->SetDataSet(MainTable.get());

    B_Localiza =
        NewToolButton(this, ToolBar1, QStringLiteral("B_Localiza"), QStringLiteral("&Localiza"), {}, true);
    B_Efetivar =
        NewToolButton(this, ToolBar1, QStringLiteral("B_Efetivar"), QStringLiteral("&Efetivar"), {}, true);
    B_Cancelar =
        NewToolButton(this, ToolBar1, QStringLiteral("B_Cancelar"), QStringLiteral("&Cancelar"), {}, true);
    B_Localiza->OnClick = [this](TObject *s) { B_LocalizaClick(s); };
    B_Efetivar->OnClick = [this](TObject *s) { B_EfetivarClick(s); };
    B_Cancelar->OnClick = [this](TObject *s) { B_CancelarClick(s); };

    auto *pnl = Make<TPanel>(this, QStringLiteral("pnlFiltro"), this);
    pnl->SetBounds(0, 40, 980, 50);
    cmbCampo = Make<TComboBox>(this, QStringLiteral("cmbCampo"), pnl);
    cmbCampo->SetStyle(csDropDownList);
    cmbCampo->SetBounds(8, 20, 200, 21);
    cmbOperador = Make<TComboBox>(this, QStringLiteral("cmbOperador"), pnl);
    cmbOperador->SetStyle(csDropDownList);
    // B_LocalizaClick hands the position in this list to MontaPredicado, so the items must stay in
    // the order of OperadoresPesquisa().
    for (const QString &o : entidade::OperadoresPesquisa())
        cmbOperador->Items()->Add(o);
    cmbOperador->SetBounds(214, 20, 100, 21);
    edtConteudo = Make<TEdit>(this, QStringLiteral("edtConteudo"), pnl);
    edtConteudo->SetBounds(320, 20, 300, 21);

    Grid = Make<TDBGrid>(this, QStringLiteral("Grid"), this);
    Grid->SetBounds(0, 92, 980, 440);
    Grid->SetReadOnly(true);
    Grid->SetDataSource(dsMainTable.get());
    using entidade::Coluna;
    Coluna(Grid, QStringLiteral("ID_ENTIDADE_PRE_CADASTRO"), QStringLiteral("Pré Cadastro"), 70);
    Coluna(Grid, QStringLiteral("ID_ENTIDADE"), QStringLiteral("Entidade"), 60);
    Coluna(Grid, QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"), 200);
    Coluna(Grid, QStringLiteral("FANTASIA"), QStringLiteral("Nome Fantasia"), 130);
    Coluna(Grid, QStringLiteral("CPF_CNPJ_FORMATADO"), QStringLiteral("CPF/CNPJ"), 130);
    Coluna(Grid, QStringLiteral("RG_INSCRICAO"), QStringLiteral("Inscrição Estadual"), 100);
    Coluna(Grid, QStringLiteral("DESCRICAO_REPRESENTANTE"), QStringLiteral("Agente"), 120);
    Coluna(Grid, QStringLiteral("USUARIO_CRIACAO"), QStringLiteral("Usuário Pré Cad."), 90);
    Coluna(Grid, QStringLiteral("USUARIO_CRIACAO_EFETIVA"), QStringLiteral("Usuário Criação"), 90);
    Coluna(Grid, QStringLiteral("DATA_EFETIVACAO"), QStringLiteral("Data Efetivação"), 100);
    Coluna(Grid, QStringLiteral("DATA_CANCELAMENTO"), QStringLiteral("Data Cancelamento"), 100);
    Coluna(Grid, QStringLiteral("SITUACAO"), QStringLiteral("SITUACAO"), 10)->SetVisible(false);
    F_ConsultaPreCadastroEntidade = this;
}

TF_ConsultaPreCadastroEntidade::~TF_ConsultaPreCadastroEntidade() {
    if (F_ConsultaPreCadastroEntidade == this) F_ConsultaPreCadastroEntidade = nullptr;
    // Unlinks the source from the query before the members are destroyed, which happens in reverse
    // order of declaration: dsMainTable first, MainTable last.
    dsMainTable->SetDataSet(nullptr);
}

// Fills the field list from the grid captions in column order, so item 1 is "Entidade"
// (ID_ENTIDADE). Clearing first keeps the captions from doubling when the form is shown again.
void TF_ConsultaPreCadastroEntidade::FormShow(TObject *) {
    cmbCampo->Items()->Clear();
    for (int i = 0; i < Grid->Columns()->Count(); ++i)
        cmbCampo->Items()->Add(Grid->Columns()->Items(i)->Caption());
    cmbCampo->SetItemIndex(1);
    cmbOperador->SetItemIndex(0);
    // Taken once, while the text has no search appended; copying it on a later show would freeze
    // the last WHERE and ORDER BY into the base text.
    if (sqlAntiga.isEmpty()) sqlAntiga = MainTable->SQL();
}

void TF_ConsultaPreCadastroEntidade::B_LocalizaClick(TObject *) {
    // Ignores a call that arrives while a search is still running. The scope guard lowers the flag
    // on every way out, exceptions included; otherwise later searches would be ignored too.
    if (exetutandoLocalizar) return;
    exetutandoLocalizar = true;
    auto fim = qScopeGuard([this] { exetutandoLocalizar = false; });
    if (sqlAntiga.isEmpty()) sqlAntiga = MainTable->SQL();
    // the field comes from the grid's column of the chosen caption
    QString campo;
    // The caption is turned back into a field name by comparing text, so captions must stay
    // unique: with two equal ones the last column would win. No match leaves campo empty and the
    // search runs unfiltered.
    for (int i = 0; i < Grid->Columns()->Count(); ++i)
        if (Grid->Columns()->Items(i)->Caption() == cmbCampo->Text())
            campo = Grid->Columns()->Items(i)->FieldName();
    MainTable->Close();
    QStringList sql = sqlAntiga;
    // Both sides are compared in upper case, and the cast below lets numbers and dates be searched
    // as text: typing " silva" searches for SILVA.
    const QString conteudo = edtConteudo->Text().trimmed().toUpper();
    entidade::Predicado p;
    if (!conteudo.isEmpty() && !campo.isEmpty()) {
        p = entidade::MontaPredicado(cmbOperador->ItemIndex(), conteudo, QStringLiteral("CONTEUDO"));
        // With "Razão Social" chosen this appends WHERE UPPER (CAST(TMP.RAZAO_SOCIAL AS VARCHAR))
        // and the operator part. The column name comes from the grid; the typed text goes in as
        // the CONTEUDO parameter.
        sql << QStringLiteral(" WHERE UPPER (CAST(TMP.") + campo + QStringLiteral(" AS VARCHAR))  ") + p.sql;
    }
    sql << QStringLiteral(" ORDER BY TMP.ID_ENTIDADE_PRE_CADASTRO ");
    MainTable->SQL() = sql;
    MainTable->ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
    // Without a predicate the statement has no CONTEUDO parameter to set.
    if (!p.sql.isEmpty()) MainTable->ParamByName(QStringLiteral("CONTEUDO")).SetAsString(p.valor);
    MainTable->Open();
}

void TF_ConsultaPreCadastroEntidade::B_CancelarClick(TObject *) {
    if (!B_Cancelar->Enabled() || !MainTable->Active() || MainTable->IsEmpty()) return;
    if (MainTable->FieldByName(QStringLiteral("SITUACAO")).AsString() != QLatin1String("P")) {
        MessageDlg(
            QStringLiteral("ATENÇÃO! Somente poderá ser cancelado um Pré Cadastro que esteja com a situação "
                           "Pendente. Por favor verifique."),
            mtError, {mbOK});
        return;
    }
    // The row enters edit mode before the dialog opens, so each outcome must end it: Post after
    // mrOk, Cancel otherwise.
    MainTable->Edit();
    F_PreCadastroEntidadeMotivoCancelamento = CreateForm<TF_PreCadastroEntidadeMotivoCancelamento>(this);
    // Covers an exception from the dialog or the update; the normal path dismisses it and frees
    // the dialog itself before the list is reloaded.
    auto libera = qScopeGuard([] { FreeAndNil(F_PreCadastroEntidadeMotivoCancelamento); });
    if (F_PreCadastroEntidadeMotivoCancelamento->ShowModal() == mrOk) {
        MainTable->FieldByName(QStringLiteral("MOTIVO_CANCELAMENTO"))
            .SetAsString(F_PreCadastroEntidadeMotivoCancelamento->mmMotivoCancelamento->Text());
        MainTable->FieldByName(QStringLiteral("DATA_CANCELAMENTO")).SetAsDateTime(DataServidor());
        // 'C' takes the row out of the base query, so the reload below no longer shows it.
        MainTable->FieldByName(QStringLiteral("SITUACAO")).SetAsString(QStringLiteral("C"));
        // Post puts the change in the local cache, ApplyUpdates sends it with ModifySQL, and
        // CommitUpdates then clears the cache; the order matters.
        MainTable->Post();
        MainTable->ApplyUpdates();
        MainTable->CommitUpdates();
    } else {
        MainTable->Cancel();
    }
    libera.dismiss();
    FreeAndNil(F_PreCadastroEntidadeMotivoCancelamento);
    B_LocalizaClick(B_Localiza);
}

// Confirms the selected row in the database, then shows the entity it became. Failures are
// reported here, except EAbort, which goes on to the caller without a message.
void TF_ConsultaPreCadastroEntidade::B_EfetivarClick(TObject *) {
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    const QVariant chave = MainTable->FieldByName(QStringLiteral("ID_ENTIDADE_PRE_CADASTRO")).Value();
    data::TDatabase *db = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    try {
        // the package's work is committed at once, as its own block does
        const bool propria = !db->InTransaction();
        // With a transaction already open, its owner decides about commit and rollback, so the
        // start, the commit and the rollback here all depend on propria.
        if (propria) db->StartTransaction();
        try {
            db->ExecuteScalar(QStringLiteral("SELECT pkg_entidade.efetivar_pre_cadastro_cliente($1)"),
                              {chave});
            if (propria) db->Commit();
        } catch (...) {
            if (propria && db->InTransaction()) db->Rollback();
            throw;
        }
        // Read from the database because the row in the list was loaded before the function ran.
        // If propria was set, the confirmation is already committed, so a later exception from the
        // record form does not undo it.
        const QVariant id =
            BuscaCampo(QStringLiteral("VORNA_VEN.ENTIDADE_PRE_CADASTRO"), QStringLiteral("ID_ENTIDADE"),
                       QStringLiteral("ID_ENTIDADE_PRE_CADASTRO"), QString(), chave);
        auto *f = CreateForm<TF_Entidade2_Detalhe>(this);
        auto libera = qScopeGuard([f] { f->Free(); });
        f->PreparaDetalhe(id.toLongLong(), false);
        f->situacao = QStringLiteral("A");
        f->ShowModal();
    } catch (const data::EAbort &) {
        B_LocalizaClick(B_Localiza);
        throw;
    } catch (const std::exception &e) {
        // data::Exception carries its text as a QString; other exceptions give bytes that are read
        // as UTF-8.
        const QString texto = dynamic_cast<const data::Exception *>(&e)
                                  ? static_cast<const data::Exception &>(e).Message()
                                  : QString::fromUtf8(e.what());
        MessageDlg(QStringLiteral("Falha ao efetivar Pré Cadastro de Cliente.\r") + texto, mtError, {mbOK});
    }
    B_LocalizaClick(B_Localiza);
}

// ---------------------------------------------------------------- reason dialog

TF_PreCadastroEntidadeMotivoCancelamento::TF_PreCadastroEntidadeMotivoCancelamento(TComponent *AOwner)
    : TF_Single_Form5(AOwner) {
    SetName(QStringLiteral("F_PreCadastroEntidadeMotivoCancelamento"));
    SetCaption(QStringLiteral("Motivo Cancelamento Pré Cadastro de Cliente"));
    SetBounds(0, 0, 480, 240);
    B_Confirmar =
        NewToolButton(this, ToolBar1, QStringLiteral("B_Confirmar"), QStringLiteral("&Confirmar"), {}, true);
    auto *confirmar = AddItem(this, PopupMenu3, QStringLiteral("Confirmar1"), QStringLiteral("&Confirmar"));
    auto *l = Make<TLabel>(this, QStringLiteral("lblMotivo"), this);
    l->SetCaption(QStringLiteral("Motivo Cancelamento"));
    l->SetBounds(8, 44, 200, 15);
    mmMotivoCancelamento = Make<TMemo>(this, QStringLiteral("mmMotivoCancelamento"), this);
    mmMotivoCancelamento->SetBounds(8, 60, 460, 150);
    // Folds typed a to z to upper case by offset: 'c' is 99, less 97 plus 65 gives 67, 'C'. Other
    // characters, accented letters among them, pass unchanged.
    mmMotivoCancelamento->OnKeyPress = [](TObject *, char &k) {
        if (k >= 'a' && k <= 'z') k = char(k - 'a' + 'A');
    };
    B_Confirmar->OnClick = [this](TObject *s) { B_ConfirmarClick(s); };
    // The menu item presses the button, so both ways in run the same checks.
    confirmar->OnClick = [this](TObject *) { B_Confirmar->Click(); };
}

void TF_PreCadastroEntidadeMotivoCancelamento::FormShow(TObject *) {
    mmMotivoCancelamento->Clear();
}

void TF_PreCadastroEntidadeMotivoCancelamento::B_ConfirmarClick(TObject *) {
    // The checks count trimmed text: "  ERRO  " has 4 characters and is refused. A refusal returns
    // without a modal result, so the dialog stays open for another try.
    const QString motivo = mmMotivoCancelamento->Text().trimmed();
    if (motivo.isEmpty()) {
        MessageDlg(
            QStringLiteral("ATENÇÃO! O Motivo de Cancelamento deve ser preenchido. Por favor verifique."),
            mtError, {mbOK});
        return;
    }
    if (motivo.size() < 10) {
        MessageDlg(
            QStringLiteral(
                "ATENÇÃO! O Motivo de Cancelamento deve conter no mínimo 10 (dez) caracteres. Por favor "
                "verifique."),
            mtError, {mbOK});
        return;
    }
    if (MessageDlg(QStringLiteral("Deseja Confirmar o cancelamento do Pré Cadastro de Cliente?"),
                   mtConfirmation, mbOKCancel) == mrOk) {
        SetModalResult(mrOk);
    } else {
        // Declining closes the dialog as well, and B_CancelarClick then drops its edit.
        mmMotivoCancelamento->Clear();
        SetModalResult(mrCancel);
    }
}
