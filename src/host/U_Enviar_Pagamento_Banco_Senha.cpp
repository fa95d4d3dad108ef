/*
 * Prepares a confirmation dialog with a file dialog set up for remittance files and the components
 * that check CNPJ and CPF numbers.
 */
#include "host/U_Enviar_Pagamento_Banco_Senha.h"

#include "frame/U_Rotinas_Formatacao.h"

TF_Enviar_Pagamento_Banco_Senha::TF_Enviar_Pagamento_Banco_Senha(ui::TComponent *AOwner) : TFilter(AOwner) {
    SetName(QStringLiteral("F_Enviar_Pagamento_Banco_Senha"));
    SetCaption(QStringLiteral("Enviar Pagamento Eletrônico"));
    // The form is the owner of the three components, so they are freed with it and need no
    // destructor here.
    OpenDialog1 = new ui::TOpenDialog(this);
    OpenDialog1->SetName(QStringLiteral("OpenDialog1"));
    OpenDialog1->DefaultExt = QStringLiteral("REM");
    OpenDialog1->Filter = QStringLiteral("Arquivos de remessa (*.REM)|*.REM|Todos os arquivos (*.*)|*.*");
    CheckCGC1 = new TCheckCGC(this);
    CheckCGC1->SetName(QStringLiteral("CheckCGC1"));
    CheckCPF1 = new TCheckCPF(this);
    CheckCPF1->SetName(QStringLiteral("CheckCPF1"));
}
