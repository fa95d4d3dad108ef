// Reading the middleware's replies and writing its request values, without a
// screen: URL encoding (as a form-decoding peer reads it back), the exception
// test, the consult rows, the contingency adjustment, the status replies
// recorded from each document kind and the mode tables.
#include "edocs/core/eDocMiddleware.h"
#include "edocs/core/eDocRetornos.h"
#include "support/FakeEdocMiddleware.h"
#include "support/TestDb.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace edoc;

namespace {

// Replies are given to the parsing functions as literal rows or as recorded text loaded by this
// helper, and the resulting fields are compared one by one. Only the URL encoding test goes
// through a client and a fake server; the others need no connection. Many cases start from a
// result object that already holds values, to show what a parser overwrites, clears or leaves
// alone. A fixture that cannot be opened marks the test as failed but still returns empty text, so
// further mismatches may follow the first one.
QString Fixture(const QString &nome) {
    QFile f(fake::EdocFixtures() + QLatin1Char('/') + nome);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    return QString::fromUtf8(f.readAll());
}

} // namespace

// Each text is checked twice: against the exact encoding, and by posting it and reading what the
// peer decoded. Characters outside ASCII are encoded byte by byte from UTF-8, so "ç" becomes
// %C3%A7 and "€" takes three groups.
TEST(EdocCodificaURL, KeepsTheSafeCharactersAndThePeerDecodesTheRest) {
    struct Caso {
        QString texto, codificado;
    } casos[] = {
        {"AZaz09!$'()*-.@_", "AZaz09!$'()*-.@_"},
        {"a b", "a+b"},
        {"chave=1&x=2", "chave%3D1%26x%3D2"},
        {"linha1\r\nlinha2", "linha1%0D%0Alinha2"},
        {QString::fromUtf8("ç"), "%C3%A7"},
        {QString::fromUtf8("€"), "%E2%82%AC"},
        {"50%+~/", "50%25%2B%7E%2F"},
        {"", ""},
    };
    fake::FakeEdocMiddleware m;
    m.Start();
    m.Responde("POST", "/ManagerAPIWeb/nfe/resolve", QByteArray("OK"));
    TClienteMiddleware c;
    // The final slash is dropped because the paths passed to Post begin with one.
    c.ServerURL = m.server().Url("/").toString().chopped(1);
    c.delimitador = "|";
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.texto.toStdString());
        EXPECT_EQ(CodificaURL(k.texto), k.codificado);
        // Forgets the previous case's request, so that exactly one is expected and Pedidos()[0]
        // belongs to this text.
        m.Limpa();
        c.Post("/ManagerAPIWeb/nfe/resolve", {{"chaveNota", k.texto}});
        ASSERT_EQ(m.Pedidos().size(), 1);
        EXPECT_EQ(m.Pedidos()[0].form.value("chaveNota"), k.texto);
    }
}

// The word "exception" marks a failure in any case and even after other text, as in "erro:
// exception|...". The first column is then dropped and the others joined by blanks, so "erro:
// exception|Certificado|" gives "Certificado " with a trailing blank from its empty last column.
// Without a delimiter the whole reply is the message.
TEST(EdocValidaException, RaisesTheSecondColumnAndTheRestInAnyCase) {
    struct Caso {
        QString retorno, delimitador;
        bool falha;
        QString mensagem;
    } casos[] = {
        {"OK|Documento enviado", "|", false, ""},
        {"EXCEPTION|EspdManNFeException|Nota não encontrada", "|", true, "EspdManNFeException Nota não encontrada"},
        {"Exception;Falha de conexão;com a SEFAZ", ";", true, "Falha de conexão com a SEFAZ"},
        {"erro: exception|Certificado|", "|", true, "Certificado "},
        {"EXCEPTION|Só uma coluna", "|", true, "Só uma coluna"},
        {"EXCEPTION sem colunas", "|", true, "EXCEPTION sem colunas"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.retorno.toStdString());
        // This check takes no delimiter, so it answers alike for "|" and ";" replies; only the
        // message text depends on the columns.
        EXPECT_EQ(validaExceptionSemRetornarExcecao(k.retorno), k.falha);
        if (!k.falha) {
            EXPECT_NO_THROW(validaException(k.retorno, k.delimitador));
            continue;
        }
        try {
            validaException(k.retorno, k.delimitador);
            ADD_FAILURE() << "no exception";
        } catch (const EeDoc &e) {
            EXPECT_EQ(e.Message(), k.mensagem);
        }
    }
}

