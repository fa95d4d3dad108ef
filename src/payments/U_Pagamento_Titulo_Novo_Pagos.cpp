/*
 * Lists a period's payments with the titles behind the current row, and cancels, changes or
 * exchanges them. Running the list opens Q_Cheque; moving through it opens one of two detail
 * queries and sets the buttons. A row with a nonzero movement key is a bank movement, one with 0 a
 * bill or a grouped transaction, and the handlers branch on that. A cancellation checks first,
 * writes in one transaction, then reloads the lists and clears the title's stored lines. Outside
 * callers first place the list on a title with InicializaDados, then run the same button handlers.
 */
#include "payments/U_Pagamento_Titulo_Novo_Pagos.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_Filter5.h"
#include "payments/RotinasPagamento.h"
#include "payments/U_Movimento_Bancario_Novo.h"
#include "payments/U_Pagamento_Titulo_Novo.h"
#include "payments/U_Pagamento_Titulo_Novo_Baixa_Detalhe.h"
#include "payments/U_Pagamento_Titulo_Novo_Estornar.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grids.h"

#include <QRegularExpression>
#include <QScopeGuard>

using namespace ui;
using movimento::Rotulo;
using pagamentos::Para;

namespace pagamentos {

// Works from the row's data alone, without touching the screen. Permission opens both
// cancellations and, for a bank movement, the reversal; the type and the origin then take rights
// away. Example: with permission, a bill row of origin 'LTP' ends with cancelarMovimento and
// detalhe on and the other three off.
BotoesPagos RegraBotoesPagos(const LinhaPaga &l, bool permite) {
    BotoesPagos b;
    if (!l.existe) return b;
    b.cancelarMovimento = permite;
    b.cancelarTitulo = permite;
    b.estorna = permite && l.movimento != 0;
    b.modifica = true;
    // A 'T' row stands for a whole transaction, so a single title of it can be neither cancelled
    // nor reversed here; cancelling the row as a whole stays open.
    if (l.tipo == QLatin1String("T")) b.cancelarTitulo = b.estorna = false;
    b.detalhe = l.origemLancamento == QLatin1String("LTP");
    // Any origin closes the work on a single title whatever the tests above gave, so this line has
    // to stay after them.
    if (!l.origemLancamento.isEmpty()) b.modifica = b.cancelarTitulo = b.estorna = false;
    return b;
}

// The user is matched without regard to case or surrounding blanks. The aggregate gives one row
// even when nobody matches, and COALESCE turns that into 0, so an unknown user has no right. With
// several matching rows the highest flag counts: 0 and 1 give 1, which allows it.
bool PodeCancelarLiquidacao() {
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT COALESCE(MAX(CANCELAR_LIQUIDACAO), 0) FROM VORNA_RH.FUNCIONARIO\n"
                                " WHERE UPPER(TRIM(USERNAME)) = UPPER(TRIM(:USUARIO))"));
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
    q.Open();
    return q.Fields(0)->AsInteger() == 1;
}

// Either the situation 'C' or a conciliation date is enough. Key 0 is what bill rows carry instead
// of a movement, and it answers false without a query.
bool MovimentoConciliado(qint64 movimento) {
    if (movimento == 0) return false;
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT COUNT(*) FROM VORNA_FIN.MOVIMENTO_BANCARIO\n"
                                " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = CAST(:M AS NUMERIC)\n"
                                "   AND (SITUACAO = 'C' OR DATA_CONCILIACAO IS NOT NULL)"));
    q.ParamByName(QStringLiteral("M")).SetValue(movimento);
    q.Open();
    return q.Fields(0)->AsLargeInt() > 0;
}

// Looks at all the title's stored transaction lines, so one retention voucher on any of its
// payment transactions makes the answer true, even if the payment in hand has none.
bool PagamentoComRetencao(qint64 titulo) {
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT COUNT(*) FROM VORNA_FIN.TRANSACAO_TITULO_PAGAR TTP\n"
                                " WHERE TTP.SEQUENCIAL_TITULO_PAGAR = CAST(:T AS NUMERIC)\n"
                                "   AND EXISTS (SELECT 1 FROM VORNA_FIS.COMPROVANTE_RETENCAO_IVA R\n"
                                "                WHERE R.ID_TRANSACAO_PAGAMENTO = TTP.ID_TRANSACAO_PAGAMENTO)"));
    q.ParamByName(QStringLiteral("T")).SetValue(titulo);
    q.Open();
    return q.Fields(0)->AsLargeInt() > 0;
}

namespace {

// Columns both selections share: the title, its four accounts and the
// configured currencies. X is the stored payment row.
const char *kColunasModifica = R"(ES.CODIGO_ESPECIE, T.NUMERO_TITULO, T.NUMERO_TITULO_BANCO, T.CODIGO_EMPRESA,
       T.DATA_VENCIMENTO, T.CODIGO_INDICE, T.VALOR, X.VALOR_LIQUIDO AS VALOR_LIQUIDO_OLD, X.VALOR_BRUTO AS VALOR_BRUTO2,
       CA1.CONTA AS CONTA_CA1, CA2.CONTA AS CONTA_CA2, CD1.CONTA AS CONTA_CD1, CD2.CONTA AS CONTA_CD2,
       CA1.DESCRICAO AS DESCRICAO_CA1, CA2.DESCRICAO AS DESCRICAO_CA2, CD1.DESCRICAO AS DESCRICAO_CD1,
       CD2.DESCRICAO AS DESCRICAO_CD2, I.MASCARA,
       COALESCE(X.ACRESCIMO1, 0) + COALESCE(X.ACRESCIMO2, 0) AS ACRESCIMOS,
       COALESCE(X.DESCONTO1, 0) + COALESCE(X.DESCONTO2, 0) AS DESCONTOS,
       T.CODIGO_INDICE AS INDICE_VLR_ABERTO,
       SUBSTR(VORNA_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR), 1, 40) AS DESCRICAO_TITULO,
       T.VALOR_FECHAMENTO_CAMBIO, T.DATA_FECHAMENTO_CAMBIO)";

// The title's open amount on :HOJE. The last argument is 1 when no foreign currency is configured
// and 0 otherwise, so the fragment needs the alias C from the joins below.
const char *kAbertoModifica = R"(PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, CAST(:HOJE AS DATE),
                                     CASE WHEN C.MOEDA_ESTRANGEIRA1 IS NULL THEN 1 ELSE 0 END))";

// The title and its species are inner joins, so a payment without them drops out. Accounts and
// currency are left joins, since a payment may leave them unset. The configuration is cut to one
// row so that the cross join cannot multiply the payment; with no configuration row the select
// returns nothing.
const char *kJuncoesModifica = R"(  JOIN VORNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = X.SEQUENCIAL_TITULO_PAGAR
  JOIN VORNA_FIN.ESPECIE_TITULO ES ON ES.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN VORNA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE
  LEFT JOIN VORNA_FIS.CONTA_CONTABIL CA1 ON CA1.CODIGO_CONTA_CONTABIL = X.CONTA_ACRESCIMO1
  LEFT JOIN VORNA_FIS.CONTA_CONTABIL CA2 ON CA2.CODIGO_CONTA_CONTABIL = X.CONTA_ACRESCIMO2
  LEFT JOIN VORNA_FIS.CONTA_CONTABIL CD1 ON CD1.CODIGO_CONTA_CONTABIL = X.CONTA_DESCONTO1
  LEFT JOIN VORNA_FIS.CONTA_CONTABIL CD2 ON CD2.CODIGO_CONTA_CONTABIL = X.CONTA_DESCONTO2
  CROSS JOIN (SELECT * FROM VORNA.CONFIG_VORNA LIMIT 1) C)";

// EXISTS rather than a join, so that several matching grants for the user do not repeat the
// payment's row.
const char *kEspecieModifica = R"(EXISTS (SELECT 1 FROM VORNA_FIN.ESPECIE_TITULO_USUARIO EU
                WHERE EU.ID_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO AND UPPER(EU.USUARIO) = UPPER(CAST(:USUARIO AS TEXT))))";

} // namespace

// The row of one title within one movement, with the open amount turned into the bank account's
// currency. Example: 1000 open at a rate of 5 gives 200 for an account in the configured foreign
// currency, and 1000 for one in the national currency. NULLIF makes a rate of 0 give a null amount
// instead of a division error. The four fragments go in through one arg call, so a percent sign
// inside a fragment would not be taken for a placeholder.
QString SqlModificaMovimento() {
    return QStringLiteral("SELECT X.*, %1,\n"
                          "       CASE WHEN CC.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA1\n"
                          "            THEN %2 / NULLIF(VORNA_FIN.VALOR_INDICE(CC.CODIGO_INDICE, CAST(:data AS DATE)), 0)\n"
                          "            WHEN CC.CODIGO_INDICE = C.MOEDA_NACIONAL THEN %2\n"
                          "            ELSE %2 * VORNA_FIN.VALOR_INDICE(CC.CODIGO_INDICE, CAST(:data AS DATE)) END AS VALOR_ABERTO,\n"
                          "       C.MOEDA_NACIONAL, COALESCE(C.MOEDA_ESTRANGEIRA1, 0) AS MOEDA_ESTRANGEIRA1,\n"
                          "       CC.CODIGO_INDICE AS INDICE_CONTA, T.CODIGO_INDICE AS INDICE_TITULO,\n"
                          "       (SELECT N.CIFRA FROM VORNA_FIN.INDICE N WHERE N.CODIGO_INDICE = C.MOEDA_NACIONAL) AS CIFRA_NACIONAL,\n"
                          "       (SELECT N.CIFRA FROM VORNA_FIN.INDICE N WHERE N.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA1) AS CIFRA_ESTRANG1\n"
                          "  FROM VORNA_FIN.PAGAMENTO_TITULO X\n"
                          "  JOIN VORNA_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = X.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
                          "  JOIN VORNA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE\n"
                          "%3\n"
                          " WHERE X.SEQUENCIAL_MOVIMENTO_BANCARIO = CAST(:SEQUENCIAL_MOVIMENTO_BANCARIO AS NUMERIC)\n"
                          "   AND X.SEQUENCIAL_TITULO_PAGAR = CAST(:SEQUENCIAL_TITULO_PAGAR AS NUMERIC)\n"
                          "   AND %4")
        .arg(QLatin1String(kColunasModifica), QLatin1String(kAbertoModifica), QLatin1String(kJuncoesModifica),
             QLatin1String(kEspecieModifica));
}

// The counterpart for a bill, which has no movement and so no bank account: the open amount stays
// as the function gives it, and the currency columns of the movement's select are absent.
// b_modificaClick has to respect that difference.
QString SqlModificaFatura() {
    return QStringLiteral("SELECT X.*, %1,\n"
                          "       %2 AS VALOR_ABERTO\n"
                          "  FROM VORNA_FIN.PAGAMENTO_FATURA X\n"
                          "%3\n"
                          " WHERE X.ID_PAGAMENTO_FATURA = CAST(:id_pagamento_fatura AS NUMERIC)\n"
                          "   AND %4")
        .arg(QLatin1String(kColunasModifica), QLatin1String(kAbertoModifica), QLatin1String(kJuncoesModifica),
             QLatin1String(kEspecieModifica));
}

} // namespace pagamentos

// Asks why a cheque is being cancelled and records the cancelled number itself. JustificaCheque
// shows it inside the cancellation's transaction, so the record is meant to stand or fall with the
// deletion that follows.
class TF_Pagamento_Titulo_Novo_Cancelar_Cheque : public TFilter5 {
    UI_CLASS(TF_Pagamento_Titulo_Novo_Cancelar_Cheque, TFilter5)
public:
    TF_Pagamento_Titulo_Novo_Cancelar_Cheque(TComponent *AOwner, const QVariant &conta, const QString &cheque,
                                             data::Currency valor)
        : TFilter5(AOwner), conta_(conta), cheque_(cheque), valor_(valor) {
        SetName(QStringLiteral("F_Pagamento_Titulo_Novo_Cancelar_Cheque"));
        SetCaption(QStringLiteral("Justificativa"));
        SetBounds(0, 0, 420, 200);
        SetBorderIcons(biSystemMenu | biMinimize);
        Rotulo(this, this, QStringLiteral("Label1"), QStringLiteral("Digite a justificativa por cancelar o Cheque"), 8,
               44, 300);
        Memo1 = Make<TMemo>(this, QStringLiteral("Memo1"), this);
        Memo1->SetBounds(8, 62, 400, 120);
        // The edit stops the text at 200 characters before it reaches the insert.
        Memo1->SetMaxLength(200);
    }
    TMemo *Memo1 = nullptr;

