/*
 * Builds a small dialog around one memo bound to the OBSERVACAO field of the data source the
 * caller passes in, and sets the memo's scroll bars each time the form is shown.
 */
#include "receivables/titles/U_Titulo_Receber_Novo_Observacao_Instrucao.h"

using namespace ui;

TF_Titulo_Receber_Novo_Observacao_Instrucao *F_Titulo_Receber_Novo_Observacao_Instrucao = nullptr;

TF_Titulo_Receber_Novo_Observacao_Instrucao::TF_Titulo_Receber_Novo_Observacao_Instrucao(TComponent *AOwner,
                                                                                         data::TDataSource *Fonte)
    : TFilter(AOwner) {
    SetName(QStringLiteral("F_Titulo_Receber_Novo_Observacao_Instrucao"));
    SetCaption(QStringLiteral("Observação Instrução"));
    SetBorderIcons(biSystemMenu | biMinimize);
    SetBounds(0, 0, 520, 320);
    B_OK->SetCaption(QStringLiteral("&Sair"));
    B_Cancela->SetVisible(false);
    DBMemo1 = Make<TDBMemo>(this, QStringLiteral("DBMemo1"), this);
    DBMemo1->SetDataSource(Fonte);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    DBMemo1->SetMaxLength(1024);
    DBMemo1->SetAlign(alClient);
    // The scroll bars are decided at show time, not here, because the text depends on the record
    // the data source then stands on.
    OnShow = [this](TObject *s) { FormShow(s); };
}

void TF_Titulo_Receber_Novo_Observacao_Instrucao::FormShow(TObject *) {
    DBMemo1->ScrollBars = DBMemo1->Text().size() < 501 ? ssNone : ssVertical;
}
