// A sent coupon: resolve, cancellation, printing and preview, voiding,
// e-mail, the XML, and the contingency reasons box.
#include "EnvioFixture.h"

#include "edocs/core/eDocRetornos.h"
#include "platform/ui/StdCtrls.h"

#include <QFile>

using namespace cupomteste;
using namespace ui;

namespace {

// A coupon has two states here, its row in the database and the document the middleware holds. The
// helpers set them separately because several tests need the two sides to disagree.
class PosEnvio : public EnvioFixture {
protected:
    // Coupon 102 (in processing) known to the middleware as still received.
    void EmProcessamento() {
        // Sets both sides: situation P in the row, and a received but unfinished batch in the
        // middleware.
        testdb::Exec("UPDATE vorna_pdv.cupom SET situacao = 'P' WHERE id_cupom = 102");
        fake::DocumentoEdoc d;
        d.situacao = "RECEBIDA";
        d.cstat = "105";
        d.motivo = "Lote em processamento";
        cupons->Define(Chave(102), d);
    }
    // A document left at its defaults counts as authorised. The row in the database is not
    // touched.
    void Autorizado(int id) { cupons->Define(Chave(id), fake::DocumentoEdoc()); }
};

} // namespace

// The middleware is consulted first, and resolve is sent only when it does not already hold the
// coupon as authorised. A second consultation follows a successful resolve. Of the failures, only
// the missing handle changes the row, from P to D.
TEST_F(PosEnvio, Resolve) {
    fake::HttpAnswer lenta = fake::HttpAnswer::Body("OK");
    // The answer itself is good but comes 1.5 seconds late, and the last case expects it to count
    // as no reply.
    lenta.delayMs = 1500;
    struct Caso {
        const char *nome;
        // Runs after the coupon has been put in processing, so a case can replace that state, as
        // the second one does.
        std::function<void()> roteiro;
        QStringList trocas;
        QString fim;
        bool standBy;
        QString linha;
    } casos[] = {
        {"resolved and authorised", [] {}, {"GET nfce/consulta", "POST nfce/resolve", "GET nfce/consulta"}, "A", false,
         "Autorizado o uso da NFCe"},
        {"already authorised in the middleware", [&] { Autorizado(102); }, {"GET nfce/consulta"}, "P", false,
         "Somente os Cupons com a situação em: Processamento, Registrado, Enviado ou Recebido podem ser resolvidos!"},
        {"handle not found: keyed again, nothing discarded",
         [&] { cupons->Responde("nfce/resolve", "EXCEPTION|EspdManNFCeHandleNotFoundException|sem handle"); },
         {"GET nfce/consulta", "POST nfce/resolve"}, "D", false, "   EspdManNFCeHandleNotFoundException sem handle"},
        {"stand-by: kept for the caller, still in processing",
         [&] { cupons->Responde("nfce/resolve", "EXCEPTION|EspdManNFCeStandByException|em espera"); },
         {"GET nfce/consulta", "POST nfce/resolve"}, "P", true, "   EspdManNFCeStandByException em espera"},
        {"another exception: nothing discarded",
         [&] { cupons->Responde("nfce/resolve", "EXCEPTION|EspdManNFCeException|falha interna"); },
         {"GET nfce/consulta", "POST nfce/resolve"}, "P", false, "   EspdManNFCeException falha interna"},
        {"no reply: nothing proven, nothing discarded", [&] { cupons->Responde("nfce/resolve", lenta); },
         {"GET nfce/consulta", "POST nfce/resolve"}, "P", false, "   Tempo esgotado"},
    };
    // Stays in scope for the whole loop, so the last case still runs under it.
    const PrazoCurto prazo;
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        cupons->Limpa();
        Recomeca();
        // Puts the row back to P, since the first case leaves A and the third leaves D.
        EmProcessamento();
        k.roteiro();
        // The stand-by case ends with this flag true; without the reset the old value could reach
        // the next case's check.
        c->exceptionStandBy = false;
        const QString r = c->ResolverNFCe(102, Chave(102), fita, teNFCE);
        EXPECT_EQ(Trocas(), k.trocas);
        EXPECT_EQ(Situacao(102), k.fim);
        EXPECT_EQ(c->exceptionStandBy, k.standBy);
        // LinhaFita() gives a line's position, and a negative number when the line is absent. The
        // whole text is printed on failure.
        EXPECT_GE(LinhaFita(k.linha), 0) << fita->PlainText().toStdString();
        if (k.fim == "A") EXPECT_EQ(r, "OK|Documento resolvido");
    }
    EXPECT_EQ(Pedido("nfce/resolve").form.value("chaveNota"), Chave(102));
}