    void SpeedButton2Click(TObject *Sender) override {
        const QString texto = Memo1->Text().trimmed();
        // Para has to leave by an exception here: nothing else keeps an empty text from reaching
        // the insert below.
        if (texto.isEmpty()) Para(QStringLiteral("ATENÇÃO: É necessário informar a justificativa !"), mtError, Memo1);
        data::TQuery q;
        q.SetSQLText(QStringLiteral(
            "INSERT INTO VORNA_FIN.CHEQUE_CANCELADO (ID_CHEQUE_CANCELADO, SEQUENCIAL_CONTA_CORRENTE, NUMERO_CHEQUE,\n"
            "       VALOR, JUSTIFICATIVA)\n"
            "VALUES (NEXTVAL('vorna_fin.sq_cheque_cancelado'), CAST(:CONTA AS NUMERIC), :CHEQUE, CAST(:VALOR AS NUMERIC),\n"
            "        :JUSTIFICATIVA)"));
        q.ParamByName(QStringLiteral("CONTA")).SetValue(conta_);
        q.ParamByName(QStringLiteral("CHEQUE")).SetAsString(cheque_);
        q.ParamByName(QStringLiteral("VALOR")).SetAsCurrency(valor_);
        q.ParamByName(QStringLiteral("JUSTIFICATIVA")).SetAsString(texto);
        q.ExecSQL();
        // The base handler runs after the insert, so a failed insert leaves by its exception and
        // the dialog does not end as accepted.
        TFilter5::SpeedButton2Click(Sender);
    }

private:
    // Account, number and amount are copied when the dialog is built, so the insert does not
    // depend on where the list stands when the user confirms.
    QVariant conta_;
    QString cheque_;
    data::Currency valor_;
};

namespace {

// Three kinds of row under one column layout: bank movements, single bills, and bills grouped by
// payment transaction for the types 'CD' and 'T'. In the grouped kind ID_PAGAMENTO_FATURA holds
// the transaction's key, not a bill's, and the title key is 0. DISTINCT folds a movement that paid
// several titles into one row. The CHAVE marks enclose a column that must be present in all three
// selects or in none, or the union's column counts differ. The window functions repeat the count
// and total on each row.
const char *kSqlCheque = R"(SELECT U.*, SUM(U.VALOR) OVER () AS VALOR_TOTAL, COUNT(1) OVER () AS QUANTIDADE_TOTAL FROM (
SELECT DISTINCT M.SEQUENCIAL_MOVIMENTO_BANCARIO, M.SEQUENCIAL_CONTA_CORRENTE, M.DATA,
       M.CODIGO_ESPECIE_MOVIMENTO AS CODIGO_ESPECIE, TB.CODIGO_TIPO_BAIXA, TB.DESCRICAO AS DESCRICAO_BAIXA, TB.TIPO,
       M.DOCUMENTO, M.NOMINAL, M.SITUACAO, M.VALOR, CAST(0 AS NUMERIC) AS SEQUENCIAL_TITULO_PAGAR,
       CAST(0 AS NUMERIC) AS ID_PAGAMENTO_FATURA, CC.NUMERO_CONTA::TEXT AS CONTA_CORRENTE,
       H.DESCRICAO AS HISTORICO_BANCARIO, I.CIFRA, CAST(NULL AS VARCHAR) AS ORIGEM_LANCAMENTO
       /*CHAVE(I)*/, P.SEQUENCIAL_TITULO_PAGAR AS CHAVE/*CHAVE(F)*/
  FROM VORNA_FIN.MOVIMENTO_BANCARIO M
  JOIN VORNA_FIN.PAGAMENTO_TITULO P ON P.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO
  JOIN VORNA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA
  JOIN VORNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR
  JOIN VORNA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN VORNA_FIN.HISTORICO_BANCARIO H ON H.CODIGO_HISTORICO_BANCARIO = M.CODIGO_HISTORICO
  LEFT JOIN VORNA_FIN.INDICE I ON I.CODIGO_INDICE = CC.CODIGO_INDICE
 WHERE M.DATA BETWEEN CAST(:data_inicial AS DATE) AND CAST(:data_final AS DATE) AND M.DOCUMENTO IS NOT NULL
   AND TB.TIPO <> 'CD' AND /*FILTRO*/
UNION ALL
SELECT 0, 0, PF.DATA, 'TIT', TB.CODIGO_TIPO_BAIXA, TB.DESCRICAO, TB.TIPO, SUBSTR(T.NUMERO_TITULO, 1, 10),
       SUBSTR(VORNA_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR), 1, 40), NULL, PF.VALOR_LIQUIDO,
       T.SEQUENCIAL_TITULO_PAGAR, PF.ID_PAGAMENTO_FATURA, NULL, NULL, /*CIFRA*/, PF.ORIGEM_LANCAMENTO
       /*CHAVE(I)*/, T.SEQUENCIAL_TITULO_PAGAR/*CHAVE(F)*/
  FROM VORNA_FIN.PAGAMENTO_FATURA PF
  JOIN VORNA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = PF.CODIGO_TIPO_BAIXA
  JOIN VORNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = PF.SEQUENCIAL_TITULO_PAGAR
 WHERE PF.DATA BETWEEN CAST(:data_inicial AS DATE) AND CAST(:data_final AS DATE) AND TB.TIPO NOT IN ('CD', 'T')
   AND COALESCE(PF.ORIGEM_LANCAMENTO, ' ') <> 'LTR' AND /*FILTRO*/
UNION ALL
SELECT 0, 0, MIN(PF.DATA), 'TIT', TB.CODIGO_TIPO_BAIXA, TB.DESCRICAO, TB.TIPO,
       SUBSTR(E.ID_TRANSACAO_PAGAMENTO::TEXT, 1, 10),
       SUBSTR(VORNA_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR), 1, 40), NULL, SUM(PF.VALOR_LIQUIDO), 0,
       E.ID_TRANSACAO_PAGAMENTO, NULL, NULL, /*CIFRA*/, MAX(PF.ORIGEM_LANCAMENTO)
       /*CHAVE(I)*/, CAST(0 AS NUMERIC)/*CHAVE(F)*/
  FROM VORNA_FIN.PAGAMENTO_FATURA PF
  JOIN VORNA_FIN.TRANSACAO_PAGAR_EFETUADA E ON E.ID_PAGAMENTO_FATURA = PF.ID_PAGAMENTO_FATURA
  JOIN VORNA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = PF.CODIGO_TIPO_BAIXA
  JOIN VORNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = PF.SEQUENCIAL_TITULO_PAGAR
 WHERE PF.DATA BETWEEN CAST(:data_inicial AS DATE) AND CAST(:data_final AS DATE) AND TB.TIPO IN ('CD', 'T')
   AND COALESCE(PF.ORIGEM_LANCAMENTO, ' ') <> 'LTR' AND /*FILTRO*/
 GROUP BY E.ID_TRANSACAO_PAGAMENTO, TB.CODIGO_TIPO_BAIXA, TB.DESCRICAO, TB.TIPO,
          VORNA_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR), T.CODIGO_INDICE
) U
ORDER BY U.DATA, U.SEQUENCIAL_MOVIMENTO_BANCARIO, U.ID_PAGAMENTO_FATURA)";

// Shared by the three selects, which therefore all need the aliases TB and T. Company 0 means no
// restriction by company. The local company is compared unless :utiliza_empresa_local_cc is
// nonzero; null counts as 0 and so compares.
const char *kFiltro = R"(TB.PAGAR = 1 AND PKG_TIPO_BAIXA.PERMISSAO_USUARIO(TB.CODIGO_TIPO_BAIXA) = 1
   AND (CAST(:empresa AS NUMERIC) = 0 OR T.CODIGO_EMPRESA = CAST(:empresa AS NUMERIC))
   AND (COALESCE(CAST(:utiliza_empresa_local_cc AS NUMERIC), 0) <> 0 OR T.CODIGO_EMPRESA_LOCAL = CAST(:local AS NUMERIC)))";

// Bills have no bank account to take a currency sign from, so the sign comes from the title's
// currency: the foreign one when it matches the configuration, otherwise the national one. The
// grouped select lists T.CODIGO_INDICE in its GROUP BY because of this expression.
const char *kCifra = R"(CASE WHEN T.CODIGO_INDICE = (SELECT C.MOEDA_ESTRANGEIRA1 FROM VORNA.CONFIG_VORNA C LIMIT 1)
            THEN (SELECT I.CIFRA FROM VORNA_FIN.INDICE I JOIN VORNA.CONFIG_VORNA C ON C.MOEDA_ESTRANGEIRA1 = I.CODIGO_INDICE LIMIT 1)
            ELSE (SELECT I.CIFRA FROM VORNA_FIN.INDICE I JOIN VORNA.CONFIG_VORNA C ON C.MOEDA_NACIONAL = I.CODIGO_INDICE LIMIT 1) END)";

// X is the payment row in either table, which lets both detail queries show the same columns in
// one grid. Each of the two additions and deductions counts as 0 when null; otherwise a single
// null would empty the sum.
const char *kColunasTitulo = R"(ES.CODIGO_ESPECIE, T.NUMERO_TITULO, T.NUMERO_TITULO_BANCO, T.SEQUENCIAL_TITULO_PAGAR,
       T.CODIGO_EMPRESA, T.CODIGO_FORNECEDOR, SUBSTR(VORNA_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR), 1, 40) AS DESCRICAO,
       X.VALOR_BRUTO, X.VALOR_LIQUIDO, COALESCE(X.ACRESCIMO1, 0) + COALESCE(X.ACRESCIMO2, 0) AS ACRESCIMO,
       COALESCE(X.DESCONTO1, 0) + COALESCE(X.DESCONTO2, 0) AS DESCONTO)";

// The same right by species as in the change dialog's selects, here with :USUARIO bound by the
// scroll handler each time the details are opened.
const char *kEspecieDoUsuario = R"(EXISTS (SELECT 1 FROM VORNA_FIN.ESPECIE_TITULO_USUARIO EU
                WHERE EU.ID_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO AND UPPER(EU.USUARIO) = UPPER(:USUARIO)))";

// Fills the marks with the shared fragments. It has to run before the text is given to Q_Cheque,
// because the parameters of the filter first appear with this replacement.
QString SqlCheque() {
    return QString::fromUtf8(kSqlCheque)
        .replace(QStringLiteral("/*FILTRO*/"), QString::fromUtf8(kFiltro))
        .replace(QStringLiteral("/*CIFRA*/"), QString::fromUtf8(kCifra));
}

// A closed or empty query gives 0, which the callers read as "no movement" or "no title", so they
// can ask without testing the query first.
qint64 Inteiro(const data::TDataSet &q, const char *campo) {
    return q.Active() && !q.IsEmpty() ? q.FieldByName(QLatin1String(campo)).AsLargeInt() : 0;
}

// One statement with the value :V; the rows it touched.
int Executa(const QString &sql, const QVariant &valor) {
    data::TQuery q;
    q.SetSQLText(sql);
    q.ParamByName(QStringLiteral("V")).SetValue(valor);
    q.ExecSQL();
    // The count matters to the cancellations: where a payment was on the screen, 0 rows deleted
    // means that somebody else removed it first.
    return q.RowsAffected();
}

// Said when another workstation cancelled (or reversed) the same payment
// first: this cancellation found nothing left and did nothing.
const QString kNadaACancelar = QStringLiteral(
    "Esta baixa não existe mais: ela já foi cancelada ou estornada em outra estação. Nada foi cancelado.");

// The movement's row locked for the rest of the transaction: every
// cancellation on it waits for the one before and then sees what that one
// left, so the movement's value is worked out from the payments it really
// keeps. A movement that is gone leaves nothing to cancel.
void TravaMovimento(qint64 movimento) {
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT 1 FROM VORNA_FIN.MOVIMENTO_BANCARIO\n"
                                " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = CAST(:V AS NUMERIC) FOR UPDATE"));
    q.ParamByName(QStringLiteral("V")).SetValue(movimento);
    q.Open();
    // A request that waited for another transaction finds no row once that one has deleted the
    // movement and committed. The lock lasts as long as the transaction, so the call belongs
    // inside EmTransacao.
    if (q.IsEmpty()) throw data::Exception(kNadaACancelar);
}

} // namespace

TPagamentoPagos::TPagamentoPagos(TComponent *AOwner) : TComponent(AOwner) {}

// The screen owns the component under a fixed name, so no pointer to it has to be kept elsewhere.
// A null screen, or one without the paid tab, gives null.
TPagamentoPagos *PagosDaTela(TF_Pagamento_Titulo_Novo *tela) {
    return tela ? dynamic_cast<TPagamentoPagos *>(tela->FindComponent(QStringLiteral("PagamentoPagos"))) : nullptr;
}

