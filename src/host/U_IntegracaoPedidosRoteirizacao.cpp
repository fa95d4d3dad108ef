/*
 * Holds the vehicle, order and company-parameter queries that other code reaches through a global
 * pointer to the form. The constructor sets their SQL and publishes the instance but opens
 * nothing; there are rows to read only after AbreListas, and the destructor withdraws the pointer.
 */
#include "host/U_IntegracaoPedidosRoteirizacao.h"

TF_IntegracaoPedidosRoteirizacao *F_IntegracaoPedidosRoteirizacao = nullptr;

TF_IntegracaoPedidosRoteirizacao::TF_IntegracaoPedidosRoteirizacao(ui::TComponent *AOwner) : ui::TForm(AOwner) {
    SetName(QStringLiteral("F_IntegracaoPedidosRoteirizacao"));
    SetCaption(QStringLiteral("Roteirização de Pedidos"));
    Q_Veiculos.SetSQLText(QStringLiteral("SELECT CODIGO, DESCRICAO, PLACA FROM VORNA_FRO.EQUIPAMENTO ORDER BY CODIGO"));
    // The wanted order numbers must be in CLAUSULA_IN under key 1 before this is opened. EXISTS
    // returns an order once even if its number is there twice, and the LEFT JOINs keep orders
    // without a client or client type.
    Q_Pedidos.SetSQLText(QStringLiteral(
        "SELECT P.SEQUENCIAL_PEDIDO, C.RAZAO_SOCIAL, TC.DESCRICAO AS DESCRICAO_TIPO_CLIENTE\n"
        "  FROM VORNA_VEN.PEDIDO P\n"
        "  LEFT JOIN VORNA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
        "  LEFT JOIN VORNA_FIN.TIPO_CLIENTE TC ON TC.SEQUENCIAL_TIPO_CLIENTE = C.SEQUENCIAL_TIPO_CLIENTE\n"
        " WHERE EXISTS (SELECT 1 FROM VORNA.CLAUSULA_IN WHERE CHAVE = 1 AND NUMERO = P.SEQUENCIAL_PEDIDO)\n"
        "   AND P.CODIGO_EMPRESA = :EMPRESA\n"
        " ORDER BY P.SEQUENCIAL_PEDIDO"));
    Q_Parametros.SetSQLText(
        QStringLiteral("SELECT FRETE_PADRAO FROM VORNA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"));
    // The newest instance replaces an earlier one.
    F_IntegracaoPedidosRoteirizacao = this;
}

TF_IntegracaoPedidosRoteirizacao::~TF_IntegracaoPedidosRoteirizacao() {
    // An older instance going away must not clear the pointer to a newer one.
    if (F_IntegracaoPedidosRoteirizacao == this) F_IntegracaoPedidosRoteirizacao = nullptr;
}

void TF_IntegracaoPedidosRoteirizacao::AbreListas(qint64 empresa) {
    Q_Veiculos.Close();
    Q_Veiculos.Open();
    // These two depend on the company, unlike the vehicle list, so the parameter is set between
    // closing and reopening.
    for (data::TQuery *q : {&Q_Pedidos, &Q_Parametros}) {
        q->Close();
        q->ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
        q->Open();
    }
}
