// The trip-monitoring sender over SOAP (integration layout 'R'): a company's
// settings, the cancellation of a trip at the delivery-monitoring service and
// the recording of each outcome on the load manifest (VORNA_VEN.ROMANEIO).
#pragma once

#include "platform/ui/RichEdit.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace ravex {
class Viagem;
}

namespace monitoramento {

// A company's settings of the service (VORNA_VEN.PARAMETROS), read at each call;
// the password goes only into the request, never into a copy, a text or a log.
struct ParametrosMonitoramento {
    QString url, usuario, senha, codigoCancelamento;
};

// The settings of a company that sends over SOAP; nullopt with mensagem empty
// when the company does not (monitoring off or another layout), nullopt with
// mensagem naming the first missing setting (address, login, password).
std::optional<ParametrosMonitoramento> LeParametrosMonitoramento(qint64 empresa, QString &mensagem);

// What a send or a cancellation gives its caller: Protocolo -1 when nothing was
// sent or the call failed, else the reply's Id; Mensagem empty for a company
// that does not send, a settings message, "Falha no envio do XML. Erro: ..." or
// the reply's Id, " - " and its message.
struct ResultadoMonitoramento {
    QString mensagem, xmlEnvio, xmlRetorno;
    qint64 protocolo = -1;
};

// Fills an empty trip from the load manifest romaneio (and its transshipment
// loads): the trip, one delivery per delivery place (the client's own for
// orders without one), each invoice once under its delivery, its items. Writes
// nothing. A manifest whose company, postal code, region or settings are
// missing leaves the trip empty. Throws data::Exception, naming the invoice and
// the item, for an item without a required value or an invoice of more than
// 255 items.
void MontarViagemMonitoramento(ravex::Viagem &viagem, qint64 romaneio);
// The four statements it runs, in its order, each bound to :ROMANEIO (for
// measuring them bare).
QStringList ConsultasViagemMonitoramento();

// Sends the load manifest romaneio of the company as a trip (ImportarViagem)
// with the request and reply copies; with gravar, records the outcome on the
// manifest. Nothing is sent when the trip cannot be built.
ResultadoMonitoramento EnviarViagemMonitoramento(qint64 empresa, qint64 romaneio, bool gravar);

// Asks the service to cancel the trip idViagem; with gravar, an accepted
// cancellation (Id > 0) is recorded on the load manifest whose key is
// identificador. A refused one changes nothing: the trip still lives at the
// service, so the manifest keeps its state.
ResultadoMonitoramento CancelarViagemMonitoramento(qint64 idViagem, const QString &identificador,
                                                   const QString &cnpj, qint64 empresa, bool gravar);

// A progress line of the sending in the caller's log (the e-document
// manager's: black at the start, green on success, red on failure): its
// colour, bold unless black, shown at once.
void ExibirLogMonitoramento(ui::TRichEdit &log, const QString &texto, ui::TColor cor);

// Records a send: both copies; when protocolo > 0 status 'A', the server's time,
// the database user and the protocol; else status 'P' and those three cleared.
void GravarEnvioMonitoramento(const QString &xmlEnvio, const QString &xmlRetorno, qint64 protocolo,
                              qint64 romaneio);
// Records an accepted cancellation (protocolo > 0): status 'C', the server's time
// and the database user; a refused one records nothing.
void GravarCancelamentoMonitoramento(qint64 protocolo, qint64 romaneio);

} // namespace monitoramento
