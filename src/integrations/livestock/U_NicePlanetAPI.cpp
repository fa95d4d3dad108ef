/*
 * Talks to the SMGEO geo-monitoring service: it registers and edits records, looks up producers
 * and properties, and files or consults monitoring requests. An operation logs in through
 * autenticacao, loads its resource row with carregarRecurso, sends through executarRequisicao or
 * executarRequisicaoArquivo, interprets the JSON reply and writes a log row with gravarLog. A
 * failed exchange comes back as an error-shaped JSON reply, so it meets the same parsing as the
 * service's own errors. carregarRecurso leaves address, credentials and resource id in members
 * that the next steps read, so the order of calls matters and one object serves one operation at a
 * time.
 */
#include "integrations/livestock/U_NicePlanetAPI.h"

#include "integrations/registry/JsonOrdenado.h"
#include "integrations/registry/Registro.h"
#include "platform/net/Http.h"
#include "platform/net/Resposta.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeDatabase>
#include <QUuid>

#include <optional>
#include <utility>
#include <vector>

using integracoes::JsonOrdenado;

namespace {

// The outcome words written to the log. kFalha marks an operation ended by an exception;
// kFalhaExecucao marks an exchange that completed but brought no token, no record or no list.
const QString kExecutada = QStringLiteral("Executada");
const QString kFalha = QStringLiteral("Falha");
const QString kFalhaExecucao = QStringLiteral("Falha na Execução");
const QString kSucesso = QStringLiteral("Operação realizada com sucesso!");

// Being noreturn, it lets a check end with Falha and the code below rely on the checked condition
// without an else branch.
[[noreturn]] void Falha(const QString &texto) {
    throw data::Exception(texto);
}

// Gives a local fault the shape {"status":"error","message":...}, which VerificaErroLocal
// recognises, so request methods can report failure through the reply text instead of throwing.
QString ErroLocal(const QString &mensagem) {
    return JsonOrdenado::Objeto().Add("status", "error").Add("message", mensagem).ToString();
}

// Drops empty values, so an unset password or an absent token does not enter the list of texts to
// mask.
QStringList Segredos(const QStringList &valores) {
    QStringList s;
    for (const QString &v : valores)
        if (!v.isEmpty()) s << v;
    return s;
}

// The reply's text with the call's secrets masked (whatever reads it, shows
// or logs it sees no secret), or the local error reply of a failed exchange.
QString Envia(const net::HttpRequest &pedido) {
    // Building the client is inside the try as well, so a data::Exception from the options or from
    // the exchange becomes a reply; other exception types pass through to the caller.
    try {
        net::HttpClient cliente(integracoes::OpcoesHttp());
        return net::Mascara(QString::fromUtf8(cliente.Send(pedido).body), pedido.secrets);
    } catch (const data::Exception &e) {
        return ErroLocal(net::Mascara(e.Message(), pedido.secrets));
    }
}

// A member as text: strings as they are, numbers in their shortest form,
// logical values as "true"/"false", anything missing or null empty.
QString Texto(const QJsonValue &v) {
    switch (v.type()) {
    case QJsonValue::String: return v.toString();
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: return v.toVariant().toString();
    case QJsonValue::Object:
    // Nested values become compact JSON text: a member holding [1, 2] is returned as "[1,2]". The
    // multipart form relies on this to send a nested value as one field.
    case QJsonValue::Array: return QString::fromUtf8(QJsonDocument::fromVariant(v.toVariant()).toJson(QJsonDocument::Compact));
    default: return {};
    }
}

// A reply that does not parse stops the operation naming its fault.
QJsonDocument LeJson(const QString &texto) {
    // An empty or blank reply is a parse error too and gets its own wording, "resposta vazia",
    // instead of a parser message and offset.
    QJsonParseError erro;
    const QJsonDocument d = QJsonDocument::fromJson(texto.toUtf8(), &erro);
    if (erro.error != QJsonParseError::NoError)
        Falha(QStringLiteral("Resposta do serviço SMGEO ilegível: %1")
                  .arg(texto.trimmed().isEmpty()
                           ? QStringLiteral("resposta vazia")
                           : QStringLiteral("JSON inválido (%1 na posição %2)").arg(erro.errorString()).arg(erro.offset)));
    return d;
}

// An error reply's "message" when it is a text; otherwise the reply names no
// cause of its own.
QString MensagemDeErro(const QJsonObject &o) {
    // A "message" that is a number, an object or just blanks is not used, so the text raised is
    // never empty.
    const QJsonValue m = o.value("message");
    if (m.isString() && !m.toString().trimmed().isEmpty()) return m.toString().trimmed();
    return QStringLiteral("O serviço SMGEO respondeu com erro sem mensagem legível.");
}

// The local error reply (and the service's error object) stops the operation
// with its "message".
void VerificaErroLocal(const QJsonDocument &d) {
    // Reacts just to the exact text "error" in "status"; an object whose status is a code such as
    // "1" passes and is read as data.
    if (d.isObject() && d.object().value("status").toString() == QLatin1String("error"))
        Falha(MensagemDeErro(d.object()));
}

// The error check comes before the shape check. Swapped for a list reply, as in Lista, the
// service's own message would be lost behind a generic "not a list" text.
QJsonObject Objeto(const QString &retorno) {
    const QJsonDocument d = LeJson(retorno);
    VerificaErroLocal(d);
    if (!d.isObject()) Falha(QStringLiteral("Resposta do serviço SMGEO ilegível: não é um objeto JSON."));
    return d.object();
}

QJsonArray Lista(const QString &retorno) {
    const QJsonDocument d = LeJson(retorno);
    VerificaErroLocal(d);
    // Stricter than Objeto: where a list is expected, an object with a "message" is an error even
    // when it has no "status".
    if (d.isObject() && d.object().contains("message")) Falha(MensagemDeErro(d.object()));
    if (!d.isArray()) Falha(QStringLiteral("Resposta do serviço SMGEO ilegível: não é uma lista JSON."));
    return d.array();
}

// Surrounding blanks are accepted, so " 42 " gives 42; an empty text, "4a" or a number beyond 64
// bits throws with the original text quoted.
qint64 Chave(const QString &texto) {
    bool ok = false;
    const qint64 v = texto.trimmed().toLongLong(&ok);
    if (!ok) Falha(QStringLiteral("'%1' não é um número inteiro válido").arg(texto));
    return v;
}

// A look-up of the stored ids: the purchase order's rows first, then the
// property's (the statement orders them by its column ORDEM).
std::unique_ptr<data::TQuery> IdsGuardados(const QString &base, const QStringList &sql, const QString &ordem,
                                           const QString &propriedade) {
    // Both keys are converted before the query exists, so a malformed one stops the look-up
    // without reaching the database. This also means both must be numeric, even when the first
    // would be enough.
    const qint64 chaveOrdem = Chave(ordem);
    const qint64 chavePropriedade = Chave(propriedade);
    auto q = std::make_unique<data::TQuery>();
    q->DatabaseName = base;
    q->SQL() = sql;
    // Both parameters are bound unconditionally, so a statement passed in has to name :ORDEM and
    // :PROPRIEDADE.
    q->ParamByName("ORDEM").SetValue(chaveOrdem);
    q->ParamByName("PROPRIEDADE").SetValue(chavePropriedade);
    q->Open();
    // The query is returned open and owned by the caller. The callers read the row it stands on
    // and go no further, so precedence rests entirely on the statement's ORDER BY.
    return q;
}

QByteArray NomeMetodo(tMetodo m) {
    switch (m) {
    case tMetodo::GET: return "GET";
    case tMetodo::PUT: return "PUT";
    default: return "POST";
    }
}

// The members of a JSON object's text in the order written, each value as
// text; nullopt when the text is not one object.
std::optional<std::vector<std::pair<QString, QString>>> MembrosEmOrdem(const QString &texto) {
    // QJsonObject keeps its members sorted by key, which would lose the written order, so the text
    // is scanned by hand. Scanning UTF-8 bytes works because the JSON delimiters are ASCII and
    // cannot occur inside a multi-byte character.
    const QByteArray s = texto.toUtf8();
    // The full parse comes first as a gate: the scan below does no syntax checking and relies on
    // well-formed input. Its result is otherwise unused.
    const QJsonDocument inteiro = QJsonDocument::fromJson(s);
    if (!inteiro.isObject()) return std::nullopt;
    std::vector<std::pair<QString, QString>> membros;
    qsizetype i = 0;
    const auto espacos = [&] {
        while (i < s.size() && QChar::isSpace(uchar(s[i]))) ++i;
    };
    // The end of the string that starts at i (an opening quote).
    const auto fimTexto = [&](qsizetype p) {
        // Returns the position just after the closing quote. A backslash skips the byte after it,
        // so the escaped quote in "a\"b" does not end the string. For {"a":1} the key starts at 1
        // and the result is 4.
        for (++p; p < s.size(); ++p) {
            if (s[p] == '\\') ++p;
            else if (s[p] == '"') return p + 1;
        }
        return p;
    };
    espacos();
    ++i; // '{'
    while (i < s.size()) {
        espacos();
        if (s[i] == '}') break;
        if (s[i] == ',') {
            ++i;
            continue;
        }
        const qsizetype fimChave = fimTexto(i);
        const QString chave = QJsonDocument::fromJson("[" + s.mid(i, fimChave - i) + "]").array().at(0).toString();
        i = fimChave;
        espacos();
        ++i; // ':'
        espacos();
        const qsizetype inicio = i;
        // Depth of nested brackets inside the current value. In {"a":[1,2],"b":3} the comma in the
        // list is met at depth 1 and passed over, the next one at depth 0 ends the value, giving a
        // = "[1,2]" and b = "3".
        int nivel = 0;
        while (i < s.size()) {
            const char c = s[i];
            // Strings are jumped over whole, so braces, brackets and commas inside them do not
            // disturb the depth count.
            if (c == '"') {
                i = fimTexto(i);
                continue;
            }
            if (c == '{' || c == '[') ++nivel;
            else if (c == '}' || c == ']') {
                // A closing bracket at depth 0 is the brace of the outer object. It is left unread
                // so that the outer loop sees it and stops.
                if (nivel == 0) break;
                --nivel;
            } else if (c == ',' && nivel == 0)
                break;
            ++i;
        }
        // The slice may carry trailing blanks, which the parser ignores. A repeated key is added
        // once per occurrence, unlike in QJsonObject.
        const QJsonValue valor = QJsonDocument::fromJson("[" + s.mid(inicio, i - inicio) + "]").array().at(0);
        membros.emplace_back(chave, Texto(valor));
    }
    return membros;
}

// One text part of a multipart form. Quotes and line breaks in the name are percent-encoded, so
// a"b becomes a%22b; left raw they would end the quoted name or the header line early. The value
// is sent unchanged.
QByteArray CampoTexto(const QByteArray &fronteira, const QString &nome, const QString &valor) {
    QByteArray nomeSeguro = nome.toUtf8();
    nomeSeguro.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return "--" + fronteira + "\r\nContent-Disposition: form-data; name=\"" + nomeSeguro + "\"\r\n\r\n" +
           valor.toUtf8() + "\r\n";
}

} // namespace