// A second call for the same screen does nothing. Monta has to come before MontaAbaEstornos, which
// ties a handler to b_estornar, a button that Monta creates.
void MontaAbasPagos(TF_Pagamento_Titulo_Novo *tela) {
    if (PagosDaTela(tela)) return;
    auto *pagos = Make<TPagamentoPagos>(tela, QStringLiteral("PagamentoPagos"));
    pagos->Monta(tela);
    MontaAbaEstornos(tela, pagos);
}

// Prepares the queries, then the controls, then the handlers. No list is opened here: the first
// one runs when the user enters the tab. The controls belong to the payment screen, so they live
// as long as it does.
void TPagamentoPagos::Monta(TF_Pagamento_Titulo_Novo *tela) {
    Tela = tela;
    Q_Cheque.Name = QStringLiteral("Q_Cheque");
    Q_Cheque.SetSQLText(SqlCheque());
    // One row per paid title only for an outside caller.
    AtivaTrechoSQL(&Q_Cheque, {QStringLiteral("CHAVE")}, false);
    DSQ_Cheque.SetDataSet(&Q_Cheque);
    Q_Cheque.AfterScroll = [this](data::TDataSet *d) { Q_ChequeAfterScroll(d); };
    Q_Titulo.Name = QStringLiteral("Q_Titulo");
    // The titles of one movement, less those of type 'CD' and those whose species the user may not
    // see. The grid can thus show fewer titles than the movement paid, which is why TitulosDaLinha
    // reads the payments table itself.
    Q_Titulo.SetSQLText(QStringLiteral("SELECT X.SEQUENCIAL_PAGAMENTO_TITULO AS CHAVE, X.SEQUENCIAL_MOVIMENTO_BANCARIO, ") +
                        QString::fromUtf8(kColunasTitulo) +
                        QStringLiteral(", X.SEQUENCIAL_PAGAMENTO_TITULO AS ID_PAGAMENTO_TITULO\n"
                                       "  FROM VORNA_FIN.PAGAMENTO_TITULO X\n"
                                       "  JOIN VORNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = X.SEQUENCIAL_TITULO_PAGAR\n"
                                       "  JOIN VORNA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = X.CODIGO_TIPO_BAIXA\n"
                                       "  LEFT JOIN VORNA_FIN.ESPECIE_TITULO ES ON ES.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
                                       " WHERE X.SEQUENCIAL_MOVIMENTO_BANCARIO = CAST(:movimento AS NUMERIC) AND TB.TIPO <> 'CD'\n"
                                       "   AND ") +
                        QString::fromUtf8(kEspecieDoUsuario) + QStringLiteral("\n ORDER BY T.SEQUENCIAL_TITULO_PAGAR"));
    DSQ_Titulo.SetDataSet(&Q_Titulo);
    Q_Pagamento_Fatura.Name = QStringLiteral("Q_Pagamento_Fatura");
    // The same parameter serves two keys: for 'T' it is a payment transaction, which expands to
    // all its bills, and for other types it is a bill. Tipo therefore has to be bound together
    // with the key, or the wrong branch would look it up.
    Q_Pagamento_Fatura.SetSQLText(
        QStringLiteral("SELECT X.ID_PAGAMENTO_FATURA AS CHAVE, ") + QString::fromUtf8(kColunasTitulo) +
        QStringLiteral(", X.ID_PAGAMENTO_FATURA\n"
                       "  FROM VORNA_FIN.PAGAMENTO_FATURA X\n"
                       "  JOIN VORNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = X.SEQUENCIAL_TITULO_PAGAR\n"
                       "  LEFT JOIN VORNA_FIN.ESPECIE_TITULO ES ON ES.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
                       " WHERE VORNA.PERMISSAO_EMPRESA(T.CODIGO_EMPRESA) = 1 AND ") +
        QString::fromUtf8(kEspecieDoUsuario) +
        QStringLiteral("\n   AND ((:Tipo <> 'T' AND X.ID_PAGAMENTO_FATURA = CAST(:id_pagamento_fatura AS NUMERIC))\n"
                       "     OR (:Tipo = 'T' AND X.ID_PAGAMENTO_FATURA IN (SELECT E.ID_PAGAMENTO_FATURA FROM\n"
                       "         VORNA_FIN.TRANSACAO_PAGAR_EFETUADA E WHERE E.ID_TRANSACAO_PAGAMENTO = "
                       "CAST(:id_pagamento_fatura AS NUMERIC))))\n"
                       " ORDER BY T.SEQUENCIAL_TITULO_PAGAR"));
    DS_Pagamento_Fatura.SetDataSet(&Q_Pagamento_Fatura);

    TabTitulosPagos = Make<TTabSheet>(tela, QStringLiteral("TabTitulosPagos"), tela->PageControl1);
    TabTitulosPagos->SetCaption(QStringLiteral("Títulos Pagos"));
    auto *topo = Make<TPanel>(tela, QStringLiteral("Panel_Pagos"), TabTitulosPagos);
    topo->SetAlign(alTop);
    topo->SetHeight(40);
    Rotulo(tela, topo, QStringLiteral("LblPeriodoPagos"), QStringLiteral("Período"), 8, 12, 50);
    dDataInicial = Make<TcxDateEdit>(tela, QStringLiteral("dDataInicial"), topo);
    dDataInicial->SetBounds(60, 8, 100, 21);
    dDataFinal = Make<TcxDateEdit>(tela, QStringLiteral("dDataFinal"), topo);
    dDataFinal->SetBounds(166, 8, 100, 21);
    b_ExecutaTit = Make<TSpeedButton>(tela, QStringLiteral("b_ExecutaTit"), topo);
    b_ExecutaTit->SetBounds(272, 6, 80, 26);
    b_ExecutaTit->SetCaption(QStringLiteral("E&xecutar"));
    b_ExecutaTit->OnClick = [this](TObject *s) { b_ExecutaTitClick(s); };
    auto botao = [&](const char *nome, const char *texto, TWinControl *pai, int x, int y) {
        auto *b = Make<TSpeedButton>(tela, QLatin1String(nome), pai);
        b->SetCaption(QString::fromUtf8(texto));
        b->SetBounds(x, y, 90, 26);
        // Each of these buttons starts disabled; AplicaBotoes opens it when the current row allows
        // it.
        b->SetEnabled(false);
        return b;
    };
    SpeedButton2 = botao("SpeedButton2", "C&ancelar", topo, 380, 6);
    b_trocar = botao("b_trocar", "&Trocar", topo, 474, 6);
    b_trocar->SetHint(QStringLiteral(
        "Realizar a troca do cheque emitido gerando uma nova impressão de cheque com nova numeração"));
    b_DetalheLiquidacao = botao("b_DetalheLiquidacao", "&Detalhe", topo, 568, 6);
    b_DetalheLiquidacao->SetHint(
        QStringLiteral("Exibir Detalhes da Liquidação por Compensação Financeira (Encontro de Contas)"));
    b_DetalheLiquidacao->SetVisible(false);
    cxGridMovimento = Make<TDBGrid>(tela, QStringLiteral("cxGridMovimento"), TabTitulosPagos);
    cxGridMovimento->SetAlign(alClient);
    cxGridMovimento->SetReadOnly(true);
    cxGridMovimento->SetDataSource(&DSQ_Cheque);
    const std::pair<const char *, const char *> colunas[] = {
        {"SEQUENCIAL_MOVIMENTO_BANCARIO", "Chave"}, {"DATA", "Data"}, {"CODIGO_ESPECIE", "Esp."},
        {"DOCUMENTO", "Documento"}, {"DESCRICAO_BAIXA", "Tipo Baixa"}, {"HISTORICO_BANCARIO", "Histórico Bancário"},
        {"CONTA_CORRENTE", "Conta Corrente"}, {"CIFRA", "Moeda"}, {"VALOR", "Valor"}};
    for (const auto &[campo, titulo] : colunas) {
        TColumn *c = cxGridMovimento->Columns()->Add();
        c->SetFieldName(QLatin1String(campo));
        c->Title()->SetCaption(QString::fromUtf8(titulo));
    }
    auto *baixo = Make<TPanel>(tela, QStringLiteral("Panel_DetalhesPagos"), TabTitulosPagos);
    baixo->SetAlign(alBottom);
    baixo->SetHeight(200);
    LblQuantidade = Rotulo(tela, baixo, QStringLiteral("LblQuantidade"), QString(), 8, 4, 150);
    LblValorTotal = Rotulo(tela, baixo, QStringLiteral("LblValorTotal"), QString(), 170, 4, 200);
    b_modifica = botao("b_modifica", "&Modifica", baixo, 380, 2);
    SpeedButton4 = botao("SpeedButton4", "C&ancelar", baixo, 474, 2);
    b_estornar = botao("b_estornar", "Estorna&r", baixo, 568, 2);
    b_estornar->SetHint(QStringLiteral("Estornar pagamento do título"));
    cxGridDetalhe = Make<TDBGrid>(tela, QStringLiteral("cxGridDetalhe"), baixo);
    cxGridDetalhe->SetBounds(0, 32, 900, 168);
    cxGridDetalhe->SetReadOnly(true);
    const std::pair<const char *, const char *> detalhe[] = {
        {"CHAVE", "Chave"}, {"CODIGO_ESPECIE", "Esp."}, {"NUMERO_TITULO", "Título"}, {"DESCRICAO", "Descrição"},
        {"VALOR_BRUTO", "Bruto"}, {"ACRESCIMO", "Acréscimo"}, {"DESCONTO", "Desconto"}, {"VALOR_LIQUIDO", "Líquido"}};
    for (const auto &[campo, titulo] : detalhe) {
        TColumn *c = cxGridDetalhe->Columns()->Add();
        c->SetFieldName(QLatin1String(campo));
        c->Title()->SetCaption(QString::fromUtf8(titulo));
    }
    // The double click goes through the button, so it follows the same rule as "&Modifica" and
    // does nothing while that is disabled.
    cxGridDetalhe->OnDblClick = [this](TObject *) {
        if (b_modifica->Enabled()) b_modifica->Click();
    };
    SpeedButton2->OnClick = [this](TObject *s) { SpeedButton2Click(s); };
    SpeedButton4->OnClick = [this](TObject *s) { SpeedButton4Click(s); };
    b_trocar->OnClick = [this](TObject *s) { b_trocarClick(s); };
    b_DetalheLiquidacao->OnClick = [this](TObject *s) { b_DetalheLiquidacaoClick(s); };
    b_modifica->OnClick = [this](TObject *s) { b_modificaClick(s); };
    // An account emptied or set to 0 has already become null in the line's
    // before-post rule.
    static const char *kContasModifica =
        "CONTA_ACRESCIMO1 = CAST(:CONTA_ACRESCIMO1 AS NUMERIC), CONTA_ACRESCIMO2 = CAST(:CONTA_ACRESCIMO2 AS NUMERIC),\n"
        "       CONTA_DESCONTO1 = CAST(:CONTA_DESCONTO1 AS NUMERIC), CONTA_DESCONTO2 = CAST(:CONTA_DESCONTO2 AS NUMERIC),\n"
        "       OBSERVACAO = :OBSERVACAO";
    Upd_Pagamento_Titulo2.Name = QStringLiteral("Upd_Pagamento_Titulo2");
    // The change dialog may alter only the accounts and the note through this statement. The OLD_
    // parameters carry the key as it was read, so the payment is found by its movement and title
    // even after edits to the row.
    Upd_Pagamento_Titulo2.ModifySQL << QStringLiteral("UPDATE VORNA_FIN.PAGAMENTO_TITULO SET %1\n"
                                                      " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = CAST(:OLD_SEQUENCIAL_MOVIMENTO_BANCARIO AS NUMERIC)\n"
                                                      "   AND SEQUENCIAL_TITULO_PAGAR = CAST(:OLD_SEQUENCIAL_TITULO_PAGAR AS NUMERIC)")
                                           .arg(QLatin1String(kContasModifica));
    Upd_Pagamento_Titulo2.DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_FIN.PAGAMENTO_TITULO\n"
        " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = CAST(:OLD_SEQUENCIAL_MOVIMENTO_BANCARIO AS NUMERIC)\n"
        "   AND SEQUENCIAL_TITULO_PAGAR = CAST(:OLD_SEQUENCIAL_TITULO_PAGAR AS NUMERIC)");
    Upd_Pagamento_Titulo3.Name = QStringLiteral("Upd_Pagamento_Titulo3");
    // The bill's counterpart also writes the receipt number, which the movement's statement does
    // not; b_modificaClick sets ReciboEditavel to match. Its key is the bill alone.
    Upd_Pagamento_Titulo3.ModifySQL << QStringLiteral("UPDATE VORNA_FIN.PAGAMENTO_FATURA SET %1, NUMERO_RECIBO = :NUMERO_RECIBO\n"
                                                      " WHERE ID_PAGAMENTO_FATURA = CAST(:OLD_ID_PAGAMENTO_FATURA AS NUMERIC)")
                                           .arg(QLatin1String(kContasModifica));

    // The handler already on the page control is kept and called first, so the screen's own work
    // on a page change still happens. Losing it here would silence the other tabs.
    const TNotifyEvent anterior = tela->PageControl1->OnChange;
    tela->PageControl1->OnChange = [this, anterior](TObject *s) {
        if (anterior) anterior(s);
        if (Tela->PageControl1->ActivePage() != TabTitulosPagos) return;
        Tela->b_detalhes->SetEnabled(false);
        // Entering the tab takes over the screen's period when the screen searches by period, and
        // otherwise shows today by the server's date. The list is run again on each entry, so
        // dates typed here earlier are replaced.
        const bool periodo = Tela->ComboBox1->ItemIndex() == TF_Pagamento_Titulo_Novo::crPeriodo;
        const QDate hoje = DataServidor().date();
        dDataInicial->SetDate(periodo ? Tela->DateEdit1->Date() : hoje);
        dDataFinal->SetDate(periodo ? Tela->DateEdit2->Date() : hoje);
        b_ExecutaTitClick(TabTitulosPagos);
    };
}

