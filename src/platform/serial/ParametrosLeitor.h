// The settings of a workstation's serial reader (a row of
// VORNA_PCP.PARAMETRO_BALANCA) applied to its port, and the framing of the
// readers' readings.
#pragma once

#include <QVariantMap>

namespace serial {

class TComPort;
class TComDataPacket;

// Column names in any case. Applies port name, speed, data bits, stop bits,
// parity and flow control by the row; what the row leaves out of range
// keeps the port's.
void AplicaParametrosLeitor(TComPort &porta, const QVariantMap &linha);

enum class TipoLeitor { CodigoBarras, CMC7 };
// The framing of a reader's readings: CR LF after a bar code; STX "<" ...
// ":" ETX around a CMC-7 line.
void AplicaEnquadramento(TComDataPacket &pacote, TipoLeitor tipo);

} // namespace serial
