#include "integrations/registry/Webhooks_API_Conn.h"

#include "frame/U_Rotinas_Banco.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace integracoes {

namespace {

// A failure of the request's own checks (the reply's form, its status).
class EFalhaRequisicao : public data::Exception {
public:
    using data::Exception::Exception;
};

} // namespace

TConexao::TConexao() : conexao_(QStringLiteral("Webhooks_Conexao")), idHTTP_(OpcoesHttp()) {
    conexao_.Conecta();
}

TConexao::~TConexao() = default;

bool TConexao::RecursoHabilitado(const QString &ANomeApi, const QString &ANomeRecurso) {
    return RecursoAPIConfigurado(ANomeApi, ANomeRecurso);
}

namespace {

// A column of the first resource whose column `por` equals `valor` (ignoring
// case), under an API whose name contains `api` and whose URL is set;
// `valor` itself when there is none. Both columns are names of this file.
QString BuscaRecurso(const char *coluna, const char *por, const QString &api, const QString &valor) {
    data::TQuery q;
    q.SQL() = QStringList{QStringLiteral("SELECT R.%1 AS VALOR FROM VORNA_MAT.INTEGRACAO_API A").arg(coluna),
                          "  JOIN VORNA_MAT.INTEGRACAO_RECURSO R ON R.ID_INTEGRACAO_API = A.ID_INTEGRACAO_API",
                          QStringLiteral(" WHERE UPPER(R.%1) = UPPER(:VALOR)").arg(por),
                          "   AND STRPOS(UPPER(A.NOME), UPPER(:API)) > 0 AND A.URL IS NOT NULL",
                          " ORDER BY R.ID_INTEGRACAO_RECURSO"};
    q.ParamByName("VALOR").SetAsString(valor);
    q.ParamByName("API").SetAsString(api);
    q.Open();
    return q.IsEmpty() ? valor : q.FieldByName("VALOR").AsString();
}

} // namespace

QString TConexao::RetornaNomeServico(const QString &ANomeApi, const QString &ANomeRecurso) {
    return BuscaRecurso("STORED_PROCEDURE", "NOME_RECURSO", ANomeApi, ANomeRecurso);
}

QString TConexao::RetornaNomeRecurso(const QString &ANomeApi, const QString &AServico) {
    return BuscaRecurso("NOME_RECURSO", "STORED_PROCEDURE", ANomeApi, AServico);
}

void TConexao::GravaLogIntegracao(const QString &AServico, const QString &ALetraLog, int AStatus,
                                  const QString &AChave, const QString &AEnvio, const QString &ARetorno,
                                  const QString &ANomeApi, const QString &AMensagemErro) {
    const QString chaveRecurso = ANomeApi.toUpper() + '\n' + AServico;
    data::TDatabase &db = conexao_.Conecta();
    auto achado = recursos_.find(chaveRecurso);
    if (achado == recursos_.end()) {
        const QString nomeRecurso = RetornaNomeRecurso(ANomeApi, AServico);
        const QVariant recurso = db.ExecuteScalar(
            QStringLiteral("SELECT id_integracao_recurso FROM vorna_mat.integracao_recurso"
                           " WHERE UPPER(nome_recurso) = UPPER($1)"
                           "   AND STRPOS(UPPER(stored_procedure), UPPER($2)) > 0"
                           " ORDER BY id_integracao_recurso LIMIT 1"),
            {nomeRecurso, AServico});
        achado = recursos_.insert(chaveRecurso, recurso.isValid() && !recurso.isNull() ? recurso.toLongLong() : 0);
    }
    if (*achado == 0) return;
    GravaLinhaLog(db, *achado, ALetraLog, AStatus, AChave, AEnvio, ARetorno, AMensagemErro, true);
}

