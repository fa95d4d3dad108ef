/*
 * Builds a read-only detail window for one receivable title and fills it each time it is shown.
 * The constructor creates four queries, binds them to a header, three tabbed grids and a totals
 * footer, and opens none of them. FormShow picks the title key, opens Q_Detalhes first, and from
 * its row or from the caller's keys derives the parameters of the other three. The flag
 * titulo_historico selects the key source in FormShow and the target of the title button, so it
 * and its two keys must be set before the window is shown.
 */
#include "payables/approval/U_AprovacaoTituloPagarDetalhe.h"

#include "frame/U_Rotinas_Banco.h"
#include "payables/approval/U_AprovacaoTituloPagar.h"

#include <QScopeGuard>

using namespace ui;

TF_AprovacaoTituloPagarDetalhe *F_AprovacaoTituloPagarDetalhe = nullptr;

namespace {

// Creates a read-only grid that fills its parent. The owner dono and the visual parent pai are
// separate because the form owns the grid while a tab sheet displays it. Only the fields listed in
// colunas get a column here, in list order; captions are decoded as UTF-8 for their accents, while
// field names are plain ASCII.
TDBGrid *Grade(TComponent *dono, TWinControl *pai, const char *nome, data::TDataSource *ds,
               std::initializer_list<std::pair<const char *, const char *>> colunas) {
    auto *g = Make<TDBGrid>(dono, QString::fromLatin1(nome), pai);
    g->SetAlign(alClient);
    g->SetDataSource(ds);
    g->SetReadOnly(true);
    // Clears just the editing bit and leaves the grid's other options as they were.
    g->SetOptions(g->Options() & ~unsigned(dgEditing));
    for (const auto &[campo, titulo] : colunas) {
        TColumn *c = g->Columns()->Add();
        c->SetFieldName(QString::fromLatin1(campo));
        c->Title()->SetCaption(QString::fromUtf8(titulo));
    }
    return g;
}

// Sets a two-decimal money format on the named fields. A name the dataset lacks is skipped, so a
// changed SELECT list does not break the call.
void Formata(data::TDataSet *d, std::initializer_list<const char *> campos) {
    for (const char *n : campos)
        if (data::TField *f = d->FindField(QString::fromLatin1(n))) f->DisplayFormat = "##,###,##0.00";
}

} // namespace

