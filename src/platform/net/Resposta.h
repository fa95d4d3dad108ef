// What every client of an outside service does with a failure and with an
// answer: the cause of a failure in a few words, to follow the client's own
// fixed text; a strict reading of a JSON or XML answer (an answer that does
// not parse, or is not what the caller reads, is an ERespostaIlegivel); and
// the masking of the call's secrets in any text bound for a message, an
// output, a log row or a notification.
#pragma once

#include "platform/net/Http.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <exception>

namespace net {

// The cause of any failure in a few words, every secret masked: "HTTP 500
// Internal Server Error", "redirecionamento (HTTP 307) para outro.host não
// seguido", "resposta ilegível: ..." and, for the transport's failures, its
// message ("tempo esgotado aguardando ...", "conexão recusada por ...").
QString Causa(const std::exception &e, const QStringList &segredos = {});
// Whether the failure is an answer that does not say what is read of it.
bool Ilegivel(const std::exception &e);

// The fixed text followed by the cause ("Falha ao gerar novo token. resposta
// ilegível: ..."); the separator is the caller's (by default one blank).
QString ComCausa(const QString &fixo, const std::exception &e, const QStringList &segredos = {},
                 const QString &separador = QStringLiteral(" "));

// A failure of an answer that arrived and does not say what is read of it;
// its cause is "resposta ilegível: " + why.
class ERespostaIlegivel : public EHttpError {
public:
    ERespostaIlegivel(const QString &porque, int status = 0, const QByteArray &corpo = {});
    const QString &causa() const { return causa_; }

private:
    QString causa_;
};
ERespostaIlegivel RespostaIlegivel(const QString &porque, int status = 0, const QByteArray &corpo = {});

// The whole text parsed as one JSON object (an array, a cut text, trailing
// bytes or an empty answer throw RespostaIlegivel naming the fault and its
// position).
QJsonObject LeObjetoJson(const QByteArray &texto);
QJsonArray LeListaJson(const QByteArray &texto);

// An object member the caller reads, of the kind it reads; RespostaIlegivel
// naming the member otherwise ("campo \"id\" ausente", "... não é texto").
QString TextoObrigatorio(const QJsonObject &o, const QString &nome);
QJsonObject ObjetoObrigatorio(const QJsonObject &o, const QString &nome);
QJsonArray ListaObrigatoria(const QJsonObject &o, const QString &nome);

// The error an answer of success carries instead of its data: the text of a
// top-level "error", "erro", "errors", "erros" or "errorCode" member that is
// set (not null, false, empty nor zero); empty when there is none.
QString ErroDaResposta(const QJsonObject &o);

// The whole text well-formed XML with one root (a DTD is refused);
// RespostaIlegivel otherwise.
void VerificaXml(const QByteArray &texto);

// A text with every secret masked (the forms MaskSecrets knows).
QString Mascara(const QString &texto, const QStringList &segredos);

// The Basic authorization's secrets: the password and the Base64 value (the
// header's value holds it).
QStringList SegredosBasic(const QString &usuario, const QString &senha);

} // namespace net
