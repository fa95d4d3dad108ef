/*
 * Plays a small REST service over tables kept in memory. Responde checks the credentials, cuts the
 * path down to what follows "/trafegus/", tries the record lists described by kCadastros, then the
 * trip routes, and ends in a 404. Records posted or planted through Conhece are the ones that
 * later lookups and new trips find. One mutex guards the tables and counters, and Responde,
 * Conhece and StatusViagem each hold it for their whole run.
 */
#include "support/FakeTrafegus.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

namespace fake {

namespace {

HttpAnswer Json(int status, const QJsonObject &o) {
    HttpAnswer a =
        HttpAnswer::Status(status, QJsonDocument(o).toJson(QJsonDocument::Compact), "application/json");
    if (status == 201)
        a.reason = "Created";
    else if (status == 400)
        a.reason = "Bad Request";
    else if (status == 401)
        a.reason = "Unauthorized";
    else if (status == 404)
        a.reason = "Not Found";
    return a;
}

// Wraps the text in an array of one, the same shape as the list of missing fields, so a client
// reads both alike.
HttpAnswer Erro(int status, const QString &texto) {
    return Json(status, QJsonObject{{"error", QJsonArray{texto}}});
}

// The key of a record as a lookup's address carries it: digits of a
// document, a plate as written.
QByteArray Chave(const QByteArray &lista, const QString &valor) {
    // Lookups and inserts both build their key here, so "123.456" and "123456" find the same
    // document. Plates get no such treatment: "ABC-1234" and "ABC1234" are two records.
    if (lista == "veiculo") return valor.toUtf8();
    QString d = valor;
    d.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    return d.toUtf8();
}

// Describes one record list: lista names both the path segment and the JSON member, chave the
// field that identifies a record, and codigo the field that returns its code after an insert.
// Lookups answer with plain "codigo" instead.
struct Cadastro {
    const char *lista, *chave, *codigo;
    std::initializer_list<const char *> obrigatorios;
};

// A new row here gives its list both the lookup and the insert route; its key is reduced to digits
// unless Chave makes an exception for it.
const Cadastro kCadastros[] = {
    {"veiculo", "placa", "codigo_veiculo", {"placa", "tipo_veiculo"}},
    {"motorista", "cpf_motorista", "codigo_motorista", {"cpf_motorista", "nome"}},
    {"ajudante", "cpf_ajudante", "codigo_embarcador", {"cpf_ajudante", "nome"}},
    {"transportador",
     "documento_transportador",
     "codigo_transportador",
     {"documento_transportador", "tipo_pessoa", "nome", "razao_social"}},
};

} // namespace

bool FakeTrafegus::Atende(const SeenRequest &pedido) {
    return pedido.path.contains("/trafegus/");
}

// The key is stored as given, without passing through Chave, so a document must already be digits
// only or lookups will miss it. A known key gets the new code.
void FakeTrafegus::Conhece(const QByteArray &lista, const QByteArray &chave, qint64 codigo) {
    QMutexLocker trava(&mutex_);
    cadastros_[lista].insert(chave, codigo);
}

// An unknown trip also gives 0, so this cannot tell it from one just inserted.
int FakeTrafegus::StatusViagem(qint64 viagem) const {
    QMutexLocker trava(&mutex_);
    return viagens_.value(viagem, 0);
}

HttpAnswer FakeTrafegus::Responde(const SeenRequest &pedido) {
    QMutexLocker trava(&mutex_);
    static const QRegularExpression app(QStringLiteral("^[0-9]{3}$"));
    // mid(6) skips "Basic ". The colon test refuses a missing colon (-1) and an empty user (0),
    // and endsWith an empty password: "u:p" passes, ":p" and "u:" do not. The values are not
    // compared with any list.
    const QByteArray basico = pedido.Header("Authorization");
    const QByteArray credenciais = QByteArray::fromBase64(basico.mid(6));
    if (!basico.startsWith("Basic ") || credenciais.indexOf(':') <= 0 || credenciais.endsWith(':') ||
        !app.match(QString::fromLatin1(pedido.Header("X-App-Trafegus"))).hasMatch())
        return Erro(401, QStringLiteral("Acesso negado"));

    QByteArray caminho = pedido.path;
    // The query goes first, so a slash inside it cannot add a part. The 10 is the length of
    // "/trafegus/": "/x/trafegus/veiculo/ABC1234?y=1" leaves "veiculo/ABC1234", which is two
    // parts.
    const int q = caminho.indexOf('?');
    if (q >= 0) caminho.truncate(q);
    caminho = caminho.mid(caminho.indexOf("/trafegus/") + 10);
    const QList<QByteArray> partes = caminho.split('/');
    // A body that is not a JSON object gives an empty one, so the checks below report its fields
    // as missing.
    const QJsonObject corpo = QJsonDocument::fromJson(pedido.body).object();

    for (const Cadastro &c : kCadastros) {
        if (partes.value(0) != c.lista) continue;
        if (pedido.method == "GET" && partes.size() == 2) {
            // Decoded only after the split, so an encoded slash stays within the key. An unknown
            // key is still a 200, with an empty array.
            const QByteArray chave = Chave(c.lista, QUrl::fromPercentEncoding(partes[1]));
            QJsonArray achados;
            if (cadastros_[c.lista].contains(chave))
                achados.append(QJsonObject{{"codigo", cadastros_[c.lista].value(chave)},
                                           {QString::fromLatin1(c.chave), QString::fromUtf8(chave)}});
            return Json(200, QJsonObject{{QString::fromLatin1(c.lista), achados}});
        }
        if (pedido.method == "POST" && partes.size() == 1) {
            const QJsonArray registros = corpo.value(QLatin1String(c.lista)).toArray();
            // first() of an empty array is an undefined value, so r is empty and each required
            // field is reported. A field that is not a JSON string, such as a number, counts as
            // missing too.
            const QJsonObject r = registros.first().toObject();
            QJsonArray faltas;
            for (const char *campo : c.obrigatorios)
                if (r.value(QLatin1String(campo)).toString().trimmed().isEmpty())
                    faltas.append(QStringLiteral("Campo %1 obrigatório").arg(QLatin1String(campo)));
            if (registros.size() != 1 || !faltas.isEmpty()) return Json(400, QJsonObject{{"error", faltas}});
            // The first code given out is 5001. Posting a known key again replaces its code with a
            // new one.
            const qint64 codigo = ++codigo_;
            cadastros_[c.lista].insert(Chave(c.lista, r.value(QLatin1String(c.chave)).toString()), codigo);
            return Json(200, QJsonObject{{QString::fromLatin1(c.lista),
                                          QJsonArray{QJsonObject{{QString::fromLatin1(c.codigo), codigo}}}}});
        }
    }

    // Problems are gathered, not returned one at a time, and go out with status 200: a client can
    // tell a refused trip only by the absence of "cod_viagem". Vehicles must have been registered
    // first, with the plate written exactly the same way.
    if (partes.value(0) == "viagem" && pedido.method == "POST" && partes.size() == 1) {
        const QJsonObject v = corpo.value("viagem").toArray().first().toObject();
        QJsonArray mensagens;
        if (v.value("viag_codigo_externo").toString().isEmpty())
            mensagens.append(QStringLiteral("Código externo da viagem não informado"));
        for (const QJsonValue &veiculo : v.value("veiculos").toArray())
            if (!cadastros_["veiculo"].contains(veiculo.toObject().value("placa").toString().toUtf8()))
                mensagens.append(QStringLiteral("Veículo não cadastrado"));
        if (v.value("locais").toArray().isEmpty())
            mensagens.append(QStringLiteral("Viagem sem locais de entrega"));
        if (!mensagens.isEmpty()) return Json(200, QJsonObject{{"mensagem", mensagens}});
        const qint64 viagem = ++viagem_;
        viagens_.insert(viagem, 0);
        return Json(200, QJsonObject{{"cod_viagem", viagem}, {"mensagem", QJsonArray{"Viagem inserida"}}});
    }
    if (partes.value(0) == "viagem" && pedido.method == "PUT" && partes.size() == 3 &&
        partes[2] == "status") {
        // Text that is no number becomes 0, which is never a trip because numbering starts at
        // 880001, so it ends in the 404.
        const qint64 viagem = partes[1].toLongLong();
        // A missing or non-numeric status becomes 0 and is refused below, after the check that the
        // trip exists.
        const int novo = corpo.value("status_viagem").toObject().value("id_novo_status").toInt();
        if (!viagens_.contains(viagem))
            return Json(404, QJsonObject{{"mensagem", QJsonArray{"Viagem não encontrada"}}});
        if (novo != 1 && novo != 2) return Erro(400, QStringLiteral("Status inválido"));
        viagens_[viagem] = novo;
        return Json(201, QJsonObject{{"mensagem", QJsonArray{"Status da viagem alterado"}}});
    }
    return Json(404, QJsonObject{{"mensagem", QJsonArray{"Recurso não encontrado"}}});
}

} // namespace fake
