/*
 * Shows one account's bank movements for one day together with six balances, and works out which
 * of those movements may be changed or deleted. The account comes from a typed number or the
 * search dialog and the day from the date box; both lead to b_executaClick, which opens the
 * balance query, then the movement query, then sets the buttons. seq_conta and data hold the
 * chosen account and day for the other handlers, and old_seq_conta tells whether the account has
 * really changed. Inserting, changing and deleting go to one detail form working on this screen's
 * own dataset. The approval desk reuses the same pair of forms, with the list never shown, to view
 * a single movement.
 */
#include "payments/U_Movimento_Bancario_Novo.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_PesquisaGlobal5.h"
#include "payables/approval/U_Aprovacao_Consultas.h"
#include "payments/RotinasPagamento.h"
#include "payments/U_Movimento_Bancario_Detalhe_Novo.h"
#include "payments/U_Transferencia_Manual.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grids.h"

using namespace ui;
using pagamentos::Para;

// The current instance of this screen. The destructor resets it only when it still points at the
// form being destroyed, so destroying one instance can't clear the pointer to another.
TF_Movimento_Bancario_Novo *F_Movimento_Bancario_Novo = nullptr;

namespace movimento {

// Decides the Altera and Exclui buttons from one row and the user's rights; it has no side
// effects. Both flags are expected to start off in Botoes, since this code only ever switches
// altera on in the last rule and leaves exclui alone outside the first branch. Deleting is thus
// possible only for origin B that is no transfer and has no counterpart, while origin O can be
// changed by anyone but not deleted here.
Botoes RegraBotoes(const SituacaoMovimento &m, const Direitos &d) {
    Botoes b;
    if (m.origem == QLatin1String("B") && !m.transferencia) {
        b.altera = true;
        b.exclui = !m.contrapartida;
    } else if (m.origem == QLatin1String("B")) {
        b.altera = d.alterarConta;
    } else if (m.origem == QLatin1String("O")) {
        b.altera = true;
    } else {
        b.altera = d.alterarConta;
    }
    // Adds to the branches above and never takes a permission away. A row of origin P with
    // alterarConta off and alterarMovimento on gets altera = false from the last branch and true
    // here, but only if it has a due date.
    if (m.origem == QLatin1String("P") && d.alterarMovimento && m.temVencimento) b.altera = true;
    return b;
}

// Reads the two rights from the employee row of the given login. Both sides are trimmed and
// upper-cased, so " user1" matches "USER1 ". If several employees share a login, the lowest
// CODIGO_FUNCIONARIO wins; if none has it, the default Direitos goes back. Only the value 1 grants
// a right.
Direitos LeDireitos(const QString &usuario) {
    data::TQuery q;
    q.DatabaseName = QStringLiteral("Data_Base");
    q.SetSQLText(QStringLiteral("SELECT ALTERAR_MOVIMENTO_BANCARIO, PERMITE_ALTERAR_CONTA_BANCARIO\n"
                                "  FROM VORNA_RH.FUNCIONARIO\n"
                                " WHERE UPPER(TRIM(USERNAME)) = UPPER(TRIM(:USUARIO))\n"
                                " ORDER BY CODIGO_FUNCIONARIO LIMIT 1"));
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(usuario);
    q.Open();
    Direitos d;
    if (q.IsEmpty()) return d;
    d.alterarMovimento = q.FieldByName(QStringLiteral("ALTERAR_MOVIMENTO_BANCARIO")).AsInteger() == 1;
    d.alterarConta = q.FieldByName(QStringLiteral("PERMITE_ALTERAR_CONTA_BANCARIO")).AsInteger() == 1;
    return d;
}

// The order is tied to the titles in MontaSaldos: index i names both the field read by MostraSaldo
// and the column title above lblSaldo[i]. Moving an entry in one list without the other puts
// amounts under the wrong title.
const char *const kCamposSaldo[6] = {"SALDO_ANTERIOR", "VALOR_DEBITO",         "VALOR_CREDITO",
                                     "SALDO_ATUAL",    "SALDO_SEM_CHEQUE_PRE", "SALDO_BANCO"};

// Returns the keys of the accounts with this exact number in the company, lowest key first.
// Several may come back, and the list is empty when there is no match. ATIVA is not tested here,
// so a single key found this way can still belong to an inactive account; Edit2Exit checks that
// afterwards through kSqlConta.
QList<qint64> ContasDoNumero(const QString &numero, qint64 empresa) {
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT CC.SEQUENCIAL_CONTA_CORRENTE AS CHAVE FROM VORNA_FIN.CONTA_CORRENTE CC\n"
                                "  JOIN VORNA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA\n"
                                " WHERE CC.NUMERO_CONTA = :NUMERO AND CC.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC)\n"
                                " ORDER BY 1"));
    q.ParamByName(QStringLiteral("NUMERO")).SetAsString(numero);
    q.ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
    q.Open();
    QList<qint64> r;
    for (q.First(); !q.Eof(); q.Next()) r << q.FieldByName(QStringLiteral("CHAVE")).AsLargeInt();
    return r;
}

// Builds the select for the search dialog, limited to active accounts of one company. The ID
// column must stay in the list, because the dialog's result is used by b_ContaClick as the account
// key.
QString SqlPesquisaConta(qint64 empresa, const QList<qint64> &somente) {
    // Only numbers read from the database go into the text.
    QString sql = QStringLiteral(
        "SELECT CC.NUMERO_CONTA AS \"Número Conta\", CC.NOME AS \"Nome\", A.CODIGO_AGENCIA AS \"Agência\",\n"
        "       CC.SEQUENCIAL_CONTA_CORRENTE AS \"ID\"\n"
        "  FROM VORNA_FIN.CONTA_CORRENTE CC JOIN VORNA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA\n"
        " WHERE CC.ATIVA = 'S' AND CC.CODIGO_EMPRESA = %1")
                      .arg(empresa);
    // An empty list means no restriction, not an empty result; "IN ()" would also be invalid SQL.
    // Keys 12 and 15 give "IN (12,15)".
    if (!somente.isEmpty()) {
        QStringList chaves;
        for (qint64 c : somente) chaves << QString::number(c);
        sql += QStringLiteral(" AND CC.SEQUENCIAL_CONTA_CORRENTE IN (%1)").arg(chaves.join(QLatin1Char(',')));
    }
    return sql;
}

