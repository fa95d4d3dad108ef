/*
 * Sets up a cheque reader in two stages: PreparaLeitorCMC7 links port, packets and lamp at fixed
 * defaults without opening anything, and ConfiguraLeitorCMC7 then lays the workstation's database
 * row over them and opens the port. AjustaPortaLeitor lets the user change the port by hand.
 */
#include "platform/serial/LeitorCMC7.h"

#include "platform/data/Data.h"
#include "platform/serial/ComPort.h"
#include "platform/serial/ParametrosLeitor.h"
#include "platform/ui/Dialogs.h"

namespace serial {

void PreparaLeitorCMC7(TComPort &porta, TComDataPacket &pacote, TComLed &lampada) {
    porta.Port = QStringLiteral("COM2");
    porta.BaudRate = br2400;
    porta.DataBits = dbSeven;
    porta.StopBits = sbOneStopBit;
    porta.Parity = prNone;
    porta.FlowControl = fcNone;
    pacote.SetComPort(&porta);
    AplicaEnquadramento(pacote, TipoLeitor::CMC7);
    lampada.SetComPort(&porta);
    // The handlers keep the lamp by pointer, so it must live as long as the port can raise these
    // events.
    TComLed *l = &lampada;
    porta.AfterOpen = [l](ui::TObject *) { l->SetHint(QStringLiteral("Leitor Ativado")); };
    porta.AfterClose = [l](ui::TObject *) { l->SetHint(QStringLiteral("Leitor Desativado")); };
}

// The station is upper-cased to match UPPER(ESTACAO) in the query. No row and a reader of another
// type both give an empty map, which callers take as "nothing to set up".
QVariantMap ParametrosLeitorSerial(const QVariant &empresa, const QString &estacao) {
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT * FROM VORNA_PCP.PARAMETRO_BALANCA\n"
                                " WHERE CODIGO_EMPRESA = CAST(:codigo_empresa AS NUMERIC) AND UPPER(ESTACAO) = :estacao"));
    q.ParamByName(QStringLiteral("codigo_empresa")).SetValue(empresa);
    q.ParamByName(QStringLiteral("estacao")).SetAsString(estacao.toUpper());
    q.Open();
    QVariantMap linha;
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("TIPO_LEITOR")).AsString().trimmed() != QLatin1String("S"))
        return linha;
    for (int i = 0; i < q.FieldCount(); ++i) linha.insert(q.Fields(i)->FieldName(), q.Fields(i)->Value());
    return linha;
}

void ConfiguraLeitorCMC7(TComPort &porta, TComDataPacket &pacote, const QVariant &empresa, const QString &estacao,
                         bool fechaAntes, const QString &falha, bool motivoDaPorta) {
    try {
        if (fechaAntes && porta.Connected()) porta.Close();
        const QVariantMap linha = ParametrosLeitorSerial(empresa, estacao);
        if (linha.isEmpty()) return;
        // Open does nothing on an open port and the port name is read on opening, so the port must
        // be closed for the row to count.
        if (porta.Connected()) porta.Close();
        AplicaParametrosLeitor(porta, linha);
        AplicaEnquadramento(pacote, TipoLeitor::CMC7);
        porta.Open();
    } catch (const data::EAbort &) {
        throw;
    } catch (const ESerialError &e) {
        ui::MessageDlg(motivoDaPorta ? falha + QStringLiteral("\n") + e.Message() : falha, ui::mtError, {ui::mbOK});
    } catch (...) {
        ui::MessageDlg(falha, ui::mtError, {ui::mbOK});
    }
}

// The dialog finds the port closed and so just changes fields; Open then applies them. The port is
// opened after a Cancel too.
void AjustaPortaLeitor(TComPort &porta) {
    try {
        if (porta.Connected()) porta.Close();
        porta.ShowSetupDialog();
        if (!porta.Connected()) porta.Open();
    } catch (...) {
    }
}

} // namespace serial
