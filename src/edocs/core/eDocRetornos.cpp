/*
 * Turns the middleware's text replies into record fields, codes and exceptions, keeping no state
 * between calls. Document rows are split by delimiter, status texts are cut at marker words, and
 * settings are read as name=value lines. For a document query, ConfereLinhaConsulta is the check
 * and interpretarRetornoConsultaDocumento the reading: the second splits whatever text it gets, so
 * the first has to accept it beforehand. AjustaContingencia overwrites fields that the reading
 * also fills, so it takes effect only when it runs after it.
 */
#include "edocs/core/eDocRetornos.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace edoc {

namespace {

// The rest after the marker and `extra` characters more; empty when the
// marker is missing (nothing is read past the end).
QString Apos(const QString &s, const QString &marcador, int extra) {
    const int i = s.indexOf(marcador);
    if (i < 0) return {};
    // Apos("SCAN=abcdX", "SCAN=", 4) cuts at 0 + 5 + 4 = 9 and gives "X".
    return s.mid(i + marcador.size() + extra);
}

// The text before the marker; empty when it is missing.
QString Antes(const QString &s, const QString &marcador) {
    const int i = s.indexOf(marcador);
    return i < 0 ? QString() : s.left(i);
}

// "|" and ";" turned into blanks, trimmed.
QString Limpa(QString s) {
    // "A|B" gives "A B" here but "AB" in Remove, so the two are not interchangeable when the
    // result is compared with a mode word.
    s.replace(QLatin1Char('|'), QLatin1Char(' ')).replace(QLatin1Char(';'), QLatin1Char(' '));
    return s.trimmed();
}

// "|" and ";" removed, trimmed.
QString Remove(QString s) {
    s.remove(QLatin1Char('|')).remove(QLatin1Char(';'));
    return s.trimmed();
}

// Ends the SEFAZ situation in both status readers; without it in the reply that field comes out
// empty.
const QString kEstatistica = QStringLiteral("[Estatística]");

} // namespace

QString CodificaURL(const QString &Texto) {
    // Encoding goes byte by byte over UTF-8, so "ç" becomes the two escapes "%C3%A7", and "a b&c"
    // becomes "a+b%26c".
    static const QByteArray mantidos = "!$'()*-.@_";
    QString r;
    for (const char ch : Texto.toUtf8()) {
        // char may be signed: without this cast a byte above 127 could turn negative and print as
        // a long run of hex digits.
        const uchar c = uchar(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || mantidos.contains(char(c)))
            r += QLatin1Char(char(c));
        else if (c == ' ')
            r += QLatin1Char('+');
        else
            r += QStringLiteral("%%1").arg(uint(c), 2, 16, QLatin1Char('0')).toUpper();
    }
    return r;
}

bool validaExceptionSemRetornarExcecao(const QString &retorno) {
    return retorno.contains(QStringLiteral("EXCEPTION"), Qt::CaseInsensitive);
}

void validaException(const QString &retorno, const QString &delimitador) {
    if (!validaExceptionSemRetornarExcecao(retorno)) return;
    // Searching for an empty delimiter would match at position 0, so it is treated as absent.
    const int i = delimitador.isEmpty() ? -1 : retorno.indexOf(delimitador);
    // a reply without columns is its own message
    if (i < 0) throw EeDoc(retorno.trimmed());
    const int inicio = i + delimitador.size();
    const int j = retorno.indexOf(delimitador, inicio);
    if (j < 0) throw EeDoc(retorno.mid(inicio).trimmed());
    // The first column is dropped and the next two parts are joined: "EXCEPTION;Etipo;Falha;
    // grave" with ";" raises "Etipo Falha; grave".
    throw EeDoc(retorno.mid(inicio, j - inicio) + QLatin1Char(' ') + retorno.mid(j + delimitador.size()).trimmed());
}

