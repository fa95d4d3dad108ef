// The rules of the cooperative member, livestock advisor and cattle producer
// records that need no screen: which fields show, the defaults of a new row
// and the checks before a row is written.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace pecuarista {

// The member's bank fields are kept for a bank deposit ('B') and an NPR ('N').
bool MostraDadosBancarios(const QString &formaPagamento);

// "Tipo Pessoa" of a new member: a legal person's entity is 'J', any other 'F'.
QString TipoPessoaCooperado(const QString &formaJuridica);
// Of a new producer: the entity's 'F' or 'J', a foreign party 'F'.
QString TipoPessoaPecuarista(const QString &formaJuridica);

// The Funrural controls: the incidence choice can change only with
// "Destaca Funrural" ticked, and a rate is withheld only with the box
// ticked and the incidence on the payroll ('F'). Otherwise an edited row
// gets rate 0 and incidence 'R'.
struct Funrural {
    bool incidenciaEditavel = false;
    bool aliquotaHabilitada = false;
    bool zeraAliquota = true;
};
Funrural RegraFunrural(bool destaca, const QString &incidencia);

// The document field of the producer: its caption and edit mask by the
// entity's legal form ('J', 'F', 'E') and whether the company is in Brazil.
struct ConfigDocumento {
    QString mascaraCnpj, mascaraCpf;
    QString rotuloExteriorJuridica, rotuloExteriorFisica; // empty: the Brazilian caption
    QString mascaraExteriorJuridica, mascaraExteriorFisica;
};
struct CampoDocumento {
    QString rotulo;
    QString mascara;
};
CampoDocumento RotuloDocumento(const QString &formaJuridica, bool nacional, const ConfigDocumento &c);

// The producer screen is taller when it shows the reserved batch numbers.
int AlturaTela(bool lotesReservados);

// The reserved slaughter batches (only with the setting on): both above zero,
// the last not below the first. Empty text when accepted.
QString ConfereLotes(const QVariant &inicial, const QVariant &final);

// A producer document before it is written, apart from the same-day
// certificate check: kinds 2 and 4 need a validity, kind 1 an emission date
// and a result. Empty text when accepted.
QString ConfereDocumento(int tipo, const QDate &validade, const QDate &emissao, const QString &resultado);

// The text after the last folder separator (either kind) of a picked file.
QString NomeSemPasta(const QString &caminho);

} // namespace pecuarista
