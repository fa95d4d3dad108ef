// Rules of the client's billing preferences: the collection kinds the client
// may be billed with (one of them the default) and the standing collection
// instructions of its titles.
#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace data { class TDataSet; }
namespace ui { class TDBEdit; }

namespace cliente {

// A collection kind's TIPO as the lists show it: 'CO' "Cobrança", 'CA'
// "Carteira", 'CH' "Cheque-Pré", anything else "À Vista".
QString TipoCobranca(const QString &tipo);
// The same spelling as an SQL expression over the column `coluna`.
QString TipoCobrancaSql(const QString &coluna);
// "Sim" for a default row (PADRAO 1), else "Não".
QString DescricaoPadrao(int padrao);

// The refusal of a row marked default (`padrao` 1) whose kind may be nobody's
// default (`permitePadrao` 0); a kind not found or with the flag empty passes.
std::optional<QString> RecusaEspeciePadrao(int padrao, const QVariant &idEspecie, const QString &descricao,
                                           const QVariant &permitePadrao);
// The warning when a client would have a second default collection kind.
QString AvisoSegundaEspeciePadrao();

// An instruction of TIPO_COMPLEMENTO 'V' takes no complement typed.
bool ComplementoDigitavel(const QVariant &tipoComplemento);

// The lookup of a dialog's code edit: the single lookup over `sql` (its
// second column the code, no word search); a chosen code goes into `campo`
// of the row and the edit's exit step `saida` runs.
void PesquisaCodigoDialogo(ui::TDBEdit *edit, data::TDataSet *d, const QString &campo, const QString &sql,
                           const std::function<void()> &saida);

} // namespace cliente
