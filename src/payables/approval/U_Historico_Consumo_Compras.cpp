/*
 * Searches purchase requests by filter, lets the user mark rows in a grid and prints a consumption
 * history for the marked ones. The search fills Q_Solicitacao; Relatorio walks it, collects the
 * keys of the marked rows and opens a report restricted to them, which Imprime previews or prints.
 * Within the report, each request row triggers DetalheAntes, which reopens the month, stock,
 * purchase and order queries for that row's material before the bands are drawn. Search and keys
 * share one numeric form of the request number, year times 1000000 plus number.
 */
#include "payables/approval/U_Historico_Consumo_Compras.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_PesquisaGlobal.h"
#include "payables/approval/CompraLista.h"
#include "platform/ui/Dialogs.h"

#include <QScopeGuard>

using namespace ui;
using namespace report;

TF_Rel_Historico_Consumo_Compras *F_Rel_Historico_Consumo_Compras = nullptr;
TF_Historico_Consumo_Compras *F_Historico_Consumo_Compras = nullptr;

namespace {

const char *const kQuantidade = "##,###,###,##0.00";

QString Formata(double v) {
    return data::FormatFloat(kQuantidade, v);
}

} // namespace

// Year 2024 and number 15 give 2024 * 1000000 + 15 = 2024000015, so comparing two keys compares
// the years first. This holds while the number stays within 0 to 999999; 1000000 would land on the
// first key of the next year. Blank or non-numeric text counts as 0. The SQL of Q_Solicitacao
// repeats the same formula, and the two must change together.
qint64 NumeroSolicitacao(const QString &Ano, const QString &Numero) {
    return Ano.trimmed().toLongLong() * 1000000 + Numero.trimmed().toLongLong();
}

