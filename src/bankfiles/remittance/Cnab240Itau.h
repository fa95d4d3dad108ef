// Records of the Itaú CNAB 240 payment file (file layout 080, lote layout
// 040): file and lote header and trailers, segments A, B, J, J-52, O and the
// tribute segment N with its B. Built from the host's rows and returned
// without the line end, so they can be checked without a database.
#pragma once

#include "bankfiles/remittance/Cnab240Registros.h"

namespace remessa::itau {

using cnab240::Contexto;
using cnab240::ValoresItem;

// The amounts of an item: charges, late charge, rebate and discount, the
// daily discount only while today is before the original due date.
ValoresItem CalculaValores(const Campos &item, const QDate &dataPagamento, const QDate &hoje);

// The records an item of the modality gets ("A", "B", "J", "J52", "O", "N"),
// in order; empty for a modality the bank does not take.
QStringList Segmentos(const QString &modalidade);

// Tribute code of segment N (GPS "01", DARF "02", DARF Simples "03", GARE
// "05", IPVA "07", DPVAT "08"); empty for other modalities.
QString CodigoTributo(const QString &modalidade);

// Title value of a slip, bill or tribute: amount to pay − additions + discounts.
qint64 ValorNominal(const ValoresItem &v);
// The item's share of its lote trailer: the amount to pay for transfers and
// slips, the title value for bills and tributes.
qint64 ValorDoLote(const QString &modalidade, const ValoresItem &v);

// The bar code of segment J as read from the slip.
QString CodigoBarras(const Campos &item);

QString HeaderArquivo(const Contexto &ctx);
QString HeaderLote(const Contexto &ctx, const Campos &lote);

QString SegmentoA(const Contexto &ctx, const Campos &lote, const Campos &item, int seq, const ValoresItem &v);
QString EscreveSegmentoB(const Contexto &ctx, const Campos &lote, const Campos &item, int seq);
QString SegmentoJ(const Contexto &ctx, const Campos &lote, const Campos &item, int seq, const ValoresItem &v);
QString SegmentoJ52(const Contexto &ctx, const Campos &lote, const Campos &item, int seq);
QString SegmentoO(const Contexto &ctx, const Campos &lote, const Campos &item, int seq, const ValoresItem &v);
QString SegmentoN(const Contexto &ctx, const Campos &lote, const Campos &item, int seq, const ValoresItem &v);
// The segment B that follows an N: the taxpayer's address (GARE: phone,
// additions and fees).
QString SegmentoBTributo(const Contexto &ctx, const Campos &lote, const Campos &item, int seq,
                         const ValoresItem &v);

// Every record of one item, as cnab240::RegistrosDoItem numbers them.
QStringList RegistrosDoItem(const Contexto &ctx, const Campos &lote, const Campos &item, int &seq,
                            const ValoresItem &v);

// The sums a lote trailer carries, in cents.
struct SomasLote {
    qint64 total = 0;            // the items' shares (ValorDoLote)
    qint64 acrescimosTributo = 0; // additions of the N items
    qint64 descontosIpva = 0;     // discounts of the IPVA items
};
QString TrailerLote(const Contexto &ctx, const Campos &lote, qint64 qtdeRegistros, const SomasLote &somas);
QString TrailerArquivo(const Contexto &ctx, const QVariant &qtdeLotes, qint64 qtdeRegistros);

} // namespace remessa::itau
