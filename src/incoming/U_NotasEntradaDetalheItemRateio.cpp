// The item editor's "Distribuição Financeira" tab: the item's cost split
// lines (material, warehouse and invoice), their validation before a line is
// posted, the split totals the line editor shows, and the check that the
// split adds up to the item's value.
#include "incoming/U_NotasEntradaDetalheItem.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "incoming/U_NotasEntrada.h"
#include "incoming/U_NotasEntradaDetalhe.h"
#include "incoming/U_NotasEntradaDetalheItemObjetoCustoDetalhe.h"

using namespace ui;
using data::Currency;

namespace {

// Hands back the field itself for reading or writing, so the column must be part of the data set.
// Where a column may be absent, Valor is the one to use, because it goes through FindField and
// tests the pointer.
data::TField &F(data::TDataSet *d, const char *campo) {
    return d->FieldByName(QString::fromLatin1(campo));
}

// A missing column and a null both come back as zero, which lets the sums in Verifica_Rateio run
// without null tests. The price is that the caller cannot tell a stored zero from an empty column.
Currency Valor(data::TDataSet *d, const char *campo) {
    data::TField *f = d->FindField(QString::fromLatin1(campo));
    return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

} // namespace

// Builds the queries, the grid and the line editor but opens nothing: the data is read when
// TabSheet2 is shown. TabSheet2, PopupMenu2 and its entries are used here without being created,
// so they have to exist before this runs.
void TF_NotasEntradaDetalheItem::CriaRateio() {
    Q_Objeto_Custo_Empenho = new data::TQuery();
    Q_Objeto_Custo_Empenho->Name = QStringLiteral("Q_Objeto_Custo_Empenho");
    Q_Objeto_Custo_Empenho->DatabaseName = QStringLiteral("Data_Base");
    // The commitment is an inner join, so a line is listed when its CODIGO_EMPENHO exists. The
    // cost object is a left join because it may be null: the BeforePost handler clears it for some
    // accounts, and such a line must still appear in the grid.
    Q_Objeto_Custo_Empenho->SQL()
        << QStringLiteral("SELECT O.*, E.DESCRICAO AS DESCRICAO_EMPENHO, OC.DESCRICAO AS DESCRICAO_OBJETO_CUSTO")
        << QStringLiteral("  FROM VORNA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O")
        << QStringLiteral("  JOIN VORNA_GER.EMPENHO E ON E.CODIGO_EMPENHO = O.CODIGO_EMPENHO")
        << QStringLiteral("  LEFT JOIN VORNA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO")
        << QStringLiteral(" WHERE O.CODIGO_MATERIAL = CAST(:material AS numeric)")
        << QStringLiteral("   AND O.CODIGO_ALMOXARIFADO = CAST(:almoxarifado AS numeric)")
        << QStringLiteral("   AND O.SEQUENCIAL_NOTA_ENTRADA = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)")
        << QStringLiteral(" ORDER BY O.ID_OBJETO_CUSTO_ITEM_ENTRADA");
    // With cached updates a Post stays in the data set until the updates are applied through
    // UPD_Objeto_Custo_Empenho. Statements that read the table directly, such as the sums in
    // Q_Total_Custo and Verifica_Rateio, therefore see the lines once they are applied.
    Q_Objeto_Custo_Empenho->CachedUpdates = true;
    UPD_Objeto_Custo_Empenho = new data::TUpdateSQL();
    UPD_Objeto_Custo_Empenho->Name = QStringLiteral("UPD_Objeto_Custo_Empenho");
    // The insert and the update pair this list with colunas by position, so both must keep the
    // same order and length. VALOR, for example, is seventh in each. The two DESCRICAO columns of
    // the select are left out, as they come from the joined tables.
    const QString valores = QStringLiteral(
        "CAST(:ID_OBJETO_CUSTO_ITEM_ENTRADA AS numeric), CAST(:CODIGO_MATERIAL AS numeric), CAST(:CODIGO_ALMOXARIFADO AS "
        "numeric), CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric), CAST(:CODIGO_OBJETO_CUSTO AS numeric), "
        "CAST(:CODIGO_EMPENHO AS numeric), CAST(:VALOR AS numeric), CAST(:KM_ATUAL AS numeric)");
    const QString colunas = QStringLiteral(
        "ID_OBJETO_CUSTO_ITEM_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR, KM_ATUAL");
    UPD_Objeto_Custo_Empenho->InsertSQL << QStringLiteral("INSERT INTO VORNA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (") + colunas +
                                               QStringLiteral(") VALUES (") + valores + QStringLiteral(")");
    // The key is among the columns being set, so the row is found by the OLD_ parameter, which
    // carries the key as it was before the edit.
    UPD_Objeto_Custo_Empenho->ModifySQL << QStringLiteral("UPDATE VORNA_MAT.OBJETO_CUSTO_ITEM_ENTRADA SET (") + colunas +
                                               QStringLiteral(") = (") + valores + QStringLiteral(")")
                                        << QStringLiteral(" WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = "
                                                          "CAST(:OLD_ID_OBJETO_CUSTO_ITEM_ENTRADA AS numeric)");
    UPD_Objeto_Custo_Empenho->DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = "
        "CAST(:OLD_ID_OBJETO_CUSTO_ITEM_ENTRADA AS numeric)");
    Q_Objeto_Custo_Empenho->UpdateObject = UPD_Objeto_Custo_Empenho;
    Q_Objeto_Custo_Empenho->AfterOpen = [this](data::TDataSet *d) { Q_Objeto_Custo_EmpenhoAfterOpen(d); };
    Q_Objeto_Custo_Empenho->BeforePost = [this](data::TDataSet *d) { Q_Objeto_Custo_EmpenhoBeforePost(d); };
    DS_Objeto_Custo_Empenho = new data::TDataSource();
    DS_Objeto_Custo_Empenho->SetDataSet(Q_Objeto_Custo_Empenho);
    // the split's lines and totals are read as its tab is first shown for the item
    TabSheet2->OnShow = [this](TObject *) {
        // Going back to the tab leaves an open query alone, so the lines as they stand are kept.
        // They are read again after the query has been closed, or by calling AbreRateio.
        if (!Q_Objeto_Custo_Empenho->Active()) AbreRateio();
    };

