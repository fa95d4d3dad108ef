/*
 * Runs the approval desk for purchase orders as a chain of three datasets: scrolling an order
 * reopens its items and supplier, and scrolling an item reopens the requests behind it. The scroll
 * handlers also decide which buttons are enabled or visible, so code that changes the order list
 * calls them to keep the screen consistent. Decisions go through stored procedures after the user
 * confirms a password, and the affected rows are then refreshed or adjusted locally. The flag
 * aprovacao_titulo turns the screen into a view of one invoice's orders, and aprova_item forces a
 * reload after an item approval.
 */
#include "payables/approval/U_Aprovar_Compra_Detalhes_Novo.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/U_Login_Confirmacao.h"
#include "payables/approval/AprovacaoLista.h"
#include "payables/approval/CompraLista.h"
#include "payables/approval/U_Aprovacao_Consultas.h"
#include "payables/approval/U_Aprovar_Compra_Detalhe_Novo_Item.h"
#include "payables/approval/U_Aprovar_Compra_Detalhes_Pagamento.h"
#include "payables/approval/U_Cotacao_Novo.h"
#include "payables/approval/U_Historico_Consumo_Compras.h"
#include "platform/ui/Dialogs.h"

#include <QScopeGuard>

using namespace ui;

TF_Aprovar_Compra_Detalhes_Novo *F_Aprovar_Compra_Detalhes_Novo = nullptr;
TF_Aprovar_Compra_Legenda *F_Aprovar_Compra_Legenda = nullptr;

namespace {

// A closed dataset counts as empty. Active is tested first, so IsEmpty is asked only of an open
// dataset, and callers can read fields of the current row once this returns false.
bool Vazio(data::TDataSet *ds) {
    return !ds->Active() || ds->IsEmpty();
}

} // namespace