namespace {

// The start of a reply for a message: one line, at most 120 characters.
QString Trecho(const QString &retorno) {
    QString t = retorno.trimmed().left(120);
    t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

} // namespace

bool ConfereLinhaConsulta(const QString &retorno, const QString &chave, const QString &delimitador) {
    const QString texto = retorno.trimmed();
    // An empty reply is the one case answered with false; other unusable replies raise.
    if (texto.isEmpty()) return false;
    // Runs before the layout checks so that the middleware's own error message reaches the user
    // instead of the general one below.
    validaException(texto, delimitador);
    const QString erro = QStringLiteral("O Manager eDoc respondeu à consulta com um texto que não é a linha do "
                                        "documento (nada foi alterado): ");
    if (texto.startsWith(QLatin1Char('<')) || texto.contains(QStringLiteral("<html"), Qt::CaseInsensitive))
        throw EeDoc(erro + Trecho(texto));
    const QString linha = texto.section(QLatin1Char('\n'), 0, 0).trimmed();
    // Splitting by an empty delimiter would cut between characters. One single column fails the
    // count below, so the reply is refused.
    const QStringList colunas = delimitador.isEmpty() ? QStringList{linha} : linha.split(delimitador);
    static const QRegularExpression chaveValida(QStringLiteral("^[0-9]{44}$"));
    static const QRegularExpression codigo(QStringLiteral("^[0-9]{0,4}$"));
    static const QRegularExpression palavra(QStringLiteral("^[A-Za-zÀ-ÿ _]*$"));
    const QString chaveLida = colunas.value(1).trimmed();
    // The indexes follow the column order in LeColunasConsulta: 1 is the key, 2 the return code, 4
    // the situation. Code and situation may be empty, the key may not. A row such as protocol,
    // 44-digit key, "100", "Autorizado", "AUTORIZADA" passes.
    if (colunas.size() < 5 || !chaveValida.match(chaveLida).hasMatch() ||
        !codigo.match(colunas.value(2).trimmed()).hasMatch() || !palavra.match(colunas.value(4).trimmed()).hasMatch())
        throw EeDoc(erro + Trecho(texto));
    // With no expected key the comparison is skipped and any well-formed key is accepted. The
    // separate exception type lets a caller tell another document's row from an unreadable reply.
    if (!chave.trimmed().isEmpty() && chaveLida != chave.trimmed())
        throw EeDocOutroDocumento(QStringLiteral("O Manager eDoc respondeu à consulta com a chave ") + chaveLida +
                                  QStringLiteral(", e não com a chave ") + chave.trimmed() +
                                  QStringLiteral(" deste documento: a resposta foi ignorada e nada foi alterado."));
    return true;
}

void ConfereSessao(const QString &host, const QString &porta, const QString &grupo, const QString &usuario,
                   const QString &senha, const QString &delimitador) {
    // The first missing setting is the one reported, in this order.
    if (host.trimmed().isEmpty()) throw EeDoc(QStringLiteral("Atenção! Host não configurado!"));
    if (porta.trimmed().isEmpty()) throw EeDoc(QStringLiteral("Atenção! Porta não configurada!"));
    if (grupo.trimmed().isEmpty()) throw EeDoc(QStringLiteral("Atenção! Grupo não configurado!"));
    if (usuario.trimmed().isEmpty()) throw EeDoc(QStringLiteral("Atenção! Usuario não configurado!"));
    if (senha.trimmed().isEmpty()) throw EeDoc(QStringLiteral("Atenção! Senha não configurada!"));
    // Trimming makes a delimiter of blanks or tabs count as not configured.
    if (delimitador.trimmed().isEmpty()) throw EeDoc(QStringLiteral("Atenção! Delimitador não configurado!"));
}

QString LeColunas(const QString &linha, const QString &delimitador, const QList<QString *> &campos) {
    // Clearing comes first so that a short row leaves no value from an earlier reading in the
    // columns it lacks.
    for (QString *c : campos) c->clear();
    int pos = 0;
    bool fim = linha.isEmpty();
    for (QString *c : campos) {
        if (fim) break;
        const int j = delimitador.isEmpty() ? -1 : linha.indexOf(delimitador, pos);
        if (j < 0) {
            // the last column given takes the rest of the row
            *c = linha.mid(pos).trimmed();
            fim = true;
        } else {
            *c = linha.mid(pos, j - pos).trimmed();
            // The delimiter may be longer than one character, so the position moves past its whole
            // length.
            pos = j + delimitador.size();
        }
    }
    // Reading "A;B;C" into two fields returns "C"; into four it fills three, leaves the fourth
    // empty and returns empty text.
    return fim ? QString() : linha.mid(pos).trimmed();
}

void LeColunasConsulta(const QString &retorno, TRetornoManager &r, double id, const QString &delimitador, bool mdfe) {
    r.retorno_completo = retorno;
    r.id_documento = id;
    const QString linha = retorno.trimmed();
    // The order of this list is the order of the reply's columns. Inserting or moving an entry
    // shifts the ones after it and also affects the indexes ConfereLinhaConsulta checks.
    QList<QString *> campos = {&r.protocolo,        &r.chaveAcesso,        &r.codigoRetorno,   &r.descricaoRetorno,
                               &r.situacao,         &r.eMailEnviado,       &r.destinatariosEmail,
                               &r.dataCancelamento, &r.dataAutorizacao,    &r.numero_documento,
                               &r.serie_documento,  &r.protocoloCancelamento};
    // For other documents these two fields are not touched and keep what the record held.
    if (mdfe) campos << &r.dataEncerramento << &r.protocoloEncerramento;
    r.xmlDestinatario.clear();
    const QString resto = LeColunas(linha, delimitador, campos);
    // What follows the twelfth column is taken whole, so delimiters inside it do not cut it.
    if (!mdfe && !resto.isEmpty()) r.xmlDestinatario = resto;
    r.digitoChaveAcesso = r.chaveAcesso.isEmpty() ? QString() : r.chaveAcesso.right(1);
}

QString LetraDaSituacao(const QString &palavra) {
    // The whole word must match, apart from letter case; empty text tells the caller that no
    // letter applies.
    const QString p = palavra.toUpper();
    if (p == QStringLiteral("ENCERRADA")) return QStringLiteral("E");
    if (p == QStringLiteral("AUTORIZADA")) return QStringLiteral("A");
    if (p == QStringLiteral("CANCELADA")) return QStringLiteral("C");
    if (p == QStringLiteral("DENEGADA")) return QStringLiteral("G");
    if (p == QStringLiteral("REJEITADA") || p == QStringLiteral("INUTILIZADA")) return QStringLiteral("D");
    return {};
}

void interpretarRetornoConsultaDocumento(const QString &retorno, TRetornoManager &r, double id,
                                         const QString &delimitador, bool mdfe) {
    LeColunasConsulta(retorno, r, id, delimitador, mdfe);
    const QString palavra = r.situacao.toUpper();
    const QString motivo = r.descricaoRetorno.toUpper();
    const bool autorizado = motivo.contains(QStringLiteral("AUTORIZAD"));
    const QString letra = LetraDaSituacao(palavra);
    // A rejected or voided document whose reason speaks of authorization becomes "P" instead of
    // "D": "REJEITADA" with "Autorizado o uso" gives "P". A word that fits no branch stays as
    // received.
    if (letra == QStringLiteral("D") && autorizado)
        r.situacao = QStringLiteral("P");
    else if (!letra.isEmpty())
        r.situacao = letra;
    else if (palavra == QStringLiteral("RECEBIDA") && autorizado)
        r.situacao = QStringLiteral("P");
    QStringList pendentes = {QStringLiteral("INDEVIDO"), QStringLiteral("EXISTE CT-E JA AUTORIZADO"),
                             QStringLiteral("LOTE EM PROCESSAMENTO"), QStringLiteral("DUPLICIDADE")};
    if (mdfe) pendentes << QStringLiteral("POSTERIOR A DATA/HORA");
    // Runs last because these reasons override the letter set above, whichever it was: "REJEITADA"
    // with "Duplicidade" is first "D" and ends as "P".
    for (const QString &p : pendentes)
        if (motivo.contains(p)) {
            r.situacao = QStringLiteral("P");
            break;
        }
}

bool AjustaContingencia(TRetornoManager &r, const QString &descricaoForma, const QString &resposta) {
    const QString u = resposta.toUpper();
    const QString forma = descricaoForma.trimmed().toUpper();
    QString codigo, texto;
    if (forma == QStringLiteral("FS-DA") && u.contains(QStringLiteral("REGISTRADA")) && u.contains(QStringLiteral("999"))) {
        codigo = QStringLiteral("999");
        texto = QStringLiteral("NFe emitida em Contingência ") + descricaoForma;
    } else if (forma == QStringLiteral("CONTINGENCIA") && u.contains(QStringLiteral("REGISTRADA"))) {
        codigo = QStringLiteral("999");
        texto = QStringLiteral("MDFe emitido em Contingência");
    } else if ((forma == QStringLiteral("DPEC") || forma == QStringLiteral("EPEC")) && u.contains(QStringLiteral("124"))) {
        codigo = QStringLiteral("124");
        texto = QStringLiteral("NFe emitida em Contingência ") + descricaoForma;
        // This branch sets the flag; no branch resets it, so a reused record keeps an earlier
        // true.
        r.EPEC = true;
    } else {
        // Nothing in the record has been changed at this point, so false means it still holds the
        // ordinary reading.
        return false;
    }
    r.codigoRetorno = codigo;
    r.situacao = QStringLiteral("P");
    r.descricaoSituacao = QStringLiteral("Processamento");
    r.descricaoRetorno = texto;
    r.descricaoFormaEmissao = descricaoForma;
    return true;
}

int CodigoModoNFe(const QString &modo) {
    // The comparison is case-sensitive, and -1 makes LeStatus keep the earlier mode.
    if (modo == QStringLiteral("Normal")) return 0;
    if (modo == QStringLiteral("FSDA") || modo == QStringLiteral("FS")) return 1;
    if (modo == QStringLiteral("DPEC")) return 2;
    if (modo == QStringLiteral("SCAN")) return 3;
    if (modo == QStringLiteral("SVCAN") || modo == QStringLiteral("EPEC")) return 4;
    if (modo == QStringLiteral("SVCRS")) return 5;
    return -1;
}

namespace {

// The status reply of NF-e and NFC-e: environment, current mode word (before
// `fimModo`), the SCAN and SEFAZ situations after fixed counts of characters.
// `limpa` cleans each field; `codigo` gives the mode's code (-1 unknown).
TStatusNFCe LeStatus(const QString &retorno, const TStatusNFCe &anterior, QString (*limpa)(QString),
                     const QString &fimModo, int saltoScan, int saltoNormal, int (*codigo)(const QString &)) {
    TStatusNFCe st = anterior;
    // Each line break becomes one blank before anything is cut, and the fixed skips below count it
    // as one character.
    QString s = QString(retorno).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).trimmed();
    // Each Apos discards the text up to its marker, so the markers are expected in the order they
    // are searched. Once one is missing the rest is empty, and so are the fields read after it.
    s = Apos(s, QStringLiteral("AMBIENTE="), 0);
    st.Ambiente = limpa(Antes(s, QStringLiteral("MODOATUAL")));
    s = Apos(s, QStringLiteral("MODOATUAL="), 0);
    const int modo = codigo(limpa(Antes(s, fimModo)));
    // Only the mode survives from the earlier status when it can't be read; the three texts are
    // overwritten even with empty ones.
    if (modo >= 0) st.Modo = modo;
    s = Apos(s, QStringLiteral("SCAN="), saltoScan);
    st.SitScan = limpa(Antes(s, QStringLiteral("NORMAL=")));
    s = Apos(s, QStringLiteral("NORMAL="), saltoNormal);
    st.SitSefaz = limpa(Antes(s, kEstatistica));
    return st;
}

// Knows fewer words than CodigoModoNFe: "EPEC" or "SVCRS" gives -1 here and so leaves the mode
// unchanged.
int CodigoModoNFCe(const QString &modo) {
    if (modo == QStringLiteral("Normal")) return 0;
    if (modo == QStringLiteral("FSDA") || modo == QStringLiteral("FS")) return 1;
    if (modo == QStringLiteral("DPEC")) return 2;
    if (modo == QStringLiteral("SCAN")) return 3;
    return -1;
}

} // namespace

