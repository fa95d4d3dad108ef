// Statements and rules of the purchase-order approval: the order list in its
// four blocks (with and without purchase process, with and without
// signatures), the orders an invoice delivered, the items and requests, the
// colours of a row and the consumption text of the purchase history.
#pragma once

#include "platform/ui/Classes.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

namespace compra {

// The orders waiting for the user's signature (:codigo_empresa, 0 = all);
// `minimo` also leaves out orders below the user's lowest level.
QString TextoOrdens(bool minimo);
// The orders with signatures that an invoice delivered
// (:codigo_empresa, 0 = all; :SEQUENCIAL_NOTA_ENTRADA).
QString TextoOrdensEntregues();
// The order's items (:ANO_ORDEM_COMPRA, :NUMERO_ORDEM_COMPRA).
QString TextoItens();
// The requests of a material in a purchase process (:MATERIAL, :ANO, :NUMERO).
QString TextoSolicitacoes();

// The colour of an order row: `ordem` is the order's own APROVADO,
// `situacao` its latest signature step ("PE" without one).
ui::TColor CorOrdem(const QString &ordem, qint64 itemAprovado, qint64 itemNaoAprovado,
                    const QString &situacao);
// Items not approved (APROVADO 0) are red.
ui::TColor CorItem(const QVariant &aprovado);

// The consumption of the six calendar months before `hoje`, newest first:
// "MON/YYYY: quantity - " each (0 for a month without movement), and the
// average over the six months.
struct Consumo {
    QString texto;
    double media = 0;
};
// `meses`: (first day of the month, quantity) of the months that have rows.
Consumo ConsumoSeisMeses(const QList<QPair<QDate, double>> &meses, const QDate &hoje);

} // namespace compra
