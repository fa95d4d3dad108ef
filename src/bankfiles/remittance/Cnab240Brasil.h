// Records of the Banco do Brasil CNAB 240 payment file (file layout 030,
// lote layout 020): headers, trailers and the segments A, B, J, J-52, O, W
// and N. Built from the host's rows and returned without the line end.
#pragma once

#include "bankfiles/remittance/Cnab240Registros.h"

namespace remessa::brasil {

using cnab240::Contexto;
using cnab240::ValoresItem;

// The amounts of an item: additions are every charge, discounts the rebate,
// the discount up to its date and the daily discount.
ValoresItem CalculaValores(const Campos &item, const QDate &dataPagamento, const QDate &hoje);

// Records an item of the modality gets ("A", "B", "J", "J52", "O", "W", "N");
// empty for a modality the bank does not take.
QStringList Segmentos(const QString &modalidade, const Campos &item);

// Clearing code of segment A (18-20).
QString Camara(const Campos &item);

QString HeaderArquivo(const Contexto &ctx);
QString HeaderLote(const Contexto &ctx, const Campos &lote);
QString SegmentoA(const Contexto &ctx, const Campos &lote, const Campos &item, int seq, const ValoresItem &v);
QString SegmentoB(const Contexto &ctx, const Campos &lote, const Campos &item, int seq, const ValoresItem &v);
QString SegmentoJ(const Contexto &ctx, const Campos &lote, const Campos &item, int seq, const ValoresItem &v);
QString SegmentoO(const Contexto &ctx, const Campos &lote, const Campos &item, int seq, const ValoresItem &v);
QString EscreveSegmentoW(const Contexto &ctx, const Campos &lote, const Campos &item, int seq);
QString SegmentoN(const Contexto &ctx, const Campos &lote, const Campos &item, int seq, const ValoresItem &v);

QStringList RegistrosDoItem(const Contexto &ctx, const Campos &lote, const Campos &item, int &seq,
                            const ValoresItem &v);

QString TrailerLote(const Contexto &ctx, const Campos &lote, qint64 qtdeRegistros, qint64 totalCentavos);
QString TrailerArquivo(const Contexto &ctx, const QVariant &qtdeLotes, qint64 qtdeRegistros);

} // namespace remessa::brasil