// The letter depends on both the situation word and the reason. REJEITADA normally gives "D", but
// a reason saying the document is already authorized or duplicated gives "P", as it is not a final
// refusal. A word with no rule, such as REGISTRADA, is returned as it came.
TEST(EdocConsulta, SituationWordsAndReasonsGiveTheDocumentsLetter) {
    const auto linha = [](const QString &motivo, const QString &situacao) {
        return "135240000012345|51261212457836000107550010000001231812304170|539|" + motivo + "|" + situacao +
               "|1|a@b.com.br|26/12/2026 10:15:00|26/12/2026 10:16:00|123|1|PROTCANC|<xml/>";
    };
    // The mdfe flag matters for the same reply: the rejection for a later emission date gives "P"
    // with it and "D" without it.
    struct Caso {
        QString motivo, situacao;
        bool mdfe;
        QString letra;
    } casos[] = {
        {"Autorizado o uso", "AUTORIZADA", false, "A"},
        {"Cancelamento homologado", "cancelada", false, "C"},
        {"Uso denegado", "DENEGADA", false, "G"},
        {"MDF-e encerrado", "ENCERRADA", true, "E"},
        {"Rejeicao: CNPJ invalido", "REJEITADA", false, "D"},
        {"Numeracao inutilizada", "INUTILIZADA", false, "D"},
        {"Rejeicao: NF-e ja autorizada", "REJEITADA", false, "P"},
        {"Lote recebido: uso autorizado", "RECEBIDA", false, "P"},
        {"Lote recebido", "RECEBIDA", false, "RECEBIDA"},
        {"Rejeicao: Duplicidade de NF-e", "REJEITADA", false, "P"},
        {"Rejeicao: Emissao indevido", "REJEITADA", false, "P"},
        {"Lote em processamento", "ENVIADA", false, "P"},
        {"Existe CT-e ja autorizado", "REJEITADA", false, "P"},
        {"Rejeicao: Data de emissao posterior a data/hora de recebimento", "REJEITADA", true, "P"},
        {"Rejeicao: Data de emissao posterior a data/hora de recebimento", "REJEITADA", false, "D"},
        {"Aguardando", "REGISTRADA", false, "REGISTRADA"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE((k.situacao + " / " + k.motivo).toStdString());
        // A fresh result for each case, so a letter cannot be left over from the one before.
        TRetornoManager r;
        interpretarRetornoConsultaDocumento(linha(k.motivo, k.situacao), r, 77, "|", k.mdfe);
        EXPECT_EQ(r.situacao, k.letra);
    }
    // From here one result is reused on purpose across four rows, so values kept from an earlier
    // row would show.
    TRetornoManager r;
    interpretarRetornoConsultaDocumento(linha("Autorizado o uso", "AUTORIZADA"), r, 77, "|", false);
    EXPECT_EQ(r.id_documento, 77);
    EXPECT_EQ(r.protocolo, "135240000012345");
    // The digit is the last character of the key, 0 here, and not the separate column after the
    // situation, which holds 1.
    EXPECT_EQ(r.digitoChaveAcesso, "0");
    EXPECT_EQ(r.codigoRetorno, "539");
    EXPECT_EQ(r.destinatariosEmail, "a@b.com.br");
    EXPECT_EQ(r.dataCancelamento, "26/12/2026 10:15:00");
    EXPECT_EQ(r.dataAutorizacao, "26/12/2026 10:16:00");
    EXPECT_EQ(r.numero_documento, "123");
    EXPECT_EQ(r.protocoloCancelamento, "PROTCANC");
    EXPECT_EQ(r.xmlDestinatario, "<xml/>");
    // With the MDF-e flag, the column after the cancellation protocol is the closing date and the
    // next one its protocol. The same position holds the XML in the other rows, so xmlDestinatario
    // must end empty although the previous row filled it.
    interpretarRetornoConsultaDocumento("9001|51261212457836000107580010000000451000000455|132|Encerrado|ENCERRADA|0|||"
                                        "20/12/2026 08:00:00|45|1||27/12/2026 08:00:00|PROTENC|77",
                                        r, 1, "|", true);
    EXPECT_EQ(r.situacao, "E");
    EXPECT_EQ(r.dataEncerramento, "27/12/2026 08:00:00");
    EXPECT_EQ(r.protocoloEncerramento, "PROTENC");
    EXPECT_EQ(r.xmlDestinatario, "");
    // a row cut short leaves the later fields empty
    interpretarRetornoConsultaDocumento("135|5126|100|Autorizado|AUTORIZADA|0|x||10/10/2026|55|1", r, 2, "|", false);
    EXPECT_EQ(r.serie_documento, "1");
    EXPECT_EQ(r.protocoloCancelamento, "");
    EXPECT_EQ(r.xmlDestinatario, "");
    // An empty reply also clears the key left by the row before, and taking the last digit of an
    // empty key must give empty text.
    interpretarRetornoConsultaDocumento("", r, 2, "|", false);
    EXPECT_EQ(r.chaveAcesso, "");
    EXPECT_EQ(r.digitoChaveAcesso, "");
}

// The emission form picks the rule and the reply must then confirm it. FS-DA needs both 999 and
// REGISTRADA, so "100|registrada" and "999|AUTORIZADA" change nothing; CONTINGENCIA accepts
// "0|Registrada no manager" and reports 999 in its place. NORMAL is not adjusted even by a reply
// that would satisfy FS-DA.
TEST(EdocConsulta, ContingencyAdjustmentByEmissionForm) {
    struct Caso {
        QString forma, resposta;
        bool ajusta;
        QString codigo, texto;
        bool epec;
    } casos[] = {
        {"FS-DA", "999|REGISTRADA|contingencia", true, "999", "NFe emitida em Contingência FS-DA", false},
        {"FS-DA", "100|registrada", false, "", "", false},
        {"FS-DA", "999|AUTORIZADA", false, "", "", false},
        {"CONTINGENCIA", "0|Registrada no manager", true, "999", "MDFe emitido em Contingência", false},
        {"CONTINGENCIA", "100|AUTORIZADA", false, "", "", false},
        {"DPEC", "124|DPEC recebido", true, "124", "NFe emitida em Contingência DPEC", true},
        {"EPEC", "124|Evento registrado", true, "124", "NFe emitida em Contingência EPEC", true},
        {"EPEC", "100|AUTORIZADA", false, "", "", false},
        {"NORMAL", "999|REGISTRADA", false, "", "", false},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE((k.forma + " / " + k.resposta).toStdString());
        TRetornoManager r;
        // A letter the adjustment does not itself produce: it must still be "D" when the function
        // returns false and become "P" when it returns true.
        r.situacao = "D";
        EXPECT_EQ(AjustaContingencia(r, k.forma, k.resposta), k.ajusta);
        if (!k.ajusta) {
            EXPECT_EQ(r.situacao, "D");
            continue;
        }
        EXPECT_EQ(r.codigoRetorno, k.codigo);
        EXPECT_EQ(r.situacao, "P");
        EXPECT_EQ(r.descricaoSituacao, "Processamento");
        EXPECT_EQ(r.descricaoRetorno, k.texto);
        EXPECT_EQ(r.descricaoFormaEmissao, k.forma);
        // DPEC and EPEC both set this flag; the form's description is what still tells them apart.
        EXPECT_EQ(r.EPEC, k.epec);
    }
}

TEST(EdocStatus, RecordedRepliesOfEachKind) {
    const TStatusNFCe nfe = ValidarStatusNFeParametros(Fixture("GET_nfe_status.txt"));
    EXPECT_EQ(nfe.Ambiente, QString::fromUtf8("Homologação"));
    EXPECT_EQ(nfe.Modo, 0);
    EXPECT_EQ(nfe.SitScan, QString::fromUtf8("Serviço SVC em Operação"));
    EXPECT_EQ(nfe.SitSefaz, QString::fromUtf8("Serviço em Operação"));

    TStatusNFCe antes;
    // Differs from the 1 expected below, which shows that the mode is taken from the reply and not
    // from the state passed in.
    antes.Modo = 3;
    const TStatusNFCe nfce = ValidarStatusNFCe(Fixture("GET_nfce_status.txt"), antes);
    EXPECT_EQ(nfce.Ambiente, QString::fromUtf8("Homologação"));
    EXPECT_EQ(nfce.Modo, 1);
    EXPECT_EQ(nfce.SitScan, QString::fromUtf8("Serviço SVC em Operação"));
    EXPECT_EQ(nfce.SitSefaz, QString::fromUtf8("Serviço em Operação"));

    const TStatusMDFe mdfe = LerStatusMDFe(Fixture("GET_mdfe_status.txt"));
    EXPECT_EQ(mdfe.Ambiente, QString::fromUtf8("Homologação"));
    EXPECT_EQ(mdfe.Modo, "Normal");
    EXPECT_EQ(mdfe.Sefaz, QString::fromUtf8("Serviço em Operação"));
}

// The mode words are matched with their case: "Normal" gives 0, but "NORMAL" is unknown. An
// unknown word keeps the mode passed in.
TEST(EdocStatus, CurrentModeTextsAndRepliesWithoutMarkers) {
    // Both service states have the form "Status: code - text", and just the text after the dash is
    // expected: "NORMAL=Status: 108 - Paralisado" gives "Paralisado".
    const auto resposta = [](const QString &modo) {
        return QString::fromUtf8("OK|AMBIENTE=Produção|MODOATUAL=") + modo +
               QString::fromUtf8("|SCAN=Status: 107 - Em operação|NORMAL=Status: 108 - Paralisado|[Estatística]");
    };
    struct Caso {
        QString modo;
        int codigo;
    } casos[] = {{"Normal", 0}, {"FSDA", 1}, {"FS", 1}, {"DPEC", 2}, {"SCAN", 3},
                 {"SVCAN", 4},  {"EPEC", 4}, {"SVCRS", 5}, {"Offline", 9}, {"NORMAL", 9}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.modo.toStdString());
        TStatusNFCe antes;
        // 9 is none of the codes the known words give, so a result of 9 means the previous mode
        // was kept.
        antes.Modo = 9;
        const TStatusNFCe st = ValidarStatusNFeParametros(resposta(k.modo), antes);
        EXPECT_EQ(st.Modo, k.codigo);
        EXPECT_EQ(st.Ambiente, QString::fromUtf8("Produção"));
        EXPECT_EQ(st.SitSefaz, "Paralisado");
    }
    // no MODOATUAL: nothing of the environment; no markers at all: all empty
    const TStatusNFCe sem = ValidarStatusNFeParametros("OK|AMBIENTE=Produção|SCAN=x");
    EXPECT_EQ(sem.Ambiente, "");
    // An error reply, an empty one and one with a marker but no value must neither throw nor yield
    // partial text in any of the three readers.
    for (const QString &r : {QString("EXCEPTION|Manager fora"), QString(""), QString("AMBIENTE=")}) {
        SCOPED_TRACE(r.toStdString());
        const TStatusNFCe st = ValidarStatusNFeParametros(r);
        // The joined text is empty only if each of the three fields is.
        EXPECT_EQ(st.Ambiente + st.SitScan + st.SitSefaz, "");
        const TStatusMDFe m = LerStatusMDFe(r);
        EXPECT_EQ(m.Ambiente + m.Modo + m.Sefaz, "");
        const TStatusNFCe c = ValidarStatusNFCe(r);
        EXPECT_EQ(c.Ambiente + c.SitScan + c.SitSefaz, "");
    }
    // an MDF-e mode word other than "Normal"
    EXPECT_EQ(LerStatusMDFe("AMBIENTE=Homologação|MODOATUAL=Contingência|NORMAL=107 Em operação").Modo,
              QString::fromUtf8("Contingência"));
}