    // per item row of the material on the invoice: what is split, and what is left
    Q_Total_Custo = new data::TQuery();
    Q_Total_Custo->Name = QStringLiteral("Q_Total_Custo");
    // Worked example of the statement below: item total and goods value 200, freight 5, no
    // expenses, invoice base 1000 and invoice discount 50, no item discounts. DESCONTO_NOTA is 50
    // * (200 * 100 / 1000) / 100 = 10, so 200 + 5 - 10 = 195 is to be split. With 95 already
    // split, A_DISTRIBUIR is 100. Any positive sum of item discounts turns DESCONTO_NOTA to 0, and
    // a zero base avoids the division.
    Q_Total_Custo->DatabaseName = QStringLiteral("Data_Base");
    // the invoice's item discounts (summed once per invoice, bound) and the
    // material's split, summed once
    Q_Total_Custo->SQL()
        << QStringLiteral("WITH D AS (SELECT CAST(:soma_descontos AS numeric) AS SOMA),")
        << QStringLiteral("     R AS (SELECT COALESCE(SUM(VALOR), 0) AS SOMA FROM VORNA_MAT.OBJETO_CUSTO_ITEM_ENTRADA")
        << QStringLiteral("            WHERE SEQUENCIAL_NOTA_ENTRADA = CAST(:nota_entrada AS numeric)")
        << QStringLiteral("              AND CODIGO_MATERIAL = CAST(:material AS numeric))")
        << QStringLiteral("SELECT X.VALOR_DISTRIBUIDO,")
        << QStringLiteral("  ROUND(X.VALOR_TOTAL_ITEM + X.DESPESAS + X.FRETE - X.PARCELA_DESCONTO, 2) - "
                          "X.VALOR_DISTRIBUIDO AS A_DISTRIBUIR_,")
        << QStringLiteral("  X.VALOR_TOTAL_ITEM + X.DESPESAS AS VALOR_TOTAL, X.VALOR_MERCADORIA,")
        << QStringLiteral("  COALESCE(ROUND(X.VALOR_TOTAL_ITEM + X.DESPESAS + X.FRETE")
        << QStringLiteral("    - CASE WHEN X.PERCENTUAL_DESCONTO <> 0 THEN X.DESCONTO_NOTA ELSE 0 END, 2) - "
                          "X.VALOR_DISTRIBUIDO, 0) AS A_DISTRIBUIR,")
        << QStringLiteral("  X.VALOR_TOTAL_ITEM + X.DESPESAS - X.PARCELA_DESCONTO AS VLR_AUX")
        << QStringLiteral("  FROM (SELECT I.VALOR_TOTAL AS VALOR_TOTAL_ITEM, COALESCE(I.DESPESAS_ACESSORIAS, 0) AS DESPESAS,")
        << QStringLiteral("          COALESCE(I.VALOR_FRETE, 0) AS FRETE, I.VALOR_MERCADORIA, R.SOMA AS VALOR_DISTRIBUIDO,")
        << QStringLiteral("          CASE WHEN T.BASE > 0 THEN N.DESCONTOS * (I.VALOR_TOTAL * 100 / T.BASE) / 100 ELSE 0 END")
        << QStringLiteral("            AS PARCELA_DESCONTO,")
        << QStringLiteral("          CASE WHEN T.BASE = 0 OR COALESCE(N.DESCONTOS, 0) = 0 THEN 0 ELSE N.DESCONTOS * 100 / "
                          "T.BASE END")
        << QStringLiteral("            AS PERCENTUAL_DESCONTO,")
        << QStringLiteral("          CASE WHEN D.SOMA - COALESCE(I.VALOR_DESCONTO_ITEM, 0) + CAST(:valor_desconto AS numeric) "
                          "> 0 THEN 0")
        << QStringLiteral("               WHEN T.BASE = 0 THEN 0")
        << QStringLiteral("               ELSE ROUND(N.DESCONTOS * (I.VALOR_MERCADORIA * 100 / T.BASE) / 100, 2) END AS "
                          "DESCONTO_NOTA")
        << QStringLiteral("          FROM VORNA_MAT.ITEM_ENTRADA I")
        << QStringLiteral("          JOIN VORNA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA")
        << QStringLiteral("          CROSS JOIN D CROSS JOIN R")
        << QStringLiteral("          CROSS JOIN LATERAL (SELECT COALESCE(N.TOTAL_PRODUTOS, 0) + COALESCE(N.VALOR_SERVICO, 0) "
                          "AS BASE) T")
        << QStringLiteral("         WHERE I.SEQUENCIAL_NOTA_ENTRADA = CAST(:nota_entrada AS numeric)")
        << QStringLiteral("           AND I.CODIGO_MATERIAL = CAST(:material AS numeric)) X");
    // The display format belongs to the field objects, which are there once the query is open, so
    // it is set after opening and not while the query is being built.
    Q_Total_Custo->AfterOpen = [](data::TDataSet *d) {
        for (const char *c : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR"})
            if (data::TField *f = d->FindField(QString::fromLatin1(c))) f->DisplayFormat = QStringLiteral(",0.00");
    };
    DS_Total_Custo = new data::TDataSource();
    DS_Total_Custo->SetDataSet(Q_Total_Custo);

    DBGrid1 = Make<TDBGrid>(this, QStringLiteral("DBGrid1"), TabSheet2);
    DBGrid1->SetBounds(0, 0, 890, 390);
    DBGrid1->SetDataSource(DS_Objeto_Custo_Empenho);
    // Values are changed through the line editor, not in the cells; the double click, the popup
    // entry and the button all lead to the same handler.
    DBGrid1->SetReadOnly(true);
    const struct {
        const char *campo;
        QString titulo;
    } colunas2[] = {{"CODIGO_OBJETO_CUSTO", QStringLiteral("Objeto Custo")},
                    {"DESCRICAO_OBJETO_CUSTO", QStringLiteral("Descrição")},
                    {"CODIGO_EMPENHO", QStringLiteral("Empenho")},
                    {"DESCRICAO_EMPENHO", QStringLiteral("Descrição")},
                    {"VALOR", QStringLiteral("Valor")}};
    for (const auto &c : colunas2) {
        TColumn *col = DBGrid1->Columns()->Add();
        col->SetFieldName(QString::fromLatin1(c.campo));
        col->Title()->SetCaption(c.titulo);
    }
    DBGrid1->PopupMenu = PopupMenu2;
    DBGrid1->OnDblClick = [this](TObject *s) { b_modify_obj_custo_empenhoClick(s); };
    Modifica1->OnClick = [this](TObject *s) { b_modify_obj_custo_empenhoClick(s); };
    // The popup is reduced to its change entry on this grid: lines are neither added nor removed
    // from here.
    Adiciona1->SetVisible(false);
    Exclui1->SetVisible(false);
    b_modify_obj_custo_empenho = Make<TSpeedButton>(this, QStringLiteral("b_modify_obj_custo_empenho"), TabSheet2);
    b_modify_obj_custo_empenho->SetCaption(QStringLiteral("Modifica"));
    b_modify_obj_custo_empenho->SetHint(QStringLiteral("Edita o registro corrente"));
    b_modify_obj_custo_empenho->SetBounds(8, 396, 80, 25);
    b_modify_obj_custo_empenho->OnClick = [this](TObject *s) { b_modify_obj_custo_empenhoClick(s); };

    // Needed for more than showing the dialog: Q_Objeto_Custo_EmpenhoBeforePost asks this object
    // about the line's account, so it must exist before a line is posted.
    F_NotasEntradaDetalheItemObjetoCustoDetalhe = new TF_NotasEntradaDetalheItemObjetoCustoDetalhe(this, this);
}

// Reads the lines of one item, identified by material, warehouse and invoice, and then the totals.
// The item row and the header must already carry these three keys, because they are bound before
// the query opens.
void TF_NotasEntradaDetalheItem::AbreRateio() {
    data::TQuery *i = Item();
    Q_Objeto_Custo_Empenho->Close();
    Q_Objeto_Custo_Empenho->ParamByName(QStringLiteral("material")).SetValue(F(i, "CODIGO_MATERIAL").Value());
    Q_Objeto_Custo_Empenho->ParamByName(QStringLiteral("almoxarifado")).SetValue(F(i, "CODIGO_ALMOXARIFADO").Value());
    Q_Objeto_Custo_Empenho->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .SetValue(F(Cabecalho(), "SEQUENCIAL_NOTA_ENTRADA").Value());
    Q_Objeto_Custo_Empenho->Open();
    AbreTotalCusto();
}

void TF_NotasEntradaDetalheItem::AbreTotalCusto() {
    data::TQuery *i = Item();
    // The sum is kept in somaDescontos_ and reused on later calls. After stored item discounts
    // change, the optional has to be emptied, or the totals go on using the earlier sum. It
    // travels as text and is parsed into Currency, which keeps a binary floating point value out
    // of the path.
    if (!somaDescontos_) {
        const QVariant soma = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"))
                                  ->ExecuteScalar(QStringLiteral("SELECT CAST(COALESCE(SUM(COALESCE(VALOR_DESCONTO_ITEM, 0)), 0) AS varchar)"
                                                                 " FROM VORNA_MAT.ITEM_ENTRADA WHERE"
                                                                 " SEQUENCIAL_NOTA_ENTRADA = CAST($1 AS numeric)"),
                                                  {F(Cabecalho(), "SEQUENCIAL_NOTA_ENTRADA").AsString()});
        somaDescontos_ = data::Currency::Parse(soma.toString());
    }
    Q_Total_Custo->Close();
    Q_Total_Custo->ParamByName(QStringLiteral("soma_descontos")).SetValue(somaDescontos_->ToText());
    // The statement takes the item's stored discount out of the sum and puts this one in, so a
    // discount still being edited counts. Sum 30, stored 30 and edited to 0 gives 30 - 30 + 0 = 0,
    // and the invoice discount is then spread over the item.
    Q_Total_Custo->ParamByName(QStringLiteral("valor_desconto")).SetValue(Valor(i, "VALOR_DESCONTO_ITEM").ToText());
    Q_Total_Custo->ParamByName(QStringLiteral("material")).SetValue(F(i, "CODIGO_MATERIAL").Value());
    Q_Total_Custo->ParamByName(QStringLiteral("nota_entrada")).SetValue(F(Cabecalho(), "SEQUENCIAL_NOTA_ENTRADA").Value());
    Q_Total_Custo->Open();
}

// Formats what the result happens to contain, skipping columns it lacks. The change button is set
// here too, so its state reflects whether there were lines at the moment of opening.
void TF_NotasEntradaDetalheItem::Q_Objeto_Custo_EmpenhoAfterOpen(data::TDataSet *d) {
    const struct {
        const char *campo, *formato;
    } formatos[] = {{"VALOR", ",0.00"}, {"QUANTIDADE_COMBUSTIVEL", "##,###,##0.00"}, {"KM_ATUAL", "##,###,##0"}};
    for (const auto &f : formatos)
        if (data::TField *c = d->FindField(QString::fromLatin1(f.campo))) c->DisplayFormat = QString::fromLatin1(f.formato);
    b_modify_obj_custo_empenho->SetEnabled(!d->IsEmpty());
}

void TF_NotasEntradaDetalheItem::b_modify_obj_custo_empenhoClick(TObject *Sender) {
    // Serves the button, the popup entry and the double click. A Sender that is not a TControl
    // makes the cast null and passes this test; the check for an open, non-empty query below then
    // covers all the callers.
    if (auto *b = dynamic_cast<TControl *>(Sender); b && !b->Enabled()) return;
    if (!Q_Objeto_Custo_Empenho->Active() || Q_Objeto_Custo_Empenho->IsEmpty()) return;
    F_NotasEntradaDetalheItemObjetoCustoDetalhe->AlteraRegistro(Q_Objeto_Custo_Empenho);
}

// Completes the line's keys and then checks its account and cost object. A refusal shows its
// message and raises data::Abort, which stops the post before anything reaches the data set's
// cache.
void TF_NotasEntradaDetalheItem::Q_Objeto_Custo_EmpenhoBeforePost(data::TDataSet *d) {
    data::TQuery *i = Item();
    data::TField &chave = F(d, "ID_OBJETO_CUSTO_ITEM_ENTRADA");
    // A number is drawn from the sequence for a new line, whose key is null or 0. An existing line
    // must keep its key, since the update and the delete find the row by it.
    if (chave.IsNull() || chave.AsLargeInt() == 0)
        chave.SetValue(QVariant::fromValue(qint64(ProximoSequencial(QStringLiteral("VORNA_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA")))));
    if (F(d, "CODIGO_MATERIAL").AsString().trimmed().isEmpty()) F(d, "CODIGO_MATERIAL").SetValue(F(i, "CODIGO_MATERIAL").Value());
    if (F(d, "CODIGO_ALMOXARIFADO").AsLargeInt() == 0)
        F(d, "CODIGO_ALMOXARIFADO").SetValue(F(i, "CODIGO_ALMOXARIFADO").Value());
    if (F(d, "SEQUENCIAL_NOTA_ENTRADA").AsLargeInt() == 0)
        F(d, "SEQUENCIAL_NOTA_ENTRADA").SetValue(F(Cabecalho(), "SEQUENCIAL_NOTA_ENTRADA").Value());
    TF_NotasEntradaDetalheItemObjetoCustoDetalhe *linha = F_NotasEntradaDetalheItemObjetoCustoDetalhe;
    bool ditadoPelaConta = false;
    // The account rules hold when this setting is 1. Otherwise the line goes straight to the last
    // test, whether the cost object belongs to the user.
    if (linha->plano_contas_unificado == 1) {
        // Has to come first: PossuiObjetoCusto, PossuiCentroCusto and Q_ContaContabil are read
        // below for the account this call looks up from the line's commitment.
        linha->verifica_conta_contabil(F(d, "CODIGO_EMPENHO").Value());
        if (linha->PossuiObjetoCusto() >= 1) {
            // an active cost object linked to the account
            data::TQuery q;
            q.DatabaseName = QStringLiteral("Data_Base");
            q.SQL() << QStringLiteral("SELECT 1 FROM VORNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO L")
                    << QStringLiteral("  JOIN VORNA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = L.CODIGO_OBJETO_CUSTO")
                    << QStringLiteral(" WHERE L.CODIGO_CONTA_CONTABIL = CAST(:conta AS numeric) AND O.ATIVO = 1")
                    << QStringLiteral("   AND L.CODIGO_OBJETO_CUSTO = CAST(:objeto AS numeric)");
            q.ParamByName(QStringLiteral("conta"))
                .SetValue(linha->Q_ContaContabil->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value());
            // A line without a cost object binds null here; the comparison then matches no row, so
            // the line is refused when the account has linked objects.
            q.ParamByName(QStringLiteral("objeto")).SetValue(F(d, "CODIGO_OBJETO_CUSTO").Value());
            q.Open();
            const bool permitido = !q.IsEmpty();
            if (!permitido) {
                MessageDlg(QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de "
                                          "Rateio! "),
                           mtError, {mbOK});
                data::Abort();
            }
            // True when the account has exactly one cost object, which leaves the user nothing to
            // choose. With two or more linked objects the flag stays false, and the chosen one
            // must also pass ObjetoDoUsuario at the end.
            ditadoPelaConta = linha->PossuiCentroCusto() == 1 && linha->PossuiObjetoCusto() == 1;
        }
        // An account without a cost centre takes no cost object. Clearing it here also lets the
        // line skip the final user test, which looks at non-null objects.
        if (linha->PossuiCentroCusto() == 0 && !F(d, "CODIGO_OBJETO_CUSTO").IsNull()) {
            F(d, "CODIGO_OBJETO_CUSTO").Clear();
            F(d, "DESCRICAO_OBJETO_CUSTO").Clear();
        }
        if (!F(d, "CODIGO_EMPENHO").IsNull() &&
            !notasentrada::EmpenhoContaValida(F(d, "CODIGO_EMPENHO").Value(), F(Cabecalho(), "CODIGO_EMPRESA").Value(),
                                              true)) {
            MessageDlg(QStringLiteral("Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário "
                                      "configurá-la no cadastro de Plano de Contas! "),
                       mtError, {mbOK});
            data::Abort();
        }
    }
    // a cost object the user chose is one of his own; the one the account dictates stands
    if (!ditadoPelaConta && !F(d, "CODIGO_OBJETO_CUSTO").IsNull() &&
        !TF_NotasEntradaDetalheItemObjetoCustoDetalhe::ObjetoDoUsuario(F(d, "CODIGO_OBJETO_CUSTO").Value())) {
        MessageDlg(QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário!"), mtError, {mbOK});
        data::Abort();
    }
}

// Tells whether the stored split equals the item's value, asking the database and not the grid's
// query, so the lines must have been applied first. Example: total 200, invoice discount share 10,
// freight 5 and no expenses expect 195.00. On a mismatch it shows both amounts and returns false.
bool TF_NotasEntradaDetalheItem::Verifica_Rateio() {
    data::TQuery *i = Item();
    data::TQuery *n = Cabecalho();
    // An item without goods value has nothing to split and passes whatever is stored.
    if (Valor(i, "VALOR_MERCADORIA").IsZero()) return true;
    // Runs before VALOR_TOTAL and DESCONTO_NOTA are read, so that the comparison uses the row as
    // this call leaves it.
    Valor_Total(nullptr);
    Currency esperado = Valor(i, "VALOR_TOTAL");
    // The item's share of the invoice discount counts when there is a discount and a positive base
    // to spread it over, the same base of products plus services that Q_Total_Custo divides by.
    if (Valor(n, "DESCONTOS") > Currency() && Valor(n, "TOTAL_PRODUTOS") + Valor(n, "VALOR_SERVICO") > Currency())
        esperado -= Valor(i, "DESCONTO_NOTA");
    esperado += Valor(i, "VALOR_FRETE") + Valor(i, "DESPESAS_ACESSORIAS");
    data::TQuery q;
    q.DatabaseName = QStringLiteral("Data_Base");
    q.SQL() << QStringLiteral("SELECT COALESCE(SUM(VALOR), 0) AS VALOR FROM VORNA_MAT.OBJETO_CUSTO_ITEM_ENTRADA")
            << QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = CAST(:nota AS numeric) AND CODIGO_MATERIAL = CAST(:material "
                              "AS numeric)")
            << QStringLiteral("   AND CODIGO_ALMOXARIFADO = CAST(:almoxarifado AS numeric)");
    q.ParamByName(QStringLiteral("nota")).SetValue(F(n, "SEQUENCIAL_NOTA_ENTRADA").Value());
    q.ParamByName(QStringLiteral("material")).SetValue(F(i, "CODIGO_MATERIAL").Value());
    q.ParamByName(QStringLiteral("almoxarifado")).SetValue(F(i, "CODIGO_ALMOXARIFADO").Value());
    q.Open();
    const Currency distribuido = q.FieldByName(QStringLiteral("VALOR")).AsCurrency();
    q.Close();
    // both at the cent, as they are shown: amounts apart below the cent agree
    const Currency e = esperado.ArredondaMeioAcima(2), d = distribuido.ArredondaMeioAcima(2);
    // A goods value with a zero total fails even if the split is also 0, and the message then
    // leaves the invoice amount blank.
    const bool semTotal = Valor(i, "VALOR_TOTAL").IsZero();
    if (!semTotal && e == d) return true;
    const QString formato = QStringLiteral("##,###,###,##0.00");
    MessageDlg(QStringLiteral("O total do rateio custo ( ") + data::FormatFloat(formato, d.ToDouble()) +
                   QStringLiteral(" ) não confere com o \nvalor da nota ( ") +
                   (semTotal ? QString() : data::FormatFloat(formato, e.ToDouble())) + QStringLiteral(" ) !"),
               mtError, {mbOK});
    // The item goes back into edit so that the user can correct it right after the message.
    if (!basecomum::EmEdicao(i)) i->Edit();
    return false;
}