// A snapshot by value: the handlers keep using it after the list has been closed and reloaded.
// With no row, existe is not set and the other fields hold nothing usable, so it has to be tested
// first.
pagamentos::LinhaPaga TPagamentoPagos::LinhaAtual() const {
    pagamentos::LinhaPaga l;
    if (!Q_Cheque.Active() || Q_Cheque.IsEmpty()) return l;
    l.existe = true;
    l.movimento = Q_Cheque.FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).AsLargeInt();
    l.tipo = Q_Cheque.FieldByName(QStringLiteral("TIPO")).AsString();
    // Trimmed, because the rules take any text left in the origin as a restriction; blanks alone
    // must count as none.
    l.origemLancamento = Q_Cheque.FieldByName(QStringLiteral("ORIGEM_LANCAMENTO")).AsString().trimmed();
    return l;
}

// Applies the rule for the row, then decides the exchange button separately, since that depends on
// the species and on a right by write-off type. It also works without a row, when the buttons end
// up closed.
void TPagamentoPagos::AplicaBotoes() {
    const pagamentos::BotoesPagos b = pagamentos::RegraBotoesPagos(LinhaAtual(), Tela->permite_cancelar == 1);
    SpeedButton2->SetEnabled(b.cancelarMovimento);
    SpeedButton4->SetEnabled(b.cancelarTitulo);
    b_modifica->SetEnabled(b.modifica);
    b_estornar->SetEnabled(b.estorna);
    b_DetalheLiquidacao->SetVisible(b.detalhe);
    // Bill rows carry the species 'TIT', so they never open the exchange. The database is asked
    // for the right only when the row is a cheque, which spares a query on each move through the
    // list.
    const bool cheque = Q_Cheque.Active() && !Q_Cheque.IsEmpty() &&
                        Q_Cheque.FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString() == QLatin1String("CHE");
    bool permitido = false;
    if (cheque) {
        data::TQuery q;
        q.SetSQLText(QStringLiteral("SELECT PKG_TIPO_BAIXA.PERMISSAO_USUARIO(CODIGO_TIPO_BAIXA) FROM VORNA_FIN.TIPO_BAIXA\n"
                                    " WHERE CODIGO_TIPO_BAIXA = CAST(:T AS NUMERIC)"));
        q.ParamByName(QStringLiteral("T")).SetValue(Inteiro(Q_Cheque, "CODIGO_TIPO_BAIXA"));
        q.Open();
        permitido = !q.IsEmpty() && q.Fields(0)->AsInteger() == 1;
    }
    b_trocar->SetEnabled(cheque && permitido);
}

// Opens the detail query that fits the row and closes the other, so that just one of them is
// active and the grid is bound to it. The cancelling handlers pick their detail query by the same
// test on the movement. Without a row it returns early, and the caller has to close the details
// and set the buttons.
void TPagamentoPagos::Q_ChequeAfterScroll(data::TDataSet *) {
    const pagamentos::LinhaPaga l = LinhaAtual();
    if (!l.existe) return;
    if (l.movimento != 0) {
        // Closed before the new key is bound, since an open query would go on showing the previous
        // movement's titles.
        Q_Titulo.Close();
        Q_Titulo.ParamByName(QStringLiteral("movimento")).SetValue(l.movimento);
        Q_Titulo.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
        Q_Titulo.Open();
        cxGridDetalhe->SetDataSource(&DSQ_Titulo);
        Q_Pagamento_Fatura.Close();
    } else {
        Q_Pagamento_Fatura.Close();
        // For a grouped row this column holds the transaction's key; Tipo, bound next, tells the
        // query which of the two it is.
        Q_Pagamento_Fatura.ParamByName(QStringLiteral("id_pagamento_fatura"))
            .SetValue(Inteiro(Q_Cheque, "ID_PAGAMENTO_FATURA"));
        Q_Pagamento_Fatura.ParamByName(QStringLiteral("Tipo")).SetAsString(l.tipo);
        Q_Pagamento_Fatura.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
        Q_Pagamento_Fatura.Open();
        cxGridDetalhe->SetDataSource(&DS_Pagamento_Fatura);
        Q_Titulo.Close();
    }
    AplicaBotoes();
}

// Reads the period, company and local company from the screen each time, so a reload follows
// whatever stands there now. It also serves as the common reload after cancelling, exchanging and
// entering the tab.
void TPagamentoPagos::b_ExecutaTitClick(TObject *) {
    Q_Cheque.Close();
    Q_Cheque.ParamByName(QStringLiteral("data_inicial")).SetAsDate(dDataInicial->Date());
    Q_Cheque.ParamByName(QStringLiteral("data_final")).SetAsDate(dDataFinal->Date());
    Q_Cheque.ParamByName(QStringLiteral("empresa")).SetValue(qint64(Tela->EmpresaSelecionada()));
    Q_Cheque.ParamByName(QStringLiteral("local")).SetValue(qint64(Tela->EmpresaLocal()));
    Q_Cheque.ParamByName(QStringLiteral("utiliza_empresa_local_cc"))
        .SetValue(qint64(Tela->V_UtilizaEmpresaLocalConformeContaCorrente));
    Q_Cheque.Open();
    // Set after opening, when the fields can be looked up; a field that is not found is skipped.
    for (const char *c : {"VALOR", "VALOR_TOTAL"})
        if (data::TField *f = Q_Cheque.FindField(QLatin1String(c))) f->DisplayFormat = QStringLiteral(",0.00");
    // An empty list never reaches the scroll handler's work, so the previous row's details and
    // totals have to be removed here.
    if (Q_Cheque.IsEmpty()) {
        Q_Titulo.Close();
        Q_Pagamento_Fatura.Close();
        LblQuantidade->SetCaption(QString());
        LblValorTotal->SetCaption(QString());
    } else {
        // Count and total stand on each row of the result, so reading the current one is enough
        // and no pass over the list is needed.
        LblQuantidade->SetCaption(QStringLiteral("Quantidade: ") + Q_Cheque.FieldByName(QStringLiteral("QUANTIDADE_TOTAL")).AsString());
        LblValorTotal->SetCaption(QStringLiteral("Valor Total: ") +
                                  data::FormatFloat(QStringLiteral(",0.00"),
                                                    Q_Cheque.FieldByName(QStringLiteral("VALOR_TOTAL")).AsCurrency().ToDouble()));
        // Called directly, so that details and data source fit the first row without counting on
        // the opening to raise the event.
        Q_ChequeAfterScroll(&Q_Cheque);
    }
    // Needed for the empty list, where the scroll handler was not called and the buttons would
    // keep the state of the last row.
    AplicaBotoes();
}

// ---------------------------------------------------------------- cancellations

QList<qint64> TPagamentoPagos::TitulosDaLinha() {
    // Reads the titles from the tables rather than from the detail grid, which hides some by
    // species. Three cases: the payments of a movement, the links of a grouped transaction, or the
    // single title that a bill row carries itself.
    QList<qint64> r;
    const pagamentos::LinhaPaga l = LinhaAtual();
    data::TQuery q;
    if (l.movimento != 0) {
        q.SetSQLText(QStringLiteral("SELECT SEQUENCIAL_TITULO_PAGAR FROM VORNA_FIN.PAGAMENTO_TITULO\n"
                                    " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = CAST(:V AS NUMERIC)"));
        q.ParamByName(QStringLiteral("V")).SetValue(l.movimento);
    } else if (l.tipo == QLatin1String("T") || l.tipo == QLatin1String("CD")) {
        // For these two types the row's own title key does not name a title, so the titles are
        // found through the transaction whose key stands in ID_PAGAMENTO_FATURA.
        q.SetSQLText(QStringLiteral("SELECT SEQUENCIAL_TITULO_PAGAR FROM VORNA_FIN.TRANSACAO_PAGAR_EFETUADA\n"
                                    " WHERE ID_TRANSACAO_PAGAMENTO = CAST(:V AS NUMERIC)"));
        q.ParamByName(QStringLiteral("V")).SetValue(Inteiro(Q_Cheque, "ID_PAGAMENTO_FATURA"));
    } else {
        r << Inteiro(Q_Cheque, "SEQUENCIAL_TITULO_PAGAR");
        return r;
    }
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) r << q.Fields(0)->AsLargeInt();
    return r;
}

// True means refused, with the message already shown, and the caller just returns. The first title
// that is the origin of a conversion ends the loop, so the user sees one message however many
// titles are affected. An empty list is not refused.
bool TPagamentoPagos::RecusaConversao(const QList<qint64> &titulos) {
    for (qint64 t : titulos) {
        data::TQuery q;
        q.SetSQLText(QStringLiteral("SELECT COUNT(*) FROM VORNA_FIN.ITEM_CONVERSAO_PAGAR\n"
                                    " WHERE SEQUENCIAL_TITULO_ORIGEM = CAST(:T AS NUMERIC)"));
        q.ParamByName(QStringLiteral("T")).SetValue(t);
        q.Open();
        if (q.Fields(0)->AsLargeInt() == 0) continue;
        Application->MessageBox(QStringLiteral("Atenção! Baixas realizadas atraves do processo de conversão não podem "
                                               "ser canceladas. A conversão deverá ser desfeita e a baixa será "
                                               "cancelada automaticamente."),
                                Tela->Caption(), MB_OK | MB_ICONERROR);
        return true;
    }
    return false;
}

// Throws instead of returning an answer, so that inside EmTransacao a refusal also undoes what was
// written before it. An item counts once it has a return other than 'R'. With carteira true, a
// title whose VALOR_CARTEIRA is above 0 is let through: 50 passes, while 0 or null does not. With
// false that amount plays no part.
void TPagamentoPagos::VerificaPagamentoEletronico(const QList<qint64> &titulos, bool carteira) {
    for (qint64 t : titulos) {
        data::TQuery q;
        q.SetSQLText(QStringLiteral(
            "SELECT COUNT(*) FROM VORNA_FIN.ITEM_PAGAMENTO_ELETRONICO I\n"
            "  JOIN VORNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR\n"
            " WHERE I.SEQUENCIAL_TITULO_PAGAR = CAST(:T AS NUMERIC) AND I.RETORNO IS NOT NULL AND I.RETORNO <> 'R'\n"
            "   AND (CAST(:CARTEIRA AS INTEGER) = 0 OR COALESCE(T.VALOR_CARTEIRA, 0) <= 0)"));
        q.ParamByName(QStringLiteral("T")).SetValue(t);
        q.ParamByName(QStringLiteral("CARTEIRA")).SetValue(carteira ? 1 : 0);
        q.Open();
        if (q.Fields(0)->AsLargeInt() > 0)
            throw data::Exception(QStringLiteral(
                "ATENÇÃO: Este pagamento está vinculado à um pagamento eletrônico e não poderá ser cancelado !"));
    }
}

