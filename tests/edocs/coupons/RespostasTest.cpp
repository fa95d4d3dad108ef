// A coupon's state changes only on its own definite answer: what the send and
// the resolve leave after each bad or inconclusive reply of the middleware
// (a row of another key, a batch still received, a page, shifted columns,
// an HTTP error, a rejection whose discard fails).
#include "EnvioFixture.h"

#include "support/FakeEdocCupons.h"

using namespace cupomteste;
using namespace ui;

namespace {

// Gives the tests a consult row to script, one text that holds what a reply could change in the
// coupon, and a look at the requests made. Together they show whether a reply moved the situation,
// the key or the protocol.
class Respostas : public EnvioFixture {
protected:
    // A consult row of a key as the middleware lists it.
    static QByteArray Linha(const QString &chave, const char *cstat, const char *motivo, const char *situacao) {
        // The key sits in the second column and the situation in the fifth. The out-of-place case
        // breaks exactly this order, with the situation first and the key third.
        return (QStringLiteral("151260000054321|") + chave + QLatin1Char('|') + QString::fromUtf8(cstat) +
                QLatin1Char('|') + QString::fromUtf8(motivo) + QLatin1Char('|') + QString::fromUtf8(situacao) +
                QStringLiteral("|0|||27/12/2026 11:20:30|1|1||<nfeProc/>"))
            .toUtf8();
    }
    // A missing protocol reads as "-", so an untouched coupon gives for instance "P/<key>/-". A
    // NULL key would make the whole text NULL and fail the comparison too.
    QString Estado(int id) const {
        return Texto("SELECT situacao || '/' || chave_acesso || '/' || COALESCE(numero_protocolo, '-')"
                     " FROM vorna_pdv.cupom WHERE id_cupom = $1",
                     {id});
    }
    bool Pediu(const QString &operacao) const { return Trocas().contains(operacao); }
};

struct Caso {
    const char *nome;
    // Run after the middleware is reset and before the call under test, so what it scripts holds
    // for that call.
    std::function<void(fake::CuponsEdoc &)> roteiro;
    QString fim;      // the coupon's situation afterwards
    // Tells that the request was made, not that it succeeded: the case whose discard fails also
    // expects true.
    bool descarta;    // a discard was posted
    QString linha;    // a tape line
};

} // namespace

