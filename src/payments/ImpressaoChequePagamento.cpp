// The payment screen's cheques on the workstation's cheque printer: one bank
// movement's cheque, and those of a write-off just stored.
#include "frame/U_Rotinas_Banco.h"
#include "payments/ImpressoraCheque.h"
#include "payments/U_Pagamento_Titulo_Novo.h"
#include "platform/ui/Dialogs.h"

using namespace ui;

// Gathers one movement's cheque data and hands it to the workstation's printer. The bank is
// reached from the movement through its account and agency by inner joins, so a movement lacking
// one of them gives no row and nothing is printed, with no message.
void TF_Pagamento_Titulo_Novo::Impressao_Cheque(double seqMovimentoBancario) {
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT B.CODIGO_BANCO, B.DIGITO_IMPRESSORA_CHEQUE, M.NOMINAL, M.DATA, M.DATA_VENCIMENTO,\n"
                                "       M.VALOR\n"
                                "  FROM VORNA_FIN.MOVIMENTO_BANCARIO M\n"
                                "  JOIN VORNA_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE\n"
                                "  JOIN VORNA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA\n"
                                "  JOIN VORNA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO\n"
                                " WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO = CAST(:SEQUENCIAL AS NUMERIC)"));
    q.ParamByName(QStringLiteral("SEQUENCIAL")).SetValue(qint64(seqMovimentoBancario));
    q.Open();
    if (q.IsEmpty()) return;
    DadosChequeImpressora c;
    c.codigoBanco = q.FieldByName(QStringLiteral("CODIGO_BANCO")).AsInteger();
    c.digitoImpressoraCheque = q.FieldByName(QStringLiteral("DIGITO_IMPRESSORA_CHEQUE")).AsString();
    c.nominal = q.FieldByName(QStringLiteral("NOMINAL")).AsString();
    c.data = q.FieldByName(QStringLiteral("DATA")).AsDateTime().date();
    // A NULL due date leaves dataVencimento an invalid QDate, which the SCHALTER printing takes as
    // the sign to use data instead.
    if (!q.FieldByName(QStringLiteral("DATA_VENCIMENTO")).IsNull())
        c.dataVencimento = q.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime().date();
    c.valor = q.FieldByName(QStringLiteral("VALOR")).AsCurrency();
    // Every brand takes the city of the company the cheque is issued from
    // (the "Local" box): "<Todas>" names no city.
    const QString cidade = BuscaCampo(QStringLiteral("VORNA_FIS.EMPRESA"), QStringLiteral("CIDADE"),
                                      QStringLiteral("CODIGO_EMPRESA"), QString(), qint64(EmpresaLocal()))
                               .toString();
    ImprimeChequeNaImpressora(vParametrizacaoImpressoraCheque, c, cidade);
}

// Prints the cheques of one transaction, one Impressao_Cheque call per bank movement, with a stop
// between cheques for the user to go on or give up. A species other than CHE leaves without a
// question.
void TF_Pagamento_Titulo_Novo::ImprimeChequesTransacao(double seqTransacao, const QString &especie) {
    if (!imprime_cheque_avulso || especie.trimmed() != QLatin1String("CHE")) return;
    if (MessageDlg(QStringLiteral("Deseja imprimir o Cheque?"), mtConfirmation, mbYesNo) != mrYes) return;
    data::TQuery q;
    // One movement can belong to several rows of the transaction, so DISTINCT keeps its cheque
    // from printing twice. Padding DOCUMENTO with zeros makes the text sort by number: 9 becomes
    // 000000000009 and comes before 000000000010, where plain text would put 10 first. ORDEM
    // stands in the select list because PostgreSQL wants the sort expressions of a SELECT DISTINCT
    // there.
    q.SetSQLText(QStringLiteral("SELECT DISTINCT M.SEQUENCIAL_MOVIMENTO_BANCARIO, M.DOCUMENTO,\n"
                                "       lpad(coalesce(M.DOCUMENTO, ''), 12, '0') AS ORDEM\n"
                                "  FROM VORNA_FIN.TRANSACAO_PAGAR_EFETUADA E\n"
                                "  JOIN VORNA_FIN.MOVIMENTO_BANCARIO M\n"
                                "    ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = E.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
                                " WHERE E.ID_TRANSACAO_PAGAMENTO = CAST(:TRANSACAO AS NUMERIC)\n"
                                " ORDER BY 3, 1"));
    q.ParamByName(QStringLiteral("TRANSACAO")).SetValue(qint64(seqTransacao));
    q.Open();
    const int total = q.RecordCount();
    int feitos = 0;
    for (; !q.Eof(); q.Next()) {
        Impressao_Cheque(q.FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).AsFloat());
        // After the last cheque there is no next one to ask about: three cheques bring two
        // questions.
        if (++feitos == total) break;
        const QString texto = QStringLiteral("Cheque n°") + q.FieldByName(QStringLiteral("DOCUMENTO")).AsString() +
                              QStringLiteral(" impresso!\rPressione \"OK\" para imprimir o próximo ou \"Cancelar\" para "
                                             "interromper a impressão.");
        // Cancelling leaves the remaining cheques unprinted; those already sent are not affected.
        if (Application->MessageBox(texto, QString(), MB_OKCANCEL | MB_ICONINFORMATION) != IDOK) break;
    }
}