TF_AprovacaoTituloPagarDetalhe::TF_AprovacaoTituloPagarDetalhe(TComponent *AOwner) : TF_Consult_Form(AOwner) {
    SetName("F_AprovacaoTituloPagarDetalhe");
    SetCaption("Detalhes da Devolução");
    SetWidth(900);
    SetHeight(480);
    // A title can be tied to several orders, so MIN picks the lowest order number and keeps the
    // result at one row per title; with orders 310 and 295 it yields 295. The same subquery feeds
    // NOTAS_PEDIDO, so both columns speak of the same order, and a title tied to no order gets
    // NULL. AGENTE pads the code to eight places: 123 becomes "00000123 - " plus the name.
    Q_Detalhes = componentes_.Query(
        "Q_Detalhes",
        "SELECT R.SEQUENCIAL_TITULO_RECEBER, R.NUMERO_TITULO,\n"
        "       (SELECT MIN(RT.SEQUENCIAL_PEDIDO) FROM VORNA_FIN.RELACIONAMENTO_TITULO_RECEBER RT\n"
        "         WHERE RT.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER) AS SEQUENCIAL_PEDIDO,\n"
        "       LPAD(CAST(R.CODIGO_REPRESENTANTE AS varchar), 8, '0') || ' - ' || REP.RAZAO_SOCIAL AS AGENTE,\n"
        "       SUBSTR(VORNA_VEN.NOTAS_PEDIDO((SELECT MIN(RT.SEQUENCIAL_PEDIDO)\n"
        "         FROM VORNA_FIN.RELACIONAMENTO_TITULO_RECEBER RT\n"
        "         WHERE RT.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER)), 1, 100) AS NOTA_SAIDA\n"
        "  FROM VORNA_FIN.TITULO_RECEBER R\n"
        "  LEFT JOIN VORNA_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE\n"
        " WHERE R.SEQUENCIAL_TITULO_RECEBER = CAST(:sequencial_titulo_receber AS numeric)");
    // The left joins keep an instruction that has no remittance, return or matching description.
    // The instruction key breaks ties between instructions of the same date, so their order is
    // stable.
    Q_Instrucao = componentes_.Query(
        "Q_Instrucao",
        "SELECT I.DATA, I.USUARIO_CRIACAO AS USUARIO, C.DESCRICAO, I.COMPLEMENTO,\n"
        "       SUBSTR(I.OBSERVACAO, 1, 250) AS OBSERVACAO_MOSTRAR, RM.NUMERO_REMESSA, RM.DATA AS DATA_REMESSA,\n"
        "       RT.DATA AS DATA_RETORNO\n"
        "  FROM VORNA_FIN.INSTRUCAO_TITULO I\n"
        "  LEFT JOIN VORNA_FIN.INSTRUCAO_COBRANCA C ON C.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA\n"
        "  LEFT JOIN VORNA_FIN.REMESSA RM ON RM.SEQUENCIAL_REMESSA = I.SEQUENCIAL_REMESSA\n"
        "  LEFT JOIN VORNA_FIN.RETORNO RT ON RT.SEQUENCIAL_RETORNO = I.SEQUENCIAL_RETORNO\n"
        " WHERE I.SEQUENCIAL_TITULO_RECEBER = CAST(:SEQUENCIAL_TITULO_RECEBER AS numeric)\n"
        " ORDER BY I.DATA, I.SEQUENCIAL_INSTRUCAO_RECEBER");
    // Items with a null or zero discount are left out. SUM OVER () repeats the total on each
    // remaining row: discounts of 10 and 25 give DESCONTO_TOTAL 35 on both. DESCONTO_COMISSAO is
    // computed per order, not per item, so the same amount appears on each row and must not be
    // added up over the rows. An entry whose commission kind is missing or has no OPERACAO counts
    // as 'D'.
    Q_Comissao = componentes_.Query(
        "Q_Comissao",
        "SELECT P.DESCRICAO AS PRODUTO, I.QUANTIDADE_DEVOLVIDA, I.DESCONTO,\n"
        "       SUM(I.DESCONTO) OVER () AS DESCONTO_TOTAL, M.DESCRICAO AS MOTIVO,\n"
        "       COALESCE((SELECT SUM(CA.VALOR) FROM VORNA_FIN.CONTA_CORRENTE_AGENTE CA\n"
        "          LEFT JOIN VORNA_FIN.ESPECIE_COMISSAO EC ON EC.ID_ESPECIE_COMISSAO = CA.ID_ESPECIE_COMISSAO\n"
        "         WHERE CA.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO AND COALESCE(EC.OPERACAO, 'D') = 'D'), 0)\n"
        "         AS DESCONTO_COMISSAO,\n"
        "       CASE I.TIPO_DEVOLUCAO WHEN 'D' THEN 'Devolução' WHEN 'B' THEN 'Bonificação'\n"
        "         WHEN 'Q' THEN 'Quebra de Peso' WHEN 'R' THEN 'Refaturamento' END AS TIPO\n"
        "  FROM VORNA_VEN.ITEM_PEDIDO I\n"
        "  LEFT JOIN VORNA_VEN.PRODUTO P ON P.CODIGO_PRODUTO = I.CODIGO_PRODUTO\n"
        "  LEFT JOIN VORNA_VEN.MOTIVO_DEVOLUCAO_VENDA M ON M.ID_MOTIVO_DEVOLUCAO_VENDA = "
        "I.ID_MOTIVO_DEVOLUCAO_VENDA\n"
        " WHERE I.SEQUENCIAL_PEDIDO = CAST(:sequencial_pedido AS numeric) AND COALESCE(I.DESCONTO, 0) <> 0\n"
        " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO");
    // Any TIPO_LIBERACAO other than 'D', null included, is treated as a credit. The window sums
    // repeat the totals on each row, which lets the footer read them from whichever row is
    // current. A credit with base 1000 and value 50 plus a debit of 20 give VALOR_PEDIDO 1000,
    // VALOR_COMISSAO 50 and EXTORNO_COMISSAO 20; the debit's base is not counted.
    Q_ContaCorrente = componentes_.Query(
        "Q_ContaCorrente",
        "SELECT CASE WHEN C.TIPO_LIBERACAO = 'D' THEN 'D' ELSE 'C' END AS TIPO, C.DATA_CRIACAO, C.USUARIO,\n"
        "       C.DATA, C.DOCUMENTO, C.VALOR, C.VALOR_BASE, C.ALIQUOTA,\n"
        "       SUM(CASE WHEN C.TIPO_LIBERACAO = 'D' THEN 0 ELSE C.VALOR_BASE END) OVER () AS VALOR_PEDIDO,\n"
        "       SUM(CASE WHEN C.TIPO_LIBERACAO = 'D' THEN 0 ELSE C.VALOR END) OVER () AS VALOR_COMISSAO,\n"
        "       SUM(CASE WHEN C.TIPO_LIBERACAO = 'D' THEN C.VALOR ELSE 0 END) OVER () AS EXTORNO_COMISSAO\n"
        "  FROM VORNA_FIN.CONTA_CORRENTE_AGENTE C\n"
        " WHERE C.SEQUENCIAL_PEDIDO = CAST(:sequencial_pedido AS numeric)\n"
        " ORDER BY C.DATA_CRIACAO, C.ID_CONTA_CORRENTE_AGENTE");
    data::TDataSource *dsDetalhes = componentes_.Fonte("DS_Detalhes", Q_Detalhes);
    auto *cabecalho = Make<TPanel>(this, "Panel1", this);
    cabecalho->SetAlign(alTop);
    cabecalho->SetHeight(48);
    int x = 8;
    // Caption and value pairs step 210 pixels, so they start at 8, 218, 428 and 638. The last
    // value ends at 838, inside the form's width of 900; a fifth pair would not fit.
    for (const auto &[campo, texto] : std::initializer_list<std::pair<const char *, const char *>>{
             {"SEQUENCIAL_PEDIDO", "Pedido"}, {"NOTA_SAIDA", "Nota Fiscal"}, {"NUMERO_TITULO", "Título"},
             {"AGENTE", "Agente"}}) {
        auto *l = Make<TLabel>(this, QStringLiteral("lb_") + QString::fromLatin1(campo), cabecalho);
        l->SetCaption(QString::fromUtf8(texto));
        l->SetBounds(x, 4, 120, 13);
        auto *t = Make<TDBText>(this, QStringLiteral("db_") + QString::fromLatin1(campo), cabecalho);
        t->SetDataSource(dsDetalhes);
        t->SetDataField(QString::fromLatin1(campo));
        t->SetBounds(x, 22, 200, 17);
        x += 210;
    }
    PageControl1 = Make<TPageControl>(this, "PageControl1", this);
    PageControl1->SetAlign(alClient);
    // Captures PageControl1 by reference through this, so it may be called only after the page
    // control has been created.
    auto pagina = [&](const char *nome, const char *texto) {
        auto *t = Make<TTabSheet>(this, QString::fromLatin1(nome), PageControl1);
        t->SetCaption(QString::fromUtf8(texto));
        return t;
    };
    tsInstrucoes = pagina("tsInstrucoes", "Instruções");
    tsItens = pagina("tsItens", "Itens Devolvidos");
    tsContaCorrente = pagina("tsContaCorrente", "Conta Corrente");
    gridInstrucao = Grade(this, tsInstrucoes, "gridInstrucao", componentes_.Fonte("DS_Instrucao", Q_Instrucao),
                          {{"DATA", "Data"}, {"USUARIO", "Usuário"}, {"DESCRICAO", "Descrição"},
                           {"COMPLEMENTO", "Complemento"}, {"OBSERVACAO_MOSTRAR", "Observação"}});
    gridComissao = Grade(this, tsItens, "gridComissao", componentes_.Fonte("DS_Comissao", Q_Comissao),
                         {{"PRODUTO", "Produto"}, {"QUANTIDADE_DEVOLVIDA", "Qtd Devolvida"}, {"DESCONTO", "Desconto"},
                          {"MOTIVO", "Motivo"}, {"DESCONTO_COMISSAO", "Desc. Comissão"}, {"TIPO", "Tipo"}});
    // Kept in a variable because the grid and the totals footer share this source; the footer then
    // follows the grid's current row.
    data::TDataSource *dsConta = componentes_.Fonte("DS_ContaCorrente", Q_ContaCorrente);
    gridContaCorrente = Grade(this, tsContaCorrente, "gridContaCorrente", dsConta,
                              {{"TIPO", "Tipo"}, {"DATA_CRIACAO", "Data Criação"}, {"USUARIO", "Usuário"},
                               {"DATA", "Liberação"}, {"DOCUMENTO", "Documento"}, {"VALOR", "Comissão"},
                               {"VALOR_BASE", "Valor Base"}, {"ALIQUOTA", "Alíquota"}});
    auto *rodape = Make<TPanel>(this, "PanelTotais", tsContaCorrente);
    rodape->SetAlign(alBottom);
    rodape->SetHeight(40);
    x = 8;
    // Reuses x, reset to 8, with a step of 160: the totals start at 8, 168 and 328.
    for (const auto &[campo, texto] : std::initializer_list<std::pair<const char *, const char *>>{
             {"VALOR_PEDIDO", "Total Valor Base"}, {"VALOR_COMISSAO", "Comissão"},
             {"EXTORNO_COMISSAO", "Extorno Comissão"}}) {
        auto *l = Make<TLabel>(this, QStringLiteral("lb_") + QString::fromLatin1(campo), rodape);
        l->SetCaption(QString::fromUtf8(texto));
        l->SetBounds(x, 4, 120, 13);
        auto *t = Make<TDBText>(this, QStringLiteral("db_") + QString::fromLatin1(campo), rodape);
        t->SetDataSource(dsConta);
        t->SetDataField(QString::fromLatin1(campo));
        t->SetBounds(x, 20, 120, 17);
        x += 160;
    }
    // Formats are applied in AfterOpen because they are set on the dataset's fields, and FormShow
    // closes and reopens the query at each showing.
    Q_Comissao->AfterOpen = [](data::TDataSet *d) {
        Formata(d, {"QUANTIDADE_DEVOLVIDA", "DESCONTO", "DESCONTO_TOTAL", "DESCONTO_COMISSAO"});
    };
    Q_ContaCorrente->AfterOpen = [](data::TDataSet *d) {
        Formata(d, {"VALOR", "VALOR_BASE", "ALIQUOTA", "VALOR_PEDIDO", "VALOR_COMISSAO", "EXTORNO_COMISSAO"});
    };

    b_detalhe = NewToolButton(this, ToolBar1, "b_detalhe", "&Título Receber", "Título Receber");
    b_imprime = NewToolButton(this, ToolBar1, "b_imprime", "&Pedido", "Pedido");
    auto *menu = Make<TPopupMenu>(this, "PopupMenu1");
    TituloReceber1 = AddItem(this, menu, "TituloReceber1", "Título Receber", "Ctrl+T");
    Pedido1 = AddItem(this, menu, "Pedido1", "Pedido", "Ctrl+P"); // no effect, as designed
    PopupMenu = menu;
    b_detalhe->OnClick = [this](TObject *s) { b_detalheClick(s); };
    // Goes through the button's Click rather than calling the handler, so menu and button share
    // one path.
    TituloReceber1->OnClick = [this](TObject *) { b_detalhe->Click(); };
    b_imprime->OnClick = [this](TObject *s) { b_imprimeClick(s); };
}

