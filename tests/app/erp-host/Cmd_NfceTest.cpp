// "erp-host nfce ..." on the demo coupons against the fake middleware's
// coupon documents: each operation prints the coupon's end state and its
// tape; the demonstration step sends the demo coupons; a CF-e SAT coupon is
// sent, resent and cancelled through the point of sale's SAT stand-in.
#include "erp-host/HostCommands.h"
#include "erp-host/Host.h"

#include "platform/data/Data.h"
#include "platform/os/Shell.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/FakeEdocCupons.h"
#include "support/FakeSat.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>

#include <QProcess>
#include <QTemporaryDir>

namespace {

class NfceDemo : public ::testing::Test {
protected:
    void SetUp() override {
        testdb::Reset();
        testdb::LoadDemo();
        middleware.LoadFixtures(fake::EdocFixtures());
        middleware.Start();
        cupons = std::make_unique<fake::CuponsEdoc>(middleware);
        // as the demo's middleware: the demo rows must pass the authority's checks
        cupons->ConfereComoAutoridade(true);
        conexao = testdb::Connect("operador");
        db = std::make_unique<data::TDatabase>();
        db->DatabaseName = "Data_Base";
        db->SetHandle(conexao);
        host::LendPdvConnection(testdb::ConnectionString("operador"));
        testdb::Exec("UPDATE vorna_pdv.parametros SET edoc_porta = $1 WHERE codigo_empresa = 1", {middleware.port()});
        os::DefineAcoesShell({[](const QString &) { return true; }, [](const QString &) { return true; }, nullptr});
    }
    void TearDown() override {
        os::DefineAcoesShell({});
        db.reset();
        PQfinish(conexao);
    }
    int Executa(const char *comando, const QStringList &args, bool demo = false) {
        const host::HostCommand *cmd = host::FindCommand(QString::fromLatin1(comando));
        if (!cmd) return -1;
        host::HostContext ctx;
        ctx.conn = conexao;
        ctx.inDemo = demo;
        saida.clear();
        const host::SayHook antes = host::SetSayHook([this](const QString &l) { saida << l; });
        const int rc = cmd->run(ctx, args);
        host::SetSayHook(antes);
        return rc;
    }
    QString Saida() const { return saida.join('\n'); }

