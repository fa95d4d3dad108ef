// The freight-payment card client against a fake service on 127.0.0.1: the
// request it writes, the reply it reads, and the failures it raises.
#include "integrations/pamcard/U_ComunicacaoPamCard.h"
#include "integrations/pamcard/WS_PamCard.h"

#include "support/FakeHostil.h"
#include "support/FakePamCard.h"
#include "support/FakeSoapServer.h"

#include <cstring>

#include <gtest/gtest.h>

using namespace pamcard;

namespace {

// The short deadline keeps the case of a server that stays silent to about a second and a half;
// the other options keep their defaults.
soap::ClientOptions Curto() {
    soap::ClientOptions o;
    o.http.deadlineMs = 1500;
    return o;
}

class PamCard : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so answers and recorded requests do not carry
    // over. The server must be running before Chama asks it for a URL.
    void SetUp() override { server.Start(); }
    // Makes a new client for each call, so a test that calls twice shares only the server between
    // the calls. An ESoapError passes straight through to the test.
    TReturnPamCard Chama(TContext ctx, const ARFields &campos) {
        TTComunicacaoPamCard cliente(server.Url("/sistemapamcard/services/WSTransacional"), Curto());
        return cliente.getPamCard(ctx, campos);
    }
    fake::FakeSoapServer server;
};

} // namespace

TEST(PamCardTabelas, KeysAndContextsByMember) {
    // Keys are not unique: fCartaoNum and fCartaoNumero give the same text, so a key cannot be
    // turned back into one ordinal. The freight keys hold a %s that is filled with the item number
    // when the request is built.
    const struct {
        int ordinal;
        const char *chave;
    } casos[] = {
        {fContratanteDocNum, "viagem.contratante.documento.numero"},
        {fCartaoNum, "viagem.cartao.numero"},
        {fCartaoNumero, "viagem.cartao.numero"},
        {fCartaoPortadorDocTipo, "viagem.cartao.portador.documento.tipo"},
        {fCartaoPortadorEndCocomplemento, "viagem.cartao.portador.endereco.complemento"},
        {fCartaoPortadorEndResideDesde, "viagem.cartao.portador.endereco.reside.desde"},
        {fCartaoEmpresaRntrc, "viagem.cartao.empresa.rntrc"},
        {196, "viagem.rota.id"},
        {fId, "viagem.id"},
        {fFreteItemTipo, "viagem.frete.item%s.tipo"},
        {fFreteItemValor, "viagem.frete.item%s.valor"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ordinal);
        EXPECT_EQ(TTComunicacaoPamCard::fieldsTitle(TFields(c.ordinal)), QString::fromLatin1(c.chave));
    }
    // Walks the whole key table, so an entry left null or empty fails too: neither can start with
    // the prefix.
    for (int i = 0; i < kTotalCampos; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(QString::fromLatin1(kChavesCampos[i]).startsWith("viagem."));
    }
    // The first ordinal past the table must give an empty title instead of reading beyond the
    // array.
    EXPECT_TRUE(TTComunicacaoPamCard::fieldsTitle(TFields(kTotalCampos)).isEmpty());

    // The text sent is its own table and does not follow the member's spelling: cFinCard goes out
    // as "FindCard".
    const std::pair<TContext, const char *> contextos[] = {
        {TContext::cFinCard, "FindCard"},
        {TContext::cFindFavored, "FindFavored"},
        {TContext::cFindRNTRC, "FindRNTRC"},
        {TContext::cFindFleet, "FindFleet"},
        {TContext::cInsertCardFreight, "InsertCardFreight"},
        {TContext::cInsertFreightContract, "InsertFreightContract"},
        {TContext::cCancelTrip, "CancelTrip"},
        {TContext::cCloseFreightContract, "CloseFreightContract"},
    };
    for (const auto &[ctx, texto] : contextos)
        EXPECT_EQ(TTComunicacaoPamCard::contextTitle(ctx), QString::fromLatin1(texto));
    EXPECT_EQ(TTComunicacaoPamCard::getFields(TContext::cFinCard),
              (AFields{fContratanteDocNum, fUnidadeDocTipo, fUnidadeDocNum, fCartaoNum}));
    // A context may have no field list at all; callers get an empty list for it, not an error.
    EXPECT_TRUE(TTComunicacaoPamCard::getFields(TContext::cCancelTrip).empty());
    // Gives the key under which a reply carries the status. A context without such a key gives an
    // empty string, so callers must be ready for that.
    EXPECT_EQ(TReturnPamCard::status(TContext::cFinCard), "viagem.cartao.status.descricao");
    EXPECT_TRUE(TReturnPamCard::status(TContext::cInsertCardFreight).isEmpty());
    // Both separators change places. Turning commas into points and then points into commas would
    // give "1,234,56" instead.
    EXPECT_EQ(TReturnPamCard::TrocaVirgPPto("1.234,56"), "1,234.56");
}