// Creates the queries and lays out the bands without opening anything: Restringe has to add the
// keys to Q_Relatorio first, and the other queries get their parameters row by row in
// DetalheAntes.
TF_Rel_Historico_Consumo_Compras::TF_Rel_Historico_Consumo_Compras() {
    Name = "F_Rel_Historico_Consumo_Compras";
    ReportTitle = "Solicitação de Compras";
    QRLabel1->Caption = ReportTitle;
    // WHERE 1 = 1 is there so that Restringe can append its condition with a plain AND.
    Q_Relatorio = componentes_.Query(
        "Q_Relatorio",
        "SELECT V.*, '(' || TO_CHAR(E.CODIGO_EMPRESA, 'FM09') || ') ' || E.RAZAO_SOCIAL AS RAZAO_SOCIAL\n"
        "  FROM VORNA_MAT.V_HISTORICO_CONSUMO_COMPRA V\n"
        "  JOIN VORNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = V.CODIGO_EMPRESA\n"
        " WHERE 1 = 1\n");
    // Adds up the outgoing stock of all the company's stockrooms by month, newest month first. A
    // month without balance rows is simply absent from the result.
    Q_Mes = componentes_.Query(
        "Q_Mes",
        "SELECT DATE_TRUNC('month', S.DATA_SALDO)::DATE AS MES, SUM(S.QUANTIDADE_SAIDA) AS QUANTIDADE\n"
        "  FROM VORNA_MAT.SALDO_ESTOQUE S\n"
        "  JOIN VORNA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = S.CODIGO_ALMOXARIFADO\n"
        " WHERE A.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC) AND S.CODIGO_MATERIAL = CAST(:MATERIAL AS "
        "NUMERIC)\n"
        " GROUP BY 1 ORDER BY 1 DESC");
    Q_Dados = componentes_.Query(
        "Q_Dados", "SELECT M.ESTOQUE_MINIMO, M.LEAD_TIME,\n"
                   "       VORNA_MAT.ESTOQUE_ATUAL(M.CODIGO_MATERIAL, LOCALTIMESTAMP, CAST(:EMPRESA AS "
                   "NUMERIC)) AS ESTOQUE_ATUAL\n"
                   "  FROM VORNA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = CAST(:material AS NUMERIC)");
    // The inner join on ORDEM_COMPRA_ENTREGUE keeps only receipts recorded as a delivery of the
    // same order. The search is by material alone, so purchases of other companies count too. The
    // seller falls back to the supplier's trade name when the process has no participant row or no
    // seller in it.
    Q_Ultima_Compra = componentes_.Query(
        "Q_Ultima_Compra",
        "SELECT O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA AS ORDEM_COMPRA, N.DATA_ENTRADA, F.CGC,\n"
        "       SUBSTR(F.RAZAO_SOCIAL, 1, 40) AS RAZAO_SOCIAL, O.PREVISAO_ENTREGA, I.VALOR_UNITARIO, "
        "I.QUANTIDADE,\n"
        "       F.FONE, COALESCE(PC.VENDEDOR, F.NOME_FANTASIA) AS VENDEDOR\n"
        "  FROM VORNA_MAT.ITEM_ENTRADA I\n"
        "  JOIN VORNA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
        "  JOIN VORNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
        "  JOIN VORNA_MAT.ORDEM_COMPRA O ON O.ANO_ORDEM_COMPRA = I.ANO_ORDEM_COMPRA\n"
        "   AND O.NUMERO_ORDEM_COMPRA = I.NUMERO_ORDEM_COMPRA\n"
        "  JOIN VORNA_MAT.ORDEM_COMPRA_ENTREGUE E ON E.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND E.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND E.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA\n"
        "  LEFT JOIN VORNA_MAT.PARTICIPANTE_COMPRA PC ON PC.ANO_PROCESSO = O.ANO_PROCESSO\n"
        "   AND PC.NUMERO_PROCESSO = O.NUMERO_PROCESSO AND PC.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR\n"
        " WHERE I.CODIGO_MATERIAL = CAST(:material AS NUMERIC)\n"
        " ORDER BY N.DATA_ENTRADA DESC LIMIT 3");
    // The four newest, ordered before they are limited.
    Q_Ultimo_Pedido = componentes_.Query(
        "Q_Ultimo_Pedido",
        "SELECT DATA, QUANTIDADE, SITUACAO FROM (\n"
        "  SELECT S.DATA, S.QUANTIDADE,\n"
        "         'PEDIDOS SEM PROCESSO, SOLICITAÇÃO Nº:' || S.ANO_SOLICITACAO || '/' || "
        "S.NUMERO_SOLICITACAO AS SITUACAO\n"
        "    FROM VORNA_MAT.SOLICITACAO_COMPRA S\n"
        "   WHERE S.CODIGO_MATERIAL = CAST(:material AS NUMERIC) AND S.ANO_PROCESSO IS NULL\n"
        "  UNION ALL\n"
        "  SELECT O.DATA_EMISSAO, SUM(S.QUANTIDADE),\n"
        "         'ORDEM_COMPRA NÃO ENTREGUE, Nº:' || O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA\n"
        "    FROM VORNA_MAT.SOLICITACAO_COMPRA S\n"
        "    JOIN VORNA_MAT.ORDEM_COMPRA O ON O.ANO_PROCESSO = S.ANO_PROCESSO AND O.NUMERO_PROCESSO = "
        "S.NUMERO_PROCESSO\n"
        "   WHERE S.CODIGO_MATERIAL = CAST(:material AS NUMERIC)\n"
        "     AND EXISTS (SELECT 1 FROM VORNA_MAT.ITEM_COMPRA I WHERE I.ANO_ORDEM_COMPRA = "
        "O.ANO_ORDEM_COMPRA\n"
        "                   AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA AND I.CODIGO_MATERIAL = "
        "S.CODIGO_MATERIAL)\n"
        "     AND NOT EXISTS (SELECT 1 FROM VORNA_MAT.ORDEM_COMPRA_ENTREGUE E WHERE E.ANO_ORDEM_COMPRA = "
        "O.ANO_ORDEM_COMPRA\n"
        "                       AND E.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA)\n"
        "   GROUP BY O.DATA_EMISSAO, O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA) X\n"
        " ORDER BY DATA DESC LIMIT 4");
    // The report advances over this query, one detail band for each request row.
    DataSet = Q_Relatorio;

    DetailBand1 = AddBand(TBandType::rbDetail, "DetailBand1");
    DetailBand1->Height = 62;
    struct Rotulo {
        const char *texto;
        double x, y;
    };
    const Rotulo rotulos[] = {{"Empresa:", 0, 0},
                              {"Solicitante:", 100, 0},
                              {"Material:", 0, 5},
                              {"Grupo:", 0, 10},
                              {"Família:", 100, 10},
                              {"Solicitação:", 0, 15},
                              {"Data:", 60, 15},
                              {"Data de Necessidade:", 110, 15},
                              {"Quantidade:", 0, 20},
                              {"ICMS Entrada:", 0, 25},
                              {"IPI Entrada:", 45, 25},
                              {"ICMS Saída:", 90, 25},
                              {"IPI Saída:", 135, 25},
                              {"Observação:", 0, 30},
                              {"Consumo nos últimos 6 meses", 0, 36},
                              {"Média de Consumo:", 0, 50},
                              {"Est. Mínimo:", 60, 50},
                              {"Qtd Estoque:", 110, 50},
                              {"Lead Time:", 0, 55}};
    // The counter is incremented before use, so the 19 labels become QRLabel11 to QRLabel29. It
    // keeps running into the purchase headings below, which take QRLabel30 to QRLabel35, so the
    // names do not repeat.
    int n = 10;
    for (const Rotulo &r : rotulos)
        DetailBand1->AddLabel(QString("QRLabel%1").arg(++n), r.texto, r.x, r.y);
    DetailBand1->AddDBText("QRDBText1", Q_Relatorio, "RAZAO_SOCIAL", 18, 0, 80);
    DetailBand1->AddDBText("QRDBText2", Q_Relatorio, "SOLICITANTE", 122, 0, 70);
    DetailBand1->AddDBText("QRDBText3", Q_Relatorio, "CODIGO_MATERIAL", 18, 5, 18);
    DetailBand1->AddDBText("QRDBText4", Q_Relatorio, "NOME_MATERIAL", 38, 5, 150);
    DetailBand1->AddDBText("QRDBText5", Q_Relatorio, "GRUPO", 18, 10, 80);
    DetailBand1->AddDBText("QRDBText6", Q_Relatorio, "FAMILIA", 118, 10, 70);
    // Created empty, like the average, minimum, stock and lead time labels below; DetalheAntes
    // fills them for each request.
    QRLabelNumeroSolicitacao = DetailBand1->AddLabel("QRLabelNumeroSolicitacao", "", 22, 15);
    DetailBand1->AddDBText("QRDBText7", Q_Relatorio, "DATA", 72, 15, 30);
    DetailBand1->AddDBText("QRDBText8", Q_Relatorio, "PREVISAO_ENTREGA", 148, 15, 30);
    TRDBText *qtd = DetailBand1->AddDBText("QRDBText9", Q_Relatorio, "QUANTIDADE", 22, 20, 30);
    qtd->Mask = "#########0.00";
    DetailBand1->AddDBText("QRDBText10", Q_Relatorio, "UNIDADE", 54, 20, 12);
    DetailBand1->AddDBText("QRDBText11", Q_Relatorio, "OBSERVACAO", 22, 30, 168);
    // Sits between the consumption heading at 36 and the row of averages at 50. At height 8 from
    // 41 it ends at 49, so a taller text area needs the labels below moved down.
    QRRichText1 = DetailBand1->Add<TRRichText>("QRRichText1");
    QRRichText1->Left = 0;
    QRRichText1->Top = 41;
    QRRichText1->Width = 190;
    QRRichText1->Height = 8;
    lblMedia = DetailBand1->AddLabel("QRLabelMedia", "", 34, 50);
    lblMinimo = DetailBand1->AddLabel("QRLabelMinimo", "", 84, 50);
    lblEstoque = DetailBand1->AddLabel("QRLabelEstoque", "", 134, 50);
    lblLeadTime = DetailBand1->AddLabel("QRLabelLeadTime", "", 22, 55);
    // The handler captures this, so the report must stay at the same address while it runs;
    // Relatorio hands it out in a unique_ptr, which keeps it in place.
    DetailBand1->BeforePrint = [this](TRBand *, bool &imprime) { DetalheAntes(imprime); };

    TRSubDetail *compras = AddSubDetail("SubDetailCompras", Q_Ultima_Compra);
    compras->Height = 5;
    TRBand *cabCompras = AddBand(TBandType::rbChild, "CabecalhoCompras");
    cabCompras->Height = 10;
    cabCompras->AddLabel("QRLabelCompras", "3 Últimas Compras", 0, 0);
    const Rotulo colCompras[] = {{"Data", 0, 5},         {"CNPJ / CPF", 22, 5}, {"Fornecedor", 55, 5},
                                 {"Prev. Ent.", 110, 5}, {"Qtd. Req.", 132, 5}, {"Valor", 160, 5}};
    for (const Rotulo &r : colCompras)
        cabCompras->AddLabel(QString("QRLabel%1").arg(++n), r.texto, r.x, r.y);
    compras->HeaderBand = cabCompras;
    // Keeps the section in the report for a material that has no recorded purchase.
    compras->PrintIfEmpty = true;
    compras->AddDBText("QRDBTextC1", Q_Ultima_Compra, "DATA_ENTRADA", 0, 0, 20);
    compras->AddDBText("QRDBTextC2", Q_Ultima_Compra, "CGC", 22, 0, 32);
    compras->AddDBText("QRDBTextC3", Q_Ultima_Compra, "RAZAO_SOCIAL", 55, 0, 54);
    compras->AddDBText("QRDBTextC4", Q_Ultima_Compra, "PREVISAO_ENTREGA", 110, 0, 20);
    compras->AddDBText("QRDBTextC5", Q_Ultima_Compra, "QUANTIDADE", 132, 0, 26)->Mask = "######0.00";
    compras->AddDBText("QRDBTextC6", Q_Ultima_Compra, "VALOR_UNITARIO", 160, 0, 30)->Mask = kQuantidade;

    // The rows mix two kinds, told apart by the text in SITUACAO: requests not yet attached to a
    // process, and orders for this material without any delivery. For an order the quantity is the
    // sum of the process's requests for the material.
    TRSubDetail *pedidos = AddSubDetail("SubDetailPedidos", Q_Ultimo_Pedido);
    pedidos->Height = 5;
    pedidos->PrintIfEmpty = true;
    TRBand *rodPedidos = AddBand(TBandType::rbChild, "RodapePedidos");
    rodPedidos->Height = 6;
    rodPedidos->AddLabel("QRLabelPedidos", "4 Últimas Solicitações", 0, 1);
    pedidos->FooterBand = rodPedidos;
    pedidos->AddDBText("QRDBTextP1", Q_Ultimo_Pedido, "DATA", 0, 0, 20);
    pedidos->AddDBText("QRDBTextP2", Q_Ultimo_Pedido, "QUANTIDADE", 22, 0, 30)->Mask = kQuantidade;
    pedidos->AddDBText("QRDBTextP3", Q_Ultimo_Pedido, "SITUACAO", 55, 0, 135);
}

