// Routines and state shared by every payment remittance generator: field
// filling, the item's column access, the workstation clock, the file encoding.
#pragma once

#include "frame/U_Rotinas_Formatacao.h"
#include "platform/data/Currency.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>

namespace data {
class TDataSet;
class TField;
}
class TF_Enviar_Pagamento_Banco_Senha;

namespace remessa {

// ------------------------------------------------------------ fill routines

// Width − length '0' characters, then the text; never trimmed nor cut.
QString CompletaZeros(const QString &Texto, int Tamanho);
// The text, then width − length blanks; never trimmed nor cut.
QString CompletaEspacos(const QString &Texto, int Tamanho);
// The same two routines under the names of the CNAB 240 runs (the dialog
// argument is not used).
inline QString PreencheZerosEsquerda(const TF_Enviar_Pagamento_Banco_Senha *, const QString &Texto,
                                     int Tamanho) {
    return CompletaZeros(Texto, Tamanho);
}
inline QString PreencheEspacosDireita(const TF_Enviar_Pagamento_Banco_Senha *, const QString &Texto,
                                      int Tamanho) {
    return CompletaEspacos(Texto, Tamanho);
}

inline QString SomenteDigitos(const QString &Texto) { return ::SomenteNumeros(Texto); }
QString SomenteAlfanumericos(const QString &Texto);
// The first n characters (the whole text when shorter).
QString Primeiros(const QString &Texto, int n);
// Names and addresses: cut to the width, upper case, blank-filled, accents removed.
QString Texto(const QString &Valor, int Tamanho);
// An amount in whole cents: Quantia × Multiplicador / Divisor read as the
// decimal it stands for (six places at most) and rounded once, half away from
// zero. Percentages and daily rates go through here before they are written
// or summed, so a record and its trailer see the same cents.
qint64 Centavos(double Quantia, qint64 Multiplicador = 1, qint64 Divisor = 1);
// The same from an exact amount: no rounding before the one to cents.
qint64 Centavos(const data::Currency &Quantia, qint64 Multiplicador = 1, qint64 Divisor = 1);
// Cents under a mask of Tamanho zeros; a negative amount keeps its sign in
// front (one character longer).
QString ValorCentavos(qint64 Centavos, int Tamanho);
// The same for an amount: its cents as Centavos gives them.
QString Valor(double Quantia, int Tamanho);
// DDMMYYYY; an empty date is day zero of the date system, 30/12/1899.
QString Data(const QDate &Dia);
// Whole numbers written as text (15.0 -> "15").
QString Numero(const QVariant &v);

// ------------------------------------------------------------ item columns

// Column access by name, without regard to case: the current row of one of
// the host's queries, or a plain map in tests.
class Campos {
public:
    virtual ~Campos() = default;
    virtual QVariant Valor(const QString &nome) const = 0;
    // The same by a name written in the code: a data set keeps the field it
    // found for each such name.
    virtual QVariant Valor(const char *nome) const { return Valor(QString::fromLatin1(nome)); }

    QString Texto(const QString &nome) const; // numbers without ".0", dates as DD/MM/YYYY
    QString Texto(const char *nome) const;
    QString Aparado(const QString &nome) const { return Texto(nome).trimmed(); }
    QString Aparado(const char *nome) const { return Texto(nome).trimmed(); }
    bool Vazio(const QString &nome) const { return Aparado(nome).isEmpty(); }
    bool Vazio(const char *nome) const { return Aparado(nome).isEmpty(); }
    double Numero(const QString &nome) const; // null or not a number -> 0
    double Numero(const char *nome) const;
    // The column as an exact amount (zero when null), and in whole cents.
    virtual data::Currency Quantia(const QString &nome) const;
    virtual data::Currency Quantia(const char *nome) const { return Quantia(QString::fromLatin1(nome)); }
    qint64 Centavos(const QString &nome) const { return remessa::Centavos(Quantia(nome)); }
    qint64 Centavos(const char *nome) const { return remessa::Centavos(Quantia(nome)); }
    int Inteiro(const QString &nome) const { return int(Numero(nome)); }
    int Inteiro(const char *nome) const { return int(Numero(nome)); }
    QDate Data(const QString &nome) const; // null -> invalid date
    QDate Data(const char *nome) const;

protected:
    static data::Currency QuantiaDe(const QVariant &v);
    static double NumeroDe(const QVariant &v);
    static QDate DataDe(const QVariant &v);
};

class CamposDataSet : public Campos {
public:
    explicit CamposDataSet(const data::TDataSet &ds) : ds_(ds) {}
    QVariant Valor(const QString &nome) const override;
    QVariant Valor(const char *nome) const override;
    // Read from the server's numeric text, never through a double.
    data::Currency Quantia(const QString &nome) const override;
    data::Currency Quantia(const char *nome) const override;

private:
    // The field found for a name of the code, checked against the data set
    // on every use (a reopened query may list its columns anew).
    struct Achado {
        QByteArray nome;
        const data::TField *campo = nullptr;
        int posicao = -1;
    };
    const data::TField &Campo(const char *nome) const;

    const data::TDataSet &ds_;
    mutable QHash<const char *, Achado> achados_;
};

class CamposMapa : public Campos {
public:
    CamposMapa() = default;
    explicit CamposMapa(const QVariantMap &m);
    void Define(const QString &nome, const QVariant &v) { m_[nome.toUpper()] = v; }
    using Campos::Valor;
    QVariant Valor(const QString &nome) const override { return m_.value(nome.toUpper()); }

private:
    QVariantMap m_;
};

// ------------------------------------------------------------ clock

// The workstation's clock ("today" of the file names, headers and discounts);
// tests fix it.
QDateTime Agora();
QDate Hoje();
void DefineRelogio(std::function<QDateTime()> relogio); // empty: the real clock

// ------------------------------------------------------------ file

// A record as the bank reads it: Windows-1252 (accents are normally removed
// before), characters outside the code page become '?'.
QByteArray CodificaWindows1252(const QString &texto);
QString DecodificaWindows1252(const QByteArray &bytes);

// ------------------------------------------------------------ bar codes

// The due-date factor of the bar codes is the frame's routine.
using ::FatorVencimento;

} // namespace remessa