TEST_F(PamCard, FindCardRequestAndReply) {
    // The answer has to be set before the call, because getPamCard returns only once it has read a
    // reply.
    server.AnswerFixture("pamcard/findcard.answer.xml");
    const TReturnPamCard r = Chama(
        TContext::cFinCard, {{fContratanteDocNum, "12457836000107"}, {fCartaoNum, "6036 1234 5678 9012"}});

    // ASSERT rather than EXPECT: first() on an empty list is not allowed, so the test must stop
    // here if no request came.
    ASSERT_TRUE(server.WaitForRequests(1));
    const fake::SeenRequest pedido = server.Requests().first();
    EXPECT_EQ(pedido.method, "POST");
    EXPECT_EQ(pedido.path, "/sistemapamcard/services/WSTransacional");
    // The header's value is two quote characters, an empty quoted string, and not a header without
    // a value.
    EXPECT_EQ(pedido.Header("SOAPAction"), "\"\"");
    // XmlDifference returns the difference as text, so comparing it with an empty string makes a
    // failed run print what differs.
    EXPECT_EQ(fake::XmlDifference(fake::SoapFixture("pamcard/findcard.request.xml"), pedido.body), "");

    EXPECT_EQ(r.codigoResultado(), 0);
    // Seven rows are needed before index 6 is read below; a shorter reply must end the test here.
    ASSERT_EQ(r.retorno().size(), 7u);
    EXPECT_EQ(r.retorno()[1], (TRecResposta{"mensagem.descricao", QString::fromUtf8("Cartão localizado")}));
    EXPECT_EQ(r.retorno()[6], (TRecResposta{"viagem.cartao.status.descricao", "ATIVO"}));
    // Each row is written as a carriage return, the key, " - " and the value. The text therefore
    // starts with a separator, does not end with one, and has no line feed.
    EXPECT_TRUE(
        r.toString().startsWith(QString::fromUtf8("\rmensagem.codigo - 0\rmensagem.descricao - Cartão")));
    EXPECT_TRUE(r.toString().endsWith("\rviagem.cartao.status.descricao - ATIVO"));
    EXPECT_FALSE(r.toString().contains('\n'));
}

TEST_F(PamCard, EmptyValuesAreNotSentAndFreightItemsAreNumbered) {
    // Builds the request without sending it. Both freight pairs use the same two ordinals, so only
    // their order in the list tells them apart: the first pair fills %s with 1, the second with 2.
    // Sorting the list or removing duplicates would break the numbering.
    const soap::Value req =
        TTComunicacaoPamCard::MontaRequisicao(TContext::cInsertFreightContract, {{fContratanteDocNum, ""},
                                                                                 {fFreteItemTipo, "1"},
                                                                                 {fFreteItemValor, "10.50"},
                                                                                 {fCartaoNum, ""},
                                                                                 {fFreteItemTipo, "2"},
                                                                                 {fFreteItemValor, "3.25"}});
    const QByteArray xml = soap::WriteRecordDocument(*req.record(), "urn:pamcard:WSTransacional", "arg0");
    EXPECT_FALSE(xml.contains("viagem.contratante"));
    EXPECT_FALSE(xml.contains("viagem.cartao"));
    // indexOf gives -1 for a missing key. With t1 at least 0 and each later position greater than
    // the one before, these checks prove that all four keys are present as well as in order.
    const qsizetype t1 = xml.indexOf("viagem.frete.item1.tipo"), v1 = xml.indexOf("viagem.frete.item1.valor"),
                    t2 = xml.indexOf("viagem.frete.item2.tipo"), v2 = xml.indexOf("viagem.frete.item2.valor");
    EXPECT_GE(t1, 0);
    EXPECT_LT(t1, v1);
    EXPECT_LT(v1, t2);
    EXPECT_LT(t2, v2);
    // The trailing zero must survive: a value travels as the text the caller gave and is not
    // passed through a number.
    EXPECT_TRUE(xml.contains(">10.50<")) << xml.constData();
    // the fields repeat without a wrapping element, and read back as they were
    EXPECT_EQ(xml.count("fields>"), 8) << xml.constData();
    // Reads the document back through the requestTO description, so writer and reader are held to
    // the same shape.
    const soap::CallResult lido = soap::ReadRecordDocument(requestTO, xml);
    const soap::Array *lidos = lido.result.record()->at(kFields).array();
    ASSERT_TRUE(lidos);
    // Of the six entries given, two were dropped, which leaves indexes 0 to 3; the last is the
    // value of the second item.
    ASSERT_EQ(lidos->items.size(), 4u);
    EXPECT_EQ(std::get<QString>(lidos->items[3].record()->at(kKey).data), "viagem.frete.item2.valor");

    // every value empty: the context alone
    server.AnswerFixture("pamcard/empty.answer.xml");
    // The same rule through a real call: when no field is left, the fields element is missing
    // altogether.
    const TReturnPamCard r = Chama(TContext::cFinCard, {{fContratanteDocNum, ""}, {fCartaoNum, ""}});
    ASSERT_TRUE(server.WaitForRequests(1));
    const QByteArray corpo = server.Requests().first().body;
    EXPECT_TRUE(corpo.contains(">FindCard<"));
    EXPECT_FALSE(corpo.contains("fields"));
    // A reply without rows is valid: it reads as code 0 with an empty list and an empty text, and
    // does not raise.
    EXPECT_EQ(r.codigoResultado(), 0);
    EXPECT_TRUE(r.retorno().empty());
    EXPECT_TRUE(r.toString().isEmpty());
}

