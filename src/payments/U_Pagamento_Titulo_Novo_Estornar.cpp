/*
 * Reverses a paid title's settlement and, on a tab of its own, lists reversals and undoes them.
 * The dialog validates history, species and date, asks for confirmation and calls the database
 * package; EstornaPagamento wraps it with the permission check and refreshes the screen after
 * mrOk. MontaAbaEstornos wires the reversal button and builds the tab once, where a master query
 * of reversals drives a detail query of their titles and a footer with totals. Both package calls
 * go through NaTransacao, which commits or rolls back and turns failures into user messages.
 */
#include "payments/U_Pagamento_Titulo_Novo_Estornar.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_PesquisaGlobal2.h"
#include "payments/RotinasPagamento.h"
#include "payments/U_Movimento_Bancario_Novo.h"
#include "payments/U_Pagamento_Titulo_Novo.h"
#include "payments/U_Pagamento_Titulo_Novo_Pagos.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grids.h"

#include <QScopeGuard>

using namespace ui;
using movimento::Rotulo;
using pagamentos::Para;

namespace {

// Gives an empty string for a closed or empty dataset, so labels can be filled without checking
// first.
QString Texto(const data::TDataSet &q, const char *campo) {
    return q.Active() && !q.IsEmpty() ? q.FieldByName(QLatin1String(campo)).AsString() : QString();
}
// Same guard as Texto, with 0 standing for no current row. B_OKClick passes that 0 on as a key
// when there is no bank movement or title.
qint64 Chave(const data::TDataSet &q, const char *campo) {
    return q.Active() && !q.IsEmpty() ? q.FieldByName(QLatin1String(campo)).AsLargeInt() : 0;
}

// One call of the reversal package in a transaction of its own (or the
// caller's): committed when it went through, rolled back otherwise.
template <class F> void NaTransacao(F &&chamada, const std::function<QString(const QString &)> &erro) {
    data::TDatabase *banco = pagamentos::Banco();
    // A transaction already open is joined instead of nested, but the Commit or Rollback below
    // still ends it. Work the caller did earlier in that transaction is therefore settled together
    // with this call.
    if (!banco->InTransaction()) banco->StartTransaction();
    try {
        chamada();
        banco->Commit();
    } catch (const data::EAbort &) {
        // An abort is rethrown unchanged, without passing through erro, so it keeps its type for
        // the handlers above. The InTransaction test covers a transaction that has already ended
        // by the time the error arrives here.
        if (banco->InTransaction()) banco->Rollback();
        throw;
    } catch (const std::exception &e) {
        if (banco->InTransaction()) banco->Rollback();
        // Any other failure reaches the caller as data::Exception, with the text erro builds
        // around the original message; the original exception type is not kept.
        throw data::Exception(erro(QString::fromUtf8(e.what())));
    }
}

const QString kSemPermissao = QStringLiteral("Usuário sem permissão para estornar baixas!");

// A bank history with its species' type and the five marks a reversal's
// history may not carry (in the order they are checked, from column 4 on).
void LeHistorico(data::TQuery &q, qint64 codigo) {
    // Column order matters: 0 to 3 are description, species, permission and type, and 4 to 8 are
    // the five marks B_OKClick reads by position. A new column must go at the end. The LEFT JOIN
    // still finds a history whose species is missing; its TIPO is then null and B_OKClick refuses
    // it for its type, not as unregistered. A mark that is null reads as 0, not set.
    q.SetSQLText(QStringLiteral(
        "SELECT H.DESCRICAO, H.CODIGO_ESPECIE_MOVIMENTO AS ESPECIE, COALESCE(H.PERMITE_ALTERAR_ESPECIE, 0) AS PERMITE,\n"
        "       E.TIPO, COALESCE(H.GERAR_MOVIMENTO_BANCARIO, 0), COALESCE(H.TRANSFERENCIA, 0),\n"
        "       COALESCE(H.TRANSFERENCIA_AUTOMATICA, 0), COALESCE(H.GERA_MOVIMENTO_CONTRAPARTIDA, 0),\n"
        "       COALESCE(H.GERA_CREDITO_INDEFINIDO, 0)\n"
        "  FROM VORNA_FIN.HISTORICO_BANCARIO H\n"
        "  LEFT JOIN VORNA_FIN.ESPECIE_MOVIMENTO E ON E.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO\n"
        " WHERE H.CODIGO_HISTORICO_BANCARIO = CAST(:C AS NUMERIC)"));
    q.ParamByName(QStringLiteral("C")).SetValue(codigo);
    q.Open();
}

} // namespace

// ---------------------------------------------------------------- the dialog

