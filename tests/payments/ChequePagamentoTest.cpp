// The payment screen's cheques on the workstation's cheque printer: the
// setting read when the screen is shown, one movement's cheque with the
// issuing company's city, and a write-off's cheques one after the other.
#include "PagamentoTeste.h"

#include "payments/ImpressoraCheque.h"
#include "support/Pty.h"

#include <gtest/gtest.h>

namespace {

struct Bematech : IDriverBematech {
    QList<QByteArrayList> chamadas;
    int IniciaPorta(const QByteArray &p) override {
        chamadas.append({"IniciaPorta", p});
        return 1;
    }
    int ImprimeCheque(const QByteArray &b, const QByteArray &v, const QByteArray &n, const QByteArray &c,
                      const QByteArray &d, const QByteArray &) override {
        chamadas.append({b, v, n, c, d});
        return 1;
    }
};

// Cheques 801 and 802 of one write-off (transaction 77) on Caixa's account;
// 803 of another.
const char *kCheques = R"SQL(
UPDATE vorna_fis.empresa SET cidade = 'Rondonópolis' WHERE codigo_empresa = 1;
UPDATE vorna_fin.banco SET digito_impressora_cheque = '07' WHERE codigo_banco = 104;
UPDATE vorna.config_vorna SET marca_impressora_cheque = 'BEMATECH', porta_impressao_cheque = 'COM3';
INSERT INTO vorna_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa, data,
       data_vencimento, codigo_especie_movimento, tipo, valor, documento, nominal) VALUES
  (801, 1, 1, DATE '2026-12-26', DATE '2027-01-10', 'CHE', 'D', 1234.56, '000120', 'Nutrição Cerrado Ltda'),
  (802, 1, 1, DATE '2026-12-26', NULL, 'CHE', 'D', 10.00, '000119', 'Nutrição Cerrado Ltda'),
  (803, 1, 1, DATE '2026-12-26', NULL, 'CHE', 'D', 99.00, '000121', 'Outro');
INSERT INTO vorna_fin.transacao_pagar_efetuada (id_transacao_pagar_efetuada, id_transacao_pagamento,
       sequencial_movimento_bancario, sequencial_titulo_pagar) VALUES
  (1, 77, 801, 7001), (2, 77, 802, 7002), (3, 77, 801, 7003), (4, 78, 803, 7001);
)SQL";

class ChequePagamento : public teste::PagamentoTeste {
public:
    void SetUp() override {
        PagamentoTeste::SetUp();
        teste::Semeia(QString::fromUtf8(kCheques));
        DriversInstalados().bematech = &bematech;
        tela->FormShow(tela);
    }
    void TearDown() override {
        DriversInstalados().bematech = nullptr;
        PagamentoTeste::TearDown();
    }
    Bematech bematech;
};

TEST_F(ChequePagamento, TheMovementsChequeWithTheIssuingCompanysCity) {
    EXPECT_EQ(tela->vParametrizacaoImpressoraCheque.MarcaImpressora, "BEMATECH");
    EXPECT_EQ(tela->vParametrizacaoImpressoraCheque.PortaImpressao, "COM3");
    tela->Impressao_Cheque(801);
    ASSERT_EQ(bematech.chamadas.size(), 2);
    EXPECT_EQ(bematech.chamadas[1], (QByteArrayList{"104", "1.234,56", "Nutri\xe7\xe3o Cerrado Ltda", "Rondon\xf3polis",
                                                    "261226"}));
    // No such movement: nothing at all.
    bematech.chamadas.clear();
    tela->Impressao_Cheque(999);
    EXPECT_TRUE(bematech.chamadas.isEmpty());

    // TSP on its device: the local company's city even with "<Todas>" chosen.
    testpty::Par pty;
    ASSERT_TRUE(pty.Aberto());
    tela->vParametrizacaoImpressoraCheque = {"TSP", pty.nomeEscravo};
    tela->DBLookupComboBox2->SetKeyValue(0);
    tela->Impressao_Cheque(801);
    EXPECT_EQ(pty.Lidos(), QByteArray("\x1b@\x1bmREAL$REAIS$\x1b" "B07\x1bNNutri\xe7\xe3o Cerrado Ltda$\x1b" "CRondon\xf3polis$"
                                      "\x1b" "D261226\x1bv123456$"));
    EXPECT_TRUE(dialogos.Messages().empty());
}

TEST_F(ChequePagamento, AWriteOffsChequesOneAfterTheOther) {
    // A write-off type that prints no cheques, or a movement kind other than
    // a cheque: nothing is asked.
    tela->imprime_cheque_avulso = 0;
    tela->ImprimeChequesTransacao(77, "CHE");
    tela->imprime_cheque_avulso = 1;
    tela->ImprimeChequesTransacao(77, "DEB");
    EXPECT_TRUE(dialogos.Messages().empty());

    // By number: 000119 then 000120 (801 once although it pays two titles).
    tela->ImprimeChequesTransacao(77, "CHE");
    ASSERT_EQ(dialogos.Texts().size(), 2);
    EXPECT_EQ(dialogos.Texts()[0], "Deseja imprimir o Cheque?");
    EXPECT_EQ(dialogos.Texts()[1], QString::fromUtf8("Cheque n°000119 impresso!\rPressione \"OK\" para imprimir o "
                                                     "próximo ou \"Cancelar\" para interromper a impressão."));
    ASSERT_EQ(bematech.chamadas.size(), 4);
    EXPECT_EQ(bematech.chamadas[1].at(1), "10,00");
    EXPECT_EQ(bematech.chamadas[3].at(1), "1.234,56");

    // Cancelar stops after the first; No prints none.
    bematech.chamadas.clear();
    dialogos.ClearMessages();
    dialogos.Answer(ui::mrYes);
    dialogos.Answer(ui::mrCancel);
    tela->ImprimeChequesTransacao(77, "CHE");
    EXPECT_EQ(bematech.chamadas.size(), 2);
    bematech.chamadas.clear();
    dialogos.Answer(ui::mrNo);
    tela->ImprimeChequesTransacao(77, "CHE");
    EXPECT_TRUE(bematech.chamadas.isEmpty());
}

} // namespace
