/*
 * Builds and shows two cheque reports: the list of issued cheques grouped by supplier, and the
 * receipts. The Monta functions open a query for the given bank movement keys and lay out bands
 * whose labels fetch their text in OnPrint handlers, so the text follows the row being printed.
 * Those handlers hold a bare pointer to the query, which therefore has to live as long as the
 * report; RelatorioCheque keeps the two together. The Imprime functions and TF_Relatorio_Recibo
 * hand the result to MostraRelatorio.
 */
#include "payments/RelatoriosCheque.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/Extenso.h"
#include "payables/titles/U_Relatorio_Solicitacao_Cheque.h"
#include "payments/ChequeMatricial.h"
#include "payments/CopiaCheque.h"

#include <QScopeGuard>
#include <QStringList>

using namespace ui;
using namespace report;

namespace {


// Reads the row the query stands on at the time of the call, which inside a print handler is the
// row being printed.
data::Currency Dinheiro(const data::TDataSet &q, const char *campo) {
    return q.FieldByName(QLatin1String(campo)).AsCurrency();
}

// A label whose text is an amount of the current row.
TRLabel *Quantia(TRBand *b, data::TQuery *q, const char *nome, const char *campo, double x, double y, double w) {
    TRLabel *l = b->AddLabel(QLatin1String(nome), QString(), x, y, w);
    l->Alignment = report::TAlignment::taRightJustify;
    // The handler runs long after this call, so it keeps its own copy of the field name instead of
    // the caller's pointer. `nome` may even point into a temporary, as it does in
    // MontaRecibosCheque, and must not be captured.
    const QString c = QLatin1String(campo);
    l->OnPrint = [q, c](TRItem *, QString &t) { t = ValorChequeFigura(Dinheiro(*q, c.toLatin1().constData())); };
    return l;
}

// Indexed by month - 1, so the order matters. The strings hold UTF-8 and need fromUtf8: "MARÇO"
// would be garbled if read as Latin-1.
const char *const kMesesMaiusculos[] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                                        "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};

} // namespace

