// What the client's credit requests share wherever they are raised (the
// client's credit tab, the request register, the client record's "Solicitar
// Crédito"): the user's right to raise one, the checks before a request row
// is posted, the delete rule and the register's period.
#pragma once

#include "platform/data/Currency.h"
#include "platform/data/Data.h"

#include <QDate>
#include <QString>

namespace credito {

// The refusal without the right to raise requests in the current company.
QString MensagemSemPermissao();
// The refusal of deleting a request that is no longer pending.
QString MensagemNaoPendente();
// The user's SOLICITAR_CREDITO in the current company is 1.
bool PodeSolicitar(data::TDatabase *db);
// The sales setting "Ativar Controle de Análise de Crédito" of the current
// company is 1.
bool ControleAnaliseAtivo(data::TDatabase *db);
// Before a request row is posted: a new request needs the user's right; a
// situation code (CODIGO_SITUACAO, when the row has it and it is filled)
// becomes its SEQUENCIAL_SITUACAO_CLIENTE or stops the post with "Situação
// do cliente não cadastrada!".
void ConfereSolicitacao(data::TDataSet *d, data::TDatabase *db);
// Raises the refusal of deleting a request that is not pending ('P').
void ConfereExclusao(data::TDataSet *d);
// The register's period: from the start day's midnight to the midnight
// after the end day, that one excluded, so the whole end day is in.
struct Periodo {
    QDateTime inicio, fim;
};
Periodo PeriodoDe(const QDate &inicio, const QDate &fim);
// The origin of a request in words ("MA" "Manual"...); the code itself when
// it is not known.
QString DescricaoOrigem(const QString &origem);

// The simulator's conversion of a crop quantity: hectares at the crop's
// average yield, to a whole number half away from zero (0 when the yield is
// 0), and kilograms at its conversion factor, exact.
qint64 Hectares(qint64 quantidade, data::Currency produtividade);
// An amount as the simulator shows it: thousands by '.', `casas` decimals
// after ',' ("1.234,500" for 3).
QString TextoQuantia(data::Currency valor, int casas);
data::Currency Quilos(qint64 quantidade, data::Currency fator);

} // namespace credito
