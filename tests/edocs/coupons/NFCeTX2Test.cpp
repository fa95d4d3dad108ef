// The coupon's TX2 document built from the demo coupons of the town shop
// (db/demo/89_cupons_tx2.sql) and compared with documents written by hand
// from the layout's tables; both connections run at -03:00.
#include "edocs/coupons/U_NFCeTX2.h"

#include "edocs/PdvTeste.h"
#include "edocs/coupons/ServicosCupom.h"
#include "frame/FrameFixture.h"

#include <QFile>

using namespace edoc;

namespace {

// A file that cannot be opened gives a null string instead of an error, so a wrong path shows up
// later, as an empty script or as a document that does not match.
QString Arquivo(const QString &caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Splits at LF and drops the one empty piece that a final newline leaves: "A\nB\n" gives two
// lines, while a blank line inside the document is kept. An unreadable file ends as an empty list.
QStringList Golden(const char *nome) {
    QStringList l = Arquivo(QStringLiteral(ERP_FIXTURES_DIR "/tx2/") + QString::fromLatin1(nome)).split('\n');
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}

// Gera() runs the builder with callbacks that end in this fixture: the tags go through servicos,
// the messages into log, and the environment comes from ambiente and resposta. GoogleTest makes a
// new object for each test, so these members start fresh there, but a loop over cases inside one
// test has to clear log itself.
class NFCeTX2Test : public frametest::DataBaseFixture {
protected:
    // The base class goes first because host is used below. The demo rows are loaded before the
    // point of sale's connection is opened.
    void SetUp() override {
        DataBaseFixture::SetUp();
        Recarrega();
        // SET TimeZone holds for the session that runs it, so the second connection needs its own
        // statement below. With just one of them set, the same instant could be written with two
        // different offsets.
        frametest::Sql(host, QStringLiteral("SET TimeZone = 'America/Sao_Paulo'"));
        conexao = std::make_unique<edocteste::ConexaoPdvTeste>();
        conexao->pdv.Execute(QStringLiteral("SET TimeZone = 'America/Sao_Paulo'"));
    }
    // The demo coupons as the file has them.
    static void Recarrega() {
        // Works on a connection of its own, which has to be closed by hand at the end.
        PGconn *dono = testdb::Connect("vorna");
        // Rows go before the rows they refer to: card data, receipts, items, coupons, and then the
        // customers, categories and payment forms. The deletes name fixed keys, so other rows in
        // these tables stay. Company 2 and its parameters are removed too, which undoes what a
        // test or an earlier case changed in them.
        frametest::Sql(dono, QStringLiteral(
                                 "DELETE FROM vorna_pdv.cupom_recebimento_tef WHERE id_cupom_recebimento BETWEEN 6101 AND 6499;"
                                 "DELETE FROM vorna_pdv.cupom_recebimento WHERE id_cupom BETWEEN 6001 AND 6004;"
                                 "DELETE FROM vorna_pdv.cupom_item WHERE id_cupom BETWEEN 6001 AND 6004;"
                                 "DELETE FROM vorna_pdv.cupom WHERE id_cupom BETWEEN 6001 AND 6004;"
                                 "DELETE FROM vorna_pdv.cliente WHERE id_cliente IN (9101, 9102);"
                                 "DELETE FROM vorna_pdv.categoria_pedido WHERE sequencial_categoria_pedido IN (11, 12);"
                                 "DELETE FROM vorna_pdv.forma_pagamento WHERE id_forma_pagamento BETWEEN 11 AND 13;"
                                 "DELETE FROM vorna_pdv.modelo_documento_efd WHERE id_modelo_documento_efd IN (11, 12);"
                                 "DELETE FROM vorna_pdv.parametros WHERE codigo_empresa = 2;"
                                 "DELETE FROM vorna_pdv.empresa WHERE codigo_empresa = 2;"
                                 "DELETE FROM vorna_pdv.vigencia_nota_tecnica WHERE codigo_empresa = 2;"
                                 "DELETE FROM vorna_fin.credenciadora_cartao WHERE id_credenciadora_cartao = 9101;"
                                 "DELETE FROM vorna_ven.entidade WHERE id_entidade = 9852;"
                                 "DELETE FROM vorna_fin.cep WHERE cep IN ('78020-400', '78110-020');"
                                 "DELETE FROM vorna_fin.cidade WHERE id_cidade IN (9111, 9112);"));
        // Has to follow the deletes: the script brings the same keys back, and rows left from an
        // earlier run would clash with them.
        frametest::Sql(dono, Arquivo(QStringLiteral(ERP_SOURCE_DIR "/db/demo/89_cupons_tx2.sql")));
        PQfinish(dono);
    }
    // The reverse of SetUp: the point of sale's connection is closed before the base class takes
    // down what it set up.
    void TearDown() override {
        conexao.reset();
        DataBaseFixture::TearDown();
    }

    // The document of a coupon; false when none may be sent.
    bool Gera(qint64 id, TNFCe &cupom, TTipoEnvioNFCe tipo = teNFCE) {
        // One writer serves both writer callbacks of the builder. It captures this, which is fine
        // because the builder is a local that ends with the call.
        const auto escreve = [this](QStringList &l, data::TDataSet &q) { servicos.EscreverTagsTX2PDV(l, q); };
        // The flag for red becomes a prefix, "R:" or "B:", so a test compares colour and text as
        // one string.
        TNFCeTX2 tx2(escreve, escreve, [this](const QString &t, bool vermelho) { log << (vermelho ? "R:" : "B:") + t; },
                     [this](QString &r) {
                         r = resposta;
                         return ambiente;
                     });
        // The id field is a double; ids of this size, such as 6001, are held exactly.
        cupom.id_NFCe = double(id);
        cupom.TipoEnvio = tipo;
        // The store runs only after a successful build, and its outcome does not reach the return
        // value. A failed store therefore still gives true and shows up just in log.
        const bool ok = tx2.GerarTX2NFCe(cupom);
        if (ok) tx2.GravarTX2NFCe(cupom);
        return ok;
    }
    // Uses EXPECT because GoogleTest's ASSERT macros need a function that returns void. After a
    // failed build the messages are printed and whatever the document holds is still returned.
    QStringList Documento(qint64 id, TTipoEnvioNFCe tipo = teNFCE) {
        TNFCe c;
        EXPECT_TRUE(Gera(id, c, tipo)) << log.join('\n').toStdString();
        return c.NFCe;
    }

    // A pointer, so that the connection can be opened late in SetUp and closed early in TearDown.
    std::unique_ptr<edocteste::ConexaoPdvTeste> conexao;
    TServicosCupom servicos;
    // What the environment callback answers. A test changes these before calling Gera(); an empty
    // ambiente together with an exception text plays the expired contract.
    QString ambiente = QStringLiteral("Produção"), resposta;
    QStringList log;
};

// The lists are compared whole, so a missing, extra or moved line fails as well as a wrong value.
TEST_F(NFCeTX2Test, IdentifiedConsumerWithCardAndCashMatchesTheHandWrittenDocumentAndIsStored) {
    TNFCe c;
    ASSERT_TRUE(Gera(6001, c)) << log.join('\n').toStdString();
    EXPECT_EQ(c.NFCe, Golden("nfce_6001.tx2"));
    // The structure starts without a key here, so this value was put there by the build or the
    // store.
    EXPECT_EQ(c.chave_acesso, QStringLiteral("51261212457836000280650010000060011603180530"));
    // Needed besides the result of Gera(), which would not tell of a failed store.
    EXPECT_TRUE(log.isEmpty()) << log.join('\n').toStdString();
    // The column holds the lines joined with CR LF and no line end after the last, unlike the
    // golden files, which are split at LF.
    EXPECT_EQ(testdb::Scalar("SELECT txt2 FROM vorna_pdv.cupom WHERE id_cupom = 6001").toString(),
              c.NFCe.join(QStringLiteral("\r\n")));
}

TEST_F(NFCeTX2Test, SaleSentAsNFeToAFirmMatchesTheHandWrittenDocument) {
    EXPECT_EQ(Documento(6002, TeNFE), Golden("nfe_6002.tx2"));
}

// The lines a document must hold and the lines it must not hold (one ending
// in "=": no line of that field at all).
struct Trecho {
    QStringList presentes, ausentes;
};

// Looks at single lines; order and repetition are not checked. The ending "=" has its special
// sense only in ausentes. In presentes, "CEAN_I03=" asks for exactly that line, with an empty
// value.
void Confere(const QStringList &doc, const Trecho &t) {
    for (const QString &l : t.presentes) EXPECT_TRUE(doc.contains(l)) << l.toStdString();
    for (const QString &l : t.ausentes) {
        // For example "XNOME_E04=" rejects a name line with any value, while "VBC_W03=30.00"
        // rejects that one amount and lets "VBC_W03=0.00" pass.
        const bool campo = l.endsWith(QLatin1Char('='));
        for (const QString &d : doc) EXPECT_FALSE(campo ? d.startsWith(l) : d == l) << l.toStdString();
    }
}

// In the test environment the first item's name is replaced and the second keeps its own, so both
// texts are expected. In layout 3.10 the payment goes out net of change, 40.54 - 4.50 = 36.04, and
// the change moves to a line of its own after SALVAR.
TEST_F(NFCeTX2Test, EnvironmentConsumerRegimeAndLayoutChangeTheirLines) {
    // ajuste is one SQL statement applied to the fresh demo rows. "SELECT 1" changes nothing and
    // spares the loop a special case.
    struct Caso {
        const char *nome;
        const char *ajuste;
        const char *ambiente;
        qint64 cupom;
        Trecho trecho;
    } casos[] = {
        {"homologação", "UPDATE vorna_pdv.parametros SET identificacao_ambiente_nfce = 2 WHERE codigo_empresa = 2",
         "Homologação", 6001,
         {{"TPAMB_B24=2", "XNOME_E04=NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL",
           "XPROD_I04=NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL",
           "XPROD_I04=Linguiça toscana temperada", "INCLUIRPARTE=YB"},
          {"XNOME_E04=Ana Paula Ribeiro", "XPROD_I04=Picanha bovina resfriada"}}},
        {"consumidor não identificado", "SELECT 1", "Produção", 6003,
         // an empty text is no value: no document, name or address line
         {{"INDIEDEST_E16A=9", "VBC_W03=30.00", "CRT_C21=3", "tPag_YA02=01", "indIntermed_b25c=0"},
          {"CNPJ_E02=", "CPF_E03=", "XNOME_E04=", "XLGR_E06=", "NRO_E07=", "CPAIS_E14=", "INCLUIRPARTE=YB"}}},
        {"regime 1 sem CST 900", "UPDATE vorna_pdv.empresa SET regime_tributario = 1 WHERE codigo_empresa = 2",
         "Produção", 6003, {{"CRT_C21=1", "VBC_W03=0.00", "VICMS_W04=5.10", "CST_N12=00"}, {"VBC_W03=30.00"}}},
        {"leiaute 3.10",
         "UPDATE vorna_pdv.parametros SET versao_xml_nfce = '3.10', versao_xml = '3.10' WHERE codigo_empresa = 2",
         "Produção", 6001,
         {{"VERSAO_A02=3.10", "INDPAG_B05=0", "CEAN_I03=", "vPag_YA03=36.04", "SALVAR", "ValorTroco=4.50"},
          {"VFCP_W04H=0.00", "VFCPST_W06A=0.00", "VIPIDEVOL_W12A=0.00", "cEANTrib_I12=7891234567895",
           "cBenef_I05f=MT800001", "vTroco_YA09=4.50", "vPag_YA03=40.54"}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Reloading has to come before the adjustment: it removes the previous case's change, and
        // done afterwards it would wipe out this one's.
        Recarrega();
        log.clear();
        testdb::Exec(QString::fromUtf8(c.ajuste));
        ambiente = QString::fromUtf8(c.ambiente);
        const QStringList doc = Documento(c.cupom);
        Confere(doc, c.trecho);
        // Confere() ignores position, so the place of the last two lines is checked apart. The
        // size check keeps the start passed to mid() from going negative.
        if (QString::fromUtf8(c.nome) == QLatin1String("leiaute 3.10")) {
            ASSERT_GE(doc.size(), 2);
            EXPECT_EQ(doc.mid(doc.size() - 2), (QStringList{"SALVAR", "ValorTroco=4.50"}));
        }
    }
}

// With both note versions in force, the category's flag decides whether the payment names the
// intermediary's CNPJ or the card operator's. With 1.10 in force but 1.00 still ahead, the
// operator's CNPJ goes out and the intermediary flag does not. With no version at all, the payment
// keeps its code and card brand but loses the CNPJ.
TEST_F(NFCeTX2Test, IntermediaryLineFollowsTheNoteVersionsAndYBOnlyWithFlagOne) {
    struct Caso {
        const char *nome;
        const char *ajuste;
        Trecho trecho;
    } casos[] = {
        {"1.10 em vigor, intermediador", "SELECT 1",
         {{"indIntermed_b25c=1", "CNPJ_YA05=11444777000161", "INCLUIRPARTE=YB", "CNPJ_YB02=11444777000161"}, {}}},
        {"1.10 em vigor, sem intermediador",
         "UPDATE vorna_pdv.categoria_pedido SET utiliza_intermediador = 0 WHERE sequencial_categoria_pedido = 11",
         // the card's operator then names its CNPJ; the cash receipt none
         {{"indIntermed_b25c=0", "CNPJ_YA05=01027058000191"}, {"INCLUIRPARTE=YB", "CNPJ_YA05=11444777000161"}}},
        {"só 1.00 em vigor (venda presencial)",
         "DELETE FROM vorna_pdv.vigencia_nota_tecnica WHERE codigo_empresa = 2 AND versao <> 1.00",
         {{"tPag_YA02=03"}, {"indIntermed_b25c=1", "INCLUIRPARTE=YB", "CNPJ_YA05=11444777000161"}}},
        {"1.10 em vigor mas 1.00 ainda não",
         "UPDATE vorna_pdv.vigencia_nota_tecnica SET data_vigencia = '2099-01-01' WHERE codigo_empresa = 2"
         " AND versao = 1.00",
         {{"tPag_YA02=03", "CNPJ_YA05=01027058000191"}, {"indIntermed_b25c=1", "INCLUIRPARTE=YB"}}},
        {"nota sem vigência", "DELETE FROM vorna_pdv.vigencia_nota_tecnica WHERE codigo_empresa = 2",
         {{"tPag_YA02=03", "tBand_YA06=02"}, {"indIntermed_b25c=1", "INCLUIRPARTE=YB", "CNPJ_YA05=01027058000191"}}},
    };
    // The same coupon is built each time, so a difference between cases comes from the adjustment
    // alone.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Recarrega();
        log.clear();
        testdb::Exec(QString::fromUtf8(c.ajuste));
        Confere(Documento(6001), c.trecho);
    }
}

TEST_F(NFCeTX2Test, NewPaymentCodeBeforeTheNoteStopsTheBuildNamingTheEnvironment) {
    // Only version 1.00 is moved into the future. Its date, 2099-03-01, has to come back in the
    // message as 01/03/2099.
    testdb::Exec("UPDATE vorna_pdv.vigencia_nota_tecnica SET data_vigencia = '2099-03-01' WHERE codigo_empresa = 2"
                 " AND versao = 1.00");
    TNFCe c;
    EXPECT_FALSE(Gera(6004, c));
    // ASSERT, because the next line indexes the list.
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0], QStringLiteral("R:Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a "
                                     "partir do dia 01/03/2099 para o ambiente de Produção."));
    // The build failed, so Gera() never reached the store and the column is still null.
    EXPECT_TRUE(testdb::Scalar("SELECT txt2 FROM vorna_pdv.cupom WHERE id_cupom = 6004").isNull());
    // from the note's date on the code goes out
    testdb::Exec("UPDATE vorna_pdv.vigencia_nota_tecnica SET data_vigencia = '2021-04-05' WHERE codigo_empresa = 2");
    log.clear();
    // The same coupon, 6004, now passes with code 17, which shows that the date alone had stopped
    // it.
    Confere(Documento(6004), {{"tPag_YA02=17", "vPag_YA03=30.00"}, {}});
}

TEST_F(NFCeTX2Test, ExpiredMiddlewareContractBuildsNothing) {
    // The callback now returns an empty environment and hands the exception text over through its
    // reference parameter.
    ambiente.clear();
    resposta = QStringLiteral("EXCEPTION|O contrato expirou");
    TNFCe c;
    EXPECT_FALSE(Gera(6001, c));
    EXPECT_TRUE(c.NFCe.isEmpty());
    ASSERT_EQ(log.size(), 1);
    // Only the start is compared; what follows the fixed text is left open.
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("R:Verificar Licença Manager - O contrato não está ativo ou expirou...")));
}

