// "erp-host reclassificacao --romaneio N [--tipo FAT|OP|NF|EP] [--operacao I|U|D]",
// "erp-host cielo <operação> --pedido N" and "erp-host monitoramento
// --romaneio N --acao envia|resolve|cancela": run the reclassification
// webhook, the card-checkout operations and the trip monitoring as the
// e-document manager does,
// then print the result and the integration-log rows of the key (what was
// sent, with every secret masked, and its situation). As steps of the
// demonstration they run on the demo rows against fake-services, the
// stand-in of both services, started for the step where the registry points
// at the loopback address.
#include "erp-host/HostCommands.h"
#include "erp-host/ListaChaves.h"
#include "erp-host/ServicosDemo.h"

#include "host/U_IntegracaoPedidosRoteirizacao.h"
#include "integrations/registry/Cielo_API_Checkout.h"
#include "integrations/registry/Webhooks_API_Reclassificacao.h"
#include "integrations/tripmonitor/U_IntegracaoMonitoramentoViagens.h"
#include "platform/data/Data.h"

#include <QUrl>

namespace host {
namespace {

QString Argumento(const QStringList &args, const QString &nome, const QString &padrao = {}) {
    const int i = args.indexOf(nome);
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : padrao;
}

void MostraLog(const QString &chave, int linhas = 5) {
    data::TQuery q;
    q.SetSQLText(QStringLiteral(
        "SELECT L.ID_INTEGRACAO_LOG, R.NOME_RECURSO, L.IDENTIFICADOR, L.SITUACAO, L.RESOLVE_INTEGRACAO,\n"
        "       L.MENSAGEM_RETORNO FROM VORNA_MAT.INTEGRACAO_LOG L\n"
        "  JOIN VORNA_MAT.INTEGRACAO_RECURSO R ON R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO\n"
        " WHERE L.CHAVE = :CHAVE ORDER BY L.ID_INTEGRACAO_LOG DESC LIMIT :LINHAS"));
    q.ParamByName("CHAVE").SetAsString(chave);
    q.ParamByName("LINHAS").SetValue(linhas);
    q.Open();
    Say(QStringLiteral("Log de integração da chave %1:").arg(chave));
    for (q.First(); !q.Eof(); q.Next())
        Say(QStringLiteral("  %1 %2 %3: %4%5 — %6")
                .arg(q.Fields(0)->AsString(), q.Fields(1)->AsString(), q.Fields(2)->AsString(),
                     q.Fields(3)->AsString(), q.Fields(4)->AsInteger() == 1 ? QStringLiteral(" (pendente)") : QString(),
                     q.Fields(5)->AsString().simplified().left(160)));
}

const qint64 kApiWebhookDemo = 9001, kApiCheckoutDemo = 9002;

int Reclassifica(const QString &romaneio, const QString &tipo, const QString &operacao, int linhas) {
    const QString r = integracoes::TReclassificacao().Post_Reclassificacao(romaneio, operacao, tipo, "N");
    Say(QStringLiteral("Reclassificação %1 %2: %3").arg(tipo, romaneio, r));
    MostraLog(romaneio, linhas);
    return r == "OK" ? 0 : 1;
}

int reclassificacaoCmd(HostContext &ctx, const QStringList &args) {
    if (ctx.inDemo) {
        ServicosDemo servicos;
        QString erro;
        if (!servicos.Inicia(kApiWebhookDemo, erro)) {
            Say("FALHOU: " + erro);
            return 1;
        }
        // the load manifest of batches reclassified into products of the EFD books
        return Reclassifica("9900", "FAT", "I", 1);
    }
    const QString romaneio = Argumento(args, "--romaneio");
    const QString tipo = Argumento(args, "--tipo", "FAT").toUpper();
    const QString operacao = Argumento(args, "--operacao", "I").toUpper();
    if (romaneio.isEmpty() || !QStringList{"FAT", "OP", "NF", "EP"}.contains(tipo)) {
        Say("uso: erp-host reclassificacao --romaneio N [--tipo FAT|OP|NF|EP] [--operacao I|U|D]");
        return 2;
    }
    return Reclassifica(romaneio, tipo, operacao, 5);
}

using Operacao = QString (integracoes::TCieloCheckout::*)(const QString &, QString &);

const QList<QPair<QString, Operacao>> &OperacoesCielo() {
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
    return operacoes;
}

int OperacaoCielo(const QString &nome, Operacao op, const QString &pedido, int linhas) {
    integracoes::TCieloCheckout cielo;
    QString retorno;
    const QString r = (cielo.*op)(pedido, retorno);
    Say(QStringLiteral("Pedido %1, %2: %3").arg(pedido, nome, r));
    MostraLog(pedido, linhas);
    return r == "OK" ? 0 : 1;
}

// Order 9204 from its link to the capture of its invoice (below the amount
// authorised); order 9205 paid, voided and its link removed.
int cieloDemo() {
    ServicosDemo servicos;
    QString erro;
    if (!servicos.Inicia(kApiCheckoutDemo, erro)) {
        Say("FALHOU: " + erro);
        return 1;
    }
    const QList<QPair<QString, QString>> passos = {
        {"criar-link", "9204"},     {"atualizar-link", "9204"},   {"consultar-link", "9204"},
        {"pagamento-link", "9204"}, {"pagamento-pedido", "9204"}, {"capturar", "9204"},
        {"criar-link", "9205"},     {"pagamento-link", "9205"},   {"cancelar", "9205"},
        {"excluir-link", "9205"},
    };
    int rc = 0;
    for (const auto &[nome, pedido] : passos)
        for (const auto &o : OperacoesCielo())
            if (o.first == nome && OperacaoCielo(nome, o.second, pedido, 1) != 0) rc = 1;
    return rc;
}

int cieloCmd(HostContext &ctx, const QStringList &args) {
    if (ctx.inDemo) return cieloDemo();
    const QString pedido = Argumento(args, "--pedido");
    for (const auto &o : OperacoesCielo())
        if (!args.isEmpty() && o.first == args.first() && !pedido.isEmpty())
            return OperacaoCielo(o.first, o.second, pedido, 5);
    QStringList nomes;
    for (const auto &o : OperacoesCielo()) nomes << o.first;
    Say("uso: erp-host cielo " + nomes.join('|') + " --pedido N");
    return 2;
}

// "monitoramento --romaneio N --acao envia|resolve|cancela": one button of
// the trip-monitoring screen, run without showing it (as the e-document
// manager runs the send), then its progress lines and the log rows of the
// manifest. Success: no line in red. The demonstration sends manifest 9950
// to PathFind's stand-in and resolves it (the trip released), then sends
// manifest 9960 to Trafegus's, then billed manifest 9980 to Ravex's twice (the
// second finds it integrated), the routing screen's orders and vehicle.
const qint64 kApiPathfindDemo = 9040;

// The screen's progress lines; true when one is red.
bool MostraLinhas(TF_IntegracaoMonitoramentoViagens &tela) {
    bool falhou = false;
    const QStringList linhas = tela.memoRetorno->PlainText().split(QStringLiteral("\r\n"));
    for (int i = 0; i < tela.memoRetorno->LineCount(); ++i) {
        falhou = falhou || tela.memoRetorno->LineColor(i) == ui::clRed;
        Say("  " + linhas.value(i));
    }
    return falhou;
}

int Monitora(qint64 romaneio, const QString &acao) {
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT CODIGO_EMPRESA FROM VORNA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R"));
    q.ParamByName("R").SetValue(romaneio);
    q.Open();
    if (q.IsEmpty()) {
        Say(QStringLiteral("FALHOU: romaneio %1 não encontrado").arg(romaneio));
        return 1;
    }
    TF_IntegracaoMonitoramentoViagens tela(nullptr);
    tela.vCodigoEmpresa = q.Fields(0)->AsLargeInt();
    tela.vSequencialRomaneio = romaneio;
    tela.FormShow(&tela);
    if (acao == "envia") tela.btn_EnviaClick(nullptr);
    else if (acao == "resolve") tela.btnCorrigeClick(nullptr);
    else tela.btnCancelaClick(nullptr);
    Say(QStringLiteral("Monitoramento do romaneio %1, %2:").arg(romaneio).arg(acao));
    const bool falhou = MostraLinhas(tela);
    MostraLog(QString::number(romaneio), acao == "envia" ? 3 : 1);
    return falhou ? 1 : 0;
}

// The host's order-routing screen as far as the trip-monitoring screen
// needs it: "roteirizacao pedidos --pedidos N,M,...": the orders chosen in
// its list (key list 1 of this session's VORNA.CLAUSULA_IN) sent to Ravex by
// the hidden "Envia Pedidos" button of the screen of their company, then
// its lines. Success: no line in red.
int EnviaPedidos(const QList<qint64> &pedidos) {
    PreencheListaChaves1(pedidos);
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT MIN(CODIGO_EMPRESA) FROM VORNA_VEN.PEDIDO"
                                " WHERE SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN WHERE CHAVE = 1)"));
    q.Open();
    if (q.IsEmpty() || q.Fields(0)->IsNull()) {
        Say(QStringLiteral("FALHOU: nenhum dos pedidos foi encontrado"));
        return 1;
    }
    // the routing screen lists the chosen orders while they go
    TF_IntegracaoPedidosRoteirizacao rotas(nullptr);
    rotas.AbreListas(q.Fields(0)->AsLargeInt());
    TF_IntegracaoMonitoramentoViagens tela(nullptr);
    tela.vCodigoEmpresa = q.Fields(0)->AsLargeInt();
    tela.FormShow(&tela);
    tela.btnEnviaPedidosClick(nullptr);
    QStringList nomes;
    for (const qint64 p : pedidos) nomes << QString::number(p);
    Say(QStringLiteral("Roteirização, envio dos pedidos %1:").arg(nomes.join(", ")));
    const bool falhou = MostraLinhas(tela);
    return falhou ? 1 : 0;
}

