#include "support/FakeEdocCupons.h"

#include <QMutexLocker>
#include <QRegularExpression>

namespace fake {

namespace {

HttpAnswer Texto(const QString &t) { return HttpAnswer::Body(t.toUtf8(), "text/plain; charset=utf-8"); }

// The key a request names: the form's chave fields, the query's filter or
// the first run of 44 digits of a document sent.
QString ChaveDe(const EdocRequest &p) {
    for (const char *c : {"chaveNota", "ChaveNota", "chave", "chavenota"}) {
        const QString v = p.form.value(QString::fromLatin1(c), p.campos.value(QString::fromLatin1(c)));
        if (!v.isEmpty()) return v.trimmed();
    }
    static const QRegularExpression filtro(QStringLiteral("chave=([0-9]+)"));
    const auto m = filtro.match(p.campos.value(QStringLiteral("Filtro")));
    if (m.hasMatch()) return m.captured(1);
    static const QRegularExpression digitos(QStringLiteral("(?<![0-9])[0-9]{44}(?![0-9])"));
    const auto d = digitos.match(p.form.value(QStringLiteral("arquivo")));
    return d.hasMatch() ? d.captured(0) : QString();
}

} // namespace

CuponsEdoc::CuponsEdoc(FakeEdocMiddleware &middleware) : m_(middleware) {
    m_.RespondeCom([this](const EdocRequest &p) { return Atende(p); });
}

void CuponsEdoc::Define(const QString &chave, const DocumentoEdoc &d) {
    QMutexLocker l(&mutex_);
    docs_[chave] = d;
}

void CuponsEdoc::Esquece(const QString &chave) {
    QMutexLocker l(&mutex_);
    docs_.remove(chave);
}

bool CuponsEdoc::Conhece(const QString &chave) const {
    QMutexLocker l(&mutex_);
    return docs_.contains(chave);
}

DocumentoEdoc CuponsEdoc::Documento(const QString &chave) const {
    QMutexLocker l(&mutex_);
    return docs_.value(chave);
}

void CuponsEdoc::AoEnviar(const DocumentoEdoc &d) {
    QMutexLocker l(&mutex_);
    aoEnviar_ = d;
}

void CuponsEdoc::Responde(const QString &operacao, const HttpAnswer &resposta) {
    QMutexLocker l(&mutex_);
    roteiro_[operacao.toLower()] = resposta;
}

void CuponsEdoc::Responde(const QString &operacao, const QByteArray &texto) {
    Responde(operacao, HttpAnswer::Body(texto, "text/plain; charset=utf-8"));
}

void CuponsEdoc::Limpa() {
    QMutexLocker l(&mutex_);
    docs_.clear();
    roteiro_.clear();
    aoEnviar_ = DocumentoEdoc();
}

std::optional<HttpAnswer> CuponsEdoc::Atende(const EdocRequest &p) {
    static const QRegularExpression caminho(QStringLiteral("^/ManagerAPIWeb/(nfce|nfe)?/?([a-z]+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto m = caminho.match(p.path);
    if (!m.hasMatch()) return std::nullopt;
    const QString tipo = m.captured(1).toLower(), op = m.captured(2).toLower();
    QMutexLocker l(&mutex_);
    for (const QString &k : {tipo + QLatin1Char('/') + op, QLatin1Char('/') + op, op}) {
        const auto it = roteiro_.constFind(k);
        if (it != roteiro_.constEnd()) return *it;
    }
    const QString chave = ChaveDe(p);
    if (op == QStringLiteral("envia")) {
        if (chave.isEmpty()) return Texto(QStringLiteral("EXCEPTION|EspdManNFCeException|documento sem chave"));
        docs_[chave] = aoEnviar_;
        return Texto(chave + QStringLiteral("|") + aoEnviar_.cstat + QStringLiteral("|") + aoEnviar_.motivo);
    }
    if (op == QStringLiteral("consulta")) {
        if (!docs_.contains(chave)) return Texto(QString());
        const DocumentoEdoc d = docs_.value(chave);
        const QString xml = QStringLiteral("<![CDATA[<nfeProc versao=\"4.00\"><chNFe>") + chave +
                            QStringLiteral("</chNFe></nfeProc>]]>");
        if (p.campos.value(QStringLiteral("Campos")) == QStringLiteral("xmldestinatario"))
            return Texto(d.situacao == QStringLiteral("AUTORIZADA") ? xml : QString());
        return Texto(QStringList{d.protocolo, chave, d.cstat, d.motivo, d.situacao, QStringLiteral("0"), QString(),
                                 d.dataCancelamento, d.dataAutorizacao, chave.mid(25, 9), chave.mid(22, 3),
                                 d.protocoloCancelamento, xml}
                         .join(QLatin1Char('|')));
    }
    if (op == QStringLiteral("resolve")) {
        if (!docs_.contains(chave)) return Texto(QStringLiteral("EXCEPTION|EspdManNFCeHandleNotFoundException|") + chave);
        DocumentoEdoc &d = docs_[chave];
        d.situacao = QStringLiteral("AUTORIZADA");
        d.cstat = QStringLiteral("100");
        d.motivo = QStringLiteral("Autorizado o uso da NFC-e");
        return Texto(QStringLiteral("OK|Documento resolvido"));
    }
    if (op == QStringLiteral("descarta")) {
        docs_.remove(chave);
        return Texto(QStringLiteral("OK|Documento descartado"));
    }
    if (op == QStringLiteral("cancela")) {
        if (!docs_.contains(chave)) return Texto(QStringLiteral("EXCEPTION|EspdManNFCeHandleNotFoundException|") + chave);
        DocumentoEdoc &d = docs_[chave];
        d.situacao = QStringLiteral("CANCELADA");
        d.cstat = QStringLiteral("135");
        d.motivo = QStringLiteral("Evento registrado e vinculado a NFC-e");
        d.protocoloCancelamento = QStringLiteral("135260000099999");
        d.dataCancelamento = QStringLiteral("27/12/2026 12:00:00");
        return Texto(d.protocoloCancelamento + QStringLiteral("|135|Evento registrado e vinculado a NFC-e"));
    }
    if (op == QStringLiteral("email")) return Texto(QStringLiteral("OK|E-mail enviado"));
    if (op == QStringLiteral("inutiliza"))
        return Texto(QStringLiteral("151260000077777|102|Inutilização de número homologado"));
    if (op == QStringLiteral("printmanager")) return Texto(QStringLiteral("OK|Enviado ao Print Manager"));
    if (op == QStringLiteral("imprime")) {
        const bool url = p.campos.value(QStringLiteral("url"), p.campos.value(QStringLiteral("Url"))) == QStringLiteral("1");
        return Texto(url ? m_.PdfUrl(chave + QStringLiteral(".pdf")) : QStringLiteral("OK|Impresso"));
    }
    return std::nullopt;
}

} // namespace fake