TF_Pagamento_Titulo_Novo_Estornar::TF_Pagamento_Titulo_Novo_Estornar(TComponent *AOwner, TPagamentoPagos *p)
    : TFilter(AOwner), Pagos(p) {
    SetName(QStringLiteral("F_Pagamento_Titulo_Novo_Estornar"));
    SetCaption(QStringLiteral("Estornar Pagamento"));
    SetBounds(0, 0, 460, 250);
    Rotulo(this, this, QStringLiteral("Label1"), QStringLiteral("Data"), 8, 48, 80);
    cxDateEdit1 = Make<TcxDateEdit>(this, QStringLiteral("cxDateEdit1"), this);
    cxDateEdit1->SetBounds(96, 44, 100, 21);
    // (the reversal date starts at the server's day)
    cxDateEdit1->SetDate(DataServidor().date());
    Rotulo(this, this, QStringLiteral("Label2"), QStringLiteral("Histórico"), 8, 76, 80);
    NumEdit1 = Make<TEdit>(this, QStringLiteral("NumEdit1"), this);
    NumEdit1->SetBounds(96, 72, 80, 21);
    b_historico = Make<TSpeedButton>(this, QStringLiteral("b_historico"), this);
    b_historico->SetBounds(178, 72, 22, 21);
    b_historico->SetCaption(QStringLiteral("..."));
    lbhistorico = Rotulo(this, this, QStringLiteral("lbhistorico"), QStringLiteral("-"), 206, 76, 240);
    Rotulo(this, this, QStringLiteral("Label3"), QStringLiteral("Espécie"), 8, 104, 80);
    EdtEspecie = Make<TEdit>(this, QStringLiteral("EdtEspecie"), this);
    EdtEspecie->SetBounds(96, 100, 80, 21);
    EdtEspecie->SetCharCase(ecUpperCase);
    B_Especie = Make<TSpeedButton>(this, QStringLiteral("B_Especie"), this);
    B_Especie->SetBounds(178, 100, 22, 21);
    B_Especie->SetCaption(QStringLiteral("..."));
    // The labels receive copies of the title that is current now and are not bound to the dataset.
    // B_OKClick reads Pagos->Q_Titulo again, so that dataset must stay on the same row while the
    // dialog is open.
    const data::TQuery &t = Pagos->Q_Titulo;
    Rotulo(this, this, QStringLiteral("Label4"), QStringLiteral("Número Título"), 8, 140, 100);
    DBText1 = Rotulo(this, this, QStringLiteral("DBText1"), Texto(t, "NUMERO_TITULO"), 8, 158, 140);
    Rotulo(this, this, QStringLiteral("Label5"), QStringLiteral("Chave"), 156, 140, 100);
    DBText2 = Rotulo(this, this, QStringLiteral("DBText2"), Texto(t, "SEQUENCIAL_TITULO_PAGAR"), 156, 158, 120);
    Rotulo(this, this, QStringLiteral("Label6"), QStringLiteral("Valor Líquido"), 290, 140, 120);
    DBText3 = Rotulo(this, this, QStringLiteral("DBText3"),
                     t.Active() && !t.IsEmpty()
                         ? data::FormatFloat(QStringLiteral(",0.00"),
                                             t.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsCurrency().ToDouble())
                         : QString(),
                     290, 158, 140);
    NumEdit1->OnExit = [this](TObject *s) { NumEdit1Exit(s); };
    EdtEspecie->OnExit = [this](TObject *s) { EdtEspecieExit(s); };
    b_historico->OnClick = [this](TObject *s) { b_historicoClick(s); };
    B_Especie->OnClick = [this](TObject *s) { B_EspecieClick(s); };
    // F3 opens the same search as the button, and only while the button is enabled.
    NumEdit1->OnKeyDown = [this](TObject *, Word &k, TShiftState) {
        if (k == VK_F3 && b_historico->Enabled()) b_historico->Click();
    };
}

