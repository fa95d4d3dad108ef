// TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro ("Adicionar
// Cheques"): finds open received cheques by key, bank data, client, due-date
// period or bar code; "&OK" adds the ticked ones to key list 9, the cheques
// chosen for the write-off. Key list 1 holds the current search's finds.
// The workstation's CMC-7 reader fills the bank data or the bar code.
#pragma once

#include "frame/forms/C_Filter.h"
#include "platform/data/Data.h"
#include "platform/ui/CxEdits.h"
#include "platform/ui/Ui.h"

#include <functional>

namespace serial {
class TComPort;
class TComDataPacket;
class TComLed;
} // namespace serial

class TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro : public TFilter {
    UI_CLASS(TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro, TFilter)
public:
    explicit TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro(ui::TComponent *AOwner);

    enum Modo { mChave, mNumeroCheque, mCliente, mPeriodo, mCodigoBarras };

    ui::TRadioButton *rbChave, *rbNumeroCheque, *rbCliente, *rbPeriodo, *rbCodigoBarras;
    ui::TEdit *Edit1, *Edt_Banco, *Edt_Agencia, *Edt_Conta, *Edt_Cheque, *Edt_Cliente, *Edit8;
    ui::TcxDateEdit *Edt_DataInicio, *Edt_DataFinal;
    ui::TSpeedButton *b_cliente;
    ui::TLabel *Lbl_Cliente, *lblTotal;
    ui::TSpeedButton *SB_Leitor; // "&Leitor"
    serial::TComPort *ComPort;
    serial::TComDataPacket *ComDataPacket1;
    serial::TComLed *ComLed1;
    ui::TDBGrid *GridCheques;
    data::TQuery Q_ChequesTerceiro;
    data::TDataSource DS_ChequesTerceiro;

    double codigo_empresa = 0;
    double codigo_empresa_local = 0;
    int utiliza_leitor_cheque = 0;
    // Run after "&OK" added cheques to key list 9 (the caller reopens its list).
    std::function<void()> AoSelecionar;

    Modo ModoAtual() const;
    void FormShow(ui::TObject *Sender);
    void validarRadiosGroup(ui::TObject *Sender);
    void LimpaCampos();
    QString MontaSQLCheques(Modo modo) const;
    void Edit1Exit(ui::TObject *Sender);
    void Edt_ChequeExit(ui::TObject *Sender);
    void Edt_ClienteExit(ui::TObject *Sender);
    void Edt_DataFinalExit(ui::TObject *Sender);
    void Edit8Exit(ui::TObject *Sender);
    // The client lookup (also F3 in the client edit): the chosen code into
    // the edit, then its exit.
    void b_clienteClick(ui::TObject *Sender);
    // The port by the workstation's reader settings for the dialog's company
    // (closed when there are none or the reader is not a serial one).
    void configuraLeitor();
    void SB_LeitorClick(ui::TObject *Sender);
    // One reading: in mode "Número Cheque" the bank data and their search, in
    // mode "Código de Barras" the bar code and its search; dropped in the
    // other modes and while the dialog is not the active window.
    void ComDataPacket1Packet(ui::TObject *Sender, const QString &Str);
    // The tick of the current row, turned.
    void MarcaCheque();
    void B_OKClick(ui::TObject *Sender) override;
    void FormClose();

private:
    void AbreLista(const std::function<void(data::TQuery &)> &parametros = {});
    bool flagInicial_ = true;
};