// The result owns both query and report. Its members are destroyed in reverse order, the report
// before the query its handlers and DB texts point to, so the order of the fields in
// RelatorioCheque matters.
std::unique_ptr<RelatorioCheque> MontaRelacaoChequesEmitidos(const QList<qint64> &movimentos, const QString &nomeBanco) {
    auto r = std::make_unique<RelatorioCheque>();
    r->Q_Relatorio = std::make_unique<data::TQuery>();
    data::TQuery *q = r->Q_Relatorio.get();
    // The first half gives one row per title payment, with the client's name where the title has
    // no supplier. The second adds the cheques that pay no title: supplier code 0, the payee's
    // name and the cheque's own value. UNION ALL pairs columns by position and ORDER BY counts
    // them too (11 is the date, 4 the supplier code, 1 the document), so a column added or moved
    // in one half must be matched in the other and in the sort.
    q->SetSQLText(QStringLiteral(R"(SELECT M.DOCUMENTO,
       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN CL.CODIGO_CONTA_CONTABIL ELSE F.CODIGO_CONTA_CONTABIL END
         AS CODIGO_CONTA_CONTABIL,
       CASE WHEN T.CODIGO_FORNECEDOR IS NULL THEN CL.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END AS RAZAO_SOCIAL_FORNECEDOR,
       CASE WHEN T.CODIGO_FORNECEDOR IS NULL THEN T.CODIGO_CLIENTE ELSE T.CODIGO_FORNECEDOR END AS CODIGO_FORNECEDOR,
       M.NOMINAL, P.VALOR_LIQUIDO AS VALOR, T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.NUMERO_TITULO_BANCO,
       T.DATA_VENCIMENTO, M.DATA
  FROM VORNA_FIN.MOVIMENTO_BANCARIO M
  JOIN VORNA_FIN.PAGAMENTO_TITULO P ON P.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO
  JOIN VORNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN VORNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
  LEFT JOIN VORNA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = T.CODIGO_CLIENTE
 WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO = ANY(CAST(:CHAVES AS NUMERIC[]))
UNION ALL
SELECT M.DOCUMENTO, NULL, M.NOMINAL, 0, M.NOMINAL, M.VALOR, 0, NULL, NULL, NULL, M.DATA
  FROM VORNA_FIN.MOVIMENTO_BANCARIO M
 WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO = ANY(CAST(:CHAVES AS NUMERIC[]))
   AND NOT EXISTS (SELECT 1 FROM VORNA_FIN.PAGAMENTO_TITULO P
                    WHERE P.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO
                      AND P.SEQUENCIAL_TITULO_PAGAR > 0)
 ORDER BY 11, 4, 1)"));
    // The keys travel as one text that the statement casts to NUMERIC[], so ListaChaves has to
    // return it in PostgreSQL's array notation.
    q->ParamByName(QStringLiteral("CHAVES")).SetAsString(ListaChaves(movimentos));
    q->Open();
    r->Relatorio = std::make_unique<TReport>();
    TReport *rel = r->Relatorio.get();
    rel->Name = QStringLiteral("TF_Rel_Cheque_Emitido");
    rel->ReportTitle = QStringLiteral("Relação Cheques Emitidos");
    rel->DataSet = q;
    rel->Page.PaperSize = TPaperSize::Letter;
    TRBand *cab = rel->AddBand(TBandType::rbPageHeader, QStringLiteral("Cabecalho"));
    cab->Height = 22;
    cab->AddLabel(QStringLiteral("Titulo"), QStringLiteral("Relação Cheques Emitidos"), 0, 0);
    cab->AddLabel(QStringLiteral("Banco"), QStringLiteral("Banco: ") + nomeBanco, 0, 7);
    const std::pair<const char *, double> cabecas[] = {{"Cta. Contabil", 0},  {"No. Título", 24}, {"No. Tit. Banco", 50},
                                                       {"Data", 78},          {"Cheque", 98},     {"Favorecido", 118},
                                                       {"Valor", 176}};
    int n = 0;
    for (const auto &[texto, x] : cabecas)
        cab->AddLabel(QStringLiteral("Cab%1").arg(++n), QString::fromUtf8(texto), x, 15);
    // Created before the group because AddGroup takes the footer band as an argument.
    TRBand *rodapeGrupo = rel->AddBand(TBandType::rbGroupFooter, QStringLiteral("RodapeFornecedor"));
    // The group breaks when the supplier code changes, and the rows are sorted by date first. A
    // supplier with cheques on two dates can therefore appear in two groups, each with its own
    // sum.
    TRGroup *g = rel->AddGroup(QStringLiteral("GrupoFornecedor"), QStringLiteral("CODIGO_FORNECEDOR"), rodapeGrupo);
    g->Height = 6;
    TRLabel *forn = g->AddLabel(QStringLiteral("Fornecedor"), QString(), 0, 0, 190);
    forn->OnPrint = [q](TRItem *, QString &t) {
        t = QStringLiteral("Fornecedor ") + q->FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).AsString();
    };
    TRBand *det = rel->AddBand(TBandType::rbDetail, QStringLiteral("Detalhe"));
    det->Height = 5;
    det->AddDBText(QStringLiteral("Conta"), q, QStringLiteral("CODIGO_CONTA_CONTABIL"), 0, 0, 22);
    det->AddDBText(QStringLiteral("Numero"), q, QStringLiteral("NUMERO_TITULO"), 24, 0, 24);
    det->AddDBText(QStringLiteral("NumeroBanco"), q, QStringLiteral("NUMERO_TITULO_BANCO"), 50, 0, 26);
    det->AddDBText(QStringLiteral("Data"), q, QStringLiteral("DATA"), 78, 0, 18);
    det->AddDBText(QStringLiteral("Cheque"), q, QStringLiteral("DOCUMENTO"), 98, 0, 18);
    det->AddDBText(QStringLiteral("Nominal"), q, QStringLiteral("NOMINAL"), 118, 0, 56);
    // Right-aligned in the same 170 to 196 span as the group and report sums below, so the amounts
    // line up.
    Quantia(det, q, "Valor", "VALOR", 170, 0, 26);
    // Group and report sums, exact in cents.
    auto somaGrupo = std::make_shared<data::Currency>();
    auto somaTotal = std::make_shared<data::Currency>();
    // Only printed rows count. Both sums are shared pointers because the handlers outlive this
    // function. With rows of 100.00 and 50.00 for one supplier and 20.00 for the next, the footers
    // show 150.00 and 20.00 and the summary shows 170.00.
    det->AfterPrint = [q, somaGrupo, somaTotal](TRBand *, bool impresso) {
        if (!impresso) return;
        *somaGrupo += Dinheiro(*q, "VALOR");
        *somaTotal += Dinheiro(*q, "VALOR");
    };
    TRLabel *tg = rodapeGrupo->AddLabel(QStringLiteral("SomaFornecedor"), QString(), 170, 0, 26);
    tg->Alignment = report::TAlignment::taRightJustify;
    tg->OnPrint = [somaGrupo](TRItem *, QString &t) { t = ValorChequeFigura(*somaGrupo); };
    // Cleared only after the footer has printed, since its label reads the sum while printing;
    // without this the next supplier would start from the previous one's sum.
    rodapeGrupo->AfterPrint = [somaGrupo](TRBand *, bool) { *somaGrupo = data::Currency(); };
    TRBand *sumario = rel->AddBand(TBandType::rbSummary, QStringLiteral("Sumario"));
    sumario->AddLabel(QStringLiteral("TotalRotulo"), QStringLiteral("Total"), 140, 0);
    TRLabel *tt = sumario->AddLabel(QStringLiteral("SomaTotal"), QString(), 170, 0, 26);
    tt->Alignment = report::TAlignment::taRightJustify;
    tt->OnPrint = [somaTotal](TRItem *, QString &t) { t = ValorChequeFigura(*somaTotal); };
    // Has to stay last: it sets the size of items that already exist, and a label added after it
    // would keep its default font.
    for (const auto &b : rel->Bands())
        for (const auto &i : b->Items()) i->Font.Size = 8;
    return r;
}