TEST_F(PosEnvio, Cancellation) {
    // Packs four columns into one text, with "-" for null, so one comparison covers the row:
    // "A/-/-/-" is an authorised coupon with no trace of a cancellation.
    const auto estado = [this] {
        return Texto("SELECT situacao || '/' || COALESCE(cancelamento_protocolo, '-') || '/' ||"
                     " COALESCE(cancelamento_motivo, '-') || '/' || COALESCE(cancelamento_user, '-')"
                     " FROM vorna_pdv.cupom WHERE id_cupom = 103");
    };
    Autorizado(103);
    c->CancelarNFCe(103, Chave(103), "Cliente desistiu", fita, "OPERADOR", teNFCE);
    EXPECT_EQ(estado(), "C/135260000099999/Cliente desistiu/OPERADOR");
    // The cancellation goes out first and the consultation follows it.
    EXPECT_EQ(Trocas(), (QStringList{"POST nfce/cancela", "GET nfce/consulta"}));
    const fake::EdocRequest cancela = Pedido("nfce/cancela");
    EXPECT_EQ(cancela.form.value("ChaveNota"), Chave(103));
    EXPECT_EQ(cancela.form.value("CNPJ"), "12457836000107");
    EXPECT_EQ(cancela.form.value("Grupo"), "LOJA");
    int i = LinhaFita("   Evento Registrado e Vinculado a NFCe!");
    // Stops here when the line is missing, because its position is used to ask for the colour.
    ASSERT_GE(i, 0);
    EXPECT_EQ(fita->LineColor(i), clGreen);

    // the middleware does not confirm: rolled back, the coupon stays authorised
    testdb::Exec("UPDATE vorna_pdv.cupom SET situacao = 'A', cancelamento_protocolo = NULL, cancelamento_motivo = NULL,"
                 " cancelamento_user = NULL, cancelamento_data = NULL WHERE id_cupom = 103");
    // The middleware's document is set back as well as the row, since the first cancellation went
    // through on both sides.
    Autorizado(103);
    Recomeca();
    cupons->Responde("nfce/cancela", "0|580|Rejeição: prazo de cancelamento superior ao previsto");
    c->CancelarNFCe(103, Chave(103), "a&Justificativa=b", fita, "OPERADOR", teNFCE);
    // The refusal must leave none of the cancellation columns filled, neither the reason nor the
    // user.
    EXPECT_EQ(estado(), "A/-/-/-");
    i = LinhaFita("   Rejeição: prazo de cancelamento superior ao previsto");
    ASSERT_GE(i, 0);
    EXPECT_EQ(fita->LineColor(i), clRed);
    // a reason holding the form's separators arrives as one field
    EXPECT_EQ(Pedido("nfce/cancela").form.value("Justificativa"), "a&Justificativa=b");
    EXPECT_EQ(Pedido("nfce/cancela").form.size(), 4);

    // the point of sale's cash was closed after the coupon was created
    testdb::Exec("INSERT INTO vorna_pdv.fechamento VALUES (1, 2, vorna.data_servidor(), 'OPERADOR')");
    Recomeca();
    // A closed cash shows its message and then aborts with an exception. The empty list of
    // requests below proves that this is checked before the middleware is asked for anything.
    EXPECT_THROW(c->CancelarNFCe(103, Chave(103), "Cliente desistiu", fita, "OPERADOR", teNFCE), data::EAbort);
    EXPECT_EQ(dlg.Texts(), QStringList{"Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já realizado."});
    EXPECT_EQ(estado(), "A/-/-/-");
    EXPECT_TRUE(Trocas().isEmpty());
    // a closing before the coupon does not count
    testdb::Exec("UPDATE vorna_pdv.fechamento SET data_fechamento = vorna.data_servidor() - interval '2 hours'");
    // Removes the scripted rejection, which would otherwise still answer the next cancellation.
    cupons->Limpa();
    Autorizado(103);
    Recomeca();
    c->CancelarNFCe(103, Chave(103), "Cliente desistiu", fita, "OPERADOR", teNFCE);
    EXPECT_EQ(estado(), "C/135260000099999/Cliente desistiu/OPERADOR");

    // only an authorised coupon
    Recomeca();
    // Unlike the closed cash, a coupon in the wrong situation gives a message and a normal return,
    // again with no request sent.
    c->CancelarNFCe(101, Chave(101), "x", fita, "OPERADOR", teNFCE);
    EXPECT_EQ(dlg.Texts(), QStringList{"Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica "
                                       "na situação \"Autorizada\"!"});
    EXPECT_TRUE(Trocas().isEmpty());
}

