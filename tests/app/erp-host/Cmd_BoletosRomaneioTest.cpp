// "erp-host boletos --romaneio N" on the demo manifest against the
// slip-registration service's stand-in.
#include "ComandoDemoTeste.h"

#include "platform/os/Shell.h"
#include "slips/registration/PlugBoletoFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace plugboletotest;

// Adds recorded shell actions to the demo fixture, so a test can tell printing from opening
// without a printer or a viewer.
class BoletosRomaneio : public ComandoDemo {
protected:
    void SetUp() override {
        ComandoDemo::SetUp();
        os::DefineAcoesShell({[this](const QString &) { return feito << "abrir", true; },
                              [this](const QString &) { return feito << "imprimir", true; }, {}});
    }
    void TearDown() override {
        // The actions capture this fixture, so they are replaced before it is destroyed.
        os::DefineAcoesShell({});
        LimpaConfiguracaoPlugBoleto();
        ComandoDemo::TearDown();
    }
    QStringList feito;
};

} // namespace

TEST_F(BoletosRomaneio, TheManifestsInvoicesAndThoseOfItsChildManifestAreRegisteredAndPrinted) {
    // Four wrong calls: no arguments, the option without a value, a value that is not a number,
    // and an unknown option. Each must give the usage code 2.
    for (const QStringList &errado : {QStringList{}, QStringList{"--romaneio"}, QStringList{"--romaneio", "x"},
                                      QStringList{"--nota", "74101"}}) {
        SCOPED_TRACE(errado.join(' ').toStdString());
        EXPECT_EQ(Executa("boletos", errado), 2);
    }
    // without the service's settings the demonstration leaves the step out
    saida.clear();
    // The same empty list that was a usage error above is accepted in the demonstration, where a
    // step left out still ends with 0.
    EXPECT_EQ(Executa("boletos", {}, true), 0);
    EXPECT_TRUE(saida.join("\n").contains(QString::fromUtf8("Passo não executado"))) << saida.join("\n").toStdString();

    testca::TestCa ca;
    fake::FakeHttpServer servidor;
    QTemporaryDir dir;
    QString erro;
    ASSERT_TRUE(ConfiguraServicoPlugBoleto(servidor, ca, dir, erro)) << erro.toStdString();
    // The service is shared with the handler below, so the states the handler records are in the
    // same object that answers the other requests.
    auto servico = std::make_shared<Servico>();
    servico->espera = 0;
    servidor.Respond([servico](const fake::SeenRequest &r) {
        if (r.method == "POST" && r.path == "/api/v1/boletos/lote") {
            // The id is built from the slip's own number, 7101 giving ID-7101, so the ids stored
            // in the database can be predicted.
            const QString id =
                "ID-" + QJsonDocument::fromJson(r.body).array().at(0).toObject().value("TituloNossoNumero").toString();
            // Recorded before the answer is sent, so the service already knows the id when a later
            // request asks about it.
            servico->situacoes.insert(id, "REGISTRADO");
            return JsonAnswer(QJsonDocument(QJsonObject{{"_dados", QJsonObject{{"_sucesso", QJsonArray{QJsonObject{
                                                                                   {"idintegracao", id}}}},
                                                                               {"_falha", QJsonArray{}}}}})
                                  .toJson());
        }
        return (*servico)(r);
    });
    // Read before the run, because the run itself takes numbers from the bank's counter. If the
    // counter stood at 500, proximo would be 501.
    const qint64 proximo =
        testdb::Scalar("SELECT numero_boleto + 1 FROM vorna_fin.banco WHERE codigo_banco = 341").toLongLong();
    saida.clear();
    EXPECT_EQ(Executa("boletos", {"--romaneio", "74101"}), 0) << saida.join("\n").toStdString();
    // Title 74101 has number 7101, outside the counter, while the other two take the next numbers
    // in order: with proximo at 501, 74102 gets 501 and 74103 gets 502. Each id repeats its
    // title's number.
    EXPECT_EQ(testdb::Scalar("SELECT string_agg(sequencial_titulo_receber || '=' || numero_titulo_banco || '/' || "
                             "id_integracao_plugboleto, ' ' ORDER BY sequencial_titulo_receber) "
                             "FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 74101 AND 74103")
                  .toString(),
              QString("74101=7101/ID-7101 74102=%1/ID-%1 74103=%2/ID-%2").arg(proximo).arg(proximo + 1));
    EXPECT_EQ(feito, QStringList{"imprimir"});
    EXPECT_TRUE(saida.join("\n").contains("[log] Incluindo Boletos no PlugBoleto. Por Favor, Aguarde..."))
        << saida.join("\n").toStdString();
    // No rows under these five keys may remain in the table once the command has ended.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna.clausula_in_row WHERE chave IN (9, 10, 12, 13, 14)").toLongLong(),
              0);
}
