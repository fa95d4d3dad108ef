// Documentos fiscais → "Ordem de abastecimento": the supply orders of the
// demo's trips (the trips' CT-e ticked) in the e-document manager's preview.
#include "erp-host/HostMenus.h"

#include "edocs/manager/U_eDoc.h"
#include "frame/U_Rotinas_Banco.h"
#include "platform/data/Data.h"

namespace host {
namespace {

const bool menu = RegisterMenuEntry("Documentos fiscais", "Ordem de &abastecimento", [](HostContext &, bool) {
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT DISTINCT V.ID_CTE FROM VORNA_FIS.CTE_VIAGEM V\n"
                                "  JOIN VORNA_FIS.CTE_VIAGEM_ABASTECIMENTO A ON A.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM\n"
                                " ORDER BY V.ID_CTE"));
    q.Open();
    LimpaClausulaIn(1);
    for (; !q.Eof(); q.Next()) InsereClausulaIn(1, q.FieldByName(QStringLiteral("ID_CTE")).AsLargeInt());
    auto *f = ui::CreateForm<TF_eDoc>(nullptr);
    try {
        f->previewAbastecimentoViagem(false);
    } catch (const data::EAbort &) {
        // the action showed its message
    }
    f->Free();
});

} // namespace
} // namespace host