// Builds the queries, then the controls, then the event links, and opens data only at the end.
// That order matters because the scroll handlers use b_fornecedor, b_cotacao, b1 and
// b_NaoAprovarItens, which must exist before the first order or item query opens.
TF_Aprovar_Compra_Detalhes_Novo::TF_Aprovar_Compra_Detalhes_Novo(TComponent *AOwner)
    : TF_Single_Form(AOwner) {
    SetName("F_Aprovar_Compra_Detalhes_Novo");
    SetCaption("Aprovação de Compra");
    SetWidth(1000);
    SetHeight(640);

    // Starts with the plain order text; CarregaOrdens changes to the other variant when usaMinimo_
    // is set. Cached updates let B_AP_ORDEMClick edit or remove a list row without sending that
    // change to the table.
    Q_Ordem_Compra = componentes_.Query("Q_Ordem_Compra", compra::TextoOrdens(false));
    Q_Ordem_Compra->CachedUpdates = true;
    Q_Item_Compra = componentes_.Query("Q_Item_Compra", compra::TextoItens());
    Q_Item_Compra->CachedUpdates = true;
    // upd_ owns the update object; Upd_ItemCompra is a plain pointer to the same object and must
    // not be deleted.
    upd_ = std::make_unique<data::TUpdateSQL>();
    Upd_ItemCompra = upd_.get();
    Upd_ItemCompra->Name = "Upd_ItemCompra";
    // Only the quantity and the total are written. The OLD_ prefix binds the key value the row had
    // when it was read, so the statement finds the row by its original key.
    Upd_ItemCompra->ModifySQL
        << "UPDATE /*PRG #1478*/ VORNA_MAT.ITEM_COMPRA SET QUANTIDADE = :QUANTIDADE,"
        << "       VALOR_TOTAL = :VALOR_TOTAL WHERE ID_ITEM_COMPRA = :OLD_ID_ITEM_COMPRA";
    Q_Item_Compra->UpdateObject = Upd_ItemCompra;
    Q_Solicitacao = componentes_.Query("Q_Solicitacao", compra::TextoSolicitacoes());
    // Keys are bound as floating-point values throughout this screen, so the SQL casts them to
    // NUMERIC before comparing them with the column.
    Q_Consulta_Fornecedor = componentes_.Query(
        "Q_Consulta_Fornecedor", "SELECT /*PRG #1478*/ * FROM VORNA_MAT.V_FORNECEDOR "
                                 "WHERE CODIGO_FORNECEDOR = CAST(:CODIGO_FORNECEDOR AS NUMERIC)");
    Q_Empresa = componentes_.Query("Q_Empresa", aprovacao::TextoEmpresas().replace("<Todas>", "<Todos>"));
    Q_Parametros = componentes_.Query(
        "Q_Parametros", "SELECT /*PRG #1478*/ UTILIZA_ALCADA_MINIMO FROM VORNA_MAT.PARAMETRO_MATERIAIS "
                        "WHERE CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS NUMERIC)");
    DS_Ordem_Compra = componentes_.Fonte("DS_Ordem_Compra", Q_Ordem_Compra);
    DS_Item_Compra = componentes_.Fonte("DS_Item_Compra", Q_Item_Compra);
    DS_Solicitacao = componentes_.Fonte("DS_Solicitacao", Q_Solicitacao);
    DS_Empresa = componentes_.Fonte("DS_Empresa", Q_Empresa);

    // The order query runs with different SQL texts, so FindField and the null test let a column
    // be absent without an error.
    Q_Ordem_Compra->AfterOpen = [](data::TDataSet *ds) {
        for (const char *f :
             {"SUBTOTAL", "FRETE", "IPI", "VALOR_DESCONTOS", "VALOR_ACRESCIMOS", "VALOR_TOTAL"})
            if (data::TField *c = ds->FindField(f)) c->DisplayFormat = ",0.00";
    };
    Q_Item_Compra->AfterOpen = [](data::TDataSet *ds) {
        for (const char *f : {"VALOR_UNITARIO", "VALOR_TOTAL", "TOTAL_DESCONTO"})
            if (data::TField *c = ds->FindField(f)) c->DisplayFormat = "##,###,##0.0000";
    };
    Q_Ordem_Compra->AfterScroll = [this](data::TDataSet *ds) { Q_Ordem_CompraAfterScroll(ds); };
    Q_Item_Compra->AfterScroll = [this](data::TDataSet *ds) { Q_Item_CompraAfterScroll(ds); };
    // Changing a quantity drops the item's discount.
    Q_Item_Compra->BeforePost = [](data::TDataSet *ds) {
        // Runs on each post of an item, whatever started the edit. With a unit value of 12.50 and
        // a quantity of 4 the total becomes 50.00, and any discount the row carried is set to 0.
        ds->FieldByName("VALOR_TOTAL")
            .SetAsFloat(ds->FieldByName("VALOR_UNITARIO").AsFloat() *
                        ds->FieldByName("QUANTIDADE").AsFloat());
        ds->FieldByName("TOTAL_DESCONTO").SetAsFloat(0);
    };

    b_fornecedor = NewToolButton(this, ToolBar1, "b_fornecedor", "&Detalhes");
    b_legenda = NewToolButton(this, ToolBar1, "b_legenda", "&Legenda");
    SpeedButton1 = NewToolButton(this, ToolBar1, "SpeedButton1", "Últimas &Compras");
    b_forma_pagamento = NewToolButton(this, ToolBar1, "b_forma_pagamento", "&Formas Pagamento");

    auto *topo = Make<TPanel>(this, "Panel1", this);
    topo->SetAlign(alTop);
    topo->SetHeight(34);
    combo_empresas = Make<TDBLookupComboBox>(this, "combo_empresas", topo);
    combo_empresas->SetListSource(DS_Empresa);
    combo_empresas->KeyField = "CODIGO_EMPRESA";
    combo_empresas->ListField = "RAZAO_SOCIAL";
    combo_empresas->SetBounds(8, 6, 300, 21);
    B_AP_ORDEM = Make<TSpeedButton>(this, "B_AP_ORDEM", topo);
    B_AP_ORDEM->SetCaption("&Aprovar");
    B_AP_ORDEM->SetHint("Aprova compra");
    B_AP_ORDEM->SetBounds(320, 4, 90, 24);
    B_NA_ORDEM = Make<TSpeedButton>(this, "B_NA_ORDEM", topo);
    B_NA_ORDEM->SetCaption("&Não Aprovar");
    B_NA_ORDEM->SetHint("Não aprova compra");
    B_NA_ORDEM->SetBounds(414, 4, 90, 24);

    DBGrid1 = Make<TDBGrid>(this, "DBGrid1", this);
    DBGrid1->SetAlign(alTop);
    DBGrid1->SetHeight(200);
    DBGrid1->SetDataSource(DS_Ordem_Compra);
    DBGrid1->SetReadOnly(true);
    const char *ordens[][2] = {{"DATA_EMISSAO", "Emissão"},
                               {"ANO_NUMERO_PROCESSO", "Processo Compra"},
                               {"ANO_NUMERO_ORDEM_COMPRA", "Ordem Compra"},
                               {"CODIGO_NOME_FORNECEDOR", "Fornecedor"},
                               {"VALOR_TOTAL", "Valor Total"},
                               {"NOMES", "Aprovações"},
                               {"JUSTIFICATIVA_BAIXA", "Justificativa"},
                               {"SUBTOTAL", "SubTotal"},
                               {"FRETE", "Frete"},
                               {"IPI", "IPI"},
                               {"VALOR_DESCONTOS", "Descontos"},
                               {"VALOR_ACRESCIMOS", "Acréscimos"},
                               {"MOEDA", "Moeda"}};
    // The captions are UTF-8 literals with accents, so they are converted explicitly with
    // fromUtf8.
    for (const auto &c : ordens) {
        TColumn *col = DBGrid1->Columns()->Add();
        col->SetFieldName(c[0]);
        col->SetCaption(QString::fromUtf8(c[1]));
    }
    // A selected row gets white text and returns early, which keeps the status colour off the
    // selection background. For other rows the colour comes from four query columns that are not
    // shown in the grid, so a change to the order SQL must keep them.
    DBGrid1->OnDrawColumnCell = [](TObject *, TGridDrawCell &cell) {
        if (cell.Selected) {
            cell.TextColor = clWhite;
            return;
        }
        cell.TextColor =
            compra::CorOrdem(cell.Value("ORDEM").toString(), cell.Value("ITEM_APROVADO").toLongLong(),
                             cell.Value("ITEM_NAO_APROVADO").toLongLong(), cell.Value("SITUACAO").toString());
    };

    auto *itens = Make<TPanel>(this, "Panel2", this);
    itens->SetAlign(alTop);
    itens->SetHeight(30);
    b_cotacao = Make<TSpeedButton>(this, "b_cotacao", itens);
    b_cotacao->SetCaption("Exibir &Cotação");
    b1 = Make<TSpeedButton>(this, "b1", itens);
    b1->SetCaption("Não Aprovar");
    b_NaoAprovarItens = Make<TSpeedButton>(this, "b_NaoAprovarItens", itens);
    b_NaoAprovarItens->SetCaption("A&provar");
    b_AlteraQtde = Make<TSpeedButton>(this, "b_AlteraQtde", itens);
    b_AlteraQtde->SetCaption("&Modifica");
    int x = 8;
    // Each button is 100 wide and the step is 104, which leaves a gap of 4: the left edges are 8,
    // 112, 216 and 320. The second and third are shown alternately by Q_Item_CompraAfterScroll.
    for (TSpeedButton *b : {b_cotacao, b1, b_NaoAprovarItens, b_AlteraQtde}) {
        b->SetBounds(x, 3, 100, 24);
        x += 104;
    }
    DBGrid2 = Make<TDBGrid>(this, "DBGrid2", this);
    DBGrid2->SetAlign(alTop);
    DBGrid2->SetHeight(160);
    DBGrid2->SetDataSource(DS_Item_Compra);
    // The grid itself cannot be edited; a quantity changes through b_AlteraQtdeClick and its
    // detail form.
    DBGrid2->SetReadOnly(true);
    const char *colItens[][2] = {
        {"CODIGO_MATERIAL", "Código"}, {"NOME_MATERIAL", "Material"},  {"QUANTIDADE", "Qtde"},
        {"UNIDADE_MEDIDA", "Und"},     {"VALOR_UNITARIO", "Unitário"}, {"TOTAL_DESCONTO", "Total Desconto"},
        {"VALOR_TOTAL", "Total"},      {"ESTOQUE_ATUAL", "Estoque"},   {"NOME_USUARIO", "Usuário"}};
    for (const auto &c : colItens) {
        TColumn *col = DBGrid2->Columns()->Add();
        col->SetFieldName(c[0]);
        col->SetCaption(QString::fromUtf8(c[1]));
    }
    DBGrid2->OnDrawColumnCell = [](TObject *, TGridDrawCell &cell) {
        cell.TextColor = cell.Selected ? clWhite : compra::CorItem(cell.Value("APROVADO"));
    };
    DBMemo1 = Make<TDBMemo>(this, "DBMemo1", this);
    DBMemo1->SetAlign(alBottom);
    DBMemo1->SetHeight(50);
    // The memo shares its source with DBGrid3, so the note shown is that of the request focused in
    // that grid.
    DBMemo1->SetDataSource(DS_Solicitacao);
    DBMemo1->SetDataField("OBS");
    DBGrid3 = Make<TDBGrid>(this, "DBGrid3", this);
    DBGrid3->SetAlign(alClient);
    DBGrid3->SetDataSource(DS_Solicitacao);
    DBGrid3->SetReadOnly(true);
    const char *colSol[][2] = {{"NUMERO_SOLICITACAO", "S.C."},
                               {"SOLICITANTE", "Solicitante"},
                               {"AUTORIZANTE", "Autorizante"},
                               {"CODIGO_OBJETO_CUSTO", "Código"},
                               {"DESCRICAO_OBJETO_CUSTO", "Objeto de Custo"},
                               {"CODIGO_EMPENHO", "Código"},
                               {"DESCRICAO_EMPENHO", "Conta Contábil"},
                               {"QUANTIDADE", "Quantidade"}};
    for (const auto &c : colSol) {
        TColumn *col = DBGrid3->Columns()->Add();
        col->SetFieldName(c[0]);
        col->SetCaption(QString::fromUtf8(c[1]));
    }

    B_AP_ORDEM->OnClick = [this](TObject *s) { B_AP_ORDEMClick(s); };
    B_NA_ORDEM->OnClick = [this](TObject *s) { B_NA_ORDEMClick(s); };
    b_NaoAprovarItens->OnClick = [this](TObject *s) { b_NaoAprovarItensClick(s); };
    b1->OnClick = [this](TObject *s) { b1Click(s); };
    b_fornecedor->OnClick = [this](TObject *s) { b_fornecedorClick(s); };
    b_legenda->OnClick = [this](TObject *s) { b_legendaClick(s); };
    combo_empresas->OnCloseUp = [this](TObject *s) { combo_empresasCloseUp(s); };
    b_cotacao->OnClick = [this](TObject *s) { b_cotacaoClick(s); };
    b_forma_pagamento->OnClick = [this](TObject *s) { b_forma_pagamentoClick(s); };
    b_AlteraQtde->OnClick = [this](TObject *s) { b_AlteraQtdeClick(s); };
    SpeedButton1->OnClick = [this](TObject *s) { SpeedButton1Click(s); };

    // Creation: the current company, its setting for the minimum level, and
    // the orders when a company is chosen.
    Q_Empresa->Open();
    combo_empresas->ReloadList();
    // The current company drives both the combo and the parameter lookup below. A value of 0 loads
    // no orders here; FormShow loads the list later.
    const double atual = EmpresaAtual().toDouble();
    combo_empresas->SetKeyValue(atual);
    Q_Parametros->ParamByName("CODIGO_EMPRESA").SetAsFloat(atual);
    Q_Parametros->Open();
    // A company without a parameter row counts as not using the minimum level. This must be
    // settled before CarregaOrdens, which reads usaMinimo_ to choose the SQL text.
    usaMinimo_ =
        !Q_Parametros->IsEmpty() && Q_Parametros->FieldByName("UTILIZA_ALCADA_MINIMO").AsInteger() == 1;
    if (atual != 0) CarregaOrdens(atual);
    // This screen is the owner, so the detail form lives exactly as long as the item query it is
    // bound to. It is kept for reuse and not created on each click.
    F_Aprovar_Compra_Detalhe_Novo_Item = CreateForm<TF_Aprovar_Compra_Detalhe_Novo_Item>(this);
}