// Codes are compared as text, so "01" or an unknown code gives an empty description rather than an
// error.
QString DescricaoStatusSolicitacao(const QString &codigo) {
    if (codigo == "0") return QStringLiteral("Em Aberto");
    if (codigo == "1") return QStringLiteral("Em Análise");
    if (codigo == "2") return QStringLiteral("Respondida");
    if (codigo == "3") return QStringLiteral("Dados Insuficientes");
    return {};
}

// A separate table from the request's: the same code means something else here, such as "1", which
// is "Liberado" for a monitoring and "Em Análise" for a request.
QString DescricaoStatusMonitoramento(const QString &codigo) {
    if (codigo == "0") return QStringLiteral("Em Aberto");
    if (codigo == "1") return QStringLiteral("Liberado");
    if (codigo == "2") return QStringLiteral("Alerta");
    if (codigo == "3") return QStringLiteral("Bloqueado");
    return {};
}

// Accepts exactly the 19 characters of date, blank and time. A date alone has 10 and gives an
// invalid QDateTime, as does an empty field, so callers must test isValid. The text carries no
// zone and is taken as local time.
QDateTime DataDoServico(const QString &texto) {
    const QString t = texto.trimmed();
    if (t.size() != 19) return {};
    QDateTime d = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return d.isValid() ? d : QDateTime();
}

// ---------------------------------------------------------------- machinery

tNicePlanetAPI::tNicePlanetAPI(data::TDatabase &dataBase)
    : FDataBase(dataBase), DMQuorvaneAPI(std::make_unique<TDMQuorvaneAPI>(dataBase)) {
    // Reads the row named SMGEO at construction, so the database must already answer queries by
    // then. carregarRecurso later replaces these values with those of the resource's own API row.
    carregarParametros(0);
    // A resource matches when its API, or the principal API that one points to, is the API
    // configured for cattle purchase orders. The name is compared without regard to case, and the
    // lowest id comes first if several rows match.
    SQLBuscaRecurso = QStringLiteral(
        "SELECT R.ID_INTEGRACAO_RECURSO, R.ID_INTEGRACAO_API, R.STORED_PROCEDURE"
        "  FROM VORNA_MAT.INTEGRACAO_RECURSO R"
        "  JOIN VORNA_MAT.INTEGRACAO_API A ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API"
        " WHERE COALESCE(A.ID_INTEGRACAO_API_PRINCIPAL, A.ID_INTEGRACAO_API) ="
        "       (SELECT MIN(P.NICEPLANET_ID_API) FROM VORNA_PEC.PARAMETRO_ORDEM_COMPRA_GADO P)"
        "   AND UPPER(R.NOME_RECURSO) = UPPER(:NOME_RECURSO)"
        " ORDER BY R.ID_INTEGRACAO_RECURSO");
}

tNicePlanetAPI::~tNicePlanetAPI() = default;

