// The workstation's CMC-7 cheque reader: its port at the reader's defaults,
// opened by the workstation's reader settings, and the port's set-up dialog.
// Every screen that reads cheques sets its reader up here.
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace serial {

class TComPort;
class TComDataPacket;
class TComLed;

// The port at the reader's defaults (COM2, 2400 bits per second, seven data
// bits, one stop bit, no parity, no flow control), the packets framed for
// CMC-7 lines, and the lamp with its hints.
void PreparaLeitorCMC7(TComPort &porta, TComDataPacket &pacote, TComLed &lampada);
// The serial reader settings of a workstation (`estacao`, any case) of
// `empresa`: its row of VORNA_PCP.PARAMETRO_BALANCA, column by column; empty
// without a row or with a reader that is not a serial one ('S').
QVariantMap ParametrosLeitorSerial(const QVariant &empresa, const QString &estacao);
// The port by the workstation's settings: without them nothing more; else
// the port (closed first when open) set by the row, framed for CMC-7 lines
// and opened. `fechaAntes`: the port is closed before the settings are read,
// so it stays closed without them. Any failure shows `falha` (error); with
// `motivoDaPorta`, followed by what the port refused (a setting the system
// cannot take, a port that does not open).
void ConfiguraLeitorCMC7(TComPort &porta, TComDataPacket &pacote, const QVariant &empresa, const QString &estacao,
                         bool fechaAntes, const QString &falha, bool motivoDaPorta = false);
// The port's set-up dialog: the port closed while it shows, then opened;
// failures are left unsaid.
void AjustaPortaLeitor(TComPort &porta);

} // namespace serial
