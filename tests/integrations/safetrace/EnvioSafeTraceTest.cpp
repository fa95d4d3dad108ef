// The traceability sending plug-in: which files may be loaded, the call with
// its four texts, and the failures as the sender reports them.
#include "integrations/safetrace/EnvioSafeTrace.h"

#include "platform/data/Data.h"
#include "support/TestDb.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Kept in one constant so that the tests can look for the same text in the call record and in
// failure messages.
const char *const kSenha = "s3nh4-Rastreio";

// Each test gets its own folder, plug-in copy and environment. The sender finds the plug-in
// through the environment, so a test sets up a case by changing variables or file modes and then
// calling Erro or ChamaEnvioXML.
class EnvioSafeTrace : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        // The folder's mode is part of what the sender checks, so it is set outright before the
        // tests rely on it.
        ASSERT_EQ(chmod(QFile::encodeName(pasta.path()).constData(), 0700), 0);
        plugin = Copia(ERP_SAFETRACE_STAND_IN, "envio.so");
        registro = pasta.filePath("chamadas.txt");
        // These two variables steer the test plug-in: where it records its calls and what it
        // answers.
        qputenv("SAFETRACE_TESTE_REGISTRO", QFile::encodeName(registro));
        qputenv("SAFETRACE_TESTE_RESPOSTA", "Documento recebido");
        qputenv("ERP_SAFETRACE_PLUGIN", QFile::encodeName(plugin));
    }
    void TearDown() override {
        // The environment belongs to the process and would leak into the next test. The size
        // variable is cleared here too, although SetUp does not set it.
        for (const char *v : {"SAFETRACE_TESTE_REGISTRO", "SAFETRACE_TESTE_RESPOSTA", "ERP_SAFETRACE_PLUGIN",
                              "SAFETRACE_TESTE_RESPOSTA_BYTES"})
            qunsetenv(v);
    }
    // A private copy of a built object, writable by its owner only.
    QString Copia(const QString &origem, const QString &nome, int modo = 0755) {
        const QString destino = pasta.filePath(nome);
        // QFile::copy does not overwrite, so nome must be new in the folder.
        EXPECT_TRUE(QFile::copy(origem, destino));
        // An explicit chmod gives exactly the requested mode, whatever the source file's
        // permissions or the umask.
        EXPECT_EQ(chmod(QFile::encodeName(destino).constData(), modo), 0);
        return destino;
    }
    // The message of the failure, or "(no failure)".
    static QString Erro() {
        // Only data::Exception becomes a message; another exception type would escape and fail the
        // test.
        try {
            safetrace::ChamaEnvioXML("https://127.0.0.1:9/leitor", "<romaneio/>", "frigorifico", kSenha);
        } catch (const data::Exception &e) {
            return e.Message();
        }
        return "(no failure)";
    }
    QString Chamadas() const {
        QFile f(registro);
        // A missing record reads as empty text, which the tests take as proof that the plug-in was
        // not called.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // Removes the folder and the copies in it when the fixture is destroyed.
    QTemporaryDir pasta;
    QString plugin, registro;
};

TEST_F(EnvioSafeTrace, CallsThePluginWithItsFourTextsAndReturnsItsAnswer) {
    const QString xml = QString::fromUtf8("<romaneio><pedido cliente=\"Açougue São João\"/></romaneio>");
    EXPECT_EQ(safetrace::ChamaEnvioXML("https://rastreio.exemplo/ws", xml, "frigorifico", kSenha),
              "Documento recebido");
    // One record is the four texts in argument order, one per line, closed by "--". The accents in
    // the XML show that the text arrives as UTF-8.
    EXPECT_EQ(Chamadas(), "https://rastreio.exemplo/ws\n" + xml + "\nfrigorifico\n" + kSenha + "\n--\n");
    // loaded for each call
    qputenv("SAFETRACE_TESTE_RESPOSTA", "FALHA: estrutura inválida");
    const QString r = safetrace::ChamaEnvioXML("u", "<x/>", "a", "b");
    EXPECT_EQ(r, QString::fromUtf8("FALHA: estrutura inválida"));
    // An answer reporting failure is returned like any other; the caller has to test it with
    // RespostaDeFalha.
    EXPECT_TRUE(safetrace::RespostaDeFalha(r));
    // Records are appended, so the two calls leave two separators.
    EXPECT_EQ(Chamadas().count("--\n"), 2);
}