// Loads address and credentials, by name when idApi is 0 and by id otherwise. With several rows
// the lowest id wins; with none, the values already held stay in place.
void tNicePlanetAPI::carregarParametros(qint64 idApi) {
    data::TQuery q;
    q.DatabaseName = FDataBase.DatabaseName;
    q.SQL() = QStringList{"SELECT URL, USUARIO, SENHA, DOMINIO FROM VORNA_MAT.INTEGRACAO_API",
                          idApi == 0 ? " WHERE NOME = 'SMGEO'" : " WHERE ID_INTEGRACAO_API = :ID",
                          " ORDER BY ID_INTEGRACAO_API"};
    // The :ID parameter exists just in the second form of the statement, so it is bound under the
    // same condition.
    if (idApi != 0) q.ParamByName("ID").SetValue(idApi);
    q.Open();
    if (q.IsEmpty()) return;
    FHost_ = q.FieldByName("URL").AsString();
    FUsuario = q.FieldByName("USUARIO").AsString();
    FSenha = q.FieldByName("SENHA").AsString();
    FDominio = q.FieldByName("DOMINIO").AsString();
}

// Points the client at one resource of the service. The found path sets the resource id, path and
// full address together; later requests and log rows use them until the next call.
bool tNicePlanetAPI::carregarRecurso(const QString &nomeRecurso) {
    data::TQuery q;
    q.DatabaseName = FDataBase.DatabaseName;
    q.SetSQLText(SQLBuscaRecurso);
    q.ParamByName("NOME_RECURSO").SetAsString(nomeRecurso);
    q.Open();
    if (!q.IsEmpty()) {
        const qint64 recurso = q.FieldByName("ID_INTEGRACAO_RECURSO").AsLargeInt();
        const QString servico = q.FieldByName("STORED_PROCEDURE").AsString();
        // Must run before FServicoHost_ is built, because it replaces FHost_. It also replaces
        // user, password and domain, so a login body has to be composed after this method.
        carregarParametros(q.FieldByName("ID_INTEGRACAO_API").AsLargeInt());
        FServicoIdRecurso_ = recurso;
        FServico = servico;
        // Host and path are joined with nothing between them, so a separating slash has to come
        // from the stored values.
        FServicoHost_ = FHost_ + servico;
        return true;
    }
    FServico.clear();
    // Tells two cases apart: an SMGEO row without this resource is a configuration error and
    // throws, while a database with no SMGEO row at all gives false.
    const QVariant api = FDataBase.ExecuteScalar(
        QStringLiteral("SELECT 1 FROM VORNA_MAT.INTEGRACAO_API WHERE UPPER(NOME) = 'SMGEO' LIMIT 1"));
    if (api.isValid())
        Falha(QStringLiteral("Recurso %1 não parametrizado na QuorvaneAPI! Por farvor verifique").arg(nomeRecurso));
    return false;
}

// Sends a JSON request and leaves the masked reply, or a local error reply, in retorno. A failed
// exchange therefore shows up when the caller parses the text, not as a data::Exception here.
void tNicePlanetAPI::executarRequisicao(const QString &url, const QString &jsonEnvio, QString &retorno,
                                        tMetodo metodo, const QString &token) {
    net::HttpRequest pedido;
    pedido.method = NomeMetodo(metodo);
    pedido.url = QUrl(url);
    pedido.headers = {{"Content-Type", "application/json"}};
    // The login passes an empty token, so its request goes out without the X-Token header.
    if (!token.isEmpty()) pedido.headers.append({"X-Token", token.toUtf8()});
    // On GET the jsonEnvio argument is ignored; the callers pass an empty one and put the id in
    // the address.
    if (metodo != tMetodo::GET) pedido.body = jsonEnvio.toUtf8();
    // These secrets are masked in the reply as well. On login the token is still empty, so the
    // newly issued one survives in the reply and can be read from it.
    pedido.secrets = Segredos({token, FSenha});
    retorno = Envia(pedido);
}

// Same contract as executarRequisicao, but a request other than GET goes as a multipart form whose
// fields are the members of jsonEnvio.
void tNicePlanetAPI::executarRequisicaoArquivo(const QString &url, const QString &jsonEnvio, QString &retorno,
                                               tMetodo metodo, const QString &token) {
    net::HttpRequest pedido;
    pedido.url = QUrl(url);
    if (!token.isEmpty()) pedido.headers.append({"X-Token", token.toUtf8()});
    pedido.secrets = Segredos({token, FSenha});
    if (metodo == tMetodo::GET) {
        pedido.method = "GET";
    } else {
        // Blank text and text that is not one JSON object end alike, in the local error reply
        // below, and nothing is sent.
        const auto membros = jsonEnvio.trimmed().isEmpty() ? std::nullopt : MembrosEmOrdem(jsonEnvio);
        if (!membros) {
            retorno = ErroLocal(QStringLiteral("JSON de Envio está vazio."));
            return;
        }
        // A random boundary per request makes a clash with field or file content practically
        // impossible. It is 9 + 32 = 41 characters long, within the 70 that multipart allows.
        const QByteArray fronteira = "----smgeo" + QUuid::createUuid().toByteArray(QUuid::Id128);
        QByteArray corpo;
        QString arquivo;
        bool temArquivo = false;
        for (const auto &[nome, valor] : *membros) {
            // A member named "file" in any letter case is kept out of the text fields, but just
            // the lower-case one names the file to upload. If it is repeated, the last one counts.
            if (nome.toUpper() == QLatin1String("FILE")) {
                if (nome == QLatin1String("file")) {
                    arquivo = valor;
                    temArquivo = true;
                }
                continue;
            }
            corpo += CampoTexto(fronteira, nome, valor);
        }
        if (temArquivo) {
            // Only a regular, readable file under the caller's folder is sent;
            // any other name fails the call before anything leaves.
            const QString pasta = pastaArquivos_.isEmpty() ? QString() : QDir(pastaArquivos_).canonicalPath();
            // The canonical path resolves links and ".." parts and is empty for a missing file, so
            // the folder comparison below works on the real location and not on the text as
            // written.
            const QFileInfo info(arquivo);
            const QString real = info.canonicalFilePath();
            QFile f(real);
            // With no folder set, every upload is refused. The '/' added to the folder matters:
            // without it a file in "envio2" would pass as one in "envio".
            if (pasta.isEmpty() || real.isEmpty() || !info.isFile() || !real.startsWith(pasta + '/') ||
                !f.open(QIODevice::ReadOnly)) {
                // The message names the file without its path, as this text reaches the caller and
                // the log.
                retorno = ErroLocal(QStringLiteral("Arquivo %1 não pode ser enviado: não é um arquivo legível da pasta de envio.")
                                        .arg(info.fileName()));
                return;
            }
            // The service gets the name the caller gave, not that of a link's target, with the
            // same encoding as field names because it too sits inside quotes in a header.
            QByteArray nomeArquivo = info.fileName().toUtf8();
            nomeArquivo.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
            // The type comes from the extension alone; the content is not examined, and an unknown
            // extension gives Qt's default, application/octet-stream.
            const QByteArray tipo = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).name().toUtf8();
            // The file part is added after the text fields, whatever position "file" had in the
            // JSON.
            corpo += "--" + fronteira + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" + nomeArquivo +
                     "\"\r\nContent-Type: " + tipo + "\r\n\r\n" + f.readAll() + "\r\n";
        }
        // The trailing "--" marks the end of the form; without it the body would be incomplete for
        // a multipart reader.
        corpo += "--" + fronteira + "--\r\n";
        // the form goes with POST whatever method was asked
        pedido.method = "POST";
        pedido.body = corpo;
        // The header has to repeat the boundary used in the body, otherwise the parts cannot be
        // separated.
        pedido.headers.prepend({"Content-Type", "multipart/form-data; boundary=" + fronteira});
    }
    retorno = Envia(pedido);
}

