// Reading the e-document middleware's replies and writing its request values:
// no screen and no connection here, so the manager, the coupon operations and
// the headless commands share one reading.
#pragma once

#include "edocs/core/U_eDoc_Tipos.h"
#include "platform/data/Data.h"

#include <QString>

namespace edoc {

// A failure the middleware reported (or a request to it that failed).
class EeDoc : public data::Exception {
public:
    using data::Exception::Exception;
};
// A request that got no reply at all (deadline passed, connection refused or
// dropped): it proves nothing about the document.
class EeDocSemResposta : public EeDoc {
public:
    using EeDoc::EeDoc;
};

// A consult row for another document than the one asked: it proves nothing
// about the document asked and changes nothing.
class EeDocOutroDocumento : public EeDoc {
public:
    using EeDoc::EeDoc;
};

// The consult reply of one document checked before it is read: false for an
// empty reply (the middleware holds no document of that key); the
// middleware's exception raises its text; a reply that is not a consult row
// (a page, a row without the key in its second column, a code that is not a
// number, a situation that is not a word) raises EeDoc, and a row of another
// key than `chave` (when one is given) raises EeDocOutroDocumento; each
// message says what came back.
bool ConfereLinhaConsulta(const QString &retorno, const QString &chave, const QString &delimitador);

// URL form encoding: letters and digits of ASCII and ! $ ' ( ) * - . @ _ stay,
// a blank becomes "+", every other character becomes %XX of its UTF-8 bytes.
QString CodificaURL(const QString &Texto);

// The reply carries the middleware's exception (any letter case).
bool validaExceptionSemRetornarExcecao(const QString &retorno);
// Raises EeDoc with the reply's second column + " " + the rest after it when
// the reply carries an exception.
void validaException(const QString &retorno, const QString &delimitador);

// The six settings a middleware session needs, checked in order: the first
// one blank raises its "Atenção! ... não configurado!" message.
void ConfereSessao(const QString &host, const QString &porta, const QString &grupo, const QString &usuario,
                   const QString &senha, const QString &delimitador);

// The columns of a reply row, in order, split by the delimiter: the last
// column given takes the rest of the row; columns the row lacks are empty.
// Gives the text after the last column read (empty when none is left).
QString LeColunas(const QString &linha, const QString &delimitador, const QList<QString *> &campos);

// The columns of a consult row, in the order of the consult's field list:
// protocol, key, code, reason, situation, e-mail flag and recipients,
// cancellation and authorisation dates, number, series, cancellation
// protocol, then (MDF-e) closing date and protocol or (other kinds) the XML;
// a column without a delimiter after it takes the rest of the row, and the
// ones after it stay empty. The key's last digit and the id as well.
void LeColunasConsulta(const QString &retorno, TRetornoManager &resultado, double id, const QString &delimitador,
                       bool mdfe);

// The document's letter for a middleware situation word (any case):
// ENCERRADA E, AUTORIZADA A, CANCELADA C, DENEGADA G, REJEITADA and
// INUTILIZADA D; empty for any other word.
QString LetraDaSituacao(const QString &palavra);

// One consult row into the record: protocol, key, code, reason, situation,
// e-mail flag and recipients, cancellation and authorisation dates, number,
// series, cancellation protocol, then (MDF-e) closing date and protocol or
// (other kinds) the XML. The middleware's situation words become the
// document's letters.
void interpretarRetornoConsultaDocumento(const QString &retorno, TRetornoManager &resultado, double id,
                                         const QString &delimitador, bool mdfe);

// The contingency adjustment of a send's reply: with the emission form and
// the upper-case reply, the code, situation and texts of a document emitted
// in contingency. True when it applied.
bool AjustaContingencia(TRetornoManager &r, const QString &descricaoForma, const QString &resposta);

// The NF-e status reply (also the CT-e's): environment, current mode (its
// code; `Modo` untouched for an unknown text), the SCAN and SEFAZ situations.
TStatusNFCe ValidarStatusNFeParametros(const QString &retorno, const TStatusNFCe &anterior = {});
// The NFC-e status reply.
TStatusNFCe ValidarStatusNFCe(const QString &retorno, const TStatusNFCe &anterior = {});

// The MDF-e status reply as its tab shows it.
struct TStatusMDFe {
    QString Ambiente, Modo, Sefaz;
};
TStatusMDFe LerStatusMDFe(const QString &retorno);

// The mode code of a current-mode text (-1 when unknown).
int CodigoModoNFe(const QString &modo);
// The NFC-e mode sent for an emission type of the fiscal rules.
QString ModoManagerNFCe(const QString &codigo);
// The NF-e mode sent for a mode text of the screen.
QString ModoManagerNFe(const QString &modo);

// 108 (paralysed for the moment), 109 (without forecast) or 0.
int ParalisacaoSefaz(const QString &retorno);

// The cancellation-event XML of a CT-e consult: without the nine leading
// characters and anything after the closing tag.
QString extrairProcEventoCTe(const QString &retorno);

// The certificate warning for a reply that reports an expired certificate
// ("Atenção! " + 43 characters from the notice); empty otherwise.
QString AvisoCertificadoVencido(const QString &retorno);

// The value of a "name=value" line of a configuration reply (empty when absent).
QString ValorConfiguracao(const QString &retorno, const QString &nome);

// The text of the reply for the messages: no cookie, no password.
QString TextoResposta(const QByteArray &corpo, const QByteArray &contentType);

} // namespace edoc
