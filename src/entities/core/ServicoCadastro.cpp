#include "entities/core/ServicoCadastro.h"

namespace servicocadastro {

QByteArray Consulta(const QString &, const QString &) {
    throw EServicoCadastro(QStringLiteral("Consulta de cadastro não configurada."));
}

} // namespace servicocadastro