TF_Aprovar_Compra_Detalhes_Novo::~TF_Aprovar_Compra_Detalhes_Novo() {
    F_Aprovar_Compra_Detalhe_Novo_Item = nullptr; // freed with this screen
    // The global is cleared only if it still points to this instance, so destroying one screen
    // does not wipe the pointer to another.
    if (F_Aprovar_Compra_Detalhes_Novo == this) F_Aprovar_Compra_Detalhes_Novo = nullptr;
}

// The query is closed before its text and parameter change, and the company is bound after the
// text, because the parameter belongs to the text in place.
void TF_Aprovar_Compra_Detalhes_Novo::CarregaOrdens(double Empresa) {
    Q_Ordem_Compra->Close();
    if (usaMinimo_) Q_Ordem_Compra->SetSQLText(compra::TextoOrdens(true));
    Q_Ordem_Compra->ParamByName("codigo_empresa").SetAsFloat(Empresa);
    Q_Ordem_Compra->Open();
}

// Selects the current company again on each showing and reloads the orders, except in the view
// mode, where the list was already filled by AbreOrdensDaNota and a reload would replace it.
// AbreOrdensDaNota therefore has to run before the form is shown.
void TF_Aprovar_Compra_Detalhes_Novo::FormShow(TObject *Sender) {
    TF_Single_Form::FormShow(Sender);
    aprova_item = false;
    Q_Empresa->Close();
    Q_Empresa->Open();
    combo_empresas->ReloadList();
    combo_empresas->SetKeyValue(EmpresaAtual().toDouble());
    if (!aprovacao_titulo) CarregaOrdens(EmpresaAtual().toDouble());
    // Called directly so that items, supplier and buttons match the list even when no orders were
    // loaded just above.
    Q_Ordem_CompraAfterScroll(Q_Ordem_Compra);
}

