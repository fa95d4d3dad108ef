/*
 * Logs rejected remittance items and presents them as a printable report or as plain text lines.
 * NovaExecucaoRemessa draws a run key from a database sequence, GravaLogRemessa stamps it on each
 * row, and both QuantidadeRejeicoes and the report select by it, so the key has to exist before
 * anything is logged or counted. LimpaLogRemessa goes by batch instead of by run. The report's
 * constructor lays out the bands and binds the run key without opening the query; Linhas opens it
 * when needed.
 */
#include "bankfiles/remittance/LogRemessa.h"

#include "bankfiles/remittance/RemessaComum.h"
#include "frame/U_Rotinas_Banco.h"
#include "host/U_Enviar_Pagamento_Banco.h"

#include <memory>

namespace remessa {

TF_Relatorio_Log_Remessa_Pagfor *F_Relatorio_Log_Remessa_Pagfor = nullptr;

// nextval gives concurrent callers different values and is not undone by a rollback, so two runs
// started together still get separate keys. Gaps in the numbering are therefore normal.
ExecucaoRemessa NovaExecucaoRemessa(double sequencialPagamento) {
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT nextval('vorna_fin.sq_execucao_remessa') AS ID"));
    q.Open();
    ExecucaoRemessa e;
    e.id = q.FieldByName(QStringLiteral("ID")).AsLargeInt();
    e.sequencialPagamento = sequencialPagamento;
    return e;
}

// The commit at the end covers the whole connection, so a caller must not have changes pending
// that it may still want to roll back when it logs a rejection.
void GravaLogRemessa(const ExecucaoRemessa &execucao, const QString &Mensagem, ChaveTitulo SequencialTitulo,
                     CodigoFornecedor Codigo) {
    data::TQuery q;
    q.SetSQLText(QStringLiteral("INSERT INTO VORNA_FIN.LOG_REMESSA_PAGFOR\n"
                                "  (ID_EXECUCAO_REMESSA, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, "
                                "CODIGO_FORNECEDOR, OBSERVACAO)\n"
                                "VALUES (:EXECUCAO, :PAGAMENTO, :SEQUENCIAL, :CODIGO, :MENSAGEM)"));
    // The run key is bound as the 64-bit integer it is; the other keys travel as double, which is
    // exact for whole numbers up to 2^53.
    q.ParamByName(QStringLiteral("EXECUCAO")).SetValue(execucao.id);
    q.ParamByName(QStringLiteral("PAGAMENTO")).SetAsFloat(execucao.sequencialPagamento);
    q.ParamByName(QStringLiteral("SEQUENCIAL")).SetAsFloat(SequencialTitulo.valor);
    q.ParamByName(QStringLiteral("CODIGO")).SetAsFloat(Codigo.valor);
    q.ParamByName(QStringLiteral("MENSAGEM")).SetAsString(Mensagem);
    q.ExecSQL();
    // Each rejection is kept at once, also when the host has a transaction open.
    if (data::TDatabase *db = q.Database(); db && db->InTransaction()) db->Commit();
}

// COUNT without GROUP BY returns one row even when nothing matches, so the field can be read
// without testing for an empty result. Zero means the run logged no rejection.
int QuantidadeRejeicoes(const ExecucaoRemessa &execucao) {
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT COUNT(*) AS QTDE FROM VORNA_FIN.LOG_REMESSA_PAGFOR\n"
                                " WHERE ID_EXECUCAO_REMESSA = :EXECUCAO"));
    q.ParamByName(QStringLiteral("EXECUCAO")).SetValue(execucao.id);
    q.Open();
    return q.FieldByName(QStringLiteral("QTDE")).AsInteger();
}

