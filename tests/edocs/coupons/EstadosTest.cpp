// What the coupon operations write on the point-of-sale connection: the
// states, the coupon log, the cancellation, the issue date and the returned
// XML; the reply readers, the look-ups, and one operation at a time.
#include "CupomFixture.h"

#include "platform/ui/Forms.h"
#include "support/ThreadChecks.h"

#include <QTimeZone>
#include <QWidget>

#include <atomic>
#include <thread>

using namespace cupomteste;
using namespace ui;

namespace {

// Calls the coupon operations one by one on the object under test and reads the columns back with
// separate queries. Much of it is about rules a caller depends on: which calls commit by
// themselves, where a log line ends up, and what an unknown id or a failing statement gives. The
// last two tests call the object from background threads, first to show that calls wait for each
// other, then that work without a tape leaves the widgets alone. Several tests reuse the same rows
// and tape, so the order of steps inside a test matters.
class Estados : public CupomFixture {};

} // namespace

// Takes one coupon through its states, then looks at two things the callers must know: a setter's
// commit reaches beyond its own row, and a refused update comes back under a text of its own for
// each setter.
TEST_F(Estados, SettersWriteTheirColumnsAndCommit) {
    c->SetarNFCeProcessamento(101);
    EXPECT_EQ(Texto("SELECT situacao FROM vorna_pdv.cupom WHERE id_cupom = 101"), "P");
    TRetornoManager r;
    // SetarNFCeAutorizada gets no separate coupon id; the row to update is the one named here in
    // the reply.
    r.id_documento = 101;
    r.protocolo = "151260000054321";
    r.chaveAcesso = "51261212457836000107650010000004561000004567";
    // Given with the day first, as the middleware writes it, and expected in the column as
    // 2026-12-27 11:20:30.
    r.dataAutorizacao = "27/12/2026 11:20:30";
    c->SetarNFCeAutorizada(r);
    EXPECT_EQ(Texto("SELECT situacao || '/' || numero_protocolo || '/' || chave_acesso || '/' || data_autorizacao"
                    " FROM vorna_pdv.cupom WHERE id_cupom = 101"),
              "A/151260000054321/51261212457836000107650010000004561000004567/2026-12-27 11:20:30");
    // With no date in the reply, the call must still leave an authorisation time in the row, later
    // than one hour before now.
    r.dataAutorizacao.clear();
    c->SetarNFCeAutorizada(r);
    // written on the point of sale's session, whose clock reads in the workstation's zone
    EXPECT_EQ(Texto("SELECT (data_autorizacao > (now() AT TIME ZONE $1) - interval '1 hour')::text"
                    " FROM vorna_pdv.cupom WHERE id_cupom = 101",
                    {QString::fromLatin1(QTimeZone::systemTimeZoneId())}),
              "true");
    c->SetarNFCeDenegada(101);
    EXPECT_EQ(Texto("SELECT situacao FROM vorna_pdv.cupom WHERE id_cupom = 101"), "G");
    c->SetarNFCeDigitacao(101);
    EXPECT_EQ(Texto("SELECT situacao FROM vorna_pdv.cupom WHERE id_cupom = 101"), "D");

    // each commit takes along what is pending on the connection
    pdv->StartTransaction();
    pdv->Execute("UPDATE vorna_pdv.cupom SET numero_cupom = 99 WHERE id_cupom = 102");
    // The setter is given 101, yet its commit also makes the pending change to 102 final. A caller
    // who may want to roll back has to do so before calling it.
    c->SetarNFCeProcessamento(101);
    EXPECT_EQ(Texto("SELECT numero_cupom FROM vorna_pdv.cupom WHERE id_cupom = 102"), "99");

    // Each entry pairs a setter with the message expected from it. The texts differ, so the
    // message tells which change of state was refused.
    edocteste::ConfereRecusas(
        "vorna_pdv.cupom", "cupom bloqueado",
        {{"processing", [&] { c->SetarNFCeProcessamento(101); },
          "Problemas ao setar a situação da NFCe para Em Processamento!\r"},
         {"keying", [&] { c->SetarNFCeDigitacao(101); }, "Problemas ao setar a situação da NFCe para Digitação\r"},
         {"denied", [&] { c->SetarNFCeDenegada(101); }, "Problemas ao setar a situação da NFCe para Denegada!\r"},
         {"authorised", [&] { c->SetarNFCeAutorizada(r); },
          "Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: "}});
}

