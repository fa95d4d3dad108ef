// The approval situation of a manual receivable title: sent to approval with
// its report stored, refused for a settled or awaiting title, an approval
// removed only with the right, and a failed report changing nothing.
#include "ReceberFixture.h"
#include "receivables/titles/AprovacaoTituloReceber.h"

#include <QProcess>
#include <QTemporaryDir>

using namespace recebertest;

namespace {

// Turns a PDF into text so the tests can look for words in it: the bytes go to a temporary file
// and pdftotext writes its text to standard output (the "-" argument). The directory and the file
// are removed on return. If pdftotext cannot be started the result is empty and the callers'
// contains checks fail.
QString TextoPdf(const QByteArray &pdf) {
    QTemporaryDir d;
    QFile f(d.filePath("r.pdf"));
    f.open(QIODevice::WriteOnly);
    f.write(pdf);
    // Closing flushes QFile's buffer; without it pdftotext could read a truncated file.
    f.close();
    QProcess p;
    p.start("pdftotext", {f.fileName(), "-"});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Every test starts from title 80 as manual, in situation 'P', with the user OPERADOR holding the
// alterar_titulo right and an empty audit log.
class Aprovacao : public Receber {
protected:
    void SetUp() override {
        Receber::SetUp();
        // Some tests count the rows of the whole log, so rows left by earlier tests would break
        // them.
        testdb::Exec("DELETE FROM vorna.log_vorna");
        Titulo(80, "M-80", "900.00", 30, "situacao_aprovacao = 'P', manual = 1");
        testdb::Exec("UPDATE vorna_rh.funcionario SET alterar_titulo = '1' WHERE username = 'OPERADOR'");
    }
    // Reads the column itself, so what the call returned and what it stored are checked apart.
    static QString Situacao() {
        return testdb::Scalar("SELECT situacao_aprovacao FROM vorna_fin.titulo_receber WHERE "
                              "sequencial_titulo_receber = 80")
            .toString();
    }
    // Sets the situation directly in the table, past the rules of MudaSituacaoAprovacao, to bring
    // the title to a starting point.
    static void Poe(const char *s) {
        testdb::Exec(QStringLiteral("UPDATE vorna_fin.titulo_receber SET situacao_aprovacao = $1 WHERE "
                                    "sequencial_titulo_receber = 80"),
                     {QString::fromLatin1(s)});
    }
};

// The second argument gives the direction: true sends to approval (P to N), false takes the title
// back (A to P). The third is the screen's update right.
TEST_F(Aprovacao, SentToApprovalStoresTheReportAndTheAuditRow) {
    EXPECT_EQ(receber::MudaSituacaoAprovacao(80, true, true), "N");
    EXPECT_EQ(Situacao(), "N");
    // The report column is binary, so it travels as base64 text. PostgreSQL breaks that text into
    // lines, and fromBase64 skips the line breaks.
    const QByteArray pdf = QByteArray::fromBase64(
        testdb::Scalar("SELECT encode(relatorio_aprovacao, 'base64') FROM vorna_fin.titulo_receber_anexo WHERE "
                       "sequencial_titulo_receber = 80")
            .toByteArray());
    const QString texto = TextoPdf(pdf);
    EXPECT_TRUE(texto.contains("Título a Receber Manual")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("M-80")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("900,00")) << texto.toStdString();
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.log_vorna WHERE observacao = 'Chave: 80 Situação: P -> N'"), 1);
    // a second report replaces the first
    Poe("P");
    // The title is put back to 'P' first, so this is a full second sending; the count of 1 shows
    // that the attachment row is not added twice.
    receber::MudaSituacaoAprovacao(80, true, true);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber_anexo WHERE sequencial_titulo_receber = 80"), 1);
}

TEST_F(Aprovacao, AwaitingOrSettledTitlesAreRefused) {
    Poe("N");
    try {
        // FAIL is reached only if no exception came; a title in 'N' must refuse being taken back.
        receber::MudaSituacaoAprovacao(80, false, true);
        FAIL();
    } catch (const data::Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Existem Solicitações Pendentes de Aprovação para este Título! Aguarde "
                                              "passar pelo processo de Aprovação para Reabrir e realizar novas "
                                              "alterações!."));
    }
    Poe("P");
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET data_baixa = current_date WHERE sequencial_titulo_receber = 80");
    try {
        receber::MudaSituacaoAprovacao(80, true, true);
        FAIL();
    } catch (const data::Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Operação não permitida! O Título já foi baixado."));
    }
    // Both refusals must come before any write: the situation is still the one Poe set and no
    // audit row exists.
    EXPECT_EQ(Situacao(), "P");
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.log_vorna"), 0);
}