// Creates the titles and the empty value labels for the six balances, and fills saldos, which must
// have room for six pointers. It needs two passes, because the spare width can only be worked out
// once all the titles exist and report their widths.
void MontaSaldos(TForm *f, TWinControl *pai, TLabel *saldos[6], int largura) {
    const QString titulos[6] = {QStringLiteral("Saldo Anterior"), QStringLiteral("Débito"),
                                QStringLiteral("Crédito"), QStringLiteral("Saldo Atual"),
                                QStringLiteral("Saldo sem Cheques Pré (Pagar)"),
                                QStringLiteral("Saldo Extrato Banco")};
    // The six columns share the width the titles leave over, so each title
    // reads whole ("Saldo sem Cheques Pré (Pagar)" is wider than the rest).
    TLabel *rotulos[6];
    int texto = 0;
    for (int i = 0; i < 6; ++i) {
        rotulos[i] = Rotulo(f, pai, QStringLiteral("lblTituloSaldo%1").arg(i), titulos[i], 0, 2, largura - 2);
        texto += rotulos[i]->Width();
    }
    // The total room is 6 * largura, and what the titles don't use is split evenly, with at least
    // 2 pixels each. With largura 155 and titles that report 153 each, texto is 918, folga is (930
    // - 918) / 6 = 2 and each column is 155 wide, starting at 4, 159, 314 and so on. Titles too
    // wide for the room push the row past it rather than overlap.
    const int folga = std::max(2, (6 * largura - texto) / 6);
    int x = 4;
    for (int i = 0; i < 6; ++i) {
        const int w = rotulos[i]->Width() + folga;
        rotulos[i]->SetLeft(x);
        saldos[i] = Rotulo(f, pai, QStringLiteral("lblSaldo%1").arg(i), QString(), x, 20, w - 2);
        x += w;
    }
}

TLabel *Rotulo(TForm *f, TWinControl *pai, const QString &nome, const QString &texto, int x, int y, int w) {
    auto *l = Make<TLabel>(f, nome, pai);
    l->SetCaption(texto);
    l->SetBounds(x, y, w, 15);
    return l;
}

} // namespace movimento

namespace {
using movimento::Rotulo;

// Movements of one account and day. CHAVE = 0 takes the whole day and another value just that
// movement; especie = 1 lets kind DEV in, and the COALESCE to a blank keeps rows without a kind,
// which a bare <> would drop as null. The outer SELECT lets ORDER BY name computed columns such as
// DATA_CONCILIADA. TIPO comes out as the words shown to the user, not as the stored C or D. The
// casts give the parameters a type even when they are null.
const char *kSqlMovimento = R"(SELECT * FROM (
SELECT M.SEQUENCIAL_MOVIMENTO_BANCARIO, M.SEQUENCIAL_CONTA_CORRENTE, M.DATA, M.CODIGO_HISTORICO,
       M.CODIGO_ESPECIE_MOVIMENTO, M.COMPLEMENTO, M.NOMINAL, M.VALOR, M.ORIGEM, M.DOCUMENTO, M.CODIGO_EMPRESA,
       M.CODIGO_EMPENHO, M.CODIGO_OBJETO_CUSTO, M.DATA_VENCIMENTO, M.SITUACAO, M.DATA_CONCILIACAO,
       M.USUARIO_ESTORNO, M.JUSTIFICATIVA_ESTORNO, M.DATA_ESTORNO, M.IMPRIME_RECIBO, M.TC_VALOR,
       M.TRANSFERENCIA, M.ID_MOVIMENTO_CONTRAPARTIDA, M.SEQUENCIAL_COBRANCA, M.ID_TRANSACAO_PAGAMENTO,
       M.USUARIO, M.DATA_CRIACAO,
       CASE WHEN M.DATA_CONCILIACAO IS NULL AND M.SITUACAO = 'C'
            THEN (SELECT MAX(C.DATA) FROM VORNA_FIN.CONCILIACAO C
                   WHERE C.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO)
            ELSE M.DATA_CONCILIACAO END AS DATA_CONCILIADA,
       CASE COALESCE(M.TIPO, E.TIPO) WHEN 'C' THEN 'Crédito' ELSE 'Débito' END AS TIPO,
       H.DESCRICAO AS DESCRICAO_HISTORICO, EM.DESCRICAO AS DESCRICAO_EMPENHO,
       OC.DESCRICAO AS DESCRICAO_OBJETO_CUSTO, CC.NOME AS NOME_CONTA, CC.NUMERO_CONTA,
       COALESCE(M.CODIGO_INDICE, CC.CODIGO_INDICE) AS CODIGO_INDICE, A.CODIGO_AGENCIA, A.NOME AS NOME_AGENCIA,
       A.CODIGO_BANCO, B.NOME AS NOME_BANCO
  FROM VORNA_FIN.MOVIMENTO_BANCARIO M
  JOIN VORNA_FIN.HISTORICO_BANCARIO H ON H.CODIGO_HISTORICO_BANCARIO = M.CODIGO_HISTORICO
  JOIN VORNA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE
  JOIN VORNA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA
  LEFT JOIN VORNA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO
  LEFT JOIN VORNA_FIN.ESPECIE_MOVIMENTO E ON E.CODIGO_ESPECIE_MOVIMENTO = M.CODIGO_ESPECIE_MOVIMENTO
  LEFT JOIN VORNA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = M.CODIGO_EMPENHO
  LEFT JOIN VORNA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = M.CODIGO_OBJETO_CUSTO
 WHERE M.SEQUENCIAL_CONTA_CORRENTE = CAST(:seq_conta AS NUMERIC)
   AND M.DATA = CAST(:data AS DATE)
   AND (CAST(:especie AS INTEGER) = 1 OR COALESCE(M.CODIGO_ESPECIE_MOVIMENTO, ' ') <> 'DEV')
   AND (CAST(:CHAVE AS NUMERIC) = 0 OR M.SEQUENCIAL_MOVIMENTO_BANCARIO = CAST(:CHAVE AS NUMERIC))
) X
/* Clausula ORDER BY */
ORDER BY DATA_CRIACAO, SEQUENCIAL_MOVIMENTO_BANCARIO)";