// The service's own refusal comes back as an ordinary result, so callers must check
// codigoResultado; catching ESoapError is not enough to notice it.
TEST_F(PamCard, NonZeroResultCodeIsAReplyNotAFailure) {
    server.AnswerFixture("pamcard/refused.answer.xml");
    const TReturnPamCard r = Chama(TContext::cInsertCardFreight, {{fCartaoNum, "6036"}});
    EXPECT_EQ(r.codigoResultado(), 33);
    ASSERT_EQ(r.retorno().size(), 2u);
    EXPECT_EQ(r.retorno()[1].valor, QString::fromUtf8("Portador com CPF inválido"));
}

TEST_F(PamCard, FailuresRaiseWithAPortugueseMessage) {
    // One failure to provoke: prepara sets the server's answer, tipo is the kind expected and
    // trecho a piece of text the message must contain.
    struct Caso {
        const char *nome;
        std::function<void(fake::FakeSoapServer &)> prepara;
        soap::ESoapError::Kind tipo;
        const char *trecho;
    };
    // The last case is a reply whose result code is not a number. It must raise InvalidAnswer,
    // since reading it as 0 would pass for success.
    const Caso casos[] = {
        {"falha SOAP",
         [](fake::FakeSoapServer &s) { s.AnswerFault("soap:Server", "Contratante inexistente"); },
         soap::ESoapError::Kind::Fault, "Contratante inexistente"},
        {"HTTP 500 sem falha",
         [](fake::FakeSoapServer &s) {
             // SOAP faults often arrive with status 500 as well, so the status alone cannot decide
             // the kind. Here the body is plain text, which makes it HttpStatus and not Fault.
             s.Answer(fake::HttpAnswer::Status(500, "erro interno", "text/plain"));
         },
         soap::ESoapError::Kind::HttpStatus, ""},
        {"sem resposta",
         [](fake::FakeSoapServer &s) {
             // The server gives no reply, so the call ends only when the 1500 ms of Curto run out.
             fake::HttpAnswer a;
             a.silence = true;
             s.Answer(a);
         },
         soap::ESoapError::Kind::Timeout, ""},
        {"código que não é número",
         [](fake::FakeSoapServer &s) { s.AnswerFixture("pamcard/notanumber.answer.xml"); },
         soap::ESoapError::Kind::InvalidAnswer, "código de resultado inválido"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // All the cases share one server, so the previous case's answer is removed before the next
        // one is set.
        server.ClearAnswers();
        c.prepara(server);
        try {
            // The result is dropped because only the exception matters; reaching the next line
            // means that the call did not fail.
            Chama(TContext::cFinCard, {{fCartaoNum, "6036"}});
            ADD_FAILURE() << "no failure";
        } catch (const soap::ESoapError &e) {
            EXPECT_EQ(e.kind(), c.tipo);
            EXPECT_FALSE(e.Message().isEmpty());
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.trecho))) << e.Message().toStdString();
        }
    }
}

