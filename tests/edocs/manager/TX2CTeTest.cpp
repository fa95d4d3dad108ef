// The manager's item and CT-e groups on the demo's rows
// (db/demo/89_cte_itens_tx2.sql over the manifests' CT-e of 88_mdfe.sql):
// an item's export fields, its detExport and fuel-origin groups, the CT-e
// checks in the progress log and the recipients line of its e-mail.
#include "EdocFixture.h"

#include <QFile>

using namespace edocteste;
using namespace ui;

namespace {

const QString kChave = QStringLiteral("51261212457836000107550010000001231812304170");

void CarregaDemo(const char *arquivo) {
    QFile f(QStringLiteral(ERP_SOURCE_DIR "/db/demo/") + QString::fromLatin1(arquivo));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    PGconn *dono = testdb::Connect("vorna");
    frametest::Sql(dono, QString::fromUtf8(f.readAll()));
    PQfinish(dono);
}

class TX2CTe : public EdocFixture {
protected:
    void SetUp() override {
        EdocFixture::SetUp();
        PGconn *dono = testdb::Connect("vorna");
        frametest::Sql(dono, QStringLiteral(
                                 "DELETE FROM vorna_fin.cidade WHERE id_cidade BETWEEN 9101 AND 9104;"
                                 "DELETE FROM vorna_ven.entidade_email WHERE id_entidade BETWEEN 9853 AND 9854;"
                                 // addresses other tests of this database left take no key the demo draws
                                 "SELECT setval('vorna_ven.sq_entidade_email', (SELECT coalesce(max("
                                 "id_entidade_email), 0) + 1 FROM vorna_ven.entidade_email)::bigint, false);"
                                 "DELETE FROM vorna_ven.entidade WHERE id_entidade IN (9851, 9853, 9854);"
                                 "DELETE FROM vorna_fis.cte WHERE id_cte BETWEEN 9101 AND 9105;"
                                 "DELETE FROM vorna_fis.classificacao_fiscal WHERE id_classificacao_fiscal = 9101;"
                                 "DELETE FROM vorna_nfe.item_nota_exportacao;"
                                 "DELETE FROM vorna_nfe.item_nota_exportacao_indireta;"
                                 "DELETE FROM vorna_nfe.item_nota_origem_combustivel;"
                                 "DELETE FROM vorna_nfe.parametros WHERE codigo_empresa = 1;"
                                 // the demo's invoice items
                                 "INSERT INTO vorna_nfe.item_nota (id_item_nota, id_nota_fiscal) VALUES"
                                 " (1, 8001), (2, 8002), (3, 8003);"));
        PQfinish(dono);
        CarregaDemo("88_mdfe.sql");
        CarregaDemo("89_cte_itens_tx2.sql");
        f->RichProgresso->Clear();
    }
    // The log's lines (each ends in a line break).
    QStringList Log() const {
        QStringList l = f->RichProgresso->PlainText().split("\r\n");
        if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
        return l;
    }
};

} // namespace

