// The taxpayer-registry lookup against a fake middleware on 127.0.0.1: the
// request, the reading of retConsCad (one or several registrations, other
// answers, the middleware's errors), the day's cache and the failures.
#include "EntidadeFixture.h"
#include "RespostaCEP.h"

#include "entities/core/U_SEFAZ.h"
#include "entities/core/U_CEP.h"
#include "support/FakeHttpServer.h"
#include "support/FakeSoapServer.h"

using namespace ui;

namespace {

// Builds one infCad element. A null nome leaves xNome out altogether, which is not the same as an
// empty one. The municipality code stays 5103403 whatever xMun says, and the values go in
// unescaped, so they must not contain XML markup.
QByteArray Cadastro(const char *cnpj, const char *cSit, const char *ie, const char *xMun = "CUIABA",
                    const char *nome = "FRIGORIFICO GAMA LTDA") {
    return QByteArray("<infCad><IE>") + ie + "</IE><CNPJ>" + cnpj + "</CNPJ><UF>MT</UF><cSit>" + cSit +
           "</cSit><indCredNFe>1</indCredNFe><indCredCTe>4</indCredCTe>" +
           (nome ? QByteArray("<xNome>") + nome + "</xNome>" : QByteArray()) +
           "<xFant>GAMA</xFant><xRegApur>SIMPLES "
           "NACIONAL</xRegApur><CNAE>1011201</CNAE><dIniAtiv>2001-05-10</dIniAtiv>"
           "<ender><xLgr>RUA DAS FLORES</xLgr><nro>100</nro><xCpl>SALA 2</xCpl><xBairro>CENTRO</xBairro>"
           "<cMun>5103403</cMun><xMun>" +
           xMun + "</xMun><CEP>78005100</CEP></ender></infCad>";
}

// Wraps zero or more infCad elements in a complete answer. The CNPJ and state in the header are
// fixed, so a case that wants another firm's registration changes only the infCad.
QByteArray Resposta(const char *cStat, const QByteArray &cadastros,
                    const char *xMotivo = "Consulta cadastro com uma "
                                          "ocorrência") {
    return QByteArray(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><retConsCad versao=\"2.00\" "
               "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infCons><verAplic>MT-1.0</verAplic><cStat>") +
           cStat + "</cStat><xMotivo>" + xMotivo +
           "</xMotivo><UF>MT</UF><CNPJ>11444777000161</CNPJ><dhCons>2026-12-26T10:00:00-04:00</"
           "dhCons><cUF>51</cUF>" +
           cadastros + "</infCons></retConsCad>";
}

// Gives each test an empty lookup cache, company 1 with its middleware settings pointing at the
// fake server, and a fresh form. The form is shared by all cases within one test, so what a lookup
// leaves in XMLCadastro is visible to the next.
class Sefaz : public entidadeteste::EntidadeFixture {
protected:
    void SetUp() override {
        EntidadeFixture::SetUp();
        // Started before the settings are inserted, because they need the port it listens on.
        servidor.Start();
        // A registration still in the cache would answer a lookup without any request reaching the
        // fake server.
        testdb::Exec("DELETE FROM vorna.cache_cadastro");
        testdb::Exec("DELETE FROM vorna_nfe.parametros");
        // This is the asking company's CNPJ, which the request test expects in the query and in
        // the header. The row may already exist, hence the update on conflict.
        testdb::Exec(
            "INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, cnpj) VALUES (1, 'EMPRESA', "
            "'12457836000107') ON CONFLICT (codigo_empresa) DO UPDATE SET cnpj = EXCLUDED.cnpj");
        testdb::Exec(
            "INSERT INTO vorna_nfe.parametros VALUES (1, '127.0.0.1', $1, 'GRUPO1', 'edoc', 's3nh@')",
            {servidor.port()});
        sefaz = CreateForm<TF_SEFAZ>(nullptr);
    }
    void TearDown() override {
        sefaz->Free();
        // The environment belongs to the whole process and would carry a short timeout into later
        // tests.
        qunsetenv("ERP_CADASTRO_TEMPO_MS");
        EntidadeFixture::TearDown();
    }
    int Cache() const { return Conta("SELECT count(*) FROM vorna.cache_cadastro"); }
    fake::FakeHttpServer servidor;
    TF_SEFAZ *sefaz = nullptr;
};

// Follows one registration from the request to the record, then through the cache's life: stored,
// reused, expired and replaced.
TEST_F(Sefaz, OneRegistrationFillsTheRecordAndTheRequestIsTheMiddlewares) {
    servidor.Answer(
        fake::HttpAnswer::Body(Resposta("111", Cadastro("11444777000161", "1", "131234567")), "text/xml"));
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, "11.444.777/0001-61", "MT"), 0);
    const TXMLCadastro &x = sefaz->XMLCadastro;
    EXPECT_EQ(x.SituacaoRetorno, "111");
    EXPECT_EQ(x.Nome, "FRIGORIFICO GAMA LTDA");
    // The complement is joined to the street; the house number is not part of this field and has
    // its own, Numero.
    EXPECT_EQ(x.Endereco, "RUA DAS FLORES, SALA 2");
    EXPECT_EQ(x.CEP, "78005-100");
    EXPECT_EQ(x.Cidade, "CUIABA");
    EXPECT_EQ(x.IE, "131234567");
    EXPECT_EQ(x.RegimeApuracao, "SIMPLES NACIONAL");
    EXPECT_EQ(x.CNAE, "1011201");
    // An assertion that stops the test, since the next line indexes the first request.
    ASSERT_EQ(servidor.Requests().size(), 1);
    const fake::SeenRequest &r = servidor.Requests()[0];
    EXPECT_EQ(r.method, "GET");
    // Two CNPJs travel here: cnpj is the company that asks, CNPJConsCad the one asked about, sent
    // without the punctuation it was typed with.
    EXPECT_EQ(r.path,
              "/ManagerAPIWeb/nfe/conscad?grupo=GRUPO1&cnpj=12457836000107&CNPJConsCad=11444777000161&UF=MT");
    EXPECT_EQ(r.Header("encode"), "true");
    EXPECT_EQ(r.Header("cnpj"), "12457836000107");
    EXPECT_EQ(r.Header("grupo"), "GRUPO1");
    EXPECT_EQ(r.Header("Authorization"), "Basic " + QByteArray("edoc:s3nh@").toBase64());
    // kept a day: the second lookup asks nobody
    EXPECT_EQ(Cache(), 1);
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, "11.444.777/0001-61", "MT"), 0);
    EXPECT_EQ(servidor.Requests().size(), 1);
    // older than a day: asked again and replaced
    testdb::Exec("UPDATE vorna.cache_cadastro SET data = data - INTERVAL '25 hours'");
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, "11.444.777/0001-61", "MT"), 0);
    EXPECT_EQ(servidor.Requests().size(), 2);
    // Still one row: the new answer takes the place of the expired one and is not added beside it.
    EXPECT_EQ(Cache(), 1);
}

