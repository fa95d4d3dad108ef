// Records of the HSBC (399) CNAB 240 payment file: headers, trailers and the
// segments A, B, D (modality 34) and J (slips). Every segment of an item
// carries the item's number in its lote. Built from the host's rows and
// returned without the line end.
#pragma once

#include "bankfiles/remittance/Cnab240Registros.h"

namespace remessa::hsbc {

using cnab240::Contexto;
using cnab240::ValoresItem;

// Charges, late charge, rebate and discount of the item.
ValoresItem CalculaValores(const Campos &item, const QDate &dataPagamento, const QDate &hoje);

QStringList Segmentos(const QString &modalidade);
// The bar code of segment J as read from the slip.
QString CodigoBarras(const Campos &item);
// The item's amount in its segment A (to pay less additions) or J (title value).
qint64 ValorDoLote(const QString &modalidade, const ValoresItem &v);

QString HeaderArquivo(const Contexto &ctx);
QString HeaderLote(const Contexto &ctx, const Campos &lote);
QString SegmentoA(const Contexto &ctx, const Campos &lote, const Campos &item, int numero, const ValoresItem &v);
QString SegmentoB(const Contexto &ctx, const Campos &lote, const Campos &item, int numero);
QString SegmentoD(const Contexto &ctx, const Campos &lote, const Campos &item, int numero, const ValoresItem &v);
QString SegmentoJ(const Contexto &ctx, const Campos &lote, const Campos &item, int numero, const ValoresItem &v);
QStringList RegistrosDoItem(const Contexto &ctx, const Campos &lote, const Campos &item, int numero,
                            const ValoresItem &v);
QString TrailerLote(const Contexto &ctx, const Campos &lote, qint64 qtdeRegistros, qint64 totalCentavos);
QString TrailerArquivo(const Contexto &ctx, const QVariant &qtdeLotes, qint64 qtdeRegistros);

} // namespace remessa::hsbc
