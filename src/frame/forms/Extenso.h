// TExtenso: an amount written in words, in Portuguese, as receipts and
// cheques print it ("mil e duzentos reais e cinco centavos").
#pragma once

#include "platform/ui/Classes.h"

#include <QString>

class TExtenso : public ui::TComponent {
    UI_CLASS(TExtenso, ui::TComponent)
public:
    explicit TExtenso(ui::TComponent *AOwner = nullptr) : ui::TComponent(AOwner) {}

    // The currency's words, singular and plural.
    QString Moeda = QStringLiteral("real"), Moedas = QStringLiteral("reais");
    QString Centavo = QStringLiteral("centavo"), Centavos = QStringLiteral("centavos");

    // The amount given in cents (the sign is ignored); 0 gives "zero reais".
    QString Texto(qint64 centavos) const;
};

// The same with the words of the real.
QString ValorPorExtenso(qint64 centavos);
