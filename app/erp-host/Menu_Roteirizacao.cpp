// Integrações → "Roteirização de pedidos": the host's order-routing screen.
// Asks the company and the orders to route (key list 1 of the session), then
// shows the fleet's vehicles, the chosen orders with their client type and
// the company's default freight, and runs the trip-monitoring screen's
// route-planner actions on them: "Envia Carga" (the current vehicle),
// "Envia Pedidos", "Processa Retorno" and "Cancela Rota" (the routing return
// asked). Each action's progress lines are shown when it ends.
#include "erp-host/HostMenus.h"
#include "erp-host/ListaChaves.h"

#include "host/BotoesHost.h"
#include "host/U_IntegracaoPedidosRoteirizacao.h"
#include "integrations/tripmonitor/U_IntegracaoMonitoramentoViagens.h"
#include "platform/data/Data.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

namespace host {
namespace {

class RoteirizacaoHost : public TF_IntegracaoPedidosRoteirizacao {
public:
    RoteirizacaoHost(qint64 empresa) : TF_IntegracaoPedidosRoteirizacao(nullptr), empresa_(empresa) {
        SetBounds(0, 0, 720, 480);
        auto *barra = ui::Make<ui::TPanel>(this, QStringLiteral("Panel_ToolBar"), this);
        barra->SetAlign(ui::alTop);
        barra->SetHeight(34);
        lblFrete = ui::Make<ui::TLabel>(this, QStringLiteral("lblFretePadrao"), this);
        lblFrete->SetAlign(ui::alTop);
        dsVeiculos.SetDataSet(&Q_Veiculos);
        dsPedidos.SetDataSet(&Q_Pedidos);
        auto *veiculos = ui::Make<ui::TDBGrid>(this, QStringLiteral("DBGridVeiculos"), this);
        veiculos->SetAlign(ui::alTop);
        veiculos->SetHeight(180);
        veiculos->SetDataSource(&dsVeiculos);
        auto *pedidos = ui::Make<ui::TDBGrid>(this, QStringLiteral("DBGridPedidos"), this);
        pedidos->SetAlign(ui::alClient);
        pedidos->SetDataSource(&dsPedidos);
        const auto botao = [&](const char *nome, const char *titulo, void (TF_IntegracaoMonitoramentoViagens::*acao)(ui::TObject *)) {
            ui::TBitBtn *b = NovoBotaoHost(this, barra, QString::fromLatin1(nome), QString::fromUtf8(titulo));
            b->OnClick = [this, acao](ui::TObject *) { Executa(acao); };
        };
        botao("btnEnviaCarga", "Envia Carga", &TF_IntegracaoMonitoramentoViagens::btnEnviaCargaClick);
        botao("btnEnviaPedidos", "Envia Pedidos", &TF_IntegracaoMonitoramentoViagens::btnEnviaPedidosClick);
        botao("btnProcessaRetorno", "Processa Retorno", &TF_IntegracaoMonitoramentoViagens::btnProcessaRetornoClick);
        botao("btnCancelaRota", "Cancela Rota", &TF_IntegracaoMonitoramentoViagens::btnCancelaRotaClick);
        AbreListas(empresa_);
        lblFrete->SetCaption(QStringLiteral("Frete padrão: ") + Q_Parametros.FieldByName("FRETE_PADRAO").AsString());
    }

private:
    // One hidden trip-monitoring screen of the company per action; the route
    // cancellation acts on the routing return the user names.
    void Executa(void (TF_IntegracaoMonitoramentoViagens::*acao)(ui::TObject *)) {
        TF_IntegracaoMonitoramentoViagens tela(nullptr);
        tela.vCodigoEmpresa = empresa_;
        if (acao == &TF_IntegracaoMonitoramentoViagens::btnCancelaRotaClick) {
            QString texto;
            if (!ui::InputQuery(QStringLiteral("Cancela Rota"), QStringLiteral("Retorno da roteirização:"), texto))
                return;
            bool ok = false;
            tela.vidRetornoRoteirizador = texto.trimmed().toLongLong(&ok);
            if (!ok) {
                ui::ShowMessage(QStringLiteral("Retorno da roteirização inválido."));
                return;
            }
        }
        tela.FormShow(&tela);
        (tela.*acao)(nullptr);
        AbreListas(empresa_);
        const QString linhas = tela.memoRetorno->PlainText().trimmed();
        if (!linhas.isEmpty()) ui::ShowMessage(linhas);
    }

    qint64 empresa_;
    data::TDataSource dsVeiculos, dsPedidos;
    ui::TLabel *lblFrete = nullptr;
};

// The orders typed as "N, N, ..." into key list 1; false when one is no number.
bool EscolhePedidos(const QString &texto) {
    QList<qint64> pedidos;
    for (const QString &p : texto.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        pedidos << p.trimmed().toLongLong(&ok);
        if (!ok) return false;
    }
    PreencheListaChaves1(pedidos);
    return true;
}

const bool roteirizacao = RegisterMenuEntry("Integrações", "&Roteirização de pedidos", [](HostContext &, bool) {
    QString empresa, pedidos;
    if (!ui::InputQuery(QStringLiteral("Roteirização de pedidos"), QStringLiteral("Empresa:"), empresa)) return;
    bool ok = false;
    const qint64 codigo = empresa.trimmed().toLongLong(&ok);
    if (!ok) {
        ui::ShowMessage(QStringLiteral("Empresa inválida."));
        return;
    }
    if (!ui::InputQuery(QStringLiteral("Roteirização de pedidos"), QStringLiteral("Pedidos (separados por vírgula):"),
                        pedidos))
        return;
    if (!EscolhePedidos(pedidos)) {
        ui::ShowMessage(QStringLiteral("Pedidos inválidos."));
        return;
    }
    RoteirizacaoHost tela(codigo);
    tela.ShowModal();
});

} // namespace
} // namespace host
