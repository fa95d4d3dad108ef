// Records of the Santander (033) CNAB 240 payment file (file layout 060):
// headers, trailers and the segments A, B, I, J, J-52, N and O. Built from
// the host's rows and returned without the line end.
#pragma once

#include "bankfiles/remittance/Cnab240Registros.h"

namespace remessa::santander {

using cnab240::Contexto;
using cnab240::ValoresItem;

// Charges, late charge, rebate and discount of the item (the Banco Real rule).
ValoresItem CalculaValores(const Campos &item, const QDate &dataPagamento, const QDate &hoje);

// The segments of the lote's modality and its lote layout version; both
// empty for a modality the bank does not take.
QStringList Segmentos(const QString &modalidade);
QString VersaoLote(const QString &modalidade);

QString HeaderArquivo(const Contexto &ctx);
QString HeaderLote(const Contexto &ctx, const Campos &lote);
QString SegmentoA(const Contexto &ctx, const Campos &lote, const Campos &item, int seq, const ValoresItem &v);
QString SegmentoB(const Contexto &ctx, const Campos &lote, const Campos &item, int seq, const ValoresItem &v);
QString SegmentoI(const Contexto &ctx, const Campos &lote, const Campos &item, int seq, const ValoresItem &v);
QString SegmentoJ(const Contexto &ctx, const Campos &lote, const Campos &item, int seq, const ValoresItem &v);
QString SegmentoN(const Contexto &ctx, const Campos &lote, const Campos &item, int seq, const ValoresItem &v);
QString SegmentoO(const Contexto &ctx, const Campos &lote, const Campos &item, int seq, const ValoresItem &v);
QStringList RegistrosDoItem(const Contexto &ctx, const Campos &lote, const Campos &item, int &seq,
                            const ValoresItem &v);
QString TrailerLote(const Contexto &ctx, const Campos &lote, qint64 qtdeRegistros, qint64 totalCentavos);
QString TrailerArquivo(const Contexto &ctx, const QVariant &qtdeLotes, qint64 qtdeRegistros);

} // namespace remessa::santander
