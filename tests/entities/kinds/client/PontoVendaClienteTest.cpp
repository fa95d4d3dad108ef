// The client record's point-of-sale tab: the export flag of a client never
// exported, pending or integrated, left on, switched off and saved or
// switched off and dropped; the discount that follows the flag; the pending
// exports cancelled with the client's save only; the locked screen.
#include "entities/kinds/client/ClienteFixture.h"
#include "entities/kinds/client/PontoVendaCliente.h"
#include "entities/kinds/client/U_Entidade2_Cliente_ECF.h"

#include "frame/U_Rotinas_Banco.h"
#include "platform/ui/UiTesting.h"

using namespace ui;
using clienteteste::Cliente;
using entidadeteste::Clica;
using entidadeteste::Fecha;

namespace {

const char *const kIntegrado =
    "Este cliente já foi integrado no módulo PDV e esta opção não poderá ser alterada!";

enum class Exportacao { Nunca, Pendente, Integrada };

class PontoVenda : public Cliente {
protected:
    void SetUp() override {
        Cliente::SetUp();
        SemeiaPDV();
    }
    // The module in use, the client table exportable, client 9001 exported
    // with a discount and no history.
    static void SemeiaPDV() {
        for (const char *sql : {"DELETE FROM vorna_pdv.tabela_exportar_ponto_venda",
                                "DELETE FROM vorna_pdv.tabela_exportar", "DELETE FROM vorna_pdv.tabela_base"})
            testdb::Exec(QString::fromUtf8(sql));
        testdb::Exec("DELETE FROM vorna_pdv.parametro_empresa");
        testdb::Exec("INSERT INTO vorna_pdv.parametro_empresa VALUES (1)");
        testdb::Exec("INSERT INTO vorna_pdv.tabela_base VALUES (1, 'VORNA_FIN', 'CLIENTE'),"
                     " (2, 'VORNA_VEN', 'TABELA_PRECO')");
        // exports that are never the client's: another client's, and the
        // row of another table under the same key
        testdb::Exec("INSERT INTO vorna_pdv.tabela_exportar VALUES (11, 1, '9003'), (12, 2, '9001')");
        testdb::Exec("INSERT INTO vorna_pdv.tabela_exportar_ponto_venda VALUES (11, 11, 'P', NULL, NULL),"
                     " (12, 12, 'P', NULL, NULL)");
        testdb::Exec("UPDATE vorna_fin.cliente SET exportar_modulo_pdv = 1, desconto_venda_ecf = 3.5,"
                     " sequencial_situacao_cliente = 1 WHERE codigo_cliente = 9001");
        testdb::Exec("DELETE FROM vorna.parametro_log");
    }
    // Client 9001 as the point of sale holds it; a pending client also has
    // an export cancelled long ago, which keeps its stamp.
    static void Exporta(Exportacao e) {
        if (e == Exportacao::Nunca) return;
        testdb::Exec("INSERT INTO vorna_pdv.tabela_exportar VALUES (1, 1, '9001')");
        testdb::Exec(
            e == Exportacao::Pendente
                ? "INSERT INTO vorna_pdv.tabela_exportar_ponto_venda VALUES (1, 1, 'P', NULL, NULL),"
                  " (2, 1, 'P', TIMESTAMP '2026-01-05 10:00:00', 'OUTRO')"
                : "INSERT INTO vorna_pdv.tabela_exportar_ponto_venda VALUES (1, 1, 'I', NULL, NULL)");
    }
    static int Canceladas() {
        return Conta(
            "SELECT count(*) FROM vorna_pdv.tabela_exportar_ponto_venda WHERE data_cancelamento IS NOT NULL"
            " AND id_tabela_exportar_ponto_venda <> 2");
    }
    static bool DescontoSomenteLeitura(TF_Entidade2_Cliente *f) {
        return f->dbeDescontoVendaECF->Properties()->ReadOnly() &&
               f->dbeDescontoVendaECF->Style()->Color() == clBtnFace;
    }
};

TEST(PontoVendaRegras, TheFlagGoesOffOnlyFromOne) {
    const struct {
        QVariant armazenado, editado;
        bool desliga;
    } casos[] = {
        {1, 0, true},
        {QStringLiteral("1"), QStringLiteral("0"), true},
        {1.0, QVariant(), true},
        {1, 1, false},
        {0, 1, false},
        {QVariant(), 0, false},
        {QVariant(), 1, false},
        {2, 0, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.armazenado.toString().toStdString() + " -> " + c.editado.toString().toStdString());
        EXPECT_EQ(cliente::DesligaPDV(c.armazenado, c.editado), c.desliga);
    }
}

// (never exported, pending, integrated) x (box left on, unticked and saved,
// unticked and dropped on leaving): what is cancelled, what is stored, and
// the discount as the flag leaves it.
TEST_F(PontoVenda, TheFlagAndThePendingExportsByWhatTheClientHas) {
    enum class Acao { Deixa, DesmarcaGrava, DesmarcaSai };
    const struct {
        Exportacao exportacao;
        Acao acao;
    } casos[] = {
        {Exportacao::Nunca, Acao::Deixa},
        {Exportacao::Nunca, Acao::DesmarcaGrava},
        {Exportacao::Nunca, Acao::DesmarcaSai},
        {Exportacao::Pendente, Acao::Deixa},
        {Exportacao::Pendente, Acao::DesmarcaGrava},
        {Exportacao::Pendente, Acao::DesmarcaSai},
        {Exportacao::Integrada, Acao::Deixa},
        {Exportacao::Integrada, Acao::DesmarcaGrava},
        {Exportacao::Integrada, Acao::DesmarcaSai},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(int(c.exportacao) * 10 + int(c.acao));
        SemeiaPDV();
        Exporta(c.exportacao);
        const bool integrado = c.exportacao == Exportacao::Integrada;
        const bool desliga = c.acao != Acao::Deixa && !integrado;
        Abre(
            9001,
            [&](TF_Entidade2_Cliente *f) {
                Preenche(f);
                ASSERT_TRUE(f->tsECF->TabVisible());
                EXPECT_TRUE(f->tsECF->Enabled());
                EXPECT_TRUE(f->chkExportarModuloPDV->Checked());
                EXPECT_FALSE(DescontoSomenteLeitura(f));
                f->PageControl1->SetActivePage(f->tsECF);
                dlg.ClearMessages();
                if (c.acao != Acao::Deixa) user::Click(f->chkExportarModuloPDV);
                // starting to change the box writes nothing
                EXPECT_EQ(Canceladas(), 0);
                if (integrado && c.acao != Acao::Deixa) {
                    ASSERT_EQ(dlg.Messages().size(), 1u);
                    EXPECT_EQ(dlg.Last().text, kIntegrado);
                    EXPECT_EQ(dlg.Last().type, mtWarning);
                    EXPECT_EQ(f->ActiveControl(), f->chkExportarModuloPDV);
                } else {
                    EXPECT_TRUE(dlg.Messages().empty()) << dlg.Texts().join(" | ").toStdString();
                }
                EXPECT_EQ(f->chkExportarModuloPDV->Checked(), !desliga);
                EXPECT_EQ(f->qryCliente->FieldByName("EXPORTAR_MODULO_PDV").AsString(), desliga ? "0" : "1");
                EXPECT_EQ(DescontoSomenteLeitura(f), desliga);
                EXPECT_EQ(f->qryCliente->FieldByName("DESCONTO_VENDA_ECF").AsFloat(), desliga ? 0.0 : 3.5);
                dlg.ClearMessages();
                if (c.acao == Acao::DesmarcaSai) {
                    dlg.Answer(IDNO);
                    EXPECT_TRUE(Fecha(f));
                } else {
                    EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
                }
            },
            false);
        Confirma();
        const bool gravado = desliga && c.acao == Acao::DesmarcaGrava;
        const auto r = testdb::Rows("SELECT exportar_modulo_pdv, desconto_venda_ecf FROM vorna_fin.cliente "
                                    "WHERE codigo_cliente = 9001");
        EXPECT_EQ(r[0][0].toInt(), gravado ? 0 : 1);
        EXPECT_EQ(r[0][1].toDouble(), gravado ? 0.0 : 3.5);
        const bool cancela = gravado && c.exportacao == Exportacao::Pendente;
        EXPECT_EQ(Canceladas(), cancela ? 1 : 0);
        if (cancela) {
            const auto p = testdb::Rows(
                "SELECT usuario_cancelamento, (data_cancelamento > now() - interval '1 hour')::int"
                " FROM vorna_pdv.tabela_exportar_ponto_venda WHERE"
                " id_tabela_exportar_ponto_venda = 1");
            EXPECT_EQ(p[0][0].toString(), UsuarioBanco());
            EXPECT_EQ(p[0][1].toInt(), 1);
        }
        // the export cancelled long ago keeps its stamp
        if (c.exportacao == Exportacao::Pendente)
            EXPECT_EQ(Valor("SELECT usuario_cancelamento FROM vorna_pdv.tabela_exportar_ponto_venda WHERE"
                            " id_tabela_exportar_ponto_venda = 2")
                          .toString(),
                      "OUTRO");
        // the client's history: the two columns changed by the save only
        EXPECT_EQ(
            Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = 'VORNA_FIN.CLIENTE' AND"
                  " chave_tabela = '9001' AND nome_campo IN ('EXPORTAR_MODULO_PDV', 'DESCONTO_VENDA_ECF')"),
            gravado ? 2 : 0);
    }
}

