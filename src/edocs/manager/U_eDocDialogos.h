// The manager's small dialogs: the cancellation justification, the invoice's
// observations and the confirmation of the next invoice number.
#pragma once

#include "platform/ui/Ui.h"

class TF_eDoc;

// "Cancelamento": the justification; OK hands the answer to the manager.
class TF_eDocCancelamento : public ui::TForm {
    UI_CLASS(TF_eDocCancelamento, ui::TForm)
public:
    explicit TF_eDocCancelamento(ui::TComponent *AOwner, TF_eDoc *manager = nullptr);
    ui::TMemo *MemoJustificativaCancelamento;
    ui::TButton *btnOK, *btnSair;
    // 0 the whole invoice is cancelled, 1 only its paper form.
    int imprime = 0;

private:
    TF_eDoc *manager_;
};

// "Observações": the observations of one invoice, or the complementary
// information of one MDF-e.
class TF_eDocObservacao : public ui::TForm {
    UI_CLASS(TF_eDocObservacao, ui::TForm)
public:
    explicit TF_eDocObservacao(ui::TComponent *AOwner);
    // Loads the invoice's observations; OK stores them.
    void Edita(qint64 idNotaFiscal);
    // The same for an MDF-e (its INFORMACAO_COMPLEMENTAR).
    void EditaMDFe(qint64 idMdfe);
    ui::TMemo *MemoObservacoes;
    ui::TButton *btnOK, *btnSair;

private:
    void Carrega(const QString &tabela, const QString &coluna, const QString &chave, qint64 id);
    qint64 id_ = 0;
    QString tabela_, coluna_, chave_;
};

// "Formulário de Confirmação": the user types the number the next invoice
// must have; only that number closes the dialog with OK.
class TF_eDocValidaNumeroNota : public ui::TForm {
    UI_CLASS(TF_eDocValidaNumeroNota, ui::TForm)
public:
    explicit TF_eDocValidaNumeroNota(ui::TComponent *AOwner);
    qint64 v_numero_nota = 0;
    ui::TGroupBox *GroupBox1;
    ui::TEdit *edNumero;
    ui::TButton *btnOK, *btnCancelar;
    void btnOKClick(ui::TObject *Sender);
};
