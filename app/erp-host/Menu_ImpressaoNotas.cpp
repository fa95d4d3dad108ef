// Documentos fiscais → "Impressão de notas": the e-document manager on the
// NF-e list of the company that prints its invoices on paper forms (the demo's
// distribution centre), its invoices in keying ticked for the printing panel.
#include "erp-host/HostMenus.h"

#include "edocs/manager/U_eDoc.h"
#include "platform/data/Data.h"

namespace host {
namespace {

constexpr qint64 kEmpresaFormulario = 3;

const bool menu = RegisterMenuEntry("Documentos fiscais", "&Impressão de notas", [](HostContext &, bool) {
    auto *f = ui::CreateForm<TF_eDoc>(nullptr);
    try {
        f->abrirListas(kEmpresaFormulario);
        data::TQuery &q = f->Q_NFe;
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("D"))
                f->NFeMarcadas.insert(q.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsLargeInt());
        f->PageControl1->SetActivePage(f->TabSheetNFe);
        f->habilitaControlesImpressao(true, false);
        f->ShowModal();
    } catch (const data::EAbort &) {
        // the action showed its message
    }
    f->Free();
});

} // namespace
} // namespace host