// ConsultaCNPJ gives 0 for an enabled registration, 1 for one found but not enabled, and -1 when
// there is none to use. What is cached does not follow from that result: a well-formed 111 answer
// about another CNPJ, or without a name, gives -1 and is still kept, while a rejection, an error
// or a broken answer is not.
TEST_F(Sefaz, AnswersAndFailures) {
    struct Caso {
        const char *nome;
        std::function<void()> prepara;
        int resultado;
        const char *motivo;
        int cache;
    };
    const QByteArray cnpj = "11444777000161";
    const Caso casos[] = {
        {"not enabled",
         [&] { servidor.Answer(fake::HttpAnswer::Body(Resposta("111", Cadastro(cnpj, "0", "1")))); }, 1,
         nullptr, 1},
        {"several, the enabled one",
         [&] {
             // The enabled registration comes second, so taking simply the first one would give 1
             // and not 0.
             servidor.Answer(fake::HttpAnswer::Body(
                 Resposta("112", Cadastro(cnpj, "0", "1") + Cadastro(cnpj, "1", "2", "CUIABA", "SEGUNDA"))));
         },
         0, nullptr, 1},
        {"not registered",
         [&] {
             servidor.Answer(
                 fake::HttpAnswer::Body(Resposta("259", {}, "Rejeicao: CNPJ da consulta nao cadastrado")));
         },
         -1, "Rejeicao: CNPJ da consulta nao cadastrado", 0},
        {"another CNPJ's registration",
         [&] {
             servidor.Answer(fake::HttpAnswer::Body(Resposta("111", Cadastro("33009911002506", "1", "1"))));
         },
         -1, nullptr, 1},
        {"no name",
         [&] {
             servidor.Answer(fake::HttpAnswer::Body(Resposta("111", Cadastro(cnpj, "1", "1", "X", nullptr))));
         },
         -1, nullptr, 1},
        {"middleware error",
         [&] { servidor.Answer(fake::HttpAnswer::Body("EspdManNFeException|Timeout na SEFAZ;")); }, -1,
         "Timeout na SEFAZ", 0},
        {"malformed",
         [&] { servidor.Answer(fake::HttpAnswer::Body("<retConsCad><infCons><cStat>111</cStat>")); }, -1,
         nullptr, 0},
        {"401", [&] { servidor.Answer(fake::HttpAnswer::Status(401, "nao autorizado")); }, -1, nullptr, 0},
        {"timeout",
         [&] {
             // Keeps the wait short; the silent server below never answers, so the lookup ends
             // only by its own time limit.
             qputenv("ERP_CADASTRO_TEMPO_MS", "300");
             fake::HttpAnswer a;
             a.silence = true;
             servidor.Answer(a);
         },
         -1, nullptr, 0},
        {"4001 characters",
         [&] {
             QByteArray r = Resposta("111", Cadastro(cnpj, "1", "1"));
             // The padding goes before the closing tag, so the XML stays well formed and only its
             // length grows, to 4001 bytes. The lookup still succeeds, but no row is kept.
             r.insert(r.indexOf("</retConsCad>"), QByteArray(4001 - r.size(), ' '));
             servidor.Answer(fake::HttpAnswer::Body(r));
         },
         0, nullptr, 0},
        {"no settings", [&] { testdb::Exec("DELETE FROM vorna_nfe.parametros"); }, -1,
         "Parametros NFE não configurado para a empresa", 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // All cases ask for the same CNPJ, so a row kept by the case before would answer this one.
        // The clearing has to come before prepara, which sets up the new answer.
        testdb::Exec("DELETE FROM vorna.cache_cadastro");
        servidor.ClearAnswers();
        c.prepara();
        EXPECT_EQ(sefaz->ConsultaCNPJ(1, "11444777000161", "MT"), c.resultado);
        if (c.motivo) EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno, QString::fromUtf8(c.motivo));
        // The form is reused, so this also shows that an earlier name does not linger: "not
        // registered" runs right after a case that found SEGUNDA.
        if (c.resultado != 0 && c.resultado != 1) EXPECT_TRUE(sefaz->XMLCadastro.Nome.isEmpty());
        EXPECT_EQ(Cache(), c.cache);
        qunsetenv("ERP_CADASTRO_TEMPO_MS");
        // Puts back the settings that the "no settings" case deletes; in the other cases the row
        // is still there and the insert does nothing. The two lookups after the loop thus fail
        // because of their arguments and not for lack of settings.
        testdb::Exec("INSERT INTO vorna_nfe.parametros VALUES (1, '127.0.0.1', $1, 'GRUPO1', 'edoc', 's3nh@')"
                     " ON CONFLICT DO NOTHING",
                     {servidor.port()});
    }
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, "11444777000162", "MT"), -1); // not a CNPJ: no request
    // The CNPJ is valid here; it is the state that does not exist.
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, "11444777000161", "XX"), -1);
}

