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

    // The cheque's writing: upper case with the accents; between the classes
    // an "E" only before the last three digits, when they are below a hundred
    // or whole hundreds ("MIL E CEM", "UM MILHÃO QUINHENTOS MIL"); nothing for 0.
    bool Cheque = false;

    // The amount given in cents (the sign is ignored); 0 gives "zero reais"
    // (nothing on a cheque).
    QString Texto(qint64 centavos) const;
};

// The same with the words of the real.
QString ValorPorExtenso(qint64 centavos);
// The words of the real as a cheque writes them.
QString ValorChequePorExtenso(qint64 centavos);
