// "Títulos Liquidados": the settlements of a period, their receipts, undoing
// one, taking a title out of a bank receipt, changing a receipt's accounts.
#include "receivables/settlement/RotinasRecebimento.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"

#include "frame/forms/C_EntryGrid2.h"
#include "payments/CalculoLinhaPagamento.h"
#include "payments/CopiaCheque.h"
#include "payments/RotinasPagamento.h"
#include "receivables/settlement/U_RRelatorioNotaPromissoria.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"

#include <QScopeGuard>

using namespace ui;
using pagamentos::Para;


namespace {

// The settlements of the period: a row per bill receipt and per bank
// movement, of the titles the company filter and the local take, by the
// write-off types the user may use.
const char *const kBaixa =
    "SELECT X.*, SUM(X.VALOR) OVER () AS VALOR_TOTAL, COUNT(*) OVER () AS QUANTIDADE_TOTAL FROM (\n"
    "  SELECT DISTINCT F.DATA, F.CODIGO_TIPO_BAIXA, TB.DESCRICAO AS TIPO, 'T I T' AS ESPECIE, T.NUMERO_TITULO AS DOCUMENTO,\n"
    "         TB.DESCRICAO AS DESCRICAO_HISTORICO, F.VALOR_LIQUIDO AS VALOR,\n"
    "         F.ID_RECEBIMENTO_FATURA AS SEQUENCIAL_RECEBIMENTO_FATURA, T.SEQUENCIAL_TITULO_RECEBER AS TITULO,\n"
    "         CAST(0 AS NUMERIC) AS MOVIMENTO_BANCARIO, CAST(0 AS NUMERIC) AS CHEQUE_PRE\n"
    "    FROM VORNA_FIN.RECEBIMENTO_FATURA F\n"
    "    JOIN VORNA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = F.SEQUENCIAL_TITULO_RECEBER\n"
    "    JOIN VORNA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = F.CODIGO_TIPO_BAIXA\n"
    "   WHERE F.DATA BETWEEN CAST(:DATA_INICIAL AS DATE) AND CAST(:DATA_FINAL AS DATE) AND TB.TIPO <> 'V'\n"
    "     AND /*TITULO*/\n"
    "  UNION ALL\n"
    "  SELECT DISTINCT M.DATA, R.CODIGO_TIPO_BAIXA, TB.DESCRICAO, M.CODIGO_ESPECIE_MOVIMENTO, M.DOCUMENTO, H.DESCRICAO,\n"
    "         M.VALOR, 0, 0, M.SEQUENCIAL_MOVIMENTO_BANCARIO, 0\n"
    "    FROM VORNA_FIN.RECEBIMENTO_TITULO R\n"
    "    JOIN VORNA_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = R.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
    "    JOIN VORNA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
    "    JOIN VORNA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = R.CODIGO_TIPO_BAIXA\n"
    "    LEFT JOIN VORNA_FIN.HISTORICO_BANCARIO H ON H.CODIGO_HISTORICO_BANCARIO = M.CODIGO_HISTORICO\n"
    "   WHERE R.DATA BETWEEN CAST(:DATA_INICIAL AS DATE) AND CAST(:DATA_FINAL AS DATE) AND T.VALOR_RECEBIDO IS NOT NULL\n"
    "     AND /*TITULO*/\n"
    "  UNION ALL\n"
    "  SELECT DISTINCT C.DATA, R.CODIGO_TIPO_BAIXA, TB.DESCRICAO, 'P R E', C.NUMERO_CHEQUE, TB.DESCRICAO, C.VALOR, 0, 0, 0,\n"
    "         C.SEQUENCIAL_CHEQUE_PRE\n"
    "    FROM VORNA_FIN.RECEBIMENTO_TITULO_CHEQUE R\n"
    "    JOIN VORNA_FIN.LINK_RECEBIMENTO_CHEQUE L ON L.ID_RECEBIMENTO_TITULO_CHEQUE = R.ID_RECEBIMENTO_TITULO_CHEQUE\n"
    "    JOIN VORNA_FIN.CHEQUE_PRE C ON C.SEQUENCIAL_CHEQUE_PRE = L.SEQUENCIAL_CHEQUE_PRE\n"
    "    JOIN VORNA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
    "    JOIN VORNA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = R.CODIGO_TIPO_BAIXA\n"
    "   WHERE R.DATA BETWEEN CAST(:DATA_INICIAL AS DATE) AND CAST(:DATA_FINAL AS DATE) AND T.VALOR_RECEBIDO IS NOT NULL\n"
    "     AND /*TITULO*/\n"
    "  UNION ALL\n"
    "  SELECT DISTINCT C.DATA, F.CODIGO_TIPO_BAIXA, TB.DESCRICAO, 'CONV.', C.SEQUENCIAL_CONVERSAO::TEXT,\n"
    "         'CONVERSÃO DE TÍTULOS',\n"
    "         (SELECT SUM(D.VALOR) FROM VORNA_FIN.ITEM_CONVERSAO_RECEBER ID\n"
    "            JOIN VORNA_FIN.TITULO_RECEBER D ON D.SEQUENCIAL_TITULO_RECEBER = ID.SEQUENCIAL_TITULO_DESTINO\n"
    "           WHERE ID.SEQUENCIAL_CONVERSAO = C.SEQUENCIAL_CONVERSAO),\n"
    "         C.SEQUENCIAL_CONVERSAO, 0, 0, 0\n"
    "    FROM VORNA_FIN.CONVERSAO_TITULO_RECEBER C\n"
    "    JOIN VORNA_FIN.ITEM_CONVERSAO_RECEBER I ON I.SEQUENCIAL_CONVERSAO = C.SEQUENCIAL_CONVERSAO\n"
    "    JOIN VORNA_FIN.RECEBIMENTO_FATURA F ON F.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_ORIGEM\n"
    "                                       AND F.SEQUENCIAL_CONVERSAO = C.SEQUENCIAL_CONVERSAO\n"
    "    JOIN VORNA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_ORIGEM\n"
    "    JOIN VORNA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = F.CODIGO_TIPO_BAIXA AND TB.TIPO = 'V'\n"
    "   WHERE C.DATA BETWEEN CAST(:DATA_INICIAL AS DATE) AND CAST(:DATA_FINAL AS DATE)\n"
    "     AND /*TITULO*/\n"
    ") X\n"
    " WHERE X.CODIGO_TIPO_BAIXA = CASE WHEN CAST(:TIPO_BAIXA AS NUMERIC) = 0 THEN X.CODIGO_TIPO_BAIXA\n"
    "                                  ELSE CAST(:TIPO_BAIXA AS NUMERIC) END\n"
    " ORDER BY X.DATA, X.DOCUMENTO";
const char *const kFiltroTitulo =
    "T.CODIGO_EMPRESA = CASE WHEN CAST(:EMPRESA AS NUMERIC) = 0 THEN T.CODIGO_EMPRESA ELSE CAST(:EMPRESA AS NUMERIC) END\n"
    "     AND T.CODIGO_EMPRESA_LOCAL = CAST(:LOCAL AS NUMERIC) AND VORNA.PERMISSAO_EMPRESA(T.CODIGO_EMPRESA) = 1\n"
    "     AND TB.RECEBER = 1 AND PKG_TIPO_BAIXA.PERMISSAO_USUARIO(TB.CODIGO_TIPO_BAIXA) = 1";

// The receipts of one settlement, as the detail grid shows them.
const char *const kDetalhe =
    "SELECT E.CODIGO_ESPECIE, T.NUMERO_TITULO, R.SEQUENCIAL_TITULO_RECEBER, T.CODIGO_CLIENTE,\n"
    "       SUBSTR(VORNA_FIN.DESCRICAO_TITULO_RECEBER(R.SEQUENCIAL_TITULO_RECEBER), 1, 40) AS DESCRICAO,\n"
    "       R.VALOR_BRUTO, COALESCE(R.ACRESCIMO1, 0) + COALESCE(R.ACRESCIMO2, 0) AS ACRESCIMOS,\n"
    "       COALESCE(R.DESCONTO1, 0) + COALESCE(R.DESCONTO2, 0) AS DESCONTOS, R.VALOR_LIQUIDO, %1\n"
    "  FROM %2 R\n"
    "  JOIN VORNA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
    "  LEFT JOIN VORNA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
    " WHERE %3\n"
    " ORDER BY E.CODIGO_ESPECIE, T.NUMERO_TITULO";

// A recorded receipt's accounts (an empty account is stored as 0).
const char *const kContasRecebimento =
    "CONTA_ACRESCIMO1 = COALESCE(CAST(:CONTA_ACRESCIMO1 AS NUMERIC), 0),\n"
    "CONTA_ACRESCIMO2 = COALESCE(CAST(:CONTA_ACRESCIMO2 AS NUMERIC), 0),\n"
    "CONTA_DESCONTO1 = COALESCE(CAST(:CONTA_DESCONTO1 AS NUMERIC), 0),\n"
    "CONTA_DESCONTO2 = COALESCE(CAST(:CONTA_DESCONTO2 AS NUMERIC), 0)\n";

// Said when another workstation undid the same settlement first: this undo
// found nothing left and did nothing.
const char *const kNadaDesfeito =
    "Esta liquidação não existe mais: ela já foi desfeita em outra estação. Nada foi desfeito.";

// The row of `tabela` whose `coluna` is `chave`, locked for the rest of the
// transaction (an undo from another station waits, then finds it gone);
// false when it is gone.
bool Trava(data::TDatabase *db, const char *tabela, const char *coluna, qint64 chave) {
    // The query selects the constant 1, so a null result can only mean that no row matched. Table
    // and column names cannot be bound as parameters and are spliced into the text: pass literals
    // here, as the callers below do, and leave the key as the bound value. The lock lasts as long
    // as the transaction, so call this inside EmTransacao.
    return !db->ExecuteScalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = $1 FOR UPDATE")
                                  .arg(QLatin1String(tabela), QLatin1String(coluna)),
                              {chave})
                .isNull();
}