// Leaves the query closed with the keys bound; the caller opens it. Chaves is a comma-separated
// list such as "2024000015,2024000016", which the database splits into a numeric array. A key that
// appears twice does no harm, because = ANY only tests membership.
void TF_Rel_Historico_Consumo_Compras::Restringe(const QString &Chaves) {
    Q_Relatorio->Close();
    QString sql = Q_Relatorio->SQLText();
    // The clause is added once. Calling this again on the same text only changes the list, whereas
    // a second copy after the ORDER BY would be invalid SQL. The text before it must therefore end
    // inside a WHERE clause.
    if (!sql.contains(":CHAVES"))
        sql += "   AND SEQUENCIAL_SOLICITACAO = ANY (CAST(STRING_TO_ARRAY(:CHAVES, ',') AS NUMERIC[]))\n"
               " ORDER BY V.CODIGO_EMPRESA, V.ANO_SOLICITACAO, V.NUMERO_SOLICITACAO";
    Q_Relatorio->SetSQLText(sql);
    Q_Relatorio->ParamByName("CHAVES").SetAsString(Chaves);
}

// Both queries take the material alone. They are closed and reopened for each request, since the
// sub-bands print whatever rows they hold at that moment.
void TF_Rel_Historico_Consumo_Compras::AbreUltimos(double Material) {
    for (data::TQuery *q : {Q_Ultima_Compra, Q_Ultimo_Pedido}) {
        q->Close();
        q->ParamByName("material").SetAsFloat(Material);
        q->Open();
    }
}