// Sets the starting state of the order buttons and of b1, which Q_Ordem_CompraAfterScroll then
// narrows by looking at the items. The view mode blocks approval and rejection here, but the
// quotation stays available for orders of type PC.
void TF_Aprovar_Compra_Detalhes_Novo::HabilitaOrdem() {
    const bool ha = !Vazio(Q_Ordem_Compra);
    B_AP_ORDEM->SetEnabled(ha && !aprovacao_titulo);
    B_NA_ORDEM->SetEnabled(ha && !aprovacao_titulo);
    b1->SetEnabled(ha && !aprovacao_titulo);
    // Direct orders have no quotation.
    b_cotacao->SetEnabled(ha && Q_Ordem_Compra->FieldByName("TIPO").AsString() == "PC");
}

// Loads the items of the focused order. Without an order both keys are bound as 0, so the query
// still reopens and does not keep the rows of the order shown before.
void TF_Aprovar_Compra_Detalhes_Novo::ReabreItens() {
    Q_Item_Compra->Close();
    const bool ha = !Vazio(Q_Ordem_Compra);
    Q_Item_Compra->ParamByName("ANO_ORDEM_COMPRA")
        .SetAsFloat(ha ? Q_Ordem_Compra->FieldByName("ANO_ORDEM_COMPRA").AsFloat() : 0);
    Q_Item_Compra->ParamByName("NUMERO_ORDEM_COMPRA")
        .SetAsFloat(ha ? Q_Ordem_Compra->FieldByName("NUMERO_ORDEM_COMPRA").AsFloat() : 0);
    Q_Item_Compra->Open();
    // Carries the change down to the requests and the item buttons, completing the chain from
    // order to item to request.
    Q_Item_CompraAfterScroll(Q_Item_Compra);
}

