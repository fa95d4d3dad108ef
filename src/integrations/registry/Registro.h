// The integration registry shared by the REST connection modules: the error
// object that stands in for a reply, the situation of a request from its HTTP
// status, the method letters, the connection of their own, the capture of
// each exchange (secrets masked) and the writer of the log rows.
#pragma once

#include "integrations/registry/JsonOrdenado.h"
#include "platform/data/Data.h"
#include "platform/net/Http.h"
#include "platform/net/Resposta.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace integracoes {

// {"errorCode":"404","status":"Erro","message":<mensagem>}: "404" whatever
// the error was.
QString RetornaJsonErro(const QString &mensagem);

// The substitute codes of a logged request that got no usable status: a
// refused connection, an answer that does not say what is read of it.
constexpr int kStatusConexaoRecusada = 10061;
constexpr int kStatusRespostaInvalida = 10090;

// What a logged request leaves, from its HTTP status (or a substitute code).
struct SituacaoIntegracao {
    QString situacao;       // the log row's SITUACAO
    QString ultimaMensagem; // the resource's ULTIMA_MENSAGEM
    int pendente = 1;       // the log row's RESOLVE_INTEGRACAO
};
SituacaoIntegracao SituacaoDoStatus(int status);
// The code a failed call leaves on its log row: the HTTP status of a refusal,
// else the substitute code of its kind (0 when it has none).
int StatusDaFalha(const std::exception &e);

// The first letter of an operation: 'I' POST "INCLUSÃO", 'U' PUT "ALTERAÇÃO",
// 'G' GET "CONSULTA", 'D' DELETE "EXCLUSÃO", any other PATCH "PATCH".
struct MetodoIntegracao {
    QByteArray http;
    QString identificador;
};
MetodoIntegracao RetornaMetodo(const QString &letra);

// "delete" for 'D', "insert" for 'I', "update" for any other letter.
QString RetornaOperacao(const QString &AOperacao);
// {"documento":..,"operacao":..,"id_integracao":<number>}
JsonOrdenado RetornaHeadJson(const QString &ADocumento, const QString &AOperacao, const QString &Aid_integracao);

// An address as the registry stores it, without one trailing "/".
QString SemBarraFinal(const QString &url);

// The message naming the first empty one of a web service's address, login and
// password, in that order; empty when all three are given.
QString WebServiceNaoParametrizado(const QString &url, const QString &usuario, const QString &senha);

// The integrations' HTTP settings: ERP_INTEGRACAO_TEMPO_MS (the deadline of a
// call, 30000 when unset) and ERP_INTEGRACAO_CA (further trusted authorities).
net::HttpOptions OpcoesHttp();

// A JSON request: the body with its content type and the authorization
// header, every credential listed as a secret (never logged nor shown).
net::HttpRequest PedidoJson(const QByteArray &metodo, const QString &endereco, const QByteArray &corpo,
                            const QByteArray &autorizacao, const QStringList &segredos);

// A text bound for a log row or a message: each secret masked, and the values
// of the pairs that carry one ("access_token", "uuid", "senha", "token",
// "password", "client_secret") replaced by "****".
QByteArray MascaraParaLog(const QByteArray &texto, const QStringList &segredos);

// The exchange of the requests made on this thread while it lives, as the
// platform's hook hands it over (every secret of the request masked).
class CapturaTroca {
public:
    CapturaTroca();
    ~CapturaTroca();
    CapturaTroca(const CapturaTroca &) = delete;
    CapturaTroca &operator=(const CapturaTroca &) = delete;
    // The last exchange seen, if any.
    const std::optional<net::HttpExchange> &troca() const { return troca_; }

private:
    friend void RecebeTroca(const net::HttpExchange &);
    std::optional<net::HttpExchange> troca_;
    CapturaTroca *anterior_ = nullptr;
};

// A database connection of the module's own, with the shared connection's
// parameters (a password only through libpq's own means: ~/.pgpass,
// PGPASSWORD), the application's role and the national-language settings.
class ConexaoIntegracao {
public:
    // Where the parameters come from: the library's shared connection, or
    // that one and else the host holder's point-of-sale connection.
    enum class Fontes { Biblioteca, BibliotecaOuHost };
    explicit ConexaoIntegracao(const QString &nome, Fontes fontes = Fontes::Biblioteca);
    ~ConexaoIntegracao();
    data::TDatabase &db() { return *db_; }
    // Connects when not connected; "Não foi possível conectar ao banco de
    // dados." when there is no shared connection to copy.
    data::TDatabase &Conecta();

private:
    std::unique_ptr<data::TDatabase> db_;
    Fontes fontes_;
};

// "SELECT <name>.NEXTVAL ..."; any failure: "Sequence <name> não existe!".
qint64 ProximoSequencialLog(data::TDatabase &db, const QString &nome);

// Writes the log row in one statement. With `substitui`, earlier pending rows
// of the same resource, operation word and key point at the new one and the
// resource's pointer and last message are set only when none was pending;
// without it nothing is superseded and the resource is always set.
// The row carries the operation word of the log letter, the situation of the
// status, and the message (the reply when none is given).
void GravaLinhaLog(data::TDatabase &db, qint64 recurso, const QString &letraLog, int status, const QString &chave,
                   const QString &envio, const QString &retorno, const QString &mensagem, bool substitui);

} // namespace integracoes
