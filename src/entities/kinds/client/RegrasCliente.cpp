/*
 * Computes the client screen's decisions from plain values: labels, starting values, enabled
 * controls, checks of typed text and messages for refused writes. The functions keep no data
 * between calls and touch no control; the results go back to the caller. The key filters judge one
 * keystroke at a time, so UrlMapa and DiasMesValidos check the finished text again, which may have
 * been pasted or loaded.
 */
#include "entities/kinds/client/RegrasCliente.h"

#include "frame/U_Rotinas_Formatacao.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace cliente {

// For "J" and "F" abroad the configured name and mask are used. When that name is blank the label
// falls back to CNPJ or CPF with trocaMascara false, so the mask already on the field stays. A
// foreign "F" with a blank nomenclaturaFisica gives {"CPF", false}, even if mascaraFisica is
// filled.
Documento DocumentoPorTipo(const QString &tipoPessoa, const AjustesDocumento &a, Onde onde) {
    const bool nacional = a.pais == 55;
    if (tipoPessoa == QLatin1String("J")) {
        if (nacional) return {QStringLiteral("CNPJ"), true, a.mascaraCNPJ};
        if (!a.nomenclaturaJuridica.trimmed().isEmpty())
            return {a.nomenclaturaJuridica, true, a.mascaraJuridica};
        return {QStringLiteral("CNPJ"), false, {}};
    }
    if (tipoPessoa == QLatin1String("F")) {
        if (nacional) return {QStringLiteral("CPF"), true, a.mascaraCPF};
        if (!a.nomenclaturaFisica.trimmed().isEmpty()) return {a.nomenclaturaFisica, true, a.mascaraFisica};
        return {QStringLiteral("CPF"), false, {}};
    }
    // a foreign party's document has no mask
    switch (onde) {
    case Onde::Abertura:
        return {QStringLiteral("CNPJ/CPF"), true, {}};
    case Onde::Exibicao:
        return {QStringLiteral("NºDocumento"), true, {}};
    case Onde::LocalEntrega:
        // Leaves the switch for the return below. Any kind other than "J" and "F" gets this far,
        // an empty one included.
        break;
    }
    return {QStringLiteral("Insc. Estadual"), true, {}};
}

std::vector<std::pair<QString, QVariant>> ValoresIniciais(bool metodoC, const QVariant &moraParametro) {
    std::vector<std::pair<QString, QVariant>> v = {
        {QStringLiteral("ESPECIE_PAGAMENTO"), QStringLiteral("CO")},
        {QStringLiteral("TIPO_TROCA"), QStringLiteral("CH")},
        {QStringLiteral("ORIGEM"), QStringLiteral("C")},
    };
    for (const char *c :
         {"BLOQUEIO_AUTOMATICO", "UTILIZA_PARAMETRO_EXPORTACAO", "STATUS_COMPRA", "FORMA_ANALISE_CREDITO"})
        v.emplace_back(QLatin1String(c), 1);
    for (const char *c : {"QUEBRA_NOTA_LINHA",
                          "INCLUIR_TAXA_ADICIONAL",
                          "PERMITIR_DESCONTO_ESPECIAL",
                          "REGIME_RICMS_DECRETO_49113",
                          "INCLUIR_TELEMARKETING",
                          "ISENTA_PEPS",
                          "CONSUMIDOR_FINAL",
                          "ISENTO_SUBSTITUICAO_TRIBUTARIA",
                          "ORGAO_PUBLICO",
                          "EXPORTAR_MODULO_PDV",
                          "BANDEJADO",
                          "EXIGE_INF_PEDIDO_COMPRA_XML",
                          "PERMITE_EXPEDIR_PROD_VENCIDO",
                          "COBRAR_FRETE_VENDA",
                          "UTILIZA_DIAS_FIXOS_VENCIMENTO",
                          "CALCULA_ICMSST_ANTECIPADO",
                          "LIMINAR_EXCLUIR_ICMS_BASE_PIS",
                          "ENVIAR_ARQUIVO_EXPEDICAO_EMAIL",
                          "MOTIVO_ICMSST_ANTECIPADO",
                          "IMPRIMIR_PESO_PADRAO_DANFE"})
        v.emplace_back(QLatin1String(c), 0);
    // the two PIS/COFINS boxes keep '1'/'0' texts
    v.emplace_back(QStringLiteral("BENEFICIO_PIS_COFINS"), QStringLiteral("0"));
    v.emplace_back(QStringLiteral("OBS_PIS_COFINS_BENEFICIO"), QStringLiteral("0"));
    for (const char *c : {"COMPRA_SEG_HORARIO", "COMPRA_TER_HORARIO", "COMPRA_QUA_HORARIO",
                          "COMPRA_QUI_HORARIO", "COMPRA_SEX_HORARIO", "COMPRA_SAB_HORARIO"})
        v.emplace_back(QLatin1String(c), QStringLiteral("08:00:00"));
    v.emplace_back(QStringLiteral("QUEBRA_NOTA_ITENS"), metodoC ? 1 : 0);
    // isNull also holds for an invalid variant, so a missing parameter gives the text "0"; a
    // present one keeps its own type.
    v.emplace_back(QStringLiteral("PERCENTUAL_MORA_DIARIA"),
                   moraParametro.isNull() ? QVariant(QStringLiteral("0")) : moraParametro);
    return v;
}

