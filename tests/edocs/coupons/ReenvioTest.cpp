// Resending a coupon: what the middleware (or the SAT) knows of it decides
// whether the coupon is updated, resolved, sent again or annulled.
#include "EnvioFixture.h"
#include "SatRoteiro.h"

using namespace cupomteste;
using namespace ui;

namespace {

// Adds nothing to EnvioFixture; it only groups the resend tests. They script the middleware
// through cupons, resend coupon 102 through c, then compare the exchanges, the situation in the
// database and the tape.
class Reenvio : public EnvioFixture {};

} // namespace

// Each case puts coupon 102 in a starting situation and compares four results of one resend: the
// return value, the exchanges, the final situation and the tape. The consult comes first in each
// case, and its answer picks the branch.
TEST_F(Reenvio, DecisionTable) {
    struct Caso {
        const char *nome;
        QString situacao;     // the coupon's before
        QString ignorado;     // SITUACAO_CUPOM_IGNORADO
        // When false, no document is defined for the key, so doc is not used and the consult finds
        // nothing.
        bool conhecido;       // the middleware knows the key
        fake::DocumentoEdoc doc;
        int docPendente;
        // The whole list, in order: an extra, missing or swapped request fails the case.
        QStringList trocas;
        QString fim;
        bool retorno;
        QString linha; // a tape line ("" none at all)
    } casos[] = {
        {"authorised there, not here", "P", "", true, fake::DocumentoEdoc(), 0, {"GET nfce/consulta"}, "A", true,
         "O Cupom está AUTORIZADO na SEFAZ e no sistema não."},
        {"authorised in both: nothing written", "A", "", true, fake::DocumentoEdoc(), 0, {"GET nfce/consulta"}, "A",
         true, ""},
        {"cancelled there, not here", "A", "", true, Doc("CANCELADA", "135", "Cancelamento homologado"), 0,
         {"GET nfce/consulta"}, "C", false, "Atualização realizada!"},
        {"cancelled in both: the line, no update", "C", "", true, Doc("CANCELADA", "135", "Cancelamento homologado"), 0,
         {"GET nfce/consulta"}, "C", false, "O Cupom está CANCELADO na SEFAZ e no sistema não."},
        {"received: resolved", "P", "", true, Doc("RECEBIDA", "105", "Lote em processamento"), 0,
         {"GET nfce/consulta", "GET nfce/consulta", "POST nfce/resolve", "GET nfce/consulta", "GET nfce/consulta"}, "A",
         true, "Resolvendo..."},
        {"another word: consulted again", "P", "", true, Doc("SUSPENSA", "999", "Outra situação"), 0,
         {"GET nfce/consulta", "GET nfce/consulta"}, "P", true, "Outra situação"},
        {"unknown and in processing: keyed and sent", "P", "", false, {}, 0,
         {"GET nfce/consulta", "GET nfce/modo", "GET nfce/status", "POST nfce/envia", "GET nfce/consulta",
          "GET nfce/imprime", "GET pdf/" + Chave(102) + ".pdf"},
         "A", true, "   Autorizado o uso da NFCe"},
        {"unknown, ignored 'N' but not 'I': sent", "D", "N", false, {}, 0,
         {"GET nfce/consulta", "GET nfce/modo", "GET nfce/status", "POST nfce/envia", "GET nfce/consulta",
          "GET nfce/imprime", "GET pdf/" + Chave(102) + ".pdf"},
         "A", true, "   Autorizado o uso da NFCe"},
        {"unknown, 'I' and ignored 'N': annulled", "I", "N", false, {}, 0, {"GET nfce/consulta"}, "B", false,
         "Documento Não encontrado. Cupom foi ANULADA"},
        {"unknown, 'I' not ignored: a send refused (not keying)", "I", "S", false, {}, 0, {"GET nfce/consulta"}, "I",
         false, ""},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        // Drops the document the previous case defined; otherwise the cases of an unknown key
        // would find it known.
        cupons->Limpa();
        // NULLIF turns an empty ignorado into NULL, so cases without a mark leave the column
        // unset. The reason is cleared because a cancelled case writes one.
        testdb::Exec("UPDATE vorna_pdv.cupom SET situacao = $1, situacao_cupom_ignorado = NULLIF($2, ''),"
                     " cancelamento_motivo = NULL WHERE id_cupom = 102",
                     {k.situacao, k.ignorado});
        if (k.conhecido) cupons->Define(Chave(102), k.doc);
        Recomeca();
        // For an unknown key the situation and the mark decide together: 'I' with 'N' ends in 'B'
        // after the consult alone, 'D' with 'N' is sent and ends in 'A', and 'I' with 'S' stays
        // 'I'.
        EXPECT_EQ(c->ReenviarNFCe(102, fita, Forma(1, "Normal"), "OPERADOR", teNFCE, k.docPendente), k.retorno);
        EXPECT_EQ(Trocas(), k.trocas);
        EXPECT_EQ(Situacao(102), k.fim);
        // An empty linha demands an empty tape, not merely the lack of one line.
        if (k.linha.isEmpty())
            EXPECT_EQ(fita->LineCount(), 0) << fita->PlainText().toStdString();
        else
            EXPECT_GE(LinhaFita(k.linha), 0) << fita->PlainText().toStdString();
    }
    // the cancelled case wrote its reason and user
    cupons->Limpa();
    // The coupon must differ from the middleware's answer for the update to run: in the table, 'C'
    // on both sides leads to the line without an update.
    testdb::Exec("UPDATE vorna_pdv.cupom SET situacao = 'A' WHERE id_cupom = 102");
    cupons->Define(Chave(102), Doc("CANCELADA", "135", "Cancelamento homologado"));
    // The null tape shows that the cancelled branch also works for a caller that has none.
    c->ReenviarNFCe(102, nullptr, Forma(1, "Normal"), "OPERADOR", teNFCE, 0);
    // In SQL a NULL joined with || makes the whole text NULL, so one column left unwritten is
    // enough to fail the comparison.
    EXPECT_EQ(Texto("SELECT cancelamento_motivo || '/' || cancelamento_user || '/' || cancelamento_data"
                    " FROM vorna_pdv.cupom WHERE id_cupom = 102"),
              "Cancelamento da NFCe/OPERADOR/2026-12-27 10:00:00");

    // no key: nothing asked
    testdb::Exec("UPDATE vorna_pdv.cupom SET chave_acesso = NULL WHERE id_cupom = 102");
    // Empties the exchanges recorded so far, so that the empty list expected below speaks of the
    // next call alone.
    Recomeca();
    EXPECT_FALSE(c->ReenviarNFCe(102, fita, Forma(1, "Normal"), "OPERADOR", teNFCE, 0));
    EXPECT_TRUE(Trocas().isEmpty());
}

