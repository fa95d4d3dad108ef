// The certification key of a slip run's slips: stored while the account is in
// certification, compared once it is certified; a divergent slip refused.
#include "frame/FrameFixture.h"
#include "slips/SlipsFixture.h"
#include "slips/runs/U_EdocImpressaoBoleto.h"
#include "slips/runs/U_HomologacaoBoleto.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Account 8501 of bank 341, kind 8501, title 8501; its certification row 8501.
class Homologacao : public frametest::DataBaseFixture {
protected:
    void SetUp() override {
        DataBaseFixture::SetUp();
        // The first four tables are emptied whole, not just of row 8501, because the tests count
        // their rows, and update the certification row, without a WHERE clause.
        for (const char *sql :
             {"DELETE FROM vorna_fin.divergencia_homologacao_boleto", "DELETE FROM vorna_fin.historico_homologacao",
              "DELETE FROM vorna_fin.homologacao_boleto", "DELETE FROM vorna_fin.titulo_receber_boleto",
              "DELETE FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = 8501",
              "DELETE FROM vorna_fin.conta_corrente WHERE sequencial_conta_corrente = 8501",
              "DELETE FROM vorna_fin.agencia WHERE sequencial_agencia = 8501",
              "DELETE FROM vorna_fin.banco WHERE codigo_banco = 341",
              "DELETE FROM vorna_fin.especie_cobranca WHERE id_especie_cobranca = 8501",
              "DELETE FROM vorna_fin.cliente WHERE codigo_cliente = 8501"})
            testdb::Exec(sql);
        testdb::Exec("INSERT INTO vorna_fin.banco (codigo_banco, nome, tipo_numeracao_boleto, numero_boleto) "
                     "VALUES (341, 'Itaú', 'B', 1000)");
        testdb::Exec("INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) "
                     "VALUES (8501, 341, '0057')");
        // The remark holds no "|" on purpose: it becomes one field of the key, which is split on
        // that character.
        testdb::Exec("INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, "
                     "numero_conta, digito_conta, codigo_cedente, carteira, utiliza_observacao_boleto, observacao_boleto) "
                     "VALUES (8501, 8501, 1, '12345', '7', '12345', '109', 1, 'Não receber após o vencimento.')");
        testdb::Exec("INSERT INTO vorna_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco) "
                     "VALUES (8501, 'Cobrança', 'CO', 341)");
        testdb::Exec("INSERT INTO vorna_fin.cliente (codigo_cliente, tipo_pessoa, cgc, razao_social) "
                     "VALUES (8501, 'J', '11222333000181', 'Açougue Central')");
        // The due date is the one Gera passes to GerarBoleto; change both together.
        testdb::Exec("INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, "
                     "numero_titulo, data_emissao, data_vencimento, valor, codigo_banco, id_especie_cobranca, "
                     "sequencial_conta_corrente) VALUES (8501, 1, 8501, 'H1', '2026-12-01', '2026-12-28', 100, 341, "
                     "8501, 8501)");
        // The row ties the kind to the account and leaves homologado and chave_boleto out, so each
        // test starts in certification with no key stored.
        testdb::Exec("INSERT INTO vorna_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, "
                     "sequencial_conta_corrente) VALUES (8501, 8501, 8501)");
        // GerarBoleto is not given the title number; the title goes into list 10 instead. Clearing
        // the list first keeps entries of an earlier test out of the run.
        LimpaClausulaIn(10);
        InsereClausulaIn(10, qint64(8501));
        // Must stay set for the whole test, since the key is enciphered in one run and read back
        // or compared later under the same setting.
        qputenv("ERP_CHAVE_CRIPTOGRAFIA", "chave-da-instalacao-de-teste");
        shell = std::make_unique<slipstest::ShellGravado>();
        tela = std::make_unique<TF_eDocImpressaoBoleto>();
        // With this flag true a refusal reaches the caller as an exception carrying the message,
        // which Gera turns into text; with false the message is shown in a dialog and the run ends
        // in EAbort.
        tela->ImpressaoBoletoPelaTelaTituloReceber = true;
        tela->Imprimir = 0;
    }
    // Undoes SetUp in reverse: the form goes before the shell it was created under, and the base
    // fixture is torn down last.
    void TearDown() override {
        qunsetenv("ERP_CHAVE_CRIPTOGRAFIA");
        tela.reset();
        shell.reset();
        DataBaseFixture::TearDown();
    }
    // The run's message, or "(sem erro)".
    QString Gera() {
        // Only data::Exception becomes a return value; an exception of an unrelated type leaves
        // Gera and fails the test.
        try {
            tela->GerarBoleto("M", "I", 0, QDate(2026, 12, 28), "", true, false, false);
        } catch (const data::Exception &e) {
            return e.Message();
        }
        return "(sem erro)";
    }
    qint64 Conta(const char *sql) { return testdb::Scalar(sql).toLongLong(); }
    // Rows of every session come back, as sessao is not filtered. Tests read the columns by
    // position, 0 being the changed field and 5 the title, so keep the SELECT order.
    QList<QVariantList> Divergencias() {
        return testdb::Rows("SELECT campo_alterado, valor_antigo, valor_novo, sequencial_conta_corrente, "
                            "id_especie_cobranca, sequencial_titulo_receber FROM vorna_fin.divergencia_homologacao_boleto "
                            "ORDER BY campo_alterado");
    }
    std::unique_ptr<slipstest::ShellGravado> shell;
    std::unique_ptr<TF_eDocImpressaoBoleto> tela;
};

} // namespace

