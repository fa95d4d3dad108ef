// The manager's TX2 operations on the demo manifest and coupon: its writers,
// its notes (the label's environment, else production) and, for a coupon,
// the environment the middleware's status gives when the label shows none.
#include "edocs/manager/EdocFixture.h"

#include <QFile>

using namespace edocteste;

namespace {

QStringList Golden(const char *nome) {
    QFile f(QStringLiteral(ERP_FIXTURES_DIR "/tx2/") + QString::fromLatin1(nome));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList l = QString::fromUtf8(f.readAll()).split('\n');
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}

void Carrega(const char *arquivo, const char *limpeza) {
    PGconn *dono = testdb::Connect("vorna");
    frametest::Sql(dono, QString::fromUtf8(limpeza));
    QFile f(QStringLiteral(ERP_SOURCE_DIR "/db/demo/") + QString::fromLatin1(arquivo));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    frametest::Sql(dono, QString::fromUtf8(f.readAll()));
    PQfinish(dono);
}

class TX2Manager : public EdocFixture {
protected:
    void SetUp() override {
        EdocFixture::SetUp();
        frametest::Sql(host, QStringLiteral("SET TimeZone = 'America/Sao_Paulo'"));
        pdv->Execute(QStringLiteral("SET TimeZone = 'America/Sao_Paulo'"));
    }
};

TEST_F(TX2Manager, ManifestWithItsNotesInForceInProductionIsTheHandWrittenDocument) {
    Carrega("88_mdfe.sql", "DELETE FROM vorna_fin.cidade WHERE id_cidade BETWEEN 9101 AND 9104;"
                           "DELETE FROM vorna_ven.entidade WHERE id_entidade = 9851;"
                           "DELETE FROM vorna_nfe.nota_fiscal WHERE id_nota_fiscal IN (9101, 9102);"
                           "DELETE FROM vorna_fis.cte WHERE id_cte BETWEEN 9101 AND 9104;"
                           "DELETE FROM vorna_fis.classificacao_fiscal WHERE id_classificacao_fiscal = 9101;"
                           "DELETE FROM vorna_nfe.parametros WHERE codigo_empresa = 1;");
    testdb::Exec("INSERT INTO vorna_pdv.vigencia_nota_tecnica VALUES ('2021.001', 1, '58', 1.01, 'P', '2021-03-01'),"
                 " ('2021.002', 1, '58', 1.02, 'P', '2021-05-01'), ('2022.001', 1, '58', 1, 'P', '2022-06-01')");
    ASSERT_TRUE(f->lblAmbiente->Caption().isEmpty());
    TMDFe m;
    m.id_mdfe = 9001;
    f->montarTX2MDFe(m, 42);
    EXPECT_EQ(m.MDFe, Golden("mdfe_9001.tx2"));
    EXPECT_TRUE(f->RichProgresso->PlainText().trimmed().isEmpty()) << f->RichProgresso->PlainText().toStdString();
    // in homologation the notes have no dates: their fields go
    f->lblAmbiente->SetCaption(QStringLiteral("Homologação"));
    f->montarTX2MDFe(m, 42);
    EXPECT_FALSE(m.MDFe.contains(QStringLiteral("CATEGCOMBVEIC_RODO_213=09")));
    EXPECT_TRUE(m.MDFe.contains(QStringLiteral("codBanco_191=001")));
}

TEST_F(TX2Manager, CouponWithoutLabelTakesTheEnvironmentOfTheMiddlewaresStatus) {
    Carrega("89_cupons_tx2.sql", "DELETE FROM vorna_fin.credenciadora_cartao WHERE id_credenciadora_cartao = 9101;"
                                 "DELETE FROM vorna_ven.entidade WHERE id_entidade = 9852;"
                                 "DELETE FROM vorna_fin.cep WHERE cep IN ('78020-400', '78110-020');"
                                 "DELETE FROM vorna_fin.cidade WHERE id_cidade IN (9111, 9112);"
                                 "DELETE FROM vorna_pdv.cliente WHERE id_cliente IN (9101, 9102);"
                                 "DELETE FROM vorna_pdv.modelo_documento_efd WHERE id_modelo_documento_efd IN (11, 12);");
    testdb::Exec("UPDATE vorna_pdv.parametros SET edoc_porta = $1 WHERE codigo_empresa = 2", {middleware.port()});
    testdb::Exec("INSERT INTO vorna_pdv.pdv (sequencial_pdv, codigo_empresa, ativo, modo_integracao) VALUES"
                 " (21, 2, 1, 'ONLINE')");
    // only the homologation dates: the status says "Homologação"
    testdb::Exec("DELETE FROM vorna_pdv.vigencia_nota_tecnica WHERE codigo_empresa = 2 AND ambiente = 'P'");
    TNFCe c;
    c.id_NFCe = 6001;
    ASSERT_TRUE(f->GerarTX2NFCe(c, nullptr)) << f->RichProgresso->PlainText().toStdString();
    EXPECT_EQ(c.NFCe, Golden("nfce_6001.tx2"));
    f->GravarTX2NFCe(c);
    EXPECT_EQ(testdb::Scalar("SELECT txt2 FROM vorna_pdv.cupom WHERE id_cupom = 6001").toString(),
              c.NFCe.join(QStringLiteral("\r\n")));
    EXPECT_TRUE(Trocas().contains(QStringLiteral("/ManagerAPIWeb/nfce/status")));
}

} // namespace
