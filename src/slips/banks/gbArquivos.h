// What the bank classes' collection files share: a fixed-width record built
// field by field at its positions, the fields read back by position, the
// encodings of amounts and dates, the refusals of the banks that have no
// collection layout, and the CNAB 400 layout Itaú and Indusval use alike.
#pragma once

#include "slips/banks/gbRegras.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace gbarquivos {

// A record of a fixed width. Each field is placed at its positions (counted
// from 1, both ends included) and must fill them exactly; a record with a
// position left unwritten or written twice is a fault of the layout, raised
// when the record is taken.
class Registro {
public:
    explicit Registro(int Largura);
    Registro &Poe(int Inicio, int Fim, const QString &Texto);
    Registro &Brancos(int Inicio, int Fim) { return Poe(Inicio, Fim, QString(Fim - Inicio + 1, QLatin1Char(' '))); }
    Registro &Zeros(int Inicio, int Fim) { return Poe(Inicio, Fim, QString(Fim - Inicio + 1, QLatin1Char('0'))); }
    QString Texto() const;

private:
    QString Texto_;
    QString Escrito_;
};

// An amount in whole cents (half away from zero), right-aligned in n digits
// with zeros; an amount below zero or too large for n digits is refused,
// naming the slip.
QString Valor(const data::Currency &v, int n, const TgbTitulo &t);
// A date as "ddmmyy" or "ddmmyyyy"; zeros when it is not set.
QString Data6(const QDate &d);
QString Data8(const QDate &d);

// A record of a return file read by position.
class Leitura {
public:
    explicit Leitura(const QString &Linha) : Linha_(Linha) {}
    // Positions Inicio..Fim as they stand (blanks where the line is short).
    QString Campo(int Inicio, int Fim) const;
    QString Aparado(int Inicio, int Fim) const { return Campo(Inicio, Fim).trimmed(); }
    // Digits, trimmed first; anything else raises the conversion error.
    qint64 Inteiro(int Inicio, int Fim) const;
    // Cents with two implied decimals.
    data::Currency Quantia(int Inicio, int Fim) const { return data::Currency::FromCents(Inteiro(Inicio, Fim)); }
    // "ddmmyy", the year 19yy above 69, else 20yy; "ddmmyyyy". A date of
    // zeros or blanks is no date; an impossible one raises the conversion
    // error.
    QDate DataAno2(int Inicio) const;
    QDate DataAno4(int Inicio) const;

private:
    QString Linha_;
};

// What the CNAB 400 files of several banks share: the registration kind
// ("01" person, "02" company, "03" other), the payer's street, number and
// complement, the trailer record, a return's seven amounts of a detail and
// the registration kind read back.
QString Inscricao400(TTipoInscricao t);
QString EnderecoSacado(const TgbTitulo &t);
QString Trailer400(qint64 Titulos);
void LeValores400(const Leitura &l, TgbTitulo &t);
TTipoInscricao InscricaoRetorno(const QString &Codigo, const char *Pessoa, const char *Empresa);
// An empty return list.
[[noreturn]] void RetornoVazio();

// The messages of a slip's refusal: its slip number and its own number.
QString OcorrenciaInvalida(const TgbTitulo &t);

// The name of the bank class registered for a code.
QString NomeBanco(const QString &Codigo);

// A bank without a collection layout: the remittance and the return refused
// with the class's code (or the code it reports) and name; or a remittance
// that writes nothing.
struct Codigo {
    char c[4];
    constexpr Codigo(const char (&s)[4]) : c{s[0], s[1], s[2], 0} {}
};
[[noreturn]] void RecusaArquivo(const char *Mensagem, const char *Classe, const char *Mostrado);
template <Codigo Classe, Codigo Mostrado = Classe>
bool SemRemessa(TgbCobranca &, QStringList &) {
    RecusaArquivo("Geração de arquivo remessa não está disponível para o banco %1 - %2", Classe.c, Mostrado.c);
}
template <Codigo Classe, Codigo Mostrado = Classe>
bool SemRetorno(TgbCobranca &, const QStringList &) {
    RecusaArquivo("Processamento de arquivo retorno não está disponível para o banco %1 - %2", Classe.c, Mostrado.c);
}
template <Codigo Classe>
bool SemRetornoRemessa(TgbCobranca &, const QStringList &) {
    RecusaArquivo("Processamento de arquivo remessa não está disponível para o banco %1 - %2", Classe.c, Classe.c);
}
inline bool NaoGeraRemessa(TgbCobranca &, QStringList &) { return false; }

// The CNAB 400 remittance and return of Itaú and Indusval, for the bank code.
bool RemessaCnab400Itau(const QString &Banco, TgbCobranca &ACobranca, QStringList &Remessa);
bool RetornoCnab400Itau(const QString &Banco, TgbCobranca &ACobranca, const QStringList &Retorno);

// Caixa's CNAB 240 and 400 files.
bool RemessaCaixa(TgbCobranca &ACobranca, QStringList &Remessa);
bool RetornoCaixa(TgbCobranca &ACobranca, const QStringList &Retorno);

} // namespace gbarquivos