// Loads the history typed in the field: its description, its species and whether the species may
// be changed. Runs on leaving the field, after a search and again from B_OKClick. Dots are removed
// before conversion, so "1.234" is read as 1234, and a result of 0 leaves the dialog as it was.
void TF_Pagamento_Titulo_Novo_Estornar::NumEdit1Exit(TObject *) {
    const qint64 codigo = pagamentos::Numero(NumEdit1->Text().remove(QLatin1Char('.')));
    if (codigo == 0) return;
    data::TQuery q;
    LeHistorico(q, codigo);
    // The lines below read the row without another test, so they count on Para ending the call
    // when nothing was found.
    if (q.IsEmpty()) Para(QStringLiteral("Histórico não cadastrado !"), mtError, NumEdit1);
    lbhistorico->SetCaption(q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    // (a species typed for the same history stays when the rule runs again on OK)
    if (codigo != historicoLido_ || EdtEspecie->Text().trimmed().isEmpty())
        EdtEspecie->SetText(q.FieldByName(QStringLiteral("ESPECIE")).AsString());
    // Must come after the comparison above. With history 12 loaded and its species changed by
    // hand, OK runs this again with code 12 and the typed species stays; entering 15 differs from
    // 12 and brings in the species of 15. Set any earlier, the codes would always match and only a
    // blank species would be filled.
    historicoLido_ = codigo;
    // When the history does not permit another species, the field and its search button are locked
    // and greyed, leaving the history's own species in place.
    const bool altera = q.FieldByName(QStringLiteral("PERMITE")).AsInteger() == 1;
    EdtEspecie->SetEnabled(altera);
    B_Especie->SetEnabled(altera);
    EdtEspecie->SetColor(altera ? clWindow : clMenu);
}

// Accepts only species of type C or M. The lookup fetches TIPO by the species code, and a null
// answer is reported as not registered. A blank field passes without a message.
void TF_Pagamento_Titulo_Novo_Estornar::EdtEspecieExit(TObject *) {
    const QString especie = EdtEspecie->Text().trimmed().toUpper();
    if (especie.isEmpty()) return;
    const QVariant achado = BuscaCampo(QStringLiteral("VORNA_FIN.ESPECIE_MOVIMENTO"), QStringLiteral("TIPO"),
                                       QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"), QString(), especie);
    if (achado.isNull())
        Para(QStringLiteral("Espécie ") + especie + QStringLiteral(" não cadastrada!"), mtWarning, EdtEspecie);
    const QString tipo = achado.toString();
    if (tipo != QLatin1String("C") && tipo != QLatin1String("M"))
        Para(QStringLiteral("Espécie ") + especie + QStringLiteral(" não é do tipo \"Crédito\" ou \"Demonstrativo\"!"),
             mtWarning, EdtEspecie);
}

// The filter mirrors the checks in B_OKClick: none of the five marks set, and a species of type C
// or M. The inner JOIN also drops histories without a species. When a rule changes in one place,
// the other must follow, or the search will offer histories that OK refuses.
void TF_Pagamento_Titulo_Novo_Estornar::b_historicoClick(TObject *) {
    if (NumEdit1->CanFocus()) NumEdit1->SetFocus();
    const QVariant v = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT H.DESCRICAO AS \"Descrição\", H.CODIGO_HISTORICO_BANCARIO AS \"Código\",\n"
                       "       H.CODIGO_ESPECIE_MOVIMENTO AS \"Espécie\"\n"
                       "  FROM VORNA_FIN.HISTORICO_BANCARIO H\n"
                       "  JOIN VORNA_FIN.ESPECIE_MOVIMENTO E ON E.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO\n"
                       " WHERE COALESCE(H.GERAR_MOVIMENTO_BANCARIO, 0) = 0 AND COALESCE(H.TRANSFERENCIA, 0) = 0\n"
                       "   AND COALESCE(H.TRANSFERENCIA_AUTOMATICA, 0) = 0 AND COALESCE(H.GERA_MOVIMENTO_CONTRAPARTIDA, 0) = 0\n"
                       "   AND COALESCE(H.GERA_CREDITO_INDEFINIDO, 0) = 0 AND E.TIPO IN ('C', 'M')"),
        2, 1, 0, pgWordSearch);
    if (v.isNull()) return;
    NumEdit1->SetText(v.toString());
    // Setting the text from code is not leaving the field, so the exit rule is called here to load
    // the description and species of the chosen history.
    NumEdit1Exit(NumEdit1);
}

// Offers the same types C and M that EdtEspecieExit accepts, then runs that rule on the choice,
// since changing the text does not trigger it.
void TF_Pagamento_Titulo_Novo_Estornar::B_EspecieClick(TObject *) {
    if (EdtEspecie->CanFocus()) EdtEspecie->SetFocus();
    const QVariant v = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT CODIGO_ESPECIE_MOVIMENTO AS \"Espécie\", TIPO AS \"Tipo\" FROM VORNA_FIN.ESPECIE_MOVIMENTO\n"
                       " WHERE TIPO IN ('C', 'M')"),
        1, 1, 0, pgWordSearch);
    if (v.isNull()) return;
    EdtEspecie->SetText(v.toString());
    EdtEspecieExit(EdtEspecie);
}

