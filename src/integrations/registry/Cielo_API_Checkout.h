// Card-checkout payment links of sales orders: a payment link for the
// order's pre-authorised amount, the follow-up of its payment, and the
// capture or void of the authorised transaction. Each operation reads the
// order, calls the checkout service with a bearer token kept valid in the
// integration registry, and records the answer on the order and in its
// card-transaction history.
#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

namespace data {
class Currency;
}

namespace integracoes {

class TQuorvaneCheckoutConn;

class TCieloCheckout {
public:
    // Each: AIdPedido the order key (SEQUENCIAL_PEDIDO) as text; the reply's
    // body in AJsonRetorno; "OK" or a message. None raises.
    QString CriarLinkPagamento(const QString &AIdPedido, QString &AJsonRetorno);
    QString AtualizarLinkPagamento(const QString &AIdPedido, QString &AJsonRetorno);
    QString ConsultarLinkPagamento(const QString &AIdPedido, QString &AJsonRetorno);
    QString ExcluirLinkPagamento(const QString &AIdPedido, QString &AJsonRetorno);
    QString ConsultarPagamentoIDLink(const QString &AIdPedido, QString &AJsonRetorno);
    QString ConsultarPagamentoCheckoutOrderNumber(const QString &AIdPedido, QString &AJsonRetorno);
    QString CapturarTransacao(const QString &AIdPedido, QString &AJsonRetorno);
    QString CancelarTransacao(const QString &AIdPedido, QString &AJsonRetorno);

    // 1 pending, 2 paid, 3 denied, 4 expired, 5 cancelled or voided, 6 not
    // finished, 7 authorised, 8 charged back, 0 anything else.
    static int StatusTransacao(const QString &AStatus);
    // The value of the first pair of that name (ignoring case), depth first
    // in document order (integracoes::getCamposJsonString).
    static QString getCamposJsonString(const QString &AJson, const QString &AValue);
    // An amount in cents: rounded once to two decimals, half away from zero.
    static qint64 Centavos(const data::Currency &valor);

    // The workstation's clock for the recordings and the token's validity.
    std::function<QDateTime()> Agora = [] { return QDateTime::currentDateTime(); };

private:
    enum class Operacao { Criar, Atualizar, ConsultarLink, Excluir, PagamentoLink, PagamentoPedido, Capturar, Cancelar };
    QString Executa(Operacao op, const QString &AIdPedido, QString &AJsonRetorno);
};

} // namespace integracoes