// The host setting may carry its scheme, while the other tests store the bare address. A city
// given as "-" is replaced by the name belonging to the municipality code: 5103403 gives "Cuiabá",
// with the accent that the registry's own "CUIABA" lacks.
TEST_F(Sefaz, HostWithItsSchemeAndCityByItsCode) {
    testdb::Exec("UPDATE vorna_nfe.parametros SET edoc_host = 'http://127.0.0.1'");
    servidor.Answer(fake::HttpAnswer::Body(Resposta("111", Cadastro("11444777000161", "1", "1", "-"))));
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, "11444777000161", "MT"), 0);
    EXPECT_EQ(sefaz->XMLCadastro.Cidade, "Cuiabá");
}

// Closing the dialog without a lookup answers -1, whatever an earlier lookup found.
TEST_F(Sefaz, DialogClosedWithoutALookup) {
    servidor.Answer(fake::HttpAnswer::Body(Resposta("111", Cadastro("11444777000161", "1", "1"))));
    // Fills the record first, so that the empty name at the end proves the dialog cleared it.
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, "11444777000161", "MT"), 0);
    ScriptedDialogs dlg;
    dlg.OnModal = [&](TCustomForm *) { sefaz->SetModalResult(mrCancel); };
    EXPECT_EQ(sefaz->ConsultaNovoCNPJ(1, "11444777000161"), -1);
    EXPECT_TRUE(sefaz->XMLCadastro.Nome.isEmpty());
}