TEST_F(TX2CTe, ItemExportAndFuelGroups) {
    const QString draw1 = "nDraw_I51=20260000011", draw2 = "nDraw_I51=20260000029";
    struct Caso {
        qint64 item;
        QStringList exportacao, detExport, combustivel;
    } casos[] = {
        // container data and a drawback act, no indirect export
        {1,
         {draw1, "nRE_I53=261234567001", "chNFe_I54=" + kChave, "qExport_I55=1250.5000"},
         {"INCLUIRPARTE=detExport", draw1, "SALVARPARTE=detExport"},
         {}},
        // only the drawback: a detExport holding it alone
        {2, {}, {"INCLUIRPARTE=detExport", draw2, "SALVARPARTE=detExport"}, {}},
        // two indirect exports without drawback; two fuel origins
        {3,
         {},
         {"INCLUIRPARTE=detExport", "INCLUIRPARTE=ExportInd", "nRE_I53=261234567002", "chNFe_I54=" + kChave,
          "qExport_I55=600.0000", "SALVARPARTE=ExportInd", "SALVARPARTE=detExport", "INCLUIRPARTE=detExport",
          "INCLUIRPARTE=ExportInd", "chNFe_I54=" + kChave, "qExport_I55=18.1250", "SALVARPARTE=ExportInd",
          "SALVARPARTE=detExport"},
         {"INCLUIRPARTE=LA18", "indImport_LA19=0", "cUFOrig_LA20=51", "pOrig_LA21=62.5000", "SALVARPARTE=LA18",
          "INCLUIRPARTE=LA18", "indImport_LA19=1", "cUFOrig_LA20=35", "pOrig_LA21=37.5000", "SALVARPARTE=LA18"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.item);
        QStringList l;
        f->gerarTagsExportacaoItem(l, c.item);
        EXPECT_EQ(l, c.exportacao);
        l.clear();
        f->gerarTagsDetExport(l, c.item);
        EXPECT_EQ(l, c.detExport);
        l.clear();
        f->gerarTagsOrigemCombustivel(l, c.item);
        EXPECT_EQ(l, c.combustivel);
    }
}

TEST_F(TX2CTe, CteChecksLogEachFailureInRed) {
    // taxed, its vehicles in order: nothing to say
    EXPECT_TRUE(f->validarTagsCTe("301", 9101));
    EXPECT_EQ(Log(), QStringList{});
    // seven capacity digits, a plate's state "XX", the reduction and the tax missing
    EXPECT_FALSE(f->validarTagsCTe("302", 9102));
    const QStringList esperado = {"",
                                  "ERRO TAG CTe 302.O campo Capacidade (KG) do Veículo NJK7C89 ultrapassou 6 caracteres.",
                                  "ERRO TAG CTe 302.O campo UF Placa do Veículo NJK7C89 está incorreto.",
                                  "ERRO TAG CTe 302.O campo Alíquota Redução ICMS deverá ser preenchido.",
                                  "ERRO TAG CTe 302.O campo Valor Imposto ICMS deverá ser preenchido."};
    EXPECT_EQ(Log(), esperado);
    for (int i = 0; i < esperado.size(); ++i) EXPECT_EQ(f->RichProgresso->LineColor(i), clRed) << i;
    // no vehicle: a black line, the CT-e still passes
    f->RichProgresso->Clear();
    EXPECT_TRUE(f->validarTagsCTe("303", 9103));
    EXPECT_EQ(Log(), QStringList{"ERRO CTE: 303. É necessário informar um veículo."});
    EXPECT_EQ(f->RichProgresso->LineColor(0), clBlack);
    // a foreign owner's "EX" is refused as any other code outside the states
    testdb::Exec("UPDATE vorna_fis.cte_veiculo SET proprietario_uf = 'EX' WHERE id_cte_veiculo = 9102");
    f->RichProgresso->Clear();
    EXPECT_FALSE(f->validarTagsCTe("301", 9101));
    EXPECT_EQ(Log().last(), "ERRO TAG CTe 301.O campo UF do Proprietário do Veículo QRT4B56 está incorreto.");
}

TEST_F(TX2CTe, TheEmailGoesToTheBillingAddressesOfWhoPays) {
    TCTe c;
    c.id_cte = 9101;
    c.CTe << "Formato=tx2";
    f->montarEmailDestinatarioCTe(c);
    EXPECT_EQ(c.CTe, (QStringList{"Formato=tx2", "emaildestinatario=faturamento@valedoarinos.com.br"}));
    EXPECT_EQ(Log(), QStringList{});
    // paid by the addressee, who has no billing e-mail
    TCTe d;
    d.id_cte = 9102;
    f->montarEmailDestinatarioCTe(d);
    EXPECT_EQ(d.CTe, QStringList{"emaildestinatario="});
    EXPECT_EQ(Log(), (QStringList{"Email não enviado ao Destinatario",
                                         "Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\"",
                                         "Destinatario: 9854 - Atacado Pantanal Ltda"}));
    // two billing addresses of the sender
    testdb::Exec("INSERT INTO vorna_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)"
                 " VALUES (99531, 9853, 'FA', 'fiscal@valedoarinos.com.br')");
    TCTe e;
    e.id_cte = 9101;
    f->montarEmailDestinatarioCTe(e);
    EXPECT_EQ(e.CTe, QStringList{"emaildestinatario=faturamento@valedoarinos.com.br,fiscal@valedoarinos.com.br"});
}