// The balances of an account on a day. Post-dated and reversed cheques are
// debits of clearing kinds not reconciled by the day; the statement takes
// the day's movements of kinds that do not clear and the movements of
// clearing kinds reconciled on the day.
const char *kSqlSaldo = R"(SELECT S.SALDO_ANTERIOR, S.VALOR_DEBITO, S.VALOR_CREDITO,
       S.SALDO_ANTERIOR - S.VALOR_DEBITO + S.VALOR_CREDITO AS SALDO_ATUAL,
       S.SALDO_ANTERIOR - S.VALOR_DEBITO + S.VALOR_CREDITO + S.CHEQUE_PRE + S.CHEQUE_ESTORNADO AS SALDO_SEM_CHEQUE_PRE,
       S.SALDO_ANTERIOR - S.DEBITO_EXTRATO + S.CREDITO_EXTRATO + S.NAO_COMPENSADO AS SALDO_BANCO
  FROM (
SELECT VORNA_FIN.SALDO_ANTERIOR(P.CONTA, P.DIA) AS SALDO_ANTERIOR,
       COALESCE((SELECT SC.VALOR_DEBITO FROM VORNA_FIN.SALDO_CONTA SC
                  WHERE SC.SEQUENCIAL_CONTA_CORRENTE = P.CONTA AND SC.DATA = P.DIA), 0) AS VALOR_DEBITO,
       COALESCE((SELECT SC.VALOR_CREDITO FROM VORNA_FIN.SALDO_CONTA SC
                  WHERE SC.SEQUENCIAL_CONTA_CORRENTE = P.CONTA AND SC.DATA = P.DIA), 0) AS VALOR_CREDITO,
       COALESCE((SELECT SUM(M.VALOR) FROM VORNA_FIN.MOVIMENTO_BANCARIO M
                   JOIN VORNA_FIN.ESPECIE_MOVIMENTO E ON E.CODIGO_ESPECIE_MOVIMENTO = M.CODIGO_ESPECIE_MOVIMENTO
                  WHERE M.SEQUENCIAL_CONTA_CORRENTE = P.CONTA AND E.TIPO = 'D' AND E.COMPENSACAO = 1
                    AND M.DATA <= P.DIA
                    AND (COALESCE(M.SITUACAO, 'L') <> 'C' OR M.DATA_CONCILIACAO > P.DIA)
                    AND NOT EXISTS (SELECT 1 FROM VORNA_FIN.ESTORNO_PAGAMENTO EP
                                     WHERE EP.ID_MOVIMENTO_ESTORNADO = M.SEQUENCIAL_MOVIMENTO_BANCARIO
                                       AND EP.DATA <= P.DIA)
                    AND ((P.FORMA = 'C' AND M.DATA_VENCIMENTO IS NOT NULL)
                      OR (P.FORMA <> 'C' AND M.DATA_VENCIMENTO > P.DIA))), 0) AS CHEQUE_PRE,
       COALESCE((SELECT SUM(M.VALOR) FROM VORNA_FIN.MOVIMENTO_BANCARIO M
                   JOIN VORNA_FIN.ESPECIE_MOVIMENTO E ON E.CODIGO_ESPECIE_MOVIMENTO = M.CODIGO_ESPECIE_MOVIMENTO
                  WHERE M.SEQUENCIAL_CONTA_CORRENTE = P.CONTA AND E.TIPO = 'D' AND E.COMPENSACAO = 1
                    AND M.DATA <= P.DIA
                    AND (COALESCE(M.SITUACAO, 'L') <> 'C' OR M.DATA_CONCILIACAO > P.DIA)
                    AND EXISTS (SELECT 1 FROM VORNA_FIN.ESTORNO_PAGAMENTO EP
                                 WHERE EP.ID_MOVIMENTO_ESTORNADO = M.SEQUENCIAL_MOVIMENTO_BANCARIO
                                   AND EP.DATA <= P.DIA)), 0) AS CHEQUE_ESTORNADO,
       COALESCE((SELECT SUM(M.VALOR) FROM VORNA_FIN.MOVIMENTO_BANCARIO M
                   JOIN VORNA_FIN.ESPECIE_MOVIMENTO E ON E.CODIGO_ESPECIE_MOVIMENTO = M.CODIGO_ESPECIE_MOVIMENTO
                  WHERE M.SEQUENCIAL_CONTA_CORRENTE = P.CONTA AND E.TIPO = 'D'
                    AND ((M.DATA = P.DIA AND COALESCE(E.COMPENSACAO, 0) = 0)
                      OR (M.DATA_CONCILIACAO = P.DIA AND E.COMPENSACAO = 1))), 0) AS DEBITO_EXTRATO,
       COALESCE((SELECT SUM(M.VALOR) FROM VORNA_FIN.MOVIMENTO_BANCARIO M
                   JOIN VORNA_FIN.ESPECIE_MOVIMENTO E ON E.CODIGO_ESPECIE_MOVIMENTO = M.CODIGO_ESPECIE_MOVIMENTO
                  WHERE M.SEQUENCIAL_CONTA_CORRENTE = P.CONTA AND E.TIPO = 'C'
                    AND ((M.DATA = P.DIA AND COALESCE(E.COMPENSACAO, 0) = 0)
                      OR (M.DATA_CONCILIACAO = P.DIA AND E.COMPENSACAO = 1))), 0) AS CREDITO_EXTRATO,
       VORNA_FIN.PKG_SALDO_CONTA_VALOR_NAO_COMPENSADO AS NAO_COMPENSADO
  FROM (SELECT CAST(:conta AS NUMERIC) AS CONTA, CAST(:data AS DATE) AS DIA,
               COALESCE((SELECT PR.FORMA_SALDO_SEM_CHEQUE_PRE FROM VORNA_FIN.PARAMETROS PR
                           JOIN VORNA_FIN.CONTA_CORRENTE CC ON CC.CODIGO_EMPRESA = PR.CODIGO_EMPRESA
                          WHERE CC.SEQUENCIAL_CONTA_CORRENTE = CAST(:conta AS NUMERIC)
                          ORDER BY PR.ID_PARAMETRO LIMIT 1), 'V') AS FORMA) P
) S)";

// Puts the function call, with the account and day of the inner select, where the text has only a
// marker; the marker must be spelt the same in both places, since replace leaves the text as it is
// when nothing matches. As an example of the formulas: previous 1000, debit 300 and credit 100
// give a current balance of 800. With 50 in post-dated and 20 in reversed cheques, the balance
// without cheques is 870, since those debits were already taken off and are added back.
QString SqlSaldo() {
    return QString::fromUtf8(kSqlSaldo)
        .replace(QStringLiteral("VORNA_FIN.PKG_SALDO_CONTA_VALOR_NAO_COMPENSADO"),
                 QStringLiteral("PKG_SALDO_CONTA.VALOR_NAO_COMPENSADO(P.CONTA, P.DIA)"));
}

// One active account by key, with its agency and bank. The bank is a LEFT JOIN, so an account
// whose agency has no bank row is still found, with the bank fields null. An inactive account or a
// null key gives no row, which the callers treat as not found.
const char *kSqlConta = R"(SELECT CC.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA, CC.NOME AS NOME_CONTA, CC.CODIGO_INDICE,
       CC.CODIGO_EMPRESA, A.CODIGO_AGENCIA, A.NOME AS NOME_AGENCIA, B.CODIGO_BANCO, B.NOME AS NOME_BANCO
  FROM VORNA_FIN.CONTA_CORRENTE CC
  JOIN VORNA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA
  LEFT JOIN VORNA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO
 WHERE CC.SEQUENCIAL_CONTA_CORRENTE = CAST(:SEQ AS NUMERIC) AND CC.ATIVA = 'S')";

} // namespace

// Formats one balance with two decimals. The conversion to double serves the display only; the
// sums themselves are done by the database.
QString TextoSaldo(const data::TDataSet &q, const char *campo) {
    return data::FormatFloat(QStringLiteral("###,###,###,##0.00"),
                             q.FieldByName(QLatin1String(campo)).AsCurrency().ToDouble());
}

