// The codes a new staff row gets, the same for an employee ('PR') and a
// third party ('TR') row of an entity.
#pragma once

#include <QString>
#include <QVariant>

namespace data {
class TDatabase;
class TDataSet;
}

namespace funcionario {

// The entity's first staff row takes the entity's id as its code; any later
// row (another type, another company) the next value of VORNA_VEN.SQ_ENTIDADE.
QVariant CodigoNovaLinha(data::TDatabase *db, const QVariant &idEntidade);

// The registration number by the setting CODIGO_RE_FUNCIONARIO: 'E' the row's
// code, 'R' one past the highest of the company (of every row when `empresa`
// is null), anything else the next value of VORNA_RH.SQ_CODIGO_RE.
QVariant ProximoRegistro(data::TDatabase *db, const QString &modo, const QVariant &empresa,
                         const QVariant &codigo);

// The row's stored keys from the codes shown (SEFIP occurrence, FPAS, marital
// status, the three nationalities, race, employment bond, education); an
// empty or unknown code leaves the key empty.
void IdsDosCodigos(data::TDataSet *d);

// "code - name" of the first staff row of another entity holding the numeric
// reference (empty counts as 0); invalid when none.
QVariant DonoDaReferencia(data::TDatabase *db, const QVariant &referencia, const QVariant &idEntidade);

// The refusal of a numeric reference another entity's row holds.
QString MensagemReferenciaOcupada(const QVariant &referencia, const QVariant &dono);

} // namespace funcionario