// Removes the batch's rows whatever their run key, including those of a run in progress, so it has
// to come before that run's first GravaLogRemessa. It issues no commit itself: inside an open
// transaction the deletion waits for that transaction to end.
void LimpaLogRemessa(double sequencialPagamento) {
    data::TQuery q;
    q.SetSQLText(
        QStringLiteral("DELETE FROM VORNA_FIN.LOG_REMESSA_PAGFOR WHERE SEQUENCIAL_PAGAMENTO = :PAGAMENTO"));
    q.ParamByName(QStringLiteral("PAGAMENTO")).SetAsFloat(sequencialPagamento);
    q.ExecSQL();
}

// ------------------------------------------------------------ report

TF_Relatorio_Log_Remessa_Pagfor::TF_Relatorio_Log_Remessa_Pagfor(TF_Enviar_Pagamento_Banco *AOwner,
                                                                 const ExecucaoRemessa &execucao)
    : Owner(AOwner) {
    using namespace report;
    Name = QStringLiteral("F_Relatorio_Log_Remessa_Pagfor");
    ReportTitle = QStringLiteral("Inconsistências Arquivo Remessa Pag-For");
    Q_Relatorio.Name = QStringLiteral("Q_Relatorio");
    // The outer joins keep a rejection in the report even if its title or supplier is not found.
    // The name is reached through the title, while the code comes from the log row, so a row
    // without a matching title still shows its code, with a blank name.
    Q_Relatorio.SetSQLText(QStringLiteral(
        "SELECT L.*, T.NUMERO_TITULO, F.RAZAO_SOCIAL\n"
        "  FROM VORNA_FIN.LOG_REMESSA_PAGFOR L\n"
        "  LEFT JOIN VORNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = L.SEQUENCIAL_TITULO_PAGAR\n"
        "  LEFT JOIN VORNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
        " WHERE L.ID_EXECUCAO_REMESSA = :EXECUCAO\n"
        " ORDER BY L.ID_LOG_REMESSA_PAGFOR"));
    Q_Relatorio.ParamByName(QStringLiteral("EXECUCAO")).SetValue(execucao.id);
    DataSet = &Q_Relatorio;

    TRBand *titulo = AddBand(TBandType::rbPageHeader, QStringLiteral("PageHeaderBand1"));
    titulo->Height = 34;
    QRLabel1 = titulo->AddLabel(QStringLiteral("QRLabel1"), ReportTitle, 0, 2);
    QRLabel1->Font.Size = 14;
    QRLabel1->Font.Bold = true;
    // This label and the next two hold only their captions here; they are public members, so the
    // values can be added after construction.
    QRLabel2 = titulo->AddLabel(QStringLiteral("QRLabel2"), QStringLiteral("Empresa: "), 0, 12);
    QRLabel11 = titulo->AddLabel(QStringLiteral("QRLabel11"), QStringLiteral("Número Pagamento: "), 0, 18);
    QRLabel3 = titulo->AddLabel(QStringLiteral("QRLabel3"), QStringLiteral("Data Pagamento: "), 0, 24);
    auto *linha = titulo->Add<TRShape>(QStringLiteral("QRShape1"));
    linha->Shape = TShapeType::qrsHorLine;
    linha->Left = 0;
    linha->Top = 31;
    linha->Width = BandWidth();
    linha->Height = 1;

    TRBand *colunas = AddBand(TBandType::rbColumnHeader, QStringLiteral("ColumnHeaderBand1"));
    colunas->Height = 7;
    struct Coluna {
        const char *nome, *titulo;
        double left, width;
    };
    // Left and width place the columns at 0-18, 20-45, 47-107 and 110-190. The detail fields below
    // repeat these left positions, so a column has to be moved in both places.
    const Coluna cols[] = {{"QRLabel4", "Chave", 0, 18},
                           {"QRLabel5", "Título", 20, 25},
                           {"QRLabel6", "Fornecedor", 47, 60},
                           {"QRLabel7", "Observação", 110, 80}};
    for (const Coluna &c : cols) {
        TRLabel *l =
            colunas->AddLabel(QLatin1String(c.nome), QString::fromUtf8(c.titulo), c.left, 1, c.width);
        l->Font.Bold = true;
        l->Font.Underline = true;
    }

    TRBand *detalhe = AddBand(TBandType::rbDetail, QStringLiteral("DetailBand1"));
    detalhe->Height = 6;
    detalhe->AddDBText(QStringLiteral("QRDBText1"), &Q_Relatorio, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"),
                       0, 0, 18);
    detalhe->AddDBText(QStringLiteral("QRDBText2"), &Q_Relatorio, QStringLiteral("NUMERO_TITULO"), 20, 0, 25);
    // Code and name share the supplier column: the code ends at 59, right-aligned, and the name
    // runs from 61 to 108, short of the remark at 110.
    TRDBText *codigo = detalhe->AddDBText(QStringLiteral("QRDBText3"), &Q_Relatorio,
                                          QStringLiteral("CODIGO_FORNECEDOR"), 47, 0, 12);
    codigo->Alignment = TAlignment::taRightJustify;
    detalhe->AddDBText(QStringLiteral("QRDBText4"), &Q_Relatorio, QStringLiteral("RAZAO_SOCIAL"), 61, 0, 47);
    TRDBText *obs = detalhe->AddDBText(QStringLiteral("QRDBText5"), &Q_Relatorio,
                                       QStringLiteral("OBSERVACAO"), 110, 0, 80);
    // A long remark grows downwards instead of being cut at the column's width.
    obs->AutoStretch = true;

    TRBand *rodape = AddBand(TBandType::rbPageFooter, QStringLiteral("PageFooterBand1"));
    rodape->Height = 8;
    auto *data = rodape->Add<TRSysData>(QStringLiteral("QRSysData1"));
    data->Data = TSysDataType::qrsDateTime;
    data->Text = QStringLiteral("Emissão: ");
    data->Top = 2;
    data->Width = 60;
    auto *pagina = rodape->Add<TRSysData>(QStringLiteral("QRSysData2"));
    pagina->Data = TSysDataType::qrsPageNumber;
    pagina->Text = QStringLiteral("Página: ");
    // Starting 30 before the band's end with a width of 30 puts the right-aligned page number
    // flush with the right edge.
    pagina->Left = BandWidth() - 30;
    pagina->Top = 2;
    pagina->Width = 30;
    pagina->Alignment = TAlignment::taRightJustify;
}

