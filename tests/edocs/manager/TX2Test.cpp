// The manager's TX2 operations on the demo manifest and coupon: its writers,
// its notes (the label's environment, else production) and, for a coupon,
// the environment the middleware's status gives when the label shows none.
#include "edocs/manager/EdocFixture.h"

#include <QFile>

using namespace edocteste;

namespace {

// Reads a fixture as the list of its lines. A file that can't be opened gives an empty list, so
// the comparison with a built document fails there instead of ending the test here.
QStringList Golden(const char *nome) {
    QFile f(QStringLiteral(ERP_FIXTURES_DIR "/tx2/") + QString::fromLatin1(nome));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList l = QString::fromUtf8(f.readAll()).split('\n');
    // A file ending in a line break splits into one empty entry too many: "a\nb\n" gives "a", "b"
    // and "". Dropping it leaves a list that can equal a document's own list of lines.
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}

// Runs the cleanup and then the demo script, both on a connection of its own. The cleanup must
// come first: the script brings rows with fixed keys, which an earlier test may have left in the
// database.
void Carrega(const char *arquivo, const char *limpeza) {
    PGconn *dono = testdb::Connect("vorna");
    frametest::Sql(dono, QString::fromUtf8(limpeza));
    QFile f(QStringLiteral(ERP_SOURCE_DIR "/db/demo/") + QString::fromLatin1(arquivo));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    frametest::Sql(dono, QString::fromUtf8(f.readAll()));
    PQfinish(dono);
}

// Gives the tests below a fixed time zone on both database connections, so that a date or time
// written into a document doesn't depend on the server's settings.
class TX2Manager : public EdocFixture {
protected:
    void SetUp() override {
        // The base must run first, since host, pdv and f are used right after it.
        EdocFixture::SetUp();
        frametest::Sql(host, QStringLiteral("SET TimeZone = 'America/Sao_Paulo'"));
        pdv->Execute(QStringLiteral("SET TimeZone = 'America/Sao_Paulo'"));
    }
};

// Builds the same manifest twice into one TMDFe, first with the label empty and then with
// homologation on it. The second build must start its list afresh: if it appended, the category
// line of the first would still be there.
TEST_F(TX2Manager, ManifestWithItsNotesInForceInProductionIsTheHandWrittenDocument) {
    Carrega("88_mdfe.sql", "DELETE FROM vorna_fin.cidade WHERE id_cidade BETWEEN 9101 AND 9104;"
                           "DELETE FROM vorna_ven.entidade WHERE id_entidade = 9851;"
                           "DELETE FROM vorna_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 9101 AND 9104;"
                           "DELETE FROM vorna_fis.cte WHERE id_cte BETWEEN 9101 AND 9105;"
                           "DELETE FROM vorna_fis.classificacao_fiscal WHERE id_classificacao_fiscal = 9101;"
                           "DELETE FROM vorna_nfe.parametros WHERE codigo_empresa = 1;");
    // The table is emptied for model 58 first, so that the three rows inserted next are the only
    // dates the manifest can find. That insert names no columns, and its values must follow the
    // order of the table's columns.
    testdb::Exec("DELETE FROM vorna_pdv.vigencia_nota_tecnica WHERE modelo_documento = '58'");
    testdb::Exec("INSERT INTO vorna_pdv.vigencia_nota_tecnica VALUES ('2021.001', 1, '58', 1.01, 'P', '2021-03-01'),"
                 " ('2021.002', 1, '58', 1.02, 'P', '2021-05-01'), ('2022.001', 1, '58', 1, 'P', '2022-06-01')");
    // The golden document holds fields of notes that have production dates only. With text already
    // in the label the first build could take another environment, so the test stops here.
    ASSERT_TRUE(f->lblAmbiente->Caption().isEmpty());
    TMDFe m;
    m.id_mdfe = 9001;
    f->montarTX2MDFe(m, 42);
    EXPECT_EQ(m.MDFe, Golden("mdfe_9001.tx2"));
    // Whitespace alone is accepted in the log; a message of any colour fails, and its text is
    // printed.
    EXPECT_TRUE(f->RichProgresso->PlainText().trimmed().isEmpty()) << f->RichProgresso->PlainText().toStdString();
    // in homologation the notes have no dates: their fields go
    f->lblAmbiente->SetCaption(QStringLiteral("Homologação"));
    // The rows for model 58 are all of environment 'P', so under this label none of the three
    // notes is in force. Besides losing the fuel category, the payment goes back to naming the
    // bank by its code.
    f->montarTX2MDFe(m, 42);
    EXPECT_FALSE(m.MDFe.contains(QStringLiteral("CATEGCOMBVEIC_RODO_213=09")));
    EXPECT_TRUE(m.MDFe.contains(QStringLiteral("codBanco_191=001")));
}

// The label stays empty here, and the production dates of company 2 are removed before the build.
// A manager that assumed production would find no date for that company, so the golden coupon
// depends on the environment having come from the middleware.
TEST_F(TX2Manager, CouponWithoutLabelTakesTheEnvironmentOfTheMiddlewaresStatus) {
    Carrega("89_cupons_tx2.sql", "DELETE FROM vorna_fin.credenciadora_cartao WHERE id_credenciadora_cartao = 9101;"
                                 "DELETE FROM vorna_ven.entidade WHERE id_entidade = 9852;"
                                 "DELETE FROM vorna_fin.cep WHERE cep IN ('78020-400', '78110-020');"
                                 "DELETE FROM vorna_fin.cidade WHERE id_cidade IN (9111, 9112);"
                                 "DELETE FROM vorna_pdv.cliente WHERE id_cliente IN (9101, 9102);"
                                 "DELETE FROM vorna_pdv.modelo_documento_efd WHERE id_modelo_documento_efd IN (11, 12);");
    // Points company 2 at the fixture's own middleware, whose port is known only at run time. This
    // must precede GerarTX2NFCe, which asks it for the status.
    testdb::Exec("UPDATE vorna_pdv.parametros SET edoc_porta = $1 WHERE codigo_empresa = 2", {middleware.port()});
    testdb::Exec("INSERT INTO vorna_pdv.pdv (sequencial_pdv, codigo_empresa, ativo, modo_integracao) VALUES"
                 " (21, 2, 1, 'ONLINE')");
    // only the homologation dates: the status says "Homologação"
    testdb::Exec("DELETE FROM vorna_pdv.vigencia_nota_tecnica WHERE codigo_empresa = 2 AND ambiente = 'P'");
    TNFCe c;
    c.id_NFCe = 6001;
    // GerarTX2NFCe fills c and GravarTX2NFCe later stores what c holds, so a failed build ends the
    // test before either comparison.
    ASSERT_TRUE(f->GerarTX2NFCe(c, nullptr)) << f->RichProgresso->PlainText().toStdString();
    EXPECT_EQ(c.NFCe, Golden("nfce_6001.tx2"));
    f->GravarTX2NFCe(c);
    // The column holds the lines joined by CR LF with none after the last, while the golden file
    // is split at plain line feeds.
    EXPECT_EQ(testdb::Scalar("SELECT txt2 FROM vorna_pdv.cupom WHERE id_cupom = 6001").toString(),
              c.NFCe.join(QStringLiteral("\r\n")));
    // Shows that the status was really requested, and that the right document isn't the result of
    // a default.
    EXPECT_TRUE(Trocas().contains(QStringLiteral("/ManagerAPIWeb/nfce/status")));
}

// The punctuation goes and letters stay: 12.ABC.345/01DE-35 becomes 12ABC34501DE35. Entities of
// type 'J' come out under the CNPJ tag and the one of type 'F' under the CPF tag.
TEST_F(TX2Manager, EachAuthorisedPartyWritesOneAutXMLGroupWithItsCnpjOrCpf) {
    testdb::Exec("INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome) VALUES"
                 " (9861, 9861, 'J', '33.444.555/0001-81', 'Contabilidade Serra Azul'),"
                 " (9862, 9862, 'F', '529.982.247-25', 'Ana Paula Ribeiro'),"
                 " (9863, 9863, 'J', '12.ABC.345/01DE-35', 'Transportes Novo Horizonte')");
    // The second invoice exists to own row 4, which names an entity that invoice 9861 also has.
    // Without the filter by invoice its CPF group would appear twice.
    testdb::Exec("INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa) VALUES (9861, 1), (9862, 1)");
    // rows out of key order: the groups follow the keys; another invoice's row stays out
    testdb::Exec("INSERT INTO vorna_nfe.nota_fiscal_autoriza_xml (id_nota_fiscal_autoriza_xml, id_nota_fiscal,"
                 " id_entidade) VALUES (3, 9861, 9863), (1, 9861, 9861), (2, 9861, 9862), (4, 9862, 9862)");
    struct Caso {
        const char *nome;
        qint64 nota;
        QStringList esperado;
    } casos[] = {
        {"três entidades", 9861,
         {"ANTES", "INCLUIRPARTE=AUTXML", "CNPJ_GA02=33444555000181", "SALVARPARTE=AUTXML", "INCLUIRPARTE=AUTXML",
          "CPF_GA03=52998224725", "SALVARPARTE=AUTXML", "INCLUIRPARTE=AUTXML", "CNPJ_GA02=12ABC34501DE35",
          "SALVARPARTE=AUTXML"}},
        {"nenhuma entidade", 9999, {"ANTES"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The line put in beforehand must survive: the method appends to the list it gets. For
        // invoice 9999, which has no authorised party, that line is all that remains.
        QStringList l{"ANTES"};
        f->gerarTagsAutXML(l, c.nota);
        EXPECT_EQ(l, c.esperado);
    }
}

// An outgoing invoice of 1,234.50 of company 1 whose order is paid by card
// (the acquirer's latest transaction: Mastercard, authorisation A1B2C3) and
// whose category sells through an intermediary; the note's versions in
// force in production.
class PagamentoNFe : public TX2Manager {
protected:
    // Inserts what the payment is read through: the invoice leads to the outgoing note, the note
    // to the order, and the order to its collection kind, whose acquirer leads to an entity with
    // the CNPJ. The older Visa transaction is there to be passed over, and the blanks around
    // Mastercard must not hinder its recognition. The three versions of note 2020.006 have
    // separate dates, so a test can put one out of force alone.
    void SetUp() override {
        TX2Manager::SetUp();
        // The order of the list matters: old rows go before new ones with the same keys arrive,
        // and the entity precedes the acquirer, which precedes the collection kinds and the order.
        for (const char *sql : {
                 "DELETE FROM vorna_ven.historico_transacao_cartao WHERE sequencial_pedido = 9871",
                 "DELETE FROM vorna_ven.pedido WHERE sequencial_pedido = 9871",
                 "DELETE FROM vorna_mat.nota_saida WHERE sequencial_nota_saida = 9871",
                 "DELETE FROM vorna_fin.especie_cobranca WHERE id_especie_cobranca BETWEEN 9871 AND 9876",
                 "DELETE FROM vorna_fin.credenciadora_cartao WHERE id_credenciadora_cartao = 9871",
                 "DELETE FROM vorna_ven.entidade WHERE id_entidade = 9871",
                 "DELETE FROM vorna_ven.categoria_pedido WHERE sequencial_categoria_pedido = 9871",
                 "INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome) VALUES"
                 " (9871, 9871, 'J', '01.027.058/0001-91', 'Cielo')",
                 "INSERT INTO vorna_fin.credenciadora_cartao (id_credenciadora_cartao, nome, id_entidade) VALUES"
                 " (9871, 'CIELO', 9871)",
                 "INSERT INTO vorna_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, id_credenciadora_cartao)"
                 " VALUES (9871, 'Cartão', 'CT', 9871), (9872, 'À vista', 'AV', NULL), (9873, 'Cheque', 'CH', NULL),"
                 " (9874, 'Carteira', 'CA', NULL), (9875, 'Cobrança', 'CO', NULL), (9876, 'Depósito', 'DP', NULL)",
                 "INSERT INTO vorna_ven.pedido (sequencial_pedido, id_especie_cobranca) VALUES (9871, 9871)",
                 "INSERT INTO vorna_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido,"
                 " operacao, data, bandeira, codigo_autorizacao) VALUES (1, 9871, 'A', '2026-12-01', 'Visa', 'OLD1'),"
                 " (2, 9871, 'U', '2026-12-02', ' Mastercard ', 'A1B2C3')",
                 "INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, sequencial_pedido) VALUES (9871, 9871)",
                 "INSERT INTO vorna_ven.categoria_pedido (sequencial_categoria_pedido, descricao, cnpj_intermediador,"
                 " identificacao_perfil) VALUES (9871, 'Aplicativo', '11444777000161', 'LOJA-APP')",
                 "INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo_documento, tipo_documento,"
                 " situacao, categoria, sequencial_nota_saida, valor_total) VALUES (9871, 1, '55', 1, 'P', 9871, 9871,"
                 " 1234.50)",
                 "INSERT INTO vorna_pdv.vigencia_nota_tecnica VALUES ('2020.006', 1, '55', 1.00, 'P', '2021-04-05'),"
                 " ('2020.006', 1, '55', 1.10, 'P', '2021-06-01'), ('2020.006', 1, '55', 1.20, 'P', '2022-01-03')"})
            testdb::Exec(QString::fromUtf8(sql));
        // The environment is taken from the label, and it must match the 'P' of the dates just
        // inserted.
        f->lblAmbiente->SetCaption(QStringLiteral("Produção"));
    }
    // Works on a copy of the caller's list and returns it with the payment's lines. It also checks
    // the method's result, which is false when the payment is refused; on a mismatch the progress
    // log is printed.
    QStringList Gera(QStringList lista, bool esperado = true) {
        EXPECT_EQ(f->gerarTagsPagamento(lista, 9871), esperado) << f->RichProgresso->PlainText().toStdString();
        return lista;
    }
};

// The indicator line already in the list decides whose CNPJ is written: with 1 it is the
// intermediary's, with 0 or no line the acquirer's. The closing YB group needs both the 1 and an
// outgoing invoice. So whoever builds the invoice must write the indicator before calling
// gerarTagsPagamento.
TEST_F(PagamentoNFe, CardPaymentOfTheOrderWithTheIntermediarysGroups) {
    // These two lists are the parts that most cases share. The CNPJ line is kept out because it
    // falls between them and is what the cases vary.
    const QStringList ya = {"INCLUIRPARTE=YA", "TPAG_YA02=03", "VPAG_YA03=1234.50"};
    const QStringList bandeira = {"TBAND_YA06=02", "CAUT_YA07=A1B2C3", "VTROCO_YA09=0.00", "SALVARPARTE=YA"};
    // The adjustment runs before the payment is built; "SELECT 1" is for a case that needs the
    // fixture's rows as they are.
    struct Caso {
        const char *nome;
        const char *ajuste;
        QStringList lista, esperado;
    } casos[] = {
        {"intermediador", "SELECT 1", {"indIntermed_b25c=1"},
         QStringList{"indIntermed_b25c=1"} + ya + QStringList{"CNPJ_YA05=11444777000161"} + bandeira +
             QStringList{"INCLUIRPARTE=YB", "CNPJ_YB02=11444777000161", "idCadIntTran_YB03=LOJA-APP",
                         "SALVARPARTE=YB"}},
        {"sem intermediador: a credenciadora", "SELECT 1", {"indIntermed_b25c=0"},
         QStringList{"indIntermed_b25c=0"} + ya + QStringList{"CNPJ_YA05=01027058000191"} + bandeira},
        {"nota de entrada: sem YB", "UPDATE vorna_nfe.nota_fiscal SET tipo_documento = 0", {"indIntermed_b25c=1"},
         QStringList{"indIntermed_b25c=1"} + ya + QStringList{"CNPJ_YA05=11444777000161"} + bandeira},
        {"1.10 ainda não vigente: sem CNPJ",
         "UPDATE vorna_pdv.vigencia_nota_tecnica SET data_vigencia = '2099-01-01' WHERE versao = 1.10", {},
         ya + bandeira},
        {"forma 99 com descrição desde 1.20",
         "UPDATE vorna_nfe.nota_fiscal SET codigo_forma_pgto_sefaz = '99', desc_meio_pagamento_sefaz = 'Carteira digital'",
         {},
         QStringList{"INCLUIRPARTE=YA", "TPAG_YA02=99", "xPag_YA02a=Carteira digital", "VPAG_YA03=1234.50",
                     "CNPJ_YA05=01027058000191"} +
             bandeira},
        {"bandeira desconhecida",
         "UPDATE vorna_ven.historico_transacao_cartao SET bandeira = 'Outra' WHERE id_historico_transacao_cartao = 2",
         {}, ya + QStringList{"CNPJ_YA05=01027058000191", "TBAND_YA06=99", "CAUT_YA07=A1B2C3", "VTROCO_YA09=0.00",
                              "SALVARPARTE=YA"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        testdb::Exec(QString::fromUtf8(c.ajuste));
        EXPECT_EQ(Gera(c.lista), c.esperado);
        // back to the fixture's rows
        testdb::Exec("UPDATE vorna_nfe.nota_fiscal SET tipo_documento = 1, codigo_forma_pgto_sefaz = NULL,"
                     " desc_meio_pagamento_sefaz = NULL");
        // Just version 1.10 is put back, because no case moves the dates of the other two.
        testdb::Exec("UPDATE vorna_pdv.vigencia_nota_tecnica SET data_vigencia = '2021-06-01' WHERE versao = 1.10");
        testdb::Exec("UPDATE vorna_ven.historico_transacao_cartao SET bandeira = ' Mastercard '"
                     " WHERE id_historico_transacao_cartao = 2");
    }
}

// The invoice is looked at before the order's kind. A return gives 90 with a value of zero, and an
// incoming invoice gives 99, although both orders are of the cash kind; a code on the invoice
// itself also wins over the order. Otherwise the kind decides: AV 01, CH 02, CA 05, CO 15 and
// anything else, or no order, 99. None of these writes the change line that the card cases have.
TEST_F(PagamentoNFe, WithoutCardThePaymentFollowsTheInvoiceAndItsCollectionKind) {
    struct Caso {
        const char *nome;
        const char *ajuste;
        QStringList esperado;
    } casos[] = {
        {"à vista", "UPDATE vorna_ven.pedido SET id_especie_cobranca = 9872", {"TPAG_YA02=01", "VPAG_YA03=1234.50"}},
        {"cheque", "UPDATE vorna_ven.pedido SET id_especie_cobranca = 9873", {"TPAG_YA02=02", "VPAG_YA03=1234.50"}},
        {"carteira", "UPDATE vorna_ven.pedido SET id_especie_cobranca = 9874", {"TPAG_YA02=05", "VPAG_YA03=1234.50"}},
        {"cobrança", "UPDATE vorna_ven.pedido SET id_especie_cobranca = 9875", {"TPAG_YA02=15", "VPAG_YA03=1234.50"}},
        {"outra espécie", "UPDATE vorna_ven.pedido SET id_especie_cobranca = 9876", {"TPAG_YA02=99", "VPAG_YA03=1234.50"}},
        {"sem pedido", "UPDATE vorna_mat.nota_saida SET sequencial_pedido = NULL", {"TPAG_YA02=99", "VPAG_YA03=1234.50"}},
        {"nota de entrada", "UPDATE vorna_ven.pedido SET id_especie_cobranca = 9872;"
                            " UPDATE vorna_nfe.nota_fiscal SET tipo_documento = 0",
         {"TPAG_YA02=99", "VPAG_YA03=1234.50"}},
        {"devolução", "UPDATE vorna_ven.pedido SET id_especie_cobranca = 9872;"
                      " UPDATE vorna_nfe.nota_fiscal SET finalidade = 4",
         {"TPAG_YA02=90", "VPAG_YA03=0.00"}},
        {"forma da nota, débito", "UPDATE vorna_ven.pedido SET id_especie_cobranca = 9872;"
                                  " UPDATE vorna_nfe.nota_fiscal SET codigo_forma_pgto_sefaz = '04'",
         {"TPAG_YA02=04", "VPAG_YA03=1234.50", "TPINTEGRA_YA04a=1"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Lets one case alter two tables. An adjustment must not end in a semicolon, or the split
        // would yield an empty statement.
        for (const QString &sql : QString::fromUtf8(c.ajuste).split(QLatin1Char(';'))) testdb::Exec(sql);
        // The indicator is 0 in all these cases, so its line stays first and no intermediary's
        // group follows the payment.
        const QStringList esperado =
            QStringList{"indIntermed_b25c=0", "INCLUIRPARTE=YA"} + c.esperado + QStringList{"SALVARPARTE=YA"};
        EXPECT_EQ(Gera({"indIntermed_b25c=0"}), esperado);
        // Puts the order back on the card kind, which is why the intermediary's check after the
        // loop has to set the cash kind again.
        testdb::Exec("UPDATE vorna_ven.pedido SET id_especie_cobranca = 9871");
        testdb::Exec("UPDATE vorna_mat.nota_saida SET sequencial_pedido = 9871");
        testdb::Exec("UPDATE vorna_nfe.nota_fiscal SET tipo_documento = 1, finalidade = 1, codigo_forma_pgto_sefaz = NULL");
    }
    // through an intermediary: integrated, its CNPJ and its group
    testdb::Exec("UPDATE vorna_ven.pedido SET id_especie_cobranca = 9872");
    // The same cash order gave two lines inside its group above. The intermediary adds the
    // integration line and the CNPJ there, and then the YB group.
    EXPECT_EQ(Gera({"indIntermed_b25c=1"}),
              (QStringList{"indIntermed_b25c=1", "INCLUIRPARTE=YA", "TPAG_YA02=01", "VPAG_YA03=1234.50",
                           "TPINTEGRA_YA04a=1", "CNPJ_YA05=11444777000161", "SALVARPARTE=YA", "INCLUIRPARTE=YB",
                           "CNPJ_YB02=11444777000161", "idCadIntTran_YB03=LOJA-APP", "SALVARPARTE=YB"}));
    // before the note the indicator's line goes and nothing names the intermediary
    testdb::Exec("UPDATE vorna_pdv.vigencia_nota_tecnica SET data_vigencia = '2099-01-01'");
    // The update just before has no condition, so all versions are out of force. "A" and "B"
    // around the indicator show that its line alone is taken out and that its neighbours keep
    // their order.
    EXPECT_EQ(Gera({"A", "indIntermed_b25c=1", "B"}),
              (QStringList{"A", "B", "INCLUIRPARTE=YA", "TPAG_YA02=01", "VPAG_YA03=1234.50", "SALVARPARTE=YA"}));
}

// Code 17 is accepted only from the date of version 1.00, which is moved into the future here
// while 1.10 and 1.20 keep their past dates.
TEST_F(PagamentoNFe, NewPaymentCodeBeforeTheNoteStopsAndSetsTheInvoiceBackToKeying) {
    testdb::Exec("UPDATE vorna_nfe.nota_fiscal SET codigo_forma_pgto_sefaz = '17'");
    testdb::Exec("UPDATE vorna_pdv.vigencia_nota_tecnica SET data_vigencia = '2099-03-01' WHERE versao = 1.00");
    // The refusal comes before anything is appended: the result is false and the list holds just
    // the line it came with.
    EXPECT_EQ(Gera({"INCLUIR"}, false), QStringList{"INCLUIR"});
    // The date in the message is read from the table and written day first: 2099-03-01 appears as
    // 01/03/2099.
    EXPECT_TRUE(f->RichProgresso->PlainText().contains(
        QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia "
                       "01/03/2099 para o ambiente de Produção.")))
        << f->RichProgresso->PlainText().toStdString();
    // SetUp gave the invoice the situation 'P', so the 'D' was written by the refusal.
    EXPECT_EQ(testdb::Scalar("SELECT situacao FROM vorna_nfe.nota_fiscal WHERE id_nota_fiscal = 9871").toString(), "D");
}

} // namespace
