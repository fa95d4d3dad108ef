/*
 * Plays the e-document middleware in memory. The constructor registers Atende as the responder; it
 * splits the path into kind and operation, lets a scripted reply win, and otherwise works on the
 * documents held by key or, for NFS-e, on the RPS held by integration id. A send stores an entry
 * that the consult, resolve, cancel and discard then read or change. Optional checks can turn a
 * send or an NFS-e resolve into a refusal. One mutex guards this state: the public methods take
 * it, while the private helpers run with Atende already holding it.
 */
#include "support/FakeEdocCupons.h"

#include "edocs/core/ChaveAcesso.h"

#include <QMutexLocker>
#include <QRegularExpression>

#include <libpq-fe.h>

namespace fake {

namespace {

HttpAnswer Texto(const QString &t) { return HttpAnswer::Body(t.toUtf8(), "text/plain; charset=utf-8"); }

// The key a request names: the form's chave fields, the query's filter or
// the first run of 44 digits of a document sent.
QString ChaveDe(const EdocRequest &p) {
    // The form wins over the other fields for each name. A field that is present but empty does
    // not end the search; the next name is tried.
    for (const char *c : {"chaveNota", "ChaveNota", "chave", "chavenota"}) {
        const QString v = p.form.value(QString::fromLatin1(c), p.campos.value(QString::fromLatin1(c)));
        if (!v.isEmpty()) return v.trimmed();
    }
    static const QRegularExpression filtro(QStringLiteral("chave=([0-9]+)"));
    const auto m = filtro.match(p.campos.value(QStringLiteral("Filtro")));
    if (m.hasMatch()) return m.captured(1);
    // The guards on both sides demand exactly 44 digits, so a run of 45 is not cut down to a key.
    static const QRegularExpression digitos(QStringLiteral("(?<![0-9])[0-9]{44}(?![0-9])"));
    // In a batch this finds only the first key, which is why the MDF-e send takes the key of each
    // document instead.
    const auto d = digitos.match(p.form.value(QStringLiteral("arquivo")));
    return d.hasMatch() ? d.captured(0) : QString();
}

// The value of a "NAME=value" line of a document (the first one; the
// name's letter case ignored).
QString Campo(const QStringList &linhas, const QString &nome) {
    // The equals sign is part of the prefix, so a name does not match a longer one that begins
    // with it.
    const QString prefixo = nome + QLatin1Char('=');
    for (const QString &l : linhas)
        if (l.startsWith(prefixo, Qt::CaseInsensitive)) return l.mid(prefixo.size()).trimmed();
    // A missing line and a line with an empty value look the same to the callers.
    return {};
}

// The documents of a batch text: each from its opening keyword to the next.
QList<QStringList> Documentos(const QString &arquivo) {
    QList<QStringList> docs;
    for (const QString &l : arquivo.split(QRegularExpression(QStringLiteral("\\r?\\n")))) {
        const QString t = l.trimmed();
        if (t.compare(QStringLiteral("INCLUIR"), Qt::CaseInsensitive) == 0 ||
            t.compare(QStringLiteral("incluirenviMDFe"), Qt::CaseInsensitive) == 0)
            docs.append(QStringList());
        if (!docs.isEmpty()) docs.last() << t;
    }
    return docs;
}

// The key of a document: its Id without the kind.
QString ChaveDoDocumento(const QStringList &doc) {
    // The field the document lacks adds nothing, so joining both names covers either kind. The
    // pattern is tied to the end of the text: "NFe" followed by 44 digits gives the digits, and
    // fewer than 44 give an empty key.
    const QString id = Campo(doc, QStringLiteral("ID_A03")) + Campo(doc, QStringLiteral("id_3"));
    static const QRegularExpression digitos(QStringLiteral("[0-9]{44}$"));
    const auto m = digitos.match(id);
    return m.hasMatch() ? m.captured(0) : QString();
}

// A new DocumentoEdoc describes an authorised document, so the protocol and the date must be
// emptied or the rejection would carry proof of an authorisation.
DocumentoEdoc Rejeitado(const RecusaAutoridade &r) {
    DocumentoEdoc d;
    d.situacao = QStringLiteral("REJEITADA");
    d.cstat = r.cstat;
    d.motivo = r.motivo;
    d.protocolo.clear();
    d.dataAutorizacao.clear();
    return d;
}

} // namespace

// The checks run in a fixed order and the first failure decides the code: missing key, check
// digit, numeric code, agreement of the key with the fields, then the issuer's data. A document
// with several faults therefore reports just one of them.
RecusaAutoridade ConfereDocumentoTX2(const QStringList &doc) {
    // Either sign marks an MDF-e, and value(0) gives an empty text for an empty list. The choice
    // decides which column of field names the lookups below use.
    const bool mdfe = !Campo(doc, QStringLiteral("id_3")).isEmpty() || doc.value(0).startsWith(QStringLiteral("incluirenvi"));
    const QString chave = ChaveDoDocumento(doc);
    if (chave.isEmpty())
        return {QStringLiteral("502"), QStringLiteral("Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à "
                                                      "concatenação dos campos correspondentes")};
    const auto f = [&](const char *nfe, const char *mdf) {
        return Campo(doc, QString::fromLatin1(mdfe ? mdf : nfe));
    };
    edoc::PartesChave p;
    p.uf = f("CUF_B02", "cUF_5");
    const QString emissao = f("DHEMI_B09", "dhEmi_14");
    // The key holds the year and month as four digits: an emission of 2026-12-28T10:00:00 gives
    // "26" and "12", so "2612". A shorter date leaves the part empty.
    if (emissao.size() >= 7) p.anoMes = emissao.mid(2, 2) + emissao.mid(5, 2);
    p.cnpj = f("CNPJ_C02", "CNPJ_26");
    p.modelo = f("MOD_B06", "mod_8");
    p.serie = f("SERIE_B07", "serie_9");
    p.numero = f("NNF_B08", "nMDF_10");
    p.codigo = f("CNF_B03", "cMDF_11");
    // a key made offline may go in another mode (ignorarmodo)
    if (!doc.contains(QStringLiteral("ignorarmodo=true"))) p.tipoEmissao = f("TPEMIS_B22", "tpEmis_15");
    const edoc::PartesChave k = edoc::PartesDaChave(chave);
    // The digit is computed over the first 43 digits and must equal the 44th.
    if (edoc::DigitoChaveAcesso(chave.left(43)) != chave.right(1).toInt())
        return {QStringLiteral("253"), QStringLiteral("Rejeição: Digito Verificador da chave de acesso composta inválida")};
    // Both are compared as numbers, so leading zeros do not matter: code 00000123 with number
    // 000000123 is refused. The document's own code field must also have eight characters.
    if (p.codigo.size() != 8 || k.codigo.toLongLong() == k.numero.toLongLong())
        return {QStringLiteral("897"), QStringLiteral("Rejeição: Código numérico em formato inválido")};
    const QStringList erros = edoc::ProblemasChaveAcesso(chave, p);
    if (!erros.isEmpty())
        return {QStringLiteral("502"), QStringLiteral("Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à "
                                                      "concatenação dos campos correspondentes (") +
                                           erros.join(QStringLiteral("; ")) + QLatin1Char(')')};
    // Only presence is checked here, not content. The MDF-e list asks for no CEP, and all absent
    // fields are named together in one reason.
    const QList<const char *> endereco =
        mdfe ? QList<const char *>{"xLgr_31", "nro_32", "xBairro_34", "cMun_35", "xMun_36", "UF_38", "IE_27"}
             : QList<const char *>{"XLGR_C06", "NRO_C07", "XBAIRRO_C09", "CMUN_C10", "XMUN_C11", "UF_C12", "CEP_C13",
                                   "IE_C17"};
    QStringList faltam;
    for (const char *c : endereco)
        if (Campo(doc, QString::fromLatin1(c)).isEmpty()) faltam << QString::fromLatin1(c);
    if (!faltam.isEmpty())
        return {QStringLiteral("225"), QStringLiteral("Rejeição: Falha no Schema XML (emitente sem ") +
                                           faltam.join(QStringLiteral(", ")) + QLatin1Char(')')};
    // An empty code is how the callers recognise an accepted document.
    return {};
}

// The responder keeps a pointer to this object, so the object must outlive the requests the
// middleware passes on.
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

// Returns a copy. An unknown key gives a default document, which reads as authorised, so ask
// Conhece when the difference matters.
DocumentoEdoc CuponsEdoc::Documento(const QString &chave) const {
    QMutexLocker l(&mutex_);
    return docs_.value(chave);
}

// Applies to later sends only; documents already held keep their state. A refusal by the
// authority's checks takes precedence over this outcome.
void CuponsEdoc::AoEnviar(const DocumentoEdoc &d) {
    QMutexLocker l(&mutex_);
    aoEnviar_ = d;
}

void CuponsEdoc::ConfereComoAutoridade(bool sim) {
    QMutexLocker l(&mutex_);
    autoridade_ = sim;
}

void CuponsEdoc::Responde(const QString &operacao, const HttpAnswer &resposta) {
    QMutexLocker l(&mutex_);
    // Atende looks replies up in lower case, so "NFCe/Envia" must be stored as "nfce/envia" to be
    // found.
    roteiro_[operacao.toLower()] = resposta;
}

void CuponsEdoc::Responde(const QString &operacao, const QByteArray &texto) {
    // The other overload takes the lock. Taking it here as well would deadlock, as the mutex is
    // not recursive.
    Responde(operacao, HttpAnswer::Body(texto, "text/plain; charset=utf-8"));
}

// The middleware's own connection to its data, opened at the first resolve
// and again after it broke.
struct CuponsEdoc::Conexao {
    QByteArray conninfo;
    PGconn *pg = nullptr;
    ~Conexao() {
        if (pg) PQfinish(pg);
    }
    // The connection, or the reason there is none.
    PGconn *Abre(QString &erro) {
        // libpq notices a dropped connection only when a command fails, so the request that hits
        // the drop gets an error and the next one reconnects here.
        if (pg && PQstatus(pg) == CONNECTION_OK) return pg;
        if (pg) PQfinish(pg);
        pg = PQconnectdb(conninfo.constData());
        if (PQstatus(pg) == CONNECTION_OK) {
            // The results are decoded as UTF-8 whatever the encoding of the database.
            PQsetClientEncoding(pg, "UTF8");
            return pg;
        }
        // The message belongs to the connection, so it is copied before PQfinish frees it.
        // Clearing the pointer afterwards keeps the destructor from finishing it twice.
        erro = QString::fromUtf8(PQerrorMessage(pg)).trimmed();
        PQfinish(pg);
        pg = nullptr;
        return nullptr;
    }
};

void CuponsEdoc::ConfereChavesNFSe(const QString &conexao) {
    // Nothing connects yet, so a wrong connection string shows only as a refusal at the first
    // resolve. Calling this again drops the earlier connection.
    QMutexLocker l(&mutex_);
    conexaoChaves_ = conexao;
    dados_ = std::make_shared<Conexao>();
    dados_->conninfo = conexao.toUtf8();
}

void CuponsEdoc::ChaveDaPrefeitura(const QString &idIntegracao, const QString &chave) {
    QMutexLocker l(&mutex_);
    chavesPrefeitura_[idIntegracao] = chave;
}

// Forgets documents, scripts and RPS and restores the default outcome of a send. The authority
// check and the key check stay as they were set.
void CuponsEdoc::Limpa() {
    QMutexLocker l(&mutex_);
    docs_.clear();
    roteiro_.clear();
    rpsNFSe_.clear();
    chavesPrefeitura_.clear();
    aoEnviar_ = DocumentoEdoc();
}

// A batch of RPS: each one received under a handle of its integration id and
// authorised (once its key is checked, when the keys are: by the resolve); a
// consult by that handle, or by any integration id, answers that invoice's
// row, a discard forgets it (the other requests keep the fixtures' replies).
std::optional<HttpAnswer> CuponsEdoc::AtendeNFSe(const QString &op, const EdocRequest &p) {
    if (op == QStringLiteral("envia")) {
        QStringList linhas;
        QString rps;
        for (const QString &l : p.form.value(QStringLiteral("arquivo")).split(QRegularExpression(QStringLiteral("\\r?\\n")))) {
            const QString t = l.trimmed();
            // The number is remembered until the next one, so it has to come before the
            // integration id of its RPS. Number 15 followed by id 77 answers "H77|RPS 15
            // recebido".
            if (t.startsWith(QStringLiteral("NumeroRps="), Qt::CaseInsensitive) ||
                t.startsWith(QStringLiteral("Numerort="), Qt::CaseInsensitive))
                rps = t.section(QLatin1Char('='), 1).trimmed();
            if (t.startsWith(QStringLiteral("idIntegracao="), Qt::CaseInsensitive)) {
                const QString id = t.section(QLatin1Char('='), 1).trimmed();
                // Sending the same id again starts afresh: no longer resolved, and with no
                // refusal.
                rpsNFSe_[id] = RpsNFSe{rps, false, QString()};
                linhas << QStringLiteral("H") + id + QStringLiteral("|RPS ") + rps + QStringLiteral(" recebido");
            }
        }
        // A text without an integration id is not handled here and goes back unanswered.
        if (linhas.isEmpty()) return std::nullopt;
        return Texto(linhas.join(QStringLiteral("\r\n")));
    }
    if (op == QStringLiteral("resolve")) return ResolveNFSe(p);
    if (op == QStringLiteral("descarta")) {
        const QString h = p.form.value(QStringLiteral("handle"), p.form.value(QStringLiteral("Handle")));
        // A handle is the letter H plus the integration id, so dropping the first character gives
        // the map's key.
        if (!h.startsWith(QLatin1Char('H')) || !rpsNFSe_.contains(h.mid(1))) return std::nullopt;
        rpsNFSe_.remove(h.mid(1));
        return Texto(QStringLiteral("OK|NFS-e descartada"));
    }
    if (op != QStringLiteral("consulta")) return std::nullopt;
    const QString filtro = p.campos.value(QStringLiteral("Filtro"));
    // the handle of an RPS sent here, by the emitter and its integration id
    static const QRegularExpression porIntegracao(QStringLiteral("^cnpj=[0-9]+ and idintegracao=([0-9]+)$"));
    // The reply is the bare handle, so "cnpj=... and idintegracao=77" gives "H77". The CNPJ must
    // be digits but is not compared with anything.
    if (p.campos.value(QStringLiteral("Campos")) == QStringLiteral("handle")) {
        const auto h = porIntegracao.match(filtro);
        if (!h.hasMatch() || !rpsNFSe_.contains(h.captured(1))) return std::nullopt;
        return Texto(QStringLiteral("H") + h.captured(1));
    }
    static const QRegularExpression re(QStringLiteral("^(handle=H|idintegracao=)([0-9]+)$"));
    const auto m = re.match(filtro);
    // an invoice of its own: by handle only one sent here, by id any
    if (!m.hasMatch() || (m.captured(1).startsWith(QStringLiteral("handle")) && !rpsNFSe_.contains(m.captured(2))))
        return std::nullopt;
    const QString id = m.captured(2);
    // An id never sent here gives an empty entry, which reads as authorised with no RPS number.
    // The protocol is made from the id: 77 gives 202600000077.
    const RpsNFSe rps = rpsNFSe_.value(id);
    // A refusal comes before any situation and lasts until another resolve or send of this id.
    if (!rps.recusa.isEmpty()) return Texto(QStringLiteral("EXCEPTION|EspdManNFSeChaveInvalida|") + rps.recusa);
    // received, waiting for its key
    const bool registrada = conexaoChaves_ && rpsNFSe_.contains(id) && !rps.resolvido;
    // the columns of the consult: protocol, integration id, reason, situation,
    // e-mail flag and recipients, cancellation and authorisation dates, RPS,
    // series and cancellation protocol
    return Texto(QStringList{registrada ? QString() : QStringLiteral("2026") + id.rightJustified(8, QLatin1Char('0')), id,
                             registrada ? QStringLiteral("RPS recebido, aguardando a chave") : QStringLiteral("Autorizada"),
                             registrada ? QStringLiteral("REGISTRADA") : QStringLiteral("AUTORIZADA"), QStringLiteral("0"),
                             QString(), QString(), registrada ? QString() : QStringLiteral("28/12/2026 10:00:00"),
                             rps.numero, QStringLiteral("1"), QString()}
                     .join(QLatin1Char('|')));
}

// The resolve of an RPS sent here: with the keys checked, its handle's key
// as the manager kept it.
std::optional<HttpAnswer> CuponsEdoc::ResolveNFSe(const EdocRequest &p) {
    const QString handle = p.form.value(QStringLiteral("Handle"), p.form.value(QStringLiteral("handle"))).trimmed();
    if (!handle.startsWith(QLatin1Char('H')) || !rpsNFSe_.contains(handle.mid(1))) return std::nullopt;
    // A reference, so the outcome stays in the map for later consults. RecusaDaChave only reads
    // the map and leaves the reference valid.
    RpsNFSe &rps = rpsNFSe_[handle.mid(1)];
    // An earlier refusal must not outlive its cause: once the key kept is corrected, the next
    // resolve can succeed.
    rps.recusa.clear();
    if (conexaoChaves_) {
        // The emitter comes from the session's cookie, punctuation allowed; without one an empty
        // CNPJ goes to the comparison.
        static const QRegularExpression cnpj(QStringLiteral("cnpj=([0-9./-]*)"));
        const auto c = cnpj.match(QString::fromUtf8(p.cookie));
        rps.recusa = RecusaDaChave(handle.mid(1), handle, c.hasMatch() ? c.captured(1) : QString());
    }
    if (!rps.recusa.isEmpty()) return Texto(QStringLiteral("EXCEPTION|EspdManNFSeChaveInvalida|") + rps.recusa);
    rps.resolvido = true;
    return Texto(QStringLiteral("OK|NFS-e resolvida"));
}

// Why the key kept for a handle does not serve its RPS (empty: it does).
QString CuponsEdoc::RecusaDaChave(const QString &id, const QString &handle, const QString &cnpj) {
    // Runs under the mutex held by Atende, so other requests wait while the database answers.
    const QString numero = rpsNFSe_.value(id).numero;
    QString erro;
    PGconn *pg = dados_ ? dados_->Abre(erro) : nullptr;
    // A database out of reach refuses the resolve instead of letting the key pass unchecked.
    if (!pg) return QStringLiteral("Dados do Manager eDoc indisponíveis: ") + erro;
    const QByteArray h = handle.toUtf8();
    // The array only points into h, which must live until the query returns.
    const char *valores[] = {h.constData()};
    // The left joins keep the row of a key whose invoice or company is missing. That case then
    // reaches the comparison below instead of reading as a key never given.
    PGresult *r = PQexecParams(pg,
                               "SELECT k.chave, k.id_nota_fiscal::text, regexp_replace(coalesce(e.cnpj, ''), '[^0-9]', '', 'g')\n"
                               "  FROM vorna_nfe.manager_nfse_chave k\n"
                               "  LEFT JOIN vorna_nfe.nota_fiscal n ON n.id_nota_fiscal = k.id_nota_fiscal\n"
                               "  LEFT JOIN vorna_fis.empresa e ON e.codigo_empresa = n.codigo_empresa\n"
                               " WHERE k.handle = $1",
                               1, nullptr, valores, nullptr, nullptr, 0);
    QString recusa;
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        recusa = QStringLiteral("Dados do Manager eDoc indisponíveis: ") + QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
    } else if (PQntuples(r) == 0) {
        recusa = QStringLiteral("Chave da NFS-e não informada para o RPS ") + numero + QLatin1Char('.');
    } else {
        const QString chave = QString::fromUtf8(PQgetvalue(r, 0, 0)).trimmed();
        const QString nota = QString::fromUtf8(PQgetvalue(r, 0, 1));
        const QString emitente = QString::fromUtf8(PQgetvalue(r, 0, 2));
        // The query strips the company's CNPJ to digits as well, so 12.345.678/0001-95 and
        // 12345678000195 agree.
        const QString sessao = QString(cnpj).remove(QRegularExpression(QStringLiteral("[^0-9]")));
        // The city's key is compared only when ChaveDaPrefeitura gave one for this id; otherwise
        // matching invoice and emitter are enough.
        const auto prefeitura = chavesPrefeitura_.constFind(id);
        if (nota != id || emitente != sessao ||
            (prefeitura != chavesPrefeitura_.constEnd() && *prefeitura != chave))
            recusa = QStringLiteral("A chave informada não confere com a NFS-e do RPS ") + numero + QLatin1Char('.');
    }
    // All branches meet here, and the values were copied into strings before the result is freed.
    PQclear(r);
    return recusa;
}