// Runs before each detail band and works from the current row of Q_Relatorio. The flag is left
// untouched, so no request is suppressed. Every label is assigned on every call because the same
// label objects serve all requests and would otherwise keep the previous one's values.
void TF_Rel_Historico_Consumo_Compras::DetalheAntes(bool &) {
    const double material = Q_Relatorio->FieldByName("CODIGO_MATERIAL").AsFloat();
    const double empresa = Q_Relatorio->FieldByName("CODIGO_EMPRESA").AsFloat();
    QRLabelNumeroSolicitacao->Caption = Q_Relatorio->FieldByName("ANO_SOLICITACAO").AsString() + "/" +
                                        Q_Relatorio->FieldByName("NUMERO_SOLICITACAO").AsString();
    Q_Mes->Close();
    Q_Mes->ParamByName("EMPRESA").SetAsFloat(empresa);
    Q_Mes->ParamByName("MATERIAL").SetAsFloat(material);
    Q_Mes->Open();
    QList<QPair<QDate, double>> meses;
    for (Q_Mes->First(); !Q_Mes->Eof(); Q_Mes->Next())
        meses << qMakePair(Q_Mes->FieldByName("MES").AsDateTime().date(),
                           Q_Mes->FieldByName("QUANTIDADE").AsFloat());
    // The months go in newest first, as Q_Mes orders them, along with the date from DataServidor;
    // the result brings both the printed text and the average.
    const compra::Consumo c = compra::ConsumoSeisMeses(meses, DataServidor().date());
    // The target takes HTML, so characters such as < and & in the text must be escaped to print as
    // themselves.
    QRRichText1->Html = c.texto.toHtmlEscaped();
    lblMedia->Caption = Formata(c.media);
    Q_Dados->Close();
    Q_Dados->ParamByName("EMPRESA").SetAsFloat(empresa);
    Q_Dados->ParamByName("material").SetAsFloat(material);
    Q_Dados->Open();
    // When the material is not found, the minimum, the stock and the lead time print blank, which
    // differs from a real 0.00.
    lblMinimo->Caption =
        Q_Dados->IsEmpty() ? QString() : Formata(Q_Dados->FieldByName("ESTOQUE_MINIMO").AsFloat());
    lblEstoque->Caption =
        Q_Dados->IsEmpty() ? QString() : Formata(Q_Dados->FieldByName("ESTOQUE_ATUAL").AsFloat());
    lblLeadTime->Caption = Q_Dados->IsEmpty() ? QString() : Q_Dados->FieldByName("LEAD_TIME").AsString();
    // The sub-bands that follow show this request's material.
    AbreUltimos(material);
}