std::unique_ptr<RelatorioCheque> MontaRecibosCheque(const QList<qint64> &movimentos, qint64 seqConta) {
    auto r = std::make_unique<RelatorioCheque>();
    r->Q_Relatorio = std::make_unique<data::TQuery>();
    data::TQuery *q = r->Q_Relatorio.get();
    // The first half sums the payments per cheque, title description and supplier address, so a
    // cheque paying titles with different descriptions yields several rows. LIQUIDO is the
    // cheque's own value, while VALOR_LIQUIDO is the sum of the row's payments. The second half
    // covers cheques that pay no title, with the cheque's value as gross and net and zeros
    // between. A cheque whose titles are all dropped by the filters on company, species or bank
    // gets no row from either half, because the second requires that no title payment exists at
    // all.
    q->SetSQLText(QStringLiteral(R"(SELECT M.SEQUENCIAL_MOVIMENTO_BANCARIO, M.CODIGO_ESPECIE_MOVIMENTO, M.DOCUMENTO, M.DATA,
       sum(P.VALOR_BRUTO) AS VALOR_BRUTO, sum(P.ACRESCIMO1) AS ACRESCIMO1, sum(P.ACRESCIMO2) AS ACRESCIMO2,
       sum(P.DESCONTO1) AS DESCONTO1, sum(P.DESCONTO2) AS DESCONTO2, sum(P.VALOR_LIQUIDO) AS VALOR_LIQUIDO,
       M.VALOR AS LIQUIDO, VORNA_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR) AS RAZAO_SOCIAL,
       F.ENDERECO || ' ' || coalesce(F.NUMERO, '') AS ENDERECO, F.UF, F.CIDADE, F.CGC,
       E.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA, E.CIDADE AS CIDADE_EMPRESA,
       VORNA_FIN.F_TITULOS_PAGOS_CHEQUE(M.SEQUENCIAL_MOVIMENTO_BANCARIO) AS RELACAO_TITULOS,
       B.CODIGO_BANCO || ' - ' || B.NOME AS NOME_BANCO
  FROM VORNA_FIN.MOVIMENTO_BANCARIO M
  JOIN VORNA_FIN.PAGAMENTO_TITULO P ON P.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO
  JOIN VORNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN VORNA_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN VORNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
  JOIN VORNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA
  JOIN VORNA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE
  JOIN VORNA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA
  JOIN VORNA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO
 WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO = ANY(CAST(:CHAVES AS NUMERIC[]))
   AND M.SEQUENCIAL_CONTA_CORRENTE = CAST(:CONTA AS NUMERIC)
   AND T.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC)
   AND (coalesce(ET.CODIGO_ESPECIE, '') <> 'REC' OR T.ORIGEM = 'F')
   AND (coalesce((SELECT C.OBRIGATORIO_BANCO_PAGAR FROM VORNA.CONFIG_VORNA C LIMIT 1), 0) <> 1
        OR T.CODIGO_BANCO IS NOT NULL)
 GROUP BY M.SEQUENCIAL_MOVIMENTO_BANCARIO, M.CODIGO_ESPECIE_MOVIMENTO, M.DOCUMENTO, M.DATA, M.VALOR,
          VORNA_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR), F.ENDERECO, F.NUMERO, F.UF, F.CIDADE, F.CGC,
          E.RAZAO_SOCIAL, E.CIDADE, B.CODIGO_BANCO, B.NOME