TEST_F(Aprovacao, RemovingAnApprovalNeedsTheRight) {
    Poe("A");
    testdb::Exec("UPDATE vorna_rh.funcionario SET alterar_titulo = '0' WHERE username = 'OPERADOR'");
    EXPECT_THROW(receber::MudaSituacaoAprovacao(80, false, true), data::Exception);
    EXPECT_EQ(Situacao(), "A");
    testdb::Exec("UPDATE vorna_rh.funcionario SET alterar_titulo = '1' WHERE username = 'OPERADOR'");
    // the screen's update right is needed as well
    EXPECT_THROW(receber::MudaSituacaoAprovacao(80, false, false), data::Exception);
    EXPECT_EQ(Situacao(), "A");
    EXPECT_EQ(receber::MudaSituacaoAprovacao(80, false, true), "P");
    EXPECT_EQ(Situacao(), "P");
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.log_vorna WHERE observacao = 'Chave: 80 Situação: A -> P'"), 1);
}

// A trigger that raises on insert stands for a full disk. The situation and the audit row must not
// survive when the report cannot be stored.
TEST_F(Aprovacao, AFailedReportChangesNothing) {
    // the report cannot be stored
    testdb::Exec("CREATE OR REPLACE FUNCTION vorna.recusa_teste() RETURNS trigger LANGUAGE plpgsql AS "
                 "$$ BEGIN RAISE EXCEPTION 'disco cheio'; END $$");
    testdb::Exec("CREATE TRIGGER recusa_anexo BEFORE INSERT ON vorna_fin.titulo_receber_anexo"
                 " FOR EACH ROW EXECUTE FUNCTION vorna.recusa_teste()");
    EXPECT_THROW(receber::MudaSituacaoAprovacao(80, true, true), data::Exception);
    // The trigger goes before the function it depends on. EXPECT_THROW does not end the test on
    // failure, so this cleanup runs in that case too.
    testdb::Exec("DROP TRIGGER recusa_anexo ON vorna_fin.titulo_receber_anexo");
    testdb::Exec("DROP FUNCTION vorna.recusa_teste()");
    EXPECT_EQ(Situacao(), "P");
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.log_vorna"), 0);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber_anexo"), 0);
}

// The last argument of GeraRelatorio chooses between preview (0) and storing (1). For the missing
// title 999 only the preview shows a message; storing stays silent.
TEST_F(Aprovacao, OneTitleReportPreviewedOrStored) {
    dlg->OnModal = [](ui::TCustomForm *f) { f->Close(); };
    lista->GeraRelatorio(999, DataServidor().date(), 0);
    EXPECT_EQ(dlg->Last().text, QStringLiteral("Não Existe dados para ser impresso."));
    dlg->ClearMessages();
    lista->GeraRelatorio(999, DataServidor().date(), 1);
    EXPECT_TRUE(dlg->Messages().empty());
    lista->GeraRelatorio(80, DataServidor().date(), 0);
    EXPECT_EQ(dlg->ModalFormNames.size(), 1u);
    // The preview of title 80 opened one window and must have stored nothing.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber_anexo"), 0);
    lista->GeraRelatorio(80, DataServidor().date(), 1);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber_anexo WHERE sequencial_titulo_receber = 80"
                    " AND nome_relatorio = 'TR80.PDF'"),
              1);
}

} // namespace