// Checks everything first, then asks, then reverses. Nothing is written before the user confirms,
// so a failed check leaves the database untouched.
void TF_Pagamento_Titulo_Novo_Estornar::B_OKClick(TObject *Sender) {
    // Both exit rules run again because OK can be triggered while the cursor is still in one of
    // the fields, before its own exit rule has seen the new text.
    NumEdit1Exit(NumEdit1);
    EdtEspecieExit(EdtEspecie);
    const qint64 historico = pagamentos::Numero(NumEdit1->Text().remove(QLatin1Char('.')));
    data::TQuery h;
    // Read once more because the type and the marks are needed here, and NumEdit1Exit keeps
    // neither. It also covers code 0, which that method lets through without a message.
    LeHistorico(h, historico);
    if (h.IsEmpty()) Para(QStringLiteral("Histórico não cadastrado! Por favor Verifique."), mtError, NumEdit1);
    // This is the type of the species registered on the history. The species typed in the dialog
    // may differ and was checked by EdtEspecieExit above.
    const QString tipo = h.FieldByName(QStringLiteral("TIPO")).AsString();
    if (tipo != QLatin1String("C") && tipo != QLatin1String("M"))
        Para(QStringLiteral("O Histórico só pode ser do tipo Crédito ou Demostrativo! Por favor Verifique."), mtError,
             NumEdit1);
    // The messages follow the order of columns 4 to 8 in LeHistorico. For i = 2 the loop reads
    // column 6, TRANSFERENCIA_AUTOMATICA, and shows the third text, about automatic transfer.
    // Reordering one list without the other would report the wrong mark.
    const char *marcas[] = {
        "O Histórico não pode estar marcado que \"Gerar Movimento Bancário Correspondente\"! Por favor Verifique.",
        "O Histórico não pode ter parametrização de \"Transferência Manual\"! Por favor Verifique.",
        "O Histórico não pode ter parametrização de \"Transferência Automática\"! Por favor Verifique.",
        "O Histórico não pode estar marcado que \"Gera Contra-Partida\"! Por favor Verifique.",
        "O Histórico não pode estar marcado que \"Gera Crédito Indefinido\"! Por favor Verifique."};
    for (int i = 0; i < 5; ++i)
        if (h.Fields(i + 4)->AsInteger() == 1) Para(QString::fromUtf8(marcas[i]), mtError, NumEdit1);
    const QDate data = cxDateEdit1->Date();
    if (!data.isValid()) Para(QStringLiteral("Informe a data do estorno!"), mtError, cxDateEdit1);

    const qint64 movimento = Chave(Pagos->Q_Cheque, "SEQUENCIAL_MOVIMENTO_BANCARIO");
    // True when the bank movement exists with species CHE. It only selects the wording of the
    // question, warning that all titles tied to the cheque are reversed; the package receives the
    // same arguments either way.
    const bool cheque = !BuscaCampo(QStringLiteral("VORNA_FIN.MOVIMENTO_BANCARIO"), QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"),
                                    QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"),
                                    QStringLiteral("CODIGO_ESPECIE_MOVIMENTO = 'CHE'"), QString::number(movimento))
                             .isNull();
    const QString pergunta =
        cheque ? QStringLiteral("Este pagamento esta vinculado a um cheque e assim todos Títulos ligados ao mesmo serão "
                                "estornados. Deseja estornar os pagamentos?")
               : QStringLiteral("Deseja estornar o pagamento do título ?");
    // No reverses nothing: the dialog ends as cancelled and the lists stay.
    if (MessageDlg(pergunta, mtConfirmation, mbYesNo) != mrYes) {
        SetModalResult(mrCancel);
        TFilter::B_OKClick(Sender);
        return;
    }
    {
        const data::TQuery &t = Pagos->Q_Titulo;
        NaTransacao(
            [&] {
                data::TQuery q;
                // The package function is called through a SELECT, so Open is what runs the
                // reversal; the value it returns is not read. The casts fix the argument types on
                // the database side.
                q.SetSQLText(QStringLiteral(
                    "SELECT PKG_TITULO_PAGAR.ESTORNAR_PAGAMENTO(CAST(:sequencial_movimento AS NUMERIC),\n"
                    "       CAST(:sequencial_titulo_pagar AS NUMERIC), CAST(:data AS DATE), CAST(:codigo_historico AS NUMERIC),\n"
                    "       CAST(:valor AS NUMERIC), CAST(:id_pagamento_titulo AS NUMERIC), :codigo_especie_movimento)"));
                q.ParamByName(QStringLiteral("sequencial_movimento")).SetValue(movimento);
                q.ParamByName(QStringLiteral("sequencial_titulo_pagar")).SetValue(Chave(t, "SEQUENCIAL_TITULO_PAGAR"));
                q.ParamByName(QStringLiteral("data")).SetAsDate(data);
                q.ParamByName(QStringLiteral("codigo_historico")).SetValue(historico);
                // The title's net amount, or a zero amount when there is no current title row.
                q.ParamByName(QStringLiteral("valor"))
                    .SetAsCurrency(t.Active() && !t.IsEmpty() ? t.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsCurrency()
                                                              : data::Currency());
                q.ParamByName(QStringLiteral("id_pagamento_titulo")).SetValue(Chave(t, "ID_PAGAMENTO_TITULO"));
                // Trimmed and upper-cased in the same way as in EdtEspecieExit, so the value sent
                // is the one that was checked.
                q.ParamByName(QStringLiteral("codigo_especie_movimento")).SetAsString(EdtEspecie->Text().trimmed().toUpper());
                q.Open();
            },
            [](const QString &m) { return m + QStringLiteral("\r\rOperação cancelada!"); });
    }
    // Reached only when the transaction was committed. An error in NaTransacao leaves through the
    // exception, so mrOk is never set and EstornaPagamento does not refresh the lists.
    SetModalResult(mrOk);
    TFilter::B_OKClick(Sender);
}