TEST_F(EnvioSafeTrace, FilesThatMayNotBeLoaded) {
    const QString naoLocalizada =
        QString::fromUtf8("DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique.");
    // Differs from the accepted copy only in its group write bit: 0775 against 0755.
    const QString alheia = Copia(ERP_SAFETRACE_STAND_IN, "gravavel.so", 0775);
    const QString texto = pasta.filePath("texto.so");
    {
        QFile f(texto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("não é um objeto compartilhado\n");
    }
    // With an absolute path, a regular file and mode 0644, the text file passes the earlier
    // checks, and the refusal comes from the loader.
    chmod(QFile::encodeName(texto).constData(), 0644);
    const struct {
        const char *nome;
        QString valor;
        QString mensagem; // empty: any text of the loader
    } casos[] = {
        {"no setting", "", naoLocalizada},
        {"no such file", pasta.filePath("nenhum.so"), naoLocalizada},
        {"a relative path", "envio.so", "ERP_SAFETRACE_PLUGIN deve ser um caminho absoluto: envio.so"},
        {"a folder", pasta.path(), pasta.path() + QString::fromUtf8(" não é um arquivo comum.")},
        {"writable by its group", alheia,
         alheia + QString::fromUtf8(" não será carregada: ela ou sua pasta pertence a outro usuário ou pode ser "
                                    "alterada por outros usuários.")},
        {"not a shared object", texto, ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // An empty valor stands for the variable being absent, not for one set to empty text.
        if (c.valor.isEmpty()) qunsetenv("ERP_SAFETRACE_PLUGIN");
        else qputenv("ERP_SAFETRACE_PLUGIN", QFile::encodeName(c.valor));
        const QString erro = Erro();
        if (c.mensagem.isEmpty()) {
            EXPECT_NE(erro, "(no failure)");
            // The loader's wording depends on the system, so only the file name is looked for.
            EXPECT_TRUE(erro.contains("texto.so")) << erro.toStdString();
        } else {
            EXPECT_EQ(erro, c.mensagem);
        }
        EXPECT_FALSE(erro.contains(kSenha));
    }
    // a folder others may write into makes its files untrusted too
    ASSERT_EQ(chmod(QFile::encodeName(pasta.path()).constData(), 0777), 0);
    // The loop leaves the variable on its last case. Pointing it back to the good copy, still
    // 0755, leaves the folder's mode as the only reason to refuse.
    qputenv("ERP_SAFETRACE_PLUGIN", QFile::encodeName(plugin));
    EXPECT_TRUE(Erro().contains(QString::fromUtf8("não será carregada"))) << Erro().toStdString();
    ASSERT_EQ(chmod(QFile::encodeName(pasta.path()).constData(), 0700), 0);
    // Every refusal above came before the call, so no record was written.
    EXPECT_TRUE(Chamadas().isEmpty());
}

TEST_F(EnvioSafeTrace, AFailedCallIsACommunicationFailure) {
    qputenv("SAFETRACE_TESTE_RESPOSTA", "<nulo>");
    EXPECT_EQ(Erro(), QString::fromUtf8("Falha na comunicação com o WebService Safe Trace (sem resposta da biblioteca)"));
    // The plug-in was entered once, so this failure arises from its answer and not from loading.
    EXPECT_EQ(Chamadas().count("--\n"), 1);
    qputenv("ERP_SAFETRACE_PLUGIN", QFile::encodeName(Copia(ERP_SAFETRACE_SEM_ENVIO, "sem_envio.so")));
    const QString erro = Erro();
    EXPECT_TRUE(erro.startsWith(QString::fromUtf8("Falha na comunicação com o WebService Safe Trace ")))
        << erro.toStdString();
    // The second object fails with the same opening text, and the message must name the function
    // envioXML.
    EXPECT_TRUE(erro.contains("envioXML")) << erro.toStdString();
}

// The word is searched for anywhere in the text, so "erro: falha de estrutura" counts and the
// split "FALH A" does not. Empty text is no failure here because ChamaEnvioXML already refuses an
// empty answer.
TEST(RespostaSafeTrace, FailureIsTheWordInAnyCase) {
    const struct {
        const char *resposta;
        bool falha;
    } casos[] = {{"FALHA", true}, {"Falha no envio", true}, {"erro: falha de estrutura", true},
                 {"Sucesso", false}, {"", false}, {"FALH A", false}};
    for (const auto &c : casos) EXPECT_EQ(safetrace::RespostaDeFalha(c.resposta), c.falha) << c.resposta;
}

} // namespace

namespace {

// Every folder on the way to the plug-in counts: one that others may write
// into (without the sticky bit) refuses it, however safe the file's own is.
TEST_F(EnvioSafeTrace, AFolderAboveWritableByOthersRefusesThePlugin) {
    const QString acima = pasta.filePath("acima");
    const QString dentro = acima + "/dentro";
    ASSERT_TRUE(QDir().mkpath(dentro));
    // The inner folder and the file keep accepted modes, so only the mode of the folder above
    // decides each case.
    ASSERT_EQ(chmod(QFile::encodeName(dentro).constData(), 0700), 0);
    ASSERT_TRUE(QFile::copy(plugin, dentro + "/envio.so"));
    ASSERT_EQ(chmod(QFile::encodeName(dentro + "/envio.so").constData(), 0755), 0);
    qputenv("ERP_SAFETRACE_PLUGIN", QFile::encodeName(dentro + "/envio.so"));
    const struct {
        int modo;
        bool carrega;
    } casos[] = {{0755, true}, {0777, false}, {0775, false}, {01777, true}};
    // Write permission for the group (0775) or for everyone (0777) refuses the plug-in. 01777
    // passes because the sticky bit keeps other users from renaming or deleting entries they do
    // not own.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.modo);
        ASSERT_EQ(chmod(QFile::encodeName(acima).constData(), mode_t(c.modo)), 0);
        const QString erro = Erro();
        if (c.carrega) EXPECT_EQ(erro, "(no failure)");
        else
            EXPECT_EQ(erro, dentro + QString::fromUtf8("/envio.so não será carregada: uma pasta do seu caminho "
                                                       "pertence a outro usuário ou pode ser alterada por outros "
                                                       "usuários."));
    }
    ASSERT_EQ(chmod(QFile::encodeName(acima).constData(), 0700), 0);
}

// An answer that cannot say the document arrived is a failed call, and the
// password an answer repeats never leaves the sender.
TEST_F(EnvioSafeTrace, OnlyAReadableAnswerOfASaneSizeCounts) {
    const QString falha = QString::fromUtf8("Falha na comunicação com o WebService Safe Trace ");
    // 50 MiB is far over the limit of 1048576 bytes; the next case, 1024 * 1024, is exactly that
    // limit and is accepted.
    qputenv("SAFETRACE_TESTE_RESPOSTA_BYTES", QByteArray::number(50 * 1024 * 1024));
    EXPECT_EQ(Erro(), falha + QString::fromUtf8("(resposta acima do tamanho máximo de 1048576 bytes)"));
    qputenv("SAFETRACE_TESTE_RESPOSTA_BYTES", QByteArray::number(1024 * 1024));
    EXPECT_EQ(Erro(), "(no failure)");
    // Cleared so that the following cases depend on the answer text alone.
    qunsetenv("SAFETRACE_TESTE_RESPOSTA_BYTES");
    qputenv("SAFETRACE_TESTE_RESPOSTA", "");
    EXPECT_EQ(Erro(), falha + "(resposta vazia)");
    // The bytes 0xFF and 0xFE cannot occur in UTF-8, so the readable rest does not save the
    // answer.
    qputenv("SAFETRACE_TESTE_RESPOSTA", "\xff\xfe recebido");
    EXPECT_EQ(Erro(), falha + QString::fromUtf8("(resposta ilegível: texto que não é UTF-8)"));
    qputenv("SAFETRACE_TESTE_RESPOSTA", "<eco>");
    // Called directly because Erro discards a returned answer. The answer repeats the credentials,
    // and the sender masks the password as **** while keeping the user name and the failure word.
    const QString r = safetrace::ChamaEnvioXML("https://127.0.0.1:9/leitor", "<romaneio/>", "frigorifico", kSenha);
    EXPECT_EQ(r, "FALHA: credencial frigorifico/**** recusada");
    EXPECT_TRUE(safetrace::RespostaDeFalha(r));
}

} // namespace