// False means that the user gave no justification; the callers then throw, which rolls the
// transaction back. On OK the dialog has already written the cancelled cheque.
bool TPagamentoPagos::JustificaCheque() {
    // Only a cheque with a real number is asked about; a document of "-" has no number to record
    // as cancelled.
    if (Q_Cheque.FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString() != QLatin1String("CHE") ||
        Q_Cheque.FieldByName(QStringLiteral("DOCUMENTO")).AsString().trimmed() == QLatin1String("-"))
        return true;
    auto *d = CreateForm<TF_Pagamento_Titulo_Novo_Cancelar_Cheque>(
        Tela, Q_Cheque.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).Value(),
        Q_Cheque.FieldByName(QStringLiteral("DOCUMENTO")).AsString().trimmed(),
        Q_Cheque.FieldByName(QStringLiteral("VALOR")).AsCurrency());
    auto libera = qScopeGuard([d] { d->Free(); });
    return d->ShowModal() == mrOk;
}

// What the movement keeps of its payments: the remaining net amounts plus
// the reversed ones; without any it goes. The caller holds the movement's
// lock (TravaMovimento).
void TPagamentoPagos::AjustaMovimento(qint64 movimento, bool excluiSemPagamentos) {
    // Counts and sums in one statement, over the payments still present and the titles already
    // reversed. It has to run after the payment rows are deleted, or they would still be counted.
    // Example: a movement of 300 paid 100 and 200; with the 100 deleted its value becomes 200, and
    // with a reversed title of 50 on record it becomes 250.
    data::TQuery s;
    s.SetSQLText(QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM VORNA_FIN.PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_MOVIMENTO_BANCARIO = CAST(:M AS NUMERIC))\n"
        "     + (SELECT COUNT(*) FROM VORNA_FIN.ESTORNO_PAGAMENTO E JOIN VORNA_FIN.ESTORNO_PAGAMENTO_TITULO ET\n"
        "          ON ET.ID_ESTORNO_PAGAMENTO = E.ID_ESTORNO_PAGAMENTO WHERE E.ID_MOVIMENTO_ESTORNADO = CAST(:M AS NUMERIC)) AS CONTADOR,\n"
        "       COALESCE((SELECT SUM(P.VALOR_LIQUIDO) FROM VORNA_FIN.PAGAMENTO_TITULO P\n"
        "                  WHERE P.SEQUENCIAL_MOVIMENTO_BANCARIO = CAST(:M AS NUMERIC)), 0)\n"
        "     + COALESCE((SELECT SUM(ET.VALOR_LIQUIDO) FROM VORNA_FIN.ESTORNO_PAGAMENTO E\n"
        "                   JOIN VORNA_FIN.ESTORNO_PAGAMENTO_TITULO ET ON ET.ID_ESTORNO_PAGAMENTO = E.ID_ESTORNO_PAGAMENTO\n"
        "                  WHERE E.ID_MOVIMENTO_ESTORNADO = CAST(:M AS NUMERIC)), 0) AS VALOR"));
    s.ParamByName(QStringLiteral("M")).SetValue(movimento);
    s.Open();
    // The count decides, not the sum: a movement whose remaining amounts add up to 0 still has
    // payments and must stay.
    if (s.FieldByName(QStringLiteral("CONTADOR")).AsLargeInt() > 0) {
        data::TQuery u;
        u.SetSQLText(QStringLiteral("UPDATE VORNA_FIN.MOVIMENTO_BANCARIO SET VALOR = CAST(:VALOR AS NUMERIC)\n"
                                    " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = CAST(:M AS NUMERIC)"));
        u.ParamByName(QStringLiteral("VALOR")).SetAsCurrency(s.FieldByName(QStringLiteral("VALOR")).AsCurrency());
        u.ParamByName(QStringLiteral("M")).SetValue(movimento);
        u.ExecSQL();
        return;
    }
    // With false, a movement without payments is left as it stands. SpeedButton2Click asks for
    // this when the detail list had no titles to delete.
    if (!excluiSemPagamentos) return;
    // Its links to the write-off go with it: nothing may point to a movement that is gone.
    Executa(QStringLiteral("DELETE FROM VORNA_FIN.TRANSACAO_PAGAR_EFETUADA WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = "
                           "CAST(:V AS NUMERIC)"),
            movimento);
    Executa(QStringLiteral("DELETE FROM VORNA_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = "
                           "CAST(:V AS NUMERIC)"),
            movimento);
}

// Removes the title's stored transaction lines once nothing uses them: the title must be open and
// have no payment in either table. A title with another partial payment keeps its lines. The
// callers run it after the cancellation, because before it the payment being cancelled would still
// be found and nothing would go.
void TPagamentoPagos::LimpaLinhasGuardadas(qint64 titulo) {
    if (titulo == 0) return;
    Executa(QStringLiteral(
                "DELETE FROM VORNA_FIN.TRANSACAO_TITULO_PAGAR L WHERE L.SEQUENCIAL_TITULO_PAGAR = CAST(:V AS NUMERIC)\n"
                "   AND EXISTS (SELECT 1 FROM VORNA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = L.SEQUENCIAL_TITULO_PAGAR\n"
                "                  AND T.DATA_BAIXA IS NULL)\n"
                "   AND NOT EXISTS (SELECT 1 FROM VORNA_FIN.PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR = L.SEQUENCIAL_TITULO_PAGAR)\n"
                "   AND NOT EXISTS (SELECT 1 FROM VORNA_FIN.PAGAMENTO_FATURA F WHERE F.SEQUENCIAL_TITULO_PAGAR = L.SEQUENCIAL_TITULO_PAGAR)"),
            titulo);
}

