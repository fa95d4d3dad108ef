/*
 * Splits a cheque payment into several cheques and sets the limit of a fractional liquidation.
 * Prepara reads the company's parameters and decides which panels appear; EspecieAlterada decides
 * again for a changed movement kind. Leaving the cheque value runs EdtValorExit and then
 * ConfereValorCheques, which compares it with the total in Label9 and has RateiaCheques fill
 * TEMP_PAG_CHEQUES. The grid edits those rows through Q_Cheques, and ValidaListaCheques checks
 * them in the database. Kind, due date, payee and document come from Q_TransacaoPag, so
 * F_Pagamento_Titulo_Novo must exist by then.
 */
#include "payments/ChequesVariosBaixa.h"

#include "frame/U_Rotinas_Banco.h"
#include "payments/CalculoLinhaPagamento.h"
#include "payments/RotinasPagamento.h"
#include "payments/U_Pagamento_Titulo_Novo.h"
#include "payments/U_Pagamento_Titulo_Novo_Baixa.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grids.h"

using namespace ui;
using data::Currency;
using namespace pagamentos;

// Divides the raw integers, so the quotient is the number of full cheques: 100.00 in cheques of
// 30.00 gives 3 with 10.00 left, hence 4 cheques, the last of 10.00; 90.00 gives 3, the last of
// 30.00. A value of zero or less returns 0 cheques and avoids the division by zero.
RateioCheques Rateia(Currency valor, Currency total) {
    RateioCheques r;
    if (valor <= Currency()) return r;
    const qint64 inteiros = total.Raw() / valor.Raw();
    const Currency resto = total - valor * inteiros;
    r.quantidade = resto.IsZero() ? inteiros : inteiros + 1;
    r.ultima = resto.IsZero() ? valor : resto;
    return r;
}

// The first entry belongs to the highest id: "120" for 3 cheques gives 120, 121, 122 for ids 3, 2,
// 1. A number is written back without leading zeros; a text such as "A-12", or an empty document,
// is repeated unchanged.
QStringList DocumentosCheques(const QString &documento, qint64 quantidade) {
    bool numero = false;
    qint64 proximo = documento.trimmed().toLongLong(&numero);
    QStringList l;
    for (qint64 n = quantidade; n >= 1; --n) l << (numero ? QString::number(proximo++) : documento);
    return l;
}

