// TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao: the receivable titles
// of the party being paid, to be offset against the payment's payable titles.
// The ticked ones go to key list 7 of VORNA.CLAUSULA_IN; InseriuCompensacao
// tells the caller that "&OK" added at least one.
#pragma once

#include "frame/forms/C_Form.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

class TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao : public TF_Single_Form {
    UI_CLASS(TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao, TF_Single_Form)
public:
    explicit TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao(ui::TComponent *AOwner);

    data::TQuery Q_Titulo_Compensacao;
    data::TDataSource DS_Titulo_Compensacao;
    ui::TGroupBox *GrpSelecionar;
    ui::TDBGrid *GridTitulos;
    ui::TSpeedButton *btnAdiciona;
    ui::TSpeedButton *b_DesmarcarTodos, *b_MarcarTodos, *b_InverterSelecao;
    bool InseriuCompensacao = false;

    // The open receivable titles of the party of supplier `fornecedor` (by
    // its entity), in company `empresa` and currency `moeda` (0: any), that
    // are not yet in key list 7.
    void AbreTitulos(qint64 fornecedor, qint64 empresa, qint64 moeda);
    void MarcaTodos(int valor);
    void InverteSelecao();
    int QuantidadeSelecionados();

    void FormCreate(ui::TObject *Sender) override;
    void FormShow(ui::TObject *Sender) override;
    void btnAdicionaClick(ui::TObject *Sender);
    void B_SairClick(ui::TObject *Sender) override;
};

extern TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao *F_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao;
