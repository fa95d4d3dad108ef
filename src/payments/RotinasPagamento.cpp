#include "payments/RotinasPagamento.h"

#include "frame/U_Rotinas_Banco.h"

namespace pagamentos {

data::Currency Valor(const data::TDataSet &q, const char *campo) {
    const data::TField &f = q.FieldByName(QLatin1String(campo));
    return f.IsNull() ? data::Currency() : f.AsCurrency();
}

int Inteiro(const QVariant &v) {
    bool ok = false;
    const int i = v.toString().trimmed().toInt(&ok);
    return ok ? i : 0;
}

qint64 Numero(const QString &texto, bool *ok) {
    bool valido = false;
    const qint64 n = texto.trimmed().toLongLong(&valido);
    if (ok) *ok = valido;
    return valido ? n : 0;
}

data::TDatabase *Banco() { return data::TDatabase::FindDatabase(QStringLiteral("Data_Base")); }

QString Usuario() { return UsuarioBanco().trimmed().toUpper(); }

void Para(const QString &texto, ui::TMsgDlgType tipo, ui::TWinControl *foco) {
    ui::MessageDlg(texto, tipo, {ui::mbOK});
    if (foco && foco->CanFocus()) foco->SetFocus();
    data::Abort();
}

} // namespace pagamentos
