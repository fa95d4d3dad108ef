// The TX2 groups the document builders share and the checks run before a
// document is sent, without a screen or a connection: a group is written
// from a query's rows by the caller's TX2 writer, between its markers.
#pragma once

#include "platform/data/Data.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace edoc {

// Writes the current row of a query as TX2 field lines (the manager's
// EscreverTagsTX2 or the point of sale's EscreverTagsTX2PDV).
using EscritorTX2 = std::function<void(QStringList &, data::TDataSet &)>;

// One group per row, from the first: the opening marker, the row, the
// closing marker. The query is left where the last row put it.
void EscreverGrupoPorLinha(QStringList &Lista, data::TDataSet &Query, const QString &Abre, const QString &Fecha,
                           const EscritorTX2 &Escreve);

// The item's export groups: one detExport per indirect-export row, holding
// the drawback number (when there is one) and the ExportInd group of the row;
// with no such row but a drawback number, a detExport with the drawback alone.
void EscreverDetExport(QStringList &Lista, data::TDataSet &ExportIndireta, const QVariant &Drawback,
                       const EscritorTX2 &Escreve);

// The MDF-e insurance: per insurance row "incluirseg", the row, one
// INCLUIRNAVER/SALVARNAVER group per endorsement of the row's ID_MDFE_SEGURO
// (the rows Averbacoes opens for it), then "salvarseg".
void EscreverSeguroMDFe(QStringList &Lista, data::TDataSet &Seguros,
                        const std::function<data::TDataSet &(const QVariant &IdSeguro)> &Averbacoes,
                        const EscritorTX2 &Escreve);

// A natural person issues only on series 920 to 969; other series raise
// EeDoc with the message the issuer sees.
void validarSeriePessoaFisica(int Serie, bool PessoaFisica);

// Empty, or one of the 27 state codes (case ignored).
bool validarUF(const QString &UF);

// A line for the manager's progress log; red for a failure.
using LogTX2 = std::function<void(const QString &texto, bool vermelho)>;

// The CT-e's checks before it is sent: the vehicles (capacity in kg of at
// most 6 characters, the plate's and the owner's state codes) and the ICMS
// sets of the current row of Impostos (base, rate and tax present when the
// set's CST is). Each failure logs a red line (an empty red one before the
// first) and makes the answer false; no vehicle only logs a black line.
bool validarTagsCTe(const QString &NumeroDocumento, data::TDataSet &Veiculos, data::TDataSet &Impostos,
                    const LogTX2 &Log);

// The recipients line of a CT-e e-mail request, "emaildestinatario=" and the
// billing e-mails of the party that pays the CT-e (Emails: EMAIL, CODIGO,
// NOME per entity row; Tomador the taker role 0 to 4) joined with ",". An
// entity without e-mail gets three red lines naming the role and the entity.
QString montarEmailDestinatarioCTe(data::TDataSet &Emails, int Tomador, const LogTX2 &Log);

// Payment codes 16 to 19 are valid from the date of note 2020.006 on: before
// it, the message that stops the document (naming the date and the
// environment); empty when the code may be sent.
QString validarMeioPagamento(const QString &TPag, const QDate &Hoje, const QDate &Vigencia, const QString &Ambiente);

// Whether a technical note whose validity date is Vigencia is in force on
// Hoje: a date after 01/01/2021 (the placeholder of a note without one) and
// not after today.
bool NotaEmVigor(const QDate &Vigencia, const QDate &Hoje);

// The document's intermediary-indicator line (indIntermed_B25c, any letter
// case): its position, -1 when there is none; Indicador is "1" when its
// value is 1, else "0".
int IndicadorIntermediador(const QStringList &Lista, QString &Indicador);

// The SQL expression of the card brand's code (01 VISA ... 27 TICKET, 99 any
// other) for the upper-case text expression Nome: its name equal to a
// brand's, or holding one (Contem; the first brand in code order wins).
QString CodigoBandeira(const QString &Nome, bool Contem);

// The intermediary's group YB (parameters ENVIOU_B25C, CNPJ_INTERMED,
// ID_PERFIL): the CNPJ and the profile only when the indicator is "1".
QString Q_Parte_YB();

// Stores a document's TX2 text (the statement and its values); inside the
// caller's transaction in a savepoint, so a failure leaves the transaction
// usable. The failure's message, empty when the text was stored.
QString GravarTextoTX2(data::TDatabase *Banco, const QString &Sql, const QVariantList &Valores);

// The responsible technician's hash (hashCSRT): Base64 of the SHA-1 of the
// CSRT code followed by the access key, over their UTF-8 bytes (28
// characters). The CSRT is a secret: it goes nowhere else.
QString hashCSRT(const QString &CSRT, const QString &ChaveAcesso);

} // namespace edoc