// The items must be reopened first, because the last part reads them. HabilitaOrdem must come
// before that part too, since it may enable b_cotacao and b1, and those settings would otherwise
// override the checks on the items.
void TF_Aprovar_Compra_Detalhes_Novo::Q_Ordem_CompraAfterScroll(data::TDataSet *) {
    ReabreItens();
    Q_Consulta_Fornecedor->Close();
    Q_Consulta_Fornecedor->ParamByName("CODIGO_FORNECEDOR")
        .SetAsFloat(Vazio(Q_Ordem_Compra) ? 0 : Q_Ordem_Compra->FieldByName("CODIGO_FORNECEDOR").AsFloat());
    Q_Consulta_Fornecedor->Open();
    b_fornecedor->SetEnabled(!Q_Consulta_Fornecedor->IsEmpty());
    HabilitaOrdem();
    // An order without items offers neither a quotation nor an item to reject, so what
    // HabilitaOrdem enabled is withdrawn.
    if (Vazio(Q_Item_Compra)) {
        b_cotacao->SetEnabled(false);
        b1->SetEnabled(false);
    } else if (!aprovacao_titulo) {
        // Only a stored 0 means rejected. An item with no value yet is excluded by the null tests
        // before the number is read, so it can still be rejected.
        const bool reprovado = Q_Item_Compra->FieldByName("APROVADO").Value().isValid() &&
                               !Q_Item_Compra->FieldByName("APROVADO").IsNull() &&
                               Q_Item_Compra->FieldByName("APROVADO").AsInteger() == 0;
        b1->SetVisible(!reprovado);
        b1->SetEnabled(!reprovado);
    }
}

// Looks up the requests by the item's material together with the purchase process of the order, so
// both datasets need a current row; otherwise all three keys are 0. The MATERIAL and ANO
// parameters keep their values afterwards, and SpeedButton1Click reads them back.
void TF_Aprovar_Compra_Detalhes_Novo::Q_Item_CompraAfterScroll(data::TDataSet *) {
    Q_Solicitacao->Close();
    const bool ha = !Vazio(Q_Item_Compra) && !Vazio(Q_Ordem_Compra);
    Q_Solicitacao->ParamByName("MATERIAL")
        .SetAsFloat(ha ? Q_Item_Compra->FieldByName("CODIGO_MATERIAL").AsFloat() : 0);
    Q_Solicitacao->ParamByName("ANO").SetAsFloat(ha ? Q_Ordem_Compra->FieldByName("ANO_PROCESSO").AsFloat()
                                                    : 0);
    Q_Solicitacao->ParamByName("NUMERO").SetAsFloat(
        ha ? Q_Ordem_Compra->FieldByName("NUMERO_PROCESSO").AsFloat() : 0);
    Q_Solicitacao->Open();
    const bool reprovado = ha && !Q_Item_Compra->FieldByName("APROVADO").IsNull() &&
                           Q_Item_Compra->FieldByName("APROVADO").AsInteger() == 0;
    // The two item buttons exclude each other: a rejected item shows only the approving one, while
    // an approved or undecided item shows only the rejecting one.
    b1->SetVisible(!reprovado);
    b_NaoAprovarItens->SetVisible(reprovado);
}

// Reloads the list if the chosen company differs from that of the focused order, or if aprova_item
// forces it. Choosing 0, for all companies, differs from an order of company 3 and so reloads.
// When no reload is needed, the details are still refreshed.
void TF_Aprovar_Compra_Detalhes_Novo::combo_empresasCloseUp(TObject *) {
    const double escolhida = combo_empresas->KeyValue().toDouble();
    if (!Vazio(Q_Ordem_Compra)) {
        if (escolhida != Q_Ordem_Compra->FieldByName("CODIGO_EMPRESA").AsFloat() || aprova_item)
            CarregaOrdens(escolhida);
        Q_Ordem_CompraAfterScroll(Q_Ordem_Compra);
    } else {
        CarregaOrdens(escolhida);
        Q_Ordem_CompraAfterScroll(Q_Ordem_Compra);
    }
}

// Creates the login dialog with the user name locked, so only the password can be entered. The
// guard frees the dialog and clears its global on both ways out. Callers must stop on an empty
// result, before they call a procedure.
QString TF_Aprovar_Compra_Detalhes_Novo::ConfirmaUsuario() {
    F_Login_Confirmacao = CreateForm<TF_Login_Confirmacao>(Application);
    auto libera = qScopeGuard([] { FreeAndNil(F_Login_Confirmacao); });
    F_Login_Confirmacao->Usuario->SetEnabled(false);
    F_Login_Confirmacao->ShowModal();
    if (!F_Login_Confirmacao->conectou) {
        MessageDlg("Usuário não permitido a usar este programa", mtError, {mbOK});
        // The quotation button stays off after a refusal until another order is scrolled to or an
        // approval call succeeds on a PC order.
        b_cotacao->SetEnabled(false);
        return {};
    }
    // The returned string is built before the guard runs, so it stays valid after the dialog is
    // freed.
    return F_Login_Confirmacao->Usuario->Text();
}