// Entry point of the reversal button. A row that may not be reversed, or a missing title, ends it
// silently, while a user without permission gets a message. The lists are reloaded only after the
// dialog ends with mrOk.
void EstornaPagamento(TPagamentoPagos *pagos) {
    // (the row's own rule: a bank movement, not of received cheques nor of an offset)
    if (!pagamentos::RegraBotoesPagos(pagos->LinhaAtual(), true).estorna || !pagos->Q_Titulo.Active() ||
        pagos->Q_Titulo.IsEmpty())
        return;
    if (!pagamentos::PodeCancelarLiquidacao()) Para(kSemPermissao, mtError);
    auto *d = CreateForm<TF_Pagamento_Titulo_Novo_Estornar>(pagos->Tela, pagos);
    // Frees the dialog on each way out: the early return on cancel, the normal end, or an
    // exception.
    auto libera = qScopeGuard([d] { d->Free(); });
    if (d->ShowModal() != mrOk) return;
    // The key is taken before the reload, while the reversed row is still the current one. If the
    // movement no longer appears in the reloaded list, the cursor goes to the first row instead.
    const qint64 movimento = pagos->LinhaAtual().movimento;
    pagos->b_ExecutaTitClick(pagos->b_ExecutaTit);
    if (!pagos->Q_Cheque.Locate(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"), movimento)) pagos->Q_Cheque.First();
    pagos->Tela->Reativa_Sql(pagos->Tela);
}

// ---------------------------------------------------------------- the reversal tab

namespace {

// One row per reversal, with data from the bank movement it generated. The LATERAL part takes
// currency and settlement type from the title with the lowest key, so a reversal of several titles
// is not repeated. A reversal is listed when at least one of its titles falls in the period, has
// no payment now and has this as its latest reversal there. For a title reversed on the 3rd and
// again on the 10th, only the one of the 10th qualifies through that title. Company 0 accepts
// titles whose company equals the movement's.
const char *kSqlEstorno = R"(SELECT MG.SEQUENCIAL_CONTA_CORRENTE, MG.DATA, MG.CODIGO_ESPECIE_MOVIMENTO AS CODIGO_ESPECIE, MG.DOCUMENTO,
       TB.TIPO, TB.DESCRICAO AS DESCRICAO_BAIXA, H.DESCRICAO AS HISTORICO_BANCARIO,
       CC.NUMERO_CONTA || '-' || COALESCE(CC.DIGITO_CONTA, '') AS CONTA_CORRENTE, CC.NUMERO_CONTA, I.CIFRA, MG.VALOR,
       MG.SEQUENCIAL_MOVIMENTO_BANCARIO, MG.SITUACAO, MG.NOMINAL, E.ID_ESTORNO_PAGAMENTO
  FROM VORNA_FIN.ESTORNO_PAGAMENTO E
  JOIN VORNA_FIN.MOVIMENTO_BANCARIO MG ON MG.SEQUENCIAL_MOVIMENTO_BANCARIO = E.ID_MOVIMENTO_GERADO
  LEFT JOIN VORNA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = MG.SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN VORNA_FIN.HISTORICO_BANCARIO H ON H.CODIGO_HISTORICO_BANCARIO = MG.CODIGO_HISTORICO
  LEFT JOIN LATERAL (SELECT X.MOEDA_PAGAMENTO, X.CODIGO_TIPO_BAIXA FROM VORNA_FIN.ESTORNO_PAGAMENTO_TITULO X
                      WHERE X.ID_ESTORNO_PAGAMENTO = E.ID_ESTORNO_PAGAMENTO
                      ORDER BY X.SEQUENCIAL_TITULO_PAGAR LIMIT 1) P ON TRUE
  LEFT JOIN VORNA_FIN.INDICE I ON I.CODIGO_INDICE = P.MOEDA_PAGAMENTO
  LEFT JOIN VORNA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA
 WHERE EXISTS (
   SELECT 1 FROM VORNA_FIN.ESTORNO_PAGAMENTO_TITULO ET
     JOIN VORNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = ET.SEQUENCIAL_TITULO_PAGAR
    WHERE ET.ID_ESTORNO_PAGAMENTO = E.ID_ESTORNO_PAGAMENTO
      AND COALESCE(ET.DATA, E.DATA) BETWEEN CAST(:data_inicial AS DATE) AND CAST(:data_final AS DATE)
      AND NOT EXISTS (SELECT 1 FROM VORNA_FIN.PAGAMENTO_TITULO PT WHERE PT.SEQUENCIAL_TITULO_PAGAR = ET.SEQUENCIAL_TITULO_PAGAR)
      AND E.ID_ESTORNO_PAGAMENTO = (
            SELECT E2.ID_ESTORNO_PAGAMENTO FROM VORNA_FIN.ESTORNO_PAGAMENTO E2
              JOIN VORNA_FIN.ESTORNO_PAGAMENTO_TITULO ET2 ON ET2.ID_ESTORNO_PAGAMENTO = E2.ID_ESTORNO_PAGAMENTO
             WHERE ET2.SEQUENCIAL_TITULO_PAGAR = ET.SEQUENCIAL_TITULO_PAGAR
               AND E2.DATA BETWEEN CAST(:data_inicial AS DATE) AND CAST(:data_final AS DATE)
             ORDER BY E2.DATA DESC, E2.ID_ESTORNO_PAGAMENTO DESC LIMIT 1)
      AND (T.CODIGO_EMPRESA = CAST(:codigo_empresa AS NUMERIC)
           OR (COALESCE(CAST(:codigo_empresa AS NUMERIC), 0) = 0 AND T.CODIGO_EMPRESA = MG.CODIGO_EMPRESA)))
 ORDER BY MG.DATA, MG.SEQUENCIAL_MOVIMENTO_BANCARIO)";

// The titles of one reversal, fed by the key of the master row. The two additions are joined into
// one column and the two discounts into another; COALESCE is needed because a null in either part
// would make the whole sum null.
const char *kSqlTitulosEstornos = R"(SELECT ET.ID_ESTORNO_PAGAMENTO_TITULO, T.SEQUENCIAL_ESPECIE_TITULO, ES.CODIGO_ESPECIE, T.NUMERO_TITULO,
       SUBSTR(VORNA_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR), 1, 40) AS RAZAO_SOCIAL, ET.VALOR_BRUTO,
       COALESCE(ET.ACRESCIMO1, 0) + COALESCE(ET.ACRESCIMO2, 0) AS ACRESCIMO,
       COALESCE(ET.DESCONTO1, 0) + COALESCE(ET.DESCONTO2, 0) AS DESCONTO, ET.VALOR_LIQUIDO, ET.SEQUENCIAL_TITULO_PAGAR,
       ET.ID_ESTORNO_PAGAMENTO, ET.CODIGO_TIPO_BAIXA, ET.MOEDA_PAGAMENTO, ET.DATA, ET.ID_TITULO_PAGAR_MODALIDADE,
       ET.ID_INTEGRACAO_CONTABIL, T.CODIGO_EMPRESA, T.CODIGO_FORNECEDOR
  FROM VORNA_FIN.ESTORNO_PAGAMENTO_TITULO ET
  JOIN VORNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = ET.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN VORNA_FIN.ESPECIE_TITULO ES ON ES.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
 WHERE ET.ID_ESTORNO_PAGAMENTO = CAST(:id_estorno_pagamento AS NUMERIC)
 ORDER BY T.SEQUENCIAL_TITULO_PAGAR)";

