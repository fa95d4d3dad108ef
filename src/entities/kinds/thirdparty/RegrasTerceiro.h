// The third party record's rules that need no screen: a third party is a
// VORNA_RH.FUNCIONARIO row of TIPO 'TR' of the entity, coded as an employee
// row is (funcionario::CodigoNovaLinha, funcionario::ProximoRegistro).
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace data {
class TDatabase;
}

namespace terceiro {

// The lowest positive numeric reference no staff row holds (repeated values
// count once): 1, 2, 4 give 3; 2, 10 give 1; 1, 1, 2 give 3; none gives 1.
qint64 ProximaReferenciaNumerica(data::TDatabase *db);
// Its statement (no parameters).
extern const char *const kSqlProximaReferencia;

// What a vehicle owner's row still lacks on close: the messages for a missing
// personal ('P') and a missing commercial ('C') reference, in that order.
QStringList ReferenciasFaltando(data::TDatabase *db, const QVariant &codigoFuncionario);

// A column of a new third party row and its fixed value: the row's type and
// situation, the modes, and every employee permission and payroll flag the
// record never shows (0 but for the three the third party keeps at 1).
struct ValorFixo {
    const char *coluna;
    QVariant valor;
};
const std::vector<ValorFixo> &ValoresNovaLinha();

// "Desbloqueado" for 'D', "Bloqueado" for anything else.
QString DescricaoBloqueio(const QString &situacao);

// "Pessoal" for 'P', "Comercial" for anything else.
QString DescricaoReferencia(const QString &referencia);

} // namespace terceiro
