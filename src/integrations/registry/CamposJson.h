// Reading one field of a service's reply: the first pair of a name met in
// document order, depth first.
#pragma once

#include <QString>

namespace integracoes {

// The value of the first pair named `Nome` (trimmed, ignoring case) anywhere
// in the JSON text: the pairs of an object are walked in the order they are
// written; an object value is searched where it stands, an array by its first
// element (which must be an object), so a match inside a nested object wins
// over a later pair of the outer one; a match whose text is empty does not
// stop the walk. The text is read as 7-bit ASCII (every other character
// becomes "?"). Strings give their text, numbers as written, true/false
// their word, null an empty text. Any failure (not JSON, an empty array, an
// array whose first element is not an object) gives an empty text.
QString getCamposJsonString(const QString &Json, const QString &Nome);

} // namespace integracoes
