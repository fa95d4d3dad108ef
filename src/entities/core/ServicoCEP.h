// The postal-code service's calls (ConsultaCep, ConsultaEndereco of the
// IKTWCep interface). Address, access key and time limit come from the
// installation's settings ERP_CEP_URL, ERP_CEP_CHAVE and ERP_CEP_TEMPO_MS
// (ERP_CEP_CA: further trusted authorities); a call without an address fails
// before any request.
#pragma once

#include "platform/data/Data.h"

#include <QList>
#include <QString>

namespace servicocep {

// One CepStruct of the service's answer.
struct Endereco {
    QString cod_munic, cep, endereco, uf, nome_munic, bairro;
};

// Raised for every failure of a call (no address set, communication, fault,
// a reply that is not the service's or holds values out of their form).
class EServicoCEP : public data::Exception {
public:
    using data::Exception::Exception;
};

QList<Endereco> ConsultaCep(const QString &cep);
QList<Endereco> ConsultaEndereco(const QString &endereco, const QString &bairro, const QString &municipio,
                                 const QString &uf, int limite);

// The connection description the service receives: only the database user.
QString InfoSessao();

} // namespace servicocep