// The kind of settlement behind a row of Q_Baixa. It decides which detail query is shown, how the
// settlement is undone and which table takes a change of accounts. A new kind needs a branch in
// kBaixa, a test in TipoLinha and a case in each of those places.
enum class Linha { Nenhuma, Fatura, Banco, Cheque, Conversao };

// On a conversion row this column holds the conversion's number, not a receipt's id, because the
// last branch of kBaixa puts SEQUENCIAL_CONVERSAO there. Check the kind with TipoLinha before
// using the value as a key.
qint64 fatura(const data::TDataSet &b) { return b.FieldByName(QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA")).AsLargeInt(); }

// Tells the kind from which key columns are not 0, as each branch of kBaixa fills its own and
// writes 0 in the others. A closed or empty query gives Nenhuma, so callers need no check of their
// own before asking.
Linha TipoLinha(const data::TDataSet &b) {
    if (!b.Active() || b.IsEmpty()) return Linha::Nenhuma;
    if (b.FieldByName(QStringLiteral("MOVIMENTO_BANCARIO")).AsLargeInt() != 0) return Linha::Banco;
    if (b.FieldByName(QStringLiteral("CHEQUE_PRE")).AsLargeInt() != 0) return Linha::Cheque;
    // Must come before the next test, because bill receipts and conversions both fill
    // SEQUENCIAL_RECEBIMENTO_FATURA and only the bill receipt also carries a title. For example,
    // 51 with TITULO 9 is bill receipt 51, while 51 with TITULO 0 is conversion 51.
    if (b.FieldByName(QStringLiteral("TITULO")).AsLargeInt() != 0) return Linha::Fatura;
    if (b.FieldByName(QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA")).AsLargeInt() != 0) return Linha::Conversao;
    return Linha::Nenhuma;
}

} // namespace

// Sets up the tab once: first the queries with their handlers and update statements, then the
// controls. Nothing is opened here, which is why the handlers may refer to labels and buttons that
// are created further down. EntraLiquidados and the click handlers need all of this in place.
void TF_Recebimento_Titulo::CriaLiquidados() {
    Q_Baixa.Name = QStringLiteral("Q_Baixa");
    Q_Baixa.SetSQLText(QString::fromLatin1(kBaixa).replace(QLatin1String("/*TITULO*/"), QLatin1String(kFiltroTitulo)));
    Q_Baixa.AfterOpen = [this](data::TDataSet *) {
        for (const char *c : {"VALOR", "VALOR_TOTAL"})
            if (data::TField *f = Q_Baixa.FindField(QLatin1String(c))) f->DisplayFormat = QStringLiteral("##,###,##0.00");
        // VALOR_TOTAL and QUANTIDADE_TOTAL are window totals, repeated on each row after the type
        // filter, so the current row is enough to read them. Two rows of 100 and 50 both carry 150
        // and 2. With no rows there is nothing to read, and both labels show zero.
        const bool linhas = !Q_Baixa.IsEmpty();
        Label_ValorTotal->SetCaption(
            pagamentos::FormataValor(linhas ? pagamentos::Valor(Q_Baixa, "VALOR_TOTAL") : data::Currency()));
        Label_Quantidade->SetCaption(QString::number(linhas ? Q_Baixa.FieldByName(QStringLiteral("QUANTIDADE_TOTAL")).AsLargeInt() : 0));
        // Undoing needs a row and the user's right, while changing the accounts needs just a row
        // at this point. MostraDetalhe comes last because it narrows b_modifica further by the
        // kind of the row.
        b_cancelar->SetEnabled(linhas && cancelar_liquidacao == 1);
        b_modifica->SetEnabled(linhas);
        MostraDetalhe();
    };
    // Keeps the detail grid and the buttons that depend on the kind in step with the selected
    // settlement.
    Q_Baixa.AfterScroll = [this](data::TDataSet *) { MostraDetalhe(); };
    DS_Baixa.SetDataSet(&Q_Baixa);
    Q_Tipo_Baixa.Name = QStringLiteral("Q_Tipo_Baixa");
    // Code 0 stands for all types: kBaixa reads a TIPO_BAIXA of 0 as no filter. The other rows
    // obey the same two conditions as kFiltroTitulo, RECEBER and the user's permission, so the
    // list does not offer a type whose settlements the query would hide.
    Q_Tipo_Baixa.SetSQLText(QStringLiteral(
        "SELECT 0 AS CODIGO_TIPO_BAIXA, '<Todos>' AS DESCRICAO\n"
        "UNION ALL\n"
        "SELECT CODIGO_TIPO_BAIXA, DESCRICAO FROM VORNA_FIN.TIPO_BAIXA\n"
        " WHERE TIPO IN ('C', 'B', 'N', 'D', 'F', 'V') AND RECEBER = 1\n"
        "   AND PKG_TIPO_BAIXA.PERMISSAO_USUARIO(CODIGO_TIPO_BAIXA) = 1\n"
        " ORDER BY 1"));
    DS_Tipo_Baixa.SetDataSet(&Q_Tipo_Baixa);
    Q_Recebimento_Fatura.Name = QStringLiteral("Q_Recebimento_Fatura");
    // kDetalhe takes the key column, the receipt table and the condition, in that order. The key
    // column is not shown in the grid, but b_modificaClick reads it back by name to find the
    // receipt to change, so the alias given here must stay the same as there.
    Q_Recebimento_Fatura.SetSQLText(QString::fromLatin1(kDetalhe).arg(
        QStringLiteral("R.ID_RECEBIMENTO_FATURA AS SEQUENCIAL_RECEBIMENTO_FATURA"),
        QStringLiteral("VORNA_FIN.RECEBIMENTO_FATURA"),
        QStringLiteral("R.ID_RECEBIMENTO_FATURA = CAST(:SEQUENCIAL_RECEBIMENTO_FATURA AS NUMERIC)")));
    Q_Recebimento.Name = QStringLiteral("Q_Recebimento");
    Q_Recebimento.SetSQLText(QString::fromLatin1(kDetalhe).arg(
        QStringLiteral("R.SEQUENCIAL_MOVIMENTO_BANCARIO"), QStringLiteral("VORNA_FIN.RECEBIMENTO_TITULO"),
        QStringLiteral("R.SEQUENCIAL_MOVIMENTO_BANCARIO = CAST(:MOVIMENTO AS NUMERIC)")));
    Q_Recebimento_Titulo_Cheque.Name = QStringLiteral("Q_Recebimento_Titulo_Cheque");
    // A cheque is tied to its receipts through the link table, and one cheque may cover several of
    // them, hence the IN over the links instead of a direct comparison.
    Q_Recebimento_Titulo_Cheque.SetSQLText(QString::fromLatin1(kDetalhe).arg(
        QStringLiteral("R.ID_RECEBIMENTO_TITULO_CHEQUE"), QStringLiteral("VORNA_FIN.RECEBIMENTO_TITULO_CHEQUE"),
        QStringLiteral("R.ID_RECEBIMENTO_TITULO_CHEQUE IN (SELECT L.ID_RECEBIMENTO_TITULO_CHEQUE\n"
                       "   FROM VORNA_FIN.LINK_RECEBIMENTO_CHEQUE L WHERE L.SEQUENCIAL_CHEQUE_PRE = CAST(:CHEQUE AS NUMERIC))")));
    Q_Recebimento_Conversao.Name = QStringLiteral("Q_Recebimento_Conversao");
    // Lists the receipts written for the origin titles, found by the conversion's number. The new
    // titles are not part of this list; B_ImprimeClick reads those from the conversion's items.
    Q_Recebimento_Conversao.SetSQLText(QString::fromLatin1(kDetalhe).arg(
        QStringLiteral("R.ID_RECEBIMENTO_FATURA"), QStringLiteral("VORNA_FIN.RECEBIMENTO_FATURA"),
        QStringLiteral("R.SEQUENCIAL_CONVERSAO = CAST(:CONVERSAO AS NUMERIC)")));
    Upd_Recebimento_Titulo3.Name = QStringLiteral("Upd_Recebimento_Titulo3");
    // The OLD_ prefix asks for the key as it was when the row was read. Only the four accounts are
    // written, so a change made to another field of the record would not reach the table through
    // this statement.
    Upd_Recebimento_Titulo3.ModifySQL
        << QStringLiteral("UPDATE VORNA_FIN.RECEBIMENTO_TITULO_CHEQUE SET\n") + QLatin1String(kContasRecebimento) +
               QStringLiteral(" WHERE ID_RECEBIMENTO_TITULO_CHEQUE = CAST(:OLD_ID_RECEBIMENTO_TITULO_CHEQUE AS NUMERIC)");
    // The lambda captures the pointer by value, since the loop variable is gone by the time a
    // query opens. The formats are set after opening, when the fields can be looked up, and a
    // column that is not found is skipped.
    for (data::TQuery *q : {&Q_Recebimento_Fatura, &Q_Recebimento, &Q_Recebimento_Titulo_Cheque, &Q_Recebimento_Conversao})
        q->AfterOpen = [q](data::TDataSet *) {
            for (const char *c : {"VALOR_BRUTO", "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO"})
                if (data::TField *f = q->FindField(QLatin1String(c))) f->DisplayFormat = QStringLiteral(",0.00");
        };
    Upd_Recebimento_Titulo4.Name = QStringLiteral("Upd_Recebimento_Titulo4");
    Upd_Recebimento_Titulo4.ModifySQL << QStringLiteral("UPDATE VORNA_FIN.RECEBIMENTO_FATURA SET\n") +
                                             QLatin1String(kContasRecebimento) +
                                             QStringLiteral(" WHERE ID_RECEBIMENTO_FATURA = CAST(:OLD_ID_RECEBIMENTO_FATURA AS NUMERIC)");
    Upd_Recebimento_Titulo2.Name = QStringLiteral("Upd_Recebimento_Titulo2");
    // A bank movement can settle several titles, so its number alone does not identify a receipt.
    // Without the title in the condition, changing the accounts of one receipt would overwrite
    // those of all the receipts of that movement.
    Upd_Recebimento_Titulo2.ModifySQL
        << QStringLiteral("UPDATE VORNA_FIN.RECEBIMENTO_TITULO SET\n") + QLatin1String(kContasRecebimento) +
               QStringLiteral(" WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = CAST(:OLD_SEQUENCIAL_MOVIMENTO_BANCARIO AS NUMERIC)\n"
                              "   AND SEQUENCIAL_TITULO_RECEBER = CAST(:OLD_SEQUENCIAL_TITULO_RECEBER AS NUMERIC)");

    auto *filtro = Make<TPanel>(this, QStringLiteral("Panel_Liquidados"), TabLiquidados);
    filtro->SetAlign(alTop);
    filtro->SetHeight(56);
    auto label = [&](const char *nome, const QString &texto, int x, int y) {
        auto *l = Make<TLabel>(this, QLatin1String(nome), filtro);
        l->SetCaption(texto);
        l->SetLeft(x);
        l->SetTop(y);
        return l;
    };
    label("LblPeriodo", QStringLiteral("Período"), 8, 4);
    AdrockDateTimeEdit1 = Make<TcxDateEdit>(this, QStringLiteral("AdrockDateTimeEdit1"), filtro);
    AdrockDateTimeEdit1->SetBounds(8, 20, 100, 21);
    AdrockDateTimeEdit2 = Make<TcxDateEdit>(this, QStringLiteral("AdrockDateTimeEdit2"), filtro);
    AdrockDateTimeEdit2->SetBounds(114, 20, 100, 21);
    label("LblTipoLiquidados", QStringLiteral("Tipo Baixa"), 224, 4);
    DBLookupComboBox2 = Make<TDBLookupComboBox>(this, QStringLiteral("DBLookupComboBox2"), filtro);
    DBLookupComboBox2->KeyField = QStringLiteral("CODIGO_TIPO_BAIXA");
    DBLookupComboBox2->ListField = QStringLiteral("DESCRICAO");
    DBLookupComboBox2->SetListSource(&DS_Tipo_Baixa);
    DBLookupComboBox2->SetBounds(224, 20, 220, 21);
    SpeedButton1 = Make<TSpeedButton>(this, QStringLiteral("SpeedButton1"), filtro);
    SpeedButton1->SetCaption(QStringLiteral("Executa"));
    SpeedButton1->SetBounds(450, 18, 70, 25);
    SpeedButton1->OnClick = [this](TObject *s) { SpeedButton1Click(s); };
    // Buttons made here start disabled, because no settlement is selected yet. The AfterOpen
    // handler of Q_Baixa and MostraDetalhe enable them later.
    auto botao = [&](const char *nome, const char *texto, int x) {
        auto *b = Make<TSpeedButton>(this, QLatin1String(nome), filtro);
        b->SetCaption(QString::fromUtf8(texto));
        b->SetBounds(x, 18, 90, 25);
        b->SetEnabled(false);
        return b;
    };
    // Undoes the whole settlement of the selected row, whatever its kind.
    b_cancelar = botao("b_cancelar", "C&ancelar", 530);
    b_cancelar->OnClick = [this](TObject *s) { b_cancelarClick(s); };
    // Takes just the title selected in the detail grid out of a bank movement, and is therefore
    // enabled only on rows of that kind.
    SpeedButton2 = botao("SpeedButton2", "Ca&ncelar", 626);
    SpeedButton2->OnClick = [this](TObject *s) { SpeedButton2Click(s); };
    b_modifica = botao("b_modifica", "&Modifica", 722);
    b_modifica->OnClick = [this](TObject *s) { b_modificaClick(s); };

    auto *movimento = Make<TLabel>(this, QStringLiteral("LblMovimento"), TabLiquidados);
    movimento->SetCaption(QStringLiteral("Movimento"));
    movimento->SetAlign(alTop);
    DBGrid1 = Make<TDBGrid>(this, QStringLiteral("DBGrid1"), TabLiquidados);
    DBGrid1->SetAlign(alTop);
    DBGrid1->SetHeight(200);
    // Both grids only show data. Changes go through the buttons, which work in a transaction or
    // through the update statements above.
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetDataSource(&DS_Baixa);
    const char *colunas[][2] = {{"DATA", "Data"},           {"TIPO", "Tipo"},
                                {"ESPECIE", "Esp."},        {"DOCUMENTO", "Documento"},
                                {"DESCRICAO_HISTORICO", "Histórico"}, {"VALOR", "Valor"}};
    for (auto &c : colunas) {
        TColumn *col = DBGrid1->Columns()->Add();
        col->SetFieldName(QLatin1String(c[0]));
        col->SetCaption(QString::fromUtf8(c[1]));
    }
    auto *totais = Make<TPanel>(this, QStringLiteral("Panel_Totais"), TabLiquidados);
    totais->SetAlign(alTop);
    totais->SetHeight(22);
    auto *lt = Make<TLabel>(this, QStringLiteral("LblValorTotal"), totais);
    lt->SetCaption(QStringLiteral("Valor Total"));
    lt->SetBounds(8, 4, 80, 15);
    Label_ValorTotal = Make<TLabel>(this, QStringLiteral("Label_ValorTotal"), totais);
    Label_ValorTotal->SetBounds(90, 4, 120, 15);
    auto *lq = Make<TLabel>(this, QStringLiteral("LblQuantidade"), totais);
    lq->SetCaption(QStringLiteral("Quantidade"));
    lq->SetBounds(230, 4, 80, 15);
    Label_Quantidade = Make<TLabel>(this, QStringLiteral("Label_Quantidade"), totais);
    Label_Quantidade->SetBounds(312, 4, 60, 15);
    auto *detalhes = Make<TLabel>(this, QStringLiteral("LblDetalhes"), TabLiquidados);
    detalhes->SetCaption(QStringLiteral("Detalhes do Movimento"));
    detalhes->SetAlign(alTop);
    DBGrid2 = Make<TDBGrid>(this, QStringLiteral("DBGrid2"), TabLiquidados);
    DBGrid2->SetAlign(alClient);
    DBGrid2->SetReadOnly(true);
    DBGrid2->SetDataSource(&DS_Detalhe);
    // The four detail queries come from kDetalhe and share these field names, so the same columns
    // serve whichever query DS_Detalhe points to.
    const char *colunas2[][2] = {{"CODIGO_ESPECIE", "Espécie"}, {"NUMERO_TITULO", "Título"}, {"CODIGO_CLIENTE", "Cliente"},
                                 {"DESCRICAO", "Sacado"},       {"VALOR_BRUTO", "Bruto"},    {"ACRESCIMOS", "Acrésc."},
                                 {"DESCONTOS", "Desc."},        {"VALOR_LIQUIDO", "Líquido"}};
    for (auto &c : colunas2) {
        TColumn *col = DBGrid2->Columns()->Add();
        col->SetFieldName(QLatin1String(c[0]));
        col->SetCaption(QString::fromUtf8(c[1]));
    }
    // The double click calls the handler directly and would get past a disabled button, hence the
    // check.
    DBGrid2->OnDblClick = [this](TObject *s) {
        if (b_modifica->Enabled()) b_modificaClick(s);
    };
    DBGrid1->OnTitleClick = [this](TColumn *c) { OrdenaPelaColuna(DBGrid1, c); };
    DBGrid2->OnTitleClick = [this](TColumn *c) { OrdenaPelaColuna(DBGrid2, c); };
    // the tab's menu
    auto *menu = Make<TPopupMenu>(this, QStringLiteral("PopupMenu_Liquidados"));
    AddItem(this, menu, QStringLiteral("Sair1"), QStringLiteral("&Sair"), QStringLiteral("Esc"))->OnClick =
        [this](TObject *) { Close(); };
    AddItem(this, menu, QStringLiteral("ExecutaConsulta2"), QStringLiteral("Executa Consulta"), QStringLiteral("F9"))
        ->OnClick = [this](TObject *) {
        if (SpeedButton1->Visible()) SpeedButton1Click(SpeedButton1);
    };
    TabLiquidados->PopupMenu = menu;
}

// Fills in what the tab lacks and runs the query if it has no result yet. Once Q_Baixa is open,
// calling this again leaves the list and its position alone.
void TF_Recebimento_Titulo::EntraLiquidados() {
    // The period of the main filter is copied only while both dates here are empty, so a date the
    // user has already typed is not overwritten, and only when that filter is by period.
    if (!AdrockDateTimeEdit1->Date().isValid() && !AdrockDateTimeEdit2->Date().isValid() && criterio_ == crPeriodo) {
        AdrockDateTimeEdit1->SetDate(DateEdit1->Date());
        AdrockDateTimeEdit2->SetDate(DateEdit2->Date());
    }
    // The type has to be chosen before the query below runs, because SpeedButton1Click reads the
    // combo's key. The first time, it is set to 0, all types.
    if (!Q_Tipo_Baixa.Active()) {
        Q_Tipo_Baixa.Open();
        DBLookupComboBox2->SetKeyValue(0);
    }
    if (!Q_Baixa.Active() && AdrockDateTimeEdit1->Date().isValid() && AdrockDateTimeEdit2->Date().isValid())
        SpeedButton1Click(SpeedButton1);
}

// The single way to load the settlements: the button, F9, EntraLiquidados and both undo handlers
// come through here. It only binds the filters and opens the query; the totals, the buttons and
// the detail follow from the handler run after opening.
void TF_Recebimento_Titulo::SpeedButton1Click(TObject *) {
    Q_Baixa.Close();
    Q_Baixa.ParamByName(QStringLiteral("DATA_INICIAL")).SetAsDate(AdrockDateTimeEdit1->Date());
    Q_Baixa.ParamByName(QStringLiteral("DATA_FINAL")).SetAsDate(AdrockDateTimeEdit2->Date());
    Q_Baixa.ParamByName(QStringLiteral("EMPRESA")).SetValue(Empresa());
    Q_Baixa.ParamByName(QStringLiteral("LOCAL")).SetValue(Local());
    // With 0 the outer condition of kBaixa compares the type with itself and keeps all rows; with
    // 7, say, only settlements of type 7 remain.
    Q_Baixa.ParamByName(QStringLiteral("TIPO_BAIXA")).SetValue(DBLookupComboBox2->KeyValue().toLongLong());
    Q_Baixa.Open();
}

// Shows the receipts of the current settlement. All four detail queries are closed first and at
// most one is opened again, so receipts of the previous row cannot stay on the screen. With no row
// selected the grid is left without a data set.
void TF_Recebimento_Titulo::MostraDetalhe() {
    Q_Recebimento_Fatura.Close();
    Q_Recebimento.Close();
    Q_Recebimento_Titulo_Cheque.Close();
    Q_Recebimento_Conversao.Close();
    // Detaching also matters to b_modificaClick, which takes the data set from DS_Detalhe and
    // refuses to work when there is none.
    DS_Detalhe.SetDataSet(nullptr);
    const Linha l = TipoLinha(Q_Baixa);
    // Only a conversion creates new titles, so only there is something to print.
    B_Imprime->SetVisible(l == Linha::Conversao);
    SpeedButton2->SetEnabled(l == Linha::Banco && cancelar_liquidacao == 1);
    // Overrides the wider setting made when Q_Baixa opened. A conversion's receipts are shown but
    // cannot be changed, and b_modificaClick refuses them as well.
    b_modifica->SetEnabled(l != Linha::Nenhuma && l != Linha::Conversao);
    if (l == Linha::Fatura) {
        Q_Recebimento_Fatura.ParamByName(QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA"))
            .SetValue(Q_Baixa.FieldByName(QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA")).AsLargeInt());
        Q_Recebimento_Fatura.Open();
        DS_Detalhe.SetDataSet(&Q_Recebimento_Fatura);
    } else if (l == Linha::Banco) {
        Q_Recebimento.ParamByName(QStringLiteral("MOVIMENTO"))
            .SetValue(Q_Baixa.FieldByName(QStringLiteral("MOVIMENTO_BANCARIO")).AsLargeInt());
        Q_Recebimento.Open();
        DS_Detalhe.SetDataSet(&Q_Recebimento);
    } else if (l == Linha::Cheque) {
        Q_Recebimento_Titulo_Cheque.ParamByName(QStringLiteral("CHEQUE"))
            .SetValue(Q_Baixa.FieldByName(QStringLiteral("CHEQUE_PRE")).AsLargeInt());
        Q_Recebimento_Titulo_Cheque.Open();
        DS_Detalhe.SetDataSet(&Q_Recebimento_Titulo_Cheque);
    } else if (l == Linha::Conversao) {
        // For this kind fatura() returns the conversion's number, which is what the detail query
        // expects.
        Q_Recebimento_Conversao.ParamByName(QStringLiteral("CONVERSAO")).SetValue(fatura(Q_Baixa));
        Q_Recebimento_Conversao.Open();
        DS_Detalhe.SetDataSet(&Q_Recebimento_Conversao);
    }
}

// Called by both undo handlers before they touch the database. It returns nothing and neither
// caller looks at cancelar_liquidacao afterwards, so stopping a user without the right rests on
// Para leaving the handler.
void TF_Recebimento_Titulo::ConfereDireitoCancelar() {
    // read again: the right may have been taken away while the screen was open
    cancelar_liquidacao = pagamentos::Inteiro(pagamentos::Banco()->ExecuteScalar(QStringLiteral(
        "SELECT cancelar_liquidacao FROM vorna_rh.funcionario WHERE upper(username) = upper(current_user) LIMIT 1")));
    // The field keeps the new value, so MostraDetalhe will not enable SpeedButton2 again when the
    // user moves to another row. A user found without a matching row, or with another value than
    // 1, is treated as not allowed.
    if (cancelar_liquidacao != 1) {
        b_cancelar->SetEnabled(false);
        SpeedButton2->SetEnabled(false);
        Para(QStringLiteral("Usuário sem permissão para cancelar liquidações !"), mtWarning);
    }
}

// Runs the action as one unit: either all its statements are kept or none. If a transaction is
// already open the action joins it, and committing or rolling back is left to whoever started it.
// An exception goes on to the caller in both cases, which also skips the refresh that follows in
// the undo handlers.
void TF_Recebimento_Titulo::EmTransacao(const std::function<void(data::TDatabase *)> &acao) {
    data::TDatabase *db = pagamentos::Banco();
    const bool propria = !db->InTransaction();
    if (propria) db->StartTransaction();
    try {
        acao(db);
        if (propria) db->Commit();
    } catch (...) {
        // The connection is asked again because the failure may have come from the commit itself,
        // with the transaction already over.
        if (propria && db->InTransaction()) db->Rollback();
        throw;
    }
}

// Undoes the selected settlement as its kind requires, then reloads the list. The right is checked
// before the question is asked, and the transaction starts only after the answer, so no lock is
// held while the dialog is open.
void TF_Recebimento_Titulo::b_cancelarClick(TObject *) {
    const Linha l = TipoLinha(Q_Baixa);
    if (l == Linha::Nenhuma) return;
    ConfereDireitoCancelar();
    if (MessageDlg(QStringLiteral("Deseja Realmente Cancelar a Baixa ?"), mtConfirmation, mbYesNo) != mrYes) return;
    // This local hides the function of the same name. Like that function, it holds the
    // conversion's number on a conversion row and the receipt's id on a bill row.
    const qint64 fatura = Q_Baixa.FieldByName(QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA")).AsLargeInt();
    const qint64 movimento = Q_Baixa.FieldByName(QStringLiteral("MOVIMENTO_BANCARIO")).AsLargeInt();
    const qint64 cheque = Q_Baixa.FieldByName(QStringLiteral("CHEQUE_PRE")).AsLargeInt();
    // Set inside the transaction when the settlement turns out to be gone already, and reported
    // only after the list has been reloaded.
    bool nada = false;
    EmTransacao([&](data::TDatabase *db) {
        if (l == Linha::Conversao) {
            // its new titles go too (not when one was received or has a slip)
            nada = !Trava(db, "vorna_fin.conversao_titulo_receber", "sequencial_conversao", fatura);
            if (!nada) db->Execute(QStringLiteral("SELECT pkg_titulo_receber.desfaz_conversao($1)"), {fatura});
        } else if (l == Linha::Cheque) {
            // The cheque is locked first, so the package is called only for a cheque that still
            // exists.
            nada = !Trava(db, "vorna_fin.cheque_pre", "sequencial_cheque_pre", cheque);
            if (!nada) db->Execute(QStringLiteral("SELECT pkg_cheque_pre.excluir($1)"), {cheque});
        } else if (l == Linha::Fatura) {
            // Needs no separate lock, since the delete itself tells whether the receipt was there:
            // a count of 1 means it was removed now, 0 that nothing was left to undo.
            nada = db->ExecuteScalar(QStringLiteral("WITH d AS (DELETE FROM vorna_fin.recebimento_fatura"
                                                    " WHERE id_recebimento_fatura = $1 RETURNING 1)"
                                                    " SELECT count(*) FROM d"),
                                     {fatura})
                       .toLongLong() == 0;
        } else {
            nada = !Trava(db, "vorna_fin.movimento_bancario", "sequencial_movimento_bancario", movimento);
            // Leaves only the lambda. EmTransacao still ends its transaction normally, with
            // nothing changed.
            if (nada) return;
            // The receipts refer to the movement by its number, so they are removed before it.
            db->Execute(QStringLiteral("DELETE FROM vorna_fin.recebimento_titulo WHERE sequencial_movimento_bancario = $1"),
                        {movimento});
            db->Execute(QStringLiteral("DELETE FROM vorna_fin.movimento_bancario WHERE sequencial_movimento_bancario = $1"),
                        {movimento});
        }
    });
    Reativa_Sql(this);
    SpeedButton1Click(SpeedButton1);
    if (nada) MessageDlg(QString::fromUtf8(kNadaDesfeito), mtWarning, {mbOK});
}

// Takes one title out of a bank movement and keeps the movement for the titles that remain. It
// needs a bank row above and a receipt selected in the detail grid.
void TF_Recebimento_Titulo::SpeedButton2Click(TObject *) {
    if (TipoLinha(Q_Baixa) != Linha::Banco || !Q_Recebimento.Active() || Q_Recebimento.IsEmpty()) return;
    ConfereDireitoCancelar();
    // Both keys are copied before anything changes, because the queries they come from are loaded
    // again below and the movement's number is still needed then to find the row.
    const qint64 movimento = Q_Baixa.FieldByName(QStringLiteral("MOVIMENTO_BANCARIO")).AsLargeInt();
    const qint64 titulo = Q_Recebimento.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsLargeInt();
    bool ultimo = false, nada = false;
    EmTransacao([&](data::TDatabase *db) {
        // the movement's amount is read and written under its lock
        nada = !Trava(db, "vorna_fin.movimento_bancario", "sequencial_movimento_bancario", movimento);
        if (nada) return;
        // only this title's receipt: its received amount and settlement
        // follow from the receipts it has left
        nada = db->ExecuteScalar(QStringLiteral("WITH d AS (DELETE FROM vorna_fin.recebimento_titulo"
                                                " WHERE sequencial_movimento_bancario = $1"
                                                " AND sequencial_titulo_receber = $2 RETURNING 1)"
                                                " SELECT count(*) FROM d"),
                                 {movimento, titulo})
                   .toLongLong() == 0;
        // The movement may still exist while this title's receipt was already taken out at another
        // station. Its amount is then left as it is.
        if (nada) return;
        // Counted after the delete, in the same transaction, so it gives the receipts the movement
        // still has.
        const QVariant restantes = db->ExecuteScalar(
            QStringLiteral("SELECT count(*) FROM vorna_fin.recebimento_titulo WHERE sequencial_movimento_bancario = $1"),
            {movimento});
        ultimo = restantes.toLongLong() == 0;
        // The movement's amount is the sum of the net amounts of its receipts. With receipts of
        // 100 and 200, taking out the first leaves a movement of 200; taking out the second as
        // well leaves none, and the movement is deleted, as the sum over no rows would be null.
        if (ultimo)
            db->Execute(QStringLiteral("DELETE FROM vorna_fin.movimento_bancario WHERE sequencial_movimento_bancario = $1"),
                        {movimento});
        else
            db->Execute(QStringLiteral("UPDATE vorna_fin.movimento_bancario SET valor = (SELECT sum(valor_liquido)"
                                       " FROM vorna_fin.recebimento_titulo WHERE sequencial_movimento_bancario = $1)"
                                       " WHERE sequencial_movimento_bancario = $1"),
                        {movimento});
    });
    Reativa_Sql(this);
    // With the movement deleted, or nothing undone, there is no position worth restoring and a
    // plain reload is enough.
    if (ultimo || nada) {
        SpeedButton1Click(SpeedButton1);
        if (nada) MessageDlg(QString::fromUtf8(kNadaDesfeito), mtWarning, {mbOK});
    } else {
        // The movement is still there, so the user is brought back to it. The bookmark restores
        // the old position where it is still valid, and the search by number then finds the
        // movement itself even if rows were added or removed meanwhile.
        const data::TBookmark atual = Q_Baixa.GetBookmark();
        SpeedButton1Click(SpeedButton1);
        if (Q_Baixa.BookmarkValid(atual)) Q_Baixa.GotoBookmark(atual);
        Q_Baixa.Locate(QStringLiteral("MOVIMENTO_BANCARIO"), movimento);
        // Shows the remaining receipts even when the search did not move the cursor.
        MostraDetalhe();
    }
}

// Changes the accounts of one recorded receipt. It borrows Q_Recebimento_Titulo, giving it the SQL
// and update object of the table the receipt is in, opens the detail form on it and puts the query
// back afterwards.
void TF_Recebimento_Titulo::b_modificaClick(TObject *) {
    const Linha l = TipoLinha(Q_Baixa);
    data::TDataSet *detalhe = DS_Detalhe.DataSet();
    if (l == Linha::Nenhuma || l == Linha::Conversao || !detalhe || !detalhe->Active() || detalhe->IsEmpty()) return;
    data::TQuery &w = Q_Recebimento_Titulo;
    w.Close();
    if (l == Linha::Fatura) {
        // The condition is added to the end of the text, so SqlRecebimento has to name the table W
        // and bring no WHERE of its own. This holds for all three kinds.
        w.SetSQLText(recebimento::SqlRecebimento(QStringLiteral("VORNA_FIN.RECEBIMENTO_FATURA")) +
                     QStringLiteral(" WHERE W.ID_RECEBIMENTO_FATURA = CAST(:CHAVE AS NUMERIC)"));
        w.ParamByName(QStringLiteral("CHAVE")).SetValue(
            detalhe->FieldByName(QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA")).AsLargeInt());
        // The update object must belong to the same table as the query above: its statement looks
        // for the receipt by that table's key.
        w.UpdateObject = &Upd_Recebimento_Titulo4;
    } else if (l == Linha::Cheque) {
        w.SetSQLText(recebimento::SqlRecebimento(QStringLiteral("VORNA_FIN.RECEBIMENTO_TITULO_CHEQUE")) +
                     QStringLiteral(" WHERE W.ID_RECEBIMENTO_TITULO_CHEQUE = CAST(:CHAVE AS NUMERIC)"));
        w.ParamByName(QStringLiteral("CHAVE")).SetValue(
            detalhe->FieldByName(QStringLiteral("ID_RECEBIMENTO_TITULO_CHEQUE")).AsLargeInt());
        w.UpdateObject = &Upd_Recebimento_Titulo3;
    } else {
        w.SetSQLText(recebimento::SqlRecebimento(QStringLiteral("VORNA_FIN.RECEBIMENTO_TITULO")) +
                     QStringLiteral(" WHERE W.SEQUENCIAL_MOVIMENTO_BANCARIO = CAST(:MOVIMENTO AS NUMERIC)"
                                    "   AND W.SEQUENCIAL_TITULO_RECEBER = CAST(:TITULO AS NUMERIC)"));
        w.ParamByName(QStringLiteral("MOVIMENTO")).SetValue(
            detalhe->FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).AsLargeInt());
        w.ParamByName(QStringLiteral("TITULO")).SetValue(
            detalhe->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsLargeInt());
        w.UpdateObject = &Upd_Recebimento_Titulo2;
    }
    // Runs on every way out from here on, including an exception and the early return below.
    // Without it the borrowed query would keep the SQL of a recorded receipt and the wrong update
    // object for its usual work. MostraDetalhe then reads the receipts again, so changed accounts
    // or a vanished receipt are taken into account.
    auto volta = qScopeGuard([&] {
        w.Close();
        w.SetSQLText(sql_recebimento_);
        w.UpdateObject = &Upd_Recebimento_Titulo;
        MostraDetalhe();
    });
    w.Open();
    // The receipt may have been undone since the grid was loaded. No form is opened then, and the
    // guard still refreshes the detail.
    if (w.IsEmpty()) return;
    auto *d = new TF_Recebimento_Titulo_Banco_Detalhe(this);
    // Declared after the other guard and therefore run before it: the form is freed while its
    // query is still open and unchanged.
    auto libera = qScopeGuard([&] { d->Free(); });
    // The update statements for recorded receipts write nothing but the accounts. The fields below
    // are made read-only so that the user cannot enter values that would not be stored.
    d->SoContas = true;
    for (TDBEdit *e : {d->DBEdit1, d->DBEdit6, d->DBEdit7, d->DBEdit8, d->DBEdit9, d->DBEdit10}) e->SetReadOnly(true);
    d->AlteraRegistro(&w);
}

// Prints the promissory notes of the titles a conversion created. The kind is checked again here
// because on any other row fatura() would not be a conversion's number.
void TF_Recebimento_Titulo::B_ImprimeClick(TObject *) {
    if (TipoLinha(Q_Baixa) != Linha::Conversao) return;
    data::TQuery q;
    // Items without a new title are left out, and the rest are put in the order of the titles'
    // numbers, so the notes are passed on in a fixed order.
    q.SetSQLText(QStringLiteral("SELECT i.sequencial_titulo_destino FROM vorna_fin.item_conversao_receber i\n"
                                " WHERE i.sequencial_conversao = CAST(:sequencial_conversao AS NUMERIC)\n"
                                "   AND i.sequencial_titulo_destino IS NOT NULL ORDER BY 1"));
    q.ParamByName(QStringLiteral("sequencial_conversao")).SetValue(fatura(Q_Baixa));
    q.Open();
    QList<qint64> novos;
    for (; !q.Eof(); q.Next()) novos << q.Fields(0)->AsLargeInt();
    ImprimeNotasPromissorias(novos);
}
