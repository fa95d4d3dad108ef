// "erp-host demo": shows the library at work in the host's session (the
// hand-over, the language, the current company through the shared routines)
// and runs every command registered as a demonstration step.
#include "erp-host/Host.h"
#include "erp-host/HostCommands.h"

#include "frame/K40213_QV52704.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Rotinas_Banco.h"
#include "platform/lang/Lang.h"

#include <libpq-fe.h>

namespace host {

// Turns the language number into the name shown in the reports of this command and of the host
// window. A number other than the Spanish and English constants, including one out of range, falls
// to the default and reads as "Português".
QString LanguageName(int language) {
    switch (language) {
    case lang::Spanish:
        return "Espanhol";
    case lang::English:
        return "Inglês";
    default:
        return "Português";
    }
}

namespace {

// Runs a query and gives back the first column of its first row as text. A failed query, an empty
// result and an SQL null come back as an empty string, so a caller has to compare with the exact
// text it expects. The result is cleared after the value has been copied into the QString.
QString scalar(PGconn *c, const char *sql) {
    PGresult *r = PQexec(c, sql);
    QString v;
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0) v = QString::fromUtf8(PQgetvalue(r, 0, 0));
    PQclear(r);
    return v;
}

// Prints the reason and returns the exit code 1, so that a check can report and leave in one
// return statement.
int failed(const QString &why) {
    Say("FALHOU: " + why);
    return 1;
}

// A second hand-over with other session rows, as a host whose user changed
// the language would do.
bool handOverAgain(HostContext &ctx, int language) {
    // The row has to be in the table before DBSync is called, because DBSync is what reads it.
    // Only the language is written here; the company, server and user rows of
    // Host::WriteSessionRows are not repeated. The temporary holding the number's text lives until
    // PQexecParams has returned.
    PGresult *r =
        PQexecParams(ctx.conn,
                     "INSERT INTO vorna.vorna_session (name, n_value, c_value) "
                     "VALUES ('*BDE*LANGUAGE', 1, $1)",
                     1, nullptr, std::vector<const char *>{QByteArray::number(language).constData()}.data(),
                     nullptr, nullptr, 0);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    if (!ok) return false;
    reinterpret_cast<TDBSync>(ctx.Export("DBSync"))(ctx.conn);
    return true;
}

// Checks the first hand-over, prints what the shared routines report, tries a change of language
// and then runs the registered steps. A failed check ends the run at once with 1, since the later
// output would rest on a session the library does not have.
int demo(HostContext &ctx, const QStringList &) {
    Say("== erp-host: demonstração da biblioteca K40213_QV52704 ==");
    Say("Biblioteca: " + ctx.libraryPath);
    QStringList exports;
    // Looks each known name up in the loaded library, so the line below reports how many of them
    // this build has.
    for (const QString &e : Host::KnownExports())
        if (ctx.Export(e.toLatin1().constData())) exports << e;
    Say(QString("Exportações encontradas (%1 de %2): %3")
            .arg(exports.size())
            .arg(Host::KnownExports().size())
            .arg(exports.join(", ")));

    // The hand-over already ran: the library works on the host's connection.
    if (!DataModule_Library || DataModule_Library->Database1->Handle() != ctx.conn ||
        !DataModule_Library->Database1->HandleIsShared())
        return failed("a biblioteca não recebeu a conexão do host");
    const QString restantes =
        scalar(ctx.conn, "SELECT count(*) FROM vorna.vorna_session WHERE name LIKE '*BDE*%'");
    // The count arrives as text, so it is compared with "0". A query that failed gives an empty
    // string and is treated as a failure too, not as an empty table.
    if (restantes != "0") return failed("as linhas da sessão não foram consumidas");
    Say("Passagem da conexão (DBSync): a biblioteca usa a sessão do host; linhas da sessão lidas e "
        "apagadas.");
    Say("Parâmetros recebidos: " + DataModule_Library->Database1->Params.join(" | "));

    // Kept until after the Spanish hand-over, which needs this number to go back to the former
    // language.
    const int idioma = lang::MainDispatcher().ActiveLanguage();
    Say(QString("Idioma ativo: %1 (%2)").arg(idioma).arg(LanguageName(idioma)));

    Say("Usuário do banco: " + UsuarioBanco());
    const QVariant empresa = EmpresaAtual();
    Say(QString("Empresa atual: %1 — %2").arg(empresa.toInt()).arg(NomeEmpresa(empresa.toDouble())));
    Say("Data/hora do servidor: " + DataServidor().toString("dd/MM/yyyy HH:mm:ss"));
    Say(QString("Relógios compatíveis para abrir telas modais: %1")
            .arg(frame::RelogiosCompativeis(DataServidor(), QDateTime::currentDateTime()) ? "sim" : "não"));

    // The language of a later hand-over.
    if (!handOverAgain(ctx, lang::Spanish)) return failed("não foi possível repetir a passagem da conexão");
    Say(QString("Nova passagem com LANGUAGE=2: idioma ativo %1 (%2)")
            .arg(lang::MainDispatcher().ActiveLanguage())
            .arg(LanguageName(lang::MainDispatcher().ActiveLanguage())));
    if (lang::MainDispatcher().ActiveLanguage() != lang::Spanish) return failed("o idioma não mudou");
    // Asks for the language noted before the switch, so that the steps below do not run in
    // Spanish.
    handOverAgain(ctx, idioma);

    int rc = 0;
    for (const HostCommand &c : Commands()) {
        if (!c.inDemo) continue;
        Say("");
        Say("-- " + c.name + ": " + c.help);
        // Set just around the call: a step sees the flag and brings its own sample data, since it
        // gets an empty argument list. A non-zero code is reported and makes the final result 1,
        // but the remaining steps still run.
        ctx.inDemo = true;
        const int r = c.run(ctx, {});
        ctx.inDemo = false;
        if (r != 0) {
            Say(QString("FALHOU: %1 (código %2)").arg(c.name).arg(r));
            rc = 1;
        }
    }
    Say("");
    Say(rc == 0 ? "Demonstração concluída." : "Demonstração concluída com falhas.");
    return rc;
}

int help(HostContext &, const QStringList &) {
    Say("uso: erp-host [--idioma N] [--empresa N] [comando argumentos...]");
    Say("sem comando, abre a janela do host (precisa de tela).");
    Say("comandos:");
    for (const HostCommand &c : Commands())
        Say(QString("  %1  %2").arg(c.name, -12).arg(c.help));
    return 0;
}

// RegisterCommand returns true, so the && goes on to the second call and "demo" is listed before
// "help". Both are registered with inDemo false, which keeps the loop in demo from calling itself.
const bool registered =
    RegisterCommand("demo", "mostra a biblioteca em funcionamento e roda os passos de demonstração", demo) &&
    RegisterCommand("help", "lista os comandos", help);

} // namespace
} // namespace host
