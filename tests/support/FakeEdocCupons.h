// The coupon side of the fake e-document middleware: the NFC-e, NF-e and
// MDF-e documents it holds by access key, what a send, resolve, discard and
// cancellation do to them, and the replies of the consult, e-mail, voiding
// and printing (a PDF address it serves). A reply scripted for an operation
// ("nfce/envia", "nfe/consulta", ...) wins over the documents' own.
#pragma once

#include "support/FakeEdocMiddleware.h"

#include <memory>

namespace fake {

struct DocumentoEdoc {
    QString situacao = QStringLiteral("AUTORIZADA");
    QString cstat = QStringLiteral("100");
    QString motivo = QStringLiteral("Autorizado o uso da NFC-e");
    QString protocolo = QStringLiteral("151260000054321");
    QString dataAutorizacao = QStringLiteral("27/12/2026 11:20:30");
    QString protocoloCancelamento, dataCancelamento;
};

class CuponsEdoc {
public:
    // Answers the middleware's coupon requests from now on.
    explicit CuponsEdoc(FakeEdocMiddleware &middleware);

    void Define(const QString &chave, const DocumentoEdoc &documento);
    void Esquece(const QString &chave);
    bool Conhece(const QString &chave) const;
    DocumentoEdoc Documento(const QString &chave) const;
    // What a document sent becomes (by default authorised).
    void AoEnviar(const DocumentoEdoc &documento);
    // From now on a document sent is checked as the authority would (its
    // key's check digit and agreement with the document, the numeric code
    // other than the number, the issuer's address and state registration):
    // one that fails is held rejected with the authority's code and reason.
    void ConfereComoAutoridade(bool sim);
    // A reply of its own for one operation, e.g. ("nfce/envia", ...); an
    // empty kind ("/envia") serves both kinds.
    void Responde(const QString &operacao, const HttpAnswer &resposta);
    void Responde(const QString &operacao, const QByteArray &texto);
    // From now on an NFS-e resolve is checked against the keys the manager
    // keeps in the middleware's data (VORNA_NFE.MANAGER_NFSE_CHAVE), read
    // through a connection of its own (a libpq connection string; empty: the
    // PG* environment): a handle with no key kept, or whose key was kept for
    // another invoice or emitter than the RPS and the session's CNPJ, or
    // differs from the key the city gave the RPS, is refused, and the RPS's
    // consults answer the refusal. Until resolved an RPS reads "REGISTRADA".
    void ConfereChavesNFSe(const QString &conexao);
    // The key the city gave the RPS of an invoice (its integration id): a
    // kept key must be this one.
    void ChaveDaPrefeitura(const QString &idIntegracao, const QString &chave);
    void Limpa();

private:
    std::optional<HttpAnswer> Atende(const EdocRequest &p);
    std::optional<HttpAnswer> AtendeNFSe(const QString &op, const EdocRequest &p);
    FakeEdocMiddleware &m_;
    mutable QMutex mutex_;
    QMap<QString, DocumentoEdoc> docs_;
    QMap<QString, HttpAnswer> roteiro_;
    DocumentoEdoc aoEnviar_;
    bool autoridade_ = false;
    std::optional<HttpAnswer> ResolveNFSe(const EdocRequest &p);
    QString RecusaDaChave(const QString &id, const QString &handle, const QString &cnpj);
    // an RPS sent, by its integration id
    struct RpsNFSe {
        QString numero;
        bool resolvido = false;
        QString recusa; // the middleware's refusal of its key
    };
    QMap<QString, RpsNFSe> rpsNFSe_;
    QMap<QString, QString> chavesPrefeitura_;
    std::optional<QString> conexaoChaves_; // set: the keys are checked
    struct Conexao;
    std::shared_ptr<Conexao> dados_; // the middleware's data
};

// What the authority refuses in one TX2 document (NF-e, NFC-e or MDF-e, its
// lines from the opening keyword on): the rejection's code and reason, both
// empty when it would be accepted.
struct RecusaAutoridade {
    QString cstat, motivo;
};
RecusaAutoridade ConfereDocumentoTX2(const QStringList &linhas);

} // namespace fake