UNION ALL
SELECT M.SEQUENCIAL_MOVIMENTO_BANCARIO, M.CODIGO_ESPECIE_MOVIMENTO, M.DOCUMENTO, M.DATA, M.VALOR, 0, 0, 0, 0,
       M.VALOR, M.VALOR, M.NOMINAL, NULL, NULL, NULL, NULL, E.RAZAO_SOCIAL, E.CIDADE,
       VORNA_FIN.F_TITULOS_PAGOS_CHEQUE(M.SEQUENCIAL_MOVIMENTO_BANCARIO), B.CODIGO_BANCO || ' - ' || B.NOME
  FROM VORNA_FIN.MOVIMENTO_BANCARIO M
  JOIN VORNA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE
  JOIN VORNA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA
  JOIN VORNA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO
  JOIN VORNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC)
 WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO = ANY(CAST(:CHAVES AS NUMERIC[]))
   AND M.SEQUENCIAL_CONTA_CORRENTE = CAST(:CONTA AS NUMERIC)
   AND NOT EXISTS (SELECT 1 FROM VORNA_FIN.PAGAMENTO_TITULO P
                    WHERE P.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO
                      AND P.SEQUENCIAL_TITULO_PAGAR > 0)
 ORDER BY 3, 4)"));
    q->ParamByName(QStringLiteral("CHAVES")).SetAsString(ListaChaves(movimentos));
    q->ParamByName(QStringLiteral("CONTA")).SetValue(seqConta);
    q->ParamByName(QStringLiteral("EMPRESA")).SetValue(EmpresaAtual());
    q->Open();
    r->Relatorio = std::make_unique<TReport>();
    TReport *rel = r->Relatorio.get();
    rel->Name = QStringLiteral("TF_Recibo_Cheque");
    rel->DataSet = q;
    // The filters above can leave no rows, and then no blank receipt is to come out.
    rel->PrintIfEmpty = false;
    TRBand *det = rel->AddBand(TBandType::rbDetail, QStringLiteral("Detalhe"));
    // One detail band holds a whole receipt; the last text starts at 128, so a line added below it
    // needs a taller band.
    det->Height = 140;
    // Adds a label whose text is computed at print time. The function `f` is copied into the
    // handler because it must outlive this call; the lambda itself captures by reference and is
    // used only here. The label is returned so that callers can switch on WordWrap.
    auto texto = [&](const char *nome, double x, double y, double w, std::function<QString()> f) {
        TRLabel *l = det->AddLabel(QLatin1String(nome), QString(), x, y, w);
        l->OnPrint = [f](TRItem *, QString &t) { t = f(); };
        return l;
    };
    // Captures the pointer by value: the [=] lambdas below take copies of `campo` and run after
    // this function has returned.
    auto campo = [q](const char *c) { return q->FieldByName(QLatin1String(c)).AsString(); };
    texto("Cheque", 0, 0, 90, [=] { return QStringLiteral("NUMERO DO CHEQUE: ") + campo("DOCUMENTO"); });
    texto("Banco", 95, 0, 95, [=] { return QStringLiteral("Banco: ") + campo("NOME_BANCO"); });
    TRLabel *titulo = det->AddLabel(QStringLiteral("Titulo"), QStringLiteral("R E C I B O"), 80, 10);
    titulo->Font.Size = 14;
    titulo->Font.Bold = true;
    const std::pair<const char *, const char *> valores[] = {
        {"VALOR............... R$", "VALOR_BRUTO"}, {"ACRÉSCIMOS.......... R$", "ACRESCIMO1"},
        {".....................R$", "ACRESCIMO2"},  {"DESCONTOS........... R$", "DESCONTO1"},
        {".....................R$", "DESCONTO2"},   {"LÍQUIDO............. R$", "VALOR_LIQUIDO"}};
    // Six rows, 6 apart, occupy 22 to 52, clear of the "Recebemos" text at 62. A seventh would
    // start at 58 and come close to it.
    double y = 22;
    int n = 0;
    for (const auto &[rotulo, c] : valores) {
        det->AddLabel(QStringLiteral("Rotulo%1").arg(++n), QString::fromUtf8(rotulo), 110, y, 50);
        // Reuses the number the label above has just taken, so Rotulo1 pairs with Valor1; the two
        // lines cannot be swapped.
        Quantia(det, q, QStringLiteral("Valor%1").arg(n).toLatin1().constData(), c, 160, y, 30);
        y += 6;
    }
    texto("Recebemos", 0, 62, 190, [=] { return QStringLiteral("Recebemos de ") + campo("RAZAO_SOCIAL_EMPRESA").toUpper(); });
    // The amount in words is the cheque's full value and is passed in cents: 1250.50 goes in as
    // 125050.
    texto("Importancia", 0, 70, 190, [=] {
        return QStringLiteral("A Importância de : ") + ValorChequePorExtenso(Dinheiro(*q, "LIQUIDO").Cents());
    })->WordWrap = true;
    texto("Referente", 0, 82, 190, [=] { return QStringLiteral("Referente a: ") + campo("RELACAO_TITULOS"); })->WordWrap = true;
    // Without a valid date only the city is printed. The test also protects the month table, as
    // month() of an invalid QDate is 0 and would give index -1. For 5 March 2024 and the city
    // Curitiba the text is "CURITIBA, 05 de MARÇO de 2024".
    texto("LocalData", 0, 96, 190, [=] {
        const QDate d = q->FieldByName(QStringLiteral("DATA")).AsDateTime().date();
        if (!d.isValid()) return campo("CIDADE_EMPRESA").toUpper();
        return campo("CIDADE_EMPRESA").toUpper() + QStringLiteral(", ") + d.toString(QStringLiteral("dd")) +
               QStringLiteral(" de ") + QString::fromUtf8(kMesesMaiusculos[d.month() - 1]) + QStringLiteral(" de ") +
               d.toString(QStringLiteral("yyyy"));
    });
    texto("Favorecido", 0, 110, 190, [=] { return campo("RAZAO_SOCIAL"); });
    texto("Endereco", 0, 116, 190, [=] { return campo("ENDERECO"); });
    // The dash is added only when there is a state, so a cheque that pays no title prints an empty
    // line here.
    texto("Cidade", 0, 122, 190, [=] {
        return campo("CIDADE") + (campo("UF").isEmpty() ? QString() : QStringLiteral(" - ") + campo("UF"));
    });
    texto("Cgc", 0, 128, 190, [=] { return QStringLiteral("CNPJ/CPF ") + campo("CGC"); });
    return r;
}

