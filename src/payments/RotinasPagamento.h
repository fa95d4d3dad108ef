// Small routines the payment screen and its dialogs share.
#pragma once

#include "platform/data/Data.h"
#include "platform/ui/Dialogs.h"

#include <QString>
#include <QVariant>

namespace pagamentos {

// An amount field as exact money (0 when null).
data::Currency Valor(const data::TDataSet &q, const char *campo);
// A setting or a looked-up value as a whole number (0 when not a number).
int Inteiro(const QVariant &v);
// A typed number (0 when not a number).
qint64 Numero(const QString &texto, bool *ok = nullptr);
// The shared connection ("Data_Base").
data::TDatabase *Banco();
// The database user as the parameters USUARIO receive it.
QString Usuario();
// A failed check: the message, the focus back where given, a silent stop.
[[noreturn]] void Para(const QString &texto, ui::TMsgDlgType tipo, ui::TWinControl *foco = nullptr);

} // namespace pagamentos
