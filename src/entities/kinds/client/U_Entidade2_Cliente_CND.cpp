/*
 * Edits one CND of a client: its number, protocol and expiry date. Confere refuses a row that
 * lacks one of the three, while Grava and Exclui write or delete the row through the shared entity
 * routines. "&Novo" saves the current row before starting the next.
 */
#include "entities/kinds/client/U_Entidade2_Cliente_CND.h"

#include "entities/core/ConstrutorTela.h"
#include "entities/core/GravacaoTipo.h"

using namespace ui;

TF_Entidade2_Cliente_CND::TF_Entidade2_Cliente_CND(TComponent *AOwner, data::TDataSource *ds)
    : TF_DetailGrid5(AOwner) {
    SetName(QStringLiteral("F_Entidade2_Cliente_CND"));
    SetCaption(QStringLiteral("Certidão de Negatividade de Débitos"));
    SetBounds(0, 0, 460, 200);
    const entidade::Construtor k{this, ds};
    k.Rotulo(this, QStringLiteral("Código"), 8, 48, 80);
    dbeCodigo = k.Edit(this, QStringLiteral("dbeCodigo"), QStringLiteral("ID_CLIENTE_CND"), 8, 64, 80);
    dbeCodigo->SetReadOnly(true);
    dbeCodigo->SetTabStop(false);
    dbeCodigo->SetColor(clBtnFace);
    k.Rotulo(this, QStringLiteral("Número"), 96, 48, 160);
    dbeNumero = k.Edit(this, QStringLiteral("dbeNumero"), QStringLiteral("NUMERO"), 96, 64, 160, true);
    k.Rotulo(this, QStringLiteral("Protocolo"), 264, 48, 180);
    dbeProtocolo = k.Edit(this, QStringLiteral("dbeProtocolo"), QStringLiteral("PROTOCOLO"), 264, 64, 180, true);
    k.Rotulo(this, QStringLiteral("Data Validade"), 8, 96, 110);
    dbeDataValidade = k.Data(this, QStringLiteral("dbeDataValidade"), QStringLiteral("DATA_VALIDADE"), 8, 112);
    FirstTabField = dbeNumero;
}

// Checks the fields in screen order and stops at the first one missing. Text is trimmed, so a
// number of blanks alone counts as missing.
void TF_Entidade2_Cliente_CND::Confere(data::TDataSet *d) {
    // The focus is moved before Abort, because nothing after Abort runs. CanFocus keeps SetFocus
    // away from a control that cannot take it.
    auto recusa = [this](const char *texto, TWinControl *foco) {
        MessageDlg(QString::fromUtf8(texto), mtWarning, {mbOK});
        if (foco && !foco->Focused() && foco->CanFocus()) foco->SetFocus();
        data::Abort();
    };
    if (d->FieldByName(QStringLiteral("NUMERO")).AsString().trimmed().isEmpty())
        recusa("ATENÇÃO! É necessário informar o Número da CND, por favor verifique.", dbeNumero);
    if (d->FieldByName(QStringLiteral("PROTOCOLO")).AsString().trimmed().isEmpty())
        recusa("ATENÇÃO! É necessário informar o Número da Protocolo, por favor verifique.", dbeProtocolo);
    const data::TField &validade = d->FieldByName(QStringLiteral("DATA_VALIDADE"));
    // Day zero of a TDateTime is 30/12/1899, so an emptied date may arrive as that day instead of
    // null; it and anything earlier count as missing. Only presence is checked: a date already
    // past is accepted.
    if (validade.IsNull() || !validade.AsDateTime().isValid() || validade.AsDateTime().date() <= QDate(1899, 12, 30))
        recusa("ATENÇÃO! É necessário informar a Data de Validade, por favor verifique.", dbeDataValidade);
}

void TF_Entidade2_Cliente_CND::Grava() {
    ExecutaOnExit();
    entidade::GravaLinha(MainTable, QStringLiteral("grava_cnd_cliente"));
}

void TF_Entidade2_Cliente_CND::Exclui(data::TQuery *Query) {
    MainTable = Query;
    VerificaDireitoExcluir();
    if (MessageDlg(TextoExcluir(), mtConfirmation, mbYesNo) != mrYes) return;
    entidade::ExcluiLinha(Query, QStringLiteral("exclui_cnd_cliente"));
}

void TF_Entidade2_Cliente_CND::B_GravaClick(TObject *) {
    Grava();
    Close();
}

void TF_Entidade2_Cliente_CND::B_NovoClick(TObject *) {
    // The save comes first, so if it raises, no new row is started and the current one stays on
    // screen.
    Grava();
    Novo();
    // The dialog is already open, so its show handler is called by hand to prepare it for the new
    // row.
    if (OnShow) OnShow(this);
}