// "roteirizacao carga --veiculo N": the vehicle chosen in the routing
// screen's list registered at Ravex by the hidden "Envia Carga" button of
// the screen of the company (--empresa, else 1).
int EnviaCarga(qint64 veiculo, qint64 empresa) {
    // the vehicle chosen as the current row of the routing screen's list
    TF_IntegracaoPedidosRoteirizacao rotas(nullptr);
    rotas.AbreListas(empresa);
    if (!rotas.Q_Veiculos.Locate(QStringLiteral("CODIGO"), QVariant(veiculo))) {
        Say(QStringLiteral("FALHOU: veículo %1 não encontrado").arg(veiculo));
        return 1;
    }
    TF_IntegracaoMonitoramentoViagens tela(nullptr);
    tela.vCodigoEmpresa = empresa;
    tela.FormShow(&tela);
    tela.btnEnviaCargaClick(nullptr);
    Say(QStringLiteral("Roteirização, envio da carga do veículo %1:").arg(veiculo));
    return MostraLinhas(tela) ? 1 : 0;
}

// "roteirizacao retorno [--empresa N]": the routing's routes of the pointer's
// window imported as load manifests (the hidden "Processa Retorno" button);
// "roteirizacao cancelar-rota --retorno N [--empresa N]": the route of
// routing return N and its orders cancelled at Ravex ("Cancela Rota").
int Roteirizacao(const QString &passo, qint64 empresa, qint64 retorno) {
    TF_IntegracaoMonitoramentoViagens tela(nullptr);
    tela.vCodigoEmpresa = empresa;
    tela.FormShow(&tela);
    if (passo == "retorno") {
        tela.btnProcessaRetornoClick(nullptr);
        Say(QStringLiteral("Roteirização, retorno das rotas da empresa %1:").arg(empresa));
    } else {
        tela.vidRetornoRoteirizador = retorno;
        tela.btnCancelaRotaClick(nullptr);
        Say(QStringLiteral("Roteirização, cancelamento da rota do retorno %1:").arg(retorno));
    }
    return MostraLinhas(tela) ? 1 : 0;
}

