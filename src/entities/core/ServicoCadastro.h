// The taxpayer-registry query of the e-document middleware: the answer
// (retConsCad) for a CNPJ in one state, from the day's cache or by one
// request. The middleware's address and key are the e-document parameters
// of the current company (VORNA_NFE.PARAMETROS).
#pragma once

#include "platform/data/Data.h"

#include <QByteArray>
#include <QString>

namespace servicocadastro {

class EServicoCadastro : public data::Exception {
public:
    using data::Exception::Exception;
};

// The registry's XML answer; raises EServicoCadastro on any failure.
QByteArray Consulta(const QString &cnpj, const QString &uf);

} // namespace servicocadastro
