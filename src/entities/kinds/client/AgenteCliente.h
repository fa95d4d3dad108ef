// The rules of a client's sales-agent link: the visit periodicity in words,
// the week days by name and number, which visit days a periodicity keeps,
// and the check of the agent before a link is saved.
#pragma once

#include "platform/data/Data.h"

#include <QString>

namespace cliente {

// "Semanal", "Bi-Semanal", "Quinzenal", "Mensal", "Diário" for S, B, Q, M,
// D; empty for anything else.
QString DescricaoPeriodicidade(const QString &periodicidade);
// "Domingo" .. "Sábado" for 1 .. 7; empty for anything else.
QString NomeDiaSemana(int dia);
// 1 .. 7 for "Domingo" .. "Sábado"; 0 for a text that is no day name.
int NumeroDiaSemana(const QString &nome);
// The visit days a periodicity uses: weekly and fortnightly one week day,
// twice a week two, monthly a day of the month, daily none. `conhecida`
// false for no periodicity (nothing is changed).
struct DiasVisita {
    bool conhecida = false, diaSemana = false, diaSemana2 = false, diaMes = false;
};
DiasVisita DiasDaPeriodicidade(const QString &periodicidade);

// What the agent of a link is to the client's sales region.
enum class SituacaoAgente { SemRegiao, ForaDaRegiao, Bloqueado, Livre };
struct AgenteNaRegiao {
    SituacaoAgente situacao = SituacaoAgente::ForaDaRegiao;
    QString fantasia; // the agent's trade name when it is of the region
};
// The agent among the representatives of the region (`regiao` empty or 0:
// the client has none); blocked when its latest block-history row is 'B'.
AgenteNaRegiao ConfereAgente(const QVariant &agente, const QVariant &regiao);
// The message of a situation other than Livre.
QString MensagemAgente(SituacaoAgente s);

} // namespace cliente
