// The label a screen shows for a field, for messages that name the field.
#pragma once

#include <QString>

namespace ui {

class TWinControl;

// The caption of the label of the data-aware control bound to `fieldName`
// (case ignored) among `root`'s controls: the label that focuses it, else the
// label just left of it on its line, else the one just above it. Without "&"
// and a closing ":"; empty when no control or label is found.
QString LabelOfField(const TWinControl *root, const QString &fieldName);

} // namespace ui
