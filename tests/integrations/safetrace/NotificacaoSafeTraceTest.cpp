// The traceability sender's settings of a company, the notice written when a
// manifest's sending failed, an order's boxes and slaughter entries (also
// through another unit's database), and the sending of a manifest.
#include "integrations/safetrace/U_IntegracaoSafeTrace.h"

#include "frame/FrameFixture.h"
#include "integrations/safetrace/DadosSafeTrace.h"
#include "platform/data/Data.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestDb.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <functional>

namespace {

using safetrace::ParametrosSafeTrace;

// Gives company 1 a complete set of sender settings and clears the notice tables, so that a test
// can count on the one notice it writes itself. The other fixtures derive from it and add orders
// and manifests on top.
class SafeTraceConfig : public frametest::DataBaseFixture {
protected:
    void SetUp() override {
        for (const char *t : {"vorna.notificacao", "vorna.auto_texto", "vorna.processo_notificacao",
                              "vorna_ven.parametros"})
            testdb::Exec(QString("DELETE FROM %1").arg(t));
        // The address and the password are stored with blanks around them, so a reader that did
        // not trim would fail the first test. No automatic text is named here; a test that wants
        // one sets id_auto_texto_safe_trace afterwards.
        testdb::Exec("INSERT INTO vorna_ven.parametros (codigo_empresa, integra_safe_trace, url_safe_trace,"
                     " usuario_safe_trace, senha_safe_trace, destinatario_safe_trace) VALUES"
                     " (1, 1, ' https://rastreio.exemplo/ws ', 'frigorifico', ' s3nh4 ', 'qualidade@frigorifico.exemplo')");
        DataBaseFixture::SetUp();
    }
    // Turns the outcome of reading the settings into one string, so that success and failure can
    // be compared alike. An exception that is not a data::Exception passes through and fails the
    // test.
    static QString Erro(qint64 empresa) {
        try {
            safetrace::LeParametrosSafeTrace(empresa);
        } catch (const data::Exception &e) {
            return e.Message();
        }
        return "(no failure)";
    }
    // Returns the first notice as a flat row, or an empty list when there is none, because
    // value(0) falls back to a default. Tests index into it, with 4 for the subject and 5 for the
    // message, so the column order must not change.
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
    // The columns stand in the reverse of the order in which the reader checks them. That lets the
    // loop leave earlier columns blank and still expect a new message on each pass.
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
        // The blanks add up, since nothing is restored between passes. After the second pass both
        // the password and the user are blank and the user is named; after the fourth all four are
        // blank and the URL is named. Two spaces count as missing, which follows from the
        // trimming.
        testdb::Exec(QString("UPDATE vorna_ven.parametros SET %1 = '  '").arg(c.coluna));
        EXPECT_EQ(Erro(1), QString::fromUtf8(c.mensagem));
    }
    // Company 2 has no settings row at all. It gets the same message as a company whose URL is
    // blank, not an error of its own.
    EXPECT_EQ(Erro(2), QString::fromUtf8("URL do webservice não está parametrizado!"));
}

TEST_F(SafeTraceConfig, TheFailureNoticeFollowsTheCompanysAutomaticText) {
    // The sender address comes from process 3, which automatic text 7 points to. The recipient
    // still comes from the company's settings.
    testdb::Exec("INSERT INTO vorna.processo_notificacao VALUES (3, 'Rastreabilidade', 'rastreio@frigorifico.exemplo')");
    testdb::Exec("INSERT INTO vorna.auto_texto VALUES (7, 3, 'Safe Trace: romaneio sem envio',"
                 " 'O romaneio <Sequencial_Romaneio> não foi aceito:')");
    // The link has to be set before the settings are read, because the notice takes the template
    // from the struct p.
    testdb::Exec("UPDATE vorna_ven.parametros SET id_auto_texto_safe_trace = 7");
    const ParametrosSafeTrace p = safetrace::LeParametrosSafeTrace(1);
    ui::ScriptedDialogs dlg;
    // The failure text carries the placeholder too, in capitals, while the template writes it in
    // mixed case. Both come out as 9900, so the replacement ignores case and also covers the
    // appended failure text. 9900 is the manifest number, and 41 is the key stored in the notice's
    // chave column.
    EXPECT_TRUE(safetrace::NotificaFalhaSafeTrace(p, 9900, 41, "FALHA: caixa 12 sem lote <SEQUENCIAL_ROMANEIO>"));
    EXPECT_EQ(Notificacao(),
              (QVariantList{"3", "E", "rastreio@frigorifico.exemplo", "qualidade@frigorifico.exemplo",
                            "Safe Trace: romaneio sem envio",
                            QString::fromUtf8("O romaneio 9900 não foi aceito: FALHA: caixa 12 sem lote 9900"), "0",
                            "VORNA_VEN.SAFETRACE", "41", "1", "OPERADOR"}));
    // A notice that was written is silent: the user sees a message only when the writing fails.
    EXPECT_TRUE(dlg.Messages().empty());
}

TEST_F(SafeTraceConfig, WithoutATemplateTheBuiltInNoticeIsWritten) {
    const ParametrosSafeTrace p = safetrace::LeParametrosSafeTrace(1);
    // With idAutoTexto null, the subject and the first sentence come from the code, and the
    // failure text follows the manifest number. No process or template rows exist in this test, so
    // the notice must not depend on them.
    EXPECT_TRUE(safetrace::NotificaFalhaSafeTrace(p, 9900, 41, "Falha de comunicação"));
    const QVariantList n = Notificacao();
    ASSERT_FALSE(n.isEmpty());
    EXPECT_EQ(n[4].toString(), QString::fromUtf8("Falha envio/estrutura Integração Safe Trace"));
    EXPECT_EQ(n[5].toString(), QString::fromUtf8("Falha ao enviar o XML de Integração Safe Trace para o romanenio "
                                                 "9900. Falha de comunicação"));
    // The settings passed in hold the password, and the message is stored and meant for e-mail, so
    // the password must not turn up in it.
    EXPECT_FALSE(n[5].toString().contains("s3nh4"));
}

