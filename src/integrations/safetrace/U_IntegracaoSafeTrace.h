// The beef-traceability sender's settings and its failure notice.
#pragma once

#include "integrations/safetrace/WSIntegracaoSafeTrace.h"
#include "platform/ui/RichEdit.h"

#include <QString>
#include <QVariant>

namespace safetrace {

// A company's settings of the service (VORNA_VEN.PARAMETROS); the password
// goes only to the sending library, never into a text or a log.
struct ParametrosSafeTrace {
    qint64 empresa = 0;
    bool integra = false;
    QString url, usuario, senha, destinatario;
    QVariant idAutoTexto; // null: the built-in notice
};

// Raises data::Exception naming the first missing setting (address, user,
// password, notice recipient), before anything is sent or recorded.
ParametrosSafeTrace LeParametrosSafeTrace(qint64 empresa);

// Stores the manifest's document (VORNA_VEN.SAFETRACE) and each order's own
// (VORNA_VEN.SAFETRACE_PEDIDO, by the order's key): a row already there gets
// the document, the database time and user; else a new row, 'E'. Returns the
// key of the manifest's row. A failure: "Erro na gravação do XML de
// Integração Safe Trace " and the cause.
qint64 GravaXMLSafeTrace(qint64 sequencialRomaneio, const romaneio &r);

// Sends the stored documents of one order (VORNA_VEN.SAFETRACE_PEDIDO) whose
// own client subscribes the service, on a database session of its own (the
// shared connection's parameters, the application's role, the national
// settings and the session's company, 1 when it has none), one call of the
// sending plug-in per document with the settings' address and credentials.
// The answers joined with ", ", empty when there was none; the number of
// documents sent in enviados when given.
QString EnviaXMLPedidoSafeTrace(const ParametrosSafeTrace &p, qint64 pedido, int *enviados = nullptr);

// Sends a load manifest's orders to the service when the company sends
// (INTEGRA_SAFE_TRACE 1; else returns at once): the settings read first (a
// missing one raises before anything is stored); then each order of the
// manifest whose client takes part, through its client group, is built as a
// manifest of its own (its document left in xml), stored when grava is set
// and its stored document sent; the manifest's row becomes 'E' with the send
// date and user after each order whose document went. The first failure
// stops the manifest: the row becomes 'P', the failure notice is written and
// "Falha no envio do XML. Erro: " and the cause raised.
void EnviarRomaneioSafeTrace(QString &xml, bool grava, qint64 empresa, qint64 romaneio);

// Writes the notice of a manifest whose sending failed: the automatic text
// and its process (sender, subject, body), else the built-in subject and body,
// the body followed by the library's last answer and every
// "<SEQUENCIAL_ROMANEIO>" (any case) replaced by the manifest's key; one row
// of VORNA.NOTIFICACAO for the settings' recipient, table
// "VORNA_VEN.SAFETRACE", key the manifest's traceability row. A failure is
// shown ("Erro ao gerar Notificação. Erro: ...") and false returned.
bool NotificaFalhaSafeTrace(const ParametrosSafeTrace &p, qint64 romaneio, qint64 idSafeTrace,
                            const QString &ultimaResposta);

// A progress line of the sending in the caller's log: its colour, bold unless
// black, shown at once.
void ExibirLogSafeTrace(ui::TRichEdit &log, const QString &texto, ui::TColor cor);

} // namespace safetrace