Aparencia AparenciaTela(const Ajustes &a) {
    Aparencia r;
    r.editavel = a.entidadeAtiva;
    r.abaDependentes = a.controlaDependente;
    r.abaInformacoes = a.clienteFornecedor;
    r.abaCredito = a.aprovacaoLimite;
    r.abaPropriedades = a.agricola;
    r.abaECF = a.pdv;
    r.painelCredito = a.controleAnaliseCredito;
    r.topoPainelContato = r.painelCredito ? 239 : 216;
    // From here to consumidorFinal each flag also needs editavel, so an inactive entity locks them
    // whatever the user's rights are. The tabs above and the two flags at the end ignore it, and a
    // caller must test editavel as well before opening those controls.
    r.solicitarCredito = r.editavel && a.solicitarCredito && a.temCredito;
    r.limiteDigitavel = r.editavel && a.novo;
    r.regiao = r.editavel && (a.alterarRegiao || a.novo);
    r.cnpjMatriz = r.editavel && a.alteraCNPJMatriz;
    r.formaAnalise = r.editavel && a.analiseTerceiros;
    r.consumidorFinal = r.editavel && !a.atualizaConsumidorFinal;
    r.inscricaoMunicipal = a.tipoPessoa == QLatin1String("J");
    // the postal-code service fills a national client's street and district
    r.enderecoCobrancaLivre = a.tipoPessoa == QLatin1String("E") || a.servicoCEP == 0;
    return r;
}

bool LimiteAlterado(const QString &antes, const QString &agora) {
    const QString a = antes.trimmed(), b = agora.trimmed();
    // Two empty limits are equal, but an empty one against "0" is a change, because no limit is
    // not a limit of zero.
    if (a.isEmpty() || b.isEmpty()) return a.isEmpty() != b.isEmpty();
    data::Currency x, y;
    // When either text does not parse, the trimmed texts are compared instead, so the same
    // unreadable text on both sides is no change.
    if (!data::Currency::TryParse(a, x) || !data::Currency::TryParse(b, y)) return a != b;
    return x != y;
}

QString ConfereDocumentoProprietario(const QString &documento) {
    const int n = int(documento.size());
    const QString cpf = QStringLiteral("CPF inválido !"), cnpj = QStringLiteral("CNPJ inválido !");
    // The length decides which document the message names. With 12 or 13 characters the text is
    // too long for a CPF and too short for a CNPJ, so it is refused as a CNPJ without computing
    // check digits. Anything under 11, empty included, is refused as a CPF, and 14 or more goes to
    // CNPJValido.
    if (n == 12 || n == 13) return cnpj;
    if (n < 11) return cpf;
    if (n == 11) return CPFValido(documento) ? QString() : cpf;
    return CNPJValido(documento) ? QString() : cnpj;
}

int ComparaParticipacao(data::Currency soma) {
    const data::Currency cem = data::Currency::FromUnits(100);
    // There is no tolerance: 99.99 gives -1 and 100.01 gives 1.
    return soma < cem ? -1 : soma > cem ? 1 : 0;
}

bool AceitaTeclaCoordenada(const QString &texto, QChar tecla) {
    const ushort k = tecla.unicode();
    if (k == 3 || k == 22 || k == 24) return true; // copy, paste, cut
    if (k == 8 || k == 13 || k == 15) return true;
    // isDigit alone also accepts digits of other scripts, which the pattern in Coordenada would
    // refuse later.
    if (tecla.isDigit() && k < 128) return true;
    // Only the text held is known here, not the caret, so a minus passes just while the edit is
    // empty. Once "-12.5" is typed, a second point is refused.
    if (tecla == QLatin1Char('-')) return texto.isEmpty();
    if (tecla == QLatin1Char('.')) return !texto.contains(QLatin1Char('.'));
    return false;
}

