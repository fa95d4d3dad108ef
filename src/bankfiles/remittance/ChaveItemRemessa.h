// The item reference a remittance file carries in the CNAB field "seu número"
// and the bank sends back in its return file. One convention for the writers
// and the return readers: 'D' (payable-title item) or 'T' (transfer between
// own accounts) followed by SEQUENCIAL_ITEM_PAGAMENTO, space-filled to 20;
// the Banco Real file carries the key alone. Both kinds of item take their keys
// from one sequence (VORNA_FIN.SQ_ITEM_PAGAMENTO_ELETRONICO), so the digits
// alone name one item.
#pragma once

#include <QString>
#include <optional>

namespace remessa {

enum class TipoItem { Titulo, Transferencia }; // TIPO 'D' / 'T' of the item row

struct ChaveItem {
    TipoItem tipo = TipoItem::Titulo;
    qlonglong sequencial = 0; // SEQUENCIAL_ITEM_PAGAMENTO
};

// "D1234" / "T77": the kind letter and the key, blanks trimmed (not filled).
QString ReferenciaItem(const QString &tipo, const QString &sequencialItem);
// The 20 characters of the field (kind letter kept unless comTipo is false, as
// in the Banco Real file).
QString CampoSeuNumero(const QString &tipo, const QString &sequencialItem, bool comTipo = true);

// Reads a "seu número" back: the kind when the field starts with D or T
// (Titulo when it carries none) and the digits as the key; nothing when the
// field holds no digit.
std::optional<ChaveItem> LeSeuNumero(const QString &campo);

} // namespace remessa