// Adds the grid columns in the order given, as pairs of field and heading. Headings carry accents
// and are decoded as UTF-8, while the field names are plain ASCII.
void Colunas(TDBGrid *g, std::initializer_list<std::pair<const char *, const char *>> colunas) {
    for (const auto &[campo, titulo] : colunas) {
        TColumn *c = g->Columns()->Add();
        c->SetFieldName(QLatin1String(campo));
        c->Title()->SetCaption(QString::fromUtf8(titulo));
    }
}

} // namespace

TPagamentoEstornos::TPagamentoEstornos(TComponent *AOwner) : TComponent(AOwner) {}

TPagamentoEstornos *EstornosDaTela(TF_Pagamento_Titulo_Novo *tela) {
    // Finds the tab's object by component name, so the text must stay equal to the one
    // MontaAbaEstornos gives it. A null screen or a component of another type gives nullptr.
    return tela ? dynamic_cast<TPagamentoEstornos *>(tela->FindComponent(QStringLiteral("PagamentoEstornos"))) : nullptr;
}

void MontaAbaEstornos(TF_Pagamento_Titulo_Novo *tela, TPagamentoPagos *pagos) {
    // Assigned on each call, before the early return, so the button works with the pagos passed
    // last even when the tab already exists.
    pagos->b_estornar->OnClick = [pagos](TObject *) { EstornaPagamento(pagos); };
    // Building the tab twice would add a second page and link another handler into the page
    // control's OnChange.
    if (EstornosDaTela(tela)) return;
    Make<TPagamentoEstornos>(tela, QStringLiteral("PagamentoEstornos"))->Monta(tela);
}

