// The postal-code lookup against a fake service on 127.0.0.1: the request as
// the service expects it, the answer into the local register, and every
// failure as 9 with nothing written.
#include "EntidadeFixture.h"
#include "RespostaCEP.h"

#include "entities/core/U_CEP.h"
#include "support/FakeSoapServer.h"

using namespace ui;

namespace {

using entidadeteste::Resposta;

// Each list is one address in the order the service gives it: IBGE city code, postal code without
// its dash, street, state, city, district. The tests need kCuiaba's city to be in the register
// already and kNova's to be absent from it.
const QStringList kCuiaba = {"5103403", "78005100", "RUA BARAO DE MELGACO", "MT", "Cuiabá", "CENTRO"};
const QStringList kNova = {"5107602", "78740200",     "AV. LIONS INTERNACIONAL",
                           "MT",      "Rondonópolis", "VILA AURORA"};

// The base fixture comes up first and goes down last, so the form lives while the database and the
// service's address are in place. Each test gets its own server and form, so request indexes start
// at zero.
class Cep : public entidadeteste::EntidadeFixture {
protected:
    // The row 78005-100 is deleted because a stored code is not rewritten: a leftover one would
    // keep its old street and the first lookup would store nothing. The server is started before
    // its Url is handed to the service settings.
    void SetUp() override {
        EntidadeFixture::SetUp();
        testdb::Exec("DELETE FROM vorna_fin.cep WHERE cep = '78005-100'");
        servidor.Start();
        entidadeteste::ApontaServicoCEP(servidor.Url("/WS/ConsultaCepWS.dll/soap/IKTWCep"));
        cep = CreateForm<TF_CEP>(nullptr);
    }
    void TearDown() override {
        cep->Free();
        entidadeteste::DesapontaServicoCEP();
        EntidadeFixture::TearDown();
    }
    // Read before and after a lookup, these two counts show whether anything was written,
    // whichever row it would have been.
    int Cidades() const { return Conta("SELECT count(*) FROM vorna_fin.cidade"); }
    int Ceps() const { return Conta("SELECT count(*) FROM vorna_fin.cep"); }
    fake::FakeSoapServer servidor;
    TF_CEP *cep = nullptr;
};

TEST_F(Cep, FoundReusesTheCityAndStoresTheCodeWithItsDash) {
    // Two addresses come back for one code. The lookup takes the first, so the city count below
    // stays at 2; using kNova as well would add Rondonópolis and make it 3.
    servidor.AnswerEnvelope(Resposta({kCuiaba, kNova}));
    EXPECT_EQ(cep->Consulta("78005-100"), 0);
    EXPECT_EQ(cep->Dados.CEP, "78005-100");
    EXPECT_EQ(cep->Dados.Municipio, "Cuiabá");
    EXPECT_EQ(cep->Dados.CodigoMunicipio, "5103403");
    // The key 1 belongs to the city already registered, and the stored row carries the same number
    // as codigo_cidade.
    EXPECT_EQ(cep->Dados.IDCidade, 1.0);
    EXPECT_EQ(Valor("SELECT logradouro || '/' || codigo_cidade || '/' || bairro FROM vorna_fin.cep WHERE cep "
                    "= '78005-100'")
                  .toString(),
              "RUA BARAO DE MELGACO/1/CENTRO");
    EXPECT_EQ(Cidades(), 2); // only the first address is used
    // ASSERT ends the test here if no request arrived, because the next line indexes the list.
    ASSERT_EQ(servidor.Requests().size(), 1);
    const fake::SeenRequest &r = servidor.Requests()[0];
    EXPECT_EQ(r.path, "/WS/ConsultaCepWS.dll/soap/IKTWCep");
    // The quotes belong to the header's value, as SOAP 1.1 writes it.
    EXPECT_EQ(r.Header("SOAPAction"), "\"urn:U_KTW-IKTWCep#ConsultaCep\"");
    // The dash is taken off for the service and put back for the register: 78005-100 goes out as
    // 78005100 and is stored as 78005-100. Matching from ">" pins the whole value without
    // depending on the element's attributes.
    EXPECT_TRUE(r.body.contains(">78005100</cep>"));
    EXPECT_TRUE(r.body.contains(">chave-de-teste</pHashAut>"));
    EXPECT_TRUE(r.body.contains(">UC:OPERADOR</pInfo>"));
    EXPECT_TRUE(r.body.contains("urn:U_KTW-IKTWCep"));
    // a second lookup of a code already stored changes nothing
    servidor.AnswerEnvelope(Resposta({{"5103403", "78005100", "OUTRA RUA", "MT", "Cuiabá", "CENTRO"}}));
    // Typed without its dash, the code meets the same stored row. The service is still asked, as
    // the second request shows, but "OUTRA RUA" does not replace the street.
    EXPECT_EQ(cep->Consulta("78005100"), 0);
    EXPECT_TRUE(servidor.Requests()[1].body.contains(">78005100</cep>"));
    EXPECT_EQ(Valor("SELECT logradouro FROM vorna_fin.cep WHERE cep = '78005-100'").toString(),
              "RUA BARAO DE MELGACO");
}

TEST_F(Cep, ANewCityGetsOneNumberAsKeyAndCode) {
    servidor.AnswerEnvelope(Resposta({kNova}));
    EXPECT_EQ(cep->Consulta("78740-200"), 0);
    const auto c = testdb::Rows("SELECT id_cidade, codigo, uf, codigo_municipio_ibge FROM vorna_fin.cidade"
                                " WHERE descricao = 'Rondonópolis'");
    ASSERT_EQ(c.size(), 1);
    // One number serves as both id_cidade and codigo, and Dados.IDCidade hands that same number to
    // the caller.
    EXPECT_EQ(c[0][0].toString(), c[0][1].toString());
    EXPECT_EQ(c[0][2].toString(), "MT");
    EXPECT_EQ(c[0][3].toString(), "5107602");
    EXPECT_EQ(cep->Dados.IDCidade, c[0][0].toDouble());
}

TEST_F(Cep, FailuresAnswerNineAndWriteNothing) {
    // An answer without addresses is a valid reply and gives -1; a reply that can't be had, read
    // or stored gives 9.
    struct Caso {
        const char *nome;
        std::function<void()> prepara;
        int resultado;
    };
    const Caso casos[] = {
        {"none", [&] { servidor.AnswerEnvelope(Resposta({})); }, -1},
        {"fault", [&] { servidor.AnswerFault("SOAP-ENV:Server", "CEP inexistente na base"); }, 9},
        {"status 500", [&] { servidor.Answer(fake::HttpAnswer::Status(500, "erro")); }, 9},
        {"not the service's answer",
         [&] { servidor.Answer(fake::HttpAnswer::Body("<html>ok</html>", "text/html")); }, 9},
        {"truncated",
         [&] {
             // The document is a good one for kNova, cut by closeAfter, so a part of it must not
             // pass for an answer.
             fake::HttpAnswer a = fake::HttpAnswer::Body(Resposta({kNova}), "text/xml");
             a.closeAfter = 200;
             servidor.Answer(a);
         },
         9},
        {"timeout",
         [&] {
             // The limit is lowered to 300 ms so the silent server costs little time; the loop
             // sets it back to 2000 after the case.
             qputenv("ERP_CEP_TEMPO_MS", "300");
             fake::HttpAnswer a;
             a.silence = true;
             servidor.Answer(a);
         },
         9},
        {"CEP of seven digits",
         [&] {
             // City "X" isn't registered, so a lookup that added the city before checking the
             // code's length would show up in the city count.
             servidor.AnswerEnvelope(Resposta({{"5107602", "7874020", "RUA", "MT", "X", "Y"}}));
         },
         9},
        {"unknown state",
         [&] {
             servidor.AnswerEnvelope(Resposta({{"5107602", "78740200", "RUA", "XX", "X", "Y"}}));
         },
         9},
        {"IBGE code of six digits",
         [&] {
             // 510760 has six digits where a municipality's IBGE code has seven, as in 5107602.
             servidor.AnswerEnvelope(Resposta({{"510760", "78740200", "RUA", "MT", "X", "Y"}}));
         },
         9},
        {"no address set", [&] { qunsetenv("ERP_CEP_URL"); }, 9},
        {"refused",
         [&] {
             // This server is local to the lambda: it gives a real address and is destroyed before
             // Consulta runs, so the connection finds nobody there.
             fake::FakeHttpServer fechado;
             fechado.Start();
             qputenv("ERP_CEP_URL", fechado.Url("/").toString().toUtf8());
         },
         9},
        {"the register refuses the code",
         [&] {
             // The constraint refuses kNova's street, so storing the code fails although its new
             // city is acceptable; the unchanged city count proves that the city went back too.
             // PostgreSQL checks existing rows when a constraint is added, so no stored row may
             // hold that street by then.
             testdb::Exec("ALTER TABLE vorna_fin.cep ADD CONSTRAINT cep_teste CHECK (logradouro <> 'AV. "
                          "LIONS INTERNACIONAL')");
             servidor.AnswerEnvelope(Resposta({kNova}));
         },
         9},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const int cidades = Cidades(), ceps = Ceps();
        // Two cases change the address variable, so it is saved before prepara and put back after
        // the lookup; otherwise the cases after them would fail for the wrong reason.
        const QByteArray url = qgetenv("ERP_CEP_URL");
        // Old answers are dropped first, so a case can't be served the one before it.
        servidor.ClearAnswers();
        c.prepara();
        EXPECT_EQ(cep->Consulta("78740-200"), c.resultado);
        EXPECT_EQ(Cidades(), cidades); // city and code go in together or not at all
        EXPECT_EQ(Ceps(), ceps);
        qputenv("ERP_CEP_URL", url);
        qputenv("ERP_CEP_TEMPO_MS", "2000");
    }
    // The constraint would outlive the test and refuse kNova elsewhere. IF EXISTS lets the cleanup
    // run even when the case did not add it.
    testdb::Exec("ALTER TABLE vorna_fin.cep DROP CONSTRAINT IF EXISTS cep_teste");
}

TEST_F(Cep, AddressSearchListsTheRowsAndLooksUpTheChosenOne) {
    servidor.AnswerEnvelope(Resposta({kCuiaba, kNova}, "ConsultaEndereco"));
    cep->edtUF->SetText("MT");
    cep->edtEndereco->SetText("RUA");
    ASSERT_TRUE(entidadeteste::Clica(cep->B_Localizar));
    ASSERT_EQ(cep->Linhas().size(), 2);
    // The service sends 78740200; the list shows it with its dash.
    EXPECT_EQ(cep->Linhas()[1].Cep, "78740-200");
    const QByteArray pedido = servidor.Requests()[0].body;
    EXPECT_TRUE(pedido.contains(">MT</uf>"));
    EXPECT_TRUE(pedido.contains(">30</limit>"));
    EXPECT_EQ(servidor.Requests()[0].Header("SOAPAction"), "\"urn:U_KTW-IKTWCep#ConsultaEndereco\"");
    servidor.AnswerEnvelope(Resposta({kNova}));
    ScriptedDialogs dlg;
    // This acts as the user in the search window: it picks index 1, the second row (kNova), and
    // confirms. Pesquisa then looks that code up, which is why a fresh one-address answer was
    // queued before.
    dlg.OnModal = [&](TCustomForm *) {
        cep->Grid->SetItemIndex(1);
        cep->SetModalResult(mrOk);
    };
    EXPECT_EQ(cep->Pesquisa(), 0);
    EXPECT_TRUE(servidor.Requests().last().body.contains(">78740-200</cep>") ||
                servidor.Requests().last().body.contains(">78740200</cep>"));
    dlg.OnModal = [&](TCustomForm *) { cep->SetModalResult(mrCancel); };
    // Cancelling gives -2 and leaves Dados with the address of the previous search.
    EXPECT_EQ(cep->Pesquisa(), -2);
    EXPECT_EQ(cep->Dados.CEP, "78740-200");
}

} // namespace