void TPagamentoPagos::Recarrega(qint64 movimento) {
    b_ExecutaTitClick(b_ExecutaTit);
    // After an exchange or a partial cancellation the movement still exists and the list returns
    // to it; if it is gone, the list goes to its first row. For a bill, key 0, no search is made,
    // since all bill rows share that key.
    if (movimento != 0 && !Q_Cheque.Locate(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"), movimento)) Q_Cheque.First();
    Tela->Reativa_Sql(Tela);
}

namespace {

// The write of a cancellation: one transaction, nothing kept on failure.
template <class F> void EmTransacao(F &&escreve) {
    // Whoever starts the transaction commits it: inside one already open the writes wait for the
    // outer commit. A failure rolls back whatever is open, the outer work included, so an outer
    // caller must not carry on after the exception.
    data::TDatabase *banco = pagamentos::Banco();
    const bool propria = !banco->InTransaction();
    if (propria) banco->StartTransaction();
    try {
        escreve();
        if (propria) banco->Commit();
    } catch (const std::exception &e) {
        if (banco->InTransaction()) banco->Rollback();
        // Thrown again as one exception type, with the cause kept and a closing line that tells
        // the user nothing was done.
        throw data::Exception(QString::fromUtf8(e.what()) + QStringLiteral("\r\rOperação cancelada!"));
    }
}

const QString kCancelado = QStringLiteral("Cancelamento do cheque sem justificativa.");

} // namespace

// Cancels the one title selected in the details and leaves the row's other titles paid. The right
// is read from the database again, not taken from the button's state. All refusals come before the
// transaction except the electronic payment check and the cheque's justification, which throw
// inside it.
void TPagamentoPagos::SpeedButton4Click(TObject *) {
    if (!pagamentos::PodeCancelarLiquidacao())
        Para(QStringLiteral("Usuário sem permissão para cancelar baixas!"), mtError);
    const pagamentos::LinhaPaga l = LinhaAtual();
    if (!l.existe) return;
    // The same choice by movement as in the scroll handler, so this is the query that the grid
    // shows.
    data::TQuery &detalhe = l.movimento != 0 ? Q_Titulo : Q_Pagamento_Fatura;
    const qint64 titulo = Inteiro(detalhe, "SEQUENCIAL_TITULO_PAGAR");
    // Repeats what RegraBotoesPagos says for this button, for calls that do not come through an
    // enabled button.
    if (titulo == 0 || l.tipo == QLatin1String("T") || !l.origemLancamento.isEmpty()) return;
    if (RecusaConversao({titulo})) return;
    // an offset's bill goes only with the whole offset (the row's "C&ancelar")
    if (TransacaoDoEncontro(l) != 0)
        Para(QStringLiteral("ATENÇÃO: Esta baixa não pode ser cancelada por esta tela!"), mtError);
    if (pagamentos::MovimentoConciliado(l.movimento))
        Para(QStringLiteral("ATENÇÃO: Este pagamento está vinculado à um movimento bancário que esta conciliado! Para "
                            "cancelar o pagamento é necessário desfazer a conciliação."),
             mtError);
    EmTransacao([&] {
        VerificaPagamentoEletronico({titulo}, true);
        if (l.movimento != 0) {
            // The question comes before the lock, so TravaMovimento does not hold the movement's
            // row while the user is typing.
            if (!JustificaCheque()) throw data::Exception(kCancelado);
            TravaMovimento(l.movimento);
            data::TQuery d;
            d.SetSQLText(QStringLiteral("DELETE FROM VORNA_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = "
                                        "CAST(:M AS NUMERIC) AND SEQUENCIAL_TITULO_PAGAR = CAST(:T AS NUMERIC)"));
            d.ParamByName(QStringLiteral("M")).SetValue(l.movimento);
            d.ParamByName(QStringLiteral("T")).SetValue(titulo);
            d.ExecSQL();
            // Movement and title together name the payment. No row here means it was cancelled
            // after the list was read; the exception also takes back the cheque's justification.
            if (d.RowsAffected() == 0) throw data::Exception(kNadaACancelar);
            // With the title's payment deleted, the movement is reduced to what it still covers,
            // or removed when this was its last one.
            AjustaMovimento(l.movimento, true);
        } else if (Executa(QStringLiteral("DELETE FROM VORNA_FIN.PAGAMENTO_FATURA WHERE ID_PAGAMENTO_FATURA = "
                                          "CAST(:V AS NUMERIC)"),
                           Inteiro(Q_Pagamento_Fatura, "ID_PAGAMENTO_FATURA")) == 0) {
            throw data::Exception(kNadaACancelar);
        }
    });
    Recarrega(l.movimento);
    // Comes after the commit and the reload, and uses the key read at the start, since the list
    // may by now stand on another row.
    LimpaLinhasGuardadas(titulo);
}

// Cancels the whole row: a movement, a payment by received cheques, an offset or a single bill.
// Cancelou tells executarCancelamento how it went, so it is cleared before the first check; an
// early return or a refusal then leaves it false. The user's confirmation is asked after the
// checks on rights and conversion, and before the remaining ones.
void TPagamentoPagos::SpeedButton2Click(TObject *) {
    Cancelou = false;
    if (!pagamentos::PodeCancelarLiquidacao())
        Para(QStringLiteral("Usuário sem permissão para cancelar baixas!"), mtError);
    const pagamentos::LinhaPaga l = LinhaAtual();
    if (!l.existe) return;
    // Read before anything is deleted. Afterwards the links are gone, and the titles to clear at
    // the end could no longer be found.
    const QList<qint64> titulos = TitulosDaLinha();
    if (RecusaConversao(titulos)) return;
    if (MessageDlg(QStringLiteral("Você deseja realmente cancelar a baixa ?"), mtConfirmation, mbYesNo) != mrYes) {
        if (cxGridMovimento->CanFocus()) cxGridMovimento->SetFocus();
        return;
    }
    if (pagamentos::MovimentoConciliado(l.movimento))
        Para(QStringLiteral("ATENÇÃO: Este pagamento está vinculado à um movimento bancário que esta conciliado! Para "
                            "cancelar o pagamento é necessário desfazer a conciliação."),
             mtError);
    // A movement with several visible titles has to be taken apart title by title with the lower
    // button; this one accepts it with one title or none.
    if (l.movimento != 0 && Q_Titulo.Active() && Q_Titulo.RecordCount() > 1)
        Para(QStringLiteral("ATENÇÃO: Para o cancelamento deste movimento é necessário cancelar todos os títulos que "
                            "estão nos detalhes abaixo!"),
             mtError);
    // An offset is undone with its liquidation, whether the offset screen
    // ('LTP') or a write-off stored it; an offset without one is not undone here.
    const qint64 daLinha = TransacaoDoEncontro(l);   // 0 for an 'LTP' row
    // Example: a plain bill row that belongs to offset 70 gives daLinha 70 and true here, so its
    // bill is not deleted directly further down. A 'CD' row gives false, since its key is a
    // transaction and not a bill.
    const bool faturaDeEncontro = daLinha != 0 && l.tipo != QLatin1String("CD");
    // An 'LTP' row carries the transaction's key itself; for other rows it was looked up just
    // above. The result 0 means that the row is no offset.
    const qint64 encontro = l.origemLancamento == QLatin1String("LTP") ? Inteiro(Q_Cheque, "ID_PAGAMENTO_FATURA") : daLinha;
    const bool compensacao = encontro != 0;
    const bool chequesTerceiros = l.tipo == QLatin1String("T");
    // A 'CD' row without a liquidation, and a row of any other origin, have no way of being undone
    // below. 'T' rows are let through because they have a branch of their own.
    if (!chequesTerceiros && !compensacao && (l.tipo == QLatin1String("CD") || !l.origemLancamento.isEmpty()))
        Para(QStringLiteral("ATENÇÃO: Esta baixa não pode ser cancelada por esta tela!"), mtError);
    data::TQuery &detalhe = l.movimento != 0 ? Q_Titulo : Q_Pagamento_Fatura;
    const qint64 titulo = Inteiro(detalhe, "SEQUENCIAL_TITULO_PAGAR");
    // Set up only after all the refusals, so that those leave the screen alone. If the transaction
    // throws, the guard reloads the lists and the user sees what is really stored.
    auto recarrega = qScopeGuard([this, l] { Recarrega(l.movimento); });
    EmTransacao([&] {
        // The title's retention voucher is cancelled in the same transaction, so a later failure
        // takes that back too. Without a title in the details there is none to name, and the call
        // is skipped.
        if (titulo != 0) {
            data::TQuery iva;
            iva.SetSQLText(QStringLiteral(
                "SELECT PKG_COMPROVANTE_RETENCAO_IVA.CANCELA_COMPROVANTE_RETENCAO(CAST(:p_sequencial_titulo_pagar AS NUMERIC))"));
            iva.ParamByName(QStringLiteral("p_sequencial_titulo_pagar")).SetValue(titulo);
            iva.Open();
        }
        if (l.movimento != 0) {
            VerificaPagamentoEletronico(titulos, false);
            if (!JustificaCheque()) throw data::Exception(kCancelado);
            TravaMovimento(l.movimento);
            // A movement can be listed without visible titles. Then nothing is deleted from its
            // payments, their absence is no sign of another workstation, and AjustaMovimento is
            // told not to remove the movement.
            const bool tinhaTitulos = Q_Titulo.Active() && !Q_Titulo.IsEmpty();
            if (tinhaTitulos &&
                Executa(QStringLiteral("DELETE FROM VORNA_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = "
                                       "CAST(:V AS NUMERIC)"),
                        l.movimento) == 0)
                throw data::Exception(kNadaACancelar);
            AjustaMovimento(l.movimento, tinhaTitulos);
            // Needed when the movement stays, because of reversed titles for example: its links go
            // although the row remains. If AjustaMovimento already removed both, this touches no
            // rows, and that is no error.
            Executa(QStringLiteral("DELETE FROM VORNA_FIN.TRANSACAO_PAGAR_EFETUADA WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = "
                                   "CAST(:V AS NUMERIC)"),
                    l.movimento);
        } else if (chequesTerceiros) {
            VerificaPagamentoEletronico(titulos, true);
            // For a 'T' row the column holds the payment transaction's key, which is what the
            // method expects.
            CancelaChequesTerceiros(Inteiro(Q_Cheque, "ID_PAGAMENTO_FATURA"));
        } else {
            VerificaPagamentoEletronico(titulos, true);
            // an offset row carries its payment transaction's key
            if (compensacao) {
                data::TQuery c;
                c.SetSQLText(QStringLiteral("SELECT PKG_TRANSACAO_LIQUIDACAO.CANCELA_LIQUIDACAO_PAGAMENTO("
                                            "CAST(:id_transacao_pagamento AS NUMERIC))"));
                c.ParamByName(QStringLiteral("id_transacao_pagamento")).SetValue(encontro);
                c.Open();
            }
            // Only an ordinary bill is deleted here. A 'CD' row has no bill key, and the bill of
            // an offset is dealt with through the liquidation call above; trying either could
            // match nothing and end in the exception.
            if (l.tipo != QLatin1String("CD") && !faturaDeEncontro &&
                Executa(QStringLiteral("DELETE FROM VORNA_FIN.PAGAMENTO_FATURA WHERE ID_PAGAMENTO_FATURA = CAST(:V AS NUMERIC)"),
                        Inteiro(Q_Cheque, "ID_PAGAMENTO_FATURA")) == 0)
                throw data::Exception(kNadaACancelar);
        }
        EntryGridCriado = true;
        // Called within the transaction, so an exception from the log undoes the cancellation as
        // well.
        RegistraLogAuditoria(QStringLiteral("Usuário efetuou cancelamento da baixa do título de chave: ") +
                                 QString::number(titulo),
                             QStringLiteral("update"), QStringLiteral("F_Pagamento_Titulo_Novo"));
    });
    // From here on the reload is done openly below, and the guard must not do it a second time.
    recarrega.dismiss();
    // Set only once EmTransacao has returned without an exception.
    Cancelou = true;
    Recarrega(l.movimento);
    // a payment by received cheques leaves every title it paid open
    for (qint64 t : chequesTerceiros ? titulos : QList<qint64>{titulo}) LimpaLinhasGuardadas(t);
}

// The payment transaction through which the row was offset against receivables, or 0 when there is
// none. Movements, 'T' rows and rows with an origin answer 0 at once; for 'LTP' the caller takes
// the key from the row itself.
qint64 TPagamentoPagos::TransacaoDoEncontro(const pagamentos::LinhaPaga &l) {
    if (l.movimento != 0 || !l.origemLancamento.isEmpty() || l.tipo == QLatin1String("T")) return 0;
    // an offset row carries its payment transaction's key, a bill row its bill's
    const QString sql =
        l.tipo == QLatin1String("CD")
            ? QStringLiteral("SELECT R.ID_TRANSACAO_PAGAMENTO FROM VORNA_FIN.TRANSACAO_RECEBER_PAGAR R\n"
                             " WHERE R.ID_TRANSACAO_PAGAMENTO = $1 LIMIT 1")
            : QStringLiteral("SELECT E.ID_TRANSACAO_PAGAMENTO FROM VORNA_FIN.TRANSACAO_PAGAR_EFETUADA E\n"
                             "  JOIN VORNA_FIN.TRANSACAO_RECEBER_PAGAR R ON R.ID_TRANSACAO_PAGAMENTO = E.ID_TRANSACAO_PAGAMENTO\n"
                             " WHERE E.ID_PAGAMENTO_FATURA = $1 ORDER BY 1 LIMIT 1");
    // The same column is bound in both cases, as a transaction for 'CD' and as a bill otherwise.
    // If a bill has several such transactions, the lowest key is taken, so the answer does not
    // change between calls.
    const QVariant v = pagamentos::Banco()->ExecuteScalar(sql, {Inteiro(Q_Cheque, "ID_PAGAMENTO_FATURA")});
    return v.isValid() ? v.toLongLong() : 0;
}

void TPagamentoPagos::CancelaChequesTerceiros(qint64 transacao) {
    // The bills go first because they are found through the links; deleting the links before them
    // would leave the bills out of reach. The caller supplies the transaction.
    if (Executa(QStringLiteral("DELETE FROM VORNA_FIN.PAGAMENTO_FATURA WHERE ID_PAGAMENTO_FATURA IN (\n"
                               "  SELECT E.ID_PAGAMENTO_FATURA FROM VORNA_FIN.TRANSACAO_PAGAR_EFETUADA E\n"
                               "   WHERE E.ID_TRANSACAO_PAGAMENTO = CAST(:V AS NUMERIC))"),
                transacao) == 0)
        throw data::Exception(kNadaACancelar);
    // the links of the bills that are gone
    Executa(QStringLiteral("DELETE FROM VORNA_FIN.TRANSACAO_PAGAR_EFETUADA WHERE ID_TRANSACAO_PAGAMENTO = "
                           "CAST(:V AS NUMERIC) AND ID_PAGAMENTO_FATURA IS NOT NULL"),
            transacao);
    data::TQuery q;
    q.SetSQLText(QStringLiteral(
        "SELECT DISTINCT B.ID_TRANSACAO_LIQUIDACAO_CHEQUE FROM VORNA_FIN.TRANSACAO_TIPO_BAIXA_CHEQUE B\n"
        "  JOIN VORNA_FIN.TRANSACAO_BAIXAEFETUADA_CHEQUE E ON E.ID_TRANSACAO_TIPO_BAIXA_CHEQUE = B.ID_TRANSACAO_TIPO_BAIXA\n"
        "  JOIN VORNA_FIN.TRANSACAO_PAGAR_CHEQUES P ON P.ID_RECEBIMENTO_CHEQUE_FATURA = E.ID_RECEBIMENTO_CHEQUE_FATURA\n"
        " WHERE P.ID_TRANSACAO_PAGAMENTO = CAST(:V AS NUMERIC)\n"
        " ORDER BY 1"));
    q.ParamByName(QStringLiteral("V")).SetValue(transacao);
    q.Open();
    // With no liquidation tied to the received cheques, the work ends with the bills and their
    // links.
    if (q.IsEmpty()) return;
    data::TQuery c;
    c.SetSQLText(QStringLiteral("SELECT PKG_TRANSACAO_LIQUIDACAO_CHQ.CANCEL_TRANSACAOLIQUIDACAO_CHQ("
                                "CAST(:id_transacao_liquidacao AS NUMERIC))"));
    c.ParamByName(QStringLiteral("id_transacao_liquidacao")).SetValue(q.Fields(0)->AsLargeInt());
    c.Open();
}

// ---------------------------------------------------------------- cheque exchange

QString pagamentos::RecusaNumeroCheque(const QString &novo, const QString &atual, qint64 conta) {
    // Digits only: an empty text, a sign, a blank or a decimal point is refused. An empty answer
    // from this function means that the number may be used.
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    if (!digitos.match(novo).hasMatch())
        return QStringLiteral("Atenção! O Número Novo do Cheque não é um numero válido. Verifique!");
    // Leading zeros are dropped but the last character stays: "000123" becomes "123" and "000"
    // becomes "0". This makes the comparison with the current number independent of how either was
    // typed.
    const QString semZeros = QString(novo).remove(QRegularExpression(QStringLiteral("^0+(?=.)")));
    bool ok = false;
    const qint64 velho = atual.trimmed().toLongLong(&ok);
    // Example: current "0123" reads as 123 and equals a new "123", so it is refused. A current
    // document that is not a number, such as "-", skips this test and leaves the decision to the
    // query.
    if (ok && QString::number(velho) == semZeros)
        return QStringLiteral("Atenção! O Número Novo do Cheque informado é o mesmo Número do Movimento Atual. Verifique!");
    // The number must be unused among both the account's cheque movements and its cancelled
    // cheques, since a cancelled number may not come back.
    data::TQuery q;
    q.SetSQLText(QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM VORNA_FIN.MOVIMENTO_BANCARIO M WHERE M.SEQUENCIAL_CONTA_CORRENTE = CAST(:C AS NUMERIC)\n"
        "          AND M.CODIGO_ESPECIE_MOVIMENTO = 'CHE' AND LTRIM(TRIM(M.DOCUMENTO), '0') = :N)\n"
        "     + (SELECT COUNT(*) FROM VORNA_FIN.CHEQUE_CANCELADO X WHERE X.SEQUENCIAL_CONTA_CORRENTE = CAST(:C AS NUMERIC)\n"
        "          AND LTRIM(TRIM(X.NUMERO_CHEQUE), '0') = :N)"));
    q.ParamByName(QStringLiteral("C")).SetValue(conta);
    // Here the last zero is removed too, to agree with LTRIM in the statement, which reduces a
    // document of zeros alone to an empty text.
    q.ParamByName(QStringLiteral("N")).SetAsString(QString(semZeros).remove(QRegularExpression(QStringLiteral("^0+"))));
    q.Open();
    if (q.Fields(0)->AsLargeInt() > 0)
        return QStringLiteral("Atenção! O Número Novo do Cheque já foi utilizado nesta conta. Verifique!");
    return {};
}

// Asks for the reason and the new number. The dialog reads the cheque from the paid list it was
// given, so that list must stay on the row until the dialog ends.
TF_Pagamento_Titulo_Novo_Trocar_Cheque::TF_Pagamento_Titulo_Novo_Trocar_Cheque(TComponent *AOwner, TPagamentoPagos *p)
    : TFilter(AOwner), Pagos(p) {
    SetName(QStringLiteral("F_Pagamento_Titulo_Novo_Trocar_Cheque"));
    SetCaption(QStringLiteral("Trocar o Cheque"));
    SetBounds(0, 0, 420, 260);
    B_OK->SetCaption(QStringLiteral("&Imprime"));
    Rotulo(this, this, QStringLiteral("Label1"), QStringLiteral("Justificativa da Troca do Cheque"), 8, 44, 300);
    mMotivo = Make<TMemo>(this, QStringLiteral("mMotivo"), this);
    mMotivo->SetBounds(8, 62, 400, 100);
    mMotivo->SetMaxLength(200);
    Rotulo(this, this, QStringLiteral("Label2"), QStringLiteral("Número Novo Cheque"), 8, 170, 200);
    eNumeroCheque = Make<TEdit>(this, QStringLiteral("eNumeroCheque"), this);
    eNumeroCheque->SetBounds(8, 188, 150, 21);
    OnActivate = [this](TObject *s) { FormActivate(s); };
}

// Both fields are emptied each time the form becomes active, not only when it is first shown.
void TF_Pagamento_Titulo_Novo_Trocar_Cheque::FormActivate(TObject *) {
    mMotivo->SetText(QString());
    eNumeroCheque->SetText(QString());
}

// Checks the input, then exchanges the number in one transaction, and offers the printing only
// after the commit. The checks rely on Para not returning: the first one that fails ends the
// method with its field named.
void TF_Pagamento_Titulo_Novo_Trocar_Cheque::B_OKClick(TObject *Sender) {
    const QString motivo = mMotivo->Text().trimmed();
    if (motivo.isEmpty()) Para(QStringLiteral("Atenção! Prencher a Justificativa para Trocar o Cheque."), mtError, mMotivo);
    // Counted after trimming, so blanks at the ends do not help: 15 characters are refused and 16
    // are accepted.
    if (motivo.size() <= 15)
        Para(QStringLiteral("Atenção! A Justificativa precisa ter mais de 15 Caracteres. Verifique!"), mtError, mMotivo);
    const QString numero = eNumeroCheque->Text().trimmed();
    if (numero.isEmpty())
        Para(QStringLiteral("Atenção! Prencher O Número Novo do Cheque para Trocar o Cheque."), mtError, eNumeroCheque);
    data::TQuery &c = Pagos->Q_Cheque;
    const qint64 movimento = Inteiro(c, "SEQUENCIAL_MOVIMENTO_BANCARIO");
    const QString recusa = pagamentos::RecusaNumeroCheque(
        numero, c.Active() && !c.IsEmpty() ? c.FieldByName(QStringLiteral("DOCUMENTO")).AsString() : QString(),
        Inteiro(c, "SEQUENCIAL_CONTA_CORRENTE"));
    if (!recusa.isEmpty()) Para(recusa, mtError, eNumeroCheque);
    // Without a movement nothing is exchanged or printed, and the dialog still ends with OK.
    if (movimento > 0) {
        // The number as the user saw it, taken before the lock, to be compared with the one stored
        // now.
        const QString atual = c.Active() && !c.IsEmpty() ? c.FieldByName(QStringLiteral("DOCUMENTO")).AsString().trimmed()
                                                         : QString();
        EmTransacao([&] {
            // The movement held while its cheque changes: an exchange another
            // workstation made first is not recorded a second time over it.
            data::TQuery t;
            t.SetSQLText(QStringLiteral("SELECT DOCUMENTO FROM VORNA_FIN.MOVIMENTO_BANCARIO\n"
                                        " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = CAST(:M AS NUMERIC) FOR UPDATE"));
            t.ParamByName(QStringLiteral("M")).SetValue(movimento);
            t.Open();
            // Example: the list shows 123, but another workstation has already stored 124; the
            // texts differ and nothing is written. The lock keeps the number from changing between
            // this test and the update.
            if (t.IsEmpty() || t.Fields(0)->AsString().trimmed() != atual)
                throw data::Exception(QStringLiteral("O cheque deste movimento já foi trocado ou cancelado em outra "
                                                     "estação. Nada foi trocado."));
            data::TQuery x;
            // Has to come before the update: it copies the old number out of the movement's row,
            // which afterwards holds the new one.
            x.SetSQLText(QStringLiteral(
                "INSERT INTO VORNA_FIN.CHEQUE_CANCELADO (ID_CHEQUE_CANCELADO, SEQUENCIAL_CONTA_CORRENTE, NUMERO_CHEQUE,\n"
                "       VALOR, JUSTIFICATIVA)\n"
                "SELECT NEXTVAL('vorna_fin.sq_cheque_cancelado'), M.SEQUENCIAL_CONTA_CORRENTE, M.DOCUMENTO, M.VALOR, :J\n"
                "  FROM VORNA_FIN.MOVIMENTO_BANCARIO M WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO = CAST(:M AS NUMERIC)"));
            x.ParamByName(QStringLiteral("J")).SetAsString(motivo);
            x.ParamByName(QStringLiteral("M")).SetValue(movimento);
            x.ExecSQL();
            data::TQuery u;
            // The detour through NUMERIC stores the number without leading zeros, so "000124" is
            // kept as "124". The digit check done before makes the cast possible.
            u.SetSQLText(QStringLiteral("UPDATE VORNA_FIN.MOVIMENTO_BANCARIO SET DOCUMENTO = CAST(CAST(:documento AS NUMERIC) AS VARCHAR)\n"
                                        " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = CAST(:sequencial AS NUMERIC)"));
            u.ParamByName(QStringLiteral("documento")).SetAsString(numero);
            u.ParamByName(QStringLiteral("sequencial")).SetValue(movimento);
            u.ExecSQL();
        });
        // The replacing cheque on the workstation's cheque printer.
        if (MessageDlg(QStringLiteral("Deseja imprimir o Cheque?"), mtConfirmation, mbYesNo) == mrYes)
            Pagos->Tela->Impressao_Cheque(double(movimento));
    }
    SetModalResult(mrOk);
    TFilter::B_OKClick(Sender);
}

// Tests the button's state as well, because the right by write-off type was worked out there and
// is not asked again.
void TPagamentoPagos::b_trocarClick(TObject *) {
    const pagamentos::LinhaPaga l = LinhaAtual();
    if (!l.existe || !b_trocar->Enabled()) return;
    if (pagamentos::MovimentoConciliado(l.movimento))
        Para(QStringLiteral("Atenção! Não é possível fazer a troca do Cheque pois o movimento já está conciliado! "
                            "Verifique!"),
             mtError);
    auto *d = CreateForm<TF_Pagamento_Titulo_Novo_Trocar_Cheque>(Tela, this);
    auto libera = qScopeGuard([d] { d->Free(); });
    // The reload is needed only after an exchange; the movement keeps its key, so the list comes
    // back to the same row with the new number.
    if (d->ShowModal() == mrOk) Recarrega(l.movimento);
}

// ---------------------------------------------------------------- offset details

TF_Pagamento_Titulo_Novo_Delathe_Liquidacao *F_Pagamento_Titulo_Novo_Delathe_Liquidacao = nullptr;

// Two read-only lists of one offset: the payable titles it settled and the receivables set against
// them. Both hang on the payment transaction's key and stay closed until Abre binds it.
TF_Pagamento_Titulo_Novo_Delathe_Liquidacao::TF_Pagamento_Titulo_Novo_Delathe_Liquidacao(TComponent *AOwner)
    : TF_Single_Form(AOwner) {
    SetName(QStringLiteral("F_Pagamento_Titulo_Novo_Delathe_Liquidacao"));
    SetCaption(QStringLiteral("Detalhes da Liquidação por Compensação Financeira (Encontro de Contas)"));
    SetBounds(0, 0, 900, 560);
    SetBorderIcons(biSystemMenu | biMaximize);
    B_Sair->SetHint(QStringLiteral("Fechar a tela"));
    Q_Detalhe.Name = QStringLiteral("Q_Detalhe");
    // The bill is matched by both its key and its title, so a link pairs only with its own title's
    // payment. DISTINCT drops repeated lines, and in such a select the sort columns have to be
    // among the selected ones.
    Q_Detalhe.SetSQLText(QStringLiteral(
        "SELECT DISTINCT T.SEQUENCIAL_ESPECIE_TITULO AS CODIGO_ESPECIE, T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO,\n"
        "       T.DATA_EMISSAO, C.RAZAO_SOCIAL AS FAVORECIDO, T.DATA_VENCIMENTO, I.CIFRA, T.VALOR, PF.VALOR_LIQUIDO\n"
        "  FROM VORNA_FIN.TRANSACAO_RECEBER_PAGAR RP\n"
        "  JOIN VORNA_FIN.TRANSACAO_PAGAR_EFETUADA E ON E.ID_TRANSACAO_PAGAMENTO = RP.ID_TRANSACAO_PAGAMENTO\n"
        "  JOIN VORNA_FIN.PAGAMENTO_FATURA PF ON PF.ID_PAGAMENTO_FATURA = E.ID_PAGAMENTO_FATURA\n"
        "                                    AND PF.SEQUENCIAL_TITULO_PAGAR = E.SEQUENCIAL_TITULO_PAGAR\n"
        "  JOIN VORNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = PF.SEQUENCIAL_TITULO_PAGAR\n"
        "  LEFT JOIN VORNA_VEN.ENTIDADE EN ON EN.CODIGO_ENTIDADE = T.CODIGO_FORNECEDOR\n"
        "  LEFT JOIN VORNA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = EN.ID_ENTIDADE\n"
        "  LEFT JOIN VORNA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
        " WHERE RP.ID_TRANSACAO_PAGAMENTO = CAST(:id_transacao_pagamento AS NUMERIC)\n"
        " ORDER BY T.SEQUENCIAL_TITULO_PAGAR, PF.VALOR_LIQUIDO"));
    Q_Titulo_Compensacao.Name = QStringLiteral("Q_Titulo_Compensacao");
    // Reaches the receivables through the liquidation paired with the payment transaction. The
    // receipts are left joins, so a receivable without one still appears, with no net amount.
    Q_Titulo_Compensacao.SetSQLText(QStringLiteral(
        "SELECT DISTINCT R.SEQUENCIAL_ESPECIE_TITULO AS CODIGO_ESPECIE, R.SEQUENCIAL_TITULO_RECEBER, R.NUMERO_TITULO,\n"
        "       R.DATA_EMISSAO, C.RAZAO_SOCIAL AS FAVORECIDO, I.CIFRA, R.DATA_VENCIMENTO, L.VALOR_BRUTO AS VALOR,\n"
        "       RF.VALOR_LIQUIDO\n"
        "  FROM VORNA_FIN.TRANSACAO_RECEBER_PAGAR RP\n"
        "  JOIN VORNA_FIN.TRANSACAO_LIQUIDACAO TL ON TL.ID_TRANSACAO_LIQUIDACAO = RP.ID_TRANSACAO_LIQUIDACAO\n"
        "  JOIN VORNA_FIN.TRANSACAO_TITULO_RECEBER L ON L.ID_TRANSACAO_LIQUIDACAO = TL.ID_TRANSACAO_LIQUIDACAO\n"
        "  JOIN VORNA_FIN.TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = L.SEQUENCIAL_TITULO_RECEBER\n"
        "  LEFT JOIN VORNA_FIN.TRANSACAO_BAIXAS_EFETUADAS BE ON BE.ID_TRANSACAO_LIQUIDACAO = TL.ID_TRANSACAO_LIQUIDACAO\n"
        "                                                   AND BE.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
        "  LEFT JOIN VORNA_FIN.RECEBIMENTO_FATURA RF ON RF.ID_RECEBIMENTO_FATURA = BE.ID_RECEBIMENTO_FATURA\n"
        "  LEFT JOIN VORNA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = R.CODIGO_CLIENTE\n"
        "  LEFT JOIN VORNA_FIN.INDICE I ON I.CODIGO_INDICE = R.CODIGO_INDICE\n"
        " WHERE RP.ID_TRANSACAO_PAGAMENTO = CAST(:id_transacao_pagamento AS NUMERIC)\n"
        " ORDER BY R.SEQUENCIAL_TITULO_RECEBER"));
    DS_Detalhe.SetDataSet(&Q_Detalhe);
    DS_Titulo_Compensacao.SetDataSet(&Q_Titulo_Compensacao);
    // Builds either grid from one pattern, so the two lists keep the same columns in the same
    // order. Only the key column and the two captions passed in differ.
    auto grade = [&](const char *nome, data::TDataSource *ds, int y, const char *cliente, const char *liquido) {
        auto *g = Make<TDBGrid>(this, QLatin1String(nome), this);
        g->SetBounds(8, y, 880, 200);
        g->SetReadOnly(true);
        g->SetDataSource(ds);
        // The name is compared as a std::string because comparing two char pointers would compare
        // addresses, not text.
        const std::pair<QString, QString> colunas[] = {
            {"CODIGO_ESPECIE", "Espécie"}, {nome == std::string("grd_Detalhe") ? "SEQUENCIAL_TITULO_PAGAR" : "SEQUENCIAL_TITULO_RECEBER", "Chave"},
            {"NUMERO_TITULO", "Título"}, {"DATA_EMISSAO", "Emissão"}, {"FAVORECIDO", QString::fromUtf8(cliente)},
            {"CIFRA", "Moeda"}, {"VALOR", "Valor"}, {"VALOR_LIQUIDO", QString::fromUtf8(liquido)}};
        for (const auto &[campo, titulo] : colunas) {
            TColumn *c = g->Columns()->Add();
            c->SetFieldName(campo);
            c->Title()->SetCaption(titulo);
        }
        return g;
    };
    Rotulo(this, this, QStringLiteral("lblDetalhes"), QStringLiteral("Detalhes"), 8, 44, 200);
    grd_Detalhe = grade("grd_Detalhe", &DS_Detalhe, 62, "Fornecedor", "Valor Liquidado Compensação");
    lblSomaDetalhe = Rotulo(this, this, QStringLiteral("lblSomaDetalhe"), QString(), 8, 264, 600);
    Rotulo(this, this, QStringLiteral("lblCompensados"), QStringLiteral(" Título a Receber Compensados "), 8, 290, 300);
    grd_TitulosCompensados = grade("grd_TitulosCompensados", &DS_Titulo_Compensacao, 308, "Cliente", "Valor Liquidado");
    lblSomaCompensados = Rotulo(this, this, QStringLiteral("lblSomaCompensados"), QString(), 8, 510, 600);
}

namespace {

// The footer of a list: the sums of its two amounts.
QString Somas(data::TQuery &q) {
    // Walks the whole open query, so the sums cover rows that the grid does not show without
    // scrolling.
    data::Currency valor, liquido;
    for (q.First(); !q.Eof(); q.Next()) {
        valor = valor + q.FieldByName(QStringLiteral("VALOR")).AsCurrency();
        liquido = liquido + q.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsCurrency();
    }
    // Back to the first row; otherwise the grid would open at the end of the list.
    q.First();
    return QStringLiteral("Valor: ") + data::FormatFloat(QStringLiteral(",0.00"), valor.ToDouble()) +
           QStringLiteral("    Líquido: ") + data::FormatFloat(QStringLiteral(",0.00"), liquido.ToDouble());
}

} // namespace

// Has to be called before the dialog is shown, as the constructor opens nothing. It can be called
// again with another key, since each query is closed and bound anew; the footers are computed
// last, from the rows just read.
void TF_Pagamento_Titulo_Novo_Delathe_Liquidacao::Abre(qint64 id) {
    for (data::TQuery *q : {&Q_Detalhe, &Q_Titulo_Compensacao}) {
        q->Close();
        q->ParamByName(QStringLiteral("id_transacao_pagamento")).SetValue(id);
        q->Open();
        for (const char *c : {"VALOR", "VALOR_LIQUIDO"})
            if (data::TField *f = q->FindField(QLatin1String(c))) f->DisplayFormat = QStringLiteral(",0.00");
    }
    lblSomaDetalhe->SetCaption(Somas(Q_Detalhe));
    lblSomaCompensados->SetCaption(Somas(Q_Titulo_Compensacao));
}

void TPagamentoPagos::b_DetalheLiquidacaoClick(TObject *) {
    if (!LinhaAtual().existe) return;
    F_Pagamento_Titulo_Novo_Delathe_Liquidacao = CreateForm<TF_Pagamento_Titulo_Novo_Delathe_Liquidacao>(Tela);
    // Frees the dialog and empties the global pointer however the method ends, so no later use
    // finds a form that is gone.
    auto libera = qScopeGuard([] { FreeAndNil(F_Pagamento_Titulo_Novo_Delathe_Liquidacao); });
    // The button is visible only for 'LTP' rows, whose ID_PAGAMENTO_FATURA carries the payment
    // transaction's key that Abre expects.
    F_Pagamento_Titulo_Novo_Delathe_Liquidacao->Abre(Inteiro(Q_Cheque, "ID_PAGAMENTO_FATURA"));
    F_Pagamento_Titulo_Novo_Delathe_Liquidacao->ShowModal();
}

// ---------------------------------------------------------------- outside caller

bool InicializaDados(double empresaLocal, double empresa, double sequencialTitulo, double codigoTipoBaixa,
                     double Desconto, const QDate &dataBase, const QString &Tipo) {
    // Prepares the open payment screen for a caller that then runs executarBaixa or
    // executarCancelamento. Tipo "B" fills in the search for a write-off; any other value places
    // the paid list on the title to cancel. It answers false when there is no screen, no paid tab,
    // no such title, or on any exception.
    Q_UNUSED(Desconto);
    TF_Pagamento_Titulo_Novo *tela = F_Pagamento_Titulo_Novo;
    TPagamentoPagos *pagos = PagosDaTela(tela);
    if (!tela || !pagos) return false;
    try {
        // Brings in the CHAVE column that the search below needs. With it a movement gives one row
        // for each title it paid, so a single title can be found.
        AtivaTrechoSQL(&pagos->Q_Cheque, {QStringLiteral("CHAVE")}, true);
        tela->DBLookupComboBox1->SetKeyValue(qint64(empresaLocal));
        tela->DBLookupComboBox2->SetKeyValue(qint64(empresa));
        tela->DateEdit3->SetDate(dataBase);
        if (Tipo != QLatin1String("B")) {
            // Read here because AplicaBotoes takes the right from the screen's field, and the list
            // is about to be run.
            tela->permite_cancelar = pagamentos::PodeCancelarLiquidacao() ? 1 : 0;
            pagos->dDataInicial->SetDate(dataBase);
            // From the given date up to today by the server's clock, so the payment is found if it
            // was made on the base date or later.
            pagos->dDataFinal->SetDate(DataServidor().date());
            pagos->b_ExecutaTitClick(pagos->b_ExecutaTit);
            // The keys arrive as double, which holds whole numbers exactly up to 2 to the power of
            // 53.
            if (!pagos->Q_Cheque.Locate(QStringLiteral("CHAVE"), qint64(sequencialTitulo))) return false;
            // Makes sure the details belong to the located row, since the cancellation takes its
            // title from them.
            pagos->Q_ChequeAfterScroll(&pagos->Q_Cheque);
            return true;
        }
        tela->ComboBox1->SetItemIndex(TF_Pagamento_Titulo_Novo::crChave);
        tela->ComboBox1Change(tela->ComboBox1);
        tela->Edit1->SetText(QString::number(qint64(sequencialTitulo)));
        // Setting a text from code does not leave the field, so the exit handler is run by hand to
        // do what it would do after typing.
        tela->Edit1Exit(tela->Edit1);
        tela->Edit2->SetText(QString::number(qint64(codigoTipoBaixa)));
        tela->Edit2Exit(tela->Edit2);
        return true;
    } catch (...) {
        return false;
    }
}

namespace {

// A title counts as paid off when it has a write-off date. One that is paid in part and has no
// such date answers false, as does an unknown key.
bool Baixado(double titulo) {
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT COUNT(*) FROM VORNA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = CAST(:T AS "
                                "NUMERIC) AND DATA_BAIXA IS NOT NULL"));
    q.ParamByName(QStringLiteral("T")).SetValue(qint64(titulo));
    q.Open();
    return q.Fields(0)->AsLargeInt() > 0;
}

} // namespace

