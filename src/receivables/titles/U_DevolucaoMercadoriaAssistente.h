// TF_DevolucaoMercadoriaAssistente: the returns-of-goods wizard as far as
// receivable titles meet it. It makes a new receivable title inside its own
// transaction (the title record then saves without committing and closes
// without asking) and commits or rolls it back when it finishes.
#pragma once

#include "platform/ui/Ui.h"

#include <functional>

class TF_DevolucaoMercadoriaAssistente : public ui::TForm {
    UI_CLASS(TF_DevolucaoMercadoriaAssistente, ui::TForm)
public:
    explicit TF_DevolucaoMercadoriaAssistente(ui::TComponent *AOwner);
    ~TF_DevolucaoMercadoriaAssistente() override;

    // set while the wizard holds a receivable title it is making
    bool titulo_devolucao = false;
    ui::TSpeedButton *btnTituloReceber, *btnBaixaTitulo, *btnInstrucoes, *btnConcluir, *btnCancelar;
    // What the goods-return screen gives the settlement step: the returned
    // client and whether the return is integral (typed here, as no host
    // screen supplies them).
    ui::TEdit *edtCliente;
    ui::TCheckBox *chkIntegral;
    qint64 codigo_cliente = 0;
    bool devolucao_integral = false;
    // the return being processed (0: the latest one)
    qint64 id_devolucao_pedido = 0;

    // Opens the receivables list on the first permitted company and presses
    // its "&Novo" inside the wizard's transaction.
    void btnTituloReceberClick(ui::TObject *Sender);
    // "&Baixa Título": the settlement screen in return mode on the client's
    // open titles, inside the wizard's transaction; then the step is done.
    void btnBaixaTituloClick(ui::TObject *Sender);
    // The settlement subsystem registers how its screen opens for the wizard.
    using AbreLiquidacao = std::function<void(TF_DevolucaoMercadoriaAssistente *wizard)>;
    static AbreLiquidacao &Liquidacao();
    // The collection instructions of the return's titles, in the wizard's
    // transaction (the instruction screen in returns mode).
    void btnInstrucoesClick(ui::TObject *Sender);
    // Commits what the wizard made; closing without it rolls it back.
    void btnConcluirClick(ui::TObject *Sender);
    void FormClose(ui::TObject *Sender, ui::TCloseAction &Action);

private:
    bool transacao_ = false;
    data::TDatabase *db_ = nullptr;
    void Termina(bool grava);
    void IniciaTransacao(data::TDatabase *db);
};

extern TF_DevolucaoMercadoriaAssistente *F_DevolucaoMercadoriaAssistente;