// Where a log text goes depends on origin, tape and text. With a tape, the point of sale and the
// background sender add a line and store the tape in log_operacao_venda; without one, they put the
// text in log_operacao_envio. The manager's ordinary texts reach the tape at most, never a column.
// "Gravar" with a tape is a command: it stores the tape and adds no line. Without a tape it is
// plain text, and even the manager's goes to log_operacao_envio.
TEST_F(Estados, CouponLogByOriginTapeAndGravar) {
    auto *tela = CreateForm<TForm>(nullptr);
    auto *fita = Make<TRichEdit>(tela, "mmFita", tela);
    // The stored tape is the one from before the new line: in the first row venda holds just
    // "linha anterior" although the tape ends with two lines.
    struct Caso {
        TOrigemEnvio_Log origem;
        bool comFita;
        QString ocorrencia;
        QVariant venda, envio; // the columns afterwards (invalid: NULL)
        int linhas;            // lines on the tape afterwards
    } casos[] = {
        {oePDV, true, "Enviando NFCe...", "linha anterior\r\n", QVariant(), 2},
        {oePDV, false, "Enviando NFCe...", QVariant(), "Enviando NFCe...", 1},
        {oeThreadEnvio, true, "Reenvio", "linha anterior\r\n", QVariant(), 2},
        {oeThreadEnvio, false, "Reenvio", QVariant(), "Reenvio", 1},
        {oeGerenciadoreDOC, true, "Resolvendo", QVariant(), QVariant(), 2},
        {oeGerenciadoreDOC, false, "Resolvendo", QVariant(), QVariant(), 1},
        {oeGerenciadoreDOC, true, "Gravar", "linha anterior\r\n", QVariant(), 1},
        {oePDV, true, "Gravar", "linha anterior\r\n", QVariant(), 1},
        {oeGerenciadoreDOC, false, "Gravar", QVariant(), "Gravar", 1},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(int(k.origem)).arg(k.comFita).arg(k.ocorrencia).toStdString());
        // Both columns start as NULL, so that a column the call leaves alone can be told from one
        // it writes.
        testdb::Exec("UPDATE vorna_pdv.cupom SET log_operacao_venda = NULL, log_operacao_envio = NULL WHERE id_cupom = 101");
        fita->Clear();
        // One line is put on the tape even when the call gets none: a count of 1 afterwards shows
        // that the tape was not touched.
        fita->AddLine("linha anterior");
        c->fOrigemEnvioNota = k.origem;
        c->RegistrarLogNFCe(k.ocorrencia, k.comFita ? fita : nullptr, 101);
        const auto linha = testdb::Rows("SELECT log_operacao_venda, log_operacao_envio FROM vorna_pdv.cupom WHERE id_cupom = 101");
        EXPECT_EQ(linha[0][0], k.venda);
        EXPECT_EQ(linha[0][1], k.envio);
        EXPECT_EQ(fita->LineCount(), k.linhas);
    }
    // the manager's "Gravar" appends the tape to the stored log
    c->fOrigemEnvioNota = oeGerenciadoreDOC;
    fita->Clear();
    fita->AddLine("   Cancelando NFCe...", clBlack);
    fita->AddLine("   NFCe cancelada", clGreen, true);
    // Coupon 102 has a log of its own, which the loop left alone because it writes to 101. The two
    // lines go after that log, not in its place, and their colour and bold are lost in the column.
    c->RegistrarLogNFCe("Gravar", fita, 102);
    EXPECT_EQ(Texto("SELECT log_operacao_venda FROM vorna_pdv.cupom WHERE id_cupom = 102"),
              "venda anterior\r\n   Cancelando NFCe...\r\n   NFCe cancelada\r\n");
    // no coupon: only the tape
    c->fOrigemEnvioNota = oePDV;
    // Id 0 stands for no coupon, so there is no row to write and the tape alone gets the text,
    // indented by three blanks.
    c->RegistrarLogNFCe("Sem cupom", fita, 0);
    EXPECT_EQ(fita->PlainText().section("\r\n", 2, 2), "   Sem cupom");
    // A line logged in red also comes out bold. It is at index 3, after the two lines added by
    // hand and "Sem cupom".
    c->RegistrarLogNFCe("Erro", fita, 101, clRed);
    EXPECT_EQ(fita->LineColor(3), clRed);
    EXPECT_TRUE(fita->LineBold(3));
    // a failing row
    testdb::Exec("ALTER TABLE vorna_pdv.cupom ADD CONSTRAINT envio_curto CHECK (length(log_operacao_envio) < 5) NOT VALID");
    // NOT VALID spares the rows already stored, but new writes are checked: "texto longo" has 11
    // characters where fewer than 5 are allowed, so the update fails and must surface under the
    // log's own message.
    try {
        c->RegistrarLogNFCe("texto longo", nullptr, 101);
        ADD_FAILURE();
    } catch (const data::Exception &e) {
        EXPECT_TRUE(e.Message().startsWith("Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: "));
    }
    // The constraint belongs to the table and not to the test's rows, so it is taken off before
    // other tests write longer logs.
    testdb::Exec("ALTER TABLE vorna_pdv.cupom DROP CONSTRAINT envio_curto");
    tela->Free();
}

