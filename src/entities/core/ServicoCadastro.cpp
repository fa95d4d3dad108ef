#include "entities/core/ServicoCadastro.h"

#include "frame/U_Rotinas_Formatacao.h"
#include "platform/net/Http.h"
#include "platform/net/Middleware.h"

#include <QUrlQuery>
#include <QXmlStreamReader>

namespace servicocadastro {

const QStringList &Estados() {
    static const QStringList l = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO",
                                  "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR",
                                  "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
    return l;
}

namespace {

data::TDatabase *Banco() {
    return data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
}

// A statement whose failure leaves the caller's transaction usable.
void EmSavepoint(const std::function<void()> &f) {
    data::TDatabase *db = Banco();
    if (!db->InTransaction()) return f();
    db->Execute(QStringLiteral("SAVEPOINT cache_cadastro"));
    try {
        f();
    } catch (...) {
        db->Execute(QStringLiteral("ROLLBACK TO SAVEPOINT cache_cadastro"));
        throw;
    }
    db->Execute(QStringLiteral("RELEASE SAVEPOINT cache_cadastro"));
}

bool TemSituacao(const QByteArray &xml) {
    const int i = xml.indexOf("<cStat>"), j = xml.indexOf("</cStat>");
    return i >= 0 && j > i + 7;
}

QByteArray Situacao(const QByteArray &xml) {
    const int i = xml.indexOf("<cStat>"), j = xml.indexOf("</cStat>");
    return i >= 0 && j > i + 7 ? xml.mid(i + 7, j - i - 7).trimmed() : QByteArray();
}

// A whole XML document (no DTD): only such a reply is worth keeping.
bool BemFormado(const QByteArray &xml) {
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.tokenType() == QXmlStreamReader::DTD) return false;
    }
    return !r.hasError();
}

} // namespace

QByteArray Consulta(const QString &cnpjTexto, const QString &uf) {
    const QString cnpj = cnpjTexto.trimmed()
                             .toUpper()
                             .remove(QLatin1Char('.'))
                             .remove(QLatin1Char('/'))
                             .remove(QLatin1Char('-'));
    if (!CNPJValido(cnpj))
        throw EServicoCadastro(QStringLiteral("CNPJ inválido para a consulta de cadastro."));
    if (!Estados().contains(uf))
        throw EServicoCadastro(QStringLiteral("UF inválida para a consulta de cadastro."));
    data::TQuery p;
    p.SQL()
        << QStringLiteral(
               "SELECT E.CNPJ AS CGC, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_USUARIO, P.EDOC_SENHA")
        << QStringLiteral("  FROM VORNA_NFE.PARAMETROS P")
        << QStringLiteral("  JOIN VORNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA")
        << QStringLiteral(" WHERE P.CODIGO_EMPRESA = pkg_vorna.get_empresa()");
    p.Open();
    if (p.IsEmpty()) throw EServicoCadastro(QStringLiteral("Parametros NFE não configurado para a empresa"));
    const QString empresa = p.FieldByName(QStringLiteral("CGC")).AsString();
    const QString grupo = p.FieldByName(QStringLiteral("EDOC_GRUPO")).AsString();
    const QString usuario = p.FieldByName(QStringLiteral("EDOC_USUARIO")).AsString();
    const QString senha = p.FieldByName(QStringLiteral("EDOC_SENHA")).AsString();
    QString host = p.FieldByName(QStringLiteral("EDOC_HOST")).AsString().trimmed();
    const QString porta = p.FieldByName(QStringLiteral("EDOC_PORTA")).AsString();
    p.Close();

    // a reply of the last day, when it carries the authority's answer
    const QVariant cache = Banco()->ExecuteScalar(
        QStringLiteral("SELECT XML FROM VORNA.CACHE_CADASTRO WHERE CNPJ = $1 AND UF = $2 AND DATA >= "
                       "vorna.data_servidor() - INTERVAL '1 day'"),
        {cnpj, uf});
    if (cache.isValid() && TemSituacao(cache.toString().toUtf8())) return cache.toString().toUtf8();

    QUrl url(net::EnderecoMiddleware(host, porta) + QStringLiteral("/ManagerAPIWeb/nfe/conscad"));
    if (!url.isValid() || url.host().isEmpty())
        throw EServicoCadastro(QStringLiteral("Endereço do eDoc inválido nos parâmetros NFE da empresa."));
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("grupo"), grupo);
    q.addQueryItem(QStringLiteral("cnpj"), empresa);
    q.addQueryItem(QStringLiteral("CNPJConsCad"), cnpj);
    q.addQueryItem(QStringLiteral("UF"), uf);
    url.setQuery(q);

    net::HttpOptions opcoes = net::OpcoesMiddleware();
    bool ok = false;
    const int tempo = qEnvironmentVariableIntValue("ERP_CADASTRO_TEMPO_MS", &ok);
    opcoes.deadlineMs = ok && tempo > 0 ? tempo : 12000;
    opcoes.maxResponseBytes = 1024 * 1024;
    net::HttpClient cliente(opcoes);
    const QByteArray autorizacao = "Basic " + (usuario + QLatin1Char(':') + senha).toUtf8().toBase64();
    QByteArray resposta;
    try {
        resposta = cliente
                       .Get(url,
                            {{"encode", "true"},
                             {"cnpj", empresa.toUtf8()},
                             {"grupo", grupo.toUtf8()},
                             {"Authorization", autorizacao}},
                            {senha, QString::fromLatin1(autorizacao)})
                       .body;
    } catch (const net::EHttpError &e) {
        throw EServicoCadastro(e.Message());
    }
    // only the authority's answers are kept, and only short ones
    const QByteArray situacao = Situacao(resposta);
    if (resposta.size() <= 4000 && (situacao == "111" || situacao == "112") && BemFormado(resposta)) {
        EmSavepoint([&] {
            data::TDatabase *db = Banco();
            db->Execute(QStringLiteral("DELETE FROM VORNA.CACHE_CADASTRO WHERE DATA <= date_trunc('day', "
                                       "vorna.data_servidor()) - INTERVAL '2 days'"));
            db->Execute(QStringLiteral("DELETE FROM VORNA.CACHE_CADASTRO WHERE CNPJ = $1 AND UF = $2"),
                        {cnpj, uf});
            db->Execute(
                QStringLiteral("INSERT INTO VORNA.CACHE_CADASTRO (CNPJ, UF, XML) VALUES ($1, $2, $3)"),
                {cnpj, uf, QString::fromUtf8(resposta)});
        });
    }
    return resposta;
}

} // namespace servicocadastro