QString TConexao::RequestJson(const QString &ANomeApi, const QString &AOperacao, const QString &AServico,
                              const QString &Aid_integracao, const JsonOrdenado &AJson, int &AStatusCode,
                              const QString &AMetodoLog, const QString &AJsonRetorno) {
    const QByteArray corpo = AJson.ToJson();
    const MetodoIntegracao metodo = RetornaMetodo(AOperacao);

    auto dados = apis_.find(ANomeApi.toUpper());
    if (dados == apis_.end()) {
        data::TQuery api;
        api.DatabaseName = conexao_.Conecta().DatabaseName;
        api.SQL() = QStringList{"SELECT URL, TRIM(USUARIO) AS USUARIO, TRIM(SENHA) AS SENHA",
                                "  FROM VORNA_MAT.INTEGRACAO_API WHERE UPPER(NOME) = UPPER(:NOME)",
                                " ORDER BY ID_INTEGRACAO_API"};
        api.ParamByName("NOME").SetAsString(ANomeApi);
        api.Open();
        DadosApi d;
        d.semUrl = api.IsEmpty() || api.FieldByName("URL").IsNull();
        if (!d.semUrl) {
            d.url = SemBarraFinal(api.FieldByName("URL").AsString());
            d.usuario = api.FieldByName("USUARIO").AsString();
            d.senha = api.FieldByName("SENHA").AsString();
        }
        dados = apis_.insert(ANomeApi.toUpper(), d);
    }
    if (dados->semUrl) return RetornaJsonErro(QStringLiteral("URL API não informado."));
    const QString url = dados->url;
    const QString usuario = dados->usuario;
    const QString senha = dados->senha;

    const QByteArray basico = (usuario + ":" + senha).toUtf8().toBase64();
    const QStringList segredos{senha, QString::fromLatin1(basico)};
    net::HttpRequest pedido = PedidoJson(metodo.http, url + "/" + AServico, corpo, "Basic " + basico, segredos);
    pedido.headers.emplaceBack("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    pedido.headers.emplaceBack("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");

    // What reaches the log: the texts as the hook saw them, plus the pairs
    // that carry a secret.
    CapturaTroca captura;
    const auto paraLog = [&](const QByteArray &texto) {
        return QString::fromUtf8(MascaraParaLog(texto, segredos));
    };
    const auto enviado = [&] {
        return captura.troca() ? paraLog(captura.troca()->requestBody) : paraLog(corpo);
    };
    const auto normaliza = [](QByteArray texto) { return texto.replace("\"mensagem\"", "\"message\""); };

    std::optional<QString> foraDoPadrao;
    try {
        const net::HttpResponse resposta = idHTTP_.Send(pedido);
        AStatusCode = resposta.status;
        const QByteArray retorno = normaliza(resposta.body);
        const QString texto = QString::fromUtf8(retorno);
        if (!texto.contains("status") || !texto.contains("message")) {
            foraDoPadrao = texto;
            throw EFalhaRequisicao(QStringLiteral(
                "Atenção Json fora do padrão esperado pelo Quorvane ERP! Campos esperados: status e message, "
                "por favor verifique!"));
        }
        GravaLogIntegracao(AServico, AMetodoLog, resposta.status, Aid_integracao, enviado(),
                           paraLog(captura.troca() ? normaliza(captura.troca()->responseBody) : retorno),
                           ANomeApi, {});
        if (AJsonRetorno != "N") return texto;
        QJsonParseError erro{};
        const QJsonDocument doc = QJsonDocument::fromJson(retorno, &erro);
        if (!doc.isObject())
            throw EFalhaRequisicao(QStringLiteral("Resposta JSON inválida: %1").arg(erro.errorString()));
        const QJsonObject objeto = doc.object();
        if (!objeto.contains("status")) return texto;
        if (objeto.value("status").toString() == "OK") return QStringLiteral("OK");
        throw EFalhaRequisicao(objeto.value("message").toVariant().toString());
    } catch (const net::EHttpError &e) {
        if (e.kind() == net::EHttpError::Kind::Status) {
            AStatusCode = e.status();
            const QString resultado = e.status() == 403 && e.body().trimmed().isEmpty()
                                          ? RetornaJsonErro(QStringLiteral("403 : Permissão negada"))
                                          : QString::fromUtf8(e.body());
            // The body reached the caller: the log keeps it too.
            const QString registro = e.body().trimmed().isEmpty()
                                         ? resultado
                                         : paraLog(captura.troca() ? captura.troca()->responseBody : e.body());
            GravaLogIntegracao(AServico, AMetodoLog, e.status(), Aid_integracao, enviado(), registro, ANomeApi, {});
            return resultado;
        }
        const int substituto = e.kind() == net::EHttpError::Kind::Refused ? 10061 : 404;
        const QString objeto = RetornaJsonErro(e.Message());
        GravaLogIntegracao(AServico, AMetodoLog, substituto, Aid_integracao, enviado(), objeto, ANomeApi, objeto);
        throw data::Exception(e.Message());
    } catch (const data::Exception &e) {
        const QString mensagem = QString::fromUtf8(net::MaskSecrets(e.Message().toUtf8(), segredos));
        const QString objeto = RetornaJsonErro(mensagem);
        if (foraDoPadrao)
            GravaLogIntegracao(AServico, AMetodoLog, 404, Aid_integracao, enviado(),
                               paraLog(foraDoPadrao->toUtf8()), ANomeApi, mensagem);
        else
            GravaLogIntegracao(AServico, AMetodoLog, 404, Aid_integracao, enviado(), objeto, ANomeApi, objeto);
        throw data::Exception(mensagem);
    }
}

} // namespace integracoes