// Cancelling a coupon also marks its receipts as not sent, but just when an active payment form
// with code 05 exists. The receipt of coupon 101 is there to show that other coupons are left
// alone.
TEST_F(Estados, CancellationWithAndWithoutStoreCreditForm) {
    testdb::Exec("INSERT INTO vorna_pdv.cupom_recebimento VALUES (1, 103, 1, 10, 1), (2, 103, 2, 5, 1), (3, 101, 1, 3, 1)");
    struct Caso {
        const char *nome;
        // The statements build on each other: the third activates the row that the second
        // inserted, so the cases cannot be reordered.
        const char *formas;
        // Receipts still marked as sent afterwards, out of three: 3 means that none was reset, 1
        // that the two of coupon 103 were and that of 101 was not.
        int enviados;
    } casos[] = {
        {"no form 05", "INSERT INTO vorna_pdv.forma_pagamento VALUES (1, 'Dinheiro', '01', 1)", 3},
        {"form 05 inactive", "INSERT INTO vorna_pdv.forma_pagamento VALUES (2, 'Crédito loja', '05', 0)", 3},
        {"form 05 active", "UPDATE vorna_pdv.forma_pagamento SET ativo = 1 WHERE id_forma_pagamento = 2", 1},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        testdb::Exec(k.formas);
        // Marks all three as sent again, so that the count after each case reflects that case
        // alone.
        testdb::Exec("UPDATE vorna_pdv.cupom_recebimento SET recebimento_enviado = 1");
        // The reason holds single quotes to make sure they reach the column as typed.
        c->SetarNFCeCancelada("27/12/2026 15:04:05", "Cliente desistiu 'da compra'", "OPERADOR", 103);
        EXPECT_EQ(Texto("SELECT count(*) FROM vorna_pdv.cupom_recebimento WHERE recebimento_enviado = 1").toInt(),
                  k.enviados);
    }
    EXPECT_EQ(Texto("SELECT situacao || '/' || cancelamento_data || '/' || cancelamento_motivo || '/' || cancelamento_user"
                    " || '/' || situacao_ws_offline FROM vorna_pdv.cupom WHERE id_cupom = 103"),
              "C/2026-12-27 15:04:05/Cliente desistiu 'da compra'/OPERADOR/P");
    // no commit of its own: the caller's transaction decides
    pdv->StartTransaction();
    // Unlike SetarNFCeProcessamento, this one leaves the transaction open, so the rollback undoes
    // it and 101 is in 'D' again. A caller with an open transaction must commit it for the
    // cancellation to last.
    c->SetarNFCeCancelada("27/12/2026 15:04:05", "x", "y", 101);
    pdv->Rollback();
    EXPECT_EQ(Texto("SELECT situacao FROM vorna_pdv.cupom WHERE id_cupom = 101"), "D");
}