void TPagamentoEstornos::Monta(TF_Pagamento_Titulo_Novo *tela) {
    Tela = tela;
    Qr_Estorno.Name = QStringLiteral("Qr_Estorno");
    Qr_Estorno.SetSQLText(QString::fromUtf8(kSqlEstorno));
    DS_Estorno.SetDataSet(&Qr_Estorno);
    // Moving through the reversals reloads their titles and the footer, which keeps the lower grid
    // in step with the upper one.
    Qr_Estorno.AfterScroll = [this](data::TDataSet *d) { Qr_EstornoAfterScroll(d); };
    Qr_TitulosEstornos.Name = QStringLiteral("Qr_TitulosEstornos");
    Qr_TitulosEstornos.SetSQLText(QString::fromUtf8(kSqlTitulosEstornos));
    DS_TitulosEstornos.SetDataSet(&Qr_TitulosEstornos);

    TabBaixasEstornadas = Make<TTabSheet>(tela, QStringLiteral("TabBaixasEstornadas"), tela->PageControl1);
    TabBaixasEstornadas->SetCaption(QStringLiteral("Baixas Estornadas"));
    auto *topo = Make<TPanel>(tela, QStringLiteral("Panel_Estornos"), TabBaixasEstornadas);
    topo->SetAlign(alTop);
    topo->SetHeight(40);
    Rotulo(tela, topo, QStringLiteral("LblPeriodoEstornos"), QStringLiteral("Período"), 8, 12, 50);
    Edt_DataInicial = Make<TcxDateEdit>(tela, QStringLiteral("Edt_DataInicial"), topo);
    Edt_DataInicial->SetBounds(60, 8, 100, 21);
    Edt_DataFinal = Make<TcxDateEdit>(tela, QStringLiteral("Edt_DataFinal"), topo);
    Edt_DataFinal->SetBounds(166, 8, 100, 21);
    SpB_BaixasEstornadas = Make<TSpeedButton>(tela, QStringLiteral("SpB_BaixasEstornadas"), topo);
    SpB_BaixasEstornadas->SetBounds(272, 6, 80, 26);
    SpB_BaixasEstornadas->SetCaption(QStringLiteral("E&xecutar"));
    SpdB_DesfazerBaixa = Make<TSpeedButton>(tela, QStringLiteral("SpdB_DesfazerBaixa"), topo);
    SpdB_DesfazerBaixa->SetBounds(380, 6, 90, 26);
    SpdB_DesfazerBaixa->SetCaption(QStringLiteral("&Desfazer"));
    // Stays disabled until a search returns at least one reversal.
    SpdB_DesfazerBaixa->SetEnabled(false);
    grdEstorno = Make<TDBGrid>(tela, QStringLiteral("grdEstorno"), TabBaixasEstornadas);
    grdEstorno->SetAlign(alClient);
    grdEstorno->SetReadOnly(true);
    grdEstorno->SetDataSource(&DS_Estorno);
    Colunas(grdEstorno, {{"SEQUENCIAL_MOVIMENTO_BANCARIO", "Chave"}, {"DATA", "Data"}, {"CODIGO_ESPECIE", "Esp."},
                         {"DOCUMENTO", "Documento"}, {"DESCRICAO_BAIXA", "Tipo Baixa"},
                         {"HISTORICO_BANCARIO", "Histórico Bancário"}, {"CONTA_CORRENTE", "Conta Corrente"},
                         {"CIFRA", "Moeda"}, {"VALOR", "Valor"}});
    auto *baixo = Make<TPanel>(tela, QStringLiteral("Panel_DetalhesEstornos"), TabBaixasEstornadas);
    baixo->SetAlign(alBottom);
    baixo->SetHeight(200);
    Rotulo(tela, baixo, QStringLiteral("LblDetalhesEstornos"), QStringLiteral("Detalhes"), 8, 4, 100);
    grdDetalhes = Make<TDBGrid>(tela, QStringLiteral("grdDetalhesEstornos"), baixo);
    grdDetalhes->SetBounds(0, 22, 900, 150);
    grdDetalhes->SetReadOnly(true);
    grdDetalhes->SetDataSource(&DS_TitulosEstornos);
    Colunas(grdDetalhes, {{"SEQUENCIAL_TITULO_PAGAR", "Chave"}, {"CODIGO_ESPECIE", "Esp."}, {"NUMERO_TITULO", "Título"},
                          {"RAZAO_SOCIAL", "Descrição"}, {"VALOR_BRUTO", "Bruto"}, {"ACRESCIMO", "Acréscimo"},
                          {"DESCONTO", "Desconto"}, {"VALOR_LIQUIDO", "Líquido"}});
    lblRodape = Rotulo(tela, baixo, QStringLiteral("lblRodapeEstornos"), QString(), 8, 176, 880);

    SpB_BaixasEstornadas->OnClick = [this](TObject *s) { SpB_BaixasEstornadasClick(s); };
    SpdB_DesfazerBaixa->OnClick = [this](TObject *s) { SpdB_DesfazerBaixaClick(s); };
    // The handler already on the page control is kept and called first, so the behaviour of the
    // other tabs goes on working. Assigning OnChange without it would switch that off.
    const TNotifyEvent anterior = tela->PageControl1->OnChange;
    tela->PageControl1->OnChange = [this, anterior](TObject *s) {
        if (anterior) anterior(s);
        if (Tela->PageControl1->ActivePage() != TabBaixasEstornadas) return;
        // Each time the tab is entered, both dates return to the server's current day and the list
        // is run, so a period typed earlier is not kept after visiting another tab.
        const QDate hoje = DataServidor().date();
        Edt_DataInicial->SetDate(hoje);
        Edt_DataFinal->SetDate(hoje);
        SpB_BaixasEstornadasClick(TabBaixasEstornadas);
    };
}

