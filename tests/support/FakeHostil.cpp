#include "support/FakeHostil.h"

#include <QTcpServer>
#include <QtEndian>

#include <array>

namespace fake {

namespace {

quint32 Crc32(const QByteArray &dados) {
    static const std::array<quint32, 256> tabela = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (const char b : dados) c = tabela[(c ^ quint8(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

quint16 PortaLivre() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

} // namespace

QByteArray BombaGzip(qint64 tamanho) {
    const QByteArray zeros(tamanho, '\0');
    // qCompress: 4 bytes of length, the zlib header (2), the deflate stream, adler32 (4)
    const QByteArray z = qCompress(zeros, 9);
    const QByteArray deflate = z.mid(6, z.size() - 10);
    QByteArray g("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03", 10);
    g += deflate;
    char fim[8];
    qToLittleEndian<quint32>(Crc32(zeros), fim);
    qToLittleEndian<quint32>(quint32(tamanho), fim + 4);
    g += QByteArray(fim, 8);
    return g;
}

QList<CasoHostil> CasosHostis(const QStringList &segredos, Formato formato, const QByteArray &corpoEco) {
    const bool xml = formato == Formato::Xml;
    const QByteArray tipo = xml ? "text/xml; charset=utf-8" : "application/json";
    const QByteArray eco = segredos.join(' ').toUtf8();
    QList<CasoHostil> casos;

    casos.append({"500 com HTML",
                  HttpAnswer::Status(500, "<html><body><h1>Erro interno</h1></body></html>", "text/html"),
                  "HTTP 500"});
    casos.append({"200 cortado",
                  HttpAnswer::Body(xml ? "<?xml version=\"1.0\"?><resposta><situacao>OK</situa"
                                       : R"({"status":"OK","success":true,"id":"77","data":)",
                                   tipo),
                  xml ? "XML" : "ilegível"});
    if (!xml)
        casos.append({"200 de tipo errado", HttpAnswer::Body("[1,2,3]", tipo), "ilegível"});
    casos.append({"200 com erro",
                  HttpAnswer::Body(xml ? "<?xml version=\"1.0\"?><erro><mensagem>falha interna do serviço</mensagem></erro>"
                                       : R"({"status":"error","success":false,"error":"falha interna do serviço",)"
                                         R"("message":"falha interna do serviço","errorCode":"500"})",
                                   tipo),
                  "falha interna do serviço"});
    casos.append({"60 MB", HttpAnswer::Body(QByteArray(60 * 1024 * 1024, ' '), tipo), "tamanho máximo"});
    HttpAnswer bomba = HttpAnswer::Body(BombaGzip(), tipo);
    bomba.headers.emplaceBack("Content-Encoding", "gzip");
    casos.append({"bomba gzip", bomba, ""});
    HttpAnswer gota = HttpAnswer::Body(QByteArray(400, ' ') + (xml ? "<ok/>" : "{}"), tipo);
    gota.dripMs = 40;
    casos.append({"gotejamento de um byte", gota, "tempo esgotado"});
    HttpAnswer reset = HttpAnswer::Body(QByteArray(4000, ' ') + (xml ? "<ok/>" : "{}"), tipo);
    reset.closeAfter = 16;
    casos.append({"conexão reiniciada", reset, "falha de comunicação"});
    HttpAnswer redirecionamento = HttpAnswer::Status(307);
    redirecionamento.headers.emplaceBack("Location", "https://outro.exemplo/coletor?de=" + eco.toPercentEncoding());
    casos.append({"redirecionamento para outro host", redirecionamento, "outro.exemplo"});
    casos.append({"certificado autoassinado", HttpAnswer::Body(xml ? "<ok/>" : "{}", tipo), "conexão segura", true});
    HttpAnswer ecoErro = HttpAnswer::Status(
        500, xml ? "<erro>credencial " + eco + " recusada</erro>" : R"({"message":"credencial )" + eco + R"( recusada"})",
        tipo);
    ecoErro.reason = "Recusada " + eco;
    ecoErro.headers.emplaceBack("X-Eco", eco);
    casos.append({"eco dos segredos com erro", ecoErro, "HTTP 500", false, true});
    HttpAnswer ecoSucesso =
        HttpAnswer::Body(corpoEco.isEmpty() ? (xml ? "<erro>senha " + eco + " recusada</erro>"
                                                   : R"({"status":"error","error":"senha )" + eco + R"( recusada"})")
                                            : corpoEco,
                         tipo);
    ecoSucesso.headers.emplaceBack("X-Eco", eco);
    casos.append({"eco dos segredos com 200", ecoSucesso, "", false, true});
    return casos;
}

ServidorHostil::ServidorHostil() {
    if (!confiavel_.ok() || !confiavel_.Issue("servico", {"IP:127.0.0.1"}, &cert_, &key_)) {
        erro_ = QStringLiteral("autoridade de teste: ") + confiavel_.error();
        return;
    }
    if (!estranha_.ok() || !estranha_.Issue("servico", {"IP:127.0.0.1"}, &certEstranho_, &keyEstranho_)) {
        erro_ = QStringLiteral("autoridade estranha: ") + estranha_.error();
        return;
    }
    porta_ = PortaLivre();
    Serve([](const SeenRequest &) { return HttpAnswer::Status(404); });
}

ServidorHostil::~ServidorHostil() = default;

QString ServidorHostil::caFile() const {
    return confiavel_.caFile();
}

QUrl ServidorHostil::Url(const QString &caminho) const {
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(porta_).arg(caminho));
}

void ServidorHostil::Serve(const Responde &normal, const CasoHostil *caso, const Alvo &alvo) {
    if (!ok()) return;
    servidor_.reset();
    servidor_ = std::make_unique<FakeHttpServer>();
    const bool estranho = caso && caso->autoassinado;
    if (caso) {
        const HttpAnswer hostil = caso->resposta;
        servidor_->Respond([normal, hostil, alvo](const SeenRequest &r) {
            return !alvo || alvo(r) ? hostil : normal(r);
        });
    } else {
        servidor_->Respond(normal);
    }
    servidor_->Start(estranho ? certEstranho_ : cert_, estranho ? keyEstranho_ : key_, porta_);
}

QList<SeenRequest> ServidorHostil::Pedidos() const {
    return servidor_ ? servidor_->Requests() : QList<SeenRequest>();
}

ServidorHostil &Hostil() {
    static ServidorHostil servidor;
    if (servidor.ok()) qputenv("ERP_INTEGRACAO_CA", servidor.caFile().toUtf8());
    return servidor;
}

bool VazaSegredo(const QStringList &textos, const QStringList &segredos) {
    for (const QString &t : textos)
        for (const QString &s : segredos)
            if (!s.isEmpty() && t.contains(s)) return true;
    return false;
}

::testing::AssertionResult SemSegredo(const QStringList &textos, const QStringList &segredos) {
    if (!VazaSegredo(textos, segredos)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "a secret comes back out in:\n" << textos.join('\n').toStdString();
}

QStringList Textos(QStringList textos, const QList<QVariantList> &linhas) {
    for (const QVariantList &l : linhas)
        for (const QVariant &v : l) textos << v.toString();
    return textos;
}

bool NomeiaCausa(const QStringList &linhas, const QString &fixo, const QString &causa) {
    for (const QString &l : linhas)
        if (l.startsWith(fixo) && l.size() > fixo.size() && l.mid(fixo.size()).contains(causa, Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace fake