TEST_F(Estados, IssueDateReturnedXmlAndServerDate) {
    const auto emissao = [](int id) {
        return Texto("SELECT data_emissao FROM vorna_pdv.cupom WHERE id_cupom = $1", {id});
    };
    // All three dates are read first because the same call must change 101 and leave 102 and 103
    // as they are, without raising anything.
    const QString antes101 = emissao(101), antes102 = emissao(102), antes103 = emissao(103);
    c->AtualizarDataEmissaoCupom(101);
    c->AtualizarDataEmissaoCupom(102);
    c->AtualizarDataEmissaoCupom(103);
    EXPECT_NE(emissao(101), antes101);
    EXPECT_EQ(emissao(102), antes102);
    EXPECT_EQ(emissao(103), antes103);

    // The CDATA wrapper and the trailing line delimiter must be gone from the stored XML, while
    // the accented letter inside it comes through.
    c->GravarXMLRetornoSefaz("<![CDATA[<nfeProc>ç</nfeProc>\\\\linedelimiter]]>", "100|Autorizado", 101);
    EXPECT_EQ(Texto("SELECT xml_sefaz || '#' || retorno_sefaz FROM vorna_pdv.cupom WHERE id_cupom = 101"),
              "<nfeProc>ç</nfeProc>#100|Autorizado");

    EXPECT_TRUE(c->ServerDate().isValid());
    EXPECT_TRUE(c->fDataServidor().isValid());
    // From here on the database calls have nothing to work with. fDataServidor must answer with a
    // fixed text and GravarXMLRetornoSefaz with a prefix of its own; GetNomeDiretorioTemp at the
    // end has to work all the same.
    Global_Library = nullptr;
    try {
        c->fDataServidor();
        ADD_FAILURE();
    } catch (const data::Exception &e) {
        EXPECT_EQ(e.Message(), "Erro ao buscar a Data Servidor");
    }
    EXPECT_THROW(c->ServerDate(), data::Exception);
    try {
        c->GravarXMLRetornoSefaz("x", "y", 101);
        ADD_FAILURE();
    } catch (const data::Exception &e) {
        EXPECT_TRUE(e.Message().startsWith("Ocorreu o seguinte erro ao gravar o XML de retorno: "));
    }
    // The closing slash lets a caller append a file name directly, and the result must be a folder
    // other than the shared /tmp/ itself.
    const QString pasta = c->GetNomeDiretorioTemp();
    EXPECT_TRUE(pasta.endsWith('/'));
    EXPECT_NE(pasta, "/tmp/");
}

TEST_F(Estados, ReplyReadersAndTheVoidingCheck) {
    // The readers split at the delimiter held by this object, so it has to be set before the first
    // reply is read.
    c->IdHTTP1.delimitador = "|";
    // The order is protocol, code, description. The text is split at the first two delimiters and
    // the rest stays whole, so the third bar remains part of the description.
    const TRetornoManager can = c->LerRetornoCancelamentoNFCe("151260000099|135|Evento registrado|e vinculado");
    EXPECT_EQ(can.protocoloCancelamento, "151260000099");
    EXPECT_EQ(can.codigoRetorno, "135");
    EXPECT_EQ(can.descricaoRetorno, "Evento registrado|e vinculado");
    // A cancellation's number has a field of its own; the field for the authorisation protocol
    // stays empty.
    EXPECT_EQ(can.protocolo, "");
    TRetornoManager in;
    in.chaveAcesso = "mantida";
    // Fills the caller's record in place: protocol, code and description are set, and the key put
    // there beforehand must survive.
    c->LerRetornoInutilizacaoNFCe("151260000077|102|Inutilizacao de numero homologado", in);
    EXPECT_EQ(in.protocolo, "151260000077");
    EXPECT_EQ(in.codigoRetorno, "102");
    EXPECT_EQ(in.descricaoRetorno, "Inutilizacao de numero homologado");
    EXPECT_EQ(in.chaveAcesso, "mantida");

    // A refusal or an EXCEPTION reply must throw with the third field alone as its message:
    // "0|241|Rejeicao: ..." loses the 0 and the 241. The word exception in small letters does not
    // count as a failure.
    struct Caso {
        QString retorno;
        bool falha;
        QString texto;
    } casos[] = {
        {"151260000077|102|Inutilizacao de numero homologado", false, ""},
        {"0|241|Rejeicao: Um numero da faixa ja foi utilizado", true, "Rejeicao: Um numero da faixa ja foi utilizado"},
        {"0|563|REJEIÇÃO ou rejeicao: faixa invalida", true, "REJEIÇÃO ou rejeicao: faixa invalida"},
        {"EXCEPTION|EspdManNFCeException|Serie invalida", true, "Serie invalida"},
        {"aviso|exception em minúsculas|ignorado", false, ""},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.retorno.toStdString());
        if (!k.falha) {
            EXPECT_NO_THROW(c->ValidarRetornoInutilizacaoNFCe(k.retorno));
            continue;
        }
        try {
            c->ValidarRetornoInutilizacaoNFCe(k.retorno);
            ADD_FAILURE();
        } catch (const data::Exception &e) {
            EXPECT_EQ(e.Message(), k.texto);
        }
    }
}