TEST_F(SafeTraceConfig, ANoticeThatCannotBeWrittenIsShownAndTheSendingGoesOn) {
    ParametrosSafeTrace p = safetrace::LeParametrosSafeTrace(1);
    p.empresa = 123456; // no company key of four digits
    ui::ScriptedDialogs dlg;
    // The failed write is reported by the result false and one dialog, not by an exception. A
    // caller that is already handling a failed sending can therefore carry on with its own error.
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
        // QFile::copy carries over the permissions of its source. They are set outright here, so
        // the copy can be read and executed by everybody and written by its owner alone, whatever
        // mode the built file has.
        QFile::setPermissions(plugin, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        registro = pasta.filePath("chamadas.txt");
        qputenv("ERP_SAFETRACE_PLUGIN", QFile::encodeName(plugin));
        qputenv("SAFETRACE_TESTE_REGISTRO", QFile::encodeName(registro));
        qputenv("SAFETRACE_TESTE_RESPOSTA", "Recebido");
        for (const char *t : {"vorna_ven.safetrace_pedido", "vorna_ven.pedido", "vorna_fin.cliente"})
            testdb::Exec(QString("DELETE FROM %1").arg(t));
        // Client 1 subscribes to the service and client 2 does not. Orders 501 and 502 belong to
        // them in that order, which makes the client the reason why 502 is not sent.
        testdb::Exec("INSERT INTO vorna_fin.cliente (codigo_cliente, razao_social, cgc, ativo_safe_trace) VALUES"
                     " (1, 'Casa de Carnes Central', '12345678000190', 1), (2, 'Mercado Boa Compra', '98765432000110', 0)");
        testdb::Exec("INSERT INTO vorna_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente)"
                     " VALUES (501, 501, 1, 1), (502, 502, 1, 2)");
        // Order 501 gets three rows, the second without a document, so two sendings are expected
        // of it. Order 502 has a document ready, which shows that its client's setting, and not an
        // empty list, keeps it back.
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
    // The folder and its contents are deleted with the fixture object, and GoogleTest creates a
    // new fixture object for each test.
    QTemporaryDir pasta;
    QString registro;
};

TEST_F(SafeTracePedido, EachStoredDocumentOfASubscribingClientIsSentOnce) {
    const ParametrosSafeTrace p = safetrace::LeParametrosSafeTrace(1);
    // The answers come back joined with a comma in the order of the rows. The row whose document
    // is NULL adds neither a call nor an empty answer.
    EXPECT_EQ(safetrace::EnviaXMLPedidoSafeTrace(p, 501), "Recebido, Recebido");
    EXPECT_EQ(Chamadas(), "https://rastreio.exemplo/ws\n<romaneio><pedido>501</pedido></romaneio>\nfrigorifico\ns3nh4\n--\n"
                          "https://rastreio.exemplo/ws\n<romaneio><pedido>501-b</pedido></romaneio>\nfrigorifico\ns3nh4\n--\n");
    // a client that does not subscribe, an order without documents: nothing is sent
    EXPECT_EQ(safetrace::EnviaXMLPedidoSafeTrace(p, 502), "");
    EXPECT_EQ(safetrace::EnviaXMLPedidoSafeTrace(p, 999), "");
    // The log still holds the two calls made for order 501, so an unchanged count of 2 shows that
    // orders 502 and 999 added none.
    EXPECT_EQ(Chamadas().count("--\n"), 2);
}

} // namespace