// A card included with two freight items goes as the golden envelope; the
// stand-in that fake-services serves then finds it.
TEST_F(PamCard, InsertCardFreightWithTwoItemsAgainstTheStandIn) {
    fake::FakePamCard pamcard;
    // The handler keeps a reference to pamcard, which must outlive the calls. Using one object for
    // the whole test also lets the later searches find the card included first.
    server.Respond([&pamcard](const fake::SeenRequest &r) { return pamcard.Responde(r); });
    // Each freight type is followed by its value, 1 with 1250.40 and 4 with 85.00. The ordinals
    // repeat, so the order of the entries is part of the data.
    const ARFields inclusao = {{fContratanteDocNum, "12457836000107"},
                               {fCartaoNum, "6036000011112222"},
                               {fCartaoPortadorDocTipo, "2"},
                               {fCartaoPortadorDocNum, "39053344705"},
                               {fCartaoPortadorNome, "MARIA APARECIDA SOUZA"},
                               {fCartaoPortadorSexo, ""},
                               {fFreteItemTipo, "1"},
                               {fFreteItemValor, "1250.40"},
                               {fFreteItemTipo, "4"},
                               {fFreteItemValor, "85.00"}};
    const TReturnPamCard incluido = Chama(TContext::cInsertCardFreight, inclusao);
    ASSERT_TRUE(server.WaitForRequests(1));
    // This must stay ahead of the other calls or go on using first(), because the searches below
    // add requests to the same list.
    EXPECT_EQ(fake::XmlDifference(fake::SoapFixture("pamcard/insertcardfreight.request.xml"),
                                  server.Requests().first().body),
              "");
    EXPECT_EQ(incluido.codigoResultado(), 0);
    EXPECT_EQ(incluido.toString(), QString::fromUtf8("\rmensagem.codigo - 0\rmensagem.descricao - Cartão incluído"));

    // These rely on the inclusion above: the first number was included, the second never was. The
    // third sends an inclusion without the holder's document, and the reply names the missing key.
    const struct {
        const char *nome;
        TContext contexto;
        ARFields campos;
        int codigo;
        const char *mensagem;
    } casos[] = {
        {"incluído", TContext::cFinCard, {{fCartaoNum, "6036000011112222"}}, 0, "Cartão localizado"},
        {"desconhecido", TContext::cFinCard, {{fCartaoNum, "6036999999999999"}}, 1, "Cartão não localizado"},
        {"sem CPF", TContext::cInsertCardFreight, {{fCartaoNum, "6036"}}, 2,
         "Campos obrigatórios não informados: viagem.cartao.portador.documento.numero"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        const TReturnPamCard r = Chama(c.contexto, c.campos);
        EXPECT_EQ(r.codigoResultado(), c.codigo);
        ASSERT_GE(r.retorno().size(), 2u);
        EXPECT_EQ(r.retorno()[1].valor, QString::fromUtf8(c.mensagem));
    }
    const TReturnPamCard achado = Chama(TContext::cFinCard, {{fCartaoNum, "6036000011112222"}});
    ASSERT_EQ(achado.retorno().size(), 7u);
    EXPECT_EQ(achado.retorno()[4].valor, "MARIA APARECIDA SOUZA");
    EXPECT_EQ(achado.retorno()[6].codigo, TReturnPamCard::status(TContext::cFinCard));

    // a blocked card is a fault that reaches the caller
    EXPECT_THROW(Chama(TContext::cFinCard, {{fCartaoNum, "0000000000000000"}}), soap::ESoapError);
}

// Without the installation's namespace, or with an address that is not
// absolute, nothing is sent.
TEST_F(PamCard, NoNamespaceOrNoAddressRefusesBeforeSending) {
    char guardado[kNamespaceSize];
    // kNamespace is a global buffer that the whole test program shares, so all of it is saved
    // before its first byte is cleared.
    std::memcpy(guardado, kNamespace, sizeof guardado);
    kNamespace[0] = '\0';
    try {
        Chama(TContext::cFinCard, {{fCartaoNum, "6036"}});
        ADD_FAILURE() << "no failure";
    } catch (const soap::ESoapError &e) {
        EXPECT_EQ(e.kind(), soap::ESoapError::Kind::RefusedRequest);
        EXPECT_TRUE(e.Message().contains("ERP_PAMCARD_NAMESPACE")) << e.Message().toStdString();
    }
    // Restored before the second half, so that the next refusal can come only from the address,
    // and so that later tests find the namespace in place.
    std::memcpy(kNamespace, guardado, sizeof guardado);
    try {
        // A default QUrl is empty and so not absolute. Chama cannot be used here, since it takes
        // the fake server's address.
        TTComunicacaoPamCard(QUrl(), Curto()).getPamCard(TContext::cFinCard, {{fCartaoNum, "6036"}});
        ADD_FAILURE() << "no failure";
    } catch (const soap::ESoapError &e) {
        EXPECT_EQ(e.kind(), soap::ESoapError::Kind::RefusedRequest);
    }
    // Covers the first call, whose address was good: the refusal came before a request went out.
    // The second client never had the server's address.
    EXPECT_TRUE(server.Requests().isEmpty());
}

// The card number is a secret of the call: a fault, a status or a reply of
// success that repeats it shows it masked.
TEST_F(PamCard, TheCardNumberNeverComesBackOut) {
    const QString cartao = "6036000011112222";
    server.AnswerFault("soap:Server", "Cartão 6036000011112222 bloqueado");
    try {
        Chama(TContext::cFinCard, {{fCartaoNum, cartao}});
        ADD_FAILURE() << "no failure";
    } catch (const soap::ESoapError &e) {
        EXPECT_EQ(e.kind(), soap::ESoapError::Kind::Fault);
        // Only the number is replaced; the rest of the sentence stays, so the user still learns
        // why the call failed.
        EXPECT_TRUE(e.Message().contains(QString::fromUtf8("Cartão **** bloqueado"))) << e.Message().toStdString();
        EXPECT_FALSE(e.Message().contains(cartao));
        // faultString is a public field that callers can read without Message(), so it has to be
        // masked as well.
        EXPECT_FALSE(e.faultString.contains(cartao));
    }
}

// Every hostile answer fails the call with a message, naming the cause where
// the transport or the status tells it, and never with the card number.
TEST_F(PamCard, AHostileAnswerIsAFailureWithoutTheCardNumber) {
    fake::ServidorHostil &hostil = fake::Hostil();
    ASSERT_TRUE(hostil.ok()) << hostil.erro().toStdString();
    // The environment belongs to the whole process, so the variable is removed after the loop to
    // keep it from other tests.
    qputenv("ERP_INTEGRACAO_TEMPO_MS", "1500");
    const QString cartao = "6036000011112222";
    soap::ClientOptions o = Curto();
    o.http.caFile = hostil.caFile();
    for (const fake::CasoHostil &caso : fake::CasosHostis({cartao}, fake::Formato::Xml)) {
        SCOPED_TRACE(caso.nome.toStdString());
        // The case is passed by address. It is an element of the list that the loop keeps alive,
        // so the pointer holds until the call is over.
        hostil.Serve([](const fake::SeenRequest &) { return fake::HttpAnswer::Status(404); }, &caso);
        // Built here and not through Chama, which is tied to the fixture's own server and to
        // options without the CA file.
        TTComunicacaoPamCard cliente(hostil.Url("/sistemapamcard/services/WSTransacional"), o);
        try {
            const TReturnPamCard r = cliente.getPamCard(TContext::cFinCard, {{fCartaoNum, cartao}});
            for (const auto &linha : r.FArrayReturn) EXPECT_FALSE(linha.valor.contains(cartao));
            // Returning normally is accepted only for a case marked eco that names no cause; for
            // these the loop above has checked that no returned value holds the number.
            EXPECT_TRUE(caso.eco && caso.causa.isEmpty()) << "no failure";
        } catch (const soap::ESoapError &e) {
            EXPECT_FALSE(e.Message().isEmpty());
            EXPECT_FALSE(e.Message().contains(cartao)) << e.Message().toStdString();
            EXPECT_FALSE(e.faultString.contains(cartao) || e.faultDetail.contains(cartao));
            // the envelope reader names its own faults of a cut or foreign document
            const bool documento = caso.nome.startsWith("200 c");
            // Cases whose name starts with "200 c" skip only the check of the cause; the message
            // must still be there and without the number. Renaming a case can therefore change
            // what is checked.
            if (!documento) EXPECT_TRUE(e.Message().contains(caso.causa, Qt::CaseInsensitive)) << e.Message().toStdString();
        }
    }
    qunsetenv("ERP_INTEGRACAO_TEMPO_MS");
}