// In certification: each slip stores the key (enciphered, the plain one
// readable back), a history row and the warning; the slip is built.
TEST_F(Homologacao, EmHomologacaoGuardaAChave) {
    // Created before the first run so that the run's messages are answered by the script and kept
    // in Texts().
    ui::ScriptedDialogs dialogos;
    EXPECT_EQ(Gera(), "(sem erro)");
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber_boleto"), 1);
    const auto linha = testdb::Rows("SELECT homologado, chave_boleto, versao_chave_boleto, usuario_chave_boleto, "
                                    "data_chave_boleto IS NOT NULL FROM vorna_fin.homologacao_boleto");
    ASSERT_EQ(linha.size(), 1);
    EXPECT_EQ(linha[0][0].toString(), "0");
    // "D" deciphers the stored value, so the checks below see the plain fields.
    const QString plana = CriptografaTexto("D", linha[0][1].toString(), "");
    EXPECT_EQ(SeparaTexto(plana, "|").size(), 58);
    // The bars on both sides show that the remark is a whole field of its own, neither cut nor
    // joined to a neighbour.
    EXPECT_TRUE(plana.contains("|Não receber após o vencimento.|"));
    EXPECT_EQ(linha[0][2].toString(), "1");
    EXPECT_EQ(linha[0][3].toString().toUpper(), "OPERADOR");
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.historico_homologacao WHERE tipo = 'B' AND "
                    "sequencial_titulo_receber = 8501"),
              1);
    EXPECT_TRUE(dialogos.Texts().contains(QString("ATENÇÃO! Conta Corrente em Homologação!")))
        << dialogos.Texts().join(" / ").toStdString();
    EXPECT_FALSE(tela->VDivergenciaHomologacao);
    // A second print rewrites the key and adds a history row.
    EXPECT_EQ(Gera(), "(sem erro)");
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.historico_homologacao"), 2);
}

// Certified: unchanged records nothing; a changed remark is one "Observação"
// row and the slip is refused, in either error mode.
TEST_F(Homologacao, HomologadaComparaERecusaADivergente) {
    ui::ScriptedDialogs dialogos;
    // This run stores the key that the later ones are compared with. Without it the stored key
    // would be empty and the check would end in a count row, not a field row.
    ASSERT_EQ(Gera(), "(sem erro)");
    // From here on a run compares the key where it stored it before.
    testdb::Exec("UPDATE vorna_fin.homologacao_boleto SET homologado = 'S'");
    EXPECT_EQ(Gera(), "(sem erro)");
    EXPECT_TRUE(Divergencias().isEmpty());
    // One slip from the run in certification and one from the certified run.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber_boleto"), 2);

    // The new remark has no "|" either, so both keys have the same number of fields and the
    // difference is found field by field.
    testdb::Exec("UPDATE vorna_fin.conta_corrente SET observacao_boleto = 'Pagável até o vencimento.' "
                 "WHERE sequencial_conta_corrente = 8501");
    const QString mensagem = Gera();
    EXPECT_TRUE(mensagem.contains("Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi "
                                  "alterada!"))
        << mensagem.toStdString();
    EXPECT_TRUE(tela->VDivergenciaHomologacao);
    const auto d = Divergencias();
    ASSERT_EQ(d.size(), 1);
    EXPECT_EQ(d[0][0].toString(), "Observação");
    EXPECT_EQ(d[0][1].toString(), "Não receber após o vencimento.");
    EXPECT_EQ(d[0][2].toString(), "Pagável até o vencimento.");
    EXPECT_EQ(d[0][3].toLongLong(), 8501);
    EXPECT_EQ(d[0][5].toLongLong(), 8501);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber_boleto"), 2); // not built

    // The dialog mode refuses it too, after showing the message.
    tela->ImpressaoBoletoPelaTelaTituloReceber = false;
    // Called directly, with Gera's arguments, because Gera would catch a data::Exception before
    // EXPECT_THROW could see it.
    EXPECT_THROW(tela->GerarBoleto("M", "I", 0, QDate(2026, 12, 28), "", true, false, false), data::EAbort);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber_boleto"), 2);
}