TEST_F(NFCeTX2Test, FailedStoreLeavesARedLineAndTheDocument) {
    // a trigger refusing the store stands for any failure of the update
    testdb::Exec("CREATE OR REPLACE FUNCTION vorna_pdv.recusa_tx2() RETURNS trigger LANGUAGE plpgsql AS "
                 "$$ BEGIN RAISE EXCEPTION 'gravação recusada'; END $$");
    // The trigger fires just for updates that name txt2, so other updates of the coupon still
    // work.
    testdb::Exec("CREATE TRIGGER recusa_tx2 BEFORE UPDATE OF txt2 ON vorna_pdv.cupom "
                 "FOR EACH ROW EXECUTE FUNCTION vorna_pdv.recusa_tx2()");
    TNFCe c;
    // The result is kept and judged later so that the trigger is dropped first. An ASSERT that
    // returned before the drop would leave the trigger in place for the tests that follow.
    const bool ok = Gera(6001, c);
    testdb::Exec("DROP TRIGGER recusa_tx2 ON vorna_pdv.cupom");
    EXPECT_TRUE(ok);
    // The document in memory is complete even though the row did not take it.
    EXPECT_EQ(c.NFCe, Golden("nfce_6001.tx2"));
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("R:Não foi possível gravar o TX2 do cupom 6001: "))) << log[0].toStdString();
    EXPECT_TRUE(log[0].contains(QStringLiteral("gravação recusada"))) << log[0].toStdString();
    EXPECT_TRUE(testdb::Scalar("SELECT txt2 FROM vorna_pdv.cupom WHERE id_cupom = 6001").isNull());
}

