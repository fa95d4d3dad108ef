/*
 * Prints a cheque by choosing one of three ways from the printer's brand and turning the same
 * cheque data into what that way expects. Two brands are driven by calls through interfaces that
 * may be null, the TSP by a list of byte strings sent to the port. Texts pass through Ansi before
 * they leave, and each brand takes the amount in a format of its own.
 */
#include "payments/ImpressoraCheque.h"

#include "platform/data/Data.h"
#include "platform/print/MatrixPrinter.h"
#include "platform/ui/Dialogs.h"

#include <QRegularExpression>

namespace {

QByteArray Ansi(const QString &t) { return print::Windows1252(t); }

void Erro(const QString &texto) { ui::MessageDlg(texto, ui::mtError, {ui::mbOK}); }

// Pads to three digits, 1 to 001; a longer code stays whole.
QString Banco3(int codigo) { return QString::number(codigo).rightJustified(3, QLatin1Char('0')); }

void ImprimeBematech(IDriverBematech *d, const TParametrizacaoImpressoraCheque &imp, const DadosChequeImpressora &c,
                     const QString &cidade) {
    if (!d) {
        Erro(QStringLiteral("O driver da impressora de cheques BEMATECH não está instalado nesta estação."));
        return;
    }
    if (d->IniciaPorta(Ansi(imp.PortaImpressao)) == 0)
        Erro(QStringLiteral("ERRO ao abrir a Porta ") + imp.PortaImpressao + QStringLiteral(". Verifique!"));
    const QString valor = data::FormatFloat(QStringLiteral("#,##0.00"), c.valor.ToDouble());
    const int r = d->ImprimeCheque(Ansi(Banco3(c.codigoBanco)), Ansi(valor), Ansi(c.nominal), Ansi(cidade),
                                   Ansi(c.data.toString(QStringLiteral("ddMMyy"))), QByteArray());
    if (r == 0) Erro(QStringLiteral("Erro de comunicação com a Impressora. Verifique!"));
    else if (r == -2) Erro(QStringLiteral("Parâmetro Inválido. Verifique!"));
    else if (r == -3) Erro(QStringLiteral("Banco não encontrado no arquivo de bancos. Verifique!"));
}

void ImprimeSchalter(IDriverSchalter *d, const TParametrizacaoImpressoraCheque &imp, const DadosChequeImpressora &c,
                     const QString &cidade) {
    static const QRegularExpression com(QStringLiteral("^COM([1-4])$"));
    const auto m = com.match(imp.PortaImpressao);
    // The driver knows four ports only: another one would print nowhere.
    if (!m.hasMatch()) {
        Erro(QStringLiteral("Porta \"%1\" não aceita pela impressora de cheques SCHALTER: use COM1 a COM4.")
                 .arg(imp.PortaImpressao));
        return;
    }
    if (!d) {
        Erro(QStringLiteral("O driver da impressora de cheques SCHALTER não está instalado nesta estação."));
        return;
    }
    // The date the cheque is good for wins here when set; the other two brands print data alone.
    const QDate dia = c.dataVencimento.isValid() ? c.dataVencimento : c.data;
    const QString ddmmyyyy = dia.toString(QStringLiteral("ddMMyyyy"));
    // The driver counts ports from 0: COM1 is 0, COM4 is 3.
    d->ChangePort(m.captured(1).toInt() - 1);
    d->SendBank(Ansi(Banco3(c.codigoBanco)));
    d->SendCity(Ansi(cidade.left(20)));
    // The text is cut by position: 05032024 gives 05, 03 and 24, a two-digit year.
    d->SendDate(0, Ansi(ddmmyyyy.mid(0, 2)), Ansi(ddmmyyyy.mid(2, 2)), Ansi(ddmmyyyy.mid(6, 2)));
    d->SendName(Ansi(c.nominal));
    // The value goes last, in cents over 14 digits: 1,234.56 is sent as 00000000123456. It is the
    // one call here with a result, so a communication failure shows only at this point.
    if (d->SendValor(Ansi(QString::number(c.valor.Cents()).rightJustified(14, QLatin1Char('0')))) == 0)
        Erro(QStringLiteral("Erro de comunicação com a Impressora. Verifique!"));
}

} // namespace

// One instance for the whole program, and the default of ImprimeChequeNaImpressora; its pointers
// stay null until something sets them.
DriversCheque &DriversInstalados() {
    static DriversCheque d;
    return d;
}

QList<QByteArray> SequenciasTsp(const DadosChequeImpressora &c, const QString &cidade) {
    // ESC must stay a string of its own: in a literal with B, C or D right after \x1b, that letter
    // is a hexadecimal digit and would be read as part of the escape.
    const QByteArray esc("\x1b");
    // The names, the city and the value end in $; the bank's code and the date do not. 1,234.56
    // goes as 123456 cents, without padding.
    return {esc + "@",
            esc + "m" + "REAL$REAIS$",
            esc + "B" + Ansi(c.digitoImpressoraCheque),
            esc + "N" + Ansi(c.nominal) + "$",
            esc + "C" + Ansi(cidade) + "$",
            esc + "D" + Ansi(c.data.toString(QStringLiteral("ddMMyy"))),
            esc + "v" + QByteArray::number(c.valor.Cents()) + "$"};
}

void ImprimeChequeNaImpressora(const TParametrizacaoImpressoraCheque &impressora, const DadosChequeImpressora &cheque,
                               const QString &cidade, DriversCheque &drivers) {
    // A brand outside these three falls through: nothing is printed and no message appears.
    if (impressora.MarcaImpressora == QLatin1String("TSP"))
        print::EnviaAoDispositivo(impressora.PortaImpressao, SequenciasTsp(cheque, cidade));
    else if (impressora.MarcaImpressora == QLatin1String("BEMATECH"))
        ImprimeBematech(drivers.bematech, impressora, cheque, cidade);
    else if (impressora.MarcaImpressora == QLatin1String("SCHALTER"))
        ImprimeSchalter(drivers.schalter, impressora, cheque, cidade);
}
