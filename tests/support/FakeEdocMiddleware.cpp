#include "support/FakeEdocMiddleware.h"

#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QUrl>

namespace fake {

QString EdocFixtures() {
#ifdef ERP_FIXTURES_DIR
    return QStringLiteral(ERP_FIXTURES_DIR "/edoc");
#else
    return qEnvironmentVariable("ERP_EDOC_FIXTURES");
#endif
}

FakeEdocMiddleware::FakeEdocMiddleware() {
    server_.Respond([this](const SeenRequest &r) { return Atende(r); });
}

FakeEdocMiddleware::~FakeEdocMiddleware() = default;

void FakeEdocMiddleware::Start(const QString &cert, const QString &key, quint16 porta) {
    server_.Start(cert, key, porta);
}

void FakeEdocMiddleware::Responde(const QByteArray &method, const QString &path, const HttpAnswer &answer) {
    QMutexLocker l(&mutex_);
    respostas_[(QString::fromLatin1(method) + QLatin1Char(' ') + path).toLower()] = answer;
}

void FakeEdocMiddleware::Responde(const QByteArray &method, const QString &path, const QByteArray &texto) {
    Responde(method, path, HttpAnswer::Body(texto, "text/plain; charset=utf-8"));
}

void FakeEdocMiddleware::RespondeCom(Escolha escolha) {
    QMutexLocker l(&mutex_);
    escolha_ = std::move(escolha);
}

void FakeEdocMiddleware::RespondeFixture(const QByteArray &method, const QString &path, const QString &arquivo) {
    QFile f(QDir(EdocFixtures()).filePath(arquivo));
    if (!f.open(QIODevice::ReadOnly)) qFatal("fixture %s not found", qPrintable(f.fileName()));
    Responde(method, path, f.readAll());
}

void FakeEdocMiddleware::LoadFixtures(const QString &pasta) {
    const QDir d(pasta);
    for (const QString &nome : d.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        QString base = nome.chopped(4);
        const int i = base.indexOf(QLatin1Char('_'));
        if (i <= 0) continue;
        const QByteArray metodo = base.left(i).toLatin1();
        const QString caminho = QStringLiteral("/ManagerAPIWeb/") +
                                base.mid(i + 1).replace(QLatin1Char('_'), QLatin1Char('/')).replace(QLatin1Char('@'), QLatin1Char('?'));
        QFile f(d.filePath(nome));
        if (f.open(QIODevice::ReadOnly)) Responde(metodo, caminho, f.readAll());
    }
}

QString FakeEdocMiddleware::PdfUrl(const QString &nome) const {
    return server_.Url(QStringLiteral("/pdf/") + nome).toString();
}

QList<EdocRequest> FakeEdocMiddleware::Pedidos() const {
    QMutexLocker l(&mutex_);
    return pedidos_;
}

void FakeEdocMiddleware::Limpa() {
    QMutexLocker l(&mutex_);
    pedidos_.clear();
}

QString FakeEdocMiddleware::Decodifica(const QByteArray &valor) {
    QByteArray v = valor;
    v.replace('+', ' ');
    return QUrl::fromPercentEncoding(v);
}

QMap<QString, QString> FakeEdocMiddleware::Campos(const QByteArray &texto) {
    QMap<QString, QString> m;
    for (const QByteArray &par : texto.split('&')) {
        if (par.isEmpty()) continue;
        const int eq = par.indexOf('=');
        if (eq < 0)
            m.insert(Decodifica(par), QString());
        else
            m.insert(Decodifica(par.left(eq)), Decodifica(par.mid(eq + 1)));
    }
    return m;
}

HttpAnswer FakeEdocMiddleware::Atende(const SeenRequest &r) {
    EdocRequest p;
    p.method = r.method;
    const int q = r.path.indexOf('?');
    p.path = QString::fromUtf8(q < 0 ? r.path : r.path.left(q));
    p.query = q < 0 ? QString() : QString::fromUtf8(r.path.mid(q + 1));
    p.cookie = r.Header("Cookie");
    p.body = r.body;
    p.campos = Campos(p.query.toUtf8());
    if (r.method == "POST") p.form = Campos(r.body);
    QMutexLocker l(&mutex_);
    pedidos_.append(p);
    if (p.path.startsWith(QStringLiteral("/pdf/")))
        return HttpAnswer::Body("%PDF-1.4\n1 0 obj<<>>endobj\ntrailer<<>>\n%%EOF\n", "application/pdf");
    if (escolha_)
        if (const std::optional<HttpAnswer> a = escolha_(p)) return *a;
    // the most particular reply: path and first query item, its name, the path
    const QString chave = (QString::fromLatin1(p.method) + QLatin1Char(' ') + p.path).toLower();
    const QString item = p.query.section(QLatin1Char('&'), 0, 0).toLower();
    for (const QString &k : {chave + QLatin1Char('?') + item, chave + QLatin1Char('?') + item.section(QLatin1Char('='), 0, 0), chave}) {
        const auto it = respostas_.constFind(k);
        if (it != respostas_.constEnd()) return *it;
    }
    return HttpAnswer::Body(("EXCEPTION|Operação desconhecida|" + p.path).toUtf8(), "text/plain; charset=utf-8");
}

} // namespace fake