std::optional<HttpAnswer> CuponsEdoc::Atende(const EdocRequest &p) {
    // The kind may be absent: /ManagerAPIWeb/nfce/envia gives "nfce" and "envia", while
    // /ManagerAPIWeb/envia gives an empty kind.
    static const QRegularExpression caminho(QStringLiteral("^/ManagerAPIWeb/(nfce|nfe|mdfe|nfse)?/?([a-z]+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto m = caminho.match(p.path);
    if (!m.hasMatch()) return std::nullopt;
    const QString tipo = m.captured(1).toLower(), op = m.captured(2).toLower();
    // Held until the reply is built, so a request sees and changes the state as one step. Calling
    // a public method of this class from here on would deadlock.
    QMutexLocker l(&mutex_);
    // From the most specific to the least: "nfce/envia", then "/envia", then "envia".
    for (const QString &k : {tipo + QLatin1Char('/') + op, QLatin1Char('/') + op, op}) {
        const auto it = roteiro_.constFind(k);
        // A scripted reply ends the request before any document is touched, so a scripted send
        // stores nothing.
        if (it != roteiro_.constEnd()) return *it;
    }
    if (tipo == QStringLiteral("nfse")) return AtendeNFSe(op, p);
    const bool mdfe = tipo == QStringLiteral("mdfe");
    const QString chave = ChaveDe(p);
    if (op == QStringLiteral("envia")) {
        if (mdfe) {
            // one reply line per manifest: batch, key, code and reason
            QStringList linhas;
            for (const QStringList &doc : Documentos(p.form.value(QStringLiteral("arquivo")))) {
                const QString k = ChaveDoDocumento(doc);
                // A manifest without a key gets no reply line; only when none has one does the
                // whole batch fail.
                if (k.isEmpty()) continue;
                const RecusaAutoridade r = autoridade_ ? ConfereDocumentoTX2(doc) : RecusaAutoridade();
                // An accepted document takes the outcome set by AoEnviar. If its reason is still
                // the NFC-e default, the MDF-e wording replaces it; a reason chosen by the test
                // stays.
                DocumentoEdoc d = r.cstat.isEmpty() ? aoEnviar_ : Rejeitado(r);
                if (r.cstat.isEmpty() && d.motivo == DocumentoEdoc().motivo)
                    d.motivo = QStringLiteral("Autorizado o uso do MDF-e");
                docs_[k] = d;
                linhas << Campo(doc, QStringLiteral("idLote")) + QLatin1Char('|') + k + QLatin1Char('|') + d.cstat +
                              QLatin1Char('|') + d.motivo;
            }
            if (linhas.isEmpty()) return Texto(QStringLiteral("EXCEPTION|EspdManMDFeException|documento sem chave"));
            return Texto(linhas.join(QStringLiteral("\r\n")));
        }
        if (chave.isEmpty()) return Texto(QStringLiteral("EXCEPTION|EspdManNFCeException|documento sem chave"));
        DocumentoEdoc d = aoEnviar_;
        if (autoridade_) {
            const QList<QStringList> docs = Documentos(p.form.value(QStringLiteral("arquivo")));
            // Only the first document of the text is checked. A text without an opening keyword
            // has none to check and is refused with code 225.
            const RecusaAutoridade r = docs.isEmpty() ? RecusaAutoridade{QStringLiteral("225"),
                                                                         QStringLiteral("Rejeição: Falha no Schema XML")}
                                                      : ConfereDocumentoTX2(docs.first());
            if (!r.cstat.isEmpty()) d = Rejeitado(r);
        }
        // Rejected documents are stored too, so a later consult shows the rejection. Sending a key
        // again replaces what was held.
        docs_[chave] = d;
        return Texto(chave + QStringLiteral("|") + d.cstat + QStringLiteral("|") + d.motivo);
    }
    if (op == QStringLiteral("consulta")) {
        // An unknown key answers an empty body here, while resolve and cancel answer an exception.
        if (!docs_.contains(chave)) return Texto(QString());
        const DocumentoEdoc d = docs_.value(chave);
        if (mdfe) {
            const QString campos = p.campos.value(QStringLiteral("Campos"));
            if (campos == QStringLiteral("xml"))
                return Texto(QStringLiteral("<mdfeProc versao=\"3.00\"><chMDFe>") + chave +
                             QStringLiteral("</chMDFe></mdfeProc>"));
            if (campos == QStringLiteral("xmlcancdestinatario")) return Texto(QString());
            // Series and number are cut from the key: three digits from index 22 and nine from
            // index 25, leading zeros kept. Empty columns stay in the row so that the others keep
            // their positions.
            return Texto(QStringList{d.protocolo, chave, d.cstat, d.motivo, d.situacao, QStringLiteral("0"), QString(),
                                     d.dataCancelamento, d.dataAutorizacao, chave.mid(25, 9), chave.mid(22, 3),
                                     d.protocoloCancelamento, QString(), QString()}
                             .join(QLatin1Char('|')));
        }
        const QString xml = QStringLiteral("<![CDATA[<nfeProc versao=\"4.00\"><chNFe>") + chave +
                            QStringLiteral("</chNFe></nfeProc>]]>");
        // Asked for alone, the XML is given only for an authorised document; the full row below
        // carries it in any situation.
        if (p.campos.value(QStringLiteral("Campos")) == QStringLiteral("xmldestinatario"))
            return Texto(d.situacao == QStringLiteral("AUTORIZADA") ? xml : QString());
        return Texto(QStringList{d.protocolo, chave, d.cstat, d.motivo, d.situacao, QStringLiteral("0"), QString(),
                                 d.dataCancelamento, d.dataAutorizacao, chave.mid(25, 9), chave.mid(22, 3),
                                 d.protocoloCancelamento, xml}
                         .join(QLatin1Char('|')));
    }
    if (op == QStringLiteral("resolve")) {
        if (!docs_.contains(chave)) return Texto(QStringLiteral("EXCEPTION|EspdManNFCeHandleNotFoundException|") + chave);
        // A reference, so the changes reach the held document that consults read.
        DocumentoEdoc &d = docs_[chave];
        // a rejected document stays rejected
        if (d.situacao != QStringLiteral("REJEITADA")) {
            d.situacao = QStringLiteral("AUTORIZADA");
            d.cstat = QStringLiteral("100");
            d.motivo = mdfe ? QStringLiteral("Autorizado o uso do MDF-e") : QStringLiteral("Autorizado o uso da NFC-e");
        }
        return Texto(QStringLiteral("OK|Documento resolvido"));
    }
    if (op == QStringLiteral("descarta")) {
        // Removing an unknown key does nothing, and the reply is the same.
        docs_.remove(chave);
        return Texto(QStringLiteral("OK|Documento descartado"));
    }
    if (op == QStringLiteral("cancela")) {
        if (!docs_.contains(chave)) return Texto(QStringLiteral("EXCEPTION|EspdManNFCeHandleNotFoundException|") + chave);
        DocumentoEdoc &d = docs_[chave];
        d.situacao = QStringLiteral("CANCELADA");
        d.cstat = QStringLiteral("135");
        d.motivo = QStringLiteral("Evento registrado e vinculado a NFC-e");
        // The reply below repeats this protocol, so it agrees with what a later consult shows.
        d.protocoloCancelamento = QStringLiteral("135260000099999");
        d.dataCancelamento = QStringLiteral("27/12/2026 12:00:00");
        return Texto(d.protocoloCancelamento + QStringLiteral("|135|Evento registrado e vinculado a NFC-e"));
    }
    // From here on the replies look up no document, so they succeed for unknown keys too.
    if (op == QStringLiteral("email")) return Texto(QStringLiteral("OK|E-mail enviado"));
    if (op == QStringLiteral("inutiliza"))
        return Texto(QStringLiteral("151260000077777|102|Inutilização de número homologado"));
    if (op == QStringLiteral("printmanager")) return Texto(QStringLiteral("OK|Enviado ao Print Manager"));
    if (op == QStringLiteral("imprime")) {
        // With url=1 the reply is the address of a PDF named after the key; otherwise it only
        // confirms the printing.
        const bool url = p.campos.value(QStringLiteral("url"), p.campos.value(QStringLiteral("Url"))) == QStringLiteral("1");
        return Texto(url ? m_.PdfUrl(chave + QStringLiteral(".pdf")) : QStringLiteral("OK|Impresso"));
    }
    return std::nullopt;
}

} // namespace fake
