// "erp-host cep --cep NNNNNNNN | --endereco TEXTO --uf UF [--municipio M]
// [--bairro B]": asks the postal-code service (ERP_CEP_URL, ERP_CEP_CHAVE,
// ERP_CEP_TEMPO_MS, ERP_CEP_CA) as the entity screens do and prints each
// address found; a failure prints its cause and ends with 1. Nothing is
// written: the screens keep what they look up.
#include "erp-host/HostCommands.h"

#include "entities/core/ServicoCEP.h"
#include "platform/data/Data.h"

namespace host {
namespace {

QString Argumento(const QStringList &args, const QString &nome) {
    const int i = args.indexOf(nome);
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : QString();
}

int cepCmd(HostContext &, const QStringList &args) {
    const QString cep = Argumento(args, "--cep").remove('-').trimmed();
    const QString endereco = Argumento(args, "--endereco").trimmed();
    const QString uf = Argumento(args, "--uf").trimmed().toUpper();
    if (cep.isEmpty() == endereco.isEmpty() || (!endereco.isEmpty() && uf.isEmpty())) {
        Say("uso: erp-host cep --cep NNNNNNNN | --endereco TEXTO --uf UF [--municipio M] [--bairro B]");
        return 2;
    }
    try {
        const QList<servicocep::Endereco> lista =
            cep.isEmpty() ? servicocep::ConsultaEndereco(endereco, Argumento(args, "--bairro"),
                                                         Argumento(args, "--municipio"), uf, 50)
                          : servicocep::ConsultaCep(cep);
        if (lista.isEmpty()) {
            Say(QStringLiteral("Nenhum endereço encontrado."));
            return 1;
        }
        for (const servicocep::Endereco &e : lista)
            Say(QStringLiteral("%1 %2, %3 - %4/%5 (IBGE %6)")
                    .arg(e.cep, e.endereco, e.bairro, e.nome_munic, e.uf, e.cod_munic));
        return 0;
    } catch (const data::Exception &e) {
        Say(QStringLiteral("FALHOU: ") + e.Message());
        return 1;
    }
}

const bool registrado = RegisterCommand(
    "cep", "cep --cep NNNNNNNN | --endereco TEXTO --uf UF: consulta o serviço de CEP", cepCmd);

} // namespace
} // namespace host
