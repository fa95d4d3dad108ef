#include "edocs/manager/U_ImprimeDocumento.h"

namespace {

IImprimeDocumento *registrada_ = nullptr;

} // namespace

void TImprimeDocumentoStandIn::ImprimeDocumentoSemTela(const QList<TParametro> &Parametros, ui::TObject *,
                                                        qint64 IdDocumento) {
    Pedidos << TPedido{IdDocumento, Parametros};
}

TImprimeDocumentoStandIn &ImprimeDocumentoStandIn() {
    static TImprimeDocumentoStandIn standIn;
    return standIn;
}

IImprimeDocumento &ImprimeDocumento() {
    return registrada_ ? *registrada_ : static_cast<IImprimeDocumento &>(ImprimeDocumentoStandIn());
}

IImprimeDocumento *RegistraImprimeDocumento(IImprimeDocumento *impressora) {
    IImprimeDocumento *antiga = registrada_;
    registrada_ = impressora;
    return antiga;
}
