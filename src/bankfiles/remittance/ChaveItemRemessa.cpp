/*
 * Builds the item reference that goes out in a payment record and parses it back, relying only on
 * the kind letter and the digits.
 */
#include "bankfiles/remittance/ChaveItemRemessa.h"

#include "bankfiles/remittance/RemessaComum.h"

namespace remessa {

QString ReferenciaItem(const QString &tipo, const QString &sequencialItem) {
    return (tipo + sequencialItem).trimmed().remove(QLatin1Char(' '));
}

QString CampoSeuNumero(const QString &tipo, const QString &sequencialItem, bool comTipo) {
    const QString ref = comTipo ? ReferenciaItem(tipo, sequencialItem) : sequencialItem.trimmed();
    return CompletaEspacos(ref, 20);
}

std::optional<ChaveItem> LeSeuNumero(const QString &campo) {
    const QString t = campo.trimmed();
    ChaveItem c;
    if (t.startsWith(QLatin1Char('T'), Qt::CaseInsensitive)) c.tipo = TipoItem::Transferencia;
    const QString digitos = SomenteDigitos(t);
    if (digitos.isEmpty()) return std::nullopt;
    bool ok = false;
    c.sequencial = digitos.toLongLong(&ok);
    // A digit run too long for 64 bits fails the conversion and gives no key, as a field without
    // digits does.
    if (!ok) return std::nullopt;
    return c;
}

} // namespace remessa
