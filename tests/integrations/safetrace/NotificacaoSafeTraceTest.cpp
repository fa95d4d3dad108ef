// The traceability sender's settings of a company and the notice written when
// a manifest's sending failed.
#include "integrations/safetrace/U_IntegracaoSafeTrace.h"

#include "frame/FrameFixture.h"
#include "platform/data/Data.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestDb.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using safetrace::ParametrosSafeTrace;

class SafeTraceConfig : public frametest::DataBaseFixture {
protected:
    void SetUp() override {
        for (const char *t : {"vorna.notificacao", "vorna.auto_texto", "vorna.processo_notificacao",
                              "vorna_ven.parametros"})
            testdb::Exec(QString("DELETE FROM %1").arg(t));
        testdb::Exec("INSERT INTO vorna_ven.parametros (codigo_empresa, integra_safe_trace, url_safe_trace,"
                     " usuario_safe_trace, senha_safe_trace, destinatario_safe_trace) VALUES"
                     " (1, 1, ' https://rastreio.exemplo/ws ', 'frigorifico', ' s3nh4 ', 'qualidade@frigorifico.exemplo')");
        DataBaseFixture::SetUp();
    }
    static QString Erro(qint64 empresa) {
        try {
            safetrace::LeParametrosSafeTrace(empresa);
        } catch (const data::Exception &e) {
            return e.Message();
        }
        return "(no failure)";
    }
    static QVariantList Notificacao() {
        return testdb::Rows("SELECT id_processo_notificacao, tipo, remetente, destinatario, assunto, mensagem,"
                            "       enviado, tabela, chave, codigo_empresa, usuario_criacao"
                            "  FROM vorna.notificacao")
            .value(0);
    }
};

TEST_F(SafeTraceConfig, SettingsAreReadTrimmedAndEachMissingOneIsNamed) {
    const ParametrosSafeTrace p = safetrace::LeParametrosSafeTrace(1);
    EXPECT_TRUE(p.integra);
    EXPECT_EQ(p.url, "https://rastreio.exemplo/ws");
    EXPECT_EQ(p.usuario, "frigorifico");
    EXPECT_EQ(p.senha, "s3nh4");
    EXPECT_EQ(p.destinatario, "qualidade@frigorifico.exemplo");
    EXPECT_TRUE(p.idAutoTexto.isNull());
    const struct {
        const char *coluna, *mensagem;
    } casos[] = {
        {"destinatario_safe_trace",
         "O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!"},
        {"senha_safe_trace", "A Senha do webservice não está parametrizado!"},
        {"usuario_safe_trace", "O Usuário do webservice não está parametrizado!"},
        {"url_safe_trace", "URL do webservice não está parametrizado!"},
    };
    // each blanked in turn: the first missing one, in the order of the checks, is named
    for (const auto &c : casos) {
        SCOPED_TRACE(c.coluna);
        testdb::Exec(QString("UPDATE vorna_ven.parametros SET %1 = '  '").arg(c.coluna));
        EXPECT_EQ(Erro(1), QString::fromUtf8(c.mensagem));
    }
    EXPECT_EQ(Erro(2), QString::fromUtf8("URL do webservice não está parametrizado!"));
}

TEST_F(SafeTraceConfig, TheFailureNoticeFollowsTheCompanysAutomaticText) {
    testdb::Exec("INSERT INTO vorna.processo_notificacao VALUES (3, 'Rastreabilidade', 'rastreio@frigorifico.exemplo')");
    testdb::Exec("INSERT INTO vorna.auto_texto VALUES (7, 3, 'Safe Trace: romaneio sem envio',"
                 " 'O romaneio <Sequencial_Romaneio> não foi aceito:')");
    testdb::Exec("UPDATE vorna_ven.parametros SET id_auto_texto_safe_trace = 7");
    const ParametrosSafeTrace p = safetrace::LeParametrosSafeTrace(1);
    ui::ScriptedDialogs dlg;
    EXPECT_TRUE(safetrace::NotificaFalhaSafeTrace(p, 9900, 41, "FALHA: caixa 12 sem lote <SEQUENCIAL_ROMANEIO>"));
    EXPECT_EQ(Notificacao(),
              (QVariantList{"3", "E", "rastreio@frigorifico.exemplo", "qualidade@frigorifico.exemplo",
                            "Safe Trace: romaneio sem envio",
                            QString::fromUtf8("O romaneio 9900 não foi aceito: FALHA: caixa 12 sem lote 9900"), "0",
                            "VORNA_VEN.SAFETRACE", "41", "1", "OPERADOR"}));
    EXPECT_TRUE(dlg.Messages().empty());
}

