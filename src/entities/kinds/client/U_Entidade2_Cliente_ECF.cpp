// The client record's point-of-sale tab: whether the client is exported to
// the point-of-sale module and the discount the point of sale grants it. A
// client the point of sale has taken keeps its flag; the save that switches
// the flag off cancels the exports still pending, under the client row's
// savepoint.
#include "entities/kinds/client/U_Entidade2_Cliente_ECF.h"

#include "entities/kinds/client/PontoVendaCliente.h"
#include "entities/kinds/client/U_Entidade2_Cliente.h"
#include "frame/forms/C_BaseComum.h"

using namespace ui;

void TDBCheckBoxECF::Toggled() {
    if (PermiteEditar && !PermiteEditar()) {
        link_.OnDataChange();
        return;
    }
    TDBCheckBox::Toggled();
}

void TF_Entidade2_Cliente::MontaECF() {
    chkExportarModuloPDV = Make<TDBCheckBoxECF>(this, QStringLiteral("chkExportarModuloPDV"), tsECF);
    chkExportarModuloPDV->SetCaption(QStringLiteral("Exportar para Módulo PDV"));
    chkExportarModuloPDV->SetDataSource(dsCliente.get());
    chkExportarModuloPDV->SetDataField(QStringLiteral("EXPORTAR_MODULO_PDV"));
    chkExportarModuloPDV->SetBounds(8, 12, 220, 17);
    chkExportarModuloPDV->PermiteEditar = [this] { return permiteDesabilitarECF(); };
    chkExportarModuloPDV->OnClick = [this](TObject *) {
        habilitaDesabilitaECF(chkExportarModuloPDV->Checked());
    };
    auto *rotulo = Make<TLabel>(this, QStringLiteral("lblDescontoVendaECF"), tsECF);
    rotulo->SetCaption(QStringLiteral("Desconto Venda ECF"));
    rotulo->SetBounds(8, 40, 140, 15);
    dbeDescontoVendaECF = Make<TcxDBCurrencyEdit>(this, QStringLiteral("dbeDescontoVendaECF"), tsECF);
    dbeDescontoVendaECF->DataBinding()->SetDataSource(dsCliente.get());
    dbeDescontoVendaECF->DataBinding()->SetDataField(QStringLiteral("DESCONTO_VENDA_ECF"));
    dbeDescontoVendaECF->Properties()->DisplayFormat = QStringLiteral("0.00, %;-0.00, %");
    dbeDescontoVendaECF->SetBounds(8, 56, 100, 21);
}

void TF_Entidade2_Cliente::habilitaDesabilitaECF(bool habilitar) {
    MostraDescontoECF(habilitar);
    if (!habilitar && qryCliente->State() == data::TDataSetState::dsEdit)
        Campo(QStringLiteral("DESCONTO_VENDA_ECF")).SetValue(0);
}

void TF_Entidade2_Cliente::MostraDescontoECF(bool habilitar) {
    dbeDescontoVendaECF->Properties()->SetReadOnly(!habilitar);
    dbeDescontoVendaECF->Style()->SetColor(habilitar ? clWhite : clBtnFace);
}

bool TF_Entidade2_Cliente::permiteDesabilitarECF() {
    if (!qryCliente->Active() || qryCliente->IsEmpty()) return true;
    // the flag as edited, or as stored when the edit switched it off
    const data::TField &flag = Campo(QStringLiteral("EXPORTAR_MODULO_PDV"));
    if (!cliente::ExportaPDV(flag.Value()) && !cliente::ExportaPDV(flag.OldValue())) return true;
    if (!cliente::IntegradoPDV(qryCliente->Database(), CodigoCliente())) return true;
    if (!chkExportarModuloPDV->Focused() && chkExportarModuloPDV->CanFocus())
        chkExportarModuloPDV->SetFocus();
    MessageDlg(
        QStringLiteral("Este cliente já foi integrado no módulo PDV e esta opção não poderá ser alterada!"),
        mtWarning, {mbOK});
    return false;
}

void TF_Entidade2_Cliente::MostraECF() {
    // the tab is open to the user; a locked screen has its controls locked
    tsECF->SetEnabled(true);
    MostraDescontoECF(editavel_ && cliente::ExportaPDV(Campo(QStringLiteral("EXPORTAR_MODULO_PDV")).Value()));
}

void TF_Entidade2_Cliente::ConfereDesligaPDV(data::TDataSet *d) {
    const data::TField &flag = d->FieldByName(QStringLiteral("EXPORTAR_MODULO_PDV"));
    desligaPDV_ =
        d->State() == data::TDataSetState::dsEdit && cliente::DesligaPDV(flag.OldValue(), flag.Value());
    if (desligaPDV_ && !permiteDesabilitarECF()) data::Abort();
}

void TF_Entidade2_Cliente::CancelaPDVPendente() {
    if (!desligaPDV_) return;
    cliente::CancelaExportacoesPDV(qryCliente->Database(), CodigoCliente());
}