// The dialog as the clerk walks it: the state chosen, "Prosseguir", the
// registration's name and its two addresses, then "Confirmar" with the one
// chosen; what the postal-code service answers for the registry's CEP
// decides the result and the choices.
TEST_F(Sefaz, DialogShowsBothAddressesAndTakesTheChosenOne) {
    fake::FakeSoapServer correios;
    correios.Start();
    entidadeteste::ApontaServicoCEP(correios.Url("/WS/ConsultaCepWS.dll/soap/IKTWCep"));
    // The order is the one the fake service expects: municipality code, CEP, street, state,
    // municipality, district.
    const QStringList cuiaba = {"5103403", "78005100", "AV. GETULIO VARGAS", "MT", "Cuiabá", "GOIABEIRAS"};
    struct Caso {
        const char *nome;
        std::function<void()> cep;
        bool escolheCEP;
        int resultado;
        const char *progresso, *enderecoCEP, *endereco, *numero, *bairro, *cidade;
        bool cepHabilitado;
    };
    // The result is 0 when the postal service knows the CEP, whichever address is chosen, and 3
    // when it does not; in that case the registry's address is still taken.
    const Caso casos[] = {
        {"postal address chosen", [&] { correios.AnswerEnvelope(entidadeteste::Resposta({cuiaba})); }, true, 0,
         "Escolha o endereço e clique em \"Confirmar\".", "AV. GETULIO VARGAS GOIABEIRAS Cuiabá-MT",
         "AV. GETULIO VARGAS", "", "GOIABEIRAS", "Cuiabá", true},
        {"registry address kept", [&] { correios.AnswerEnvelope(entidadeteste::Resposta({cuiaba})); }, false, 0,
         "Escolha o endereço e clique em \"Confirmar\".", "AV. GETULIO VARGAS GOIABEIRAS Cuiabá-MT",
         "RUA DAS FLORES, SALA 2", "100", "CENTRO", "CUIABA", true},
        {"CEP unknown to the postal service", [&] { correios.AnswerEnvelope(entidadeteste::Resposta({})); }, true,
         3, "CEP não encontrado!", "CEP não encontrado!", "RUA DAS FLORES, SALA 2", "100", "CENTRO", "CUIABA",
         false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The last case needs this CEP to be unknown, although the two before it have just found
        // it, so no stored row may remain.
        testdb::Exec("DELETE FROM vorna_fin.cep WHERE cep = '78005-100'");
        servidor.ClearAnswers();
        correios.ClearAnswers();
        servidor.Answer(fake::HttpAnswer::Body(Resposta("111", Cadastro("11444777000161", "1", "131234567"))));
        c.cep();
        ScriptedDialogs dlg;
        // Runs while the dialog is open, inside the ConsultaNovoCNPJ call further down. A failed
        // ASSERT in here leaves only this callback, not the test.
        dlg.OnModal = [&](TCustomForm *) {
            // Must hold in every round, although the same form showed its result panel in the
            // round before.
            EXPECT_FALSE(sefaz->pnlResultado->Visible());
            EXPECT_EQ(sefaz->edtDocumento->Text(), "11444777000161");
            EXPECT_EQ(sefaz->lblDocumento->Caption(), "CNPJ");
            sefaz->cbUF->SetItemIndex(sefaz->cbUF->Items()->IndexOf("MT"));
            ASSERT_TRUE(entidadeteste::Clica(sefaz->btnConsultar));
            // found: the dialog stays open with the result panel for the choice
            EXPECT_EQ(sefaz->ModalResult(), mrNone);
            EXPECT_TRUE(sefaz->pnlResultado->Visible());
            EXPECT_TRUE(sefaz->btnConfirmar->Enabled());
            EXPECT_EQ(sefaz->lblProgresso->Caption(), QString::fromUtf8(c.progresso));
            EXPECT_EQ(sefaz->lblNome->Caption(), "FRIGORIFICO GAMA LTDA");
            EXPECT_EQ(sefaz->lblEnderecoSefaz->Caption(), "RUA DAS FLORES, SALA 2 100 CENTRO CUIABA-MT");
            EXPECT_EQ(sefaz->lblCEP->Caption(), "78005-100");
            EXPECT_EQ(sefaz->lblEnderecoCEP->Caption(), QString::fromUtf8(c.enderecoCEP));
            // Without a postal address there is nothing to select, so the option is disabled and
            // the registry's address, checked from the start, remains the choice.
            EXPECT_EQ(sefaz->rbEnderecoCEP->Enabled(), c.cepHabilitado);
            EXPECT_TRUE(sefaz->rbEnderecoSefaz->Checked());
            // The last case wants the postal address but finds the option disabled, and so
            // confirms with the registry's.
            if (c.escolheCEP && sefaz->rbEnderecoCEP->Enabled()) sefaz->rbEnderecoCEP->SetChecked(true);
            ASSERT_TRUE(entidadeteste::Clica(sefaz->btnConfirmar));
        };
        EXPECT_EQ(sefaz->ConsultaNovoCNPJ(1, "11444777000161"), c.resultado);
        const TXMLCadastro &x = sefaz->XMLCadastro;
        EXPECT_EQ(x.Endereco, QString::fromUtf8(c.endereco));
        // The chosen address is taken whole. The postal service gives no house number, so choosing
        // its address leaves Numero empty and does not keep the registry's 100.
        EXPECT_EQ(x.Numero, QString::fromUtf8(c.numero));
        EXPECT_EQ(x.Bairro, QString::fromUtf8(c.bairro));
        EXPECT_EQ(x.Cidade, QString::fromUtf8(c.cidade));
        EXPECT_EQ(x.UF, "MT");
        EXPECT_EQ(x.CEP, "78005-100");
        EXPECT_EQ(x.Nome, "FRIGORIFICO GAMA LTDA");
        // Without this the next case would get its registration from the cache and not from the
        // fake server.
        testdb::Exec("DELETE FROM vorna.cache_cadastro");
    }
    entidadeteste::DesapontaServicoCEP();
}

// Nothing to choose: the progress says why and the clerk may ask again or
// leave; leaving answers -1.
TEST_F(Sefaz, DialogFailuresAskForANewLookup) {
    fake::FakeSoapServer correios;
    correios.Start();
    entidadeteste::ApontaServicoCEP(correios.Url("/WS/ConsultaCepWS.dll/soap/IKTWCep"));
    struct Caso {
        const char *nome;
        std::function<void()> prepara;
        const char *progresso;
    };
    // The order matters: the last case changes the stored port and nothing in the loop restores
    // it. Its code and reason are blank because no answer came, which leaves "Retorno:  - ".
    const Caso casos[] = {
        {"postal service failing",
         [&] {
             // The registry answers properly here; the postal failure alone is enough to leave
             // nothing to choose.
             servidor.Answer(fake::HttpAnswer::Body(Resposta("111", Cadastro("11444777000161", "1", "1"))));
             correios.AnswerFault("SOAP-ENV:Server", "indisponivel");
         },
         "Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e tente consultar "
         "novamente."},
        {"not registered",
         [&] { servidor.Answer(fake::HttpAnswer::Body(Resposta("259", {}, "Rejeicao: CNPJ nao cadastrado"))); },
         "Retorno: 259 - Rejeicao: CNPJ nao cadastrado"},
        {"middleware unreachable",
         [&] { testdb::Exec("UPDATE vorna_nfe.parametros SET edoc_porta = 1"); },
         "Retorno:  - "},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        servidor.ClearAnswers();
        correios.ClearAnswers();
        c.prepara();
        ScriptedDialogs dlg;
        dlg.OnModal = [&](TCustomForm *) {
            sefaz->cbUF->SetItemIndex(sefaz->cbUF->Items()->IndexOf("MT"));
            // Given before the click, because the question is asked while the click is being
            // handled.
            dlg.Answer(mrYes);   // a new lookup: the dialog stays
            ASSERT_TRUE(entidadeteste::Clica(sefaz->btnConsultar));
            EXPECT_EQ(sefaz->ModalResult(), mrNone);
            // Only the beginning is compared, so the text may go on after it; the whole caption is
            // printed on failure.
            EXPECT_TRUE(sefaz->lblProgresso->Caption().startsWith(QString::fromUtf8(c.progresso)))
                << sefaz->lblProgresso->Caption().toStdString();
            EXPECT_FALSE(sefaz->pnlResultado->Visible());
            ASSERT_FALSE(dlg.Messages().empty());
            EXPECT_EQ(dlg.Messages().back().text, "Deseja efetuar nova consulta?");
            // Sets the same failure up again for the second lookup.
            c.prepara();
            dlg.Answer(mrNo);   // and then leave
            ASSERT_TRUE(entidadeteste::Clica(sefaz->btnConsultar));
            // Declining closes the dialog as cancelled, which ConsultaNovoCNPJ returns as -1.
            EXPECT_EQ(sefaz->ModalResult(), mrCancel);
        };
        EXPECT_EQ(sefaz->ConsultaNovoCNPJ(1, "11444777000161"), -1);
        EXPECT_TRUE(sefaz->XMLCadastro.Nome.isEmpty());
        // The first case may leave a valid registration in the cache, and the next asks for the
        // same CNPJ expecting a rejection.
        testdb::Exec("DELETE FROM vorna.cache_cadastro");
    }
    entidadeteste::DesapontaServicoCEP();
}

} // namespace

