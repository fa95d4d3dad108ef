/*
 * Shows the logged changes of the entity tables in a read-only grid, filtered by table and by a
 * range of dates. The constructor builds the filter panel, the query text and the grid but leaves
 * the query closed. Data arrives when b_executaClick has checked the dates, bound the parameters
 * and opened MainTable, which feeds the grid through DS_MainTable. Tabelas supplies both the
 * choices of the combo box and the list of tables the query accepts, so the two stay in step.
 */
#include "entities/core/U_Historico_Entidade.h"

#include "entities/core/GradeEntidade.h"
#include "frame/U_Rotinas_Banco.h"

using namespace ui;

TF_Historico_Entidade *F_Historico_Entidade = nullptr;

// Each entry is compared with NOME_TABELA as it stands, so it must be spelled as the log spells
// it. b_executaClick joins the names without quoting them, so a name here must hold no comma,
// brace, quote or backslash.
QStringList TF_Historico_Entidade::Tabelas() {
    return {QStringLiteral("VORNA_PEC.PECUARISTA"),
            QStringLiteral("VORNA_PEC.ASSESSOR_PECUARIO"),
            QStringLiteral("VORNA_FIN.REPRESENTANTE"),
            QStringLiteral("VORNA_COOP.COOPERADO"),
            QStringLiteral("VORNA_VEN.TRANSPORTADORA"),
            QStringLiteral("VORNA_VEN.ENTIDADE"),
            QStringLiteral("VORNA_RH.FUNCIONARIO"),
            QStringLiteral("VORNA_FIN.CLIENTE"),
            QStringLiteral("VORNA_MAT.FORNECEDOR"),
            QStringLiteral("VORNA_VEN.TRANSPORTADORA_SEGURO"),
            QStringLiteral("VORNA_FIN.INSTRUCAO_CLIENTE"),
            QStringLiteral("VORNA_FIN.ESPECIE_COBRANCA_CLIENTE"),
            QStringLiteral("VORNA_VEN.LINHA_CLIENTE"),
            QStringLiteral("VORNA_FIN.CLIENTE_ETIQUETA"),
            QStringLiteral("VORNA_VEN.CATEGORIA_PEDIDO_CLIENTE"),
            QStringLiteral("VORNA_FIN.CLIENTE_TABELA_PRECO"),
            QStringLiteral("VORNA_VEN.CNAE_CLIENTE"),
            // the staff row's own lists, logged under its entity
            QStringLiteral("VORNA_RH.DEPENDENTE"),
            QStringLiteral("VORNA_RH.FUNCIONARIO_EMPRESA"),
            QStringLiteral("VORNA_RH.FUNCIONARIO_SUBORDINADO"),
            QStringLiteral("VORNA_RH.FUNCIONARIO_REFERENCIA"),
            QStringLiteral("VORNA_RH.FUNCIONARIO_ARQUIVO"),
            QStringLiteral("VORNA_GER.OBJETO_CUSTO_FUNCIONARIO")};
}

