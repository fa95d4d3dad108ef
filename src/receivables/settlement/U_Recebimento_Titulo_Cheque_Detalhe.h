// TF_Recebimento_Titulo_Cheque_Detalhe: one post-dated cheque of a cheque
// settlement, typed or read from the workstation's CMC-7 reader, on the
// settlement screen's cheque query. Saved into the settlement's open
// transaction.
#pragma once

#include "frame/forms/C_DetailGrid2.h"
#include "platform/ui/Ui.h"

#include <QString>

namespace serial {
class TComPort;
class TComDataPacket;
class TComLed;
} // namespace serial

namespace recebimento {
// The parts of a cleaned CMC-7 line: bank (characters 1 to 3), agency (4 to
// 7), cheque number (12 to 17) and account (24 to 29).
struct PartesCheque {
    QString banco, agencia, cheque, conta;
};
PartesCheque PartesCMC7Limpo(const QString &limpo);
} // namespace recebimento

class TF_Recebimento_Titulo_Cheque_Detalhe : public TF_DetailGrid2 {
    UI_CLASS(TF_Recebimento_Titulo_Cheque_Detalhe, TF_DetailGrid2)
public:
    explicit TF_Recebimento_Titulo_Cheque_Detalhe(ui::TComponent *AOwner);
    ~TF_Recebimento_Titulo_Cheque_Detalhe() override;

    ui::TDBEdit *DBEdit1;            // bank
    ui::TSpeedButton *b_banco;
    ui::TLabel *Label_Banco;
    ui::TDBEdit *DBEdit7;            // agency
    ui::TDBEdit *DBEdit2;            // account
    ui::TDBEdit *DBEdit3;            // cheque number
    ui::TDBEdit *DBEdit9;            // amount
    ui::TDBEdit *DBEdit5;            // "Portador"
    ui::TDBEdit *DBEdit12;           // kind
    ui::TSpeedButton *B_Especie;
    ui::TLabel *Label_Especie;
    ui::TDBEdit *DBEdit4;            // "Código Barra"
    ui::TSpeedButton *B_CodigoBarra;
    ui::TDBDateEdit *DBDateEdit1;    // "Vencimento Original"
    ui::TDBDateEdit *DBDateEdit2;    // "Vencimento"
    ui::TLabel *Label_Cliente, *Label_Empenho, *LblEmpenho;
    serial::TComPort *ComPort = nullptr;
    serial::TComDataPacket *ComDataPacket1 = nullptr;
    serial::TComLed *ComLed1 = nullptr;
    ui::TSpeedButton *B_Porta;       // "Configurar"

    int utiliza_leitor_cheque = 0;
    QString tipo_leitor;             // the workstation's reader kind ('S', 'L', ...)

    void ConfiguraLeitor();
    // One reading (from the port only while this dialog is the active window).
    void ComDataPacket1Packet(const QString &leitura, bool digitada = false);
    void DBEdit4Exit(ui::TObject *Sender);
    void B_CodigoBarraClick(ui::TObject *Sender);
    void B_PortaClick(ui::TObject *Sender);
    void DBEdit1Exit(ui::TObject *Sender);
    void DBDateEdit1Exit(ui::TObject *Sender);
    void DBDateEdit2Exit(ui::TObject *Sender);
    void FormShow(ui::TObject *Sender) override;
    void B_GravaClick(ui::TObject *Sender) override;
    // Into the settlement's open transaction, never committed.
    void Grava() override;

private:
    bool lendo_ = false;   // a reading in progress (it moves the focus off the line)
};

extern TF_Recebimento_Titulo_Cheque_Detalhe *F_Recebimento_Titulo_Cheque_Detalhe;