TStatusNFCe ValidarStatusNFeParametros(const QString &retorno, const TStatusNFCe &anterior) {
    return LeStatus(retorno, anterior, Limpa, QStringLiteral("SCAN="), 13, 13, CodigoModoNFe);
}

TStatusNFCe ValidarStatusNFCe(const QString &retorno, const TStatusNFCe &anterior) {
    return LeStatus(retorno, anterior, Remove, QStringLiteral("NORMAL="), 4, 3, CodigoModoNFCe);
}

TStatusMDFe LerStatusMDFe(const QString &retorno) {
    TStatusMDFe st;
    QString s = Apos(retorno, QStringLiteral("AMBIENTE="), 0);
    st.Ambiente = Limpa(Antes(s, QStringLiteral("MODOATUAL")));
    s = Apos(s, QStringLiteral("MODOATUAL="), 0);
    // The mode is cut by length, not by a marker: six characters fit "Normal", twelve fit
    // "Contingencia".
    st.Modo = (s.left(10).toUpper().contains(QStringLiteral("NORMAL")) ? s.left(6) : s.left(12)).trimmed();
    // The search is case-sensitive and includes "=", so the mode word "Normal" is not taken for
    // the marker. Line breaks were not replaced here, so "\r\n" uses two of the four skipped
    // characters.
    s = Apos(s, QStringLiteral("NORMAL="), 4);
    st.Sefaz = Limpa(Antes(s, kEstatistica));
    return st;
}