namespace {

TEST_F(SafeTraceConfig, DocumentsAreStoredOnceAndRewrittenAfterwards) {
    // The base fixture does not clear the two document tables, and this test compares their whole
    // content, so it empties them itself.
    testdb::Exec("DELETE FROM vorna_ven.safetrace_pedido");
    testdb::Exec("DELETE FROM vorna_ven.safetrace");
    safetrace::romaneio r;
    r.pedidos.resize(1);
    r.pedidos[0].numeroPedido = "501";
    // Reads both tables as one list. The prefixes P and R sort the order's row before the
    // manifest's, so index 0 is the order and index 1 the manifest. The generation time is reduced
    // to whether it is set, because its value changes with each run.
    const auto linhas = [] {
        return testdb::Rows("SELECT 'R' || sequencial_romaneio, situacao, enviado_manual, usuario_geracao,"
                            "       xml_remessa, data_geracao IS NOT NULL FROM vorna_ven.safetrace"
                            " UNION ALL SELECT 'P' || sequencial_pedido, situacao, enviado_manual, usuario_geracao,"
                            "       xml_remessa, data_geracao IS NOT NULL FROM vorna_ven.safetrace_pedido ORDER BY 1");
    };
    const qint64 id = safetrace::GravaXMLSafeTrace(9900, r);
    EXPECT_EQ(id, testdb::Scalar("SELECT id_safetrace FROM vorna_ven.safetrace").toLongLong());
    // The same data is stored twice in different cuts: the order's row holds the document of that
    // order alone, and the manifest's row holds the document of the whole manifest.
    EXPECT_EQ(linhas(), (QList<QVariantList>{
                            {"P501", "E", "0", "OPERADOR", safetrace::GeraXMLSafeTrace(r.pedidos[0]), "t"},
                            {"R9900", "E", "0", "OPERADOR", safetrace::GeraXMLSafeTrace(r), "t"},
                        }));
    // a later sending rewrites both rows, whatever their situation
    testdb::Exec("UPDATE vorna_ven.safetrace SET situacao = 'P', usuario_geracao = 'OUTRO'");
    r.pedidos[0].tipoProteina = "BOVINO";
    // The same id comes back, so the second call found the row of manifest 9900 and updated it
    // instead of inserting another.
    EXPECT_EQ(safetrace::GravaXMLSafeTrace(9900, r), id);
    const auto depois = linhas();
    ASSERT_EQ(depois.size(), 2);
    EXPECT_TRUE(depois[0][4].toString().contains("<tipoProteina>BOVINO</tipoProteina>"));
    // Rewriting replaces the document and the user, here OUTRO by OPERADOR, but leaves the
    // situation as it was. A row marked P stays P until something else changes it.
    EXPECT_EQ(depois[1][1].toString(), "P");
    EXPECT_EQ(depois[1][3].toString(), "OPERADOR");

    // The order number is a string in the struct but keys a numeric column, so "5x" cannot be
    // stored. The failure must reach the caller as a data::Exception with the storing step's own
    // prefix.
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

namespace {

// A load manifest of three orders: 501 of a subscribing client, with two
// boxes of one production table that deboned a quarter and re-processed a
// cut of another table; 502 of a client outside the service; 503 of a branch
// of the subscribing client, without boxes.
class SafeTraceRomaneio : public SafeTracePedido {
protected:
    // Box 61 and box 62 come from table 7001. Its production order 70010 deboned batch 71, a
    // quarter of slaughter 41, and batch 72, a cut made in table 7000. Table 7000 deboned batch
    // 73, a quarter of slaughter 42. Tracing order 501 must therefore go one table further back
    // for batch 72 and end with two slaughter entries.
    void SetUp() override {
        SafeTracePedido::SetUp();
        for (const char *t :
             {"vorna_ven.safetrace_pedido", "vorna_ven.safetrace", "vorna_ven.item_pedido_lote", "vorna_ven.item_pedido",
              "vorna_mat.nota_saida", "vorna_pcp.lote_entrada", "vorna_pcp.pesagem_desossa", "vorna_pcp.ordem_producao",
              "vorna_mat.recepcao_produto_item", "vorna_pec.registro_abate", "vorna_pec.lote_abate", "vorna_pec.quarteamento",
              "vorna_pec.pesagem_carcaca", "vorna_pec.acabamento", "vorna_pec.nota_produtor", "vorna_pec.recepcao_gado",
              "vorna_pec.grupo_especie", "vorna_ven.produto_ean", "vorna_ven.familia_produto"})
            testdb::Exec(QString("DELETE FROM %1").arg(t));
        // The statements run in list order. The deletes by key come first because those tables are
        // not emptied as a whole. Client 3 is not subscribed itself, but its cgc_matriz is the
        // CNPJ of client 1, which makes order 503 part of the subscribing group. The update
        // without a WHERE then puts all three orders on manifest 9900.
        for (const char *sql : {
                 "DELETE FROM vorna_ven.produto WHERE codigo_produto IN (10, 11, 20, 21)",
                 "DELETE FROM vorna_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 951",
                 "DELETE FROM vorna_pec.propriedade_rural WHERE id_propriedade_rural = 961",
                 "DELETE FROM vorna_ven.entidade WHERE id_entidade = 971",
                 "DELETE FROM vorna_fin.cep WHERE cep = '78000-000'",
                 "DELETE FROM vorna_fin.cidade WHERE id_cidade = 5103403",
                 "INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, cnpj, uf, cidade, sif)"
                 " VALUES (1, 'Frigorífico Modelo Ltda', '11222333000181', 'MT', 'Várzea Grande', '1234')"
                 " ON CONFLICT (codigo_empresa) DO UPDATE SET razao_social = EXCLUDED.razao_social,"
                 " cnpj = EXCLUDED.cnpj, uf = EXCLUDED.uf, cidade = EXCLUDED.cidade, sif = EXCLUDED.sif",
                 "INSERT INTO vorna_fin.cliente (codigo_cliente, razao_social, cgc, cgc_matriz, ativo_safe_trace)"
                 " VALUES (3, 'Casa de Carnes Central - Filial', '12345678000270', '12345678000190', 0)",
                 "INSERT INTO vorna_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente)"
                 " VALUES (503, 503, 1, 3)",
                 "UPDATE vorna_ven.pedido SET sequencial_romaneio = 9900",
                 "INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, nota_saida)"
                 " VALUES (8801, 501, 88120), (8802, 501, 88121)",
                 "INSERT INTO vorna_ven.familia_produto VALUES (1, 'TRASEIRO'), (2, 'DIANTEIRO')",
                 "INSERT INTO vorna_ven.produto (codigo_produto, descricao, codigo_barra, id_familia_produto) VALUES"
                 " (10, 'PICANHA BOVINA RESFRIADA EMBALADA A VACUO', '7890000000019', NULL),"
                 " (11, 'MAMINHA', '7890000000026999', NULL), (20, 'TRASEIRO ESPECIAL', NULL, 1),"
                 " (21, 'DIANTEIRO', NULL, 2)",
                 "INSERT INTO vorna_ven.produto_ean VALUES (1, 10, '13', '7891234567895'), (2, 11, '13', '7899999999999'),"
                 " (1, 11, '14', '17899999999996')",
                 "INSERT INTO vorna_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, codigo_produto)"
                 " VALUES (5011, 501, 10), (5012, 501, 11)",
                 "INSERT INTO vorna_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, data_abate, codigo_sif) VALUES"
                 " (51, NULL, '2026-12-15', '5555'), (70010, 7001, NULL, NULL), (70000, 7000, NULL, NULL)",
                 "INSERT INTO vorna_mat.recepcao_produto_item (id_recepcao_produto_item, id_recepcao_produto, data_abate,"
                 " codigo_sif) VALUES (52, 1, '2026-12-14', '6666')",
                 "INSERT INTO vorna_pcp.lote_entrada (id_lote_entrada, codigo_produto, numero_caixa, palete_expedicao,"
                 " codigo_sif, data_abate, data_producao, id_ordem_producao, id_recepcao_produto_item, id_tabela_pcp,"
                 " id_quarteamento) VALUES"
                 " (61, 10, 'CX-000000000000061', 'PL7', '1234', '2026-12-18', '2026-12-20 06:30', 51, NULL, 7001, NULL),"
                 " (62, 11, 'CX62', NULL, '1235', NULL, '2026-12-20 07:00', NULL, 52, 7001, NULL),"
                 " (71, 20, NULL, NULL, '1234', NULL, NULL, NULL, NULL, NULL, 91),"
                 " (72, 22, NULL, NULL, '1234', NULL, NULL, NULL, NULL, 7000, NULL),"
                 " (73, 21, NULL, NULL, '1234', NULL, NULL, NULL, NULL, NULL, 92)",
                 "INSERT INTO vorna_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote_entrada,"
                 " peso) VALUES (1, 5011, 61, 1234.5), (2, 5012, 62, 10.0005)",
                 "INSERT INTO vorna_pcp.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, id_lote_entrada, data_desossa)"
                 " VALUES (801, 70010, 71, '2026-12-19 05:00'), (802, 70010, 72, '2026-12-19 05:10'),"
                 " (803, 70000, 73, '2026-12-18 22:00')",
                 "INSERT INTO vorna_pec.quarteamento VALUES (91, 41, 1), (92, 42, 2)",
                 "INSERT INTO vorna_pec.registro_abate VALUES (41, 31, 17, 'M', 4, 1), (42, 31, 18, 'F', 2, 1)",
                 "INSERT INTO vorna_pec.acabamento VALUES (3, 'Mediana')",
                 "INSERT INTO vorna_pec.pesagem_carcaca VALUES (41, 130.25, 129.75, 3), (42, 110, 111.5, NULL)",
                 "INSERT INTO vorna_pec.lote_abate (id_lote_abate, data, sequencia, id_ordem_compra_gado)"
                 " VALUES (31, '2026-12-17', 5, 951)",
                 "INSERT INTO vorna_pec.ordem_compra_gado (id_ordem_compra_gado, id_entidade_proprietario,"
                 " id_propriedade_rural) VALUES (951, 971, 961)",
                 "INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome)"
                 " VALUES (971, 971, 'F', '123.456.789-09', 'José da Silva')",
                 "INSERT INTO vorna_pec.propriedade_rural (id_propriedade_rural, descricao, cep, nirf, numero_car)"
                 " VALUES (961, 'Fazenda Santa Luzia', '78000-000', '1234567-8', 'MT-5107925-0A1B')",
                 "INSERT INTO vorna_fin.cidade (id_cidade, codigo, descricao, uf, latitude, longitude)"
                 " VALUES (5103403, 5103403, 'Cuiabá', 'MT', '-15.601', '-56.097')",
                 "INSERT INTO vorna_fin.cep (cep, codigo_cidade) VALUES ('78000-000', 5103403)",
                 "INSERT INTO vorna_pec.nota_produtor VALUES (951, 300), (951, 305)",
                 "INSERT INTO vorna_pec.grupo_especie VALUES (1, 'BOVINO')",
                 "INSERT INTO vorna_pec.recepcao_gado VALUES (1, 951, 700001, 1), (2, 951, 700009, 1)",
             })
            testdb::Exec(QString::fromUtf8(sql));
    }
    // The failure of a sending of manifest 9900, or "(no failure)".
    static QString Envia(QString &xml) {
        try {
            // The string xml is filled by reference, so a test can look at it after a failure too
            // and see whether the call touched it.
            safetrace::EnviarRomaneioSafeTrace(xml, true, 1, 9900);
        } catch (const data::Exception &e) {
            return e.Message();
        }
        return "(no failure)";
    }
    // The sending time is checked only for being set. Without a manifest row the list is empty,
    // and its value(0) reads as an empty string.
    static QVariantList Situacao() {
        return testdb::Rows("SELECT situacao, data_envio IS NOT NULL, usuario_envio FROM vorna_ven.safetrace").value(0);
    }
    static int Notificacoes() { return testdb::Scalar("SELECT COUNT(*) FROM vorna.notificacao").toInt(); }
};

// Kept apart from Pedido501 because the declaration opens a document just once: the order's text
// is compared with it when the order stands alone, and searched for without it inside a manifest.
const char *const kDeclaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// The order 501 as the service takes it.
QString Pedido501() {
    // The tail shared by both entries, closing tag included. Farm 961 has no CNPJ of its own, so
    // the owner's CPF stands in with its punctuation removed. Of the producer's notes 300 and 305
    // and the permits 700001 and 700009, the higher one is expected. The town is reached through
    // the farm's postal code.
    const QString propriedade =
        "<sifFrigorifico>1234</sifFrigorifico><razaosocialFrigorifico>Frigorífico Modelo Ltda"
        "</razaosocialFrigorifico><cnpjFrigorifico>11222333000181</cnpjFrigorifico><ufFrigorifico>MT</ufFrigorifico>"
        "<municipioFrigorifico>Várzea Grande</municipioFrigorifico><nomePropriedade>Fazenda Santa Luzia"
        "</nomePropriedade><razaoSocialPropriedade>José da Silva</razaoSocialPropriedade><cnpjPropriedade>"
        "12345678909</cnpjPropriedade><ufPropriedade>MT</ufPropriedade><nirfPropriedade>1234567-8</nirfPropriedade>"
        "<municipioPropriedade>Cuiabá</municipioPropriedade><latitudePropriedade>-15.601</latitudePropriedade>"
        "<longitudePropriedade>-56.097</longitudePropriedade><CAR>MT-5107925-0A1B</CAR><codPropriedade>961"
        "</codPropriedade><nfPropriedade>305</nfPropriedade><GTA>700009</GTA><sifDesossa>1234</sifDesossa></entrada>";
    // the re-processed cut: numbered by the table that deboned its quarter
    const QString recorte =
        "<entrada><codigoArquivo>1</codigoArquivo><numeroPedido>7000</numeroPedido><dataAbate>2026-12-17 00:00:00 UTC"
        "</dataAbate><loteAbate>5</loteAbate><sequencialAbateLote>18</sequencialAbateLote><sexo>F</sexo><idBanda>2"
        "</idBanda><qtdeDentes>2</qtdeDentes><acabamento/><pesoCarcacaQuente>111.500</pesoCarcacaQuente><dataDesossa>"
        "2026-12-18 22:00:00 UTC</dataDesossa><loteDesossa>803</loteDesossa><nomeQuarto>DIANTEIRO</nomeQuarto>" +
        propriedade;
    // The carcass weight follows the half the quarter came from. Slaughter 41 weighed 130.25 and
    // 129.75, and quarter 91 is of half 1, so 130.250 is expected; quarter 92 is of half 2 and
    // takes the second weight of slaughter 42, 111.500.
    const QString local =
        "<entrada><codigoArquivo>1</codigoArquivo><numeroPedido>7001</numeroPedido><dataAbate>2026-12-17 00:00:00 UTC"
        "</dataAbate><loteAbate>5</loteAbate><sequencialAbateLote>17</sequencialAbateLote><sexo>M</sexo><idBanda>1"
        "</idBanda><qtdeDentes>4</qtdeDentes><acabamento>Mediana</acabamento><pesoCarcacaQuente>130.250"
        "</pesoCarcacaQuente><dataDesossa>2026-12-19 05:00:00 UTC</dataDesossa><loteDesossa>801</loteDesossa>"
        "<nomeQuarto>TRASEIRO</nomeQuarto>" +
        propriedade;
    // The values are chosen at the limits of the format. The box number is cut to 15 characters,
    // and 10.0005 is rounded to 10.001. Product 10 uses its EAN row numbered 1 of type 13. Product
    // 11 has a type 13 row numbered 2 and a type 14 row numbered 1, neither of which fits, so its
    // own bar code is cut to 13 digits. Of the two invoices, 88120 is taken.
    const QString caixas =
        "<caixa><codigoArquivo>2</codigoArquivo><numeroPedido>501</numeroPedido><codigoProduto>7891234567895"
        "</codigoProduto><nomeProduto>PICANHA BOVINA RESFRIADA</nomeProduto><pesoLiquidoProduto>1,234.500"
        "</pesoLiquidoProduto><idCaixa>CX-000000000000</idCaixa><dataDesossa>2026-12-20 06:30:00 UTC</dataDesossa>"
        "<loteDesossa><inter>2026-12-18 UTC</inter></loteDesossa><sifFrigorifico>1234</sifFrigorifico><numeroNota>"
        "88120</numeroNota><palete>PL7</palete><cnpjDestino>12345678000190</cnpjDestino></caixa>"
        "<caixa><codigoArquivo>2</codigoArquivo><numeroPedido>501</numeroPedido><codigoProduto>7890000000026"
        "</codigoProduto><nomeProduto>MAMINHA</nomeProduto><pesoLiquidoProduto>10.001</pesoLiquidoProduto><idCaixa>"
        "CX62</idCaixa><dataDesossa>2026-12-20 07:00:00 UTC</dataDesossa><loteDesossa><inter/></loteDesossa>"
        "<sifFrigorifico>1235</sifFrigorifico><numeroNota>88120</numeroNota><palete/><cnpjDestino>12345678000190"
        "</cnpjDestino></caixa>";
    // The entry of table 7000 stands before that of table 7001, and the comparison is by text, so
    // the order of entries, boxes and elements is part of what is checked.
    return "<pedido><tipoProteina>BOVINO</tipoProteina><numeroPedido>501</numeroPedido><emailRetorno>"
           "qualidade@frigorifico.exemplo</emailRetorno><sifFrigorifico>1234</sifFrigorifico><siglaWebService>"
           "SAFETRACE</siglaWebService><entradas>" +
           recorte + local + "</entradas><caixas>" + caixas + "</caixas></pedido>";
}

TEST_F(SafeTraceRomaneio, AnOrdersBoxesAndTheSlaughterBehindThem) {
    const safetrace::ParametrosSafeTrace p = safetrace::LeParametrosSafeTrace(1);
    EXPECT_EQ(safetrace::GeraXMLSafeTrace(safetrace::MontaPedidoSafeTrace(p, 501)), kDeclaracao + Pedido501());
    // an order without boxes: its own fields and empty lists
    EXPECT_EQ(safetrace::GeraXMLSafeTrace(safetrace::MontaPedidoSafeTrace(p, 503)),
              QString(kDeclaracao) + "<pedido><tipoProteina/><numeroPedido>503</numeroPedido><emailRetorno>"
                                     "qualidade@frigorifico.exemplo</emailRetorno><sifFrigorifico>1234"
                                     "</sifFrigorifico><siglaWebService>SAFETRACE</siglaWebService><entradas/>"
                                     "<caixas/></pedido>");
}

TEST_F(SafeTraceRomaneio, WithoutSlaughterRecordsABoxsDatesComeFromItsRawMaterial) {
    const safetrace::ParametrosSafeTrace p = safetrace::LeParametrosSafeTrace(1);
    // Builds the order anew on each call, so it sees the rows as they are at that moment. A box
    // without a loteDesossa would show as a dash, which keeps it apart from one whose date is
    // merely empty.
    const auto lotes = [&] {
        QStringList l;
        for (const safetrace::caixa &c : safetrace::MontaPedidoSafeTrace(p, 501).caixas)
            l << c.loteDesossa.value_or(safetrace::loteDesossa{"-"}).inter + " " + c.sifFrigorifico;
        return l;
    };
    // While slaughter records exist, a box uses the date and SIF of its own batch alone. Box 62
    // has no slaughter date, and its reception item's date is not borrowed.
    EXPECT_EQ(lotes(), (QStringList{"2026-12-18 UTC 1234", " 1235"}));
    testdb::Exec("DELETE FROM vorna_pec.registro_abate");
    // the batch's date, else its production order's or reception item's; their SIF
    EXPECT_EQ(lotes(), (QStringList{"2026-12-18 UTC 5555", "2026-12-14 UTC 6666"}));
    testdb::Exec("UPDATE vorna_pcp.lote_entrada SET data_abate = NULL WHERE id_lote_entrada = 61");
    // Box 61 has now lost its own date and falls back to that of production order 51. The SIF
    // already came from there in the step before, when the batch still had a date.
    EXPECT_EQ(lotes().value(0), "2026-12-15 UTC 5555");
    EXPECT_TRUE(safetrace::MontaPedidoSafeTrace(p, 501).entradas.empty());
}

TEST_F(SafeTraceRomaneio, EachOrderOfTheClientGroupIsBuiltStoredAndSent) {
    QString xml;
    EXPECT_EQ(Envia(xml), "(no failure)");
    // 501 and its group's 503, each built as a manifest of its own; 502 left out
    EXPECT_EQ(Chamadas().count("--\n"), 2);
    EXPECT_TRUE(Chamadas().contains(Pedido501()));
    EXPECT_TRUE(xml.contains("<numeroPedido>503</numeroPedido>"));
    EXPECT_TRUE(xml.contains("<pedidos><pedido>"));
    EXPECT_EQ(testdb::Rows("SELECT sequencial_pedido, situacao FROM vorna_ven.safetrace_pedido ORDER BY 1"),
              (QList<QVariantList>{{"501", "E"}, {"503", "E"}}));
    // The document handed back to the caller is the very text stored in the manifest's row.
    EXPECT_EQ(testdb::Scalar("SELECT xml_remessa FROM vorna_ven.safetrace").toString(), xml);
    EXPECT_EQ(Situacao(), (QVariantList{"E", "t", "OPERADOR"}));
    EXPECT_EQ(Notificacoes(), 0);
}

TEST_F(SafeTraceRomaneio, AFailureStopsTheManifestMarksItPendingAndNotifies) {
    const struct {
        const char *nome;
        std::function<void()> prepara;
        QString erro;
        int chamadas;
    } casos[] = {
        {"the service's answer", [] { qputenv("SAFETRACE_TESTE_RESPOSTA", "Falha: caixa sem lote"); },
         "Falha no envio do XML. Erro: Falha: caixa sem lote Pedido: 501", 1},
        // the password the answer repeats reaches neither the message nor the e-mail
        {"an answer that echoes the password", [] { qputenv("SAFETRACE_TESTE_RESPOSTA", "<eco>"); },
         "Falha no envio do XML. Erro: FALHA: credencial frigorifico/**** recusada Pedido: 501", 1},
        {"an answer too large", [] { qputenv("SAFETRACE_TESTE_RESPOSTA_BYTES", QByteArray::number(50 << 20)); },
         QString::fromUtf8("Falha no envio do XML. Erro: Falha na comunicação com o WebService Safe Trace (resposta "
                           "acima do tamanho máximo de 1048576 bytes)"),
         1},
        {"no plug-in", [] { qunsetenv("ERP_SAFETRACE_PLUGIN"); },
         QString::fromUtf8("Falha no envio do XML. Erro: DLLSafeTrace não localizada na raiz da aplicação! Por "
                           "favor verifique."),
         0},
        // changes the data: last
        {"a bar code that is no number",
         [] {
             // Product 10 would otherwise take its code from its EAN row, and the bar code set in
             // the next statement would not be read.
             testdb::Exec("DELETE FROM vorna_ven.produto_ean");
             testdb::Exec("UPDATE vorna_ven.produto SET codigo_barra = '78900A' WHERE codigo_produto = 10");
         },
         QString::fromUtf8("Falha no envio do XML. Erro: Erro na geração dos dados de Integração Safe Trace: "
                           "'78900A' não é um valor inteiro válido"),
         0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // The plug-in and the answer are put back on each pass because a case before may have
        // removed or changed them. The log is deleted as well, so the count of calls starts at
        // zero.
        qputenv("ERP_SAFETRACE_PLUGIN", QFile::encodeName(pasta.filePath("envio.so")));
        qputenv("SAFETRACE_TESTE_RESPOSTA", "Recebido");
        QFile::remove(registro);
        for (const char *t : {"vorna_ven.safetrace", "vorna_ven.safetrace_pedido", "vorna.notificacao"})
            testdb::Exec(QString("DELETE FROM %1").arg(t));
        // a manifest sent before
        testdb::Exec("INSERT INTO vorna_ven.safetrace (id_safetrace, sequencial_romaneio, situacao)"
                     " VALUES (41, 9900, 'E')");
        ui::ScriptedDialogs dlg;
        // Runs after the defaults are restored, so that a case changes just its own condition.
        c.prepara();
        QString xml;
        const QString erro = Envia(xml);
        // Neither the top of the loop nor TearDown resets this variable. Left set, it would make
        // the next case receive the oversized answer too.
        qunsetenv("SAFETRACE_TESTE_RESPOSTA_BYTES");
        EXPECT_EQ(erro, c.erro);
        EXPECT_EQ(Chamadas().count("--\n"), c.chamadas);
        EXPECT_EQ(Situacao().value(0).toString(), "P");
        // The notice points to row 41, which existed before the sending, so the manifest's row was
        // reused. That holds also for the bar code case, which fails while the data is being
        // built.
        EXPECT_EQ(testdb::Rows("SELECT tabela, chave FROM vorna.notificacao"),
                  (QList<QVariantList>{{"VORNA_VEN.SAFETRACE", "41"}}));
        const QString senha = "s3nh4";
        // The error text and the stored message are checked separately, since the answer travels
        // to both. The case that matters is the one whose answer repeats the credentials, where
        // the password is replaced by asterisks.
        EXPECT_FALSE(erro.contains(senha));
        EXPECT_FALSE(testdb::Scalar("SELECT mensagem FROM vorna.notificacao").toString().contains(senha));
        EXPECT_TRUE(dlg.Messages().empty());
    }
}

TEST_F(SafeTraceRomaneio, ACompanyThatDoesNotSendOrLacksASettingStoresNothing) {
    QString xml = "antes";
    // The URL is removed along with the switch to show that a company that does not send is left
    // alone before its settings are checked. Once the switch is back on, the same NULL is
    // reported.
    testdb::Exec("UPDATE vorna_ven.parametros SET integra_safe_trace = 0, url_safe_trace = NULL");
    EXPECT_EQ(Envia(xml), "(no failure)");
    EXPECT_EQ(xml, "antes");
    testdb::Exec("UPDATE vorna_ven.parametros SET integra_safe_trace = 1");
    EXPECT_EQ(Envia(xml), QString::fromUtf8("URL do webservice não está parametrizado!"));
    // Counts cannot be negative, so a sum of zero means that all three tables are empty. Unlike a
    // failed sending, a missing setting writes no notice.
    EXPECT_EQ(testdb::Scalar("SELECT COUNT(*) FROM vorna_ven.safetrace").toInt() +
                  testdb::Scalar("SELECT COUNT(*) FROM vorna_ven.safetrace_pedido").toInt() + Notificacoes(),
              0);
    EXPECT_TRUE(Chamadas().isEmpty());
}

} // namespace

namespace {

// Runs statements on a connection of the cluster; the first error fails the test.
void ExecEm(const QString &conninfo, const QStringList &sqls) {
    PGconn *c = PQconnectdb(conninfo.toUtf8().constData());
    ASSERT_EQ(PQstatus(c), CONNECTION_OK) << PQerrorMessage(c);
    for (const QString &sql : sqls) {
        // Each statement is sent by itself and so commits by itself. PostgreSQL refuses CREATE
        // DATABASE and DROP DATABASE inside a transaction block, and several statements in one
        // string would form one.
        PGresult *r = PQexec(c, sql.toUtf8().constData());
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
        // Recorded with EXPECT so that the function goes on to release the result and close the
        // connection; the break below then skips the statements that build on the failed one.
        EXPECT_TRUE(ok) << sql.toStdString() << ": " << PQerrorMessage(c);
        PQclear(r);
        if (!ok) break;
    }
    PQfinish(c);
}

// A batch deboned in table 7001 came from the southern unit, whose slaughter
// records live in its own database, read through a foreign server.
TEST_F(SafeTraceRomaneio, ABatchFromAnotherUnitIsTracedThroughItsDatabase) {
    const QString unidade = testdb::Name() + "_unidade";
    // Options of the foreign server. The host and port are added only when the environment names
    // them, so that the link leads to the same cluster the tests use; otherwise the defaults of
    // postgres_fdw apply.
    const QString opcoes = [] {
        const auto env = QProcessEnvironment::systemEnvironment();
        QStringList o{QString("dbname '%1'").arg(testdb::Name() + "_unidade")};
        if (env.contains("PGHOST")) o << QString("host '%1'").arg(env.value("PGHOST"));
        if (env.contains("PGPORT")) o << QString("port '%1'").arg(env.value("PGPORT"));
        return o.join(", ");
    }();
    const QString superusuario = testdb::ConnectionString("postgres");
    // The target database is switched by replacing text in the connection string, which depends on
    // the exact form dbname='...'. If that form changed, the string would stay as it is and the
    // statements would run in the test's own database. FORCE ends sessions that an interrupted run
    // may have left on the old copy.
    ExecEm(QString(superusuario).replace("dbname='" + testdb::Name() + "'", "dbname='postgres'"),
           {QString("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(unidade),
            QString("CREATE DATABASE \"%1\" TEMPLATE \"%2\" OWNER vorna")
                .arg(unidade, qEnvironmentVariable("ERP_TEST_TEMPLATE", "erp_template"))});
    // Runs on every way out of the test body, a failed assertion included. The server lives in the
    // test's own database and would still be there for the next test; CASCADE takes along what
    // depends on it, such as the user mapping.
    const auto limpa = qScopeGuard([&] {
        ExecEm(superusuario, {"DROP SERVER IF EXISTS unidade_sul CASCADE"});
        testdb::Drop(unidade);
    });
    // These rows go into the unit's database, and quarter 93 and slaughter 43 exist nowhere else,
    // so an entry showing them must have come through the link. Farm 962 has a CNPJ and its cattle
    // order names no owner, which is the opposite of the local farm.
    ExecEm(QString(testdb::ConnectionString("vorna")).replace("dbname='" + testdb::Name() + "'",
                                                            "dbname='" + unidade + "'"),
           {"INSERT INTO vorna_pec.quarteamento VALUES (93, 43, 1)",
            "INSERT INTO vorna_pec.registro_abate VALUES (43, 32, 9, 'M', 6, 2)",
            "INSERT INTO vorna_pec.pesagem_carcaca VALUES (43, 140.5, 141, NULL)",
            "INSERT INTO vorna_pec.lote_abate (id_lote_abate, data, sequencia, id_ordem_compra_gado)"
            " VALUES (32, '2026-12-10', 2, 952)",
            "INSERT INTO vorna_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural) VALUES (952, 962)",
            "INSERT INTO vorna_pec.propriedade_rural (id_propriedade_rural, descricao, cnpj_propriedade)"
            " VALUES (962, 'Agropecuária Campo Bom', '12.345.678/0001-90')",
            "INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, cnpj, uf, cidade, sif)"
            " VALUES (2, 'Frigorífico Sul S.A.', '44555666000101', 'RS', 'Bagé', '4321')"});
    // The order matters: the server needs the extension, and the mapping and the grant need the
    // server. Only a superuser may set password_required to false, which lets vorna connect
    // without a password, so this runs on the superuser's connection.
    ExecEm(superusuario,
           {"CREATE EXTENSION IF NOT EXISTS postgres_fdw",
            QString("CREATE SERVER unidade_sul FOREIGN DATA WRAPPER postgres_fdw OPTIONS (%1)").arg(opcoes),
            "CREATE USER MAPPING FOR PUBLIC SERVER unidade_sul OPTIONS (user 'vorna', password_required 'false')",
            "GRANT USAGE ON FOREIGN SERVER unidade_sul TO vorna"});
    testdb::Exec("SELECT vorna.importa_vinculo_unidade('unidade_sul')");
    // Batch 74 is weighed under production order 70010, that is in table 7001, which puts it
    // behind the boxes of order 501. The row in consistencia_recebimento ties it to unit 2, whose
    // dblink names the server to read from.
    for (const char *sql :
         {"INSERT INTO vorna.unidade VALUES (2, 'Unidade Sul', 'unidade_sul') ON CONFLICT (codigo_empresa) DO UPDATE"
          " SET dblink = EXCLUDED.dblink",
          "INSERT INTO vorna_pcp.lote_entrada (id_lote_entrada, codigo_produto, codigo_sif, id_quarteamento)"
          " VALUES (74, 20, '4321', 93)",
          "INSERT INTO vorna_pcp.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, id_lote_entrada, data_desossa)"
          " VALUES (804, 70010, 74, '2026-12-12 04:00')",
          "INSERT INTO vorna_pcp.consistencia_recebimento VALUES (1, 74, 2)"})
        testdb::Exec(sql);
    const safetrace::ParametrosSafeTrace p = safetrace::LeParametrosSafeTrace(1);
    QStringList linhas;
    // Joins the fields that tell the sources apart into one line per entry. An entry without a
    // CNPJ would show 0.
    for (const safetrace::entrada &e : safetrace::MontaPedidoSafeTrace(p, 501).entradas)
        linhas << QStringList{e.numeroPedido,      e.sequencialAbateLote, e.idBanda,
                              e.pesoCarcacaQuente, e.loteDesossa,        e.sifFrigorifico,
                              e.razaosocialFrigorifico, e.razaoSocialPropriedade,
                              QString::number(e.cnpjPropriedade.value_or(0))}
                      .join('|');
    // The entries come by table and then by weighing: 7000 with 803, 7001 with 801, 7001 with 804.
    // The third takes its farm's own name and CNPJ, while the local two show the owner's, and its
    // weight 140.500 is the first half's of 140.5 and 141.
    EXPECT_EQ(linhas, (QStringList{
                          QString::fromUtf8("7000|18|2|111.500|803|1234|Frigorífico Modelo Ltda|José da Silva|12345678909"),
                          QString::fromUtf8("7001|17|1|130.250|801|1234|Frigorífico Modelo Ltda|José da Silva|12345678909"),
                          // the unit's own slaughter, company and farm (a farm with a CNPJ of its own)
                          QString::fromUtf8("7001|9|1|140.500|804|4321|Frigorífico Sul S.A.|Agropecuária Campo Bom|"
                                            "12345678000190"),
                      }));

    // a unit naming anything but a foreign server of this database is refused
    for (const char *nome : {"unidade_norte", "unidade_sul_vorna_pec\" CASCADE; --"}) {
        SCOPED_TRACE(nome);
        // The name travels as a parameter, so the quote and the SQL words in the second one are
        // stored as plain text. The first is a well-formed name that no server has; the second
        // begins with the name of a real one and must still be refused as a whole.
        testdb::Exec("UPDATE vorna.unidade SET dblink = $1 WHERE codigo_empresa = 2", {QString(nome)});
        try {
            safetrace::MontaPedidoSafeTrace(p, 501);
            ADD_FAILURE() << "built";
        } catch (const data::Exception &e) {
            // The message repeats the name exactly as stored, and the refusal stops the building
            // of the order instead of leaving out the unit's entries.
            EXPECT_EQ(e.Message(),
                      QString::fromUtf8("O vínculo de banco de dados \"%1\" da unidade não é um servidor externo definido.")
                          .arg(nome));
        }
    }
}

} // namespace