// Builds the controls, sets the SQL and connects the events, but opens no query; that starts in
// FormCreate. The handlers capture this, which holds because the datasets and controls belong to
// the form.
TF_Movimento_Bancario_Novo::TF_Movimento_Bancario_Novo(TComponent *AOwner) : TF_EntryGrid2(AOwner) {
    SetName(QStringLiteral("F_Movimento_Bancario_Novo"));
    SetCaption(QStringLiteral("Movimento de Contas"));
    SetBounds(0, 0, 960, 600);

    Q_Empresa.Name = QStringLiteral("Q_Empresa");
    // Lists just the companies the database function allows the user, sorted by the label. Company
    // 3 appears as "(03) " and its name, so the padded code drives the order.
    Q_Empresa.SetSQLText(QStringLiteral(
        "SELECT CODIGO_EMPRESA, '(' || LPAD(CODIGO_EMPRESA::TEXT, 2, '0') || ') ' || RAZAO_SOCIAL AS NOME\n"
        "  FROM VORNA_FIS.EMPRESA WHERE VORNA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1 ORDER BY 2"));
    DS_Empresa.SetDataSet(&Q_Empresa);

    Q_Movimento_Bancario.Name = QStringLiteral("Q_Movimento_Bancario");
    Q_Movimento_Bancario.SetSQLText(QString::fromUtf8(kSqlMovimento));
    // Edits stay in the dataset until they are applied through Upd_Movimento_Bancario. The select
    // joins several tables, so it can't be written back by itself and needs the three statements
    // below. AbreMovimentos throws away edits still pending.
    Q_Movimento_Bancario.CachedUpdates = true;
    Q_Movimento_Bancario.UpdateObject = &Upd_Movimento_Bancario;
    // The movement's own debit/credit follows its kind; a transfer keeps the side it was made with.
    Upd_Movimento_Bancario.InsertSQL << QStringLiteral(
        "INSERT INTO VORNA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_COBRANCA,\n"
        "       CODIGO_OBJETO_CUSTO, SEQUENCIAL_CONTA_CORRENTE, DATA, CODIGO_EMPENHO, CODIGO_HISTORICO,\n"
        "       CODIGO_ESPECIE_MOVIMENTO, TIPO, DOCUMENTO, COMPLEMENTO, NOMINAL, VALOR, DATA_CONCILIACAO, ORIGEM,\n"
        "       USUARIO_ESTORNO, JUSTIFICATIVA_ESTORNO, DATA_ESTORNO, IMPRIME_RECIBO, SITUACAO, TC_VALOR,\n"
        "       TRANSFERENCIA, CODIGO_INDICE, CODIGO_EMPRESA, USUARIO, DATA_CRIACAO)\n"
        "VALUES (:SEQUENCIAL_MOVIMENTO_BANCARIO, :SEQUENCIAL_COBRANCA, :CODIGO_OBJETO_CUSTO,\n"
        "       CAST(:SEQUENCIAL_CONTA_CORRENTE AS NUMERIC), :DATA, :CODIGO_EMPENHO, :CODIGO_HISTORICO, CAST(:CODIGO_ESPECIE_MOVIMENTO AS VARCHAR),\n"
        "       COALESCE((SELECT E.TIPO FROM VORNA_FIN.ESPECIE_MOVIMENTO E\n"
        "                  WHERE E.CODIGO_ESPECIE_MOVIMENTO = CAST(:CODIGO_ESPECIE_MOVIMENTO AS VARCHAR) AND E.TIPO IN ('D', 'C')), 'D'),\n"
        "       :DOCUMENTO, :COMPLEMENTO, :NOMINAL, :VALOR, :DATA_CONCILIACAO, :ORIGEM, :USUARIO_ESTORNO,\n"
        "       :JUSTIFICATIVA_ESTORNO, :DATA_ESTORNO, :IMPRIME_RECIBO, :SITUACAO, :TC_VALOR, :TRANSFERENCIA,\n"
        "       :CODIGO_INDICE, (SELECT CC.CODIGO_EMPRESA FROM VORNA_FIN.CONTA_CORRENTE CC\n"
        "                         WHERE CC.SEQUENCIAL_CONTA_CORRENTE = CAST(:SEQUENCIAL_CONTA_CORRENTE AS NUMERIC)),\n"
        "       UPPER(SESSION_USER::TEXT), LOCALTIMESTAMP(0))");
    // The row is found by the key it had before the edit. TIPO is worked out again from the kind
    // unless the row is a transfer, and stays as stored when the kind is missing or is neither D
    // nor C; an insert falls back to D instead. The company, the creating user and the creation
    // date are not in the SET list, so a change leaves them alone.
    Upd_Movimento_Bancario.ModifySQL << QStringLiteral(
        "UPDATE VORNA_FIN.MOVIMENTO_BANCARIO SET SEQUENCIAL_COBRANCA = :SEQUENCIAL_COBRANCA,\n"
        "       CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, SEQUENCIAL_CONTA_CORRENTE = CAST(:SEQUENCIAL_CONTA_CORRENTE AS NUMERIC),\n"
        "       DATA = :DATA, CODIGO_EMPENHO = :CODIGO_EMPENHO, CODIGO_HISTORICO = :CODIGO_HISTORICO,\n"
        "       CODIGO_ESPECIE_MOVIMENTO = CAST(:CODIGO_ESPECIE_MOVIMENTO AS VARCHAR),\n"
        "       TIPO = CASE WHEN COALESCE(TRANSFERENCIA, 0) = 1 THEN TIPO\n"
        "                   ELSE COALESCE((SELECT E.TIPO FROM VORNA_FIN.ESPECIE_MOVIMENTO E\n"
        "                                   WHERE E.CODIGO_ESPECIE_MOVIMENTO = CAST(:CODIGO_ESPECIE_MOVIMENTO AS VARCHAR)\n"
        "                                     AND E.TIPO IN ('D', 'C')), TIPO) END,\n"
        "       DOCUMENTO = :DOCUMENTO, COMPLEMENTO = :COMPLEMENTO, NOMINAL = :NOMINAL, VALOR = :VALOR,\n"
        "       DATA_CONCILIACAO = :DATA_CONCILIACAO, ORIGEM = :ORIGEM, USUARIO_ESTORNO = :USUARIO_ESTORNO,\n"
        "       JUSTIFICATIVA_ESTORNO = :JUSTIFICATIVA_ESTORNO, DATA_ESTORNO = :DATA_ESTORNO,\n"
        "       IMPRIME_RECIBO = :IMPRIME_RECIBO, SITUACAO = :SITUACAO, TC_VALOR = :TC_VALOR,\n"
        "       TRANSFERENCIA = :TRANSFERENCIA, DATA_VENCIMENTO = :DATA_VENCIMENTO\n"
        " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO");
    Upd_Movimento_Bancario.DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = "
        ":OLD_SEQUENCIAL_MOVIMENTO_BANCARIO");
    DS_Movimento_Bancario.SetDataSet(&Q_Movimento_Bancario);
    // The base form works on MainTable, so this has to name the movement query rather than the
    // balance or company one.
    MainTable = &Q_Movimento_Bancario;
    Q_Movimento_Bancario.AfterScroll = [this](data::TDataSet *d) { Q_Movimento_BancarioAfterScroll(d); };
    Q_Movimento_Bancario.BeforeInsert = [this](data::TDataSet *d) { Q_Movimento_BancarioBeforeInsert(d); };
    Q_Movimento_Bancario.BeforeDelete = [this](data::TDataSet *d) { Q_Movimento_BancarioBeforeDelete(d); };
    Q_Movimento_Bancario.AfterDelete = [this](data::TDataSet *d) { Q_Movimento_BancarioAfterDelete(d); };

    Q_Saldo.Name = QStringLiteral("Q_Saldo");
    Q_Saldo.SetSQLText(SqlSaldo());
    DS_Saldo.SetDataSet(&Q_Saldo);
    Q_Conta.Name = QStringLiteral("Q_Conta");
    Q_Conta.SetSQLText(QString::fromUtf8(kSqlConta));

    auto *topo = Make<TPanel>(this, QStringLiteral("Panel_Selecao"), this);
    topo->SetAlign(alTop);
    topo->SetHeight(96);
    Rotulo(this, topo, QStringLiteral("lblEmpresa"), QStringLiteral("Empresa"), 8, 4);
    cbEmpresa = Make<TDBLookupComboBox>(this, QStringLiteral("cbEmpresa"), topo);
    cbEmpresa->SetBounds(8, 20, 300, 21);
    cbEmpresa->KeyField = QStringLiteral("CODIGO_EMPRESA");
    cbEmpresa->ListField = QStringLiteral("NOME");
    cbEmpresa->SetListSource(&DS_Empresa);
    // A number is unique at most within a company, so closing the company list makes the next exit
    // from the account box search again, even if its text didn't change. The earlier list of
    // duplicates no longer applies either.
    cbEmpresa->OnCloseUp = [this](TObject *) {
        PesquisarConta = true;
        v_conta_duplicada = false;
    };
    Rotulo(this, topo, QStringLiteral("lblConta"), QStringLiteral("Conta"), 316, 4);
    Edit2 = Make<TEdit>(this, QStringLiteral("Edit2"), topo);
    Edit2->SetBounds(316, 20, 110, 21);
    // Typing only marks the account as unresolved; the search waits for Edit2Exit, so the database
    // isn't asked at each key. The screen's own text changes go through TextoConta so that they
    // don't end up here.
    Edit2->OnChange = [this](TObject *) {
        PesquisarConta = true;
        v_conta_duplicada = false;
    };
    Edit2->OnEnter = [this](TObject *s) { Edit2Enter(s); };
    Edit2->OnExit = [this](TObject *s) { Edit2Exit(s); };
    Edit2->OnKeyDown = [this](TObject *, Word &k, TShiftState) {
        if (k == VK_F3) b_Conta->Click();
    };
    b_Conta = Make<TSpeedButton>(this, QStringLiteral("b_Conta"), topo);
    b_Conta->SetBounds(428, 20, 21, 21);
    b_Conta->OnClick = [this](TObject *s) { b_ContaClick(s); };
    lblNomeConta = Rotulo(this, topo, QStringLiteral("lblNomeConta"), QStringLiteral("-"), 454, 24, 260);
    Rotulo(this, topo, QStringLiteral("lblBanco"), QStringLiteral("Banco"), 316, 48);
    lblCodigoBanco = Rotulo(this, topo, QStringLiteral("lblCodigoBanco"), QStringLiteral("-"), 360, 48, 40);
    lblNomeBanco = Rotulo(this, topo, QStringLiteral("lblNomeBanco"), QStringLiteral("-"), 404, 48, 200);
    Rotulo(this, topo, QStringLiteral("lblAgencia"), QStringLiteral("Agência"), 316, 68);
    lblCodigoAgencia = Rotulo(this, topo, QStringLiteral("lblCodigoAgencia"), QStringLiteral("-"), 360, 68, 40);
    lblNomeAgencia = Rotulo(this, topo, QStringLiteral("lblNomeAgencia"), QStringLiteral("-"), 404, 68, 200);
    Rotulo(this, topo, QStringLiteral("lblData"), QStringLiteral("Data"), 720, 4);
    dtData = Make<TcxDateEdit>(this, QStringLiteral("dtData"), topo);
    dtData->SetBounds(720, 20, 100, 21);
    dtData->OnExit = [this](TObject *s) { dtDataExit(s); };
    cbDemonstrativo = Make<TCheckBox>(this, QStringLiteral("cbDemonstrativo"), topo);
    cbDemonstrativo->SetCaption(QStringLiteral("Lançamentos Demonstrativos"));
    cbDemonstrativo->SetBounds(720, 48, 200, 17);
    cbDemonstrativo->OnClick = [this](TObject *s) { b_executaClick(s); };
    b_executa = Make<TSpeedButton>(this, QStringLiteral("b_executa"), topo);
    // Never visible: the button exists so that F9 and other code can start the query through its
    // Click.
    b_executa->SetVisible(false);
    b_executa->OnClick = [this](TObject *s) { b_executaClick(s); };

    b_transferencia = Make<TSpeedButton>(this, QStringLiteral("b_transferencia"), Panel_ToolBar);
    b_transferencia->SetCaption(QStringLiteral("&Transferência"));
    b_transferencia->SetHint(QStringLiteral("Realizar transferência"));
    b_transferencia->SetBounds(374, 2, 90, 36);
    b_transferencia->SetEnabled(false);
    b_transferencia->OnClick = [this](TObject *s) { b_transferenciaClick(s); };

    auto *saldos = Make<TPanel>(this, QStringLiteral("Panel_Saldo"), this);
    saldos->SetAlign(alBottom);
    saldos->SetHeight(44);
    movimento::MontaSaldos(this, saldos, lblSaldo, 155);

    Grid = Make<TDBGrid>(this, QStringLiteral("Grid"), this);
    Grid->SetAlign(alClient);
    Grid->SetReadOnly(true);
    Grid->SetDataSource(&DS_Movimento_Bancario);
    // Field and title pairs in display order. The conciliation column uses DATA_CONCILIADA, which
    // falls back to the latest row in CONCILIACAO when a movement with SITUACAO C has no date of
    // its own.
    const std::pair<const char *, const char *> colunas[] = {
        {"ORIGEM", "Orig."},       {"CODIGO_ESPECIE_MOVIMENTO", "Espécie"}, {"DATA", "Data"},
        {"DOCUMENTO", "Documento"}, {"DESCRICAO_HISTORICO", "Histórico"},    {"COMPLEMENTO", "Complemento"},
        {"VALOR", "Valor"},         {"TIPO", "Tipo"},                        {"DATA_CONCILIADA", "Conciliação"}};
    for (const auto &[campo, titulo] : colunas) {
        TColumn *c = Grid->Columns()->Add();
        c->SetFieldName(QLatin1String(campo));
        c->Title()->SetCaption(QString::fromUtf8(titulo));
    }
    Grid->OnTitleClick = [this](TColumn *c) { OnCliqueTitulo(c); };
    // Double-click goes through the button, so it obeys the same rule that RegraBotoes set for the
    // current row.
    Grid->OnDblClick = [this](TObject *) {
        if (B_Altera->Enabled()) B_Altera->Click();
    };
    OnKeyDown = [this](TObject *, Word &k, TShiftState) {
        if (k == VK_F9) b_executa->Click();
    };
    if (Imprime1) Imprime1->SetEnabled(false);
}

