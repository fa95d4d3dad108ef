#include "integrations/registry/QuorvaneCheckout_API_Conn.h"

namespace integracoes {

qint64 ChaveInteira(const QString &texto) {
    bool ok = false;
    const qint64 v = texto.trimmed().toLongLong(&ok);
    if (!ok) throw data::Exception(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    return v;
}

TQuorvaneCheckoutConn::TQuorvaneCheckoutConn()
    // No application-server sessions here: the library's shared connection,
    // else the host holder's.
    : conexao_(QStringLiteral("QuorvaneCheckout_Conexao"), ConexaoIntegracao::Fontes::BibliotecaOuHost),
      http_(OpcoesHttp()) {}

TQuorvaneCheckoutConn::~TQuorvaneCheckoutConn() = default;

bool TQuorvaneCheckoutConn::RecursoHabilitado(const QString &AIdAPI, const QString &ANomeRecurso) {
    bool ok = false;
    const qint64 api = AIdAPI.trimmed().toLongLong(&ok);
    if (!ok) return false;
    const QVariant v = FDConnection().ExecuteScalar(
        QStringLiteral("SELECT 1 FROM vorna_mat.integracao_api a"
                       "  JOIN vorna_mat.integracao_recurso r ON r.id_integracao_api = a.id_integracao_api"
                       " WHERE a.id_integracao_api = $1 AND UPPER(r.nome_recurso) = UPPER($2) AND a.url IS NOT NULL"),
        {api, ANomeRecurso});
    return v.isValid() && !v.isNull();
}

QString TQuorvaneCheckoutConn::RetornaNomeServico(const QString &AIdAPI, const QString &ANomeRecurso) {
    const qint64 api = ChaveInteira(AIdAPI);
    const QVariant v = FDConnection().ExecuteScalar(
        QStringLiteral("SELECT stored_procedure FROM vorna_mat.integracao_recurso"
                       " WHERE id_integracao_api = $1 AND UPPER(nome_recurso) = UPPER($2)"
                       " ORDER BY id_integracao_recurso LIMIT 1"),
        {api, ANomeRecurso});
    return v.isValid() ? v.toString() : ANomeRecurso;
}

QString TQuorvaneCheckoutConn::RetornaJsonExpirado() const {
    const QString agora = Agora().toUTC().toString(Qt::ISODateWithMs);
    const JsonOrdenado pagamento = JsonOrdenado::Objeto()
                                       .Add("$id", "3")
                                       .Add("price", "0")
                                       .Add("numberOfPayments", "1")
                                       .Add("createdDate", agora)
                                       .Add("status", "EXPIRED");
    const JsonOrdenado pedido = JsonOrdenado::Objeto()
                                    .Add("$id", "2")
                                    .Add("orderNumber", "")
                                    .Add("createdDate", agora)
                                    .Add("payment", pagamento);
    return JsonOrdenado::Objeto()
        .Add("$id", "1")
        .Add("productId", "")
        .Add("createdDate", agora)
        .Add("orders", JsonOrdenado::Lista().Append(pedido))
        .ToString();
}

void TQuorvaneCheckoutConn::GravaLogIntegracao(const QString &AIdAPI, const QString &ARecurso,
                                               const QString &ALetraLog, int AStatus, const QString &AChave,
                                               const QString &AEnvio, const QString &ARetorno) {
    // Logging never reaches the caller.
    try {
        if (ARecurso.trimmed().isEmpty()) return;
        data::TDatabase &db = FDConnection();
        const QVariant recurso = db.ExecuteScalar(
            QStringLiteral("SELECT id_integracao_recurso FROM vorna_mat.integracao_recurso"
                           " WHERE UPPER(nome_recurso) = UPPER($1) AND id_integracao_api = $2"
                           " ORDER BY id_integracao_recurso LIMIT 1"),
            {ARecurso, ChaveInteira(AIdAPI)});
        if (!recurso.isValid() || recurso.isNull()) return;
        GravaLinhaLog(db, recurso.toLongLong(), ALetraLog, AStatus, AChave, AEnvio, ARetorno, {}, false);
    } catch (const std::exception &) {
    }
}

QString TQuorvaneCheckoutConn::RequestJson(const QString &AIdAPI, const QString &AOperacao, const QString &AServico,
                                           const QString &ARecurso, const QString &Aid_integracao,
                                           const JsonOrdenado &AJson, const QString &AParametro, int &AStatusCode,
                                           QString &AJsonRetorno, const QString &AMetodoLog,
                                           TAutenticacao AAutenticacao, bool AVerificaVigencia, bool ADataVigente,
                                           const LeituraResposta &ALeitura) {
    AJsonRetorno.clear();
    const QByteArray corpo = AJson.ToJson();
    QStringList segredos;
    const auto paraLog = [&](const QByteArray &texto) { return QString::fromUtf8(MascaraParaLog(texto, segredos)); };
    QString falha;
    try {
        data::TDatabase &db = FDConnection();
        data::TQuery api;
        api.DatabaseName = db.DatabaseName;
        api.SQL() = QStringList{"SELECT URL, TRIM(USUARIO) AS USUARIO, TRIM(SENHA) AS SENHA, TRIM(TOKEN) AS TOKEN",
                                "  FROM VORNA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :ID"};
        api.ParamByName("ID").SetValue(ChaveInteira(AIdAPI));
        api.Open();
        const bool semUrl = api.IsEmpty() || api.FieldByName("URL").IsNull();
        const QString url = semUrl ? QString() : SemBarraFinal(api.FieldByName("URL").AsString());
        const QString usuario = api.FieldByName("USUARIO").AsString();
        const QString senha = api.FieldByName("SENHA").AsString();
        const QString token = api.FieldByName("TOKEN").AsString();
        api.Close();
        const QByteArray basico = (usuario + ":" + senha).toUtf8().toBase64();
        segredos = net::SegredosBasic(usuario, senha) << token;

        CapturaTroca captura;
        const auto enviado = [&] {
            return captura.troca() ? paraLog(captura.troca()->requestBody) : paraLog(corpo);
        };
        const QString erroAoExecutar = QStringLiteral("Erro ao executar ");
        try {
            if (semUrl) {
                AStatusCode = 500;
                AJsonRetorno = RetornaJsonErro(QStringLiteral("URL API não informado."));
                throw data::Exception(QStringLiteral("URL API não informado."));
            }
            const QByteArray autorizacao = AAutenticacao == TAutenticacao::BASIC ? "Basic " + basico
                                                                                  : "Bearer " + token.toUtf8();
            const QString recurso = AParametro.isEmpty() ? AServico : AServico + "/" + AParametro;
            const net::HttpRequest pedido =
                PedidoJson(RetornaMetodo(AOperacao).http, url + "/" + recurso, corpo, autorizacao, segredos);
            QByteArray retornoLog;
            try {
                const net::HttpResponse resposta = http_.Send(pedido);
                // what the caller reads of the reply holds no secret of the call
                AJsonRetorno = net::Mascara(QString::fromUtf8(resposta.body), segredos);
                AStatusCode = resposta.status;
                retornoLog = captura.troca() ? captura.troca()->responseBody : resposta.body;
                if (ALeitura) {
                    // the reply of success says what was done, or nothing was
                    const QJsonObject o = net::LeObjetoJson(AJsonRetorno.toUtf8());
                    const QString erro = net::ErroDaResposta(o);
                    if (!erro.isEmpty())
                        throw net::RespostaIlegivel(QStringLiteral("o serviço respondeu com erro: %1").arg(erro),
                                                    resposta.status, resposta.body);
                    ALeitura(o);
                }
            } catch (const net::EHttpError &e) {
                if (e.kind() == net::EHttpError::Kind::Status) AStatusCode = e.status();
                const bool vencido = e.kind() == net::EHttpError::Kind::Status && AVerificaVigencia &&
                                     e.body().isEmpty() && e.status() == 404 && !ADataVigente;
                if (!vencido) {
                    if (e.kind() != net::EHttpError::Kind::Status && !net::Ilegivel(e))
                        AStatusCode = StatusDaFalha(e);
                    const int statusLog = StatusDaFalha(e);
                    const QString causa = net::Causa(e, segredos);
                    // the service's own words, when it gave a readable reply
                    QString corpoErro = paraLog(e.body()).simplified();
                    if (corpoErro.size() > 300) corpoErro = corpoErro.left(300) + "...";
                    const QString mensagem = erroAoExecutar + "(" + causa + ")" +
                                             (corpoErro.isEmpty() ? QString() : " " + corpoErro);
                    AJsonRetorno = net::Ilegivel(e)
                                       ? AJsonRetorno
                                       : net::Mascara(QString::fromUtf8(e.body()), segredos);
                    const QString objeto = RetornaJsonErro(mensagem);
                    GravaLogIntegracao(AIdAPI, ARecurso, AMetodoLog, statusLog, Aid_integracao, enviado(), objeto);
                    return objeto;
                }
                AJsonRetorno = RetornaJsonExpirado();
            }
            GravaLogIntegracao(AIdAPI, ARecurso, AMetodoLog, AStatusCode, Aid_integracao, enviado(),
                               paraLog(retornoLog));
            return QStringLiteral("OK");
        } catch (const data::Exception &e) {
            const QString objeto = RetornaJsonErro(paraLog(e.Message().toUtf8()));
            GravaLogIntegracao(AIdAPI, ARecurso, AMetodoLog, AStatusCode, Aid_integracao, enviado(), objeto);
            return objeto;
        }
    } catch (const std::exception &e) {
        falha = e.what();
        if (const auto *d = dynamic_cast<const data::Exception *>(&e)) falha = d->Message();
    }
    return RetornaJsonErro(paraLog(falha.toUtf8()));
}

} // namespace integracoes
