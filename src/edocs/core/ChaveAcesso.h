// The 44-digit access key of the electronic documents (NF-e, NFC-e, CT-e,
// MDF-e): state code (2), year and month of issue (4), issuer's CNPJ (14),
// model (2), series (3), number (9), emission type (1), numeric code (8) and
// the check digit, modulo 11 of the first 43 digits weighted 2 to 9 from the
// right (remainder 0 or 1 gives 0). Header only, on Qt's core alone, so the
// demo's middleware checks keys by the same rule.
#pragma once

#include <QString>
#include <QStringList>

namespace edoc {

// 44 digits, nothing else.
inline bool TemFormatoDeChave(const QString &chave) {
    if (chave.size() != 44) return false;
    for (const QChar c : chave)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// The check digit of the first 43 digits (-1 when they are not 43 digits).
inline int DigitoChaveAcesso(const QString &inicio) {
    if (inicio.size() != 43) return -1;
    int soma = 0;
    for (int i = 0; i < 43; ++i) {
        const QChar c = inicio.at(42 - i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
        soma += (c.unicode() - '0') * (2 + i % 8);
    }
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

// What a document says its key is made of; an empty part is not compared.
struct PartesChave {
    QString uf, anoMes, cnpj, modelo, serie, numero, tipoEmissao, codigo;
};

// The parts of a key (all empty when it is not 44 digits).
inline PartesChave PartesDaChave(const QString &chave) {
    PartesChave p;
    if (chave.size() != 44) return p;
    p.uf = chave.mid(0, 2);
    p.anoMes = chave.mid(2, 4);
    p.cnpj = chave.mid(6, 14);
    p.modelo = chave.mid(20, 2);
    p.serie = chave.mid(22, 3);
    p.numero = chave.mid(25, 9);
    p.tipoEmissao = chave.mid(34, 1);
    p.codigo = chave.mid(35, 8);
    return p;
}

// What the authority refuses in a key and its document, each in a sentence
// of its own (empty when nothing): not 44 digits, a wrong check digit, a
// numeric code equal to the document's number, a part that differs from the
// document's (numbers compared as numbers).
inline QStringList ProblemasChaveAcesso(const QString &chave, const PartesChave &documento = {}) {
    QStringList erros;
    if (!TemFormatoDeChave(chave)) return {QStringLiteral("a chave de acesso \"%1\" não tem 44 dígitos").arg(chave.left(60))};
    const int dv = DigitoChaveAcesso(chave.left(43));
    if (dv != chave.at(43).unicode() - '0')
        erros << QStringLiteral("o dígito verificador da chave de acesso %1 deveria ser %2").arg(chave).arg(dv);
    const PartesChave k = PartesDaChave(chave);
    if (k.codigo.toLongLong() == k.numero.toLongLong())
        erros << QStringLiteral("o código numérico %1 da chave é igual ao número do documento").arg(k.codigo);
    const auto compara = [&](const QString &nome, const QString &naChave, const QString &noDocumento, bool numero) {
        if (noDocumento.isEmpty()) return;
        const bool igual = numero ? naChave.toLongLong() == noDocumento.toLongLong() && !noDocumento.isEmpty()
                                  : naChave == noDocumento;
        if (!igual)
            erros << QStringLiteral("%1 da chave (%2) difere do documento (%3)").arg(nome, naChave, noDocumento);
    };
    compara(QStringLiteral("a UF"), k.uf, documento.uf, false);
    compara(QStringLiteral("o ano e mês"), k.anoMes, documento.anoMes, false);
    compara(QStringLiteral("o CNPJ do emitente"), k.cnpj, documento.cnpj, false);
    compara(QStringLiteral("o modelo"), k.modelo, documento.modelo, true);
    compara(QStringLiteral("a série"), k.serie, documento.serie, true);
    compara(QStringLiteral("o número"), k.numero, documento.numero, true);
    compara(QStringLiteral("o tipo de emissão"), k.tipoEmissao, documento.tipoEmissao, false);
    compara(QStringLiteral("o código numérico"), k.codigo, documento.codigo, false);
    return erros;
}

} // namespace edoc