TChequesVariosBaixa::TChequesVariosBaixa(TF_Pagamento_Titulo_Novo_Baixa *dialogo)
    : TComponent(dialogo), dialogo_(dialogo) {
    SetName(QStringLiteral("ChequesVarios"));
    auto *faixa = Make<TPanel>(dialogo, QStringLiteral("Panel_ChequesVarios"), dialogo);
    faixa->SetAlign(alTop);
    faixa->SetHeight(44);
    pnlQtdCheques = Make<TPanel>(dialogo, QStringLiteral("pnlQtdCheques"), faixa);
    pnlQtdCheques->SetWidth(380);
    pnlQtdCheques->SetHeight(40);
    pnlQtdCheques->Hide();
    auto *lq = Make<TLabel>(dialogo, QStringLiteral("LblQtdCheques"), pnlQtdCheques);
    lq->SetCaption(QStringLiteral("Qtd Cheques"));
    lq->SetLeft(8);
    lblQtdCheques = Make<TLabel>(dialogo, QStringLiteral("lblQtdCheques"), pnlQtdCheques);
    lblQtdCheques->SetLeft(90);
    lblQtdCheques->SetCaption(QStringLiteral("1"));
    auto *lv = Make<TLabel>(dialogo, QStringLiteral("LblValorCheque"), pnlQtdCheques);
    lv->SetCaption(QStringLiteral("Valor Cheque"));
    lv->SetLeft(140);
    EdtValor = Make<TEdit>(dialogo, QStringLiteral("EdtValor"), pnlQtdCheques);
    EdtValor->SetLeft(230);
    EdtValor->SetWidth(120);
    EdtValor->OnExit = [this](TObject *s) { EdtValorExit(s); };

    grpLiqFracionada = Make<TGroupBox>(dialogo, QStringLiteral("grpLiqFracionada"), faixa);
    grpLiqFracionada->SetCaption(QStringLiteral("Liquidação Fracionada"));
    grpLiqFracionada->SetLeft(400);
    grpLiqFracionada->SetWidth(400);
    grpLiqFracionada->Hide();
    cbLiqChequeFracionada = Make<TCheckBox>(dialogo, QStringLiteral("cbLiqChequeFracionada"), grpLiqFracionada);
    cbLiqChequeFracionada->SetCaption(QStringLiteral("Liquidação Fracionada"));
    cbLiqChequeFracionada->SetLeft(8);
    lblValorLimite = Make<TLabel>(dialogo, QStringLiteral("lblValorLimite"), grpLiqFracionada);
    lblValorLimite->SetCaption(QStringLiteral("Valor limite"));
    lblValorLimite->SetLeft(180);
    dbValorLimiteLiqCheque = Make<TDBEdit>(dialogo, QStringLiteral("dbValorLimiteLiqCheque"), grpLiqFracionada);
    dbValorLimiteLiqCheque->SetLeft(260);
    dbValorLimiteLiqCheque->SetWidth(110);
    // Bound to the payment screen's own row, so a typed limit goes straight into
    // VALOR_LIMITE_COBRANCA of the transaction.
    if (F_Pagamento_Titulo_Novo) dbValorLimiteLiqCheque->SetDataSource(&F_Pagamento_Titulo_Novo->DS_TransacaoPag);
    dbValorLimiteLiqCheque->SetDataField(QStringLiteral("VALOR_LIMITE_COBRANCA"));
    cbLiqChequeFracionada->OnClick = [this](TObject *) { AtualizaLiquidacaoFracionada(); };

    grpCheques = Make<TGroupBox>(dialogo, QStringLiteral("grpCheques"), dialogo);
    grpCheques->SetCaption(QStringLiteral("Cheques"));
    grpCheques->SetAlign(alBottom);
    grpCheques->SetHeight(120);
    grpCheques->Hide();
    GridCheques = Make<TDBGrid>(dialogo, QStringLiteral("GridCheques"), grpCheques);
    GridCheques->SetAlign(alClient);
    // The order matters: ConfereValorCheques shows or hides the due date column by its index 2.
    const char *colunas[][2] = {{"DOCUMENTO", "Documento"}, {"NOMINAL", "Nominal"},
                                {"DATA_VENCIMENTO", "Data Vencto"}, {"VALOR", "Valor"}};
    for (const auto &c : colunas) {
        TColumn *col = GridCheques->Columns()->Add();
        col->SetFieldName(QLatin1String(c[0]));
        col->Title()->SetCaption(QString::fromUtf8(c[1]));
    }
    // Ordered by id, the grid starts with cheque 1, the one RateiaCheques gives the remainder.
    Q_Cheques.Name = QStringLiteral("Q_Cheques");
    Q_Cheques.SetSQLText(QStringLiteral(
        "SELECT ID_TEMP_PAG_CHEQUES, VALOR, DOCUMENTO, NOMINAL, DATA_VENCIMENTO\n"
        "  FROM VORNA_FIN.TEMP_PAG_CHEQUES ORDER BY ID_TEMP_PAG_CHEQUES"));
    Q_Cheques.CachedUpdates = true;
    // The OLD_ parameter is the key as it was before the edit, so the right row is found.
    Upd_Cheques.ModifySQL << QStringLiteral(
        "UPDATE VORNA_FIN.TEMP_PAG_CHEQUES SET VALOR = :VALOR, DOCUMENTO = :DOCUMENTO, NOMINAL = :NOMINAL,\n"
        "       DATA_VENCIMENTO = :DATA_VENCIMENTO\n"
        " WHERE ID_TEMP_PAG_CHEQUES = :OLD_ID_TEMP_PAG_CHEQUES");
    Upd_Cheques.InsertSQL << QStringLiteral(
        "INSERT INTO VORNA_FIN.TEMP_PAG_CHEQUES (ID_TEMP_PAG_CHEQUES, VALOR, DOCUMENTO, NOMINAL, DATA_VENCIMENTO)\n"
        "VALUES (:ID_TEMP_PAG_CHEQUES, :VALOR, :DOCUMENTO, :NOMINAL, :DATA_VENCIMENTO)");
    Q_Cheques.UpdateObject = &Upd_Cheques;
    Q_Cheques.BeforePost = [this](data::TDataSet *) {
        if (dialogo_->CbDtVencimento->Checked() && Q_Cheques.FieldByName(QStringLiteral("DATA_VENCIMENTO")).IsNull())
            Para(QStringLiteral("Atenção! Data de vencimento do Cheque Pré não informada!"), mtWarning);
    };
    // With cached updates a Post stays in memory. Applying it at once runs the SQL of Upd_Cheques,
    // and CommitUpdates then empties the cache; ValidaListaCheques depends on this because it sums
    // the table, not the grid.
    Q_Cheques.AfterPost = [this](data::TDataSet *) {
        Q_Cheques.ApplyUpdates();
        Q_Cheques.CommitUpdates();
    };
    Q_Cheques.AfterOpen = [this](data::TDataSet *) {
        if (data::TField *f = Q_Cheques.FindField(QStringLiteral("VALOR"))) f->DisplayFormat = QStringLiteral(",0.00");
    };
    DS_Cheques.SetDataSet(&Q_Cheques);
    GridCheques->SetDataSource(&DS_Cheques);
}