// Writes one log row with the sent text, the reply and the message masked. The mask uses the
// current FSenha and tokenAtual_, so callers set tokenAtual_ before logging and clear it
// afterwards. The key written is the chave argument; resultado.chave is not read here.
void tNicePlanetAPI::gravarLog(const QString &chave, const QString &identificador, const TResultado &resultado,
                               qint64 idRecurso) {
    const QStringList segredos = Segredos({FSenha, tokenAtual_});
    const auto mascara = [&](const QString &t) {
        return QString::fromUtf8(integracoes::MascaraParaLog(t.toUtf8(), segredos));
    };
    DMQuorvaneAPI->Q_InsereLog(idRecurso, identificador, chave, resultado.situacaoIntegracao,
                               mascara(resultado.jsonEnvio), mascara(resultado.jsonRetorno),
                               mascara(resultado.mensagemRetorno));
}

// Logs in and returns the token, or an empty token with the reason in smessage; callers must test
// the token. It writes its own log row and leaves the client pointed at the "autenticacao"
// resource, so a row logged before the next carregarRecurso is filed under that one.
TAutenticacao tNicePlanetAPI::autenticacao(const QString &chave, const QString &prefixo) {
    TAutenticacao a;
    try {
        // Comes before the body is composed because it may reload the credentials the body
        // contains.
        carregarRecurso(QStringLiteral("autenticacao"));
        const QString corpo =
            JsonOrdenado::Objeto().Add("email", FUsuario).Add("senha", FSenha).Add("dominio", FDominio).ToString();
        QString retorno;
        executarRequisicao(FServicoHost_, corpo, retorno, tMetodo::POST, QString());
        // Uses LeJson directly and not Objeto, which would throw on an error reply. This way a
        // refusal, or the local reply of a failed exchange, is still logged and its "message" ends
        // up in smessage.
        const QJsonDocument d = LeJson(retorno);
        if (!d.isObject()) Falha(QStringLiteral("Resposta do serviço SMGEO ilegível: não é um objeto JSON."));
        const QJsonObject o = d.object();
        a.token = Texto(o.value("X-Token"));
        TResultado r;
        if (!a.token.isEmpty()) {
            a.status = QStringLiteral("Autenticado");
            r.situacaoIntegracao = kExecutada;
        } else {
            a.smessage = Texto(o.value("message"));
            r.situacaoIntegracao = kFalhaExecucao;
            r.mensagemRetorno = a.smessage;
        }
        const QStringList segredos = Segredos({FSenha, a.token});
        // The sent text is masked already here, because callers copy jsonEnviado into their own
        // result when the login fails.
        a.jsonEnviado = QString::fromUtf8(integracoes::MascaraParaLog(corpo.toUtf8(), Segredos({FSenha})));
        a.jsonRetorno = retorno;
        r.jsonEnvio = a.jsonEnviado;
        r.jsonRetorno = QString::fromUtf8(integracoes::MascaraParaLog(retorno.toUtf8(), segredos));
        r.chave = prefixo + " " + chave;
        // gravarLog masks whatever tokenAtual_ holds, so the new token is put there just for this
        // row and the former value restored. The caller then stores a.token itself for its own
        // request.
        const QString anterior = tokenAtual_;
        tokenAtual_ = a.token;
        gravarLog(r.chave, prefixo + " - " + chave, r, FServicoIdRecurso_);
        tokenAtual_ = anterior;
    } catch (const data::Exception &e) {
        // The prefix tells a caller that the login stage failed and not the operation proper. A
        // log row that cannot be written also ends here, so it fails the login.
        throw data::Exception(QStringLiteral("Autenticação SMGEO - ") + e.Message());
    }
    return a;
}

// ---------------------------------------------------------------- registers

namespace {
using Op = tNicePlanetAPI::OperacaoCadastro;
//                                prefix  resource                   identifier               upd    file   cut    dados
const Op kInserePecuarista{"PEC", "pecuarista_novo", "Pecuarista - ", false, false, false, true};
// These rows drive Cadastra: upd sends PUT and returns the caller's key as id, file sends a
// multipart form, cut trims text after the last brace, dados reads id and status from the reply's
// "dados" list.
const Op kInserePropriedade{"PRO", "propriedade_nova", "Propriedade - ", false, false, false, true};
const Op kInsereVinculo{"VCL", "vinculo_novo", "Vinculo - ", false, false, false, true};
// Here the new id comes from "insert_id", since dados is off.
const Op kInsereNFe{"NFe", "nfe_nova", "NFe - ", false, false, true, false};
const Op kInsereGTA{"GTA", "gta_nova", "GTA - ", false, false, true, false};
const Op kInsereArquivoPecuarista{"APC", "pecuarista_files_novo", "Arquivo Pecuarista - ", false, true, false, false};
const Op kInsereArquivoPropriedade{"APR", "propriedade_files_novo", "Arquivo Propriedade - ", false, true, false, false};
const Op kAlteraPecuarista{"PEC", "pecuarista_editar", "Pecuarista - ", true, false, false, false};
const Op kAlteraPropriedade{"PRO", "propriedade_editar", "Propriedade - ", true, false, false, false};
const Op kAlteraVinculo{"VCL", "vinculo_editar", "Vinculo - ", true, false, false, false};
const Op kAlteraNFe{"NFe", "nfe_editar", "NFe - ", true, false, true, false};
// Editing a file record has the file column off, so it goes as a plain JSON PUT and uploads
// nothing.
const Op kAlteraArquivoPecuarista{"APC", "pecuarista_files_editar", "Arquivo Pecuarista - ", true, false, false, false};
const Op kAlteraArquivoPropriedade{"APR", "propriedade_files_editar", "Arquivo Proprietario - ", true, false, false, false};

TPropriedade ComoPropriedade(const tNicePlanetAPI::ResultadoCadastro &r, const QString &envio, const QString &retorno) {
    TPropriedade p;
    p.idPropriedade = r.id;
    p.status = r.status;
    p.jsonEnvio = envio;
    p.jsonRetorno = retorno;
    return p;
}

// "insert_id" as decimal text (a number or a text of digits).
QString IdInserido(const QJsonValue &v) {
    // Going through an integer keeps a large id in plain digits: 1234567 stays "1234567", where
    // formatting the double by default would give "1.23457e+06". An id sent as text is returned as
    // it came.
    if (v.isDouble()) return QString::number(qint64(v.toDouble()));
    return Texto(v);
}
} // namespace

