// A cheque on the cheque printer of the workstation, by the printer's brand:
// BEMATECH and SCHALTER through their makers' drivers, TSP by its control
// sequences written to the port. The drivers are interfaces: where the
// maker's library is not installed the call says so and prints nothing.
#pragma once

#include "platform/data/Currency.h"

#include <QDate>
#include <QString>

#include <memory>

struct TParametrizacaoImpressoraCheque {
    QString MarcaImpressora;   // "BEMATECH", "SCHALTER", "TSP"; compared exactly
    QString PortaImpressao;    // "COM1", a device path
};

// The cheque of one bank movement, as the printers take it.
struct DadosChequeImpressora {
    int codigoBanco = 0;
    QString digitoImpressoraCheque;   // the bank's code in the TSP printer's table
    QString nominal;
    QDate data;
    QDate dataVencimento;             // the date the cheque is good for, when set
    data::Currency valor;
};

// The BEMATECH driver's two calls and their results.
class IDriverBematech {
public:
    virtual ~IDriverBematech() = default;
    // 0: the port could not be opened.
    virtual int IniciaPorta(const QByteArray &porta) = 0;
    // 0: communication failure; -2: invalid parameter; -3: bank unknown to the
    // driver; other values: printed. Empty texts go as null pointers.
    virtual int ImprimeCheque(const QByteArray &banco, const QByteArray &valor, const QByteArray &nominal,
                              const QByteArray &cidade, const QByteArray &data, const QByteArray &mensagem) = 0;
};

// The SCHALTER driver's calls, in the order a cheque needs them.
class IDriverSchalter {
public:
    virtual ~IDriverSchalter() = default;
    virtual void ChangePort(int indice) = 0;
    virtual void SendBank(const QByteArray &banco) = 0;
    virtual void SendCity(const QByteArray &cidade) = 0;
    virtual void SendDate(int zero, const QByteArray &dia, const QByteArray &mes, const QByteArray &ano) = 0;
    virtual void SendName(const QByteArray &nominal) = 0;
    // 0: communication failure.
    virtual int SendValor(const QByteArray &valor14) = 0;
};

// The drivers this installation has; nullptr where the maker's library is
// missing. Tests put recording fakes in their place.
struct DriversCheque {
    IDriverBematech *bematech = nullptr;
    IDriverSchalter *schalter = nullptr;
};
DriversCheque &DriversInstalados();

// Prints the cheque. `cidade` is the city of the company the cheque is
// issued from. Messages go through the dialogs service, one at a time; a TSP
// port that is not an existing device raises data::Exception.
void ImprimeChequeNaImpressora(const TParametrizacaoImpressoraCheque &impressora, const DadosChequeImpressora &cheque,
                               const QString &cidade, DriversCheque &drivers = DriversInstalados());

// The pieces a TSP printer receives for a cheque, in order.
QList<QByteArray> SequenciasTsp(const DadosChequeImpressora &cheque, const QString &cidade);
