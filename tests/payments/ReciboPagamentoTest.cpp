// The receipt offered after a write-off: the key lists of the payment, the
// layout of the setting in the preview, and layouts C and D without a
// payment date.
#include "PagamentoTeste.h"

#include "frame/forms/U_Preview.h"
#include "payables/titles/U_Titulo_Pagar_DataPagamento.h"
#include "payments/ReciboPagamento.h"

using namespace teste;

namespace {

class Recibo : public PagamentoTeste {
    Relogio relogio;

public:
    void SetUp() override {
        PagamentoTeste::SetUp();
        testdb::Exec("UPDATE vorna.config_vorna SET imprime_recibo_liq_pagar = 1");
    }
    // What the receipt had when its preview opened.
    QStringList chaves, textos;
    QString janela;
    void Previa() {
        OutroModal = [this](ui::TCustomForm *f) {
            janela = f->Name();
            for (int c : {0, 99, 12})
                chaves << QString::number(c) + "=" +
                              db->ExecuteScalar("SELECT count(*) FROM vorna.clausula_in WHERE chave = $1", {c}).toString();
            if (auto *p = dynamic_cast<TF_Preview *>(f); p && p->Report() && p->Report()->Prepared())
                for (int i = 0; i < p->Report()->PageCount(); ++i) textos << p->Report()->Pages(i).Texts();
        };
    }
};

TEST_F(Recibo, AfterTheWriteOffTheReceiptOfItsTitles) {
    ASSERT_TRUE(TF_Pagamento_Titulo_Novo_Baixa::ImprimeRecibo());
    ListaChaves({7001, 7002});
    Tipo(1);
    Previa();
    Baixa();
    EXPECT_TRUE(dialogos.Texts().contains("Deseja Imprimir recibo?")) << Mensagens().toStdString();
    EXPECT_EQ(janela, "F_Preview");
    EXPECT_EQ(chaves, (QStringList{"0=2", "99=2", "12=1"}));
    EXPECT_TRUE(textos.join("|").contains("Nutrição Cerrado Ltda")) << textos.join("|").toStdString();
}

TEST_F(Recibo, LayoutsCAndDNeedAPaymentDate) {
    testdb::Exec("UPDATE vorna.config_vorna SET imprime_recibo_pagar = 'LAYOUT_C'");
    ListaChaves({7001});
    Tipo(1);
    Previa();
    Baixa();
    EXPECT_EQ(janela, "F_Preview") << Mensagens().toStdString();
    EXPECT_TRUE(textos.join("|").contains("Nutrição Cerrado Ltda")) << textos.join("|").toStdString();

    // No payment of a bank, cheque or cash type: the warning, no preview.
    janela.clear();
    dialogos.ClearMessages();
    dialogos.OnMessage = [](const ui::DialogMessage &m) {
        if (m.text == "Deseja Imprimir recibo?")
            testdb::Exec("UPDATE vorna_fin.tipo_baixa SET tipo = 'O' WHERE codigo_tipo_baixa = 1");
    };
    ListaChaves({7003});
    Tipo(1);
    Baixa();
    EXPECT_TRUE(dialogos.Texts().contains("Não existe Pagamento nesta data!")) << Mensagens().toStdString();
    EXPECT_TRUE(janela.isEmpty());
}

} // namespace