int roteirizacaoCmd(HostContext &, const QStringList &args) {
    if (!args.isEmpty() && (args.first() == "retorno" || args.first() == "cancelar-rota")) {
        bool okEmpresa = true, okRetorno = args.first() == "retorno";
        const qint64 empresa = Argumento(args, "--empresa", "1").toLongLong(&okEmpresa);
        const qint64 retorno = okRetorno ? 0 : Argumento(args, "--retorno").toLongLong(&okRetorno);
        if (okEmpresa && okRetorno) return Roteirizacao(args.first(), empresa, retorno);
    }
    if (!args.isEmpty() && args.first() == "carga") {
        bool ok = false, okEmpresa = true;
        const qint64 veiculo = Argumento(args, "--veiculo").toLongLong(&ok);
        const qint64 empresa = Argumento(args, "--empresa", "1").toLongLong(&okEmpresa);
        if (ok && okEmpresa) return EnviaCarga(veiculo, empresa);
    }
    QList<qint64> pedidos;
    bool ok = !args.isEmpty() && args.first() == "pedidos";
    for (const QString &p : Argumento(args, "--pedidos").split(',', Qt::SkipEmptyParts)) {
        bool numero = false;
        pedidos << p.trimmed().toLongLong(&numero);
        ok = ok && numero;
    }
    if (!ok || pedidos.isEmpty()) {
        Say("uso: erp-host roteirizacao pedidos --pedidos N[,N...] | carga --veiculo N [--empresa N] |"
            " retorno [--empresa N] | cancelar-rota --retorno N [--empresa N]");
        return 2;
    }
    return EnviaPedidos(pedidos);
}

