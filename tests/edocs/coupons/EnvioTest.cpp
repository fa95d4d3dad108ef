// Sending a coupon through the fake middleware: each scenario's start state,
// scripted replies, the requests seen, the coupon's end state, the tape and
// the files printed.
#include "EnvioFixture.h"

using namespace cupomteste;
using namespace ui;

namespace {

// Drives EnviarNFCe on a real coupon row while the fake middleware answers from a script, then
// compares what came back, what was stored, what was requested and what reached the tape and the
// shell. The first test runs a table of cases over the same two coupons; the others look closer at
// the posted text, the stand-by flag and the NF-e route. The tests share the fixture's row,
// request record and tape across several sends. Before a further send the row must therefore go
// back to 'D', and where requests or tape are read again, Recomeca must run first.
class Envio : public EnvioFixture {};

// The full run of an authorised and printed send, less the PDF fetch. Cases that print nothing
// take mid(0, 4), which ends at the consult.
const QStringList kAutorizado = {"GET nfce/modo", "GET nfce/status", "POST nfce/envia", "GET nfce/consulta",
                                 "GET nfce/imprime"};

} // namespace

TEST_F(Envio, ScenariosThroughTheMiddleware) {
    // Must outlive the loop: the deadline of 400 set here is what makes the reply delayed by 1500
    // ms below count as a time-out.
    const PrazoCurto prazo;
    const TFormaEmissao normal = Forma(1, "Normal");
    fake::HttpAnswer lenta = fake::HttpAnswer::Body("x");
    lenta.delayMs = 1500;
    // One row per scenario. An empty trocas means that the send is refused before any request, and
    // the loop then skips the tape checks, so linha and cor of such a row are not read.
    struct Caso {
        const char *nome;
        int cupom;
        TFormaEmissao forma;
        std::function<void()> roteiro;
        QStringList trocas; // the requests in order (the PDF's fetch after them)
        QString fim;
        bool retorno;
        QString linha; // a tape line and its colour
        TColor cor;
        // Read as yes or no: any value but zero makes the loop expect exactly one PDF, fetched and
        // then handed to the print verb.
        int impressos;
    } casos[] = {
        {"authorised and printed", 101, normal, [] {}, kAutorizado, "A", true, "   Autorizado o uso da NFCe", clGreen, 1},
        {"denied goes through authorised", 101, normal,
         [&] { cupons->AoEnviar(Doc("DENEGADA", "302", "Uso Denegado: Irregularidade fiscal do emitente")); },
         kAutorizado.mid(0, 4), "G", true, "   Uso Denegado", clRed, 0},
        {"rejected is discarded", 101, normal,
         [&] { cupons->AoEnviar(Doc("REJEITADA", "225", "Rejeição: Falha no Schema XML")); },
         kAutorizado.mid(0, 4) << "POST nfce/descarta", "D", false, "   Rejeição: Falha no Schema XML", clRed, 0},
        // the middleware holds the document: it stays in processing until its answer
        {"registered offline stays in processing", 101, Forma(9, "OFFLINE", "Sem internet"),
         [&] { cupons->AoEnviar(Doc("REGISTRADA", "", "Registrada em contingência")); }, kAutorizado, "P", true,
         "   NFCe emitida em Contingência OFFLINE", clGreen, 1},
        {"FS-DA registered with 999", 101, Forma(5, "FS-DA", "Sem internet"),
         [&] { cupons->AoEnviar(Doc("REGISTRADA", "999", "Registrada 999")); }, kAutorizado, "P", true,
         "   NFCe emitida em Contingência FS-DA", clGreen, 1},
        {"automatic numbering on", 101, normal, [&] { cupons->Responde("nfce/modo", "NumeroAutomatico=1"); },
         {"GET nfce/modo"}, "D", false, "numeração\r      automática ativa no ManagerEdoc.", clRed, 0},
        {"exception on envia", 101, normal,
         [&] { cupons->Responde("nfce/envia", "EXCEPTION|EspdManNFCeException|Falha ao gravar o lote"); },
         kAutorizado.mid(0, 4), "D", false, "   EspdManNFCeException Falha ao gravar o lote", clRed, 0},
        {"time-out on consulta", 101, normal, [&] { cupons->Responde("nfce/consulta", lenta); }, kAutorizado.mid(0, 4),
         "P", false, "   Tempo esgotado", clRed, 0},
        {"coupon already in processing", 102, normal, [] {}, {}, "P", false, "", clBlack, 0},
        {"contingency without reason", 101, Forma(9, "OFFLINE"), [] {}, {}, "D", false, "", clBlack, 0},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        // Coupon 102 starts in processing for the case that needs it, and 101 goes back to keying.
        // The protocol is wiped so that an authorised case leaves nothing behind for the next one.
        testdb::Exec("UPDATE vorna_pdv.cupom SET situacao = CASE id_cupom WHEN 102 THEN 'P' ELSE 'D' END,"
                     " numero_protocolo = NULL WHERE id_cupom IN (101, 102)");
        // Both resets come before the script, so that the send meets the replies of its own case
        // and the record starts empty.
        cupons->Limpa();
        Recomeca();
        k.roteiro();
        // Reads the sequence without drawing from it. is_called is part of the text because the
        // first draw of a fresh sequence leaves last_value as it was: 1/false becomes 1/true.
        const QString lote = Texto("SELECT last_value || '/' || is_called FROM vorna_pdv.sq_numero_lote_nfce");
        const bool r = c->EnviarNFCe(k.cupom, fita, k.forma, teNFCE);
        EXPECT_EQ(r, k.retorno);
        EXPECT_EQ(Situacao(k.cupom), k.fim);
        QStringList trocas = Trocas();
        // takeLast also removes the PDF fetch from the list, so that what is left can be compared
        // with the row's trocas.
        if (k.impressos) {
            EXPECT_EQ(trocas.takeLast(), "GET pdf/" + Chave(k.cupom) + ".pdf");
            EXPECT_EQ(impressos, QStringList{Chave(k.cupom) + ".pdf"});
        } else {
            EXPECT_TRUE(impressos.isEmpty());
        }
        EXPECT_EQ(trocas, k.trocas);
        if (k.trocas.isEmpty()) {
            // refused before anything: a warning, no batch number
            EXPECT_EQ(dlg.Messages().size(), 1u);
            EXPECT_EQ(fita->LineCount(), 0);
            continue;
        }
        // The tape is split at CR LF, so a message wrapped with a lone CR, such as the one on
        // automatic numbering, is still one line here and can be found as a whole.
        const int i = LinhaFita(k.linha);
        ASSERT_GE(i, 0) << fita->PlainText().toStdString();
        EXPECT_EQ(fita->LineColor(i), k.cor);
        // The closing line stands last but one on the tape, after failed sends as well as good
        // ones.
        EXPECT_EQ(Fita().at(fita->LineCount() - 2), "   Término do Envio da NFCe a SEFAZ");
        // The send that stops at the mode request must not use up a batch number, so the sequence
        // has to read as it did before the call.
        if (k.trocas.size() == 1)
            EXPECT_EQ(Texto("SELECT last_value || '/' || is_called FROM vorna_pdv.sq_numero_lote_nfce"), lote);
    }
    // the warnings' texts
    testdb::Exec("UPDATE vorna_pdv.cupom SET situacao = 'P' WHERE id_cupom = 101");
    dlg.ClearMessages();
    // Coupon 101 is in processing and the reason is a single blank, so both conditions fail at
    // once. One call gives both warnings instead of stopping at the first, and a blank counts as
    // no reason.
    EXPECT_FALSE(c->EnviarNFCe(101, fita, Forma(9, "OFFLINE", " "), teNFCE));
    EXPECT_EQ(dlg.Texts(), (QStringList{"Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o botão "
                                        "resolver caso tenha NFCe em Processamento.",
                                        "Atenção! Informe o motivo da Contingência para prosseguir! "}));
}

