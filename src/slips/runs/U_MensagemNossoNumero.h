// The slip-number range warning: before an account's slips are built the
// next number is compared with the end of the range the bank gave the
// account; the user is warned in a small window when the range has run out
// or is about to.
#pragma once

#include "frame/forms/C_Form5.h"

#include <QVariant>

class TF_MensagemNossoNumero : public TF_Single_Form5 {
    UI_CLASS(TF_MensagemNossoNumero, TF_Single_Form5)
public:
    explicit TF_MensagemNossoNumero(ui::TComponent *AOwner);
    ui::TLabel *lblMensagem;
    ui::TLabel *Label1;
};

extern TF_MensagemNossoNumero *F_MensagemNossoNumero;

// The warning text: ended or ending soon, for numbering per bank (PorBanco)
// or per account (naming it); lines broken by a bare carriage return.
QString MensagemFaixaNossoNumero(bool Acabou, bool PorBanco, const QString &NomeConta, qint64 Atual, qint64 Limite,
                                 const QString &NomeBanco);
// Shows the window with the message, modal, and frees it.
void MostraMensagemNossoNumero(const QString &Mensagem);
// True only when the account's range has run out (the next number past its
// end); warns when it has ended or, with the account's warning on, when it
// ends within QUANTIDADE_RESTA_MSG numbers. No row or no range end: False,
// nothing shown. Any error is swallowed, the result as far as decided.
bool VerificaFaixaNossoNumero(const QVariant &CodigoBanco, const QVariant &SequencialContaCorrente);
