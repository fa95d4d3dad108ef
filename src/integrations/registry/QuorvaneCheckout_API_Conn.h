// The card checkout's connection module: a connection of its own, APIs of
// the registry addressed by key, the five methods, Basic or bearer
// authentication, and a substitute reply for a payment link the service no
// longer knows.
#pragma once

#include "integrations/registry/Registro.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <functional>

namespace integracoes {

enum class TAutenticacao { BASIC = 0, OAUTH2 = 1 };

// What a caller reads of a reply of success: raises (net::RespostaIlegivel)
// when the reply lacks it.
using LeituraResposta = std::function<void(const QJsonObject &)>;

class TQuorvaneCheckoutConn {
public:
    TQuorvaneCheckoutConn();
    ~TQuorvaneCheckoutConn();
    TQuorvaneCheckoutConn(const TQuorvaneCheckoutConn &) = delete;
    TQuorvaneCheckoutConn &operator=(const TQuorvaneCheckoutConn &) = delete;

    // The module's connection, connected on first use ("Não foi possível
    // conectar ao banco de dados." without a shared connection to copy).
    data::TDatabase &FDConnection() { return conexao_.Conecta(); }

    // A resource of that name (ignoring case) under the API of that key, whose URL is set.
    bool RecursoHabilitado(const QString &AIdAPI, const QString &ANomeRecurso);
    // The resource's service path, else ANomeRecurso; AIdAPI must be an integer.
    QString RetornaNomeServico(const QString &AIdAPI, const QString &ANomeRecurso);

    // Sends AJson (also with GET and DELETE) to URL + "/" + AServico [+ "/" +
    // AParametro] of the API AIdAPI. "OK" when the exchange succeeded, else
    // the error object, whose message is "Erro ao executar " and the cause;
    // the reply body in AJsonRetorno, the status in AStatusCode. Logged under
    // ARecurso when it is registered for the API. With ALeitura, the reply of
    // success must be one JSON object that carries no error member and that
    // ALeitura reads without raising (it checks what the caller reads):
    // otherwise the exchange failed (pending log row). Never raises.
    QString RequestJson(const QString &AIdAPI, const QString &AOperacao, const QString &AServico,
                        const QString &ARecurso, const QString &Aid_integracao, const JsonOrdenado &AJson,
                        const QString &AParametro, int &AStatusCode, QString &AJsonRetorno,
                        const QString &AMetodoLog, TAutenticacao AAutenticacao, bool AVerificaVigencia,
                        bool ADataVigente, const LeituraResposta &ALeitura = {});

    // The clock of the substitute reply (the real UTC instant).
    std::function<QDateTime()> Agora = [] { return QDateTime::currentDateTimeUtc(); };

    // The reply that stands for a vanished link: its payment "EXPIRED", price "0".
    QString RetornaJsonExpirado() const;

private:
    void GravaLogIntegracao(const QString &AIdAPI, const QString &ARecurso, const QString &ALetraLog, int AStatus,
                            const QString &AChave, const QString &AEnvio, const QString &ARetorno);

    ConexaoIntegracao conexao_;
    net::HttpClient http_;
};

// An integer key given as text; "'x' não é um valor inteiro válido" otherwise.
qint64 ChaveInteira(const QString &texto);

} // namespace integracoes