    ui::ScriptedDialogs dlg;
    fake::FakeEdocMiddleware middleware;
    std::unique_ptr<fake::CuponsEdoc> cupons;
    PGconn *conexao = nullptr;
    std::unique_ptr<data::TDatabase> db;
    QStringList saida;
};

TEST_F(NfceDemo, OperationsPrintTheEndStateAndTheTape) {
    struct Caso {
        QStringList args;
        int rc;
        QStringList linhas; // lines the output holds
    } casos[] = {
        {{"enviar", "--cupom", "5006"}, 0,
         {"Envio concluído.", "  | Autorizado o uso da NFCe", "Cupom 5006: A (Autorizada)"}},
        {{"consultar", "--cupom", "5006"}, 0, {"No Manager eDoc: A Autorizado o uso da NFCe"}},
        {{"imprimir", "--cupom", "5006"}, 0, {"Impressão: OK|Impresso"}},
        {{"email", "--cupom", "5006"}, 0, {"  | E-mail enviado para: cliente@exemplo.com.br"}},
        {{"xml", "--cupom", "5006"}, 0, {"Cupom 5006: A (Autorizada)"}},
        {{"cancelar", "--cupom", "5006", "--motivo", "Cliente desistiu da compra"}, 0,
         {"  | Evento Registrado e Vinculado a NFCe!", "Cupom 5006: C (Cancelada)"}},
        {{"reenviar", "--cupom", "5008"}, 0,
         {"Reenvio não concluído.", "  | Documento Não encontrado. Cupom foi ANULADA", "Cupom 5008: B (Não Transmitido)"}},
        {{"inutilizar", "--serie", "1", "--de", "2001", "--ate", "2005", "--motivo", "Quebra de sequência"}, 0,
         {"Inutilização: 151260000077777 102 Inutilização de número homologado"}},
        // the point-of-sale NF-e: the module numbers it (the middleware's numbering is off)
        {{"enviar", "--cupom", "5010", "--nfe"}, 0,
         {"Envio concluído.", "  | Autorizado o uso da NFe", "Cupom 5010: A (Autorizada)"}},
        {{"cancelar", "--cupom", "5006"}, 2, {}},
        {{"enviar", "--cupom", "999999"}, 2, {"Cupom 999999 não encontrado."}},
        {{"desconhecido"}, 2, {}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.args.join(' ').toStdString());
        EXPECT_EQ(Executa("nfce", k.args), k.rc) << Saida().toStdString();
        for (const QString &l : k.linhas) EXPECT_TRUE(saida.contains(l)) << Saida().toStdString();
    }
}

// The CF-e SAT coupon end to end: sent (the SAT gets the coupon's document and
// the coupon takes the SAT's key and number), resent (the SAT's consult finds
// it authorised: nothing is sent again), cancelled; a refusal and an
// unreadable answer leave nothing recorded as done.
TEST_F(NfceDemo, SatCouponIsSentResentAndCancelled) {
    fake::FakeSat sat;
    sat.Start();
    testdb::Exec("UPDATE vorna_pdv.pdv SET sat_porta = $1 WHERE sequencial_pdv = 3", {sat.port()});
    struct Caso {
        QStringList args;
        std::function<void()> prepara;
        QStringList linhas;
    };
    const Caso casos[] = {
        {{"enviar", "--cupom", "5020", "--sat"}, [&] { sat.Recusa("06010", "Erro de validação do conteúdo"); },
         {"Envio não concluído.", "Cupom 5020: P (Em Processamento)"}},
        {{"reenviar", "--cupom", "5020", "--sat"}, [&] { sat.Ilegivel("ERRO INTERNO DO SAT"); },
         {"Erro: Resposta do SAT ilegível: 1 campos em vez de 7", "Cupom 5020: P (Em Processamento)"}},
        {{"reenviar", "--cupom", "5020", "--sat"}, [] {},
         {"Reenvio concluído.", "  | Autorizado o uso da CFe", "Cupom 5020: A (Autorizada)"}},
        {{"reenviar", "--cupom", "5020", "--sat"}, [] {},
         {"Reenvio concluído.", "  | Atualização realizada!", "Cupom 5020: A (Autorizada)"}},
        {{"cancelar", "--cupom", "5020", "--motivo", "Cliente desistiu", "--sat"},
         [&] { sat.Recusa("07007", "Cupom não é a última venda emitida"); },
         {"Cupom 5020: A (Autorizada)"}},
        {{"cancelar", "--cupom", "5020", "--motivo", "Cliente desistiu", "--sat"}, [] {},
         {"  | Evento Registrado e Vinculado a CFe!", "Cupom 5020: C (Cancelada)"}},
        {{"cancelar", "--cupom", "5020", "--motivo", "Outra vez", "--sat"}, [] {}, {"Cupom 5020: C (Cancelada)"}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.args.join(' ').toStdString());
        k.prepara();
        Executa("nfce", k.args);
        for (const QString &l : k.linhas) EXPECT_TRUE(saida.contains(l)) << Saida().toStdString();
    }
    // one coupon emitted, with the coupon's document, and the row took its key and number
    const auto cupons = sat.Cupons();
    ASSERT_EQ(cupons.size(), 1);
    const fake::FakeSat::Cupom c = cupons.value("5020");
    EXPECT_TRUE(c.cancelado);
    // the coupon's document as the builder writes it, of model 59
    EXPECT_TRUE(c.documento.contains("MOD_B06=59")) << c.documento.toStdString();
    EXPECT_TRUE(c.documento.contains("CPROD_I02=1006")) << c.documento.toStdString();
    EXPECT_TRUE(c.documento.contains("VNF_W16=86.40")) << c.documento.toStdString();
    EXPECT_EQ(testdb::Scalar("SELECT chave_acesso || '/' || numero_cupom FROM vorna_pdv.cupom WHERE id_cupom = 5020")
                  .toString(),
              QString::fromLatin1(c.chave + "/" + c.numero));
    EXPECT_EQ(testdb::Scalar("SELECT cancelamento_motivo FROM vorna_pdv.cupom WHERE id_cupom = 5020").toString(),
              "Cliente desistiu");
    // every call carried a session number of its own
    QSet<QByteArray> sessoes;
    for (const fake::SeenRequest &r : sat.Requests()) sessoes.insert(r.path.mid(r.path.indexOf("numeroSessao=")).left(19));
    EXPECT_EQ(sessoes.size(), sat.Requests().size());
}

// A coupon the SAT emits is printed: its extract, laid out from the CF-e
// document the SAT got and the SAT's answer, reaches the workstation's
// printer (here ERP_IMPRESSORA_PDF) with the SAT's key and number, the item
// and the total (the item's description is the document's: the test
// environment's notice); a print that fails is a red line of the tape and the coupon
// stays emitted.
TEST_F(NfceDemo, AnEmittedSatCouponPrintsItsExtract) {
    fake::FakeSat sat;
    sat.Start();
    testdb::Exec("UPDATE vorna_pdv.pdv SET sat_porta = $1 WHERE sequencial_pdv = 3", {sat.port()});
    QTemporaryDir dir;
    const QString pdf = dir.filePath("extrato.pdf");
    qputenv("ERP_IMPRESSORA_PDF", pdf.toUtf8());
    Executa("nfce", {"enviar", "--cupom", "5020", "--sat"});
    EXPECT_TRUE(saida.contains("  | Extrato do CF-e impresso.")) << Saida().toStdString();
    EXPECT_TRUE(saida.contains("Cupom 5020: A (Autorizada)")) << Saida().toStdString();
    const fake::FakeSat::Cupom c = sat.Cupons().value("5020");
    ASSERT_EQ(c.chave.size(), 44);
    QProcess texto;
    texto.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(texto.waitForFinished(30000));
    const QString extrato = QString::fromUtf8(texto.readAllStandardOutput()).simplified();
    QStringList blocos;
    for (int i = 0; i < 44; i += 4) blocos << QString::fromLatin1(c.chave.mid(i, 4));
    for (const QString &t : {QString("CUPOM FISCAL ELETRÔNICO - SAT"),
                             "Extrato No. " + QString::fromLatin1(c.numero).rightJustified(6, '0'),
                             QString("CPF/CNPJ do Consumidor: 52998224725"), QString("001 1006 NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"),
                             QString("1,8000 KG X 48,0000 86,40"), QString("TOTAL R$ 86,40"), blocos.join(' ')})
        EXPECT_TRUE(extrato.contains(t)) << t.toStdString() << "\n" << extrato.toStdString();

    // the printer fails: said in red, the coupon emitted all the same
    testdb::Exec("UPDATE vorna_pdv.cupom SET situacao = 'D' WHERE id_cupom = 5020");
    sat.Limpa();
    qputenv("ERP_IMPRESSORA_PDF", dir.filePath("sem-pasta/extrato.pdf").toUtf8());
    Executa("nfce", {"enviar", "--cupom", "5020", "--sat"});
    qunsetenv("ERP_IMPRESSORA_PDF");
    bool falhou = false;
    for (const QString &l : saida) falhou = falhou || l.startsWith("  | O extrato do CF-e não foi impresso: ");
    EXPECT_TRUE(falhou) << Saida().toStdString();
    EXPECT_TRUE(saida.contains("Cupom 5020: A (Autorizada)")) << Saida().toStdString();
}

TEST_F(NfceDemo, TheDemoStepSendsTheDemoCoupon) {
    ASSERT_TRUE(host::FindCommand("nfce")->inDemo);
    testdb::Exec("UPDATE vorna_pdv.pdv SET sat_porta = 1 WHERE sequencial_pdv = 3");
    EXPECT_EQ(Executa("nfce", {}, true), 0) << Saida().toStdString();
    EXPECT_TRUE(saida.contains("Cupom 5006: A (Autorizada)")) << Saida().toStdString();
    // the SAT coupon: no SAT service listening, the step says it is skipped
    EXPECT_TRUE(saida.contains("Etapa ignorada: o SAT de demonstração (fake-sat) não respondeu."))
        << Saida().toStdString();
    EXPECT_EQ(Executa("nfce", {}, true), 0);
    EXPECT_TRUE(saida.contains("Cupom 5006 já enviado: A (Autorizada)")) << Saida().toStdString();
    // without the demo's middleware the step is skipped, not failed
    testdb::Exec("UPDATE vorna_pdv.cupom SET situacao = 'D' WHERE id_cupom = 5006");
    testdb::Exec("UPDATE vorna_pdv.parametros SET edoc_porta = 1 WHERE codigo_empresa = 1");
    EXPECT_EQ(Executa("nfce", {}, true), 0) << Saida().toStdString();
    EXPECT_TRUE(saida.contains("Etapa ignorada: o Manager eDoc de demonstração (fake-edoc) não respondeu."));
}

} // namespace
