// The cheque reader of the write-off dialog: the CMC-7 line of one of the
// company's own cheques, read on the workstation's serial reader or typed,
// chooses the paying account of the cheque's bank, agency and account.
#pragma once

#include "platform/ui/Ui.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace serial {
class TComPort;
class TComDataPacket;
class TComLed;
} // namespace serial

class TF_Pagamento_Titulo_Novo_Baixa;

// The parts of a CMC-7 reading (1-based positions 1-3, 4-7, 13-18 and 26-31).
struct LeituraCMC7 {
    QString banco, agencia, cheque, conta;
};
LeituraCMC7 PartesCMC7(const QString &leitura);

// The accounts of the companies the user may see whose bank and agency are
// the reading's and whose number (with or without its check digit) ends in
// the reading's six account digits: their keys and numbers, by key.
struct ContaDaLeitura {
    qint64 chave = 0;
    QString numero;
};
QList<ContaDaLeitura> ContasDaLeitura(const LeituraCMC7 &l);

class TLeitorChequeBaixa : public ui::TComponent {
    UI_CLASS(TLeitorChequeBaixa, ui::TComponent)
public:
    // Buttons and lamp on `pai` from (x, y).
    TLeitorChequeBaixa(TF_Pagamento_Titulo_Novo_Baixa *dialogo, ui::TWinControl *pai, int x, int y);
    // Closes the port (the dialog is freed when it closes).
    ~TLeitorChequeBaixa() override;

    serial::TComPort *ComPort = nullptr;
    serial::TComDataPacket *ComDataPacket1 = nullptr;
    serial::TComLed *ComLed1 = nullptr;
    ui::TSpeedButton *B_Porta = nullptr;         // "&Leitor"
    ui::TSpeedButton *b_CodBarManual = nullptr;  // "CodBar &Manual"
    int utiliza_leitor_cheque = 0;

    // When the dialog shows: with the installation's reader and a type other
    // than 'T', the buttons and the lamp, and the port opened by the
    // workstation's settings; otherwise all hidden.
    void Prepara(const QString &tipoBaixa);
    void ConfiguraLeitor();
    void B_PortaClick(ui::TObject *Sender);
    void b_CodBarManualClick(ui::TObject *Sender);
    // One reading: the account of the cheque into the payment. A reading
    // from the port is dropped while the dialog is not the active window.
    void ComDataPacket1Packet(const QString &leitura, bool digitada = false);

private:
    TF_Pagamento_Titulo_Novo_Baixa *dialogo_;
};