// Sends coupon 101 three times: with a normal key, with an offline key in normal mode, and with
// that same key in offline mode. Comparing the three shows that the extra line for the middleware
// depends on the key and the chosen form together.
TEST_F(Envio, WhatTheSendPostsAndStores) {
    c->EnviarNFCe(101, fita, Forma(1, "Normal"), teNFCE);
    const fake::EdocRequest envia = Pedido("nfce/envia");
    const QStringList linhas = envia.form.value("arquivo").split("\r\n");
    EXPECT_EQ(linhas.value(0), "Formato=tx2");
    // The number itself comes from a sequence and differs between runs, so just the start of the
    // line is compared.
    EXPECT_TRUE(linhas.value(1).startsWith("NumLote=")) << linhas.value(1).toStdString();
    EXPECT_EQ(linhas.value(2), "INCLUIR");
    EXPECT_FALSE(linhas.contains("ignorarmodo=true"));
    EXPECT_TRUE(envia.cookie.contains("grupo=LOJA&usuario=pdv"));
    EXPECT_EQ(Texto("SELECT txt2 FROM vorna_pdv.cupom WHERE id_cupom = 101").split("\r\n").value(0), "Formato=tx2");
    const fake::EdocRequest consulta = Pedido("nfce/consulta");
    EXPECT_EQ(consulta.campos.value("Filtro"), "chave=" + Chave(101));
    EXPECT_EQ(consulta.campos.value("Ordem"), "handle desc");
    EXPECT_EQ(Texto("SELECT numero_protocolo || '/' || data_autorizacao FROM vorna_pdv.cupom WHERE id_cupom = 101"),
              "151260000054321/2026-12-27 11:20:30");
    EXPECT_TRUE(Texto("SELECT xml_sefaz FROM vorna_pdv.cupom WHERE id_cupom = 101").startsWith("<nfeProc"));
    // the point of sale's log holds the tape
    EXPECT_TRUE(Texto("SELECT log_operacao_venda FROM vorna_pdv.cupom WHERE id_cupom = 101")
                    .contains("Início do Envio da NFCe a SEFAZ"));

    // a key made offline sent in normal mode tells the middleware to ignore the mode
    testdb::Exec("UPDATE vorna_pdv.cupom SET situacao = 'D', chave_acesso = $1 WHERE id_cupom = 101", {Chave(101, '9')});
    // Pedido returns the first request that matches, so without this reset it would hand back the
    // previous send's envia.
    Recomeca();
    // The key has a 9 in its 35th place while the chosen form has code 1; that mismatch is what
    // brings the ignorarmodo line.
    EXPECT_TRUE(c->EnviarNFCe(101, fita, Forma(1, "Normal"), teNFCE));
    EXPECT_TRUE(Pedido("nfce/envia").form.value("arquivo").split("\r\n").contains("ignorarmodo=true"));
    // ... but not in offline mode
    testdb::Exec("UPDATE vorna_pdv.cupom SET situacao = 'D' WHERE id_cupom = 101");
    Recomeca();
    // The row still holds the key with the 9, but now the form has code 9 too, so key and form
    // agree and the line must be absent.
    c->EnviarNFCe(101, fita, Forma(9, "OFFLINE", "Sem internet"), teNFCE);
    EXPECT_FALSE(Pedido("nfce/envia").form.value("arquivo").contains("ignorarmodo"));
    // The fixture stored 1 here, so the 9 shows that the coupon takes over the emission type of
    // the form it was sent with.
    EXPECT_EQ(Texto("SELECT tipo_emissao_nfce FROM vorna_pdv.cupom WHERE id_cupom = 101"), "9");
}

