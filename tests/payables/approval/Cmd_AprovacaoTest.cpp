// "erp-host aprovacao": the desk's walk from the command line, as several
// database users, with the password read from standard input.
#include "payables/approval/AprovacaoTeste.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace {

// Result of one run of the host. Executa overwrites the -1 with the process's exit code; the lines
// come from standard output alone, so text written to standard error does not show up in them.
struct Saida {
    int codigo = -1;
    QStringList linhas;
};

// Runs the real binary as a separate process with its own database connection, so it sees the seed
// only as committed data and shares nothing with the fixture's data module.
Saida Executa(const QString &usuario, const QStringList &args,
              const QString &senha = aprovacaoteste::Senha()) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // This string selects the database user; the password sent on standard input below is the
    // separate one that the command asks for again.
    env.insert("ERP_DATABASE", testdb::ConnectionString(usuario));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ERP_BINARY_DIR) + "/erp-host", QStringList{"aprovacao"} + args);
    p.waitForStarted();
    p.write((senha + "\n").toUtf8());
    // Closing the channel gives the child an end of file, so a further read returns instead of
    // waiting for input.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    Saida s;
    s.codigo = p.exitCode();
    // Splitting drops the empty piece after the final newline, which lets a test take last() as
    // the last printed line.
    for (const QString &l : QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        s.linhas << l.trimmed();
    return s;
}

class Lote : public aprovacaoteste::Sessao {};

} // namespace

// The steps build on each other: title 1001 goes from 'N' to 'V' to 'A', the single approval
// company 1 needs.
TEST_F(Lote, EachRowGetsALineAndARefusalEndsTheWalkWithAFailure) {
    // The endorser: his superior's own title is not in his list, the creator's are.
    Saida s =
        Executa("apv_vistador", {"vistar", "--situacao", "pendentes", "--chave", "T:1001,M:2001,T:1030"});
    // A row that is skipped does not make the run fail, so the code is 0 although T:1030 was
    // ignored.
    EXPECT_EQ(s.codigo, 0) << s.linhas.join('\n').toStdString();
    EXPECT_TRUE(s.linhas.contains("T:1030 ignorado: não está na lista")) << s.linhas.join('\n').toStdString();
    EXPECT_TRUE(s.linhas.contains("T:1001 feito"));
    EXPECT_TRUE(s.linhas.contains("M:2001 feito"));
    EXPECT_EQ(
        testdb::Scalar(
            "SELECT situacao_aprovacao FROM vorna_fin.titulo_pagar WHERE sequencial_titulo_pagar = 1001")
            .toString(),
        "V");

    // The approver approves what was endorsed; he was the endorser of nothing.
    s = Executa("apv_aprovador", {"aprovar", "--situacao", "vistados", "--todos"});
    EXPECT_EQ(s.codigo, 0) << s.linhas.join('\n').toStdString();
    EXPECT_TRUE(s.linhas.contains("T:1001 feito")) << s.linhas.join('\n').toStdString();
    EXPECT_EQ(
        testdb::Scalar(
            "SELECT situacao_aprovacao FROM vorna_fin.titulo_pagar WHERE sequencial_titulo_pagar = 1001")
            .toString(),
        "A");

    // Rejecting in company 2, which forbids it: refused, non-zero exit.
    s = Executa("apv_aprovador2", {"nao-aprovar", "--situacao", "vistados", "--chave", "T:1017"});
    EXPECT_EQ(s.codigo, 1);
    // Stops the test here if nothing was printed, because last() must not be called on an empty
    // list.
    ASSERT_FALSE(s.linhas.isEmpty());
    EXPECT_TRUE(s.linhas.last().startsWith("T:1017 recusado:")) << s.linhas.join('\n').toStdString();
}

TEST_F(Lote, AWrongPasswordDoesNothingAndRedirectTakesOnlyAnOfferedUser) {
    Saida s = Executa("apv_aprovador", {"vistar", "--situacao", "pendentes", "--todos"}, "errada");
    EXPECT_EQ(s.codigo, 1);
    EXPECT_TRUE(s.linhas.contains("Senha e usuário não combinam !"));
    // The seed gives APV_APROVADOR signatures of type 'A' only, so any 'V' row of his would come
    // from this run.
    EXPECT_EQ(testdb::Scalar(
                  "SELECT count(*) FROM vorna_fin.titulo_pagar_aprovacao WHERE usuario = 'APV_APROVADOR' "
                  "AND tipo = 'V'")
                  .toLongLong(),
              0);

    // APV_CRIADOR has no approval profile, so the row is skipped and stays pending for the next
    // call.
    s = Executa("apv_aprovador",
                {"redirecionar", "--situacao", "pendentes", "--chave", "T:1001", "--para", "APV_CRIADOR"});
    EXPECT_EQ(s.codigo, 0);
    EXPECT_TRUE(s.linhas.contains("T:1001 ignorado: usuário APV_CRIADOR não pode receber este item"))
        << s.linhas.join('\n').toStdString();
    // The name is given in lower case, yet the stored value is expected in upper case, as in
    // funcionario.
    s = Executa("apv_aprovador",
                {"redirecionar", "--situacao", "pendentes", "--chave", "T:1001", "--para", "apv_destino"});
    EXPECT_TRUE(s.linhas.contains("T:1001 feito")) << s.linhas.join('\n').toStdString();
    EXPECT_EQ(testdb::Scalar("SELECT usuario_redirecionamento FROM vorna_fin.titulo_pagar "
                             "WHERE sequencial_titulo_pagar = 1001")
                  .toString(),
              "APV_DESTINO");
    s = Executa("apv_aprovador", {"vistar", "--situacao", "pendentes"});
    EXPECT_EQ(s.codigo, 2);
}
