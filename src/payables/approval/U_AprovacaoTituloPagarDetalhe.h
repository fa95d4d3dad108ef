// TF_AprovacaoTituloPagarDetalhe: what lies behind a collection instruction
// of a receivable title that came from a sales order: the title and its
// order, its instructions, the order's items returned with discount and the
// agents' commission current account. Also opened for the title of a return
// of goods (titulo_historico), with the keys its caller gives.
#pragma once

#include "frame/forms/C_Consult_Form.h"
#include "payables/approval/U_Aprovacao_Consultas.h"

class TF_AprovacaoTituloPagarDetalhe : public TF_Consult_Form {
    UI_CLASS(TF_AprovacaoTituloPagarDetalhe, TF_Consult_Form)
public:
    explicit TF_AprovacaoTituloPagarDetalhe(ui::TComponent *AOwner);

    bool titulo_historico = false;
    // With titulo_historico: the receivable title and the sales order the
    // returns screens have current.
    qint64 TituloHistorico = 0, PedidoHistorico = 0;

    data::TQuery *Q_Detalhes, *Q_Instrucao, *Q_Comissao, *Q_ContaCorrente;
    ui::TPageControl *PageControl1;
    ui::TTabSheet *tsInstrucoes, *tsItens, *tsContaCorrente;
    ui::TDBGrid *gridInstrucao, *gridComissao, *gridContaCorrente;
    ui::TMenuItem *TituloReceber1, *Pedido1;

    void FormShow(ui::TObject *Sender) override;
    void b_detalheClick(ui::TObject *Sender);
    void b_imprimeClick(ui::TObject *Sender);

private:
    aprovacao::Componentes componentes_;
};

extern TF_AprovacaoTituloPagarDetalhe *F_AprovacaoTituloPagarDetalhe;
