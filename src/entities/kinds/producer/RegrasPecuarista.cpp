/*
 * Decides from form values alone which fields show, which rate, caption and mask apply, and
 * whether lot numbers or a document are accepted. The functions read nothing but their arguments
 * and keep no state between calls. The two checks return the first refusal they meet, so the order
 * of their tests decides which message the user sees.
 */
#include "entities/kinds/producer/RegrasPecuarista.h"

namespace pecuarista {

bool MostraDadosBancarios(const QString &formaPagamento) {
    return formaPagamento == QLatin1String("B") || formaPagamento == QLatin1String("N");
}

QString TipoPessoaCooperado(const QString &formaJuridica) {
    return formaJuridica == QLatin1String("J") ? QStringLiteral("J") : QStringLiteral("F");
}

QString TipoPessoaPecuarista(const QString &formaJuridica) {
    return formaJuridica == QLatin1String("J") ? QStringLiteral("J") : QStringLiteral("F");
}

Funrural RegraFunrural(bool destaca, const QString &incidencia) {
    Funrural f;
    f.incidenciaEditavel = destaca;
    f.aliquotaHabilitada = destaca && incidencia == QLatin1String("F");
    // With destaca true and incidence "R" the choice stays editable but the rate is zeroed; with
    // destaca false it is zeroed whatever the incidence.
    f.zeraAliquota = !f.aliquotaHabilitada;
    return f;
}

CampoDocumento RotuloDocumento(const QString &formaJuridica, bool nacional, const ConfigDocumento &c) {
    // Tested before nacional, so "E" gets this caption and an empty mask inside Brazil too.
    if (formaJuridica == QLatin1String("E")) return {QStringLiteral("NºDocumento"), {}};
    const bool juridica = formaJuridica == QLatin1String("J");
    const QString brasil = juridica ? QStringLiteral("CNPJ") : QStringLiteral("CPF");
    if (nacional) return {brasil, juridica ? c.mascaraCnpj : c.mascaraCpf};
    const QString exterior = juridica ? c.rotuloExteriorJuridica : c.rotuloExteriorFisica;
    // Only the caption falls back: a blank foreign one for "J" shows CNPJ, still with the foreign
    // mask.
    return {exterior.trimmed().isEmpty() ? brasil : exterior,
            juridica ? c.mascaraExteriorJuridica : c.mascaraExteriorFisica};
}

int AlturaTela(bool lotesReservados) {
    return lotesReservados ? 502 : 413;
}

namespace {
bool Positivo(const QVariant &v) {
    if (v.isNull() || v.toString().trimmed().isEmpty()) return false;
    bool ok = false;
    // Text such as "12,5" or a number beyond 64 bits leaves ok false and is refused like zero.
    const qlonglong n = v.toString().trimmed().toLongLong(&ok);
    return ok && n > 0;
}
} // namespace

QString ConfereLotes(const QVariant &inicial, const QVariant &final) {
    if (!Positivo(inicial))
        return QStringLiteral("Atenção! O campo Lote Inicial deve conter valor maior que Zero. ");
    if (!Positivo(final))
        return QStringLiteral("Atenção! O campo Lote Final deve conter valor maior que Zero. ");
    // Compared as numbers, since as text "10" would sort before "9"; equal lots pass.
    if (final.toString().trimmed().toLongLong() < inicial.toString().trimmed().toLongLong())
        return QStringLiteral("Atenção! O campo Lote Final não pode ser menor que o Lote Inicial.");
    return {};
}

QString ConfereDocumento(int tipo, const QDate &validade, const QDate &emissao, const QString &resultado) {
    if ((tipo == 2 || tipo == 4) && !validade.isValid()) return QStringLiteral("Informe a Data de Validade! ");
    if (tipo == 1) {
        if (!emissao.isValid()) return QStringLiteral("Informe a Data de Emissão Certidão! ");
        if (resultado.trimmed().isEmpty()) return QStringLiteral("Informe o Resultado! ");
    }
    return {};
}

QString NomeSemPasta(const QString &caminho) {
    // With no separator both searches give -1, so mid(0) keeps the whole name; "a\b/c.pdf" gives
    // "c.pdf".
    const qsizetype i = std::max(caminho.lastIndexOf(QLatin1Char('/')), caminho.lastIndexOf(QLatin1Char('\\')));
    return caminho.mid(i + 1);
}

} // namespace pecuarista
