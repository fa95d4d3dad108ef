#include "integrations/registry/Webhooks_API_Conn.h"

#include "frame/U_Rotinas_Banco.h"

#include <QJsonArray>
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

    // the service's words of a failure, masked, in at most a few lines
    const auto trecho = [&](const QByteArray &texto) {
        QString t = paraLog(texto).simplified();
        return t.size() > 300 ? t.left(300) + "..." : t;
    };
    std::optional<QString> foraDoPadrao;
    try {
        const net::HttpResponse resposta = idHTTP_.Send(pedido);
        AStatusCode = resposta.status;
        const QByteArray retorno = normaliza(resposta.body);
        const QString texto = QString::fromUtf8(retorno);
        const QString padrao = QStringLiteral(
            "Atenção Json fora do padrão esperado pelo Quorvane ERP! Campos esperados: status e message, "
            "por favor verifique!");
        QJsonObject objeto;
        try {
            objeto = net::LeObjetoJson(retorno);
        } catch (const net::EHttpError &e) {
            foraDoPadrao = texto;
            throw EFalhaRequisicao(padrao + " (" + net::Causa(e) + ")");
        }
        if (!objeto.contains("status") || !objeto.contains("message")) {
            foraDoPadrao = texto;
            throw EFalhaRequisicao(padrao);
        }
        const QString situacao = objeto.value("status").toVariant().toString();
        if (situacao != "OK") {
            // the service says it did not do it: a pending row, and its words as the failure
            const QJsonValue m = objeto.value("message");
            // the service's words; without them, what it answered
            QString mensagem = m.isString() ? m.toString().trimmed() : QString();
            if (mensagem.isEmpty())
                mensagem = QStringLiteral("O serviço respondeu com status \"%1\" sem mensagem (HTTP %2%3).")
                               .arg(situacao)
                               .arg(resposta.status)
                               .arg(m.isString() || m.isUndefined() || m.isNull()
                                        ? QString()
                                        : QStringLiteral(", message: ") +
                                              QString::fromUtf8(QJsonDocument(QJsonArray{m}).toJson(QJsonDocument::Compact))
                                                  .mid(1)
                                                  .chopped(1));
            if (AJsonRetorno != "N") {
                // the caller reads the reply itself; the row stays pending
                GravaLogIntegracao(AServico, AMetodoLog, kStatusRespostaInvalida, Aid_integracao, enviado(),
                                   paraLog(retorno), ANomeApi, paraLog(mensagem.toUtf8()));
                return paraLog(retorno);
            }
            foraDoPadrao = texto;
            throw EFalhaRequisicao(mensagem);
        }
        GravaLogIntegracao(AServico, AMetodoLog, resposta.status, Aid_integracao, enviado(),
                           paraLog(captura.troca() ? normaliza(captura.troca()->responseBody) : retorno),
                           ANomeApi, {});
        if (AJsonRetorno != "N") return paraLog(retorno);
        return QStringLiteral("OK");
    } catch (const net::EHttpError &e) {
        const int status = StatusDaFalha(e);
        if (e.kind() == net::EHttpError::Kind::Status) AStatusCode = e.status();
        // the cause, then the service's own words when it gave any
        const QString corpo = e.kind() == net::EHttpError::Kind::Status ? trecho(e.body()) : QString();
        const bool recusa = e.kind() == net::EHttpError::Kind::Status;
        const QString mensagem = recusa && e.status() == 403 && corpo.isEmpty()
                                     ? QStringLiteral("403 : Permissão negada")
                                 : recusa ? net::Causa(e, segredos) + (corpo.isEmpty() ? QString() : " - " + corpo)
                                          : net::Mascara(e.Message(), segredos);
        const QString objeto = RetornaJsonErro(mensagem);
        const QString registro = corpo.isEmpty() ? objeto : paraLog(e.body());
        GravaLogIntegracao(AServico, AMetodoLog, status == 0 ? 404 : status, Aid_integracao, enviado(), registro,
                           ANomeApi, objeto);
        // an answer with an error status is the result; a failed call raises
        if (e.kind() == net::EHttpError::Kind::Status) return objeto;
        throw data::Exception(net::Mascara(e.Message(), segredos));
    } catch (const data::Exception &e) {
        const QString mensagem = net::Mascara(e.Message(), segredos);
        const QString objeto = RetornaJsonErro(mensagem);
        if (foraDoPadrao)
            GravaLogIntegracao(AServico, AMetodoLog, kStatusRespostaInvalida, Aid_integracao, enviado(),
                               paraLog(foraDoPadrao->toUtf8()), ANomeApi, mensagem);
        else
            GravaLogIntegracao(AServico, AMetodoLog, 404, Aid_integracao, enviado(), objeto, ANomeApi, objeto);
        throw data::Exception(mensagem);
    }
}

} // namespace integracoes