TEST_F(NFCeTX2Test, ProfileIdentificationOfTheInvoicesAndOfThePointOfSalesCategory) {
    // The invoices go before the category they point to, and both go before the inserts, so that a
    // second run meets no duplicate keys.
    testdb::Exec("DELETE FROM vorna_nfe.nota_fiscal WHERE id_nota_fiscal IN (9201, 9202)");
    testdb::Exec("DELETE FROM vorna_ven.categoria_pedido WHERE sequencial_categoria_pedido = 9201");
    testdb::Exec("INSERT INTO vorna_ven.categoria_pedido (sequencial_categoria_pedido, descricao, identificacao_perfil)"
                 " VALUES (9201, 'Aplicativo', 'PERFIL-NFE')");
    testdb::Exec("INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, categoria) VALUES"
                 " (9201, 1, 9201), (9202, 1, NULL)");
    // The calls run while this table is being filled, so it has to stay below the inserts. No
    // category, no such invoice and no profile all give the same empty result; Qt compares a null
    // and an empty QString as equal, so either passes.
    struct Caso {
        const char *nome;
        QString obtido, esperado;
    } casos[] = {
        {"nota com categoria", servicos.identificacaoPerfilNota(9201), "PERFIL-NFE"},
        {"nota sem categoria", servicos.identificacaoPerfilNota(9202), ""},
        {"nota que não existe", servicos.identificacaoPerfilNota(999999), ""},
        {"categoria do PDV", servicos.identificacaoPerfilCategoriaPDV(11), "LOJA-SERRA-AZUL"},
        {"categoria do PDV sem perfil", servicos.identificacaoPerfilCategoriaPDV(12), ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.obtido, c.esperado);
    }
}