// Sends the decision to the database for the focused order; the caller has to make sure there is
// one and that the user was confirmed. It leaves the list row as it is, so any change there is up
// to the caller.
void TF_Aprovar_Compra_Detalhes_Novo::AprovaOrdem(const QString &usuario, int flag) {
    data::TStoredProc p;
    p.StoredProcName = "VORNA_MAT.APROVA_ORDEM_COMPRA";
    p.Params().Add("ANO_ORDEM_COMPRA#").SetAsFloat(Q_Ordem_Compra->FieldByName("ANO_ORDEM_COMPRA").AsFloat());
    p.Params()
        .Add("NUMERO_ORDEM_COMPRA#")
        .SetAsFloat(Q_Ordem_Compra->FieldByName("NUMERO_ORDEM_COMPRA").AsFloat());
    p.Params().Add("USUARIO#").SetAsString(usuario);
    p.Params().Add("FLAG#").SetAsFloat(flag);
    // The company comes from the order's own row and not from the combo, which may stand on 0 for
    // all companies.
    p.Params().Add("EMPRESA#").SetAsFloat(Q_Ordem_Compra->FieldByName("CODIGO_EMPRESA").AsFloat());
    p.ExecProc();
    if (Q_Ordem_Compra->FieldByName("TIPO").AsString() == "PC") b_cotacao->SetEnabled(true);
}

// Identifies the item by order year, order number and material code, all read before the items are
// reopened. Reopening fetches the stored decision and lets the scroll handler swap the item
// buttons.
void TF_Aprovar_Compra_Detalhes_Novo::AprovaItem(const QString &usuario, int flag) {
    data::TStoredProc p;
    p.StoredProcName = "VORNA_MAT.APROVA_ITEM_COMPRA";
    p.Params().Add("ANO_ORDEM#").SetAsFloat(Q_Item_Compra->FieldByName("ANO_ORDEM_COMPRA").AsFloat());
    p.Params().Add("NUMERO_ORDEM#").SetAsFloat(Q_Item_Compra->FieldByName("NUMERO_ORDEM_COMPRA").AsFloat());
    p.Params().Add("CODIGO_MATERIAL#").SetAsFloat(Q_Item_Compra->FieldByName("CODIGO_MATERIAL").AsFloat());
    p.Params().Add("USUARIO#").SetAsString(usuario);
    p.Params().Add("FLAG#").SetAsFloat(flag);
    p.ExecProc();
    ReabreItens();
    if (Q_Ordem_Compra->FieldByName("TIPO").AsString() == "PC") b_cotacao->SetEnabled(true);
}

// Signs the focused order, then asks the database whether that signature completed the approval. A
// completed order leaves the list; one that still needs signatures stays, with the new name added.
void TF_Aprovar_Compra_Detalhes_Novo::B_AP_ORDEMClick(TObject *) {
    if (Vazio(Q_Ordem_Compra)) return;
    const QString usuario = ConfirmaUsuario();
    if (usuario.isEmpty()) return;
    // The keys are kept in locals so that the status query asks for exactly the order being
    // signed.
    const double ano = Q_Ordem_Compra->FieldByName("ANO_ORDEM_COMPRA").AsFloat();
    const double numero = Q_Ordem_Compra->FieldByName("NUMERO_ORDEM_COMPRA").AsFloat();
    AprovaOrdem(usuario, 1);
    // The row in the grid was read before the procedure ran, so its APROVADO value may be out of
    // date and the status is read afresh.
    data::TQuery situacao;
    situacao.SetSQLText(
        "SELECT /*PRG #1478*/ APROVADO FROM VORNA_MAT.ORDEM_COMPRA\n"
        " WHERE ANO_ORDEM_COMPRA = CAST(:ANO AS NUMERIC) AND NUMERO_ORDEM_COMPRA = CAST(:NUMERO AS NUMERIC)");
    situacao.ParamByName("ANO").SetAsFloat(ano);
    situacao.ParamByName("NUMERO").SetAsFloat(numero);
    situacao.Open();
    // Anything but S, including a row that was not found, keeps the order in the list.
    if (situacao.IsEmpty() || situacao.FieldByName("APROVADO").AsString() != "S") {
        // Partly signed: the list shows who signed so far.
        const QString nomes = Q_Ordem_Compra->FieldByName("NOMES").AsString();
        Q_Ordem_Compra->Edit();
        // The first signer stands alone and later ones follow a separator: NOMES of USER1 signed
        // by USER2 becomes USER1; USER2.
        Q_Ordem_Compra->FieldByName("NOMES").SetAsString(nomes.isEmpty() ? usuario : nomes + "; " + usuario);
        Q_Ordem_Compra->FieldByName("APROVADO").SetAsString("PA");
        Q_Ordem_Compra->Post();
    } else {
        // With cached updates this removes the row from the local list only; the order's record is
        // not deleted from the table.
        Q_Ordem_Compra->Delete();
    }
}