TF_Movimento_Bancario_Novo::~TF_Movimento_Bancario_Novo() {
    if (F_Movimento_Bancario_Novo == this) F_Movimento_Bancario_Novo = nullptr;
}

// Q_Empresa is opened before the key is set, so that the lookup has its rows. The detail form is
// created here once and reused; B_NovoClick, B_AlteraClick, B_ExcluiClick and
// ConsultaMovimentoBancarioNovo use Detalhe without testing it, so it must exist from here until
// FormDestroy.
void TF_Movimento_Bancario_Novo::FormCreate(TObject *Sender) {
    TF_EntryGrid2::FormCreate(Sender);
    Q_Empresa.Open();
    cbEmpresa->SetKeyValue(EmpresaAtual());
    Detalhe = CreateForm<TF_Movimento_Bancario_Detalhe_Novo>(this);
    F_Movimento_Bancario_Detalhe_Novo = Detalhe;
}

void TF_Movimento_Bancario_Novo::FormDestroy(TObject *Sender) {
    TF_EntryGrid2::FormDestroy(Sender);
    // The global is cleared only if it still names this screen's detail form, and before the form
    // is freed, so that it isn't left pointing at freed memory.
    if (F_Movimento_Bancario_Detalhe_Novo == Detalhe) F_Movimento_Bancario_Detalhe_Novo = nullptr;
    if (Detalhe) Detalhe->Free();
    Detalhe = nullptr;
}