// The group's visibility is itself the state of the split; there is no separate flag, so showing
// or hiding grpCheques elsewhere changes the answer.
bool TChequesVariosBaixa::ListaVisivel() const { return grpCheques->Visible(); }

// The three parameters must be set before the two calls at the end, which decide from them. A
// company without a parameter row gets zeros, and so neither panel.
void TChequesVariosBaixa::Prepara(qint64 empresaLocal, const QString &tipoBaixa) {
    data::TQuery q;
    q.SetSQLText(QStringLiteral(
        "SELECT COALESCE(VALOR_LIMITE_COBRANCA, 0) AS VALOR_LIMITE_COBRANCA,\n"
        "       COALESCE(LIQUIDA_VARIOS_CHEQUES, 0) AS LIQUIDA_VARIOS_CHEQUES\n"
        "  FROM VORNA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC)"));
    q.ParamByName(QStringLiteral("EMPRESA")).SetValue(empresaLocal);
    q.Open();
    valor_limite_cobranca = q.IsEmpty() ? Currency() : Valor(q, "VALOR_LIMITE_COBRANCA");
    liquida_varios_cheques = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("LIQUIDA_VARIOS_CHEQUES")).AsInteger();
    // A limit other than zero is what switches the fractional liquidation on for the company.
    liquidacao_cheque_fracionada = !valor_limite_cobranca.IsZero();
    cbLiqChequeFracionada->SetChecked(false);
    AtualizaLiquidacaoFracionada();
    OfereceDivisao(tipoBaixa);
}

// Type 'A' returns before anything is touched, so the panels and the stored limit stay as they
// were.
void TChequesVariosBaixa::EspecieAlterada(const QString &tipoBaixa) {
    if (tipoBaixa == QLatin1String("A")) return;
    AtualizaLiquidacaoFracionada();
    OfereceDivisao(tipoBaixa);
}

// Trimmed and in upper case, so that "che " still matches the "CHE" the callers compare with.
static QString Especie() {
    return F_Pagamento_Titulo_Novo->Q_TransacaoPag.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"))
        .AsString()
        .trimmed()
        .toUpper();
}