TF_Relatorio_Log_Remessa_Pagfor::~TF_Relatorio_Log_Remessa_Pagfor() {
    // Only the report the global points at may clear it; destroying another instance leaves the
    // pointer alone.
    if (F_Relatorio_Log_Remessa_Pagfor == this) F_Relatorio_Log_Remessa_Pagfor = nullptr;
}

QStringList TF_Relatorio_Log_Remessa_Pagfor::Linhas() {
    QStringList r;
    if (!Q_Relatorio.Active()) Q_Relatorio.Open();
    CamposDataSet c(Q_Relatorio);
    // Starting from First makes a repeated call return the same lines. The five-argument arg
    // replaces all the markers in one pass, so a remark that contains "%1" is printed as it
    // stands.
    for (Q_Relatorio.First(); !Q_Relatorio.Eof(); Q_Relatorio.Next())
        r << QStringLiteral("%1 | %2 | %3 %4 | %5")
                 .arg(c.Texto("SEQUENCIAL_TITULO_PAGAR"),
                      c.Texto("NUMERO_TITULO"), c.Texto("CODIGO_FORNECEDOR"),
                      c.Texto("RAZAO_SOCIAL"), c.Texto("OBSERVACAO"));
    return r;
}

// Returns a reference to one function kept for the whole process, so assigning to the result
// replaces the viewer for later calls. An empty function must not be left there, since calling it
// throws std::bad_function_call.
std::function<void(TF_Relatorio_Log_Remessa_Pagfor &)> &VisualizadorRelatorioLog() {
    static std::function<void(TF_Relatorio_Log_Remessa_Pagfor &)> v = [](TF_Relatorio_Log_Remessa_Pagfor &r) {
        r.Preview();
    };
    return v;
}

} // namespace remessa
