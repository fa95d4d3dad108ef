// Rules of the client's commercial information and commercial preferences:
// the classification codes checked as they are left, the sales channel by
// client type and service type, when a client type's price tables replace
// the client's, the single default price table and the final-consumer flag
// the client's activities decide.
#pragma once

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace cliente {

// A code of the commercial information other than the client type and the
// service type, checked as its edit is left.
struct CodigoComercial {
    const char *campo;        // the code column of the client record
    const char *descricao;    // the description column the exit fills
    const char *tabela;       // where the code is looked up
    const char *chave;        // the table's code column
    bool porAtendimento;      // needs a service type
    bool doItem;              // only codes an item of the client's service type names
    bool limpaCodigo;         // a code of 0 clears the code too
    bool poeEmEdicao;         // the exit puts the record in editing
    const char *naoCadastrado;
};
const std::vector<CodigoComercial> &CodigosComerciais();
// The entry of the code column `campo`, or null.
const CodigoComercial *CodigoComercialDe(const QString &campo);
// The description of a code ($1); for a code of the items, of the client's
// service type ($2).
QString SqlDescricaoComercial(const CodigoComercial &c);
// The lookup list of a code ("Código", "Descrição", by code).
QString SqlListaComercial(const CodigoComercial &c);

QString AvisoSemTipoAtendimento();

// The sales channel of a client type (:CODIGO_TIPO_CLIENTE) for a service
// type (:ID_TIPO_ATENDIMENTO): the type-and-service row's, else the type's own.
QString SqlBuscaCanalVendas();
// Whether a client type change replaces the client's price tables: the type
// changed and it keeps default price tables.
bool SubstituiTabelas(const QVariant &sequencialAnterior, const QVariant &sequencialAtual, bool utilizaPadrao);
// The warning of a price-table change for a client whose type keeps them.
QString AvisoTabelaDoTipo(const QString &codigoTipo, const QString &descricaoTipo);
QString AvisoSegundaTabelaPadrao();

// The stored final-consumer flag with the setting `ajuste`, from how many
// activities the client has and how many are resale ones; none: unchanged.
std::optional<int> ConsumidorFinal(const QVariant &ajuste, qint64 atividades, qint64 revendas);

} // namespace cliente
