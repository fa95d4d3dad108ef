// "erp-host reclassificacao --romaneio N [--tipo FAT|OP|NF|EP] [--operacao I|U|D]"
// and "erp-host cielo <operação> --pedido N": run the reclassification
// webhook and the card-checkout operations as the e-document manager does,
// then print the result and the integration-log rows of the key (what was
// sent, with every secret masked, and its situation).
#include "erp-host/HostCommands.h"

#include "integrations/registry/Cielo_API_Checkout.h"
#include "integrations/registry/Webhooks_API_Reclassificacao.h"
#include "platform/data/Data.h"

namespace host {
namespace {

QString Argumento(const QStringList &args, const QString &nome, const QString &padrao = {}) {
    const int i = args.indexOf(nome);
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : padrao;
}

void MostraLog(const QString &chave) {
    data::TQuery q;
    q.SetSQLText(QStringLiteral(
        "SELECT L.ID_INTEGRACAO_LOG, R.NOME_RECURSO, L.IDENTIFICADOR, L.SITUACAO, L.RESOLVE_INTEGRACAO,\n"
        "       L.MENSAGEM_RETORNO FROM VORNA_MAT.INTEGRACAO_LOG L\n"
        "  JOIN VORNA_MAT.INTEGRACAO_RECURSO R ON R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO\n"
        " WHERE L.CHAVE = :CHAVE ORDER BY L.ID_INTEGRACAO_LOG DESC LIMIT 5"));
    q.ParamByName("CHAVE").SetAsString(chave);
    q.Open();
    Say(QStringLiteral("Log de integração da chave %1:").arg(chave));
    for (q.First(); !q.Eof(); q.Next())
        Say(QStringLiteral("  %1 %2 %3: %4%5 — %6")
                .arg(q.Fields(0)->AsString(), q.Fields(1)->AsString(), q.Fields(2)->AsString(),
                     q.Fields(3)->AsString(), q.Fields(4)->AsInteger() == 1 ? QStringLiteral(" (pendente)") : QString(),
                     q.Fields(5)->AsString().simplified().left(160)));
}

int reclassificacaoCmd(HostContext &, const QStringList &args) {
    const QString romaneio = Argumento(args, "--romaneio");
    const QString tipo = Argumento(args, "--tipo", "FAT").toUpper();
    const QString operacao = Argumento(args, "--operacao", "I").toUpper();
    if (romaneio.isEmpty() || !QStringList{"FAT", "OP", "NF", "EP"}.contains(tipo)) {
        Say("uso: erp-host reclassificacao --romaneio N [--tipo FAT|OP|NF|EP] [--operacao I|U|D]");
        return 2;
    }
    const QString r = integracoes::TReclassificacao().Post_Reclassificacao(romaneio, operacao, tipo, "N");
    Say(QStringLiteral("Reclassificação %1 %2: %3").arg(tipo, romaneio, r));
    MostraLog(romaneio);
    return r == "OK" ? 0 : 1;
}

using Operacao = QString (integracoes::TCieloCheckout::*)(const QString &, QString &);

int cieloCmd(HostContext &, const QStringList &args) {
    static const QList<QPair<QString, Operacao>> operacoes = {
        {"criar-link", &integracoes::TCieloCheckout::CriarLinkPagamento},
        {"atualizar-link", &integracoes::TCieloCheckout::AtualizarLinkPagamento},
        {"consultar-link", &integracoes::TCieloCheckout::ConsultarLinkPagamento},
        {"excluir-link", &integracoes::TCieloCheckout::ExcluirLinkPagamento},
        {"pagamento-link", &integracoes::TCieloCheckout::ConsultarPagamentoIDLink},
        {"pagamento-pedido", &integracoes::TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber},
        {"capturar", &integracoes::TCieloCheckout::CapturarTransacao},
        {"cancelar", &integracoes::TCieloCheckout::CancelarTransacao},
    };
    const QString pedido = Argumento(args, "--pedido");
    Operacao op = nullptr;
    for (const auto &o : operacoes)
        if (!args.isEmpty() && o.first == args.first()) op = o.second;
    if (!op || pedido.isEmpty()) {
        QStringList nomes;
        for (const auto &o : operacoes) nomes << o.first;
        Say("uso: erp-host cielo " + nomes.join('|') + " --pedido N");
        return 2;
    }
    integracoes::TCieloCheckout cielo;
    QString retorno;
    const QString r = (cielo.*op)(pedido, retorno);
    Say(QStringLiteral("Pedido %1, %2: %3").arg(pedido, args.first(), r));
    MostraLog(pedido);
    return r == "OK" ? 0 : 1;
}

const bool registrados =
    RegisterCommand("reclassificacao",
                    "reclassificacao --romaneio N [--tipo FAT|OP|NF|EP] [--operacao I|U|D]: envia a "
                    "reclassificação ao webhook",
                    reclassificacaoCmd) &&
    RegisterCommand("cielo", "cielo <operação> --pedido N: operação do checkout de cartão do pedido", cieloCmd);

} // namespace
} // namespace host
