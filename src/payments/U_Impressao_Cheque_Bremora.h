// TF_Impressao_Cheque_Bremora: the issued cheques of one bank account printed
// on a matrix printer — the fronts at the bank's cheque layout, numbered as
// they print and written back to the bank movements; the backs with the
// titles each cheque pays; the copies, the list of cheques issued and the
// receipts. The cheques to print are kept in the connection's own work table.
#pragma once

#include "frame/forms/C_Detail_Grid.h"
#include "frame/forms/C_Filter.h"
#include "frame/forms/C_Form.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

#include <QList>
#include <QString>

namespace print {
class TMatrixPrinter;
}

class TF_Impressao_Cheque_Modifica_Bremora;

class TF_Impressao_Cheque_Bremora : public TF_Single_Form {
    UI_CLASS(TF_Impressao_Cheque_Bremora, TF_Single_Form)
public:
    explicit TF_Impressao_Cheque_Bremora(ui::TComponent *AOwner);
    ~TF_Impressao_Cheque_Bremora() override;

    // The cheques listed (work rows still to print of the chosen account).
    data::TQuery TB_Work_Cheque;
    data::TUpdateSQL Upd_Work_Cheque;
    data::TDataSource DS_Work_Cheque;
    // The bank chosen, with its cheque layout.
    data::TQuery TB_Banco;

    ui::TEdit *ed_banco = nullptr, *ed_agencia = nullptr, *ed_conta = nullptr;
    ui::TEdit *ed_inicial = nullptr, *ed_final = nullptr;
    ui::TLabel *lbl_banco = nullptr, *lbl_agencia = nullptr, *lbl_conta = nullptr, *lbl_total = nullptr;
    ui::TSpeedButton *b_conta = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr, *b_executa = nullptr;
    ui::TSpeedButton *B_Print = nullptr, *b_verso = nullptr, *SpeedButton1 = nullptr, *b_relacao = nullptr,
                     *SpeedButton2 = nullptr, *B_selecionar = nullptr, *b_adiciona = nullptr, *b_modifica = nullptr,
                     *b_exclui = nullptr;
    ui::TDBGrid *DBGrid1 = nullptr;
    print::TMatrixPrinter *RDprint1 = nullptr;
    TF_Impressao_Cheque_Modifica_Bremora *F_Modifica = nullptr;

    qint64 seq_conta = 0;             // the account chosen (0: none)
    qint64 seq_agencia = 0;           // the agency chosen
    QList<qint64> clausula_in_movimento;   // the cheques of the last print run

    void FormCreate(ui::TObject *Sender) override;
    void FormDestroy(ui::TObject *Sender) override;

    void ed_bancoExit(ui::TObject *Sender);
    void ed_agenciaExit(ui::TObject *Sender);
    void ed_contaExit(ui::TObject *Sender);
    void b_executaClick(ui::TObject *Sender);
    void b_contaClick(ui::TObject *Sender);       // bank lookup
    void SpeedButton3Click(ui::TObject *Sender);  // agency lookup
    void SpeedButton4Click(ui::TObject *Sender);  // account lookup

    void B_PrintClick(ui::TObject *Sender);       // "&Cheque": the print run
    void b_versoClick(ui::TObject *Sender);
    void SpeedButton1Click(ui::TObject *Sender);  // "Cóp&ia ": the copies
    void b_relacaoClick(ui::TObject *Sender);     // "&Relação"
    void SpeedButton2Click(ui::TObject *Sender);  // "Reci&bo"
    void B_selecionarClick(ui::TObject *Sender);
    void b_adicionaClick(ui::TObject *Sender);
    void b_modificaClick(ui::TObject *Sender);
    void b_excluiClick(ui::TObject *Sender);

    // The fronts of the cheques of the run (numbered from "Inicial" and
    // written to their movements in one transaction that ends when the job
    // reached the printer); the keys of the cheques printed, in order. A
    // cheque whose words do not fit is left out and named.
    QList<qint64> Imprime_Cheque();
    // The backs of the given cheques (the listed ones when empty).
    void Impressao_Verso(const QList<qint64> &cheques = {});
    // The copy file of the given cheques (listed ones when empty), starting
    // at copy number `primeira`: the bytes sent to the printer.
    QByteArray TextoCopias(int primeira, const QList<qint64> &cheques = {});
    // The cheques for the list of cheques issued (the run's, else the first
    // "Final" − "Inicial" + 1 listed).
    QList<qint64> ChequesDaRelacao() const;

    // Reopens the list for the account, the total and the buttons.
    void AtualizaLista();
    data::Currency ValorTotal() const;
    qint64 Inicial() const;
    qint64 Final() const;

private:
    void CriaControles();
    void HabilitaBotoes();
    // The listed rows' movement keys, in the list's order.
    QList<qint64> ChequesListados() const;
    // The first n listed rows in the order of a run.
    QList<qint64> ChequesDaExecucao(qint64 n) const;
    // Positions TB_Banco on the typed bank; false when there is none.
    bool AbreBanco();
    // Prepares the printer for the bank's page; false when the setup was cancelled.
    bool PreparaImpressora(bool espacamento);
    QList<qint64> chavesExecucao_;   // set while a print run offers its outputs
};

// "Adicionar Cheques": cheques of the account, unprinted or printed in a
// period, added to the list one at a time.
class TF_Impressao_Cheque_Adiciona_Bremora : public TF_Single_Form {
    UI_CLASS(TF_Impressao_Cheque_Adiciona_Bremora, TF_Single_Form)
public:
    TF_Impressao_Cheque_Adiciona_Bremora(ui::TComponent *AOwner, TF_Impressao_Cheque_Bremora *tela);
    ui::TRadioGroup *rg_tipo = nullptr;   // "Não Impressos", "Impressos"
    ui::TcxDateEdit *de_inicial = nullptr, *de_final = nullptr;
    ui::TSpeedButton *b_executa = nullptr, *B_OK = nullptr, *B_Cancela = nullptr;
    ui::TDBGrid *DBGrid1 = nullptr;
    data::TQuery Q_Cheques;
    data::TDataSource DS_Cheques;

    void rg_tipoClick(ui::TObject *Sender);
    void b_executaClick(ui::TObject *Sender);
    void B_OKClick(ui::TObject *Sender);

private:
    TF_Impressao_Cheque_Bremora *tela_;
    bool listou_ = false;
};

// "Modificar Cheque": the payee of a listed cheque.
class TF_Impressao_Cheque_Modifica_Bremora : public TF_Detail_Grid {
    UI_CLASS(TF_Impressao_Cheque_Modifica_Bremora, TF_Detail_Grid)
public:
    TF_Impressao_Cheque_Modifica_Bremora(ui::TComponent *AOwner, data::TDataSource *ds);
    ui::TDBEdit *db_documento = nullptr, *db_nominal = nullptr, *db_valor = nullptr;
};

// "Informe o número da cópia cheque...": the first copy number.
class TF_Impressao_Cheque_Bremora_Numero : public TFilter {
    UI_CLASS(TF_Impressao_Cheque_Bremora_Numero, TFilter)
public:
    explicit TF_Impressao_Cheque_Bremora_Numero(ui::TComponent *AOwner);
    ui::TEdit *ed_copia = nullptr;   // "Cópia"
    int Numero() const;
    void B_OKClick(ui::TObject *Sender) override;
};

extern TF_Impressao_Cheque_Bremora *F_Impressao_Cheque_Bremora;