void TF_Movimento_Bancario_Novo::FormShow(TObject *Sender) {
    // Done before the base FormShow, so that nothing it does with the table sees the account or
    // day of an earlier showing. With seq_conta null the WHERE is true for no row, so an open at
    // this point gives an empty list.
    for (const char *p : {"seq_conta", "data", "especie", "CHAVE"})
        Q_Movimento_Bancario.ParamByName(QLatin1String(p)).Clear();
    TF_EntryGrid2::FormShow(Sender);
    PesquisarConta = false;
    // Both start equal, so passing through the account box before an account has been chosen
    // doesn't run the query in Edit2Exit.
    seq_conta = 0;
    old_seq_conta = 0;
    B_Novo->SetEnabled(false);
    Novo1->SetEnabled(false);
    // The day starts from the server's date, not the workstation's. data and dtData get the same
    // value, so dtDataExit sees no change until the user edits it.
    data = DataServidor().date();
    dtData->SetDate(data);
    AbreDireitos();
}

// Rights are read once per showing and kept in Direitos, which the scroll handler uses for each
// row. A right changed in the database takes effect the next time this runs.
void TF_Movimento_Bancario_Novo::AbreDireitos() {
    Direitos = movimento::LeDireitos(UsuarioBanco());
}

qint64 TF_Movimento_Bancario_Novo::EmpresaSelecionada() const {
    return cbEmpresa->KeyValue().toLongLong();
}

// The account text set by the screen itself, which is no typing.
void TF_Movimento_Bancario_Novo::TextoConta(const QString &texto) {
    // With the handler left on, showing an account would set PesquisarConta and make the next exit
    // search for a number that has just been resolved. It would also clear v_conta_duplicada.
    const TNotifyEvent onChange = Edit2->OnChange;
    Edit2->OnChange = nullptr;
    Edit2->SetText(texto);
    Edit2->OnChange = onChange;
}

// Leaves the screen without an account. seq_conta becomes null, which is what the other methods
// test for; 0 would count as an account. The lists and balances already on screen stay.
// transferencia is true only when the user emptied the box himself; after a cancelled or failed
// search the transfer button keeps its state.
void TF_Movimento_Bancario_Novo::LimpaConta(bool transferencia) {
    seq_conta = QVariant();
    TextoConta(QString());
    for (TLabel *l : {lblNomeConta, lblCodigoBanco, lblNomeBanco, lblCodigoAgencia, lblNomeAgencia})
        l->SetCaption(QStringLiteral("-"));
    B_Novo->SetEnabled(false);
    Novo1->SetEnabled(false);
    if (transferencia) b_transferencia->SetEnabled(false);
}

// Makes the account with this key the current one and fills in its labels. The key is stored only
// after the query has found an active account, so a failed call leaves seq_conta as it was. It
// doesn't load any movements; that is left to Edit2Exit, which compares seq_conta with
// old_seq_conta.
void TF_Movimento_Bancario_Novo::MostraConta(const QVariant &chave) {
    Q_Conta.Close();
    Q_Conta.ParamByName(QStringLiteral("SEQ")).SetValue(chave);
    Q_Conta.Open();
    if (Q_Conta.IsEmpty()) throw data::Exception(QStringLiteral("Conta não encontrada! Por favor, verifique!"));
    seq_conta = chave;
    TextoConta(Q_Conta.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString());
    lblNomeConta->SetCaption(Q_Conta.FieldByName(QStringLiteral("NOME_CONTA")).AsString());
    lblCodigoBanco->SetCaption(Q_Conta.FieldByName(QStringLiteral("CODIGO_BANCO")).AsString());
    lblNomeBanco->SetCaption(Q_Conta.FieldByName(QStringLiteral("NOME_BANCO")).AsString());
    lblCodigoAgencia->SetCaption(Q_Conta.FieldByName(QStringLiteral("CODIGO_AGENCIA")).AsString());
    lblNomeAgencia->SetCaption(Q_Conta.FieldByName(QStringLiteral("NOME_AGENCIA")).AsString());
    indice_conta = Q_Conta.FieldByName(QStringLiteral("CODIGO_INDICE")).AsFloat();
    B_Novo->SetEnabled(!NO_Insert);
    Novo1->SetEnabled(B_Novo->Enabled());
}

// Remembers the account in force when editing starts, so Edit2Exit can tell a real change. With an
// empty box the older value is kept, so it still names the account last loaded.
void TF_Movimento_Bancario_Novo::Edit2Enter(TObject *) {
    if (!Edit2->Text().trimmed().isEmpty()) old_seq_conta = seq_conta;
}