// A save that switches an integrated client's flag off is stopped with the
// warning and writes nothing; a refusal or a failure after the flag's check
// cancels nothing either, and the save that goes through cancels the
// pending export once.
TEST_F(PontoVenda, ThePendingExportsGoWithTheClientsSaveOrNotAtAll) {
    Exporta(Exportacao::Integrada);
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        f->qryCliente->FieldByName("EXPORTAR_MODULO_PDV").SetAsInteger(0);
        dlg.ClearMessages();
        EXPECT_FALSE(Clica(f->B_Grava));
        ASSERT_EQ(dlg.Messages().size(), 1u);
        EXPECT_EQ(dlg.Last().text, kIntegrado);
        EXPECT_TRUE(basecomum::EmEdicao(f->qryCliente.get()));
        EXPECT_EQ(f->ModalResult(), mrNone);
    });
    Confirma();
    EXPECT_EQ(Valor("SELECT exportar_modulo_pdv FROM vorna_fin.cliente WHERE codigo_cliente = 9001").toInt(),
              1);
    EXPECT_EQ(Canceladas(), 0);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log"), 0);

    SemeiaPDV();
    Exporta(Exportacao::Pendente);
    ParametroVenda("obriga_inf_horario_recebimento");
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        user::Click(f->chkExportarModuloPDV);
        ASSERT_EQ(f->qryCliente->FieldByName("EXPORTAR_MODULO_PDV").AsString(), "0");
        // refused by a later check, then by the server
        EXPECT_FALSE(Clica(f->B_Grava));
        EXPECT_EQ(Canceladas(), 0);
        f->qryCliente->FieldByName("HORARIO_RECEBIMENTO").SetAsString("08:00 AS 12:00");
        f->qryCliente->FieldByName("SUFRAMA").SetAsString("123456789012345678901234");
        EXPECT_FALSE(Clica(f->B_Grava));
        EXPECT_EQ(Canceladas(), 0);
        f->qryCliente->FieldByName("SUFRAMA").Clear();
        dlg.ClearMessages();
        EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
    });
    Confirma();
    EXPECT_EQ(Canceladas(), 1);
    EXPECT_EQ(Valor("SELECT exportar_modulo_pdv FROM vorna_fin.cliente WHERE codigo_cliente = 9001").toInt(),
              0);
}

