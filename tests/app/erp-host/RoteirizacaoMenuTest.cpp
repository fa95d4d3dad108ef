// Integrações → "Roteirização de pedidos" asks the company and the orders,
// puts the orders into key list 1 and opens the host's routing screen on the
// demo's Ravex company: its vehicles, the orders with their client type and
// the default freight, the screen being the instance while it is open.
#include "erp-host/Host.h"
#include "EntradaMenu.h"
#include "erp-host/HostMenus.h"
#include "host/U_IntegracaoPedidosRoteirizacao.h"

#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

namespace {

TEST(RoteirizacaoMenu, TheScreenListsTheChosenOrdersTheVehiclesAndTheDefaultFreight) {
    testdb::Reset();
    ASSERT_NO_THROW(testdb::LoadDemo());
    host::HostOptions o;
    o.conninfo = testdb::ConnectionString("operador");
    o.libraryPath = ERP_BINARY_DIR "/libK40213_QV52704.so";
    host::Host h(o);
    ASSERT_TRUE(h.Connect() && h.WriteSessionRows() && h.LoadLibrary() && h.HandOver());
    const host::MenuEntry *it = teste::EntradaMenu(QStringLiteral("Integrações"), "&Roteirização de pedidos");
    ASSERT_NE(it, nullptr);

    ui::ScriptedDialogs dlg;
    dlg.AnswerInput("2");
    dlg.AnswerInput("9983, 9984");
    QStringList pedidos;
    QString frete;
    bool instancia = false, veiculo = false;
    dlg.OnModal = [&](ui::TCustomForm *f) {
        if (auto *r = dynamic_cast<TF_IntegracaoPedidosRoteirizacao *>(f)) {
            instancia = F_IntegracaoPedidosRoteirizacao == r;
            for (r->Q_Pedidos.First(); !r->Q_Pedidos.Eof(); r->Q_Pedidos.Next())
                pedidos << r->Q_Pedidos.FieldByName("SEQUENCIAL_PEDIDO").AsString() + " " +
                               r->Q_Pedidos.FieldByName("DESCRICAO_TIPO_CLIENTE").AsString();
            frete = r->Q_Parametros.FieldByName("FRETE_PADRAO").AsString();
            veiculo = r->Q_Veiculos.Locate("CODIGO", QVariant(9981));
        }
        f->Close();
    };
    it->open(h.Context(), true);
    EXPECT_EQ(dlg.Texts(), (QStringList{"Empresa:", QString::fromUtf8("Pedidos (separados por vírgula):")}));
    ASSERT_EQ(pedidos.size(), 2) << pedidos.join('|').toStdString();
    EXPECT_TRUE(pedidos[0].startsWith("9983 ") && pedidos[1].startsWith("9984 ")) << pedidos.join('|').toStdString();
    EXPECT_FALSE(pedidos[0].mid(5).trimmed().isEmpty());
    EXPECT_EQ(frete, "1");
    EXPECT_TRUE(instancia);
    EXPECT_TRUE(veiculo);
    EXPECT_EQ(F_IntegracaoPedidosRoteirizacao, nullptr);

    dlg.ClearMessages();
    dlg.AnswerInput("2");
    dlg.AnswerInput("9983, x");
    it->open(h.Context(), true);
    EXPECT_EQ(dlg.Texts().value(2), QString::fromUtf8("Pedidos inválidos."));
    EXPECT_EQ(dlg.ModalForms.size(), 1u);
}

} // namespace