// Resolves the typed number, then loads the day if the account changed. No match, or a match that
// isn't active, gives a message and returns the focus; one match is shown at once; two or more
// open the search dialog with just those accounts. The last block also runs when nothing was
// typed, which is how an account picked with the button gets loaded.
void TF_Movimento_Bancario_Novo::Edit2Exit(TObject *) {
    if (PesquisarConta) {
        // Cleared before the work, because the message and the dialog below move the focus and can
        // bring control back into this handler. Left set, it would start the same search again.
        PesquisarConta = false;
        const QString numero = Edit2->Text().trimmed();
        if (numero.isEmpty()) {
            LimpaConta(true);
        } else {
            try {
                contasDuplicadas_ = movimento::ContasDoNumero(numero, EmpresaSelecionada());
                if (contasDuplicadas_.size() < 2) {
                    // A null key stands for no match and skips the query below, so both cases of
                    // "not found" share one message.
                    const QVariant chave = contasDuplicadas_.isEmpty() ? QVariant() : QVariant(contasDuplicadas_.first());
                    data::TQuery ativa;
                    ativa.SetSQLText(QString::fromUtf8(kSqlConta));
                    ativa.ParamByName(QStringLiteral("SEQ")).SetValue(chave);
                    if (!chave.isNull()) ativa.Open();
                    if (chave.isNull() || ativa.IsEmpty()) {
                        MessageDlg(QStringLiteral("Conta não encontrada! Por favor, verifique!"), mtError, {mbOK});
                        if (Edit2->CanFocus()) Edit2->SetFocus();
                        return;
                    }
                    MostraConta(chave);
                } else {
                    // Makes b_ContaClick limit the dialog to contasDuplicadas_. If keys 12 and 15
                    // share the number, only these two are offered.
                    v_conta_duplicada = true;
                    b_ContaClick(Edit2);
                }
            } catch (const data::EAbort &) {
                // An abort must pass on to stop whatever asked for it. This handler has to come
                // first, since the catch-all after it would take the abort too and merely clear
                // the account.
                throw;
            } catch (...) {
                LimpaConta(false);
            }
        }
    }
    // Picking the account that is already loaded doesn't query again. old_seq_conta is updated
    // before the call, so an exit event raised while loading finds nothing changed.
    if (!seq_conta.isNull() && seq_conta != old_seq_conta) {
        old_seq_conta = seq_conta;
        b_executaClick(Edit2);
    }
}

// Serves the button, F3 and the duplicate case of Edit2Exit. Focus goes to the account box first,
// so that leaving it later runs Edit2Exit, which loads the account chosen here.
void TF_Movimento_Bancario_Novo::b_ContaClick(TObject *) {
    if (Edit2->CanFocus()) Edit2->SetFocus();
    const QString sql =
        movimento::SqlPesquisaConta(EmpresaSelecionada(), v_conta_duplicada ? contasDuplicadas_ : QList<qint64>());
    const QVariant v = F_PesquisaGlobal5->Open(sql, 4, 2, 0, pgWordSearch, QStringLiteral("Nome"));
    if (v.isNull()) {
        // On cancel the account is dropped and the box holds a single blank, which the callers
        // trim to an empty number. v_conta_duplicada isn't touched, so a new try offers the same
        // duplicates until the number or the company changes.
        LimpaConta(false);
        TextoConta(QStringLiteral(" "));
        return;
    }
    v_conta_duplicada = false;
    MostraConta(v);
    // The account is already resolved, so Edit2Exit must not look the number up again; for a
    // duplicated number that would bring the dialog back.
    PesquisarConta = false;
}

// Runs the query only for a different day. data still holds the previous day at the test, so
// merely passing through the box costs nothing.
void TF_Movimento_Bancario_Novo::dtDataExit(TObject *Sender) {
    if (dtData->Date() == data) return;
    data = dtData->Date();
    b_executaClick(Sender);
}

// Reads the six balances for the account and day and shows them. The query is closed first, so
// that the new parameters take effect on opening. It is also called after a delete, because the
// movement list doesn't carry the balances.
void TF_Movimento_Bancario_Novo::AbreSaldo(const QVariant &conta, const QDate &dia) {
    Q_Saldo.Close();
    Q_Saldo.ParamByName(QStringLiteral("conta")).SetValue(conta);
    Q_Saldo.ParamByName(QStringLiteral("data")).SetAsDate(dia);
    Q_Saldo.Open();
    MostraSaldo();
}

void TF_Movimento_Bancario_Novo::MostraSaldo() {
    for (int i = 0; i < 6; ++i) lblSaldo[i]->SetCaption(TextoSaldo(Q_Saldo, movimento::kCamposSaldo[i]));
}

// Opens the movement list. chave = 0 means the whole day, and especie = 1 includes kind DEV. Edits
// not yet applied are dropped along with the old rows, so a caller must apply what it wants to
// keep beforehand.
void TF_Movimento_Bancario_Novo::AbreMovimentos(const QVariant &conta, const QDate &dia, qint64 chave,
                                                int especie) {
    Q_Movimento_Bancario.Close();
    Q_Movimento_Bancario.CancelUpdates();
    Q_Movimento_Bancario.ParamByName(QStringLiteral("seq_conta")).SetValue(conta);
    Q_Movimento_Bancario.ParamByName(QStringLiteral("data")).SetAsDate(dia);
    Q_Movimento_Bancario.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    Q_Movimento_Bancario.ParamByName(QStringLiteral("especie")).SetValue(especie);
    Q_Movimento_Bancario.Open();
    // Set again after each opening, once the fields are there. FindField may give null, hence the
    // tests.
    if (data::TField *f = Q_Movimento_Bancario.FindField(QStringLiteral("VALOR")))
        f->DisplayFormat = QStringLiteral("###,###,##0.00");
    if (data::TField *f = Q_Movimento_Bancario.FindField(QStringLiteral("TC_VALOR")))
        f->DisplayFormat = QStringLiteral(",0.0000");
}

// The one place that loads the screen for the chosen account and day. It relies on Para leaving by
// an exception on an invalid date, as the next lines use the date without a further test. The
// balances come first, then the movements, then the buttons, which depend on the row the list ends
// up on.
void TF_Movimento_Bancario_Novo::b_executaClick(TObject *) {
    if (!dtData->Date().isValid()) Para(QStringLiteral("Data inválida !"), mtError, dtData);
    data = dtData->Date();
    AbreSaldo(seq_conta, data);
    AbreMovimentos(seq_conta, data, 0, cbDemonstrativo->Checked() ? 1 : 0);
    B_Novo->SetEnabled(!NO_Insert && !seq_conta.isNull());
    Novo1->SetEnabled(B_Novo->Enabled());
    // Enabled even without an account; b_transferenciaClick makes its own test of seq_conta before
    // it opens anything.
    b_transferencia->SetEnabled(true);
    // Called directly so that the buttons also fit a day without movements, where there may be no
    // scroll to trigger it.
    Q_Movimento_BancarioAfterScroll(&Q_Movimento_Bancario);
}

// Sets the change and delete buttons and their menu items for the current row. With the query
// closed or empty, b keeps its defaults and RegraBotoes isn't asked. It must run after Direitos
// has been read, or the row is judged with the default rights.
void TF_Movimento_Bancario_Novo::Q_Movimento_BancarioAfterScroll(data::TDataSet *) {
    movimento::Botoes b;
    if (Q_Movimento_Bancario.Active() && !Q_Movimento_Bancario.IsEmpty()) {
        movimento::SituacaoMovimento m;
        m.origem = Q_Movimento_Bancario.FieldByName(QStringLiteral("ORIGEM")).AsString();
        m.transferencia = Q_Movimento_Bancario.FieldByName(QStringLiteral("TRANSFERENCIA")).AsInteger() == 1;
        m.contrapartida = !Q_Movimento_Bancario.FieldByName(QStringLiteral("ID_MOVIMENTO_CONTRAPARTIDA")).IsNull();
        m.temVencimento = !Q_Movimento_Bancario.FieldByName(QStringLiteral("DATA_VENCIMENTO")).IsNull();
        b = movimento::RegraBotoes(m, Direitos);
    }
    B_Altera->SetEnabled(b.altera);
    // Two conditions have to agree: the rule for this row and the form's own NO_Delete.
    B_Exclui->SetEnabled(b.exclui && !NO_Delete);
    Altera1->SetEnabled(B_Altera->Enabled());
    Exclui1->SetEnabled(B_Exclui->Enabled());
}