TF_Historico_Consumo_Compras::TF_Historico_Consumo_Compras(TComponent *AOwner) : TF_Print_Form(AOwner) {
    SetName("F_Historico_Consumo_Compras");
    SetCaption("Consulta e Impressão de Solicitações de Compra");
    SetWidth(760);
    SetHeight(480);
    // A material or company of 0 switches that filter off. Whatever the filters, PERMISSAO_EMPRESA
    // still limits the rows to companies it answers 1 for. The 5 in the ORDER BY is a column
    // position, NOME_MATERIAL; inserting a column ahead of it in the SELECT would change the sort.
    Q_Solicitacao = componentes_.Query(
        "Q_Solicitacao",
        "SELECT S.CODIGO_EMPRESA, S.ANO_SOLICITACAO, S.NUMERO_SOLICITACAO, S.CODIGO_MATERIAL,\n"
        "       SUBSTR(M.NOME, 1, 40) AS NOME_MATERIAL, S.DATA,\n"
        "       S.ANO_SOLICITACAO * 1000000 + S.NUMERO_SOLICITACAO AS SEQUENCIAL_SOLICITACAO\n"
        "  FROM VORNA_MAT.SOLICITACAO_COMPRA S\n"
        "  JOIN VORNA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = S.CODIGO_MATERIAL\n"
        " WHERE S.DATA BETWEEN CAST(:data_inicial AS DATE) AND CAST(:data_final AS DATE)\n"
        "   AND (CAST(:material AS NUMERIC) = 0 OR S.CODIGO_MATERIAL = CAST(:material AS NUMERIC))\n"
        "   AND S.ANO_SOLICITACAO * 1000000 + S.NUMERO_SOLICITACAO\n"
        "       BETWEEN CAST(:Solicitacao_Inicial AS NUMERIC) AND CAST(:Solicitacao_Final AS NUMERIC)\n"
        "   AND (CAST(:codigo_empresa AS NUMERIC) = 0 OR S.CODIGO_EMPRESA = CAST(:codigo_empresa AS "
        "NUMERIC))\n"
        "   AND VORNA.PERMISSAO_EMPRESA(S.CODIGO_EMPRESA) = 1\n"
        " ORDER BY S.CODIGO_EMPRESA, S.ANO_SOLICITACAO, S.NUMERO_SOLICITACAO, S.CODIGO_MATERIAL, 5, S.DATA");
    DS_Solicitacao = componentes_.Fonte("DS_Solicitacao", Q_Solicitacao);

    auto *filtros = Make<TPanel>(this, "Panel1", this);
    filtros->SetAlign(alTop);
    filtros->SetHeight(100);
    DateEdit1 = Make<TcxDateEdit>(this, "DateEdit1", filtros);
    DateEdit1->SetBounds(8, 8, 90, 21);
    auto *a = Make<TLabel>(this, "Label1", filtros);
    a->SetCaption("a");
    a->SetBounds(102, 10, 10, 16);
    DateEdit2 = Make<TcxDateEdit>(this, "DateEdit2", filtros);
    DateEdit2->SetBounds(116, 8, 90, 21);
    Edit1 = Make<TEdit>(this, "Edit1", filtros);
    Edit1->SetBounds(8, 36, 70, 21);
    b_material = Make<TSpeedButton>(this, "b_material", filtros);
    b_material->SetBounds(80, 36, 22, 21);
    Label4 = Make<TLabel>(this, "Label4", filtros);
    Label4->SetCaption("< Todos >");
    Label4->SetBounds(106, 38, 300, 16);
    // Holds the addresses of the member pointers, so the loop can both create each box and store
    // it in its member. The three arrays run in parallel, and their order must match. The boxes
    // land at x = 220, 290, 360 and 430.
    TEdit **anos[] = {&Edit_Ano_Sol_Inicial, &Edit_Numero_Sol_Inicial, &Edit_Ano_Sol_Final,
                      &Edit_Numero_Sol_Final};
    const char *nomes[] = {"Edit_Ano_Sol_Inicial", "Edit_Numero_Sol_Inicial", "Edit_Ano_Sol_Final",
                           "Edit_Numero_Sol_Final"};
    // Through NumeroSolicitacao these starting values give the range 2000000000 to 2000999999,
    // that is, the requests of year 2000 until the user changes the boxes.
    const char *iniciais[] = {"2000", "0", "2000", "999999"};
    for (int i = 0; i < 4; ++i) {
        *anos[i] = Make<TEdit>(this, nomes[i], filtros);
        (*anos[i])->SetBounds(220 + i * 70, 8, 64, 21);
        (*anos[i])->SetText(iniciais[i]);
    }
    Edit2 = Make<TEdit>(this, "Edit2", filtros);
    Edit2->SetBounds(8, 64, 70, 21);
    b_Empresa = Make<TSpeedButton>(this, "b_Empresa", filtros);
    b_Empresa->SetBounds(80, 64, 22, 21);
    Label8 = Make<TLabel>(this, "Label8", filtros);
    Label8->SetCaption("< Todas >");
    Label8->SetBounds(106, 66, 300, 16);
    SpeedButton2 = Make<TSpeedButton>(this, "SpeedButton2", filtros);
    SpeedButton2->SetCaption("Pesquisar");
    SpeedButton2->SetBounds(520, 36, 90, 24);
    Button1 = Make<TButton>(this, "Button1", filtros);
    Button1->SetCaption("Selecionar tudo ...");
    Button1->SetBounds(520, 64, 120, 24);
    // Stays disabled until the first search opens Q_Solicitacao, because the button walks that
    // query.
    Button1->SetEnabled(false);
    DBGrid1 = Make<TDBGrid>(this, "DBGrid1", this);
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetDataSource(DS_Solicitacao);
    DBGrid1->SetReadOnly(true);
    // Added to the options already set, not replacing them. Multiple selection is what feeds
    // Relatorio, which reads the marked rows.
    DBGrid1->SetOptions(DBGrid1->Options() | dgMultiSelect | dgRowSelect);
    const char *colunas[][2] = {{"CODIGO_EMPRESA", "Empresa"},     {"ANO_SOLICITACAO", "Ano Sol."},
                                {"NUMERO_SOLICITACAO", "Nº Sol."}, {"CODIGO_MATERIAL", "Material"},
                                {"NOME_MATERIAL", "Descrição"},    {"DATA", "Data"}};
    for (const auto &c : colunas) {
        TColumn *col = DBGrid1->Columns()->Add();
        col->SetFieldName(c[0]);
        col->SetCaption(QString::fromUtf8(c[1]));
    }
    SpeedButton2->OnClick = [this](TObject *s) { SpeedButton2Click(s); };
    Button1->OnClick = [this](TObject *s) { Button1Click(s); };
    Edit1->OnExit = [this](TObject *s) { Edit1Exit(s); };
    Edit2->OnExit = [this](TObject *s) { Edit2Exit(s); };
    // F3 in the box does the same as clicking the search button beside it.
    Edit1->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3) b_material->Click();
    };
    Edit2->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3) b_Empresa->Click();
    };
    b_material->OnClick = [this](TObject *) {
        if (!F_PesquisaGlobal) return;
        F_PesquisaGlobal->Query->SetSQLText(
            "SELECT substr(nome,1,60) AS \"Material\", codigo_material AS \"Código\" "
            "FROM VORNA_Mat.Material Where nome like :WordSearch");
        // The code is the second column of this SELECT, and it is the code, not the name, that
        // goes into Edit1. Reordering the columns means changing this number too.
        F_PesquisaGlobal->ResultField = 2;
        F_PesquisaGlobal->WordSearch = true;
        const QVariant v = F_PesquisaGlobal->Open();
        // A null result leaves the filter as it was.
        if (v.isNull()) return;
        Edit1->SetText(v.toString());
        // Setting the text from code is not leaving the box, so the handler is called directly to
        // refresh the name beside it.
        Edit1Exit(Edit1);
    };
    b_Empresa->OnClick = [this](TObject *) {
        if (Edit2->CanFocus()) Edit2->SetFocus();
        if (!F_PesquisaGlobal) return;
        F_PesquisaGlobal->Query->SetSQLText(
            "SELECT codigo_empresa AS \"Codigo Empresa\", razao_social AS \"Razão Social\" FROM "
            "vorna_fis.empresa "
            "WHERE vorna.permissao_empresa(codigo_empresa) = 1 and razao_social like :WordSearch "
            "ORDER BY razao_social");
        // Here the code is the first column, unlike in the material search. The list applies the
        // same company permission test as Q_Solicitacao.
        F_PesquisaGlobal->ResultField = 1;
        F_PesquisaGlobal->WordSearch = true;
        const QVariant v = F_PesquisaGlobal->Open();
        if (v.isNull()) return;
        Edit2->SetText(v.toString());
        Edit2Exit(Edit2);
    };
}

