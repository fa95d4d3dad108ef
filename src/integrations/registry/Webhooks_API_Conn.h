// The webhook connection module: a connection of its own for the integration
// log, an HTTP client, and the generic JSON request to an API of the registry
// named by its name.
#pragma once

#include "integrations/registry/Registro.h"

#include <QHash>
#include <QString>

namespace integracoes {

class TConexao {
public:
    // Opens the module's own connection with the shared connection's
    // parameters; a failure raises out of the creation.
    TConexao();
    ~TConexao();
    TConexao(const TConexao &) = delete;
    TConexao &operator=(const TConexao &) = delete;

    // A resource of that name (ignoring case) under an API whose name
    // contains ANomeApi (upper case) and whose URL is set; shared connection.
    bool RecursoHabilitado(const QString &ANomeApi, const QString &ANomeRecurso);
    // The resource's service path; ANomeRecurso itself when there is none.
    QString RetornaNomeServico(const QString &ANomeApi, const QString &ANomeRecurso);
    QString RetornaOperacao(const QString &AOperacao) const { return integracoes::RetornaOperacao(AOperacao); }
    JsonOrdenado RetornaHeadJson(const QString &ADocumento, const QString &AOperacao,
                                 const QString &Aid_integracao) const {
        return integracoes::RetornaHeadJson(ADocumento, AOperacao, Aid_integracao);
    }

    // Sends AJson to URL + "/" + AServico of the API named ANomeApi (method by
    // the first letter of AOperacao), logs the exchange under the operation
    // word of AMetodoLog and the key Aid_integracao, and returns the reply;
    // with AJsonRetorno "N" only "OK" for a reply whose "status" is "OK".
    // Only such a reply logs the exchange as done. Raises the failure's
    // message (its cause named, every secret masked) after logging it; an
    // HTTP error status returns the error object naming the status and the
    // service's words instead.
    QString RequestJson(const QString &ANomeApi, const QString &AOperacao, const QString &AServico,
                        const QString &Aid_integracao, const JsonOrdenado &AJson, int &AStatusCode,
                        const QString &AMetodoLog, const QString &AJsonRetorno);

private:
    QString RetornaNomeRecurso(const QString &ANomeApi, const QString &AServico);
    void GravaLogIntegracao(const QString &AServico, const QString &ALetraLog, int AStatus, const QString &AChave,
                            const QString &AEnvio, const QString &ARetorno, const QString &ANomeApi,
                            const QString &AMensagemErro);

    ConexaoIntegracao conexao_;
    net::HttpClient idHTTP_;
    // Read once for the module's business operation: the APIs by name and
    // the log's resource of each API and service path (0: none).
    struct DadosApi {
        bool semUrl = true;
        QString url, usuario, senha;
    };
    QHash<QString, DadosApi> apis_;
    QHash<QString, qint64> recursos_;
};

} // namespace integracoes