// Checks again, at the moment of inserting, that the box holds an existing account number, because
// the text may have changed since the account was shown. The inner joins also require an agency
// and a bank. The insert is stopped only by Para leaving with an exception.
void TF_Movimento_Bancario_Novo::Q_Movimento_BancarioBeforeInsert(data::TDataSet *) {
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT CC.SEQUENCIAL_CONTA_CORRENTE FROM VORNA_FIN.CONTA_CORRENTE CC\n"
                                "  JOIN VORNA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA\n"
                                "  JOIN VORNA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO\n"
                                " WHERE CC.NUMERO_CONTA = :NUMERO LIMIT 1"));
    q.ParamByName(QStringLiteral("NUMERO")).SetAsString(Edit2->Text().trimmed());
    q.Open();
    const bool existe = !q.IsEmpty();
    if (!existe) Para(QStringLiteral("Número de Conta Corrente Inválido !"), mtError, Edit2);
}

// Refuses rows that point to a counterpart movement. B_ExcluiClick also calls this by hand and
// gets no return value, so the refusal has to come as an exception from Para.
void TF_Movimento_Bancario_Novo::Q_Movimento_BancarioBeforeDelete(data::TDataSet *d) {
    if (!d->FieldByName(QStringLiteral("ID_MOVIMENTO_CONTRAPARTIDA")).IsNull())
        Para(QStringLiteral("Movimentos de contra-partida não podem ser excluídos!"), mtError);
}

void TF_Movimento_Bancario_Novo::Q_Movimento_BancarioAfterDelete(data::TDataSet *) {
    AbreSaldo(seq_conta, dtData->Date());
}

// The detail form receives this screen's dataset itself, so its insert goes through the events
// connected in the constructor.
void TF_Movimento_Bancario_Novo::B_NovoClick(TObject *) {
    Detalhe->NovoRegistro(&Q_Movimento_Bancario);
}

void TF_Movimento_Bancario_Novo::B_AlteraClick(TObject *) {
    if (!Q_Movimento_Bancario.Active() || Q_Movimento_Bancario.IsEmpty()) return;
    Detalhe->AlteraRegistro(&Q_Movimento_Bancario);
}

// The check runs before the detail form is involved, so a refused row gets no further. Afterwards
// the balances are read again and the buttons set for the row that has become current.
void TF_Movimento_Bancario_Novo::B_ExcluiClick(TObject *) {
    if (!Q_Movimento_Bancario.Active() || Q_Movimento_Bancario.IsEmpty()) return;
    // The delete is refused by the row's own check when it is a counterpart.
    Q_Movimento_BancarioBeforeDelete(&Q_Movimento_Bancario);
    Detalhe->ExcluiRegistro(&Q_Movimento_Bancario);
    AbreSaldo(seq_conta, dtData->Date());
    Q_Movimento_BancarioAfterScroll(&Q_Movimento_Bancario);
}

void TF_Movimento_Bancario_Novo::b_transferenciaClick(TObject *) {
    // Taking the focus away lets the control being edited finish first, so a date still being
    // typed can reach dtDataExit before dtData is read below.
    SetActiveControl(nullptr);
    if (Edit2->CanFocus()) Edit2->SetFocus();
    if (PesquisarConta) Edit2Exit(Edit2);
    // Tested again because Edit2Exit may just have emptied the account and disabled this button,
    // or ended without finding one.
    if (!b_transferencia->Enabled() || seq_conta.isNull()) return;
    F_Transferencia_Manual = CreateForm<TF_Transferencia_Manual>(this);
    try {
        F_Transferencia_Manual->SetDados(Edit2->Text().trimmed(), seq_conta, EmpresaSelecionada(), dtData->Date());
        F_Transferencia_Manual->ShowModal();
    } catch (...) {
        // Frees the form and clears the global on the error path too; the same is done below after
        // a normal close.
        FreeAndNil(F_Transferencia_Manual);
        throw;
    }
    FreeAndNil(F_Transferencia_Manual);
    // Loads the day again whether or not a transfer was made, so that the list and balances show
    // the present state.
    b_executaClick(b_transferencia);
}

namespace {
// The approval desk's movement: its account's day, the movement read-only;
// false for a key no movement has.
bool ConsultaDaAprovacao(TComponent *Owner, qint64 chave) {
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT SEQUENCIAL_CONTA_CORRENTE, DATA FROM VORNA_FIN.MOVIMENTO_BANCARIO\n"
                                " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :CHAVE"));
    q.ParamByName(QStringLiteral("CHAVE")).SetValue(QVariant::fromValue(chave));
    q.Open();
    // Without an account there is no day to open, so a movement that lacks one is reported like an
    // unknown key.
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).IsNull()) return false;
    // Returns only once the user has closed the window, so true means the movement was shown.
    ConsultaMovimentoBancarioNovo(Owner, chave, q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsLargeInt(),
                                  q.FieldByName(QStringLiteral("DATA")).AsDateTime().date());
    return true;
}

// The constant exists for its initialiser, which registers the function while the program starts.
// The order of such initialisers between source files isn't fixed, so the registration must not
// depend on globals set up elsewhere.
const bool registrado = aprovacao::RegistraConsultaMovimento(ConsultaDaAprovacao);
} // namespace

// Shows one movement read-only by creating the list form without showing it and opening its detail
// form modally. The list has to live as long as the dialog, since the detail form reads its
// dataset and is freed with it.
void ConsultaMovimentoBancarioNovo(TComponent *Owner, qint64 chave, qint64 conta, const QDate &dia) {
    F_Movimento_Bancario_Novo = CreateForm<TF_Movimento_Bancario_Novo>(Owner);
    // Frees the list on each way out, including an exception from a query or from the dialog.
    auto libera = qScopeGuard([] { FreeAndNil(F_Movimento_Bancario_Novo); });
    TF_Movimento_Bancario_Novo *l = F_Movimento_Bancario_Novo;
    // FormShow doesn't run for a form that is never shown, so the rights are read here, before the
    // opening of the list sets off the scroll handler that uses them.
    l->AbreDireitos();
    l->seq_conta = conta;
    // The 1 lets kind DEV through; with 0 a movement of that kind would give an empty dataset
    // despite its key.
    l->AbreMovimentos(conta, dia, chave, 1);
    l->AbreSaldo(conta, dia);
    TF_Movimento_Bancario_Detalhe_Novo *d = l->Detalhe;
    // Everything is switched off first and the exit button back on after it; in the other order
    // the user would be left without that button.
    HabilitaControles(d, false);
    d->MainTable = &l->Q_Movimento_Bancario;
    d->B_Sair->SetEnabled(true);
    d->Novo1->SetVisible(false);
    d->Grava1->SetVisible(false);
    d->B_Grava->SetEnabled(false);
    d->consulta = true;
    d->ShowModal();
}