TF_Historico_Entidade::TF_Historico_Entidade(TComponent *AOwner) : TF_EntryGrid5(AOwner) {
    SetName(QStringLiteral("F_Historico_Entidade"));
    SetCaption(QStringLiteral("Histórico de alterações Efetuadas..."));
    SetBounds(0, 0, 900, 520);
    // The inherited buttons and menu items for editing, finding, filtering and printing are hidden
    // because this form only lists a log. The null tests let the loops pass over an item that does
    // not exist.
    for (TControl *c :
         std::initializer_list<TControl *>{B_Novo, B_Altera, B_Exclui, B_Localiza, B_Filtro, B_Print})
        if (c) c->SetVisible(false);
    for (TMenuItem *m : {Novo1, Altera1, Exclui1, Filtro1, Imprime1})
        if (m) m->SetVisible(false);
    auto *pnl = Make<TPanel>(this, QStringLiteral("pnlFiltro"), this);
    pnl->SetBounds(0, 40, 900, 50);
    cboTabela = Make<TComboBox>(this, QStringLiteral("cboTabela"), pnl);
    // The user can pick but not type, so the text bound to NOME_TABELA is one of the items added
    // below.
    cboTabela->SetStyle(csDropDownList);
    cboTabela->Items()->Add(QStringLiteral("<<TODAS>>"));
    for (const QString &t : Tabelas())
        cboTabela->Items()->Add(t);
    cboTabela->SetItemIndex(0);
    cboTabela->SetBounds(8, 20, 300, 21);
    dtAlteracaoInicial = Make<TDateTimePicker>(this, QStringLiteral("dtAlteracaoInicial"), pnl);
    dtAlteracaoInicial->SetBounds(320, 20, 110, 21);
    dtAlteracaoFinal = Make<TDateTimePicker>(this, QStringLiteral("dtAlteracaoFinal"), pnl);
    dtAlteracaoFinal->SetBounds(440, 20, 110, 21);
    b_executa = Make<TSpeedButton>(this, QStringLiteral("b_executa"), pnl);
    b_executa->SetCaption(QStringLiteral("Pesquisar"));
    b_executa->SetBounds(560, 16, 90, 28);
    b_executa->OnClick = [this](TObject *s) { b_executaClick(s); };
    // Leaving the final date runs the search through the button, so the same date checks apply as
    // on a click.
    dtAlteracaoFinal->OnExit = [this](TObject *) { b_executa->Click(); };

    // The array restricts every search to Tabelas, even with "<<TODAS>>", whose spelling must
    // match the first combo item. The timestamp is cut to a date so that the final day counts
    // whole: a change at 23:50 on that day is still listed. The inner join leaves out log rows
    // without a matching entity, and the log id orders changes made at the same instant.
    MainTable->SQL()
        << QStringLiteral(
               "SELECT L.DATA_ALTERACAO, L.USUARIO, L.NOME_TABELA, E.CODIGO_ENTIDADE, L.NOME_CAMPO,")
        << QStringLiteral("       L.VALOR_ANTERIOR, L.VALOR_ATUAL")
        << QStringLiteral("  FROM VORNA.PARAMETRO_LOG L")
        << QStringLiteral("  JOIN VORNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = L.ID_ENTIDADE")
        << QStringLiteral(" WHERE L.NOME_TABELA = ANY (CAST(:TABELAS AS VARCHAR[]))")
        << QStringLiteral("   AND CAST(L.DATA_ALTERACAO AS DATE) BETWEEN :DATA_ALTERACAO_INICIAL AND "
                          ":DATA_ALTERACAO_FINAL")
        << QStringLiteral("   AND (L.NOME_TABELA = :NOME_TABELA OR :NOME_TABELA = '<<TODAS>>')")
        << QStringLiteral(" ORDER BY L.DATA_ALTERACAO DESC, L.ID_PARAMETRO_LOG DESC");
    Grid = Make<TDBGrid>(this, QStringLiteral("Grid"), this);
    Grid->SetBounds(0, 92, 900, 420);
    Grid->SetDataSource(DS_MainTable.get());
    Grid->SetReadOnly(true);
    using entidade::Coluna;
    Coluna(Grid, QStringLiteral("DATA_ALTERACAO"), QStringLiteral("Data"), 120);
    Coluna(Grid, QStringLiteral("USUARIO"), QStringLiteral("Usuário"), 90);
    Coluna(Grid, QStringLiteral("NOME_TABELA"), QStringLiteral("Tabela"), 170);
    Coluna(Grid, QStringLiteral("CODIGO_ENTIDADE"), QStringLiteral("Código Entidade"), 90);
    Coluna(Grid, QStringLiteral("NOME_CAMPO"), QStringLiteral("Campo"), 130);
    Coluna(Grid, QStringLiteral("VALOR_ANTERIOR"), QStringLiteral("Valor Anterior"), 140);
    Coluna(Grid, QStringLiteral("VALOR_ATUAL"), QStringLiteral("Valor Novo"), 140);

    // Both ends start on the server's date, so an untouched filter searches the current day
    // whatever the workstation's clock says.
    const QDate hoje = DataServidor().date();
    dtAlteracaoInicial->SetDate(hoje);
    dtAlteracaoFinal->SetDate(hoje);
}

// Failing to take the focus is harmless, so the exception stops here and the form still opens.
void TF_Historico_Entidade::FormShow(TObject *) {
    // the list opens only on a search
    try {
        if (dtAlteracaoInicial->CanFocus()) dtAlteracaoInicial->SetFocus();
    } catch (...) {
    }
}

void TF_Historico_Entidade::b_executaClick(TObject *) {
    const QDate inicial = dtAlteracaoInicial->Date(), final_ = dtAlteracaoFinal->Date();
    if (!inicial.isValid() || !final_.isValid()) {
        MessageDlg(QStringLiteral("Informe uma data inicial e final."), mtInformation, {mbOK});
        return;
    }
    // Equal dates pass and search that single day.
    if (final_ < inicial) {
        MessageDlg(QStringLiteral("A data inicial não pode ser maior que a data final."), mtInformation,
                   {mbOK});
        return;
    }
    // The query is closed before its parameters change, so that Open runs it again with the new
    // values.
    MainTable->Close();
    // The names travel as one PostgreSQL array literal, such as
    // {VORNA_PEC.PECUARISTA,VORNA_PEC.ASSESSOR_PECUARIO}, which the query casts to VARCHAR[].
    MainTable->ParamByName(QStringLiteral("TABELAS"))
        .SetAsString(QLatin1Char('{') + Tabelas().join(QLatin1Char(',')) + QLatin1Char('}'));
    MainTable->ParamByName(QStringLiteral("DATA_ALTERACAO_INICIAL")).SetAsDate(inicial);
    MainTable->ParamByName(QStringLiteral("DATA_ALTERACAO_FINAL")).SetAsDate(final_);
    MainTable->ParamByName(QStringLiteral("NOME_TABELA")).SetAsString(cboTabela->Text());
    MainTable->Open();
}
