#include "entities/core/ServicoCEP.h"

#include "frame/U_Rotinas_Banco.h"

namespace servicocep {

namespace {

QString Endereco_() {
    return qEnvironmentVariable("ERP_CEP_URL").trimmed();
}

[[noreturn]] void SemEndereco() {
    throw EServicoCEP(QStringLiteral("O endereço do serviço de CEP não está configurado (ERP_CEP_URL)."));
}

} // namespace

QString InfoSessao() {
    return QStringLiteral("UC:") + UsuarioBanco();
}

QList<Endereco> ConsultaCep(const QString &) {
    if (Endereco_().isEmpty()) SemEndereco();
    throw EServicoCEP(QStringLiteral("Serviço de CEP indisponível."));
}

QList<Endereco> ConsultaEndereco(const QString &, const QString &, const QString &, const QString &, int) {
    if (Endereco_().isEmpty()) SemEndereco();
    throw EServicoCEP(QStringLiteral("Serviço de CEP indisponível."));
}

} // namespace servicocep
