// Records of the Unibanco payment file (409): a file header, one record of
// 320 characters per item by its modality and a trailer, each ending with
// its record number. Built from the host's rows and returned without the
// line end.
#pragma once

#include "bankfiles/remittance/RemessaComum.h"

#include <QList>
#include <QPair>

namespace remessa::unibanco {

// The amounts of an item, in cents; the file pays the net value.
struct ValoresUnibanco {
    qint64 bruto = 0;
    qint64 acrescimos = 0;
    qint64 deducoes = 0;
    qint64 liquido = 0; // bruto − acréscimos + deduções
};

// Whether the modality has a record in the file.
bool TemRegistro(const QString &modalidade);

// The control number: the last 18 digits of (A + V) × T, computed exactly on
// decimal digits of any length; an empty A gives eighteen zeros. Texts that
// are not digits give an empty result.
QString NumeroControle(const QString &a, const QString &v, const QString &t);

// The pieces the control number of the item's record is made of (column
// name, empty for a constant; text as it enters the product): A's, then T
// under CODIGO_COMPENSACAO; each must be digits.
QList<QPair<QString, QString>> PartesControle(const Campos &item);

// The share of the accumulated revenue in ten-thousandths, rounded half to
// even; zero when there is no revenue.
qint64 Participacao(qint64 liquido, qint64 receitaBruta);

QString Header(const Campos &parametro, const QDate &hoje);
// The item's record, empty for a modality without one.
QString Registro(const Campos &parametro, const Campos &pagamento, const Campos &item, const ValoresUnibanco &v,
                 const QDate &hoje, qint64 numero);
// quantidadeItens: QTD_PAGAMENTOS of the items.
QString Trailer(const QString &quantidadeItens, qint64 totalGerado, qint64 numero);

} // namespace remessa::unibanco