// The demonstration's Trafegus send of manifest 9960 (company 3) through the
// same stand-in: vehicle, driver, helper and carrier registered, the trip
// inserted and effected. The application code of the requests is the
// installation's (ERP_TRAFEGUS_APP); the demonstration lends one when unset.
int MonitoraTrafegusDemo() {
    data::TQuery q;
    q.SetSQLText(QStringLiteral("UPDATE VORNA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = NULL, ID_VIAGEM_TRAFEGUS = NULL"
                                " WHERE SEQUENCIAL_ROMANEIO = 9960"));
    q.ExecSQL();
    const bool emprestado = qEnvironmentVariable("ERP_TRAFEGUS_APP").trimmed().isEmpty();
    if (emprestado) qputenv("ERP_TRAFEGUS_APP", "900");
    const int r = Monitora(9960, "envia");
    if (emprestado) qunsetenv("ERP_TRAFEGUS_APP");
    return r;
}

int monitoramentoCmd(HostContext &ctx, const QStringList &args) {
    if (ctx.inDemo) {
        ServicosDemo servicos;
        QString erro;
        if (!servicos.Inicia(kApiPathfindDemo, erro)) {
            Say("FALHOU: " + erro);
            return 1;
        }
        // the demonstration may run again on the same rows; the stand-in starts
        // afresh and knows no token of an earlier run
        data::TQuery q;
        q.SetSQLText(QStringLiteral(
            "UPDATE VORNA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = NULL WHERE SEQUENCIAL_ROMANEIO = 9950"));
        q.ExecSQL();
        q.SetSQLText(QStringLiteral("UPDATE VORNA_MAT.INTEGRACAO_API SET TOKEN = NULL, VALIDADE_TOKEN = NULL"
                                    " WHERE ID_INTEGRACAO_API = :API"));
        q.ParamByName("API").SetValue(kApiPathfindDemo);
        q.ExecSQL();
        const int envia = Monitora(9950, "envia");
        const int resolve = Monitora(9950, "resolve");
        const int trafegus = MonitoraTrafegusDemo();
        // Ravex (company 2, on the same stand-in): billed manifest 9960 sent
        // whole, then again, which finds everything integrated
        for (const char *sql : {"UPDATE VORNA_VEN.ROMANEIO SET ID_VIAGEM_MONITORAMENTO = NULL WHERE SEQUENCIAL_ROMANEIO = 9980",
                                "UPDATE VORNA_VEN.PEDIDO SET ID_ENTREGA_MONITORAMENTO = NULL WHERE SEQUENCIAL_ROMANEIO = 9980",
                                "UPDATE VORNA_NFE.NOTA_FISCAL SET ID_INTEGRACAO_MONITORAMENTO = NULL"
                                " WHERE SEQUENCIAL_NOTA_SAIDA IN (9981, 9982)",
                                "UPDATE VORNA_NFE.ITEM_NOTA SET ID_INTEGRACAO_MONITORAMENTO = NULL"
                                " WHERE ID_NOTA_FISCAL IN (9981, 9982)",
                                "UPDATE VORNA_MAT.INTEGRACAO_API SET TOKEN = NULL, VALIDADE_TOKEN = NULL"
                                " WHERE ID_INTEGRACAO_API = 9080"}) {
            q.SetSQLText(QString::fromLatin1(sql));
            q.ExecSQL();
        }
        const int ravex = Monitora(9980, "envia");
        const int outra = Monitora(9980, "envia");
        // the routing screen's orders 9983 and 9984 with their master data, sent afresh
        for (const char *sql : {"UPDATE VORNA_VEN.PEDIDO SET ID_INTEGRACAO_RAVEX = NULL WHERE SEQUENCIAL_PEDIDO IN (9983, 9984)",
                                "UPDATE VORNA_VEN.ITEM_PEDIDO SET ID_INTEGRACAO_RAVEX = NULL"
                                " WHERE SEQUENCIAL_PEDIDO IN (9983, 9984)",
                                "UPDATE VORNA_VEN.PRODUTO SET ID_INTEGRACAO_RAVEX = NULL WHERE CODIGO_PRODUTO IN (9101, 9102)",
                                "UPDATE VORNA_FIN.CLIENTE SET ID_INTEGRACAO_RAVEX = NULL, ID_UF_RAVEX = NULL,"
                                " ID_CIDADE_RAVEX = NULL WHERE CODIGO_CLIENTE = 1043",
                                "UPDATE VORNA_FIN.TIPO_CLIENTE SET ID_INTEGRACAO_RAVEX = NULL"
                                " WHERE SEQUENCIAL_TIPO_CLIENTE = 1",
                                "DELETE FROM VORNA_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO IN (9983, 9984)"}) {
            q.SetSQLText(QString::fromLatin1(sql));
            q.ExecSQL();
        }
        const int pedidos = EnviaPedidos({9983, 9984});
        // the routing screen's truck 9981 with its fleet type, sent afresh
        for (const char *sql : {"UPDATE VORNA_FRO.TIPO_FROTA SET ID_INTEGRACAO_RAVEX = NULL WHERE CODIGO_TIPO = 9980",
                                "UPDATE VORNA_FRO.EQUIPAMENTO SET ID_INTEGRACAO_RAVEX = NULL WHERE CODIGO = 9981"}) {
            q.SetSQLText(QString::fromLatin1(sql));
            q.ExecSQL();
        }
        const int carga = EnviaCarga(9981, 2);
        // the products of the billed trip's items are known again
        q.SetSQLText(QStringLiteral("UPDATE VORNA_VEN.PRODUTO SET ID_INTEGRACAO_RAVEX = 'PRD-' || CODIGO_PRODUTO"
                                    " WHERE CODIGO_PRODUTO IN (9101, 9102)"));
        q.ExecSQL();
        return envia == 0 && resolve == 0 && trafegus == 0 && ravex == 0 && outra == 0 && pedidos == 0 && carga == 0 ? 0
                                                                                                               : 1;
    }
    bool ok = false;
    const qint64 romaneio = Argumento(args, "--romaneio").toLongLong(&ok);
    const QString acao = Argumento(args, "--acao").toLower();
    if (!ok || !QStringList{"envia", "resolve", "cancela"}.contains(acao)) {
        Say("uso: erp-host monitoramento --romaneio N --acao envia|resolve|cancela");
        return 2;
    }
    return Monitora(romaneio, acao);
}

const bool registrados =
    RegisterDemoCommand("reclassificacao",
                        "reclassificacao --romaneio N [--tipo FAT|OP|NF|EP] [--operacao I|U|D]: envia a "
                        "reclassificação ao webhook",
                        reclassificacaoCmd) &&
    RegisterDemoCommand("cielo", "cielo <operação> --pedido N: operação do checkout de cartão do pedido", cieloCmd) &&
    RegisterCommand("roteirizacao",
                    "roteirizacao pedidos --pedidos N[,N...] | carga --veiculo N [--empresa N] | retorno [--empresa N]"
                    " | cancelar-rota --retorno N [--empresa N]: envia ao Ravex os pedidos ou o veículo escolhidos na"
                    " roteirização, importa as rotas roteirizadas ou cancela a rota de um retorno",
                    roteirizacaoCmd) &&
    RegisterDemoCommand("monitoramento",
                        "monitoramento --romaneio N --acao envia|resolve|cancela: integração do monitoramento de "
                        "viagens do romaneio",
                        monitoramentoCmd);

} // namespace
} // namespace host