// The mark is cleared only when docPendente is 1 and the resolve's reply tells of a late emission
// or the stand-by exception. The late emission with docPendente 0 leaves "1", and so does another
// reply with docPendente 1.
TEST_F(Reenvio, PendingDocumentClearsTheOfflineMark) {
    struct Caso {
        const char *nome, *resposta;
        int docPendente;
        QString marca;
    } casos[] = {
        {"late emission", "OK|Rejeicao: Data-Hora de Emissao atrasada", 1, "0"},
        {"stand-by", "OK|espdmannfcestandbyexception", 1, "0"},
        {"another reply", "OK|Documento resolvido", 1, "1"},
        {"not pending", "OK|Rejeicao: Data-Hora de Emissao atrasada", 0, "1"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        cupons->Limpa();
        // The mark starts at 1 in each case, so a "0" afterwards can only come from the resend.
        testdb::Exec("UPDATE vorna_pdv.cupom SET situacao = 'P', resolver_contingencia_offline = 1 WHERE id_cupom = 102");
        // A received document leads the resend into the resolve, as in the decision table; an
        // authorised one ends at the consult and would not reach the reply scripted next.
        cupons->Define(Chave(102), Doc("RECEBIDA", "105", "Lote em processamento"));
        cupons->Responde("nfce/resolve", QByteArray(k.resposta));
        c->ReenviarNFCe(102, fita, Forma(1, "Normal"), "OPERADOR", teNFCE, k.docPendente);
        EXPECT_EQ(Texto("SELECT resolver_contingencia_offline FROM vorna_pdv.cupom WHERE id_cupom = 102"), k.marca);
    }
}

// 'B' is also what the resend leaves when it annuls a coupon whose key is unknown, so both paths
// share the description checked here.
TEST_F(Reenvio, NotTransmittedMarkIsBound) {
    c->setarSituacaoNFCeNaoTransmitido(101);
    EXPECT_EQ(Situacao(101), "B");
    EXPECT_EQ(c->DescricaoSituacaoNFCe("B"), "Não Transmitido");
    edocteste::ConfereRecusas("vorna_pdv.cupom", "cupom bloqueado",
                              {{"not transmitted", [&] { c->setarSituacaoNFCeNaoTransmitido(101); },
                                "Problemas ao setar a situação da NFCe para Não Transmitido\r"}});
}

// ---------------------------------------------------------------- SAT

namespace {

// Puts the scripted SAT client in place of the real one: the coupon code asks CriarSAT for a
// client, and the tests set its answers and read its calls through roteiro.
class Sat : public EnvioFixture {
protected:
    void SetUp() override {
        EnvioFixture::SetUp();
        // Each client made holds a reference to the same roteiro, so scripted answers and recorded
        // calls do not depend on how long one client lives.
        c->CriarSAT = [this](TTipoConexao t, double id) { return std::make_unique<TSATRoteiro>(roteiro, t, id); };
    }
    RoteiroSAT roteiro;
};

// Number 777 differs from the 2 that the resend cases store, so finding it in the row proves that
// the consult wrote it.
TRespostaSAT Resposta(const char *status, const char *descricao) {
    TRespostaSAT r;
    r.status = status;
    r.descricao = descricao;
    r.chave = Chave(102);
    r.numero = "777";
    r.serie = "9";
    r.dataAutorizacao = "27/12/2026 09:30:00";
    return r;
}

} // namespace

TEST_F(Sat, SendAndResend) {
    EXPECT_TRUE(Trocas().isEmpty());
    TRetornoManager r;
    c->EnviarCFeSAT(fita, Forma(1, "Normal"), r, TeCFE, 101);
    // The first figure is the CST 900 flag and the second the coupon's id: "enviar 0 101" is
    // coupon 101 without such an item.
    EXPECT_EQ(roteiro.chamadas, QStringList{"enviar 0 101"});
    int i = LinhaFita("   Autorizado o uso da CFe");
    ASSERT_GE(i, 0);
    EXPECT_EQ(fita->LineColor(i), clGreen);
    EXPECT_EQ(Fita().at(fita->LineCount() - 2), "   Término do Envio da CFe ao SAT");
    EXPECT_EQ(Situacao(101), "P"); // the client records the state it is told

    Recomeca();
    roteiro.situacaoEnvio = "";
    roteiro.descricaoEnvio = "Rejeição do SAT";
    // The items' CST turns the flag: with '900' stored, the next send is recorded as "enviar 1
    // 101".
    testdb::Exec("UPDATE vorna_pdv.cupom_item SET icms_cst = '900' WHERE id_cupom = 101");
    c->EnviarCFeSAT(fita, Forma(1, "Normal"), r, TeCFE, 101);
    EXPECT_EQ(roteiro.chamadas.last(), "enviar 1 101");
    i = LinhaFita("   Rejeição do SAT");
    ASSERT_GE(i, 0);
    EXPECT_EQ(fita->LineColor(i), clRed);

    struct Caso {
        const char *nome;
        QString antes;
        TRespostaSAT consulta;
        QString erro;
        QStringList chamadas;
        QString fim;
        bool retorno;
    } casos[] = {
        {"authorised at the SAT", "P", Resposta("06000", "Autorizado"), "", {"consultar"}, "A", true},
        {"cancelled at the SAT", "A", Resposta("07000", "Cancelado"), "", {"consultar"}, "C", true},
        {"unknown: sent", "P", [] { TRespostaSAT n; n.encontrado = false; return n; }(), "",
         {"consultar", "enviar 0 102"}, "P", true},
        {"another status: sent", "D", Resposta("06098", "SAT em processamento"), "", {"consultar", "enviar 0 102"},
         "P", true},
    };
    // The roteiro keeps its settings, and the send above was scripted as a refusal; the resend
    // cases need an accepting answer again.
    roteiro.situacaoEnvio = "A";
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        // An authorised consult overwrites the number, so each case puts back 2 along with its own
        // situation.
        testdb::Exec("UPDATE vorna_pdv.cupom SET situacao = $1, numero_cupom = 2 WHERE id_cupom = 102", {k.antes});
        roteiro.chamadas.clear();
        roteiro.consulta = k.consulta;
        Recomeca();
        // A coupon cancelled at the SAT returns true, whereas the NFC-e resend returns false for a
        // cancelled one. A status other than 06000 and 07000, such as 06098, leads to a send just
        // as an unknown coupon does.
        EXPECT_EQ(c->ReenviarCFe(fita, Forma(1, "Normal"), TeCFE, "OPERADOR", 102), k.retorno);
        EXPECT_EQ(roteiro.chamadas, k.chamadas);
        // Both sends end in 'P' although the scripted answer is 'A', because the double fills the
        // result and writes no row. The last case starts from 'D', so the coupon code itself made
        // the move to 'P'.
        EXPECT_EQ(Situacao(102), k.fim);
    }
    // the consult wrote number, series and date of the authorised coupon
    testdb::Exec("UPDATE vorna_pdv.cupom SET situacao = 'P' WHERE id_cupom = 102");
    roteiro.consulta = Resposta("06000", "Autorizado");
    c->ReenviarCFe(fita, Forma(1, "Normal"), TeCFE, "OPERADOR", 102);
    EXPECT_EQ(Texto("SELECT numero_cupom || '/' || serie || '/' || data_autorizacao FROM vorna_pdv.cupom"
                    " WHERE id_cupom = 102"),
              "777/9/2026-12-27 09:30:00");
    // the SAT's empty answer and another failure are raised
    roteiro.consulta = TRespostaSAT();
    // Only encontrado sets this answer apart from the unknown case: "not found" leads to a send,
    // while a found answer without a status raises.
    EXPECT_THROW(c->ReenviarCFe(fita, Forma(1, "Normal"), TeCFE, "OPERADOR", 102), data::Exception);
    roteiro.erroConsulta = "SAT desligado";
    try {
        c->ReenviarCFe(fita, Forma(1, "Normal"), TeCFE, "OPERADOR", 102);
        // Reached only if nothing was thrown; without it a swallowed failure would pass unnoticed.
        ADD_FAILURE();
    } catch (const data::Exception &e) {
        EXPECT_EQ(e.Message(), "SAT desligado");
    }
}

