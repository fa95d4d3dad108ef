/*
 * Translates a database row of text and numbers into the fields of a serial port, and sets the
 * marks that cut a reader's characters into readings. Nothing reaches the device here: the caller
 * opens the port, or applies the settings, afterwards.
 */
#include "platform/serial/ParametrosLeitor.h"

#include "platform/serial/ComPort.h"

namespace serial {

namespace {
// Compares key by key because QVariantMap looks names up by exact case. A missing column gives an
// empty QVariant, which reads as 0 or as empty text.
QVariant Coluna(const QVariantMap &linha, const char *nome) {
    for (auto it = linha.begin(); it != linha.end(); ++it)
        if (it.key().compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return it.value();
    return {};
}
} // namespace

void AplicaParametrosLeitor(TComPort &porta, const QVariantMap &linha) {
    porta.Port = Coluna(linha, "porta_leitor").toString();
    // A missing or unreadable speed reads as 0 and matches no case.
    switch (Coluna(linha, "bits_segundos_leitor").toInt()) {
    case 2400: porta.BaudRate = br2400; break;
    case 4800: porta.BaudRate = br4800; break;
    case 9600: porta.BaudRate = br9600; break;
    case 14400: porta.BaudRate = br14400; break;
    case 19200: porta.BaudRate = br19200; break;
    case 38400: porta.BaudRate = br38400; break;
    default: break;   // the port keeps its speed
    }
    switch (Coluna(linha, "bits_dados_leitor").toInt()) {
    case 5: porta.DataBits = dbFive; break;
    case 6: porta.DataBits = dbSix; break;
    case 7: porta.DataBits = dbSeven; break;
    case 8: porta.DataBits = dbEight; break;
    default: break;
    }
    const QVariant parada = Coluna(linha, "bits_parada_leitor");
    // The decimal comma becomes a point, so "1,5" and "1.5" both give sbOne5StopBits, a setting
    // that TComPort refuses when it opens.
    const QString p = parada.isNull() ? QString() : parada.toString().trimmed().replace(',', '.');
    porta.StopBits = p == QLatin1String("1") ? sbOneStopBit
                     : p == QLatin1String("1.5") ? sbOne5StopBits
                                                 : sbTwoStopBits;
    // The words are those of the set-up dialog's list, compared exactly, with case and accent.
    const QString paridade = Coluna(linha, "paridade_leitor").toString();
    porta.Parity = paridade == QStringLiteral("Nenhum") ? prNone
                   : paridade == QStringLiteral("Par")  ? prEven
                   : paridade == QStringLiteral("Ímpar") ? prOdd
                   : paridade == QStringLiteral("Marca") ? prMark
                                                        : prSpace;
    const QString fluxo = Coluna(linha, "controle_fluxo_leitor").toString();
    // Other text leaves the flow control as it was; a row cannot ask for fcCustom.
    if (fluxo == QStringLiteral("Nenhum")) porta.FlowControl = fcNone;
    else if (fluxo == QStringLiteral("Hardware")) porta.FlowControl = fcHardware;
    else if (fluxo == QStringLiteral("Software")) porta.FlowControl = fcSoftware;
}

void AplicaEnquadramento(TComDataPacket &pacote, TipoLeitor tipo) {
    if (tipo == TipoLeitor::CodigoBarras) {
        // Cleared because the packet may still carry the start mark of a cheque reader, and would
        // wait for it.
        pacote.StartString.clear();
        pacote.StopString = QStringLiteral("\r\n");
    } else {
        // Characters 2 and 3 enclose the line together with the printable marks, so 2 "<" 123 ":"
        // 3 yields 123.
        pacote.StartString = QString(QChar(2)) + QLatin1Char('<');
        pacote.StopString = QString(QLatin1Char(':')) + QChar(3);
    }
}

} // namespace serial
