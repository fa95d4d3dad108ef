// Cadastros → "Propriedade rural": the rural property screen on one property
// (asked for; the demo's 9101 offered), opened through its edit entry on a
// property query of its own, as the client record's tab opens it.
#include "erp-host/HostMenus.h"

#include "entities/core/TelaPropriedadeRural.h"
#include "platform/ui/Forms.h"

#include <QScopeGuard>

namespace host {

namespace {

void AbrePropriedadeRural(HostContext &, bool) {
    QString id = QStringLiteral("9101");
    if (!ui::InputQuery(QStringLiteral("Propriedade rural"), QStringLiteral("Código da propriedade rural:"), id))
        return;
    bool ok = false;
    const qint64 chave = id.trimmed().toLongLong(&ok);
    if (!ok) {
        ui::MessageDlg(QStringLiteral("Informe o código numérico da propriedade rural."), ui::mtWarning, {ui::mbOK});
        return;
    }
    data::TQuery q;
    data::TUpdateSQL u;
    entidade::PreparaConsultaPropriedades(&q, &u, false);
    q.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetValue(chave);
    q.Open();
    if (q.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Propriedade rural %1 não encontrada.").arg(chave), ui::mtWarning, {ui::mbOK});
        return;
    }
    TF_DetailGrid5 *tela = entidade::CriaTelaPropriedade(ui::Application);
    if (!tela) return;
    auto libera = qScopeGuard([tela] { tela->Free(); });
    tela->AlteraRegistro(&q);
}

const bool registrado = RegisterMenuEntry("Cadastros", "&Propriedade rural", AbrePropriedadeRural);

} // namespace

} // namespace host