// PostgreSQL folds an unquoted alias to lower case, and the writer takes the field names from the
// columns. Losing the quotes in the SQL therefore changes the document without any SQL error.
TEST_F(NFCeTX2Test, AnAliasLeftUnquotedFailsTheComparison) {
    const QString sql = TNFCeTX2::Q_TagsNFCe();
    EXPECT_TRUE(sql.contains(QStringLiteral("AS \"indIntermed_b25c\"")));
    QString quebrada = sql;
    // If this alias were not in the query, replace() would change nothing and the comparison for a
    // difference below would fail.
    quebrada.replace(QStringLiteral("AS \"CUF_B02\""), QStringLiteral("AS CUF_B02"));
    // Opens a query text directly, without the builder, and returns the lines the writer makes of
    // it. The text is set before the parameters because it is what names them.
    auto abre = [](const QString &texto) {
        data::TQuery q;
        q.DatabaseName = QString::fromLatin1(TGlobal_Library::Alias);
        q.SetSQLText(texto);
        q.ParamByName(QStringLiteral("P_ID_CUPOM")).SetValue(qint64(6001));
        q.ParamByName(QStringLiteral("PVERSAO_XML")).SetValue(QStringLiteral("4.00"));
        q.ParamByName(QStringLiteral("PVERSAO_XML_NFE")).SetValue(QStringLiteral("4.00"));
        q.ParamByName(QStringLiteral("PTIPO_ENVIO")).SetValue(QStringLiteral("NFCE"));
        q.ParamByName(QStringLiteral("AMBIENTE")).SetValue(QStringLiteral("P"));
        q.ParamByName(QStringLiteral("EMPRESA")).SetValue(qint64(2));
        q.ParamByName(QStringLiteral("MODELO_DOC")).SetValue(QStringLiteral("65"));
        q.Open();
        TServicosCupom s;
        QStringList l;
        s.EscreverTagsTX2PDV(l, q);
        return l;
    };
    // Skips the golden document's first line and takes the 55 after it, the part this one query
    // produces.
    const QStringList golden = Golden("nfce_6001.tx2").mid(1, 55);
    EXPECT_EQ(abre(sql), golden);
    const QStringList l = abre(quebrada);
    EXPECT_NE(l, golden);
    // Shows why the lists differ: the value 51 is still there, but under the folded name.
    EXPECT_TRUE(l.contains(QStringLiteral("cuf_b02=51")));
}

} // namespace