// A new client starts with the flag off and the discount read only; the box
// opens the discount. An inactive entity's client shows the tab locked and
// closing writes nothing.
TEST_F(PontoVenda, NewClientAndLockedScreen) {
    Abre(9003, [&](TF_Entidade2_Cliente *f) {
        ASSERT_EQ(f->qryCliente->State(), data::TDataSetState::dsInsert);
        EXPECT_FALSE(f->chkExportarModuloPDV->Checked());
        EXPECT_TRUE(DescontoSomenteLeitura(f));
        f->PageControl1->SetActivePage(f->tsECF);
        user::Click(f->chkExportarModuloPDV);
        EXPECT_EQ(f->qryCliente->FieldByName("EXPORTAR_MODULO_PDV").AsString(), "1");
        EXPECT_FALSE(DescontoSomenteLeitura(f));
    });

    testdb::Exec(
        "INSERT INTO vorna_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, origem,"
        " exportar_modulo_pdv, desconto_venda_ecf) VALUES (9002, 9002, 'JOSE INATIVO', 'F', 'C', 1, 2)");
    testdb::Exec("INSERT INTO vorna_pdv.tabela_exportar VALUES (1, 1, '9002')");
    testdb::Exec("INSERT INTO vorna_pdv.tabela_exportar_ponto_venda VALUES (1, 1, 'P', NULL, NULL)");
    testdb::Exec("DELETE FROM vorna.parametro_log");
    dlg.ClearMessages();
    Abre(
        9002,
        [&](TF_Entidade2_Cliente *f) {
            ASSERT_FALSE(f->Editavel());
            EXPECT_TRUE(f->tsECF->Enabled());
            EXPECT_FALSE(f->chkExportarModuloPDV->Enabled());
            EXPECT_FALSE(f->dbeDescontoVendaECF->Enabled());
            EXPECT_FALSE(f->cbHorarioRecebimento->Enabled());
            f->PageControl1->SetActivePage(f->tsECF);
            user::Click(f->chkExportarModuloPDV);
            EXPECT_TRUE(f->chkExportarModuloPDV->Checked());
            EXPECT_FALSE(f->GravaCliente());
            EXPECT_TRUE(Fecha(f));
        },
        false);
    Confirma();
    EXPECT_TRUE(dlg.Messages().empty()) << dlg.Texts().join(" | ").toStdString();
    EXPECT_EQ(Canceladas(), 0);
    EXPECT_EQ(Valor("SELECT exportar_modulo_pdv FROM vorna_fin.cliente WHERE codigo_cliente = 9002").toInt(),
              1);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log"), 0);
}

TEST_F(PontoVenda, WithoutThePointOfSaleModuleTheTabIsHidden) {
    testdb::Exec("DELETE FROM vorna_pdv.parametro_empresa");
    Abre(9001, [&](TF_Entidade2_Cliente *f) { EXPECT_FALSE(f->tsECF->TabVisible()); });
}

} // namespace