// Shows the name for the typed code, or the "all" caption when the box is blank. It touches only
// the label; the search reads the box itself.
void TF_Historico_Consumo_Compras::Edit1Exit(TObject *) {
    const QString t = Edit1->Text().trimmed();
    Label4->SetCaption(t.isEmpty() ? "< Todos >"
                                   : BuscaCampo("VORNA_MAT.MATERIAL", "substr(nome,1,60)", "codigo_material",
                                                "", t.toLongLong())
                                         .toString());
}

void TF_Historico_Consumo_Compras::Edit2Exit(TObject *) {
    const QString t = Edit2->Text().trimmed();
    Label8->SetCaption(
        t.isEmpty() ? "< Todas >"
                    : BuscaCampo("VORNA_FIS.EMPRESA", "Razao_social", "Codigo_Empresa", "", t.toLongLong())
                          .toString());
}

// Checks the dates, binds every filter and reopens the request list. A refused search returns
// before the Close, so the previous result stays in the grid.
void TF_Historico_Consumo_Compras::SpeedButton2Click(TObject *) {
    if (DateEdit1->Date().isNull() || DateEdit2->Date().isNull()) {
        MessageDlg("Data Inicial ou Data Final não pode ser nula !", mtError, {mbOK});
        if (DateEdit1->CanFocus()) DateEdit1->SetFocus();
        return;
    }
    // Equal dates pass, which allows a search of a single day.
    if (DateEdit1->Date() > DateEdit2->Date()) {
        MessageDlg("Data Inicial não pode ser maior que Data Final !", mtError, {mbOK});
        if (DateEdit1->CanFocus()) DateEdit1->SetFocus();
        return;
    }
    Q_Solicitacao->Close();
    Q_Solicitacao->ParamByName("data_inicial").SetAsDate(DateEdit1->Date());
    Q_Solicitacao->ParamByName("data_final").SetAsDate(DateEdit2->Date());
    // Blank or non-numeric text converts to 0, which the SQL reads as all materials; the company
    // box below works the same way.
    Q_Solicitacao->ParamByName("material").SetAsFloat(Edit1->Text().trimmed().toDouble());
    // The bounds are inclusive. Keys of this size, such as 2024000015, fit in a double exactly.
    Q_Solicitacao->ParamByName("Solicitacao_Inicial")
        .SetAsFloat(double(NumeroSolicitacao(Edit_Ano_Sol_Inicial->Text(), Edit_Numero_Sol_Inicial->Text())));
    Q_Solicitacao->ParamByName("Solicitacao_Final")
        .SetAsFloat(double(NumeroSolicitacao(Edit_Ano_Sol_Final->Text(), Edit_Numero_Sol_Final->Text())));
    Q_Solicitacao->ParamByName("codigo_empresa").SetAsFloat(Edit2->Text().trimmed().toDouble());
    Q_Solicitacao->Open();
    Button1->SetEnabled(true);
}