// The common path of the register operations: log in, load the resource, send, interpret, log. A
// data::Exception on the way does not leave the method; it becomes an empty id with the message in
// status, so callers judge success by those two.
tNicePlanetAPI::ResultadoCadastro tNicePlanetAPI::Cadastra(const OperacaoCadastro &op, const QString &chave,
                                                           const QString &jsonEnvio, QString &jsonRetorno) {
    ResultadoCadastro res;
    // Starts as a success, and the catch below overwrites outcome and message; a new early exit
    // must throw to be logged as a failure.
    TResultado r{jsonEnvio, {}, kSucesso, kExecutada, {}};
    const QString prefixo = QString::fromLatin1(op.prefixo);
    try {
        if (jsonEnvio.isEmpty()) Falha(QStringLiteral("JSON de Envio está vazio."));
        const TAutenticacao a = autenticacao(chave, prefixo);
        if (a.token.isEmpty()) {
            // On a refused login the login's exchange takes the place of the operation's, so both
            // the log row and the caller see what the service answered.
            r.jsonEnvio = a.jsonEnviado;
            r.jsonRetorno = a.jsonRetorno;
            Falha(a.smessage);
        }
        tokenAtual_ = a.token;
        // The service's reply to an update is checked for errors but not for an id; the caller's
        // key is handed back instead.
        if (op.alteracao) res.id = chave;
        // an insert without the system's key sends nothing
        if (op.alteracao || !chave.isEmpty()) {
            carregarRecurso(QString::fromLatin1(op.recurso));
            if (op.arquivo) executarRequisicaoArquivo(FServicoHost_, jsonEnvio, r.jsonRetorno, tMetodo::POST, a.token);
            else
                executarRequisicao(FServicoHost_, jsonEnvio, r.jsonRetorno,
                                   op.alteracao ? tMetodo::PUT : tMetodo::POST, a.token);
            // Keeps the text up to the last closing brace: {"insert_id":7}xyz becomes
            // {"insert_id":7}. With no brace lastIndexOf gives -1, the text becomes empty, and
            // parsing then fails as an empty reply.
            if (op.corte) r.jsonRetorno = r.jsonRetorno.left(r.jsonRetorno.lastIndexOf('}') + 1);
            const QJsonObject o = Objeto(r.jsonRetorno);
            const bool erro = o.value("error").toBool();
            const QJsonArray dados = o.value("dados").toArray();
            const bool temDados = op.leDados && o.contains("dados");
            // An error flag is tolerated when the operation reads "dados" and the reply has it:
            // the record's id and status are then taken from there. In the other cases the flag
            // stops the operation.
            if (erro && !temDados) Falha(MensagemDeErro(o));
            if (!op.alteracao) {
                if (temDados) {
                    // An empty list, or a "dados" that is not a list, yields empty texts here and
                    // not a failure.
                    res.id = Texto(dados.at(0).toObject().value("id"));
                    res.status = Texto(dados.at(0).toObject().value("status"));
                } else if (op.arquivo) {
                    // File replies may hold "insert_id" and "url" either inside a "dados" object
                    // or at the top level; both forms are read.
                    const QJsonObject origem = o.contains("dados") ? o.value("dados").toObject() : o;
                    res.id = IdInserido(origem.value("insert_id"));
                    res.url = Texto(origem.value("url")).remove('\\');
                } else {
                    res.id = IdInserido(o.value("insert_id"));
                }
            }
        }
    } catch (const data::Exception &e) {
        // Discards anything gathered so far, including the id preset for an update, so a failed
        // operation cannot look as if it had one.
        res = {{}, {}, e.Message()};
        r.situacaoIntegracao = kFalha;
        r.mensagemRetorno = e.Message();
        // If nothing came back, the cause itself is stored as {"Erro":...}, so the log and the
        // caller have a non-empty reply text after a failure.
        if (r.jsonRetorno.isEmpty()) r.jsonRetorno = JsonOrdenado::Objeto().Add("Erro", e.Message()).ToString();
    }
    // Set before logging, so the caller receives the reply even if the log row cannot be written.
    jsonRetorno = r.jsonRetorno;
    if (FServicoIdRecurso_ != 0) {
        try {
            gravarLog(prefixo + " " + chave, QString::fromLatin1(op.identificador) + chave, r, FServicoIdRecurso_);
        } catch (const data::Exception &e) {
            // The registration has already taken place, so a logging fault keeps the id and is
            // reported in status just when that is still empty.
            if (res.status.isEmpty()) res.status = e.Message();
        }
    }
    // Cleared after gravarLog, which still needs the token for masking.
    tokenAtual_.clear();
    return res;
}

// Like its siblings below, it just picks a row of the operation table; on failure the returned id
// is empty and status holds the cause.
TPecuarista tNicePlanetAPI::inserirPecuarista(const QString &id, const QString &json, QString &retorno) {
    const auto r = Cadastra(kInserePecuarista, id, json, retorno);
    return {r.id, r.status};
}
TPropriedade tNicePlanetAPI::inserirPropriedade(const QString &id, const QString &json, QString &retorno) {
    // ComoPropriedade takes retorno by reference and reads it in its body, which runs after
    // Cadastra has filled it, so the copy holds the new reply.
    return ComoPropriedade(Cadastra(kInserePropriedade, id, json, retorno), json, retorno);
}
TVinculo tNicePlanetAPI::inserirVinculo(const QString &id, const QString &json, QString &retorno) {
    const auto r = Cadastra(kInsereVinculo, id, json, retorno);
    return {r.id, r.status};
}
TNFe tNicePlanetAPI::inserirNFe(const QString &id, const QString &json, QString &retorno) {
    const auto r = Cadastra(kInsereNFe, id, json, retorno);
    return {r.id, r.status};
}
TGTA tNicePlanetAPI::inserirGTA(const QString &id, const QString &json, QString &retorno) {
    const auto r = Cadastra(kInsereGTA, id, json, retorno);
    return {r.id, r.status};
}
// The JSON must carry a "file" member naming a file under the sending folder; its other members
// become form fields.
TArquivo tNicePlanetAPI::inserirArquivoPecuarista(const QString &id, const QString &json, QString &retorno) {
    const auto r = Cadastra(kInsereArquivoPecuarista, id, json, retorno);
    return {r.id, r.url, r.status};
}
TArquivo tNicePlanetAPI::inserirArquivoPropriedade(const QString &id, const QString &json, QString &retorno) {
    const auto r = Cadastra(kInsereArquivoPropriedade, id, json, retorno);
    return {r.id, r.url, r.status};
}
// On success the id returned is the one passed in, as with the other updates.
TPecuarista tNicePlanetAPI::alterarPecuarista(const QString &id, const QString &json, QString &retorno) {
    const auto r = Cadastra(kAlteraPecuarista, id, json, retorno);
    return {r.id, r.status};
}
TPropriedade tNicePlanetAPI::alterarPropriedade(const QString &id, const QString &json, QString &retorno) {
    return ComoPropriedade(Cadastra(kAlteraPropriedade, id, json, retorno), json, retorno);
}
TVinculo tNicePlanetAPI::alterarVinculo(const QString &id, const QString &json, QString &retorno) {
    const auto r = Cadastra(kAlteraVinculo, id, json, retorno);
    return {r.id, r.status};
}
TNFe tNicePlanetAPI::alterarNFe(const QString &id, const QString &json, QString &retorno) {
    const auto r = Cadastra(kAlteraNFe, id, json, retorno);
    return {r.id, r.status};
}
TArquivo tNicePlanetAPI::alterarArquivoPecuarista(const QString &id, const QString &json, QString &retorno) {
    const auto r = Cadastra(kAlteraArquivoPecuarista, id, json, retorno);
    return {r.id, r.url, r.status};
}
TArquivo tNicePlanetAPI::alterarArquivoPropriedade(const QString &id, const QString &json, QString &retorno) {
    const auto r = Cadastra(kAlteraArquivoPropriedade, id, json, retorno);
    return {r.id, r.url, r.status};
}