// A "|" in the remark, or an empty stored key: the count row instead of fields.
TEST_F(Homologacao, QuantidadeDeValoresDaChave) {
    ui::ScriptedDialogs dialogos;
    struct Caso {
        const char *preparo;
        const char *antigo, *novo;
    } casos[] = {
        {"UPDATE vorna_fin.conta_corrente SET observacao_boleto = 'Um | dois.' WHERE sequencial_conta_corrente = 8501",
         "57", "58"},
        {"UPDATE vorna_fin.homologacao_boleto SET chave_boleto = NULL", "-1", "57"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.preparo);
        // Puts the account back in certification so that the next Gera stores a fresh key, with
        // the usual remark restored below. The second case thus does not inherit the first one's
        // changes.
        testdb::Exec("UPDATE vorna_fin.homologacao_boleto SET homologado = NULL");
        testdb::Exec("UPDATE vorna_fin.conta_corrente SET observacao_boleto = 'Não receber após o vencimento.' "
                     "WHERE sequencial_conta_corrente = 8501");
        ASSERT_EQ(Gera(), "(sem erro)");
        testdb::Exec("UPDATE vorna_fin.homologacao_boleto SET homologado = 'S'");
        // Has to follow the storing run: applied earlier, the changed remark would be part of the
        // stored key, or the emptied key would be written again.
        testdb::Exec(c.preparo);
        EXPECT_TRUE(Gera().contains("Chave inválida!"));
        const auto d = Divergencias();
        // Holds in the second case too, though the loop never deletes the first case's row: the
        // session's earlier divergences are dropped by the runs themselves.
        ASSERT_EQ(d.size(), 1);
        // The text is printed as hex on failure, so that a difference in the encoding of the
        // accented letters can be seen.
        EXPECT_EQ(d[0][0].toString(), QString("ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE"))
            << d[0][0].toString().toUtf8().toHex().toStdString();
        EXPECT_EQ(d[0][1].toString(), c.antigo);
        EXPECT_EQ(d[0][2].toString(), c.novo);
        EXPECT_TRUE(dialogos.Texts().contains(
            QString("Houve Alteração na quantidade de registro que compõem a chave de homologação!")));
    }
}

// Another session's divergences of the same account are neither emptied nor
// counted by this session's check.
TEST_F(Homologacao, DuasSessoesGuardamAsSuas) {
    ui::ScriptedDialogs dialogos;
    ASSERT_EQ(Gera(), "(sem erro)");
    testdb::Exec("UPDATE vorna_fin.homologacao_boleto SET homologado = 'S'");
    // Account, kind and title are the same as this session's; only sessao tells the row apart.
    testdb::Exec("INSERT INTO vorna_fin.divergencia_homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca, "
                 "sequencial_titulo_receber, campo_alterado, valor_antigo, valor_novo, sessao) "
                 "VALUES (8501, 8501, 8501, 'Carteira', '109', '110', 'outra-sessao')");
    EXPECT_EQ(Gera(), "(sem erro)"); // unchanged here: the other session's row does not stop it
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.divergencia_homologacao_boleto WHERE sessao = 'outra-sessao'"), 1);
    // A row with these three numbers does exist, so the answer is false only because the lookup
    // also goes by session.
    EXPECT_FALSE(ExisteDivergenciaHomologacaoBoleto(8501, 8501, 8501));
}