// Runs the list for the period and the company selected on the screen. Besides the button, it is
// called on entering the tab and after an undo.
void TPagamentoEstornos::SpB_BaixasEstornadasClick(TObject *) {
    if (Edt_DataInicial->Date() > Edt_DataFinal->Date()) {
        MessageDlg(QStringLiteral("Data Inicial não pode ser maior que Data Final !"), mtError, {mbOK});
        if (Edt_DataInicial->CanFocus()) Edt_DataInicial->SetFocus();
    }
    // The detail query is closed along with the master, so titles of the earlier list do not
    // remain when the new one is empty.
    Qr_TitulosEstornos.Close();
    Qr_Estorno.Close();
    Qr_Estorno.ParamByName(QStringLiteral("data_inicial")).SetAsDate(Edt_DataInicial->Date());
    Qr_Estorno.ParamByName(QStringLiteral("data_final")).SetAsDate(Edt_DataFinal->Date());
    Qr_Estorno.ParamByName(QStringLiteral("codigo_empresa")).SetValue(qint64(Tela->EmpresaSelecionada()));
    Qr_Estorno.Open();
    if (data::TField *f = Qr_Estorno.FindField(QStringLiteral("VALOR"))) f->DisplayFormat = QStringLiteral(",0.00");
    SpdB_DesfazerBaixa->SetEnabled(!Qr_Estorno.IsEmpty());
    // The direct call brings details and footer in line with the first row. With no rows that
    // method returns before touching the footer, so the old totals are cleared here.
    if (!Qr_Estorno.IsEmpty())
        Qr_EstornoAfterScroll(&Qr_Estorno);
    else
        lblRodape->SetCaption(QString());
}

// Loads the titles of the current reversal and totals them in the footer. With no reversals it
// only closes the detail query.
void TPagamentoEstornos::Qr_EstornoAfterScroll(data::TDataSet *) {
    Qr_TitulosEstornos.Close();
    if (Qr_Estorno.IsEmpty()) return;
    Qr_TitulosEstornos.ParamByName(QStringLiteral("id_estorno_pagamento"))
        .SetValue(Chave(Qr_Estorno, "ID_ESTORNO_PAGAMENTO"));
    Qr_TitulosEstornos.Open();
    data::Currency soma[4];
    // The order ties each amount to its total: soma[0] is the gross amount and soma[3] the net
    // one, and the footer text uses them in that sequence.
    const char *campos[] = {"VALOR_BRUTO", "ACRESCIMO", "DESCONTO", "VALOR_LIQUIDO"};
    for (const char *c : campos)
        if (data::TField *f = Qr_TitulosEstornos.FindField(QLatin1String(c))) f->DisplayFormat = QStringLiteral(",0.00");
    for (Qr_TitulosEstornos.First(); !Qr_TitulosEstornos.Eof(); Qr_TitulosEstornos.Next())
        for (int i = 0; i < 4; ++i) soma[i] = soma[i] + Qr_TitulosEstornos.FieldByName(QLatin1String(campos[i])).AsCurrency();
    // The summing loop leaves the cursor past the last row, so the grid is brought back to the
    // first title.
    Qr_TitulosEstornos.First();
    auto fmt = [](data::Currency v) { return data::FormatFloat(QStringLiteral("#,###,###,##0.00"), v.ToDouble()); };
    // The count replaces %1 and the four formatted totals then replace %2 to %5 in one call. Two
    // titles of 100.00 and 50.00 gross give a quantity of 2 and a gross total of 150.00.
    lblRodape->SetCaption(QStringLiteral("Quantidade: %1    Bruto: %2    Acréscimo: %3    Desconto: %4    Líquido: %5")
                              .arg(Qr_TitulosEstornos.RecordCount())
                              .arg(fmt(soma[0]), fmt(soma[1]), fmt(soma[2]), fmt(soma[3])));
}

// Undoes the reversal on the current row after checking permission and asking for confirmation. An
// error in the package leaves through NaTransacao, so the list is then not reloaded.
void TPagamentoEstornos::SpdB_DesfazerBaixaClick(TObject *) {
    if (!Qr_Estorno.Active() || Qr_Estorno.IsEmpty()) return;
    if (!pagamentos::PodeCancelarLiquidacao()) Para(kSemPermissao, mtError);
    // The question shows the bank movement's key, which is the "Chave" column the user sees in the
    // grid. The package is given a different key, the reversal's own ID_ESTORNO_PAGAMENTO.
    const QString chave = Texto(Qr_Estorno, "SEQUENCIAL_MOVIMENTO_BANCARIO");
    if (MessageDlg(QStringLiteral("Deseja desfazer o estorno da baixa para a chave ") + chave + QStringLiteral(" ?"),
                   mtConfirmation, mbYesNo) != mrYes)
        return;
    const qint64 id = Chave(Qr_Estorno, "ID_ESTORNO_PAGAMENTO");
    NaTransacao(
        [&] {
            data::TQuery q;
            // As with the reversal, Open runs the function and its result is not read.
            q.SetSQLText(QStringLiteral(
                "SELECT PKG_TITULO_PAGAR.DESFAZER_ESTORNO_PAGAMENTO(CAST(:p_id_estorno_pagamento AS NUMERIC))"));
            q.ParamByName(QStringLiteral("p_id_estorno_pagamento")).SetValue(id);
            q.Open();
        },
        [](const QString &m) {
            return QStringLiteral("Ocorreu o erro no processo de desfazer o estorno") + QLatin1Char('\r') + m +
                   QLatin1Char('.');
        });
    // Runs the list again for the dates still in the fields, then refreshes the main screen, as
    // the undo changes the data behind both.
    SpB_BaixasEstornadasClick(SpB_BaixasEstornadas);
    Tela->Reativa_Sql(Tela);
}
