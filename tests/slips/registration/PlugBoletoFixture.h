// What the registration client's tests share: a query of the test's
// connection, opened.
#pragma once

#include "platform/data/Data.h"

#include <memory>

namespace plugboletotest {

inline std::unique_ptr<data::TQuery> Consulta(const QString &sql) {
    auto q = std::make_unique<data::TQuery>();
    q->DatabaseName = "Data_Base";
    q->SQL() = QStringList{sql};
    q->Open();
    return q;
}

} // namespace plugboletotest
