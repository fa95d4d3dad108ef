// Helpers of the freight client's tests: records filled member by member from
// their descriptors, and a comparison of two values that names the first
// difference (states and flags included).
#pragma once

#include "platform/net/soap/Contract.h"

#include <QString>

namespace freighttest {

// Sets every member of r: texts, numbers at their widths, the last literal of
// an enumeration, arrays of two items; nested records are filled while depth
// lasts and beyond it get only their required objects.
void Fill(soap::Record &r, int depth);
soap::Value Sample(const soap::TypeRef &t, int depth);

// Empty when a and b hold the same states and values all the way down.
QString Difference(const soap::Value &a, const soap::Value &b, const QString &path = {});
QString Difference(const soap::Record &a, const soap::Record &b, const QString &path = {});

} // namespace freighttest