// For a consumer coupon, forms E and P send a request with kind R and none with kind I, while L
// fetches the PDF and prints it for both kinds. Form X does nothing. The NF-e rows fetch the PDF
// and open it instead of printing, with form E as with form L.
TEST_F(PosEnvio, PrintingByFormAndKind) {
    testdb::Exec("UPDATE vorna_pdv.parametros SET nfce_impressora = 'Térmica 1'");
    const QString pdf = "GET pdf/" + Chave(103) + ".pdf";
    struct Caso {
        const char *forma, *tipoImpressao;
        TTipoEnvioNFCe tipo;
        QStringList trocas;
        int impressos, abertos;
    } casos[] = {
        {"E", "I", teNFCE, {}, 0, 0},
        {"E", "R", teNFCE, {"GET nfce/imprime"}, 0, 0},
        {"P", "I", teNFCE, {}, 0, 0},
        {"P", "R", teNFCE, {"POST printmanager"}, 0, 0},
        {"L", "I", teNFCE, {"GET nfce/imprime", pdf}, 1, 0},
        {"L", "R", teNFCE, {"GET nfce/imprime", pdf}, 1, 0},
        {"X", "R", teNFCE, {}, 0, 0},
        {"E", "I", TeNFE, {"GET nfe/imprime", pdf}, 0, 1},
        {"L", "R", TeNFE, {"GET nfe/imprime", pdf}, 0, 1},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(k.forma, k.tipoImpressao).arg(int(k.tipo)).toStdString());
        testdb::Exec("UPDATE vorna_pdv.parametros SET forma_impressao = $1", {QString(k.forma)});
        // Comes after the change of the parameter and before the print, so that the new form is
        // the one in use.
        Sessao();
        Recomeca();
        c->ImprimirNFe_NFCeManagerEdoc(0, Chave(103), k.tipo, k.tipoImpressao);
        EXPECT_EQ(Trocas(), k.trocas);
        EXPECT_EQ(impressos.size(), k.impressos);
        EXPECT_EQ(abertos.size(), k.abertos);
    }
    // what each request carries
    testdb::Exec("UPDATE vorna_pdv.parametros SET forma_impressao = 'E'");
    Sessao();
    Recomeca();
    c->ImprimirNFCe(Chave(103), fita);
    fake::EdocRequest p = Pedido("nfce/imprime");
    // The raw query is compared, so the encoding counts: the space in the printer's name goes as
    // "+", the one in the free text as "%20".
    EXPECT_EQ(p.query, "ChaveNota=" + Chave(103) +
                           "&Url=0&ModoImpressao=impressora&Impressora=T%C3%A9rmica+1&quantidade=1&TextoLivre=SEGUNDA%20VIA");
    testdb::Exec("UPDATE vorna_pdv.parametros SET forma_impressao = 'P'");
    Sessao();
    Recomeca();
    c->ImprimirNFCe(Chave(103), fita);
    p = Pedido("printmanager");
    // The whole map is compared, so an extra field fails too.
    EXPECT_EQ(p.form, (QMap<QString, QString>{{"chave", Chave(103)},
                                              {"Visao", "TspdNFCe"},
                                              {"sincronizadopm", "0"},
                                              {"cnpj", "12457836000107"},
                                              {"grupo", "LOJA"}}));
    testdb::Exec("UPDATE vorna_pdv.parametros SET forma_impressao = 'L'");
    Sessao();
    Recomeca();
    c->ImprimirNFe_NFCeManagerEdoc(0, Chave(103), teNFCE, "R");
    // This form writes its first two names in lower case and asks for url=1, where the direct
    // print sends Url=0.
    EXPECT_EQ(Pedido("nfce/imprime").query, "chavenota=" + Chave(103) + "&url=1&TextoLivre=SEGUNDA%20VIA");
    // The downloaded file is still in the private folder after printing, named after the key.
    QFile f(os::PastaTemporariaPrivada() + Chave(103) + ".pdf");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF-"));

    // a blank key prints nothing
    Recomeca();
    // Two spaces count as blank; the call returns an empty text before any request.
    EXPECT_EQ(c->ImprimirNFe_NFCeManagerEdoc(0, "  ", teNFCE, "R"), "");
    EXPECT_TRUE(Trocas().isEmpty());
}

