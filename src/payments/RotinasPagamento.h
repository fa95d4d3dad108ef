// Small routines the payment screen and its dialogs share.
#pragma once

#include "payments/CalculoLinhaPagamento.h"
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

// The twelve switches of a row of VORNA_FIN.PARAMETROS.
ChavesLinha LeChavesLinha(const data::TDataSet &parametros);
// A title's amounts and dates as the line needs them, from a row with the
// open-title list's columns (VALOR, VALOR_ABERTO, DESPESAS ... DIAS_ATRASO).
EncargosTitulo LeEncargos(const data::TDataSet &titulo);
// A computed line into a work line being edited: gross (also as VALOR_BRUTO2
// and VALOR_ABERTO), additions, discounts and net.
void EscreveLinha(data::TDataSet &linha, const LinhaCalculada &c);

} // namespace pagamentos