TEST(EdocModos, TablesOfTheModesSent) {
    // This table is keyed by code, so "FSDA", which is one of its results, is unknown as an input.
    // Unknown codes give empty text.
    for (const auto &[codigo, modo] : std::vector<std::pair<QString, QString>>{
             {"1", "1"}, {"5", "FSDA"}, {"9", "10"}, {"2", ""}, {"", ""}, {"FSDA", ""}})
        EXPECT_EQ(ModoManagerNFCe(codigo), modo) << codigo.toStdString();
    // In contrast to the NFC-e table, an unknown text passes through unchanged. Among these only
    // "FS-DA" is altered, losing its hyphen.
    for (const auto &[texto, modo] : std::vector<std::pair<QString, QString>>{{"Normal", "Normal"},
                                                                              {"SCAN", "SCAN"},
                                                                              {"DPEC", "DPEC"},
                                                                              {"EPEC", "EPEC"},
                                                                              {"SVCAN", "SVCAN"},
                                                                              {"SVCRS", "SVCRS"},
                                                                              {"FS-DA", "FSDA"},
                                                                              {"Outro", "Outro"}})
        EXPECT_EQ(ModoManagerNFe(texto), modo) << texto.toStdString();
}

// Each reader is tried with a reply it must recognize and one for which it must return nothing, or
// refuse.
TEST(EdocRetornos, SmallReaders) {
    struct Paralisacao {
        QString retorno;
        int codigo;
    } paralisacoes[] = {{"108|Servico Paralisado Momentaneamente", 108},
                        {"109|servico paralisado sem previsao", 109},
                        {"108|Servico em operacao", 0},
                        {"109|Lote recebido", 0},
                        {"107|Servico paralisado?", 0}};
    // Code and text must agree: 108 with "em operacao" gives 0, and so does 107 with "paralisado".
    // The case of the text does not matter.
    for (const auto &p : paralisacoes) EXPECT_EQ(ParalisacaoSefaz(p.retorno), p.codigo) << p.retorno.toStdString();

    // What precedes the opening tag and what follows the closing one is dropped. A reply too short
    // to hold the element gives empty text.
    EXPECT_EQ(extrairProcEventoCTe("123456789<procEventoCTe><x/></procEventoCTe>|lixo|"),
              "<procEventoCTe><x/></procEventoCTe>");
    EXPECT_EQ(extrairProcEventoCTe("curto"), "");

    // The notice stops before the dash that introduces the advice and keeps the blank in front of
    // it, hence the trailing blank expected.
    EXPECT_EQ(AvisoCertificadoVencido("EXCEPTION|Certificado vencido em 01/12/2026 00:00:00 - renove o certificado"),
              QString::fromUtf8("Atenção! Certificado vencido em 01/12/2026 00:00:00 "));
    EXPECT_EQ(AvisoCertificadoVencido("OK|AMBIENTE=1"), "");

    const QString config = "VersaoLayout=4.00\r\nnumeroautomatico = 1\r\nAmbiente=2";
    // The name is found whatever its case and with blanks around the equals sign, neither of which
    // ends up in the value.
    EXPECT_EQ(ValorConfiguracao(config, "NumeroAutomatico"), "1");
    EXPECT_EQ(ValorConfiguracao(config, "Serie"), "");

    EXPECT_EQ(TextoResposta("Servi\xc3\xa7o", "text/plain"), QString::fromUtf8("Serviço"));
    EXPECT_EQ(TextoResposta("Servi\xe7o", "text/plain; charset=ISO-8859-1"), QString::fromUtf8("Serviço"));
    // Without a declared charset the bytes are read as UTF-8. A lone E7 byte is not valid there,
    // and the reply is refused rather than passed on with damaged characters; the same bytes are
    // accepted above once ISO-8859-1 is declared.
    EXPECT_THROW(TextoResposta("Servi\xe7o", "text/plain"), EeDoc);
}
