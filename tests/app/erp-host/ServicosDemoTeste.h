// The demo registry's services moved to a free port of the loopback address
// for this test run, and erp-host's steps told where fake-services is, so
// runs side by side never meet on the demo's own port.
#pragma once

#include "support/TestDb.h"

#include <QTcpServer>

namespace teste {

// Returns the port now in the registry (0 when none was free).
inline quint16 ServicosDemoEmPortaLivre() {
    QTcpServer livre;
    if (!livre.listen(QHostAddress::LocalHost, 0)) return 0;
    const quint16 porta = livre.serverPort();
    livre.close();
    testdb::Exec("UPDATE vorna_mat.integracao_api SET url = replace(url, ':8443/', ':' || $1 || '/')",
                 {QString::number(porta)});
    qputenv("ERP_FAKE_SERVICES", ERP_BINARY_DIR "/fake-services");
    return porta;
}

} // namespace teste
