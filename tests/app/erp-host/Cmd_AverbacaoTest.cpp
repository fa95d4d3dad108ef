// "erp-host averbar" as a step of the demonstration: the demo's authorised
// CT-e declared and the cancelled one withdrawn at the insurer's stand-in in
// fake-services (over TLS, its authority trusted for the step alone), and
// the usage of the command.
#include "ComandoDemoTeste.h"

#include <QTcpServer>

namespace {

class AverbacaoDemo : public ComandoDemo {};

TEST_F(AverbacaoDemo, TheDemoCTeAreDeclaredAndWithdrawnAtTheInsurersStandIn) {
    QTcpServer livre;
    ASSERT_TRUE(livre.listen(QHostAddress::LocalHost, 0));
    const quint16 porta = livre.serverPort();
    livre.close();
    qputenv("ERP_FAKE_SERVICES", ERP_BINARY_DIR "/fake-services");
    qputenv("ERP_AVERBACAO_URL", QStringLiteral("https://127.0.0.1:%1/averbacao/webserver.php").arg(porta).toUtf8());
    qunsetenv("ERP_AVERBACAO_CA");
    const int rc = Executa("averbar", {}, true);
    qunsetenv("ERP_FAKE_SERVICES");
    qunsetenv("ERP_AVERBACAO_URL");
    const std::string texto = saida.join("\n").toStdString();
    EXPECT_EQ(rc, 0) << texto;
    // the insurer's protocol: "ATM" and the key's last 17 digits (the keys follow the issue dates)
    const auto protocolo = [](int cte) {
        return "ATM" + testdb::Scalar("SELECT right(chave_acesso, 17) FROM vorna_fis.cte WHERE id_cte = $1", {cte})
                           .toString();
    };
    const QString p1 = protocolo(77001), p2 = protocolo(77002);
    for (const QString &linha :
         {"  Averbação Seguro. CTe 77001 Averbado com Sucesso! Protocolo Averbação: " + p1,
          "  Averbação Seguro. CTe 77002 Cancelamento Averbação com Sucesso! Protocolo Averbação: " + p2,
          "  CT-e 77001 (número 77001, situação A): averbação A, número " + p1,
          "  CT-e 77002 (número 77002, situação C): averbação C, número " + p2})
        EXPECT_TRUE(saida.contains(linha)) << linha.toStdString() << "\n" << texto;
    // the withdrawn number left the manifest, the declared one reached it and the trip order
    EXPECT_EQ(testdb::Scalar("SELECT string_agg(numero_averbacao, ',') FROM vorna_fis.mdfe_seguro_averbacao"
                             " WHERE id_mdfe_seguro = 77001")
                  .toString(),
              p1);
    EXPECT_EQ(testdb::Scalar("SELECT numero_averbacao FROM vorna_fis.cte_viagem_pedido_seguro"
                             " WHERE id_cte_viagem_pedido_seguro = 77001")
                  .toString(),
              p1);
    // the stand-in's authority was trusted for the step alone; the password reached no line
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("ERP_AVERBACAO_CA"));
    EXPECT_FALSE(saida.join("\n").contains("demo-descartavel"));
}

TEST_F(AverbacaoDemo, WithoutAListOfCTeTheUsageIsShown) {
    for (const QStringList &args : {QStringList{}, QStringList{"--cte"}, QStringList{"--cte", "0,x"},
                                    QStringList{"--nota", "1"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        saida.clear();
        EXPECT_EQ(Executa("averbar", args), 2);
        EXPECT_EQ(saida, QStringList{"uso: erp-host averbar --cte N[,M]"});
    }
}

} // namespace
