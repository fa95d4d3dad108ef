// Small helpers the payable-title screens share for their own statements.
#pragma once

#include "platform/data/Data.h"

#include <QStringList>
#include <QVariant>

#include <memory>

namespace titulos {

// A query on "Data_Base" with the text, freed with its owner.
inline std::unique_ptr<data::TQuery> Consulta(const QStringList &linhas) {
    auto q = std::make_unique<data::TQuery>();
    q->SQL() = linhas;
    return q;
}

// A setting or column read as a whole number; 0 when empty.
inline int Inteiro(const QVariant &v) {
    return v.isValid() && !v.isNull() ? int(v.toDouble()) : 0;
}

} // namespace titulos