// With no cheques selected nothing is queried or shown. `r` is released on return, so query and
// report last just for the MostraRelatorio call.
void ImprimeRelacaoChequesEmitidos(TComponent *dono, const QList<qint64> &movimentos, const QString &nomeBanco) {
    if (movimentos.isEmpty()) return;
    auto r = MontaRelacaoChequesEmitidos(movimentos, nomeBanco);
    MostraRelatorio(dono, r->Relatorio.get(), true);
}

void ImprimeRecibosCheque(TComponent *dono, const QList<qint64> &movimentos, qint64 seqConta) {
    auto *f = CreateForm<TF_Relatorio_Recibo>(dono, movimentos, seqConta);
    // Frees the form when the function ends, also if ShowModal throws.
    auto libera = qScopeGuard([f] { f->Free(); });
    f->ShowModal();
}

// Keeps its own copy of the keys, because the report is built at the click and not here.
TF_Relatorio_Recibo::TF_Relatorio_Recibo(TComponent *AOwner, const QList<qint64> &movimentos, qint64 seqConta)
    : TF_Print_Form(AOwner), movimentos_(movimentos), conta_(seqConta) {
    SetName(QStringLiteral("F_Relatorio_Recibo"));
    SetCaption(QStringLiteral("Impressão de Recibos"));
}

void TF_Relatorio_Recibo::B_ImprimeClick(TObject *Sender) {
    // One handler serves both actions: B_VisualizaClick forwards its Sender, and any sender other
    // than the two preview controls means printing.
    const bool naTela = Sender == B_Visualiza || Sender == Visualiza1;
    if (!PrintDialog1->Execute()) return;
    if (!naTela && !PrintDialog1->Execute()) return;
    // Built anew at each click, so a second preview or print queries the database again.
    auto r = MontaRecibosCheque(movimentos_, conta_);
    MostraRelatorio(this, r->Relatorio.get(), naTela);
}
