// State-registration (inscrição estadual) check digits of the 27 states, by
// the rules each state publishes for its registry numbers.
#pragma once

#include <QString>

namespace os {

// 0 when the registration is valid for the state (two-letter abbreviation),
// 1 otherwise (unknown state included). Dots, hyphens, slashes and blanks are
// ignored; São Paulo's rural producers keep their leading "P".
int ConsisteInscricaoEstadual(const QString &inscricao, const QString &uf);

} // namespace os
