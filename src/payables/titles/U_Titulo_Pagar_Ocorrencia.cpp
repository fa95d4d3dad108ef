/*
 * Shows an occurrence's remark in a modal memo form that is created for the one call and freed
 * afterwards.
 */
#include "payables/titles/U_Titulo_Pagar_Ocorrencia.h"

#include "payables/titles/U_Titulo_Pagar_Detalhe_Ocorrencia.h"

using namespace ui;

TF_Titulo_Pagar_Ocorrencia::TF_Titulo_Pagar_Ocorrencia(TComponent *AOwner) : TF_Single_Form5(AOwner) {
    SetName(QStringLiteral("F_Titulo_Pagar_Ocorrencia"));
    SetCaption(QStringLiteral("Observação"));
    SetBounds(0, 0, 460, 260);
    mObservacao = Make<TMemo>(this, QStringLiteral("mObservacao"), this);
    mObservacao->SetAlign(alClient);
    mObservacao->SetReadOnly(true);
    mObservacao->Clear();
}

void MostraObservacaoOcorrencia(TComponent *Owner, const QString &Texto) {
    auto *f = CreateForm<TF_Titulo_Pagar_Ocorrencia>(Owner);
    try {
        f->mObservacao->Lines()->Add(Texto);
        f->ShowModal();
    } catch (...) {
        // ShowModal may throw, so the form is freed on this path too before the exception goes on
        // to the caller.
        f->Free();
        throw;
    }
    f->Free();
}
