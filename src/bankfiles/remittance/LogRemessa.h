// The rejection log of the remittance runs (VORNA_FIN.LOG_REMESSA_PAGFOR) and
// its report "Inconsistências Arquivo Remessa Pag-For".
//
// Every row belongs to one run: a run takes its key from
// VORNA_FIN.SQ_EXECUCAO_REMESSA and reads back only its own rows, so rows of
// an earlier run or of another workstation never cancel a batch.
#pragma once

#include "platform/data/Data.h"
#include "platform/report/Report.h"

#include <QString>
#include <functional>

class TF_Enviar_Pagamento_Banco;

namespace remessa {

// The two keys of a rejection row, as types of their own so that a title key
// and a supplier code cannot change places in a call.
struct ChaveTitulo {
    explicit ChaveTitulo(double v) : valor(v) {}
    double valor;
};
struct CodigoFornecedor {
    explicit CodigoFornecedor(double v) : valor(v) {}
    double valor;
};

// One remittance run of one batch.
struct ExecucaoRemessa {
    qlonglong id = 0;
    double sequencialPagamento = 0;
};

// Takes a new run key (one round trip).
ExecucaoRemessa NovaExecucaoRemessa(double sequencialPagamento);

// Inserts one rejection row and commits at once (with whatever the shared
// connection has pending, as the host's session expects); a database error
// reaches the caller.
void GravaLogRemessa(const ExecucaoRemessa &execucao, const QString &Mensagem, ChaveTitulo SequencialTitulo,
                     CodigoFornecedor Codigo);

// Rows of the run.
int QuantidadeRejeicoes(const ExecucaoRemessa &execucao);

// Deletes the batch's rows left by earlier runs (Banco Real empties the log
// before it checks the items); other batches' rows are left alone.
void LimpaLogRemessa(double sequencialPagamento);

// The rejection report of one run.
class TF_Relatorio_Log_Remessa_Pagfor : public report::TReport {
public:
    explicit TF_Relatorio_Log_Remessa_Pagfor(TF_Enviar_Pagamento_Banco *AOwner,
                                             const ExecucaoRemessa &execucao);
    ~TF_Relatorio_Log_Remessa_Pagfor() override;

    TF_Enviar_Pagamento_Banco *Owner = nullptr;
    data::TQuery Q_Relatorio;             // the run's rows with title number and supplier name
    report::TRLabel *QRLabel1 = nullptr;  // title
    report::TRLabel *QRLabel2 = nullptr;  // "Empresa: "
    report::TRLabel *QRLabel11 = nullptr; // "Número Pagamento: "
    report::TRLabel *QRLabel3 = nullptr;  // "Data Pagamento: "

    // The lines of the detail band as the report prints them (for the batch
    // command's output): key, title, supplier code and name, remark.
    QStringList Linhas();
};

extern TF_Relatorio_Log_Remessa_Pagfor *F_Relatorio_Log_Remessa_Pagfor;

// Shows a prepared report: the engine's preview unless the host (batch
// command) or a test installed its own viewer.
std::function<void(TF_Relatorio_Log_Remessa_Pagfor &)> &VisualizadorRelatorioLog();

} // namespace remessa
