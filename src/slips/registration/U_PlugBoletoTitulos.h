// The registration of receivable titles' slips as the screens run it: the
// titles' slip data read as the service takes them, the remark of their bank
// or account, the ids and print kinds asked for; include, query and store,
// then the batch print.
#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include <memory>

namespace data {
class TQuery;
}

struct TConsultasPlugBoleto {
    // One row per title not settled, by key.
    std::unique_ptr<data::TQuery> Parametros;
    // The remark: parameters BANCO and SEQUENCIAL_CONTA_CORRENTE, set by the include.
    std::unique_ptr<data::TQuery> Observacao;
    // The titles' keys, amounts, integration ids and print kinds, by key.
    std::unique_ptr<data::TQuery> Solicita;
};
// The queries over the titles, closed.
TConsultasPlugBoleto ConsultasPlugBoletoTitulos(const QList<qint64> &Titulos);

// Numbers the titles that have no slip number yet (the slip run's
// numbering), registers their slips (include); with `Consultar` fetches each slip's
// PDF (origin "FINANCEIRO", caller `Chamador`: "TITULOS_RECEBER" also stores
// it with the title; empty stores nothing), then prints ("Print") or opens
// ("Open") them in one batch. Failures are raised as the client raises them.
// Gives the count of slips the service did not register.
int RegistrarBoletosTitulos(const QList<qint64> &Titulos, const QString &Acao, bool Consultar,
                            const QString &Chamador, const QString &Justificativa);

// True when the title's account registers its slips at the service
// (remittance kind "PM" or "PA"). Inside a LeiturasDaRodada each title is
// asked once.
bool RegistroPeloServico(qint64 Titulo);
// The titles among Titulos whose account registers at the service, in one
// statement; inside a LeiturasDaRodada the run then asks no more of any of
// them.
QSet<qint64> RegistroPeloServico(const QList<qint64> &Titulos);