// Four attempts: granted, refused by the SAT, barred by the cash closing and barred by the
// coupon's situation. The last two must stop before the SAT is called, hence the empty call lists.
TEST_F(Sat, Cancellation) {
    const auto estado = [this] {
        return Texto("SELECT situacao || '/' || COALESCE(cancelamento_motivo, '-') FROM vorna_pdv.cupom"
                     " WHERE id_cupom = 103");
    };
    roteiro.cancelamento = Resposta("07000", "Cupom cancelado");
    c->CancelarCFe(Chave(103), "Cliente desistiu", TeCFE, "OPERADOR", fita, 103);
    EXPECT_EQ(estado(), "C/Cliente desistiu");
    // The SAT receives a fixed justification, while the coupon row keeps the user's own reason.
    // The single entry also shows that no consult comes before the cancellation.
    EXPECT_EQ(roteiro.chamadas, QStringList{"cancelar " + Chave(103) + " Cancelamento da CFe."});
    EXPECT_GE(LinhaFita("   Evento Registrado e Vinculado a CFe!"), 0);

    testdb::Exec("UPDATE vorna_pdv.cupom SET situacao = 'A', cancelamento_motivo = NULL WHERE id_cupom = 103");
    roteiro.cancelamento = Resposta("07007", "Cupom fora do prazo");
    Recomeca();
    c->CancelarCFe(Chave(103), "Cliente desistiu", TeCFE, "OPERADOR", fita, 103);
    EXPECT_EQ(estado(), "A/-");
    const int i = LinhaFita("07007: Cupom fora do prazo");
    ASSERT_GE(i, 0) << fita->PlainText().toStdString();
    EXPECT_EQ(fita->LineColor(i), clRed);

    // Coupon 103 is still 'A' after the refusal above, so this closing is what bars the next
    // attempt.
    testdb::Exec("INSERT INTO vorna_pdv.fechamento VALUES (1, 2, vorna.data_servidor(), 'OPERADOR')");
    roteiro.chamadas.clear();
    Recomeca();
    EXPECT_THROW(c->CancelarCFe(Chave(103), "x", TeCFE, "OPERADOR", fita, 103), data::EAbort);
    EXPECT_EQ(dlg.Texts(), QStringList{"Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já realizado."});
    EXPECT_EQ(estado(), "A/-");
    EXPECT_TRUE(roteiro.chamadas.isEmpty());

    Recomeca();
    // This call returns normally after its message, whereas the closing raises EAbort; a normal
    // return therefore does not mean that the coupon was cancelled.
    c->CancelarCFe(Chave(101), "x", TeCFE, "OPERADOR", fita, 101);
    EXPECT_EQ(dlg.Texts(), QStringList{"Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!"});
    EXPECT_TRUE(roteiro.chamadas.isEmpty());
}