// exceptionStandBy tells about the latest send: the class named in the second field of the reply
// sets it, and a failure of another class takes it back.
TEST_F(Envio, StandByExceptionIsKept) {
    cupons->Responde("nfce/envia", "EXCEPTION|EspdManNFCeStandByException|Manager em espera");
    c->EnviarNFCe(101, fita, Forma(1, "Normal"), teNFCE);
    EXPECT_TRUE(c->exceptionStandBy);
    // another failure clears it
    cupons->Responde("nfce/envia", "EXCEPTION|EspdManNFCeException|falha");
    // Whatever state the first send left, the second must start from 'D'; a coupon in processing
    // is refused before any request and would never meet the new reply.
    testdb::Exec("UPDATE vorna_pdv.cupom SET situacao = 'D' WHERE id_cupom = 101");
    c->EnviarNFCe(101, fita, Forma(1, "Normal"), teNFCE);
    EXPECT_FALSE(c->exceptionStandBy);
}

// With TeNFE the same method takes the nfe paths, except for the status request, which stays on
// nfce/status. The test goes through an authorised send, an FS-DA one and a refused one.
TEST_F(Envio, NFeFromThePointOfSale) {
    testdb::Exec("UPDATE vorna_pdv.cupom SET serie_nfe = '2', numero_documento = 101 WHERE id_cupom = 101");
    cupons->Responde("nfe/modo", "NumeroAutomatico=0");
    EXPECT_TRUE(c->EnviarNFCe(101, fita, Forma(1, "Normal"), TeNFE));
    EXPECT_EQ(Situacao(101), "A");
    EXPECT_EQ(Trocas(), (QStringList{"GET nfe/modo", "GET nfce/status", "POST nfe/envia", "GET nfe/consulta",
                                     "GET nfe/imprime", "GET pdf/" + Chave(101) + ".pdf"}));
    // the consult asks for the code in third place, as its reader takes it
    EXPECT_TRUE(Pedido("nfe/consulta").campos.value("Campos").startsWith("nprotenvio,chave,cstat,xmotivo,situacao"));
    EXPECT_EQ(Pedido("nfe/consulta").campos.value("Visao"), "TspdNFe");
    EXPECT_EQ(Pedido("nfe/imprime").campos.value("ModoImpressao"), "PDF");
    // An NF-e goes to the shell's open verb, whereas the NFC-e cases above end in the print verb.
    EXPECT_EQ(abertos, QStringList{Chave(101) + ".pdf"});
    EXPECT_GE(LinhaFita("   Autorizado o uso da NFe"), 0);
    EXPECT_EQ(Fita().at(fita->LineCount() - 2), "   Término do Envio da NFe a SEFAZ");

    // FS-DA: registered with 999, printed through the NF-e print
    testdb::Exec("UPDATE vorna_pdv.cupom SET situacao = 'D' WHERE id_cupom = 101");
    Recomeca();
    fake::DocumentoEdoc fsda;
    fsda.situacao = "REGISTRADA";
    fsda.cstat = "999";
    fsda.motivo = "Registrada";
    cupons->AoEnviar(fsda);
    // Scripted again after the reset; with NumeroAutomatico=1 in its place the send would stop at
    // this first request, as the last part shows.
    cupons->Responde("nfe/modo", "NumeroAutomatico=0");
    EXPECT_TRUE(c->EnviarNFCe(101, fita, Forma(5, "FS-DA", "Sem internet"), TeNFE));
    const int i = LinhaFita("   NFe emitida em Contingência FS-DA");
    ASSERT_GE(i, 0) << fita->PlainText().toStdString();
    EXPECT_EQ(fita->LineColor(i), clGreen);
    EXPECT_EQ(abertos, QStringList{Chave(101) + ".pdf"});
    // the middleware holds it: still in processing until its answer
    EXPECT_EQ(Situacao(101), "P");

    // automatic numbering of NF-e refuses; the error reaches the result text
    testdb::Exec("UPDATE vorna_pdv.cupom SET situacao = 'D' WHERE id_cupom = 101");
    Recomeca();
    cupons->Responde("nfe/modo", "NumeroAutomatico=1");
    EXPECT_FALSE(c->EnviarNFCe(101, fita, Forma(1, "Normal"), TeNFE));
    EXPECT_EQ(Trocas(), QStringList{"GET nfe/modo"});
    EXPECT_GE(LinhaFita("O ducumento NF-e está com numeração"), 0);
}
