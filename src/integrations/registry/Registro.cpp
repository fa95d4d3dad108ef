#include "integrations/registry/Registro.h"

#include "frame/U_Global_Library.h"

#include <QRegularExpression>

#include <libpq-fe.h>

#include <atomic>

namespace integracoes {

QString RetornaJsonErro(const QString &mensagem) {
    return JsonOrdenado::Objeto()
        .Add("errorCode", "404")
        .Add("status", "Erro")
        .Add("message", mensagem)
        .ToString();
}

SituacaoIntegracao SituacaoDoStatus(int status) {
    const QString pendencias = QStringLiteral("Integração com pendências");
    if (status >= 200 && status <= 299) return {QStringLiteral("Integração Concluida"), QStringLiteral("Integração OK"), 0};
    if (status >= 300 && status <= 414) return {QStringLiteral("Integração Pendente (Cliente)"), pendencias, 1};
    if (status >= 500 && status <= 511) return {QStringLiteral("Integração Pendente (Servidor)"), pendencias, 1};
    if (status == kStatusConexaoRecusada)
        return {QStringLiteral("Conexão Recusada (Servidor não está online)"), QStringLiteral("Não Houve Integração"), 1};
    if (status == kStatusRespostaInvalida) return {QStringLiteral("Integração Pendente (Resposta inválida)"), pendencias, 1};
    return {QStringLiteral("ERRO DESCONHECIDO"), pendencias, 1};
}

int StatusDaFalha(const std::exception &e) {
    if (net::Ilegivel(e)) return kStatusRespostaInvalida;
    const auto *h = dynamic_cast<const net::EHttpError *>(&e);
    if (!h) return 0;
    switch (h->kind()) {
    case net::EHttpError::Kind::Status: return h->status();
    case net::EHttpError::Kind::Refused: return kStatusConexaoRecusada;
    default: return 0;
    }
}

MetodoIntegracao RetornaMetodo(const QString &letra) {
    switch ((letra.isEmpty() ? QChar() : letra.at(0).toUpper()).unicode()) {
    case 'I': return {"POST", QStringLiteral("INCLUSÃO")};
    case 'U': return {"PUT", QStringLiteral("ALTERAÇÃO")};
    case 'G': return {"GET", QStringLiteral("CONSULTA")};
    case 'D': return {"DELETE", QStringLiteral("EXCLUSÃO")};
    default: return {"PATCH", QStringLiteral("PATCH")};
    }
}

QString RetornaOperacao(const QString &AOperacao) {
    const QChar c = AOperacao.isEmpty() ? QChar() : AOperacao.at(0).toUpper();
    if (c == 'D') return QStringLiteral("delete");
    if (c == 'I') return QStringLiteral("insert");
    return QStringLiteral("update");
}

JsonOrdenado RetornaHeadJson(const QString &ADocumento, const QString &AOperacao, const QString &Aid_integracao) {
    return JsonOrdenado::Objeto()
        .Add("documento", ADocumento)
        .Add("operacao", AOperacao)
        .Add("id_integracao", JsonOrdenado::Numero(Aid_integracao));
}

QString SemBarraFinal(const QString &url) {
    return url.endsWith('/') ? url.chopped(1) : url;
}

QString WebServiceNaoParametrizado(const QString &url, const QString &usuario, const QString &senha) {
    if (url.trimmed().isEmpty()) return QStringLiteral("URL do webservice não está parametrizado!");
    if (usuario.trimmed().isEmpty()) return QStringLiteral("O Usuário do webservice não está parametrizado!");
    if (senha.trimmed().isEmpty()) return QStringLiteral("A Senha do webservice não está parametrizado!");
    return {};
}

net::HttpOptions OpcoesHttp() {
    net::HttpOptions o;
    bool ok = false;
    const int tempo = qEnvironmentVariable("ERP_INTEGRACAO_TEMPO_MS").trimmed().toInt(&ok);
    if (ok && tempo > 0) o.deadlineMs = tempo;
    o.caFile = qEnvironmentVariable("ERP_INTEGRACAO_CA").trimmed();
    return o;
}

net::HttpRequest PedidoJson(const QByteArray &metodo, const QString &endereco, const QByteArray &corpo,
                            const QByteArray &autorizacao, const QStringList &segredos) {
    net::HttpRequest pedido;
    pedido.method = metodo;
    pedido.url = QUrl(endereco);
    pedido.body = corpo;
    pedido.secrets = segredos;
    pedido.headers = {{"Content-Type", "application/json; charset=UTF-8"}, {"Authorization", autorizacao}};
    return pedido;
}

QByteArray MascaraParaLog(const QByteArray &texto, const QStringList &segredos) {
    static const QRegularExpression pares(
        R"re(("(?:access_token|refresh_token|uuid|senha|token|password|client_secret)"\s*:\s*)"(?:[^"\\]|\\.)*")re",
        QRegularExpression::CaseInsensitiveOption);
    QString s = QString::fromUtf8(net::MaskSecrets(texto, segredos));
    s.replace(pares, QStringLiteral("\\1\"****\""));
    return s.toUtf8();
}

// ---------------------------------------------------------------- capture

namespace {
thread_local CapturaTroca *capturaAtual = nullptr;
} // namespace

void RecebeTroca(const net::HttpExchange &x) {
    if (capturaAtual) capturaAtual->troca_ = x;
}

CapturaTroca::CapturaTroca() : anterior_(capturaAtual) {
    // The platform keeps one hook for the process: the registry's forwards
    // each exchange to the capture of the thread that made it.
    net::SetHttpHook(&RecebeTroca);
    capturaAtual = this;
}

CapturaTroca::~CapturaTroca() {
    capturaAtual = anterior_;
}

// ---------------------------------------------------------------- connection

namespace {

QString Aspas(const QString &v) {
    QString s = v;
    s.replace('\\', "\\\\").replace('\'', "\\'");
    return "'" + s + "'";
}

PGconn *Conectada(data::TDatabase *base) {
    try {
        return base ? base->EnsureConnected() : nullptr;
    } catch (const data::Exception &) {
        return nullptr;
    }
}

// The parameters of the first connection at hand (the library's shared one,
// then, when asked, the host holder's), its password left to libpq's own means.
QString ParametrosCompartilhados(bool conexaoDoHost) {
    PGconn *handle = Conectada(data::TDatabase::FindDatabase(QStringLiteral("Data_Base")));
    if (!handle && conexaoDoHost && Global_Library) handle = Conectada(Global_Library->DBXConnection);
    if (!handle) throw data::EDatabaseError(QStringLiteral("Não foi possível conectar ao banco de dados."), "08001");
    QStringList parts;
    PQconninfoOption *opts = PQconninfo(handle);
    for (PQconninfoOption *o = opts; o && o->keyword; ++o) {
        if (!o->val || !*o->val) continue;
        const QString key = QString::fromLatin1(o->keyword);
        if (key == "password" || key == "replication") continue;
        parts << key + "=" + Aspas(QString::fromUtf8(o->val));
    }
    PQconninfoFree(opts);
    return parts.join(' ');
}

std::atomic<quint64> numeroConexao{0};

} // namespace

ConexaoIntegracao::ConexaoIntegracao(const QString &nome, Fontes fontes)
    : db_(std::make_unique<data::TDatabase>()), fontes_(fontes) {
    db_->DatabaseName = QStringLiteral("%1#%2").arg(nome).arg(++numeroConexao);
    db_->AfterConnect = [](data::TDatabase *d) {
        // PostgreSQL enables a role by membership; it takes no password.
        d->Execute(QStringLiteral("SET ROLE VORNA_USER"));
        d->Execute(QStringLiteral("SELECT VORNA.SET_NLS_PARAMETERS()"));
    };
}

ConexaoIntegracao::~ConexaoIntegracao() = default;

data::TDatabase &ConexaoIntegracao::Conecta() {
    if (!db_->Connected()) {
        db_->ConnectionString = ParametrosCompartilhados(fontes_ == Fontes::BibliotecaOuHost);
        db_->Open();
    }
    return *db_;
}

// ---------------------------------------------------------------- log rows

qint64 ProximoSequencialLog(data::TDatabase &db, const QString &nome) {
    const QString n = nome.trimmed();
    try {
        const QVariant v = db.ExecuteScalar(QStringLiteral("SELECT nextval($1::regclass)"), {n});
        bool ok = false;
        const qint64 k = v.toLongLong(&ok);
        if (ok) return k;
    } catch (const data::Exception &) {
    }
    throw data::Exception(QStringLiteral("Sequence %1 não existe!").arg(n));
}

void GravaLinhaLog(data::TDatabase &db, qint64 recurso, const QString &letraLog, int status, const QString &chave,
                   const QString &envio, const QString &retorno, const QString &mensagem, bool substitui) {
    const qint64 chaveLog = ProximoSequencialLog(db, QStringLiteral("vorna_mat.sq_integracao_log"));
    const SituacaoIntegracao s = SituacaoDoStatus(status);
    const QDateTime agora = QDateTime::currentDateTime();
    db.Execute(QStringLiteral(
                   "WITH sup AS ("
                   "  UPDATE vorna_mat.integracao_log SET id_resolve_integracao = $1, resolve_integracao = 0"
                   "   WHERE $13::int = 1 AND id_integracao_recurso = $2 AND id_integracao_log < $1"
                   "     AND identificador = $3 AND chave = $4 AND resolve_integracao = 1"
                   "  RETURNING 1),"
                   " ins AS ("
                   "  INSERT INTO vorna_mat.integracao_log (id_integracao_log, id_integracao_recurso,"
                   "     timestamp_log, identificador, chave, situacao, json_envio, json_retorno,"
                   "     mensagem_retorno, resolve_integracao)"
                   "  VALUES ($1, $2, $5, $3, $4, $6, $7, $8, $9, $10))"
                   " UPDATE vorna_mat.integracao_recurso SET ponteiro_integracao = $11, ultima_mensagem = $12"
                   "  WHERE id_integracao_recurso = $2 AND ($13::int = 0 OR NOT EXISTS (SELECT 1 FROM sup))"),
               {chaveLog, recurso, RetornaMetodo(letraLog).identificador, chave, agora, s.situacao, envio, retorno,
                mensagem.isEmpty() ? retorno : mensagem, s.pendente, agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")),
                s.ultimaMensagem, substitui ? 1 : 0});
}

} // namespace integracoes
