// The host's return-processing screen "Processar Arquivo Retorno". Host and
// library compile this one declaration: the host creates the screen, puts
// the return file's path in Edit2 and calls the bank's return export with
// the address of F_Processar_Retorno; the library's reader fills Q_Retorno
// (cached rows, never applied), captions Label8, sets TipoRetorno and
// enables or disables b_processa. What the buttons do next is the host's.
#pragma once

#include "frame/forms/C_Form.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

#include <memory>

class TF_Processar_Retorno : public TF_Single_Form {
    UI_CLASS(TF_Processar_Retorno, TF_Single_Form)
public:
    explicit TF_Processar_Retorno(ui::TComponent *AOwner);
    ~TF_Processar_Retorno() override;

    // The readers' components, in their declaration order.
    ui::TBitBtn *b_processa;     // "&Processa Retorno", disabled at design time
    ui::TBitBtn *b_Cancelar;     // "&Cancelar Títulos"
    ui::TBitBtn *b_Visualiza;    // "&Visualiza"
    ui::TBitBtn *b_Imprime;      // "&Imprime"
    ui::TBitBtn *b_executar;
    ui::TBitBtn *b_arquivo;
    ui::TLabel *Label1;               // "Banco"
    ui::TEdit *edtBanco;              // bank code
    ui::TLabel *Label2;               // "Arquivo"
    ui::TEdit *Edit2;                 // full path of the return file
    data::TQuery *Q_Retorno;          // one cached row per matched item
    data::TDataSource *DS_Retorno;
    ui::TDBGrid *DBGrid1;
    ui::TLabel *Label8;               // kind of file
    data::TQuery *Q_Ocorrencias;      // descriptions of the current row's codes
    data::TDataSource *DS_Ocorrencias;
    ui::TDBGrid *DBGrid2;
    data::TQuery *Q_LocalizaPagamento;   // item of a payment modality
    ui::TOpenDialog *OpenDialog1;

    // Kind of the file read: 0 payment confirmation, 1 a file that confirms
    // no payment (scheduling confirmation, consistency report).
    int TipoRetorno = 0;

    // The statement that defines the grid's columns (a one-row select).
    static QString SqlRetorno();

    // handlers of the host
    virtual void b_arquivoClick(ui::TObject *Sender);
    // Runs the return export of the bank in edtBanco on this screen.
    virtual void b_executarClick(ui::TObject *Sender);
    // The return export the host calls for a bank code: the reader its
    // register names (VORNA_FIN.BANCO.RETORNO_PAGAMENTO_ELETRONICO), else the
    // bank's own by its code.
    static QString ExportacaoDoBanco(int codigoBanco);
    static QString LeitorDoBanco(int codigoBanco, const QString &registrado);
    // The readers of the library, as a register names them.
    static const QStringList &Leitores();
    virtual void Q_RetornoAfterOpen(data::TDataSet *DataSet);
    virtual void Q_RetornoAfterInsert(data::TDataSet *DataSet);
    virtual void Q_RetornoAfterScroll(data::TDataSet *DataSet);
    // The host's actions on the graded rows, which the stand-in does not run.
    static void AcaoDoErp(const QString &acao);

private:
    std::unique_ptr<data::TQuery> qRetorno_, qOcorrencias_, qLocalizaPagamento_;
    std::unique_ptr<data::TDataSource> dsRetorno_, dsOcorrencias_;
    void AtualizaOcorrencias();
};

// The screen's instance variable; the host passes its address to the exports.
extern TF_Processar_Retorno *F_Processar_Retorno;