// Reloads all four queries for the current title. The order matters: Q_Detalhes must be open
// before its row can supply the title and order keys of the rest.
void TF_AprovacaoTituloPagarDetalhe::FormShow(TObject *Sender) {
    TF_Consult_Form::FormShow(Sender);
    QVariant titulo, pedido;
    // In the normal case the key comes from the current row of the approval form's Q_Titulo. If
    // that form does not exist, the key stays an empty QVariant.
    if (!titulo_historico) {
        titulo = F_AprovacaoTituloPagar ? F_AprovacaoTituloPagar->Q_Titulo->FieldByName("SEQUENCIAL_TITULO_RECEBER").Value()
                                        : QVariant();
    } else {
        titulo = TituloHistorico;
    }
    Q_Detalhes->Close();
    Q_Detalhes->ParamByName("sequencial_titulo_receber").SetValue(titulo);
    Q_Detalhes->Open();
    // Close precedes each parameter change so that Open runs the query again with the new key
    // instead of keeping the earlier rows.
    Q_Instrucao->Close();
    Q_Instrucao->ParamByName("SEQUENCIAL_TITULO_RECEBER")
        .SetValue(titulo_historico ? titulo : Q_Detalhes->FieldByName("SEQUENCIAL_TITULO_RECEBER").Value());
    Q_Instrucao->Open();
    // For a historic title the caller's order is used as given, and it may differ from the lowest
    // order number that Q_Detalhes finds.
    pedido = titulo_historico ? QVariant(PedidoHistorico) : Q_Detalhes->FieldByName("SEQUENCIAL_PEDIDO").Value();
    for (data::TQuery *q : {Q_Comissao, Q_ContaCorrente}) {
        q->Close();
        q->ParamByName("sequencial_pedido").SetValue(pedido);
        q->Open();
    }
    // Returns to the first tab, since the form may be shown again after the user left another one
    // active.
    PageControl1->SetActivePage(tsInstrucoes);
    // The order button works only outside historic mode, where the order comes from Q_Detalhes.
    b_imprime->SetEnabled(!titulo_historico);
}

// Outside historic mode the approval form opens the title, and nothing happens if that form is
// absent. In historic mode the key given by the caller is opened directly.
void TF_AprovacaoTituloPagarDetalhe::b_detalheClick(TObject *) {
    if (!titulo_historico) {
        if (F_AprovacaoTituloPagar) F_AprovacaoTituloPagar->ChamaTelaTituloReceber();
        return;
    }
    aprovacao::ConsultaTituloReceber(this, TituloHistorico);
}

// The sales order behind the returned goods, read-only.
void TF_AprovacaoTituloPagarDetalhe::b_imprimeClick(TObject *) {
    // The null test covers a title that exists but is tied to no order, where MIN returned NULL.
    if (Q_Detalhes->IsEmpty() || Q_Detalhes->FieldByName("SEQUENCIAL_PEDIDO").IsNull()) return;
    aprovacao::ConsultaPedido(this, Q_Detalhes->FieldByName("SEQUENCIAL_PEDIDO").AsLargeInt());
}