// ---------------------------------------------------------------- lookups

TPecuarista tNicePlanetAPI::listarPecuarista(const QString &cpf, const QString &id_ordem_compra_gado) {
    // Looks a producer up by document. Unlike Cadastra it lets a data::Exception reach the caller,
    // for instance when the login or the parsing fails.
    TPecuarista p;
    // Without a document nothing is sent or logged. listarPropriedade relies on this when the
    // database has no document for the owner.
    if (cpf.isEmpty()) {
        p.status = QStringLiteral("CPF não Informado");
        return p;
    }
    const TAutenticacao a = autenticacao(id_ordem_compra_gado, QStringLiteral("OC"));
    if (a.token.isEmpty()) {
        p.status = a.smessage;
        return p;
    }
    tokenAtual_ = a.token;
    carregarRecurso(QStringLiteral("pecuarista"));
    const QString corpo = JsonOrdenado::Objeto().Add("cpf", cpf).ToString();
    QString retorno;
    executarRequisicao(FServicoHost_, corpo, retorno, tMetodo::POST, a.token);
    TResultado r{corpo, retorno, {}, kExecutada, {}};
    // The service answers FALSE when it finds nobody. In capitals that is not JSON, so it must be
    // caught before LeJson, which would throw. The result then has an empty id and empty status;
    // the reason goes to the log.
    if (retorno.trimmed().compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0) {
        r.situacaoIntegracao = kFalhaExecucao;
        r.mensagemRetorno = QStringLiteral("Pecuarista não localizado!");
    } else {
        const QJsonDocument d = LeJson(retorno);
        // An object in place of the list means an error, including the local reply of a failed
        // exchange, so such a fault ends as a status text and not as an exception.
        if (d.isObject()) {
            p.status = QStringLiteral("Listar Pecuarista - %1 - CPF: %2").arg(Texto(d.object().value("message")), cpf);
            r.situacaoIntegracao = kFalhaExecucao;
        } else if (!d.isArray() || d.array().isEmpty()) {
            p.status = QStringLiteral("Listar Pecuarista - Resposta sem pecuarista - CPF: %1").arg(cpf);
            r.situacaoIntegracao = kFalhaExecucao;
        } else {
            // When the list has several producers, the first one is taken.
            const QJsonObject primeiro = d.array().at(0).toObject();
            p.idPecuarista = Texto(primeiro.value("id"));
            p.status = Texto(primeiro.value("status"));
        }
    }
    gravarLog("OC " + id_ordem_compra_gado, "Ordem Compra Gado - " + id_ordem_compra_gado, r, FServicoIdRecurso_);
    return p;
}

// Finds a property by its CAR and then its producer. A property not found throws; a producer not
// found leaves p.pecuarista.idPecuarista empty. A token passed in saves the login for the property
// request, but the producer look-up still logs in for itself.
TPropriedade tNicePlanetAPI::listarPropriedade(const QString &car, const QString &id_ordem_compra_gado,
                                               const QString &tokenMonitoramento) {
    TPropriedade p;
    QString token = tokenMonitoramento;
    if (token.isEmpty()) {
        const TAutenticacao a = autenticacao(id_ordem_compra_gado, QStringLiteral("OC"));
        if (a.token.isEmpty()) {
            p.status = a.smessage;
            return p;
        }
        token = a.token;
    }
    tokenAtual_ = token;
    const QString chave = "OC " + id_ordem_compra_gado, identificador = "Ordem Compra Gado - " + id_ordem_compra_gado;
    carregarRecurso(QStringLiteral("propriedade"));
    const QString corpo = JsonOrdenado::Objeto().Add("car", car).ToString();
    QString retorno;
    executarRequisicao(FServicoHost_, corpo, retorno, tMetodo::POST, token);
    if (retorno.trimmed().compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0) {
        p.jsonEnvio = corpo;
        p.jsonRetorno = retorno;
        Falha(QStringLiteral("Propriedade não encontrada para o car %1! Por forvor verifique").arg(car));
    }
    const QJsonArray lista = Lista(retorno);
    if (lista.isEmpty()) Falha(QStringLiteral("Propriedade não encontrada para o car %1! Por forvor verifique").arg(car));
    p.idPropriedade = Texto(lista.at(0).toObject().value("id"));
    p.status = Texto(lista.at(0).toObject().value("status"));
    gravarLog(chave, identificador, {corpo, retorno, {}, kExecutada, chave}, FServicoIdRecurso_);

    // the owner's document: the producer's, else the entity's
    data::TQuery q;
    // The inner joins demand that the purchase order's owner has a rural property with this CAR.
    // Otherwise there is no row, the document is empty and the search goes on through the links
    // below.
    q.DatabaseName = FDataBase.DatabaseName;
    q.SQL() = QStringList{
        "SELECT CASE WHEN LENGTH(D.DOC) > 14 THEN VORNA.FORMATA_CNPJ(VORNA.SO_NUMERO(D.DOC))",
        "            ELSE VORNA.FORMATA_CPF(VORNA.SO_NUMERO(D.DOC)) END AS DOCUMENTO",
        "  FROM (SELECT COALESCE(P.CPF_CNPJ, E.CPF_CNPJ) AS DOC",
        "          FROM VORNA_PEC.ORDEM_COMPRA_GADO O",
        "          JOIN VORNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO",
        "          JOIN VORNA_PEC.PROPRIEDADE_RURAL R ON R.ID_ENTIDADE = E.ID_ENTIDADE AND R.NUMERO_CAR = :CAR",
        "          LEFT JOIN VORNA_PEC.PECUARISTA P ON P.ID_ENTIDADE = E.ID_ENTIDADE",
        "         WHERE O.ID_ORDEM_COMPRA_GADO = :ORDEM",
        "         ORDER BY R.ID_PROPRIEDADE_RURAL) D"};
    q.ParamByName("CAR").SetAsString(car);
    q.ParamByName("ORDEM").SetValue(Chave(id_ordem_compra_gado));
    q.Open();
    p.pecuarista = listarPecuarista(q.IsEmpty() ? QString() : q.FieldByName("DOCUMENTO").AsString(),
                                    id_ordem_compra_gado);
    // The producer look-up logged in and left its own token in tokenAtual_, so this method's token
    // is put back for masking the requests that follow.
    tokenAtual_ = token;
    if (p.pecuarista.idPecuarista.isEmpty()) {
        carregarRecurso(QStringLiteral("vinculos"));
        // Extends the loaded address in place; the next carregarRecurso builds it afresh.
        FServicoHost_ += "/" + p.idPropriedade;
        QString vinculos;
        executarRequisicao(FServicoHost_, {}, vinculos, tMetodo::GET, token);
        // Starts as a failure and turns into an executed row once the reply proves to be a list.
        // As there is no body, the path suffix is logged as the sent text.
        TResultado r{"/" + p.idPropriedade, vinculos, {}, kFalhaExecucao, chave};
        if (!vinculos.isEmpty()) {
            const QJsonDocument d = LeJson(vinculos);
            r.situacaoIntegracao = d.isArray() ? kExecutada : kFalhaExecucao;
            // A reply that is an object gives an empty array, so the loop is skipped. The first
            // link of this property decides the producer; the others are not looked at.
            for (const QJsonValue &v : d.array())
                if (Texto(v.toObject().value("propriedade")) == p.idPropriedade) {
                    p.pecuarista.idPecuarista = Texto(v.toObject().value("pecuarista"));
                    break;
                }
        }
        gravarLog(chave, identificador, r, FServicoIdRecurso_);
    }
    return p;
}