QString ModoManagerNFCe(const QString &codigo) {
    if (codigo == QStringLiteral("1")) return QStringLiteral("1");
    if (codigo == QStringLiteral("5")) return QStringLiteral("FSDA");
    if (codigo == QStringLiteral("9")) return QStringLiteral("10");
    // An unlisted code gives empty text, not a default mode.
    return {};
}

QString ModoManagerNFe(const QString &modo) {
    // CodigoModoNFe knows this mode without the hyphen; other words pass unchanged.
    return modo == QStringLiteral("FS-DA") ? QStringLiteral("FSDA") : modo;
}

int ParalisacaoSefaz(const QString &retorno) {
    const bool paralisado = retorno.toUpper().contains(QStringLiteral("PARALISADO"));
    // The digits count only together with the word. Zero also covers a stoppage that carries
    // neither code, and 108 wins when both appear.
    if (!paralisado) return 0;
    if (retorno.contains(QStringLiteral("108"))) return 108;
    if (retorno.contains(QStringLiteral("109"))) return 109;
    return 0;
}

QString extrairProcEventoCTe(const QString &retorno) {
    // The first nine characters are dropped whatever they hold; without the closing tag the whole
    // remainder is returned.
    QString s = retorno.mid(9);
    const QString fim = QStringLiteral("</procEventoCTe>");
    const int i = s.indexOf(fim);
    if (i >= 0) s.truncate(i + fim.size());
    return s;
}

