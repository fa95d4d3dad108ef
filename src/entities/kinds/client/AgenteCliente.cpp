/*
 * Translates the codes of a client's agent link into words, day numbers and visit fields, and
 * checks the agent against the database. ConfereAgente runs one query and returns a situation,
 * which MensagemAgente turns into the text to show. The other functions work from constants and
 * answer unknown input with an empty value or 0 instead of an error.
 */
#include "entities/kinds/client/AgenteCliente.h"

#include <array>

namespace cliente {

namespace {
const std::array<const char *, 7> kDias = {"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"};
} // namespace

QString DescricaoPeriodicidade(const QString &p) {
    static const std::pair<const char *, const char *> nomes[] = {
        {"S", "Semanal"}, {"B", "Bi-Semanal"}, {"Q", "Quinzenal"}, {"M", "Mensal"}, {"D", "Diário"}};
    for (const auto &[c, n] : nomes)
        if (p == QLatin1String(c)) return QString::fromUtf8(n);
    return {};
}

QString NomeDiaSemana(int dia) {
    // The range test must come before the cast, as day 0 would become a huge index. Day 3 reads
    // kDias[2], "Terça".
    return dia >= 1 && dia <= 7 ? QString::fromUtf8(kDias[size_t(dia - 1)]) : QString();
}

int NumeroDiaSemana(const QString &nome) {
    // Outer blanks are ignored but case and accents must match: " Terça " gives 3, "Terca" gives
    // 0.
    for (size_t i = 0; i < kDias.size(); ++i)
        if (nome.trimmed() == QString::fromUtf8(kDias[i])) return int(i) + 1;
    return 0;
}

DiasVisita DiasDaPeriodicidade(const QString &p) {
    // The values follow the field order of DiasVisita: conhecida, diaSemana, diaSemana2, diaMes.
    if (p == QLatin1String("S") || p == QLatin1String("Q")) return {true, true, false, false};
    if (p == QLatin1String("B")) return {true, true, true, false};
    if (p == QLatin1String("M")) return {true, false, false, true};
    // Daily is known yet uses no day field, which keeps it apart from the all-false answer for an
    // unknown code.
    if (p == QLatin1String("D")) return {true, false, false, false};
    return {};
}

AgenteNaRegiao ConfereAgente(const QVariant &agente, const QVariant &regiao) {
    AgenteNaRegiao r;
    if (regiao.isNull() || regiao.toString().trimmed().isEmpty() || regiao.toString().trimmed() == QLatin1String("0")) {
        r.situacao = SituacaoAgente::SemRegiao;
        return r;
    }
    data::TQuery q;
    // The subquery takes the newest history row by its id, so an old block followed by another
    // type no longer counts. Codes are compared as text, so a non-numeric entry finds no row
    // instead of failing a cast.
    q.SQL() << QStringLiteral(
        "SELECT R.NOME_FANTASIA, (SELECT H.TIPO FROM VORNA_FIN.HIST_BLOQUEIO_REPRESENTANTE H WHERE "
        "H.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE ORDER BY H.ID_HISTORICO_BLOQUEIO DESC LIMIT 1) AS TIPO "
        "FROM VORNA_FIN.REPRESENTANTE R JOIN VORNA_FIN.REGIAO_REPRESENTANTE RR ON RR.CODIGO_REPRESENTANTE = "
        "R.CODIGO_REPRESENTANTE AND RR.SEQUENCIAL_REGIAO_REPRESENTANT > 0 JOIN VORNA_FIN.REGIAO_VENDA RV ON "
        "RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA WHERE R.CODIGO_REPRESENTANTE::text = :AGENTE "
        "AND RV.SEQUENCIAL_REGIAO_VENDA::text = :REGIAO LIMIT 1");
    q.ParamByName(QStringLiteral("AGENTE")).SetAsString(agente.toString().trimmed());
    q.ParamByName(QStringLiteral("REGIAO")).SetAsString(regiao.toString().trimmed());
    q.Open();
    // No row leaves the default situation, ForaDaRegiao.
    if (q.IsEmpty()) return r;
    r.fantasia = q.FieldByName(QStringLiteral("NOME_FANTASIA")).AsString();
    // An agent without block history has a null TIPO, which reads as other than "B" and so counts
    // as Livre.
    r.situacao = q.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("B") ? SituacaoAgente::Bloqueado
                                                                                          : SituacaoAgente::Livre;
    return r;
}

QString MensagemAgente(SituacaoAgente s) {
    switch (s) {
    case SituacaoAgente::SemRegiao:
        return QStringLiteral("Informe a Região de Venda para o Cliente!");
    case SituacaoAgente::ForaDaRegiao:
        return QStringLiteral("O agente não pertence a região desse cliente!");
    case SituacaoAgente::Bloqueado:
        return QStringLiteral("Não é possível realizar esta operação com um agente bloqueado !");
    case SituacaoAgente::Livre:
        break;
    }
    return {};
}

} // namespace cliente
