// The taxpayer-registry query of the e-document middleware: the answer
// (retConsCad) for a CNPJ in one state, from the day's cache or by one
// request. The middleware's address, group, user and password are the
// e-document parameters of the session's company (VORNA_NFE.PARAMETROS).
#pragma once

#include "platform/data/Data.h"

#include <QByteArray>
#include <QString>

namespace servicocadastro {

class EServicoCadastro : public data::Exception {
public:
    using data::Exception::Exception;
};

// The registry's answer; raises EServicoCadastro when the company has no
// parameters, the CNPJ or state is not one, or the request fails.
QByteArray Consulta(const QString &cnpj, const QString &uf);

// The 27 state codes a lookup may name.
const QStringList &Estados();

} // namespace servicocadastro