// Runs the payment screen's own button on what InicializaDados prepared. The answer is read from
// the title's stored state, because the handler can return without having written anything.
bool executarBaixa(double sequencialTitulo) {
    if (!F_Pagamento_Titulo_Novo) return false;
    try {
        F_Pagamento_Titulo_Novo->SpeedButton3Click(nullptr);
        return Baixado(sequencialTitulo);
    } catch (...) {
        return false;
    }
}

// Cancels the current row of the paid list, so InicializaDados must have found the title first.
// MotivoFalha is emptied at the start and filled only for an error whose message has not been
// shown yet.
bool executarCancelamento(double sequencialTitulo) {
    TPagamentoPagos *pagos = PagosDaTela(F_Pagamento_Titulo_Novo);
    if (!pagos) return false;
    pagos->MotivoFalha.clear();
    try {
        pagos->SpeedButton2Click(nullptr);
        // Both are required: the run must have reached its end, and the title must be open again.
        // A title that still carries its write-off date gives false even after a completed
        // cancellation.
        return pagos->Cancelou && !Baixado(sequencialTitulo);
    } catch (const data::EAbort &) {
        return false;   // its message was shown
    } catch (const std::exception &e) {
        pagos->MotivoFalha = QString::fromUtf8(e.what());
        return false;
    } catch (...) {
        return false;
    }
}