// The grid marks whichever row is current, so selecting everything means moving the query through
// all its rows. It ends past the last one.
void TF_Historico_Consumo_Compras::Button1Click(TObject *) {
    for (Q_Solicitacao->First(); !Q_Solicitacao->Eof(); Q_Solicitacao->Next())
        DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
}

// Builds the report for the marked rows and returns it with Q_Relatorio already open; ownership
// passes to the caller, who must handle the null result.
std::unique_ptr<TF_Rel_Historico_Consumo_Compras> TF_Historico_Consumo_Compras::Relatorio() {
    if (DBGrid1->SelectedRows()->Count() == 0) {
        MessageDlg("É necessário selecionar as solicitações !", mtError, {mbOK});
        if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
        return nullptr;
    }
    QStringList chaves;
    // The grid can only tell whether the current row is marked, so the query is walked from the
    // start and the keys come out in query order. The cast to qint64 matters: QString::number on a
    // double keeps six significant digits, and 2024000015 would become 2.02402e+09.
    for (Q_Solicitacao->First(); !Q_Solicitacao->Eof(); Q_Solicitacao->Next())
        if (DBGrid1->SelectedRows()->CurrentRowSelected())
            chaves << QString::number(qint64(Q_Solicitacao->FieldByName("SEQUENCIAL_SOLICITACAO").AsFloat()));
    auto r = std::make_unique<TF_Rel_Historico_Consumo_Compras>();
    // The first report leaves its SQL in sql_test and later ones start from that text, so a text
    // placed there replaces the report's own. It is stored before Restringe runs and thus without
    // the key clause.
    if (!sql_test.isEmpty())
        r->Q_Relatorio->SetSQLText(sql_test);
    else
        sql_test = r->Q_Relatorio->SQLText();
    r->Restringe(chaves.join(','));
    r->Q_Relatorio->Open();
    return r;
}