// Keeps the group, the tick and the transaction's limit in step. The limit is zero unless the
// group is visible and the box ticked; it runs on opening, on a change of kind and on each click
// of the box.
void TChequesVariosBaixa::AtualizaLiquidacaoFracionada() {
    data::TQuery &tp = F_Pagamento_Titulo_Novo->Q_TransacaoPag;
    if (!tp.Active()) {
        cbLiqChequeFracionada->SetChecked(false);
        grpLiqFracionada->Hide();
        return;
    }
    // The field can be written only while the row is being edited. A row already in edit or insert
    // state is left in it.
    if (tp.State() == data::TDataSetState::dsBrowse) tp.Edit();
    data::TField &limite = tp.FieldByName(QStringLiteral("VALOR_LIMITE_COBRANCA"));
    grpLiqFracionada->SetVisible(liquidacao_cheque_fracionada && Especie() == QLatin1String("CHE"));
    if (grpLiqFracionada->Visible()) {
        const bool marcado = cbLiqChequeFracionada->Checked();
        lblValorLimite->SetEnabled(marcado);
        dbValorLimiteLiqCheque->SetEnabled(marcado);
        // The company's limit is just a default: with 500.00 as parameter, ticking the box turns a
        // limit of 0 into 500.00 but keeps a 300.00 already there.
        if (marcado && Valor(tp, "VALOR_LIMITE_COBRANCA").IsZero()) limite.SetAsCurrency(valor_limite_cobranca);
        else if (!marcado) limite.SetAsCurrency(Currency());
    } else {
        // Clears what an earlier "CHE" choice may have left, so another kind does not carry a
        // limit.
        cbLiqChequeFracionada->SetChecked(false);
        limite.SetAsCurrency(Currency());
    }
}

// The split is offered when the type is not 'A', the company's parameter is 1 and the kind is
// "CHE". The value starts as the full total, which means one cheque.
void TChequesVariosBaixa::OfereceDivisao(const QString &tipoBaixa) {
    if (tipoBaixa != QLatin1String("A") && liquida_varios_cheques == 1 && Especie() == QLatin1String("CHE")) {
        pnlQtdCheques->Show();
        EdtValor->SetText(dialogo_->Label9->Caption());
        lblQtdCheques->SetCaption(QStringLiteral("1"));
    } else {
        pnlQtdCheques->Hide();
        grpCheques->Hide();
    }
}

// Rounds before comparing, so an amount such as 0.004 becomes 0.00 and is refused.
bool TChequesVariosBaixa::ValorCheque(Currency &valor) const {
    if (!LeValor(EdtValor->Text(), valor)) return false;
    valor = valor.Redonda();
    return valor > Currency();
}

// The text is rewritten with the rounded amount first, because ConfereValorCheques reads the value
// from the field again.
void TChequesVariosBaixa::EdtValorExit(TObject *) {
    Currency valor;
    if (!ValorCheque(valor)) Para(QStringLiteral("Atenção! Informe o valor do cheque!"), mtWarning, EdtValor);
    EdtValor->SetText(FormataValor(valor));
    ConfereValorCheques();
}

// For a total of 100.00, a value of 30.00 shows the list and creates the split, 100.00 hides the
// list since one cheque is enough, and 120.00 gives a warning. A post-dated payment needs its due
// date first, because the split copies that date into each row.
void TChequesVariosBaixa::ConfereValorCheques() {
    data::TQuery &tp = F_Pagamento_Titulo_Novo->Q_TransacaoPag;
    const bool pre = dialogo_->CbDtVencimento->Checked();
    if (pre && tp.FieldByName(QStringLiteral("DATA_VENCIMENTO")).IsNull()) {
        MessageDlg(QStringLiteral("Atenção! Informe a Data de vencimento do Cheque pré!"), mtWarning, {mbOK});
        return;
    }
    GridCheques->Columns()->Items(2)->SetVisible(pre);
    Currency valor, total;
    if (!ValorCheque(valor)) return;
    LeValor(dialogo_->Label9->Caption(), total);
    if (total > valor) {
        grpCheques->Show();
        RateiaCheques(valor);
    } else if (valor > total) {
        Para(QStringLiteral("O valor do(s) cheque(s) é maior que o total do(s) título(s), favor verificar!"), mtWarning,
             EdtValor);
    } else {
        grpCheques->Hide();
    }
}

