// What the bank rule classes share: the fittings of a slip's fields, the
// check-digit rules, the fields that enter a digit rule or the free field
// (checked to be digits), and the rules that several banks use alike.
#pragma once

#include "slips/gbCobranca.h"

namespace gbregras {

// Right-aligned, zeros (Z) or blanks (S) on the left, the last n kept;
// left-aligned, blanks (R) or zeros (R0) on the right, the first n kept.
inline QString Z(const QString &x, int n) { return gbAjustarCampo(x, n, false, QLatin1Char('0')); }
inline QString S(const QString &x, int n) { return gbAjustarCampo(x, n, false, QLatin1Char(' ')); }
inline QString R(const QString &x, int n) { return gbAjustarCampo(x, n, true, QLatin1Char(' ')); }
inline QString R0(const QString &x, int n) { return gbAjustarCampo(x, n, true, QLatin1Char('0')); }

inline QString M10(const QString &s) { return gbModulo10(s); }
inline QString M11(const QString &s, int pesoMaximo) { return gbModulo11(s, pesoMaximo, false); }
// Remainder of weights 2..7: 0 gives "0", 1 the letter "P", else 11 - r.
QString RegraP(const QString &s);
inline QString Safra(const QString &s) { return gbModulo11Safra(s, 9, false); }

// The beneficiary box width of a code: 7 for a short code, else the whole code.
inline int LarguraCodigo(const QString &cod) { return cod.size() < 8 ? 7 : int(cod.size()); }
// The bank-use box "Z(uso, 7) if set": only a non-blank value is written.
inline void UsoSeInformado(const QString &uso, QString &AUsoBanco) {
    if (!uso.trimmed().isEmpty()) AUsoBanco = Z(uso, 7);
}

// The slip's fields as they enter a digit rule or the free field: fitted with
// zeros to n and made only of digits, or a conversion error naming the bank,
// the field and its value.
class Campos {
public:
    explicit Campos(const TgbTitulo &t) : t(t) {}
    const TgbTitulo &t;

    QString nn(int n) const { return Numerico("Nosso Número", t.NossoNumero, n); }
    QString cart(int n) const { return Numerico("Carteira", t.Carteira, n); }
    QString ag(int n) const { return Numerico("Agência", Conta().CodigoAgencia, n); }
    QString agd(int n) const { return Numerico("Dígito da Agência", Conta().DigitoAgencia, n); }
    QString posto(int n) const { return Numerico("Posto da Agência", Conta().PostoAgencia, n); }
    QString cc(int n) const { return Numerico("Conta", Conta().NumeroConta, n); }
    QString ccd(int n) const { return Numerico("Dígito da Conta", Conta().DigitoConta, n); }
    QString agCorrespondente(int n) const {
        return Numerico("Agência Correspondente", Conta().CodigoAgenciaCorrespondente, n);
    }
    QString tipoContrato(int n) const { return Numerico("Tipo do Contrato", Conta().TipoContrato, n); }
    QString numeroContrato(int n) const { return Numerico("Número do Contrato", Conta().NumeroContrato, n); }
    QString digitoContrato(int n) const { return Numerico("Dígito do Contrato", Conta().DigitoContrato, n); }
    QString cod(int n) const { return Numerico("Código do Beneficiário", t.Cedente.CodigoCedente, n); }
    QString codd(int n) const {
        return Numerico("Dígito do Código do Beneficiário", t.Cedente.DigitoCodigoCedente, n);
    }
    QString conv(int n) const { return Numerico("Convênio", t.Cedente.CodigoConvenio.trimmed(), n); }
    QString emp(int n) const { return Numerico("Código da Empresa no Banco", t.Cedente.CodigoEmpresaBanco, n); }
    QString juliana(int n) const { return Numerico("Data Juliana", t.DataJuliana, n); }
    // Any other value that enters a rule, under its caption.
    QString Numerico(const char *campo, const QString &valor, int n) const;

private:
    const TgbContaBancaria &Conta() const { return t.Cedente.ContaBancaria; }
};

// The slip-number digit as the engine gives it (dispatching by the bank code).
inline QString DV(const TgbTitulo &t) { return t.CalcularDigitoNossoNumero(); }

// Daycoval's digit and free field, shared by 212, 224, 246, 604 and 643.
QString DigitoDaycoval(const TgbTitulo &t);
QString CampoLivreDaycoval(const TgbTitulo &t);
// QI's digit and free field, shared by 457.
QString DigitoQI(const TgbTitulo &t);
QString CampoLivreQI(const TgbTitulo &t);
// The beneficiary box of the Bradesco layout the QI banks print: agency and
// its digit, the account (seven digits, as the bar code) and its digit.
QString AgenciaContaQI(const TgbTitulo &t);
// Banco Real's digit, shared by 356.
QString DigitoReal(const TgbTitulo &t);
// Original's printed forms, shared by 246.
void FormatarOriginal(const TgbTitulo &t, QString &AAgenciaCodigoCedente, QString &ANossoNumero, QString &ACarteira,
                      QString &AEspecieDocumento, QString &AUsoBanco);

} // namespace gbregras

// Registers the 28 bank classes (again harmlessly); the library does it when
// it is loaded.
void gbRegistrarClassesBanco();