TEST_F(SafeTraceConfig, WithoutATemplateTheBuiltInNoticeIsWritten) {
    const ParametrosSafeTrace p = safetrace::LeParametrosSafeTrace(1);
    EXPECT_TRUE(safetrace::NotificaFalhaSafeTrace(p, 9900, 41, "Falha de comunicação"));
    const QVariantList n = Notificacao();
    ASSERT_FALSE(n.isEmpty());
    EXPECT_EQ(n[4].toString(), QString::fromUtf8("Falha envio/estrutura Integração Safe Trace"));
    EXPECT_EQ(n[5].toString(), QString::fromUtf8("Falha ao enviar o XML de Integração Safe Trace para o romanenio "
                                                 "9900. Falha de comunicação"));
    EXPECT_FALSE(n[5].toString().contains("s3nh4"));
}

TEST_F(SafeTraceConfig, ANoticeThatCannotBeWrittenIsShownAndTheSendingGoesOn) {
    ParametrosSafeTrace p = safetrace::LeParametrosSafeTrace(1);
    p.empresa = 123456; // no company key of four digits
    ui::ScriptedDialogs dlg;
    EXPECT_FALSE(safetrace::NotificaFalhaSafeTrace(p, 9900, 41, "FALHA"));
    ASSERT_EQ(dlg.Messages().size(), 1u);
    EXPECT_TRUE(dlg.Messages().at(0).text.startsWith(QString::fromUtf8("Erro ao gerar Notificação. Erro: ")))
        << dlg.Messages().at(0).text.toStdString();
    EXPECT_TRUE(Notificacao().isEmpty());
}

} // namespace

