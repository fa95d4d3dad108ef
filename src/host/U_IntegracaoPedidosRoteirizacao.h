// The host's order-routing screen, as the trip-monitoring screen's hidden
// route-planner actions read it while it is open: the current row of its
// vehicle list (CODIGO, the equipment the load goes on), the current row of
// its order list (DESCRICAO_TIPO_CLIENTE, the name of the order's client
// type) and its company's parameters (FRETE_PADRAO). A form of this kind is
// the instance F_IntegracaoPedidosRoteirizacao while it lives; none: null.
#pragma once

#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

class TF_IntegracaoPedidosRoteirizacao : public ui::TForm {
public:
    explicit TF_IntegracaoPedidosRoteirizacao(ui::TComponent *AOwner);
    ~TF_IntegracaoPedidosRoteirizacao() override;

    // The fleet's vehicles (VORNA_FRO.EQUIPAMENTO: CODIGO, DESCRICAO,
    // PLACA), the orders of key list 1 with their client and client type
    // (SEQUENCIAL_PEDIDO, RAZAO_SOCIAL, DESCRICAO_TIPO_CLIENTE) and the
    // company's VORNA_VEN.PARAMETROS row (FRETE_PADRAO).
    data::TQuery Q_Veiculos, Q_Pedidos, Q_Parametros;
    // (Re)opens the three lists for the company.
    void AbreListas(qint64 empresa);
};

extern TF_IntegracaoPedidosRoteirizacao *F_IntegracaoPedidosRoteirizacao;
