// TF_Transferencia_Manual: a transfer of money between the account of the
// bank movements list and another account, possibly of another company and
// in another currency index.
#pragma once

#include "frame/forms/C_Filter.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

#include <QDate>
#include <QVariant>

class TF_Transferencia_Manual : public TFilter {
    UI_CLASS(TF_Transferencia_Manual, TFilter)
public:
    explicit TF_Transferencia_Manual(ui::TComponent *AOwner);

    ui::TRadioGroup *rgOperacao = nullptr;   // "Enviar Transferência", "Receber Transferência"
    ui::TEdit *edEmpresa = nullptr, *edConta = nullptr, *edCambio = nullptr, *edHistorico = nullptr,
              *edDocumento = nullptr, *edComplemento = nullptr, *edValor = nullptr;
    ui::TSpeedButton *sbEmpresa = nullptr, *sbConta = nullptr, *sbHistorico = nullptr;
    ui::TLabel *lblNomeEmpresa = nullptr, *lblNomeConta = nullptr, *lblBanco = nullptr, *lblAgencia = nullptr,
               *lblIndice = nullptr, *lblDescricaoIndice = nullptr, *lblCambio = nullptr,
               *lblDescricaoHistorico = nullptr;

    QDate DataMovimento;
    QString NumeroContaMovimento;
    QVariant SeqContaMovimento;
    qint64 EmpresaMovimento = 0;   // the company selected in the list
    QVariant sequencial_conta_corrente;
    QVariant IndiceOrigem, IndiceDestino;
    bool PesquisarConta = false;
    bool v_conta_duplicada = false;

    // The list's account (number and key), its company and day.
    void SetDados(const QString &numeroConta, const QVariant &seqConta, qint64 empresa, const QDate &data);
    void FormShow(ui::TObject *Sender);
    void B_OKClick(ui::TObject *Sender) override;
    // The other account, the history and a positive amount, each refused
    // with its message and the focus on it; true when all are there.
    bool ConfereCampos();

    void edEmpresaExit(ui::TObject *Sender);
    void sbEmpresaClick(ui::TObject *Sender);
    void edContaExit(ui::TObject *Sender);
    void sbContaClick(ui::TObject *Sender);
    void edHistoricoExit(ui::TObject *Sender);
    void sbHistoricoClick(ui::TObject *Sender);
    // The two indexes for the current operation, and the rate proposed for
    // the destination index when they differ.
    void AtualizaIndices();
    // The two indexes alone.
    void CalculaIndices();
    bool Enviando() const { return rgOperacao->ItemIndex() != 1; }

private:
    QList<qint64> contasDuplicadas_;
    void LimpaConta();
    void MostraConta(const QVariant &chave);
    qint64 EmpresaDigitada() const;
    QVariant IndiceDaConta(const QString &numero, const QVariant &empresa, const QVariant &chave) const;
};

extern TF_Transferencia_Manual *F_Transferencia_Manual;
