// The slip-number range warning: the result, and the message shown, at the
// end of the range, near it, with the warning off and without a range.
#include "frame/FrameFixture.h"
#include "slips/runs/U_MensagemNossoNumero.h"

#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

// Bank 8237 with account 8401 "12345-6(COBRANCA)".
class FaixaNossoNumero : public frametest::DataBaseFixture {
protected:
    void SetUp() override {
        DataBaseFixture::SetUp();
        // Rows go from account to agency to bank, the reverse of the inserts below, because each
        // row names the key of the next one up.
        testdb::Exec("DELETE FROM vorna_fin.conta_corrente WHERE sequencial_conta_corrente = 8401");
        testdb::Exec("DELETE FROM vorna_fin.agencia WHERE sequencial_agencia = 8401");
        testdb::Exec("DELETE FROM vorna_fin.banco WHERE codigo_banco = 8237");
        testdb::Exec("INSERT INTO vorna_fin.banco (codigo_banco, nome, tipo_numeracao_boleto, numero_boleto) "
                     "VALUES (8237, 'Bradesco', 'C', 0)");
        testdb::Exec("INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) "
                     "VALUES (8401, 8237, '0057')");
        testdb::Exec("INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, "
                     "codigo_empresa, numero_conta, digito_conta, nome) VALUES (8401, 8401, 1, '12345', '6', 'COBRANCA')");
    }
    // Puts one case into the rows: the last number goes to both the bank and the account, so
    // either counter reads the same whichever numbering kind is set. The range end, warning flag
    // and margin exist on the account alone; a null QVariant for the end stands for no range.
    void Faixa(const QVariant &ultimo, const QVariant &fim, qint64 flag, qint64 resta, const char *tipo = "C") {
        testdb::Exec("UPDATE vorna_fin.banco SET tipo_numeracao_boleto = $1, numero_boleto = $2 WHERE codigo_banco = 8237",
                     {QString(tipo), ultimo});
        testdb::Exec("UPDATE vorna_fin.conta_corrente SET numero_boleto = $1, nosso_numero_fim = $2, "
                     "flag_mensagem = $3, quantidade_resta_msg = $4 WHERE sequencial_conta_corrente = 8401",
                     {ultimo, fim, flag, resta});
    }
};

// The text is compared whole, with bare "\r" as its line break. "Atual" is the number about to be
// used, one above the stored last number: 1999 stored gives 2000 here.
QString Mensagem(const QString &abertura, const QString &meio, qint64 atual, qint64 limite) {
    return abertura + meio + "\rNosso-Número: \r Atual  -> " + QString::number(atual) + "\r Limite -> " +
           QString::number(limite) + "\r\rEntre em contato com o Banco Bradesco, para obter uma nova faixa.";
}

} // namespace

TEST_F(FaixaNossoNumero, FimDaFaixaEAviso) {
    const QString acabou = "da conta corrente 12345-6(COBRANCA) acabou!";
    const QString acabando = "da conta corrente 12345-6(COBRANCA) está acabando!!";
    // Row by row: after 1999 the next number, 2000, still fits, so the end message shows but the
    // result is false; after 2000 the next is 2001, past the limit, hence true. With a margin of
    // 10, 1490 leaves ten numbers and warns, while 1489 leaves eleven and stays silent. Flag 0
    // silences the early warning but not the end message. Kind "B" drops the account from the
    // text.
    struct Caso {
        qint64 ultimo;
        QVariant fim;
        qint64 flag, resta;
        const char *tipo;
        bool resultado;
        QString mensagem;
    } casos[] = {
        {1999, 2000, 0, 0, "C", false, Mensagem("A faixa de nosso-número ", acabou, 2000, 2000)},
        {2000, 2000, 0, 0, "C", true, Mensagem("A faixa de nosso-número ", acabou, 2001, 2000)},
        {1490, 1500, 1, 10, "C", false, Mensagem("A faixa de nosso-número atual ", acabando, 1491, 1500)},
        {1489, 1500, 1, 10, "C", false, {}},
        {1490, 1500, 0, 10, "C", false, {}},
        {1999, QVariant(), 1, 10, "C", false, {}},
        {2000, 2000, 0, 0, "B", true, Mensagem("A faixa de nosso-número ", "acabou!", 2001, 2000)},
        {1495, 1500, 1, 10, "B", false, Mensagem("A faixa de nosso-número atual ", "está acabando!!", 1496, 1500)},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::to_string(c.ultimo) + " " + c.fim.toString().toStdString() + " " + c.tipo);
        Faixa(c.ultimo, c.fim, c.flag, c.resta, c.tipo);
        ui::ScriptedDialogs dialogos;
        QStringList mostradas;
        // Answers whichever form opens, but records the caption of the range message alone.
        dialogos.OnModal = [&](ui::TCustomForm *f) {
            if (auto *m = dynamic_cast<TF_MensagemNossoNumero *>(f)) mostradas << m->lblMensagem->Caption();
            f->SetModalResult(ui::mrOk);
        };
        EXPECT_EQ(VerificaFaixaNossoNumero(8237, 8401), c.resultado);
        // Comparing the whole list also catches a message shown twice, or one where none is due.
        EXPECT_EQ(mostradas, c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
    }
    // No such account: nothing.
    ui::ScriptedDialogs dialogos;
    // The last case left account 8401 within its warning margin, so the silence here comes from
    // the unknown key.
    EXPECT_FALSE(VerificaFaixaNossoNumero(8237, 9999));
    EXPECT_TRUE(dialogos.ModalFormNames.empty());
}
