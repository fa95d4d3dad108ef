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

// A CMC-7 reader's port at the reader's defaults (COM2, 2400 bits per
// second, seven data bits, one stop bit, no parity, no flow control), the
// packets framed for CMC-7 lines, and the lamp with its hints.
void PreparaLeitorCMC7(serial::TComPort &porta, serial::TComDataPacket &pacote, serial::TComLed &lampada);
// The port by the workstation's reader settings for `empresa` (the row of
// VORNA_PCP.PARAMETRO_BALANCA of the company and the upper-cased station
// name): without a row, or with a reader that is not a serial one ('S'),
// nothing more; else the port (closed first when open) set by the row,
// framed for CMC-7 lines and opened. `fechaAntes`: the port is closed before
// the settings are read, so it stays closed without them. Any failure shows
// `falha` (error); with `motivoDaPorta`, followed by what the port refused (a
// setting the system cannot take, a port that does not open).
void ConfiguraLeitorCMC7(serial::TComPort &porta, serial::TComDataPacket &pacote, const QVariant &empresa,
                         bool fechaAntes, const QString &falha, bool motivoDaPorta = false);
// The port's set-up dialog ("&Leitor"): the port closed while it shows, then
// opened; failures are left unsaid.
void AjustaPortaLeitor(serial::TComPort &porta);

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