// Covers the writing of tags from a query row, the look-ups with known and unknown ids, and the
// batch numbers of the three document types.
TEST_F(Estados, TagsLookupsAndEmptyLookups) {
    data::TQuery q;
    q.DatabaseName = QString::fromLatin1(TGlobal_Library::Alias);
    // Each column is a case of its own: line breaks and runs of blanks shrink to one blank, a NULL
    // writes no tag at all, a number gets a decimal comma, and id_cupom is left out. The aliases
    // are unquoted, so PostgreSQL folds them to small letters.
    q.SetSQLText("SELECT 'Rua A\n   sala 2  \n' AS xLgr, CAST(NULL AS text) AS xCpl, 12.5 AS vProd, 101 AS id_cupom");
    q.Open();
    QStringList tx2;
    c->EscreverTagsTX2PDV(tx2, q);
    // numbers as the module writes them (decimal comma)
    EXPECT_EQ(tx2, QStringList({"xlgr=Rua A sala 2", "vprod=12,5"}));
    // A row with nothing but id_cupom must yield no tags, as that column serves the program and
    // not the document.
    data::TQuery so;
    so.DatabaseName = QString::fromLatin1(TGlobal_Library::Alias);
    so.SetSQLText("SELECT 101 AS id_cupom");
    so.Open();
    tx2.clear();
    c->EscreverTagsTX2PDV(tx2, so);
    EXPECT_TRUE(tx2.isEmpty());

    // Category 7 exists in both schemas with different CNPJs. That way the checks show that the
    // look-up for a nota fiscal reads vorna_ven and the one for a coupon's category reads
    // vorna_pdv.
    testdb::Exec("INSERT INTO vorna_ven.categoria_pedido (sequencial_categoria_pedido, descricao, cnpj_intermediador)"
                 " VALUES (7, 'Marketplace', '11444777000161')");
    testdb::Exec("INSERT INTO vorna_pdv.categoria_pedido VALUES (7, 'Marketplace', '33009911002506')");
    testdb::Exec("INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_nota, categoria)"
                 " VALUES (40, 3, 40, 7)");
    EXPECT_EQ(c->EmpresaCupom(101), 1);
    EXPECT_EQ(c->CategoriaPedidoCupom(101), 7);
    EXPECT_EQ(c->empresaNotaFiscal(40), 3);
    EXPECT_EQ(c->cnpjIntermediadorNota(40), "11444777000161");
    EXPECT_EQ(c->CnpjIntermediadorCategoriaPDV(7), "33009911002506");
    // An unknown id gives 0 or an empty text and no exception, so callers have to test for these.
    // Coupon 102 does exist and still gives 0, so a 0 does not prove that the coupon is missing.
    EXPECT_EQ(c->EmpresaCupom(999), 0);
    EXPECT_EQ(c->CategoriaPedidoCupom(102), 0);
    EXPECT_EQ(c->empresaNotaFiscal(999), 0);
    EXPECT_EQ(c->cnpjIntermediadorNota(999), "");
    EXPECT_EQ(c->CnpjIntermediadorCategoriaPDV(999), "");
    EXPECT_GT(c->GerarNFCeNumeroLote(teNFCE), 0);
    // NF-e and CF-e draw from the same numbering: the CF-e drawn right after gets the next number.
    const double nfe = c->GerarNFCeNumeroLote(TeNFE);
    EXPECT_EQ(c->GerarNFCeNumeroLote(TeCFE), nfe + 1);
}

