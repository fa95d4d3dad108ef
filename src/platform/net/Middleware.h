// The address and client settings of the e-document middleware, shared by
// every caller that talks to it (the e-document manager, the taxpayer
// registry lookup).
#pragma once

#include "platform/net/Http.h"

#include <QString>

namespace net {

// The middleware's base address: scheme + "://" + host + ":" + port. The
// scheme is "http" unless ERP_EDOC_ESQUEMA says "https"; a host that already
// holds its scheme ("http://..." or "https://...") keeps it.
QString EnderecoMiddleware(const QString &host, const QString &porta);

// One deadline for each request (ERP_EDOC_PRAZO in ms, 30000 by default), the
// answer capped, and the further CA file for https (ERP_EDOC_CA).
HttpOptions OpcoesMiddleware();

} // namespace net