// The print request answers with an address, and that address is checked before the download. The
// first case keeps the middleware's own port, so the host alone makes the difference. The bad key
// is "../../" plus 38 characters, 44 in all like a real access key, so its length gives nothing
// away.
TEST_F(PosEnvio, PdfAddressesAreChecked) {
    struct Caso {
        const char *nome;
        QString endereco, chave;
        QString erro;
    } casos[] = {
        {"another host", "http://10.1.2.3:" + QString::number(middleware.port()) + "/pdf/x.pdf", Chave(103),
         "Endereço do PDF fora do Manager eDoc: "},
        {"not a web address", "file:///etc/passwd", Chave(103), "Endereço do PDF fora do Manager eDoc: "},
        {"not a PDF", middleware.server().Url("/outro").toString(), Chave(103), "O Manager eDoc não retornou um PDF."},
        {"a key that is no key", middleware.PdfUrl("x.pdf"), "../../" + Chave(103).left(38), "Chave de acesso inválida"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        Recomeca();
        cupons->Responde("nfce/imprime", k.endereco.toUtf8());
        try {
            c->ImprimirNFe_NFCeManagerEdoc(0, k.chave, teNFCE, "I");
            // Reached only when nothing was thrown. It records a failure without throwing, so the
            // handler below does not run for it.
            ADD_FAILURE() << "no error";
        } catch (const data::Exception &e) {
            // Compared by its start, because the refused address follows the fixed text in some of
            // the messages.
            EXPECT_TRUE(e.Message().startsWith(k.erro)) << e.Message().toStdString();
        }
        EXPECT_TRUE(impressos.isEmpty());
        // In the case of the page that is no PDF, the address called is outside pdf/, so this
        // holds there too.
        for (const QString &t : Trocas()) EXPECT_FALSE(t.startsWith("GET pdf/")) << t.toStdString();
    }
    // within a send the refusal is a red line; the coupon stays authorised
    Recomeca();
    cupons->Responde("nfce/imprime", "http://10.1.2.3/pdf/x.pdf");
    // The coupon is already authorised when the PDF is refused, so the send still reports success;
    // a print problem must not undo it.
    EXPECT_TRUE(c->EnviarNFCe(101, fita, Forma(1, "Normal"), teNFCE));
    EXPECT_EQ(Situacao(101), "A");
    const int i = LinhaFita("   Endereço do PDF fora do Manager eDoc: http://10.1.2.3/pdf/x.pdf");
    ASSERT_GE(i, 0) << fita->PlainText().toStdString();
    EXPECT_EQ(fita->LineColor(i), clRed);
}

TEST_F(PosEnvio, PreviewOpensThePdf) {
    c->PreviewNFCe(Chave(103), fita);
    // The preview is asked for through the NF-e address, although the key belongs to a consumer
    // coupon.
    EXPECT_EQ(Trocas(), (QStringList{"GET nfe/imprime", "GET pdf/" + Chave(103) + ".pdf"}));
    EXPECT_EQ(abertos, QStringList{Chave(103) + ".pdf"});
    // value() gives an empty text when there are fewer than two lines, so a short log fails the
    // comparison instead of stopping the program.
    EXPECT_EQ(Fita().value(1), "     Gerando PDF...");
}

TEST_F(PosEnvio, Voiding) {
    // The reply is cut at "|" into protocol, code and description, and retorno_completo keeps it
    // uncut.
    TRetornoManager r = c->InutilizarNFCe("1", "10", "12", "Quebra de sequência", true, teNFCE);
    EXPECT_EQ(r.protocolo + "|" + r.codigoRetorno + "|" + r.descricaoRetorno,
              "151260000077777|102|Inutilização de número homologado");
    EXPECT_EQ(r.retorno_completo, "151260000077777|102|Inutilização de número homologado");
    const fake::EdocRequest p = Pedido("nfce/inutiliza");
    // The year is the two digits of the server's date, not of the clock of the machine running the
    // test.
    EXPECT_EQ(p.form, (QMap<QString, QString>{{"Ano", c->ServerDate().toString("yy")},
                                              {"Serie", "1"},
                                              {"NFIni", "10"},
                                              {"NFFin", "12"},
                                              {"CNPJ", "12457836000107"},
                                              {"Justificativa", "Quebra de sequência"}}));
    // The flag decides what a rejection does: with true its description is thrown, with false the
    // caller gets the result and reads code 241 from it.
    struct Caso {
        const char *nome, *resposta;
        bool mostra;
        QString erro; // empty: no error
    } casos[] = {
        {"rejection shown", "0|241|Rejeicao: Um numero da faixa ja foi utilizado", true,
         "Rejeicao: Um numero da faixa ja foi utilizado"},
        {"rejection kept", "0|241|Rejeicao: Um numero da faixa ja foi utilizado", false, ""},
        {"exception", "EXCEPTION|EspdManNFCeException|falha ao inutilizar", true, "falha ao inutilizar"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        cupons->Responde("nfce/inutiliza", QByteArray(k.resposta));
        // Both ways out are checked. A missing error fails on the isEmpty() line, and an
        // unexpected one fails against the empty text in the handler.
        try {
            r = c->InutilizarNFCe("1", "10", "12", "x", k.mostra, teNFCE);
            EXPECT_TRUE(k.erro.isEmpty());
            EXPECT_EQ(r.codigoRetorno, "241");
        } catch (const data::Exception &e) {
            EXPECT_EQ(e.Message(), k.erro);
        }
    }
}

TEST_F(PosEnvio, EmailReasonsAndXml) {
    // A blank recipient ends the call silently, with neither a request nor a line in the log.
    c->EnviarEmailNFCe(103, "  ", Chave(103), fita, teNFCE);
    EXPECT_TRUE(Trocas().isEmpty());
    EXPECT_EQ(fita->LineCount(), 0);
    // Two recipients travel as one field, with the semicolon intact.
    c->EnviarEmailNFCe(103, "cliente@example.com;loja@example.com", Chave(103), fita, teNFCE);
    EXPECT_EQ(Pedido("nfce/email").form, (QMap<QString, QString>{{"EmailDestinatario", "cliente@example.com;loja@example.com"},
                                                                 {"ChaveNota", Chave(103)}}));
    EXPECT_GE(LinhaFita("   E-mail enviado para: cliente@example.com;loja@example.com"), 0);
    cupons->Responde("nfce/email", "EXCEPTION|EspdManNFCeException|sem servidor de e-mail");
    // An exception reply is raised to the caller, not just written to the log.
    EXPECT_THROW(c->EnviarEmailNFCe(103, "cliente@example.com", Chave(103), fita, teNFCE), edoc::EeDoc);

    auto *combo = Make<TComboBox>(tela, "cbMotivos", tela);
    c->CarregarMotivosContingenciaNFCe(combo);
    EXPECT_EQ(combo->Items()->Text(), "a\r\nb\r\n");
    // Nothing is preselected, so a reason has to be chosen.
    EXPECT_EQ(combo->ItemIndex(), -1);

    // the authorised XML into the private folder; opened only on Yes
    Autorizado(103);
    Recomeca();
    // The answer is queued before the call because the question is asked inside it.
    dlg.Answer(mrNo);
    c->RecuperarXMLNFCe(Chave(103), fita, 103, teNFCE);
    QFile f(os::PastaTemporariaPrivada() + Chave(103) + ".xml");
    // The file is there although the answer was No; the answer decides only about opening it.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("<nfeProc"));
    EXPECT_EQ(dlg.Texts(), QStringList{"Deseja visualizar o arquivo XML referente ao cupom nº 103?"});
    EXPECT_TRUE(abertos.isEmpty());
    // The filter asks for the authorised document of this key, so one in another situation is not
    // fetched.
    EXPECT_EQ(Pedido("nfce/consulta").campos.value("Filtro"), "chave=" + Chave(103) + " and situacao=AUTORIZADA");
    dlg.Answer(mrYes);
    c->RecuperarXMLNFCe(Chave(103), fita, 103, teNFCE);
    EXPECT_EQ(abertos, QStringList{Chave(103) + ".xml"});
    // nothing authorised
    cupons->Esquece(Chave(103));
    Recomeca();
    c->RecuperarXMLNFCe(Chave(103), fita, 103, teNFCE);
    EXPECT_GE(LinhaFita("  Não foi possível recuperar o xml."), 0);
    // With no XML found the question is not asked. The file from the earlier calls may still be in
    // the folder, so the log line is what is checked.
    EXPECT_TRUE(dlg.Messages().empty());
}