// Two threads ask the same object for the status while the first answer is held back; the second
// request may not arrive until the first call is through.
TEST_F(Estados, TwoThreadsAreServedOneAtATime) {
    c->setarParametrosEDocNFCe(1, tcDBE, 0, oeThreadEnvio);
    fake::HttpAnswer lenta = fake::HttpAnswer::Body("OK|AMBIENTE=Produção|MODOATUAL=FSDA|NORMAL=|[Estatística]");
    // Must be well above the 500 ms during which the test watches for a second request; otherwise
    // the first call could end within that time and let the second one through.
    lenta.delayMs = 1500;
    middleware.Responde("GET", "/ManagerAPIWeb/nfce/status", lenta);
    std::atomic<int> fim{0};
    std::thread a([&] {
        c->ConsultarStatusNFCe(nullptr);
        c->RegistrarLogNFCe("linha da thread", nullptr, 101);
        ++fim;
    });
    // Starting b before a's request has arrived would leave open which of the two is being served.
    ASSERT_TRUE(middleware.server().WaitForRequests(1));
    std::thread b([&] {
        c->ConsultarStatusNFCe(nullptr);
        ++fim;
    });
    // while the first call waits for its answer the second does not reach the middleware
    EXPECT_FALSE(middleware.server().WaitForRequests(2, 500));
    a.join();
    b.join();
    EXPECT_EQ(fim.load(), 2);
    EXPECT_EQ(middleware.Pedidos().size(), 2);
    EXPECT_EQ(Texto("SELECT log_operacao_envio FROM vorna_pdv.cupom WHERE id_cupom = 101"), "linha da thread");
}

// First provokes one breach on purpose, then runs the real calls and expects none; without the
// first half, a count of zero could also mean that the checks see nothing.
TEST_F(Estados, TheThreadChecksCatchAWidgetTouchedFromAnotherThreadAndTheTapelessCallsTouchNone) {
    if (!threadcheck::Ligadas()) GTEST_SKIP() << "run with ERP_VERIFICA_THREADS=1 (ctest sets it)";
    // the check itself: an event sent to a screen's widget from a background thread
    {
        // The widget belongs to the test's thread, while sendEvent delivers in the thread that
        // calls it, so the widget handles an event on the wrong thread. The braces end this
        // counter's life before the next one starts.
        QWidget tela;
        threadcheck::Esperadas breaches;
        std::thread t([&] {
            QEvent e(QEvent::User);
            QCoreApplication::sendEvent(&tela, &e);
        });
        t.join();
        EXPECT_EQ(breaches.Quantas(), 1);
        EXPECT_TRUE(breaches.Ultima().contains("QWidget")) << breaches.Ultima().toStdString();
    }
    // the coupon work without a tape, warnings included, from a background sender
    c->setarParametrosEDocNFCe(1, tcDBE, 0, oeThreadEnvio);
    middleware.Responde("GET", "/ManagerAPIWeb/nfce/status",
                        fake::HttpAnswer::Body("OK|AMBIENTE=Produção|MODOATUAL=FSDA|NORMAL=|[Estatística]"));
    threadcheck::Esperadas breaches;
    // Neither the log line nor the unknown situation "X" gets a tape or a dialog to show itself
    // in; the calls must manage without a widget and leave no message waiting.
    std::thread t([&] {
        c->ConsultarStatusNFCe(nullptr);
        c->RegistrarLogNFCe("linha da thread", nullptr, 101);
        c->DescricaoSituacaoNFCe("X");
    });
    // The counter is read after the join, when the thread can add nothing more to it.
    t.join();
    EXPECT_EQ(breaches.Quantas(), 0) << breaches.Ultima().toStdString();
    EXPECT_TRUE(dlg.Texts().isEmpty());
}