// Rejects the whole order with flag 0. An empty list or a refused password returns before the
// procedure is reached, so nothing is written.
void TF_Aprovar_Compra_Detalhes_Novo::B_NA_ORDEMClick(TObject *) {
    if (Vazio(Q_Ordem_Compra)) return;
    const QString usuario = ConfirmaUsuario();
    if (usuario.isEmpty()) return;
    AprovaOrdem(usuario, 0);
}

// Approves the focused item, contrary to what the method's name suggests. CONTADOR is read after
// AprovaItem has reopened the items, so it reflects the decision just stored.
void TF_Aprovar_Compra_Detalhes_Novo::b_NaoAprovarItensClick(TObject *) {
    if (Vazio(Q_Item_Compra)) return;
    const QString usuario = ConfirmaUsuario();
    if (usuario.isEmpty()) return;
    AprovaItem(usuario, 1);
    if (!Vazio(Q_Item_Compra) && Q_Item_Compra->FieldByName("CONTADOR").AsInteger() == 1) {
        // Every decided item agrees: the order's row changes, reload and keep it focused.
        aprova_item = true;
        // The order number is remembered as text because the reload replaces the rows and loses
        // the current position; Locate uses it to return there.
        const QString ordem = Q_Ordem_Compra->FieldByName("ANO_NUMERO_ORDEM_COMPRA").AsString();
        // The company has normally not changed here, so without aprova_item the handler would skip
        // the reload.
        combo_empresasCloseUp(combo_empresas);
        Q_Ordem_Compra->Locate("ANO_NUMERO_ORDEM_COMPRA", ordem);
        aprova_item = false;
    }
}

// Rejects the focused item. The reopening inside AprovaItem then updates the buttons, hiding this
// one when the focused row is a rejected item.
void TF_Aprovar_Compra_Detalhes_Novo::b1Click(TObject *) {
    if (Vazio(Q_Item_Compra)) return;
    const QString usuario = ConfirmaUsuario();
    if (usuario.isEmpty()) return;
    AprovaItem(usuario, 0);
}

void TF_Aprovar_Compra_Detalhes_Novo::b_fornecedorClick(TObject *) {
    if (Vazio(Q_Ordem_Compra)) return;
    // The supplier code is read as a double and converted to a 64-bit integer, which is exact for
    // whole numbers up to 2 to the power of 53.
    aprovacao::ConsultaFornecedor(this, qint64(Q_Ordem_Compra->FieldByName("CODIGO_FORNECEDOR").AsFloat()));
}

void TF_Aprovar_Compra_Detalhes_Novo::b_legendaClick(TObject *) {
    F_Aprovar_Compra_Legenda = CreateForm<TF_Aprovar_Compra_Legenda>(Application);
    auto libera = qScopeGuard([] { FreeAndNil(F_Aprovar_Compra_Legenda); });
    F_Aprovar_Compra_Legenda->ShowModal();
}

// Swaps the order query to the text for delivered orders and binds company and invoice. If nothing
// is found, the view flag is left untouched and the caller gets false, so it can avoid showing the
// screen.
bool TF_Aprovar_Compra_Detalhes_Novo::AbreOrdensDaNota(double Empresa, double NotaEntrada) {
    Q_Ordem_Compra->Close();
    Q_Ordem_Compra->SetSQLText(compra::TextoOrdensEntregues());
    Q_Ordem_Compra->ParamByName("codigo_empresa").SetAsFloat(Empresa);
    Q_Ordem_Compra->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(NotaEntrada);
    Q_Ordem_Compra->Open();
    if (Q_Ordem_Compra->IsEmpty()) {
        Application->MessageBox("Ordem de Compra indisponível ou não encontrada!", ".:: Aviso ::.",
                                MB_ICONWARNING);
        return false;
    }
    // The flag is set after Open, so a scroll handler run by that Open could still have enabled
    // the buttons. They are therefore switched off by hand here, and HabilitaOrdem keeps them off
    // on later scrolls.
    aprovacao_titulo = true;
    B_AP_ORDEM->SetEnabled(false);
    B_NA_ORDEM->SetEnabled(false);
    b1->SetEnabled(false);
    return true;
}

// Places the legend as one label per line. The texts and colours are fixed here, apart from
// compra::CorOrdem and compra::CorItem which colour the grids, so a colour changed there must be
// changed here too.
TF_Aprovar_Compra_Legenda::TF_Aprovar_Compra_Legenda(TComponent *AOwner) : TF_Single_Form(AOwner) {
    SetName("F_Aprovar_Compra_Legenda");
    SetCaption("Legenda");
    SetWidth(320);
    SetHeight(260);
    struct Linha {
        const char *texto;
        TColor cor;
    };
    const Linha linhas[] = {{"Ordem de Compra", clBlack}, {"Aguardando Aprovação", clBlack},
                            {"Em Aprovação", clBlue},     {"Em Aprovação com Itens Não Aprovado", clPurple},
                            {"Não Aprovado", clRed},      {"Itens da Compra", clBlack},
                            {"Aprovado", clBlack},        {"Não Aprovado", clRed}};
    // Lines start at 44 and step by 22, so the eighth label sits at 198 and ends at 214, inside
    // the form height of 260. The counter is raised before use, giving names from Label1 to
    // Label8.
    int y = 44, i = 0;
    for (const Linha &l : linhas) {
        auto *r = Make<TLabel>(this, QString("Label%1").arg(++i), this);
        r->SetCaption(QString::fromUtf8(l.texto));
        r->Font()->SetColor(l.cor);
        r->SetBounds(16, y, 280, 16);
        y += 22;
    }
}