// The SAT service's reply line read strictly: what the coupon operations
// may rely on, or a failure that names what is wrong.
TEST(SatResposta, TheReplyLineIsReadStrictly) {
    // Forty-four 3s are accepted although the modulo 11 digit for such a key would be 6, so the
    // reader looks at the key's form and not at its check digit.
    const QString chave(44, QLatin1Char('3'));
    struct Caso {
        QByteArray corpo;
        // One of the two is null in each case, and erro being null or not tells which outcome is
        // expected.
        const char *status, *erro;   // status read, or the failure's text
    };
    // Fields may be empty but must number seven: the 08000 line ends in four bars and passes,
    // while the authorised line cut after the series has six and fails.
    const Caso casos[] = {
        {"123456|06000|Emitido|" + chave.toLatin1() + "|101|1|28/12/2026 09:15:00", "06000", nullptr},
        {"123456|07000|Cancelado|" + chave.toLatin1() + "|101|1|", "07000", nullptr},
        {"123456|08000|Cupom não encontrado||||", "08000", nullptr},
        {"123456|06010|Erro de validação||||", "06010", nullptr},
        {"", "", nullptr},
        {"123456|06000|Emitido|" + chave.toLatin1() + "|101|1", nullptr, "6 campos em vez de 7"},
        {"654321|06000|Emitido|" + chave.toLatin1() + "|101|1|28/12/2026 09:15:00", nullptr,
         "a sessão respondida não é a enviada"},
        {"123456|6000|Emitido||||", nullptr, "código de retorno \"6000\""},
        {"123456|06000|Emitido|CFe123|101|1|28/12/2026 09:15:00", nullptr, "chave de acesso inválida"},
        {"123456|06000|Emitido|" + chave.toLatin1() + "|abc|1|28/12/2026 09:15:00", nullptr,
         "número ou série do cupom inválidos"},
        {"123456|06000|Emitido|" + chave.toLatin1() + "|101|1|2026-12-28", nullptr, "data de emissão inválida"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.corpo.toStdString());
        try {
            // The second argument is the session number sent; a well-formed reply that opens with
            // 654321 is refused because it answers another request.
            const TRespostaSAT r = TSATServico::LeResposta(c.corpo, "123456");
            ASSERT_EQ(c.erro, nullptr);
            EXPECT_EQ(r.status, QString::fromLatin1(c.status));
            // Only 08000 clears encontrado. An empty body is read as an empty status and still
            // counts as found.
            EXPECT_EQ(r.encontrado, r.status != "08000");
        } catch (const data::Exception &e) {
            ASSERT_NE(c.erro, nullptr) << e.Message().toStdString();
            EXPECT_EQ(e.Message(), QStringLiteral("Resposta do SAT ilegível: ") + QString::fromUtf8(c.erro));
        }
    }
}
