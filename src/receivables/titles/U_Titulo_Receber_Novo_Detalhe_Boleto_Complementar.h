// TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar: the new title of a
// complementary ('C') or substitute ('S') slip of the list's current title:
// its number (the next free instalment), due date and value basis; the
// database generates it (or undoes it while it has no slip), and its slip is
// issued through the slip-issue dialog. Its cost account, collection kind,
// bank and account start as the title's and may be changed.
#pragma once

#include "frame/forms/C_Consult_Form5.h"
#include "platform/data/Currency.h"

class TF_Titulo_Receber_Novo;
class TF_Titulo_Receber_Novo_Detalhe;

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
    // cost account, collection kind, bank and account of the new title, each
    // with its lookup button (also F3) and description
    ui::TEdit *edtContaContabil, *edtEspecieCobranca, *edtBanco, *edtContaCorrente;
    ui::TSpeedButton *btnContaContabil, *btnEspecieCobranca, *btnBanco, *btnContaCorrente;
    ui::TLabel *lblContaContabilDesc, *lblEspecieCobrancaDesc, *lblBancoDesc, *lblContaCorrenteDesc;
    qint64 v_sequencial_conta_corrente = 0;
    data::Currency mora, multa;
    qint64 NewCodBanco = 0, OldCodBanco = 0;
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
    // The generated title's details, read-only.
    void b_detalheClick(ui::TObject *Sender);
    void cxRadioGroupValorClick(ui::TObject *Sender);
    void edtContaContabilExit(ui::TObject *Sender);
    void edtEspecieCobrancaExit(ui::TObject *Sender);
    void edtBancoEnter(ui::TObject *Sender);
    void edtBancoExit(ui::TObject *Sender);
    void edtContaCorrenteExit(ui::TObject *Sender);
    void btnContaCorrenteClick(ui::TObject *Sender);

private:
    qint64 Chave() const;
    TF_Titulo_Receber_Novo_Detalhe *Registro() const;
    qint64 Empresa() const;
    qint64 EmpresaLocal() const;
    // The account of that key into the account field (none: cleared).
    void MostraConta(qint64 chave);
    void Botoes();
};

extern TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar *F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar;