// An inconclusive reply leaves the coupon in 'P' without protocol or discard. Only an
// authorisation under its own key gives 'A', and only its own rejection gives 'D' with a discard.
TEST_F(Respostas, TheSendChangesTheCouponOnlyOnItsOwnAnswer) {
    // Built like a real key but for another number, so nothing except the comparison with the
    // coupon's own key can tell the row apart.
    const QString outra = Chave(999);
    const Caso casos[] = {
        {"another key's row, authorised",
         [&](fake::CuponsEdoc &m) { m.Responde("nfce/consulta", Linha(outra, "100", "Autorizado o uso", "AUTORIZADA")); },
         "P", false, "respondeu à consulta com a chave " + outra},
        {"batch received, still in process",
         [](fake::CuponsEdoc &m) { m.AoEnviar(Doc("RECEBIDA", "103", "Lote recebido com sucesso")); }, "P", false,
         "   Lote recebido com sucesso"},
        {"an HTML page",
         [](fake::CuponsEdoc &m) {
             // The page comes as an ordinary body and not as an HTTP error, so it has to be
             // recognised by its content.
             m.Responde("nfce/consulta",
                        fake::HttpAnswer::Body("<html><body>Manutenção</body></html>", "text/html; charset=utf-8"));
         },
         "P", false, "não é a linha do documento"},
        {"columns out of place",
         [&](fake::CuponsEdoc &m) {
             // Contains the right key and the word AUTORIZADA, so a search for either in the text
             // would wrongly authorise the coupon; the columns must be read by position.
             m.Responde("nfce/consulta", ("AUTORIZADA|100|" + Chave(101) + "|151260000054321|Autorizado").toUtf8());
         },
         "P", false, "não é a linha do documento"},
        {"the key's own row, authorised", [](fake::CuponsEdoc &) {}, "A", false, "   Autorizado o uso da NFCe"},
        {"the key's own rejection", [](fake::CuponsEdoc &m) { m.AoEnviar(Doc("REJEITADA", "225", "Rejeição: Falha no Schema XML")); },
         "D", true, "   Rejeição: Falha no Schema XML"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        // Starting from 'D' makes a final 'P' the work of the send. For the rejected case, which
        // ends in 'D' again, the discard is what shows that the answer was handled.
        testdb::Exec("UPDATE vorna_pdv.cupom SET situacao = 'D', numero_protocolo = NULL, chave_acesso = $1"
                     " WHERE id_cupom = 101",
                     {Chave(101)});
        cupons->Limpa();
        Recomeca();
        // Must follow Limpa, which would drop the scripted answers.
        k.roteiro(*cupons);
        c->EnviarNFCe(101, fita, Forma(1, "Normal"), teNFCE);
        const QStringList estado = Estado(101).split('/');
        EXPECT_EQ(estado.value(0), k.fim);
        // the coupon keeps its own key whatever came back
        EXPECT_EQ(estado.value(1), Chave(101));
        if (k.fim != "A") {
            EXPECT_EQ(estado.value(2), "-");
            // LinhaFita gives a negative index when no line matches, so this asserts that the tape
            // announces no authorisation.
            EXPECT_LT(LinhaFita("Autorizado o uso da NFCe"), 0) << fita->PlainText().toStdString();
        }
        EXPECT_EQ(Pediu("POST nfce/descarta"), k.descarta);
        const int i = LinhaFita(k.linha);
        ASSERT_GE(i, 0) << fita->PlainText().toStdString();
        // The operator has to see an inconclusive answer as a problem, so its line is red even
        // when the text itself sounds good, as in "Lote recebido com sucesso".
        if (k.fim == "P") EXPECT_EQ(fita->LineColor(i), clRed);
    }
}

// The coupon goes back to 'D' only when its own rejection is read and the discard succeeds.
// Errors, exceptions and another key's row leave it in 'P', from where it can be resolved again.
TEST_F(Respostas, TheResolveDiscardsOnlyADefiniteRejection) {
    const QString outra = Chave(999);
    const Caso casos[] = {
        {"HTTP 500 on the resolve", [](fake::CuponsEdoc &m) { m.Responde("nfce/resolve", fake::HttpAnswer::Status(500, "erro")); },
         "P", false, "500"},
        {"HTTP 500 on the consult",
         [](fake::CuponsEdoc &m) { m.Responde("nfce/consulta", fake::HttpAnswer::Status(500, "erro")); }, "P", false,
         "500"},
        {"a middleware exception on the resolve",
         [](fake::CuponsEdoc &m) { m.Responde("nfce/resolve", "EXCEPTION|EspdManNFCeException|falha interna"); }, "P",
         false, "   EspdManNFCeException falha interna"},
        {"another key's row",
         [&](fake::CuponsEdoc &m) { m.Responde("nfce/consulta", Linha(outra, "100", "Autorizado o uso", "AUTORIZADA")); },
         "P", false, "respondeu à consulta com a chave " + outra},
        {"rejected: discarded and keyed again",
         [](fake::CuponsEdoc &m) { m.Define(Chave(102), Doc("REJEITADA", "225", "Rejeição: Falha no Schema XML")); },
         "D", true, "Rejeição: Falha no Schema XML"},
        {"rejected, but the discard fails",
         [](fake::CuponsEdoc &m) {
             m.Define(Chave(102), Doc("REJEITADA", "225", "Rejeição: Falha no Schema XML"));
             // Without a confirmed discard the middleware may still hold the document, so the
             // coupon must not be freed: it stays in 'P' although the rejection is definite.
             m.Responde("nfce/descarta", "EXCEPTION|EspdManNFCeException|não foi possível descartar");
         },
         "P", true, "Problemas ao descartar no Manager e-Doc!"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        testdb::Exec("UPDATE vorna_pdv.cupom SET situacao = 'P', numero_protocolo = NULL WHERE id_cupom = 102");
        cupons->Limpa();
        Recomeca();
        // The default for each case. It comes before the script because the rejected cases define
        // the same key again and must have the last word.
        cupons->Define(Chave(102), Doc("RECEBIDA", "105", "Lote em processamento"));
        k.roteiro(*cupons);
        c->ResolverNFCe(102, Chave(102), fita, teNFCE);
        // Situation, key and protocol are compared at once: the row keeps Chave(102) in every
        // outcome, and no protocol is written.
        EXPECT_EQ(Estado(102), k.fim + "/" + Chave(102) + "/-");
        EXPECT_EQ(Pediu("POST nfce/descarta"), k.descarta);
        EXPECT_GE(LinhaFita(k.linha), 0) << fita->PlainText().toStdString();
        EXPECT_LT(LinhaFita("Autorizado o uso da NFCe"), 0) << fita->PlainText().toStdString();
    }
}

// Checks the double itself: each faulty document differs from an accepted one in one field, so the
// code returned can be traced to that field.
TEST_F(Respostas, TheDemoMiddlewareRefusesWhatTheAuthorityRefuses) {
    // a document the authority accepts, then one fault at a time
    const QString chave = Chave(101);
    // The key and the fields must agree. In the 44-digit key the numeric code takes the 8 digits
    // from index 35, and the check digit is at index 43.
    const QStringList bom = {"INCLUIR",          "ID_A03=NFCE" + chave,   "CUF_B02=51",
                             "CNF_B03=" + chave.mid(35, 8), "MOD_B06=65", "SERIE_B07=1",
                             "NNF_B08=101",      "DHEMI_B09=2026-12-27T10:00:00-03:00", "TPEMIS_B22=1",
                             "CNPJ_C02=12457836000107", "XLGR_C06=Rua Barão de Melgaço", "NRO_C07=1200",
                             "XBAIRRO_C09=Centro", "CMUN_C10=5103403", "XMUN_C11=Cuiabá", "UF_C12=MT",
                             "CEP_C13=78005100", "IE_C17=131234567", "SALVAR"};
    // Copies the good document with one field replaced. A null valor removes the line altogether,
    // whereas an empty but non-null one would keep "campo=".
    const auto com = [&](const QString &campo, const QString &valor) {
        QStringList d = bom;
        for (QString &l : d)
            if (l.startsWith(campo + "=")) l = valor.isNull() ? QString() : campo + "=" + valor;
        d.removeAll(QString());
        return d;
    };
    QString digitoErrado = chave;
    // Adding 1 modulo 10 always gives another digit, 9 becoming 0, so the key keeps its form and
    // only the check digit is wrong.
    digitoErrado[43] = QChar('0' + (chave.at(43).digitValue() + 1) % 10);
    // The 43 digits are 51, 2612, the CNPJ, 65, 001, 000000101, 1 and 00000101: number and code
    // are both 101. The check digit is computed, and CNF_B03 keeps the other key's code, so 897
    // must be decided before the 502 comparison.
    const QString igual = QStringLiteral("5126121245783600010765001000000101100000101");
    struct Caso {
        const char *nome;
        QStringList doc;
        QString cstat;
    } casos[] = {
        {"accepted", bom, ""},
        {"wrong check digit", com("ID_A03", "NFCE" + digitoErrado), "253"},
        {"numeric code equal to the number",
         com("ID_A03", "NFCE" + igual + QString::number(edoc::DigitoChaveAcesso(igual))), "897"},
        {"the key's code is not the document's", com("CNF_B03", "12345678"), "502"},
        {"the key's number is not the document's", com("NNF_B08", "102"), "502"},
        {"the key's month is not the issue's", com("DHEMI_B09", "2027-01-02T10:00:00-03:00"), "502"},
        {"no key at all", com("ID_A03", QString()), "502"},
        {"issuer without address", com("XLGR_C06", QString()), "225"},
        {"issuer without postal code", com("CEP_C13", QString()), "225"},
        {"issuer without state registration", com("IE_C17", QString()), "225"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        const fake::RecusaAutoridade r = fake::ConfereDocumentoTX2(k.doc);
        // An empty cstat means accepted; otherwise the refusal's reason is printed if the codes
        // differ.
        EXPECT_EQ(r.cstat, k.cstat) << r.motivo.toStdString();
    }
}