// Opens the stored payment for a change of its accounts and note. It borrows the payment screen's
// own Q_Pagamento_Titulo, swapping its text and its update object to fit a movement or a bill.
void TPagamentoPagos::b_modificaClick(TObject *) {
    const pagamentos::LinhaPaga l = LinhaAtual();
    if (!l.existe) return;
    data::TQuery &detalhe = l.movimento != 0 ? Q_Titulo : Q_Pagamento_Fatura;
    const qint64 titulo = Inteiro(detalhe, "SEQUENCIAL_TITULO_PAGAR");
    if (titulo == 0) return;
    if (RecusaConversao({titulo})) return;
    if (pagamentos::PagamentoComRetencao(titulo))
        Para(QStringLiteral("ATENÇÃO! Não é permitido fazer cancelamento ou modificação de titulos parcial quando "
                            "houver retenção."),
             mtWarning);
    data::TQuery &q = Tela->Q_Pagamento_Titulo;
    // Pending edits from the screen's previous use are dropped before the query gets a new text,
    // so they cannot be applied to this payment.
    if (q.Active()) q.CancelUpdates();
    q.Close();
    if (l.movimento != 0) {
        // The update object and the select have to be changed together: each statement finds the
        // row by key columns that its own select delivers.
        q.UpdateObject = &Upd_Pagamento_Titulo2;
        q.SetSQLText(pagamentos::SqlModificaMovimento());
        q.ParamByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).SetValue(Inteiro(detalhe, "SEQUENCIAL_MOVIMENTO_BANCARIO"));
        q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(titulo);
        // The screen's base date sets the rate with which the open amount is converted to the
        // account's currency.
        q.ParamByName(QStringLiteral("data")).SetAsDate(Tela->DataBase());
    } else {
        q.UpdateObject = &Upd_Pagamento_Titulo3;
        q.SetSQLText(pagamentos::SqlModificaFatura());
        // In the bill's detail query CHAVE is the bill's own key, so this names a single bill even
        // when the row above is a group.
        q.ParamByName(QStringLiteral("id_pagamento_fatura")).SetValue(Inteiro(detalhe, "CHAVE"));
    }
    q.Open();
    // The select also applies the user's right by species, so an empty result can mean that the
    // payment is not visible to this user. No dialog is opened then.
    if (q.IsEmpty()) return;
    if (l.movimento != 0) {
        // Only the movement's select supplies these currency columns; for a bill the screen keeps
        // the values it already had.
        Tela->indice_titulo = q.FieldByName(QStringLiteral("INDICE_TITULO")).AsInteger();
        Tela->indice_conta_default = q.FieldByName(QStringLiteral("INDICE_CONTA")).AsInteger();
        Tela->moeda_nacional = q.FieldByName(QStringLiteral("MOEDA_NACIONAL")).AsInteger();
        Tela->moeda_estrangeira1 = q.FieldByName(QStringLiteral("MOEDA_ESTRANGEIRA1")).AsInteger();
        Tela->cifra_nacional = q.FieldByName(QStringLiteral("CIFRA_NACIONAL")).AsString();
        Tela->cifra_estrangeira1 = q.FieldByName(QStringLiteral("CIFRA_ESTRANG1")).AsString();
    }
    // Owned by the screen, so the user's rights on the payment screen decide
    // whether the dialog may save.
    auto *d = CreateForm<TF_Pagamento_Titulo_Novo_Baixa_Detalhe>(Tela);
    F_Pagamento_Titulo_Novo_Baixa_Detalhe = d;
    // The global pointer is emptied only if it still names this dialog, so one that has been set
    // to another form in the meantime is left alone.
    auto libera = qScopeGuard([d] {
        if (F_Pagamento_Titulo_Novo_Baixa_Detalhe == d) F_Pagamento_Titulo_Novo_Baixa_Detalhe = nullptr;
        d->Free();
    });
    d->SetCaption(QStringLiteral("Detalhes Pagamento Título"));
    d->Modificacao = true;
    // Only a bill's update statement writes the receipt number; for a movement an edit would not
    // be stored.
    d->ReciboEditavel = l.movimento == 0;
    d->Tag = 0;
    // Comes last, when the query stands on the payment and the dialog's flags are set. The guard
    // frees the dialog when this returns or throws.
    d->AlteraRegistro(&q);
}
