// The permission flags of an employee row: one table gives each flag its
// column, sub-tab, caption, hint, new-row value and the box it depends on.
// The permissions page, the new-row defaults and the values forced at save
// all come from it.
#pragma once

#include "platform/data/Data.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace funcionario {

// How a flag follows the box it depends on: enabled only while that box is
// ticked, or shown only while it is ticked.
enum class Dependencia { Nenhuma, Habilita, Mostra };

struct Permissao {
    const char *coluna;
    const char *aba;     // sub-tab of the permissions page; empty: no control
    const char *legenda; // caption of the check box
    const char *dica;    // its hint
    const char *padrao;  // value of a new staff row
    const char *depende; // the box this one follows (empty: none)
    Dependencia dependencia;
    bool zeraNaGravacao; // stored as 0 when the box it follows is 0
};

const std::vector<Permissao> &Permissoes();
// The page's sub-tabs, in order ("Folha Pagamento" is never shown).
QStringList AbasPermissao();

// The login and rights columns besides the flags (modes and radio groups)
// with their new-row values; only an administrator changes any of them.
struct Modo {
    const char *coluna;
    const char *padrao;
};
const std::vector<Modo> &ModosPermissao();

// Writes the new-row values of the flags and modes into the current record.
void PadroesNovaLinha(data::TDataSet *d);
// The values the save forces: a flag that follows a clear box is 0, the
// approval and budget modes "N" with their boxes clear, an empty release
// mode "N".
void ForcaDependentes(data::TDataSet *d, bool orcamentoMarcado);

// Caption of the integrated load-manifest flag for the company's route
// planner layout (null: no parameters; empty counts as 0).
QString LegendaRomaneioIntegrado(bool temParametros, const QVariant &layout);
// Items of the order-approval radio: agribusiness companies approve in three
// steps, the others by department.
QStringList ItensAprovacaoPedido(bool agronegocio);

} // namespace funcionario
