// TF_Pagamento_Titulo_Novo_Baixa_Adiantamento: the advances of the suppliers
// being paid. Listing mode: the paid advances not yet used up, each shown
// read-only by "&Detalhes". Chooser mode (CompensacaoDeAdiantamentos): the
// open advances of one supplier group and company; "&Adicionar" closes with
// OK on the advance chosen.
#pragma once

#include "frame/forms/C_Form.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

class TF_Pagamento_Titulo_Novo_Baixa_Adiantamento : public TF_Single_Form {
    UI_CLASS(TF_Pagamento_Titulo_Novo_Baixa_Adiantamento, TF_Single_Form)
public:
    explicit TF_Pagamento_Titulo_Novo_Baixa_Adiantamento(ui::TComponent *AOwner);

    bool CompensacaoDeAdiantamentos = false;
    data::TQuery Q_Titulo;               // listing mode
    data::TQuery Q_TitulosAdiantamento;  // chooser mode
    data::TDataSource DS_Titulo, DS_TitulosAdiantamento;
    ui::TDBGrid *DBGrid1, *grdAdiantamentos;
    ui::TSpeedButton *btnAdicionar, *b_detalhes;

    // The chooser's list for a supplier CNPJ and company.
    void AbreTitulosAdiantamento(const QString &cgcFornecedor, const QVariant &empresa);
    void FormShow(ui::TObject *Sender) override;
    void btnAdicionarClick(ui::TObject *Sender);
    void b_detalhesClick(ui::TObject *Sender);
};