// Takes the producer's service id from the database without calling the service. Rows without an
// id are filtered out, so an order whose owner has none falls through to the property's owner.
TPecuarista tNicePlanetAPI::listarPecuaristaOffline(const QString &id_ordem_compra_gado,
                                                    const QString &id_propriedade_rural) {
    const auto q = IdsGuardados(FDataBase.DatabaseName, {
        "SELECT ID_INTEGRACAO FROM (",
        " SELECT 1 AS ORDEM, P.ID_INTEGRACAO FROM VORNA_PEC.ORDEM_COMPRA_GADO O",
        "   JOIN VORNA_PEC.PECUARISTA P ON P.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO",
        "  WHERE O.ID_ORDEM_COMPRA_GADO = :ORDEM AND P.ID_INTEGRACAO IS NOT NULL",
        " UNION ALL",
        " SELECT 2, P.ID_INTEGRACAO FROM VORNA_PEC.PROPRIEDADE_RURAL R",
        "   JOIN VORNA_PEC.PECUARISTA P ON P.ID_ENTIDADE = R.ID_ENTIDADE",
        "  WHERE R.ID_PROPRIEDADE_RURAL = :PROPRIEDADE AND P.ID_INTEGRACAO IS NOT NULL) X",
        " ORDER BY ORDEM"}, id_ordem_compra_gado, id_propriedade_rural);
    TPecuarista p;
    if (q->IsEmpty()) p.status = QStringLiteral("Pecuarista não encontrado para este domínio!");
    else p.idPecuarista = q->FieldByName("ID_INTEGRACAO").AsString();
    return p;
}

// The same precedence for the property's code and link id. The caller tells a miss by the empty
// idPropriedade and finds the reason in status.
TPropriedade tNicePlanetAPI::listarPropriedadeOffline(const QString &id_ordem_compra_gado,
                                                      const QString &id_propriedade_rural) {
    const auto q = IdsGuardados(FDataBase.DatabaseName, {
        "SELECT CODIGO_FAZENDA_INTEGRACAO, ID_INTEGRACAO_VINCULO FROM (",
        " SELECT 1 AS ORDEM, R.CODIGO_FAZENDA_INTEGRACAO, R.ID_INTEGRACAO_VINCULO",
        "   FROM VORNA_PEC.ORDEM_COMPRA_GADO O",
        "   JOIN VORNA_PEC.PROPRIEDADE_RURAL R ON R.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL",
        "  WHERE O.ID_ORDEM_COMPRA_GADO = :ORDEM AND R.CODIGO_FAZENDA_INTEGRACAO IS NOT NULL",
        " UNION ALL",
        " SELECT 2, R.CODIGO_FAZENDA_INTEGRACAO, R.ID_INTEGRACAO_VINCULO FROM VORNA_PEC.PROPRIEDADE_RURAL R",
        "  WHERE R.ID_PROPRIEDADE_RURAL = :PROPRIEDADE AND R.CODIGO_FAZENDA_INTEGRACAO IS NOT NULL) X",
        " ORDER BY ORDEM"}, id_ordem_compra_gado, id_propriedade_rural);
    TPropriedade p;
    if (q->IsEmpty()) {
        p.status = QStringLiteral("Propriedade Rural não encontrado para este domínio!");
    } else {
        p.idPropriedade = q->FieldByName("CODIGO_FAZENDA_INTEGRACAO").AsString();
        p.idVinculo = q->FieldByName("ID_INTEGRACAO_VINCULO").AsString();
    }
    // Looked up even when the property was not found; a missing producer shows in p.pecuarista and
    // leaves p.status alone.
    p.pecuarista = listarPecuaristaOffline(id_ordem_compra_gado, id_propriedade_rural);
    return p;
}

// ---------------------------------------------------------------- monitoring