// RateiaCheques writes the rows by direct SQL, which the open dataset does not see; closing and
// opening reads them again.
void TChequesVariosBaixa::AbreCheques() {
    Q_Cheques.Close();
    Q_Cheques.Open();
}

// Replaces the work rows with a fresh split, so edits made in the grid are lost. With total
// 100.00, value 30.00 and document "120", ids 4 to 2 get 30.00 and documents 120 to 122, and id 1
// gets 10.00 and document 123.
void TChequesVariosBaixa::RateiaCheques(Currency valor) {
    data::TQuery &tp = F_Pagamento_Titulo_Novo->Q_TransacaoPag;
    Currency total;
    LeValor(dialogo_->Label9->Caption(), total);
    const RateioCheques r = Rateia(valor, total);
    lblQtdCheques->SetCaption(QString::number(r.quantidade));
    const bool pre = dialogo_->CbDtVencimento->Checked();
    const QVariant vencimento = pre ? tp.FieldByName(QStringLiteral("DATA_VENCIMENTO")).Value() : QVariant();
    const QString nominal = tp.FieldByName(QStringLiteral("NOMINAL")).AsString();
    const QStringList documentos = DocumentosCheques(tp.FieldByName(QStringLiteral("DOCUMENTO")).AsString(), r.quantidade);
    // The rows in one go: a failure leaves the earlier split as it was.
    data::TDatabase *db = Banco();
    // Inside a caller's transaction the rows join it, and commit or rollback stays with the
    // caller; otherwise this method starts and ends its own.
    const bool propria = !db->InTransaction();
    try {
        if (propria) db->StartTransaction();
        // Rows left from an earlier split would count in the sum of ValidaListaCheques, which
        // covers the whole table.
        db->Execute(QStringLiteral("DELETE FROM vorna_fin.temp_pag_cheques"));
        for (qint64 n = r.quantidade; n >= 1; --n)
            db->Execute(QStringLiteral("INSERT INTO vorna_fin.temp_pag_cheques (id_temp_pag_cheques, valor, documento, "
                                       "nominal, data_vencimento) VALUES ($1, $2, $3, $4, $5)"),
                        {n, (n == 1 ? r.ultima : valor).ToText(), documentos.at(int(r.quantidade - n)), nominal,
                         vencimento});
        if (propria) db->Commit();
    } catch (...) {
        // The second test covers a failure with no transaction open, such as one in
        // StartTransaction itself; the error then goes on to the caller.
        if (propria && db->InTransaction()) db->Rollback();
        throw;
    }
    AbreCheques();
}

bool TChequesVariosBaixa::ValidaListaCheques() {
    // A row still being edited is posted first, so that AfterPost writes it before the queries
    // below read the table.
    if (Q_Cheques.Active() && Q_Cheques.State() != data::TDataSetState::dsBrowse) Q_Cheques.Post();
    // The sum comes as text so that no floating-point step alters the cents; coalesce turns an
    // empty table into 0.
    const QVariant soma = Banco()->ExecuteScalar(
        QStringLiteral("SELECT coalesce(sum(valor), 0)::text FROM vorna_fin.temp_pag_cheques"));
    const Currency cheques = Currency::Parse(soma.toString());
    Currency total;
    LeValor(dialogo_->Label9->Caption(), total);
    if (cheques.Redonda() != total.Redonda()) {
        MessageDlg(QStringLiteral("A somatória dos Cheques ") + FormataValor(cheques) +
                       QStringLiteral(" deve ser igual ao valor total do Pagamento ") + dialogo_->Label9->Caption() +
                       QStringLiteral(" . Por Favor verifique!"),
                   mtError, {mbOK});
        return false;
    }
    // A valid result means at least one row has no due date.
    if (dialogo_->CbDtVencimento->Checked() &&
        Banco()->ExecuteScalar(QStringLiteral("SELECT 1 FROM vorna_fin.temp_pag_cheques WHERE data_vencimento IS NULL"))
            .isValid()) {
        MessageDlg(QStringLiteral("Atenção! Data de vencimento do Cheque Pré não informada!"), mtWarning, {mbOK});
        return false;
    }
    return true;
}
