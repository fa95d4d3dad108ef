// The copy sheets of issued cheques ("Cheque.txt"): per cheque its number,
// the amount in figures and in words, the payee and the titles it pays, 34
// lines a sheet and 14 titles a sheet, as plain text for the printer.
#pragma once

#include "platform/data/Currency.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// Movement keys as one bound array value ("{7,9}") for "= ANY(CAST(:X AS NUMERIC[]))".
QString ListaChaves(const QList<qint64> &chaves);

struct LinhaCopiaCheque {
    QString especie;        // the title's kind ("-" for a commitment)
    QString numero;         // the title number as the copy shows it (10 characters)
    QString razaoSocial;    // who the title pays (40 characters)
    data::Currency valorLiquido;
};

struct CopiaCheque {
    qint64 movimento = 0;
    QString documento;      // the cheque number
    QString nomeBanco;
    QString agencia;        // the agency code as typed on the screen
    QDate data;
    data::Currency valor;   // the listed row's amount
    QString nominal;
    QList<LinhaCopiaCheque> linhas;   // none: the cheque gets no copy
};

// The cheques' copy data, in the order of `movimentos`: the titles each one
// pays or, for a cheque paying none, its commitment. `codigoBanco` names the
// bank of a commitment's line.
QList<CopiaCheque> LeCopiasCheque(const QList<qint64> &movimentos, qint64 codigoBanco);

// The file's bytes (Windows-1252, CR LF); the first cheque with lines gets
// copy number `primeira`, each following one the next.
QByteArray ArquivoCopiasCheque(const QList<CopiaCheque> &copias, int primeira);