// Needs both an order and an item. The guard frees the form and clears its global once the modal
// call ends, also if it throws.
void TF_Aprovar_Compra_Detalhes_Novo::b_cotacaoClick(TObject *) {
    if (Vazio(Q_Ordem_Compra) || Vazio(Q_Item_Compra)) return;
    F_Cotacao_Novo = CreateForm<TF_Cotacao_Novo>(Application);
    auto libera = qScopeGuard([] { FreeAndNil(F_Cotacao_Novo); });
    F_Cotacao_Novo->ShowModal();
}

// Both order keys must be bound before Q_Pagamento is opened, and it is opened before the form is
// shown, so the grid appears already filled.
void TF_Aprovar_Compra_Detalhes_Novo::b_forma_pagamentoClick(TObject *) {
    if (Vazio(Q_Ordem_Compra)) return;
    F_Aprovar_Compra_Detalhes_Pagamento = CreateForm<TF_Aprovar_Compra_Detalhes_Pagamento>(Application);
    auto libera = qScopeGuard([] { FreeAndNil(F_Aprovar_Compra_Detalhes_Pagamento); });
    F_Aprovar_Compra_Detalhes_Pagamento->Q_Pagamento->ParamByName("ano_ordem")
        .SetAsFloat(Q_Ordem_Compra->FieldByName("ANO_ORDEM_COMPRA").AsFloat());
    F_Aprovar_Compra_Detalhes_Pagamento->Q_Pagamento->ParamByName("numero_ordem")
        .SetAsFloat(Q_Ordem_Compra->FieldByName("NUMERO_ORDEM_COMPRA").AsFloat());
    F_Aprovar_Compra_Detalhes_Pagamento->Q_Pagamento->Open();
    F_Aprovar_Compra_Detalhes_Pagamento->ShowModal();
}

// The detail form edits the row of Q_Item_Compra itself, so posting there triggers the BeforePost
// handler that recomputes the total. The pointer is tested because the destructor of this screen
// clears it.
void TF_Aprovar_Compra_Detalhes_Novo::b_AlteraQtdeClick(TObject *) {
    if (Vazio(Q_Item_Compra) || !F_Aprovar_Compra_Detalhe_Novo_Item) return;
    F_Aprovar_Compra_Detalhe_Novo_Item->AlteraRegistro(Q_Item_Compra);
}

// Fills the filters of the purchase history form from the current order, item and request, then
// presses its buttons from code. The form is freed when this method returns, so whatever the
// clicks start has to finish within them.
void TF_Aprovar_Compra_Detalhes_Novo::SpeedButton1Click(TObject *) {
    if (!Q_Ordem_Compra->Active()) return;
    F_Historico_Consumo_Compras = CreateForm<TF_Historico_Consumo_Compras>(Application);
    auto libera = qScopeGuard([] { FreeAndNil(F_Historico_Consumo_Compras); });
    TF_Historico_Consumo_Compras *h = F_Historico_Consumo_Compras;
    const QDate emissao = Q_Ordem_Compra->FieldByName("DATA_EMISSAO").AsDateTime().date();
    // Year and material come from the parameters last bound by Q_Item_CompraAfterScroll, so they
    // are available even if no request was found. The request number needs a row and stays empty
    // without one.
    const QString ano = QString::number(qint64(Q_Solicitacao->ParamByName("ANO").Value.toDouble()));
    const QString numero =
        Q_Solicitacao->IsEmpty() ? QString() : Q_Solicitacao->FieldByName("NUMERO_SOLICITACAO").AsString();
    // The conversion to an integer keeps all digits: QString::number on the double 1234567 would
    // give 1.23457e+06.
    h->Edit1->SetText(QString::number(qint64(Q_Solicitacao->ParamByName("MATERIAL").Value.toDouble())));
    h->Edit2->SetText(Q_Ordem_Compra->FieldByName("CODIGO_EMPRESA").AsString());
    // The period covers the six months up to the issue date. addMonths falls back to the last
    // valid day, so 31 August leads to the last day of February.
    h->DateEdit1->SetDate(emissao.addMonths(-6));
    h->DateEdit2->SetDate(emissao);
    h->Edit_Ano_Sol_Inicial->SetText(ano);
    h->Edit_Ano_Sol_Final->SetText(ano);
    h->Edit_Numero_Sol_Inicial->SetText(numero);
    h->Edit_Numero_Sol_Final->SetText(numero);
    // The filters must all be set before these clicks, and the result is opened only if the form's
    // own request query returned rows.
    h->SpeedButton2->Click();
    h->Button1->Click();
    if (!h->Q_Solicitacao->IsEmpty()) h->B_Visualiza->Click();
}
