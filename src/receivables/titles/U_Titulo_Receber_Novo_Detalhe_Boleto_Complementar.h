// TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar: the new title of a
// complementary ('C') or substitute ('S') slip of the list's current title:
// its number (the next free instalment), due date and value basis; the
// database generates it (or undoes it while it has no slip), and its slip is
// issued through the slip-issue dialog. The new title keeps the cost account,
// collection kind, bank and account of the title.
#pragma once

#include "frame/forms/C_Consult_Form5.h"

class TF_Titulo_Receber_Novo;

namespace receber {
// The instalment part of a title number: what follows the last separator
// (0 when none or not a number); `prefixo` gets what comes before it.
qint64 ParcelaDoNumero(const QString &numero, const QString &separador, QString &prefixo);
} // namespace receber

class TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar : public TF_Consult_Form5 {
    UI_CLASS(TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar, TF_Consult_Form5)
public:
    TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(ui::TComponent *AOwner, TF_Titulo_Receber_Novo *Lista);

    TF_Titulo_Receber_Novo *Lista;
    QString v_origem_processo = QStringLiteral("C");
    QString v_numero_titulo;
    ui::TEdit *edtTitulo;
    ui::TMaskEdit *edtDataVencimento;
    ui::TRadioGroup *cxRadioGroupValor;   // "Aberto" (VA), "Atualizado" (VT)
    ui::TLabel *txtValor, *txtCliente;
    ui::TSpeedButton *B_Gravar;

    // The generated title (0: none yet).
    qint64 TituloGerado() const;
    // The number proposed for the new title: the next instalment no title
    // of the company, client and species has.
    QString NumeroProposto();

    void FormShow(ui::TObject *Sender) override;
    void B_GravarClick(ui::TObject *Sender);
    void b_imprimeClick(ui::TObject *Sender);
    void cxRadioGroupValorClick(ui::TObject *Sender);

private:
    qint64 Chave() const;
    void Botoes();
};

extern TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar *F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar;