namespace {
// A coordinate as the edits hold it: an optional minus, digits and at most
// one point; nothing pasted beside it.
std::optional<double> Coordenada(const QString &texto, double limite) {
    // Stricter than the key filter: "12." and "-" can be typed but do not match, since a point
    // needs digits after it. A decimal comma does not match either.
    static const QRegularExpression numero(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    const QString t = texto.trimmed();
    if (!numero.match(t).hasMatch()) return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    // Both limits are inclusive, so a latitude of -90 or 90 passes and 90.1 does not.
    if (!ok || v < -limite || v > limite) return std::nullopt;
    return v;
}
} // namespace

std::optional<QUrl> UrlMapa(const QString &latitude, const QString &longitude) {
    const auto lat = Coordenada(latitude, 90), lon = Coordenada(longitude, 180);
    if (!lat || !lon) return std::nullopt;
    QUrl url(QStringLiteral("https://www.google.com/maps/search/"));
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("api"), QStringLiteral("1"));
    // The trimmed text goes into the query rather than the parsed numbers, so no digit is lost to
    // rounding: "-10.5" and "-50.25" give "-10.5,-50.25".
    q.addQueryItem(QStringLiteral("query"), latitude.trimmed() + QLatin1Char(',') + longitude.trimmed());
    url.setQuery(q);
    return url;
}

ErroGravacao ErroDeGravacao(const QString &m) {
    // A constraint is recognised by its name anywhere in the server's message, in upper or lower
    // case, so renaming one in the database sends its error to the general text at the end.
    auto tem = [&m](const char *r) { return m.contains(QLatin1String(r), Qt::CaseInsensitive); };
    if (tem("FIN0010_0051"))
        return {QStringLiteral("A situação do cliente não pode ser nula."), AbaErro::DadosPessoais, true};
    if (tem("FIN0010_0060"))
        return {QStringLiteral("O tipo de troca não pode estar indefinido."), AbaErro::Preferencias, true};
    if (tem("FIN0010_0057"))
        return {QStringLiteral("A espécie de pagamento não pode estar indefinida."), AbaErro::Preferencias,
                true};
    return {QStringLiteral("Erro durante a gravação dos dados.") + QChar(13) + m, AbaErro::Nenhuma, false};
}

QString DiasSemanaTexto(const std::array<bool, 7> &marcados) {
    QStringList dias;
    for (int i = 0; i < 7; ++i)
        if (marcados[static_cast<size_t>(i)]) dias << QString::number(i);
    return dias.join(QLatin1Char(','));
}

std::array<bool, 7> DiasSemanaMarcados(const QString &texto) {
    std::array<bool, 7> m{};
    // An empty text splits into one empty part, which fails toInt and ticks nothing. "1, 3,9"
    // ticks 1 and 3; a repeated day changes nothing.
    for (const QString &p : texto.split(QLatin1Char(','))) {
        bool ok = false;
        const int d = p.trimmed().toInt(&ok);
        if (ok && d >= 0 && d <= 6) m[static_cast<size_t>(d)] = true;
    }
    return m;
}

bool AceitaTeclaDias(QChar tecla) {
    const ushort k = tecla.unicode();
    return (k >= '0' && k <= '9') || k == ',' || k == 8 || k == 13;
}

bool DiasMesValidos(const QString &texto) {
    // Days 1 to 9 may carry a leading zero, so "05" passes, while "0", "32" and " 5" fail.
    // Repeated days pass, and 31 is accepted without regard to the month.
    static const QRegularExpression dia(QStringLiteral("^(0?[1-9]|[12][0-9]|3[01])$"));
    if (texto.isEmpty()) return false;
    for (const QString &p : texto.split(QLatin1Char(',')))
        if (!dia.match(p).hasMatch()) return false;
    return true;
}

ControlesDiasFixos ControlesDias(bool utiliza, const QString &tipo) {
    if (!utiliza) return {};
    return {true, tipo == QLatin1String("M"), tipo == QLatin1String("S")};
}

GravacaoDiasFixos ConfereDiasFixos(bool utiliza, const QString &tipo, const QString &diasMes,
                                   const QString &diasSemana) {
    // The column names in limpa are bare pointers, so they must point at text that outlives the
    // result, as these literals do.
    if (!utiliza) return {{}, false, {"DIAS_VENCIMENTO_PERMITIDOS", "TIPO_DIAS_PERMITIDOS", "DIAS_SEMANA_PERMITIDOS"}};
    // Every type but "M" is handled as week days, an empty one included. Each branch that passes
    // empties the other kind's column, so two lists are not kept together.
    if (tipo != QLatin1String("M")) {
        if (diasSemana.trimmed().isEmpty())
            return {QStringLiteral("É Necessário informar os dias da semana para o vencimento!"), false, {}};
        return {{}, false, {"DIAS_VENCIMENTO_PERMITIDOS"}};
    }
    // Blank text gets its own message before the format check. DiasMesValidos then sees the text
    // untrimmed, so "5,15 " is refused as out of range.
    if (diasMes.trimmed().isEmpty()) return {QStringLiteral("É Necessário informar os dias de vencimento!"), false, {}};
    // every due date is built on these days: a day past 31 or an empty part
    // is refused rather than stored
    if (!DiasMesValidos(diasMes))
        return {QStringLiteral("Atenção! Informe os dias de vencimento entre 1 e 31, separados por vírgula."),
                true,
                {}};
    return {{}, false, {"DIAS_SEMANA_PERMITIDOS"}};
}

} // namespace cliente
