// Rules of the client's expedition preferences: the SIF codes refused for a
// product line, the client's own label layout and the layout of the file
// sent by e-mail at invoicing.
#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace cliente {

// The refusal of a SIF code typed for a line: empty, or anything but
// digits; nothing for a code that may be stored.
std::optional<QString> RecusaCodigoSif(const QString &codigo);

// The label layout typed (`texto`) against what the layouts' table holds for
// it: `existe` when the layout was found, `ativo` its ATIVO. Nothing when it
// may be kept.
std::optional<QString> RecusaLayoutEtiqueta(const QString &texto, bool existe, const QVariant &ativo);

// A file layout's fitness for the expedition file, as one SQL expression
// over the layouts' table (alias `alias`): 'A' inactive, 'B' active but not
// of expedition, ' ' fit.
QString SituacaoLayoutArquivoSql(const QString &alias);
// The refusal of a file layout not found (`existe` false) or of situation
// 'A' or 'B'; nothing for a fit one.
std::optional<QString> RecusaLayoutArquivo(bool existe, QChar situacao);

} // namespace cliente