TMonitoramento tNicePlanetAPI::obterMonitoramento(const QString &car, const QString &unidade_origem,
                                                  const QString &id_ordem_compra_gado, const QString &idSolicitacao,
                                                  bool exibirMensagem, const QString &prioridade,
                                                  const QString &observacao, const QString &id_propriedade_rural) {
    // With an empty idSolicitacao it files a new request, otherwise it consults the given one.
    // Faults derived from std::exception end in the returned record, not in the caller.
    TMonitoramento m;
    const bool consulta = !idSolicitacao.isEmpty();
    const QString identificador = "Ordem Compra Gado - " + id_ordem_compra_gado;
    TResultado r;
    try {
        if (car.isEmpty()) Falha(QStringLiteral("Monitoramento Propriedade Rural - CAR não Informado"));
        const TAutenticacao a = autenticacao(id_ordem_compra_gado, QStringLiteral("OC"));
        if (a.token.isEmpty()) {
            r.jsonEnvio = a.jsonEnviado;
            r.jsonRetorno = a.jsonRetorno;
            Falha(a.smessage);
        }
        tokenAtual_ = a.token;
        if (!consulta) {
            // Filing relies on ids already stored in the database. Both property and producer must
            // have one, or nothing is sent beyond the login.
            const TPropriedade p = listarPropriedadeOffline(id_ordem_compra_gado, id_propriedade_rural);
            if (p.idPropriedade.isEmpty()) Falha(p.status);
            if (p.pecuarista.idPecuarista.isEmpty())
                Falha(QStringLiteral("Vínculo não localizado para a propriedade CAR ") + car);
            carregarRecurso(QStringLiteral("solicitacao"));
            r.jsonEnvio = JsonOrdenado::Objeto()
                              .Add("pecuarista", p.pecuarista.idPecuarista)
                              .Add("propriedade", p.idPropriedade)
                              .Add("unidade_origem", unidade_origem)
                              .Add("prioridade", prioridade)
                              .Add("observacoes", observacao)
                              .ToString();
            executarRequisicao(FServicoHost_, r.jsonEnvio, r.jsonRetorno, tMetodo::POST, a.token);
            const QJsonObject o = Objeto(r.jsonRetorno);
            if (o.value("error").toBool()) Falha(MensagemDeErro(o));
            m.status_solicitacao = Texto(o.value("status_solicitacao"));
            const QJsonValue id = o.value("insert_id");
            // The number may come as a JSON number or as text. Text passes through Chave, so " 12
            // " becomes "12" and "abc" stops the operation; other types leave the id empty and
            // fail below.
            if (id.isDouble()) m.idSolicitacao = QString::number(qint64(id.toDouble()));
            else if (id.isString()) m.idSolicitacao = QString::number(Chave(id.toString()));
            // a request the service did not number was not filed
            if (m.idSolicitacao.isEmpty())
                Falha(QStringLiteral("Resposta do serviço SMGEO ilegível: campo \"insert_id\" ausente."));
            m.data_solicitacao = DataDoServico(Texto(o.value("data_solicitacao")));
            m.data_conclusao = DataDoServico(Texto(o.value("data_conclusao")));
            m.status_servico = Texto(o.value("status"));
        } else {
            // A consultation has no body, so this text stands in for it in the log.
            r.jsonEnvio = "idSolicitacao: " + idSolicitacao;
            carregarRecurso(QStringLiteral("solicitacao_consulta"));
            executarRequisicao(FServicoHost_ + "/" + idSolicitacao, {}, r.jsonRetorno, tMetodo::GET, a.token);
            const QJsonArray solicitacoes = Lista(r.jsonRetorno);
            if (solicitacoes.isEmpty())
                Falha(QStringLiteral("Solicitação %1 não localizada no serviço SMGEO!").arg(idSolicitacao));
            const QJsonObject s = solicitacoes.at(0).toObject();
            m.status_servico = Texto(s.value("status"));
            m.status_solicitacao = Texto(s.value("status_solicitacao"));
            m.parecer = Texto(s.value("parecer"));
            m.data_conclusao = DataDoServico(Texto(s.value("data_conclusao")));
            m.idSolicitacao = idSolicitacao;
            // Logged here because the next request overwrites r.jsonRetorno; the row written at
            // the end covers the second exchange.
            if (FServicoIdRecurso_ != 0)
                gravarLog("idSolicitacao: " + idSolicitacao, identificador,
                          {r.jsonEnvio, r.jsonRetorno, kSucesso, kExecutada, {}}, FServicoIdRecurso_);
            carregarRecurso(QStringLiteral("monitoramento"));
            executarRequisicao(FServicoHost_ + "/" + idSolicitacao, {}, r.jsonRetorno, tMetodo::GET, a.token);
            const QJsonArray monitoramentos = Lista(r.jsonRetorno);
            // A request can exist without a monitoring. It counts as a failure, but the status and
            // opinion already read stay in the record.
            if (monitoramentos.isEmpty()) {
                m.status_monitoramento = "0";
                // For code "3", "Dados Insuficientes", the service's written opinion explains the
                // missing monitoring better than the generic text, so it becomes the message.
                if (m.status_solicitacao == "3" && !m.parecer.isEmpty()) Falha(m.parecer);
                Falha(QStringLiteral("Monitoramento não localizado!"));
            }
            const QJsonObject x = monitoramentos.at(0).toObject();
            // A member that is missing or null gives an empty text, so optional fields need no
            // check of their own.
            const auto t = [&](const char *nome) { return Texto(x.value(QLatin1String(nome))); };
            m.monitoramento = t("id");
            m.status_monitoramento = t("situacao");
            m.bioma = t("biomas");
            m.latitude = t("latitude");
            m.longitude = t("longitude");
            m.coordenadas_alteradas = t("coordenadas_alteradas");
            m.tipo_monitoramento = t("tipo_monitoramento");
            m.data_monitoramento = DataDoServico(t("data_monitoramento"));
            m.analista = t("analista");
            m.anotacoes = t("anotacoes");
            m.status = t("status");
            m.latitudeDecimal = t("latitudeDecimal");
            m.longitudeDecimal = t("longitudeDecimal");
            m.id_smba = t("id_smba");
            m.nao_teve_comercializacao = t("nao_teve_comercializacao");
            m.data_cadastro_partida = DataDoServico(t("data_cadastro_partida"));
            m.user_alteracao_partida = t("user_alteracao_partida");
            m.blockChainHash = t("blockChainHash");
            m.analise_cartografica_complemento = t("analise_cartografica_complemento");
            m.analise_cartografica_parecer = t("analise_cartografica_parecer");
            // Replaces the request's opinion just when the monitoring has that member; an
            // unconditional copy would erase it.
            if (x.contains("parecer")) m.parecer = t("parecer");
            m.pdf = t("PDF").remove('\\');
            m.status_monitoramento_descricao = DescricaoStatusMonitoramento(m.status_monitoramento);
        }
        // A missing status counts as "0", so the description reads "Em Aberto". A failure before
        // this point leaves the request's description empty.
        if (m.status_solicitacao.isEmpty()) m.status_solicitacao = "0";
        m.status_solicitacao_descricao = DescricaoStatusSolicitacao(m.status_solicitacao);
        r.situacaoIntegracao = kExecutada;
        r.mensagemRetorno = kSucesso;
        if (exibirMensagem) ui::MessageDlg(kSucesso, ui::mtInformation, ui::TMsgDlgButtons{ui::mbOK});
    } catch (const std::exception &e) {
        // This catch is wider than the one in Cadastra. A data::Exception gives its text through
        // Message(); for other types what() is read as UTF-8.
        const auto *d = dynamic_cast<const data::Exception *>(&e);
        const QString texto = d ? d->Message() : QString::fromUtf8(e.what());
        m.status_servico = texto;
        m.smessage = texto;
        m.status_monitoramento = "0";
        // A failed filing is marked "3", while a failed consultation keeps whatever request status
        // the service had already reported.
        if (!consulta) m.status_solicitacao = "3";
        r.situacaoIntegracao = kFalha;
        r.mensagemRetorno = texto;
        if (exibirMensagem) ui::MessageDlg(texto, ui::mtWarning, ui::TMsgDlgButtons{ui::mbOK});
    }
    if (FServicoIdRecurso_ != 0) {
        try {
            // The request number is the key once it is known; a failure before that is filed under
            // the purchase order.
            gravarLog(m.idSolicitacao.isEmpty() ? "OC " + id_ordem_compra_gado : "idSolicitacao: " + m.idSolicitacao,
                      identificador, r, FServicoIdRecurso_);
        } catch (const data::Exception &e) {
            // the record stands; a log row that cannot be written is told
            m.smessage = m.smessage.isEmpty() ? e.Message() : m.smessage;
        }
    }
    // Last step, since the log row above is masked with this token.
    tokenAtual_.clear();
    return m;
}