namespace {

// One order's stored documents through the stand-in plug-in.
class SafeTracePedido : public SafeTraceConfig {
protected:
    void SetUp() override {
        SafeTraceConfig::SetUp();
        ASSERT_TRUE(pasta.isValid());
        const QString plugin = pasta.filePath("envio.so");
        ASSERT_TRUE(QFile::copy(ERP_SAFETRACE_STAND_IN, plugin));
        QFile::setPermissions(plugin, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        registro = pasta.filePath("chamadas.txt");
        qputenv("ERP_SAFETRACE_PLUGIN", QFile::encodeName(plugin));
        qputenv("SAFETRACE_TESTE_REGISTRO", QFile::encodeName(registro));
        qputenv("SAFETRACE_TESTE_RESPOSTA", "Recebido");
        for (const char *t : {"vorna_ven.safetrace_pedido", "vorna_ven.pedido", "vorna_fin.cliente"})
            testdb::Exec(QString("DELETE FROM %1").arg(t));
        testdb::Exec("INSERT INTO vorna_fin.cliente (codigo_cliente, razao_social, cgc, ativo_safe_trace) VALUES"
                     " (1, 'Casa de Carnes Central', '12345678000190', 1), (2, 'Mercado Boa Compra', '98765432000110', 0)");
        testdb::Exec("INSERT INTO vorna_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente)"
                     " VALUES (501, 501, 1, 1), (502, 502, 1, 2)");
        testdb::Exec("INSERT INTO vorna_ven.safetrace_pedido (id_safetrace_pedido, sequencial_pedido, xml_remessa,"
                     " situacao) VALUES (1, 501, '<romaneio><pedido>501</pedido></romaneio>', 'E'),"
                     " (2, 501, NULL, 'E'), (3, 501, '<romaneio><pedido>501-b</pedido></romaneio>', 'E'),"
                     " (4, 502, '<romaneio><pedido>502</pedido></romaneio>', 'E')");
    }
    void TearDown() override {
        for (const char *v : {"ERP_SAFETRACE_PLUGIN", "SAFETRACE_TESTE_REGISTRO", "SAFETRACE_TESTE_RESPOSTA"})
            qunsetenv(v);
        SafeTraceConfig::TearDown();
    }
    QString Chamadas() const {
        QFile f(registro);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QTemporaryDir pasta;
    QString registro;
};

TEST_F(SafeTracePedido, EachStoredDocumentOfASubscribingClientIsSentOnce) {
    const ParametrosSafeTrace p = safetrace::LeParametrosSafeTrace(1);
    EXPECT_EQ(safetrace::EnviaXMLPedidoSafeTrace(p, 501), "Recebido, Recebido");
    EXPECT_EQ(Chamadas(), "https://rastreio.exemplo/ws\n<romaneio><pedido>501</pedido></romaneio>\nfrigorifico\ns3nh4\n--\n"
                          "https://rastreio.exemplo/ws\n<romaneio><pedido>501-b</pedido></romaneio>\nfrigorifico\ns3nh4\n--\n");
    // a client that does not subscribe, an order without documents: nothing is sent
    EXPECT_EQ(safetrace::EnviaXMLPedidoSafeTrace(p, 502), "");
    EXPECT_EQ(safetrace::EnviaXMLPedidoSafeTrace(p, 999), "");
    EXPECT_EQ(Chamadas().count("--\n"), 2);
}

} // namespace

namespace {

TEST_F(SafeTraceConfig, DocumentsAreStoredOnceAndRewrittenAfterwards) {
    testdb::Exec("DELETE FROM vorna_ven.safetrace_pedido");
    testdb::Exec("DELETE FROM vorna_ven.safetrace");
    safetrace::romaneio r;
    r.pedidos.resize(1);
    r.pedidos[0].numeroPedido = "501";
    const auto linhas = [] {
        return testdb::Rows("SELECT 'R' || sequencial_romaneio, situacao, enviado_manual, usuario_geracao,"
                            "       xml_remessa, data_geracao IS NOT NULL FROM vorna_ven.safetrace"
                            " UNION ALL SELECT 'P' || sequencial_pedido, situacao, enviado_manual, usuario_geracao,"
                            "       xml_remessa, data_geracao IS NOT NULL FROM vorna_ven.safetrace_pedido ORDER BY 1");
    };
    const qint64 id = safetrace::GravaXMLSafeTrace(9900, r);
    EXPECT_EQ(id, testdb::Scalar("SELECT id_safetrace FROM vorna_ven.safetrace").toLongLong());
    EXPECT_EQ(linhas(), (QList<QVariantList>{
                            {"P501", "E", "0", "OPERADOR", safetrace::GeraXMLSafeTrace(r.pedidos[0]), "t"},
                            {"R9900", "E", "0", "OPERADOR", safetrace::GeraXMLSafeTrace(r), "t"},
                        }));
    // a later sending rewrites both rows, whatever their situation
    testdb::Exec("UPDATE vorna_ven.safetrace SET situacao = 'P', usuario_geracao = 'OUTRO'");
    r.pedidos[0].tipoProteina = "BOVINO";
    EXPECT_EQ(safetrace::GravaXMLSafeTrace(9900, r), id);
    const auto depois = linhas();
    ASSERT_EQ(depois.size(), 2);
    EXPECT_TRUE(depois[0][4].toString().contains("<tipoProteina>BOVINO</tipoProteina>"));
    EXPECT_EQ(depois[1][1].toString(), "P");
    EXPECT_EQ(depois[1][3].toString(), "OPERADOR");

    r.pedidos[0].numeroPedido = "5x";
    try {
        safetrace::GravaXMLSafeTrace(9900, r);
        ADD_FAILURE() << "stored";
    } catch (const data::Exception &e) {
        EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8("Erro na gravação do XML de Integração Safe Trace ")))
            << e.Message().toStdString();
    }
}

} // namespace