QString AvisoCertificadoVencido(const QString &retorno) {
    const int i = retorno.toUpper().indexOf(QStringLiteral("CERTIFICADO VENCIDO EM"));
    // The position found in the upper-case copy is used on the original to keep its letter case.
    // The marker takes 22 of the 43 characters, leaving 21 for what follows it.
    return i < 0 ? QString() : QStringLiteral("Atenção! ") + retorno.mid(i, 43);
}

QString ValorConfiguracao(const QString &retorno, const QString &nome) {
    QString t = retorno;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString &linha : t.split(QLatin1Char('\n'))) {
        const int eq = linha.indexOf(QLatin1Char('='));
        // The first "=" separates, so "a = b=c" gives "b=c" for "a". The first line with the name
        // wins, and an empty answer can mean an absent name or an empty value.
        if (eq > 0 && linha.left(eq).trimmed().compare(nome, Qt::CaseInsensitive) == 0) return linha.mid(eq + 1).trimmed();
    }
    return {};
}

QString TextoResposta(const QByteArray &corpo, const QByteArray &contentType) {
    const QByteArray tipo = contentType.toLower();
    if (tipo.contains("iso-8859-1") || tipo.contains("latin1") || tipo.contains("windows-1252"))
        return QString::fromLatin1(corpo);
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder converts when its result is assigned to a QString; with auto here, hasError
    // would be asked before any decoding.
    const QString t = utf8(corpo);
    if (utf8.hasError())
        throw EeDoc(QStringLiteral("O Manager eDoc respondeu com um texto que não está em UTF-8."));
    return t;
}

} // namespace edoc