// Shared by both toolbar actions. When printing, the dialog comes first, and cancelling it ends
// the action before any report is built or the selection is checked.
void TF_Historico_Consumo_Compras::Imprime(bool visualiza) {
    int copias = 1;
    if (!visualiza) {
        if (!PrintDialog1->Execute()) return;
        copias = PrintDialog1->Copies;
    }
    auto r = Relatorio();
    if (!r) return;
    // Publishes the report for as long as it runs. The guard is declared after r and so is
    // destroyed before it, which clears the global pointer before the report is freed, also when
    // an exception leaves the method.
    F_Rel_Historico_Consumo_Compras = r.get();
    auto limpa = qScopeGuard([] { F_Rel_Historico_Consumo_Compras = nullptr; });
    if (visualiza) {
        // The preview has to be modal because r is destroyed as soon as this method returns.
        r->PreviewModal();
    } else {
        r->Copies = copias;
        // The user has already chosen the printer settings and copies above, so the report must
        // not ask a second time.
        r->ShowPrintDialog = false;
        r->Print();
    }
}

void TF_Historico_Consumo_Compras::B_VisualizaClick(TObject *) {
    Imprime(true);
}
void TF_Historico_Consumo_Compras::B_ImprimeClick(TObject *) {
    Imprime(false);
}