namespace {

// "Obter dados na SEFAZ e atualizar": the firm's CNAE and Simples from the
// answer, then each value the answer holds after the question.
TEST_F(Sefaz, PartialLookupFromTheRecord) {
    // The CNPJ differs from the other tests' because it has to be that of the record opened below;
    // a registration of another firm counts as none found.
    servidor.Answer(
        fake::HttpAnswer::Body(Resposta("111", Cadastro("11222333000181", "1", "131234567")), "text/xml"));
    ScriptedDialogs dlg;
    auto *f = CreateForm<TF_Entidade2_Detalhe>(nullptr);
    f->PreparaDetalhe(9001, false);
    f->situacao = "A";
    dlg.OnModal = [&](TCustomForm *) {
        EXPECT_TRUE(f->btnConsultaSefaz->Visible());
        // Lined up before the click, since the update question comes up during it.
        dlg.Answer(mrYes);
        EXPECT_TRUE(entidadeteste::Clica(f->btnConsultaSefaz)) << dlg.Texts().join(" | ").toStdString();
        EXPECT_FALSE(f->pnlConsultaSefaz->Visible());
        ASSERT_FALSE(dlg.Messages().empty());
        // Only the start of the question is compared; further values may follow the trade name.
        EXPECT_TRUE(dlg.Messages()[0].text.startsWith(
            "Atualizar Dados?\nNome: FRIGORIFICO GAMA LTDA\nFantasia: GAMA"));
        auto c = [f](const char *n) { return f->qryEntidade->FieldByName(n).AsString(); };
        EXPECT_EQ(c("NOME"), "FRIGORIFICO GAMA LTDA");
        EXPECT_EQ(c("CODIGO_CNAE"), "1011201");
        // The flag is derived from the text of the registry's tax regime, "SIMPLES NACIONAL", not
        // copied from a field of its own.
        EXPECT_EQ(c("SIMPLES_NACIONAL"), "1");
        EXPECT_EQ(c("RG_INSCRICAO"), "131234567");
        // The edit in progress is dropped first and then the pending updates, so the looked-up
        // values are checked in the dataset without being saved to the record.
        f->qryEntidade->Cancel();
        f->qryEntidade->CancelUpdates();
        f->SetModalResult(mrCancel);
    };
    f->ShowModal();
    // The callback uses the form, so it is removed before the form is freed.
    dlg.OnModal = nullptr;
    f->Free();
}

} // namespace
