/*
 * Owns the host's database connection and the library handle, and takes them through their life.
 * The order is Connect, WriteSessionRows, LoadLibrary, HandOver: the rows are written over the
 * open connection, and DBSync can only be looked up in a loaded library. The connection and the
 * handle sit in the context that the commands and the window also use, so a reconnect changes what
 * they see. Shutdown goes the other way, ending the library's work before the connection is
 * closed.
 */
#include "erp-host/Host.h"

#include "frame/K40213_QV52704.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimeZone>

#include <libpq-fe.h>

#include <dlfcn.h>
#include <cstdio>
#include <vector>

namespace host {

namespace {
void complain(const QString &text) {
    std::fprintf(stderr, "erp-host: %s\n", text.toUtf8().constData());
}
} // namespace

// A variable that is set but empty counts as not set, and the demo database is used.
QString DefaultConnInfo() {
    const QString env = qEnvironmentVariable("ERP_DATABASE");
    if (!env.isEmpty()) return env;
    // The demo database of the private cluster (PGHOST/PGPORT from ./dev).
    return "dbname=erp user=operador";
}

// The explicit path wins, then ERP_LIBRARY, and neither is tested for existence. Only the built-in
// candidates are, in their order, and the first hit is returned with links and ".." resolved. When
// none exists the path beside the executable is returned anyway, so that the load error names a
// concrete place.
QString FindLibrary(const QString &explicitPath) {
    if (!explicitPath.isEmpty()) return explicitPath;
    const QString env = qEnvironmentVariable("ERP_LIBRARY");
    if (!env.isEmpty()) return env;
    const QString name = "libK40213_QV52704.so";
    const QDir exe(QCoreApplication::applicationDirPath());
    const QStringList candidates = {exe.filePath(name), exe.filePath("../lib/" + name),
                                    "/usr/local/lib/" + name, "/usr/lib/" + name};
    for (const QString &c : candidates)
        if (QFileInfo::exists(c)) return QFileInfo(c).canonicalFilePath();
    return exe.filePath(name);
}

// Filled in here, once, because Connect and HandOver both read conninfo and must use the same
// string.
Host::Host(HostOptions options) : options_(std::move(options)) {
    if (options_.conninfo.isEmpty()) options_.conninfo = DefaultConnInfo();
}

Host::~Host() {
    Shutdown();
}

// Runs one statement with text parameters and discards any rows. The byte arrays own the UTF-8
// text that the pointers refer to, so both vectors must outlive the call. Commands and queries
// both count as success; a failure is printed with its SQL.
bool Host::exec(const char *sql, const QStringList &values) {
    std::vector<QByteArray> bytes;
    std::vector<const char *> ptrs;
    for (const QString &v : values)
        bytes.push_back(v.toUtf8());
    for (const QByteArray &b : bytes)
        ptrs.push_back(b.constData());
    PGresult *r = PQexecParams(ctx_.conn, sql, int(ptrs.size()), nullptr, ptrs.data(), nullptr, nullptr, 0);
    const auto st = PQresultStatus(r);
    const bool ok = st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK;
    if (!ok)
        complain(QString("%1: %2").arg(QString::fromUtf8(sql),
                                       QString::fromUtf8(PQresultErrorMessage(r)).trimmed()));
    PQclear(r);
    return ok;
}

bool Host::Connect() {
    ctx_.conn = PQconnectdb(options_.conninfo.toUtf8().constData());
    // PQconnectdb gives back an object even when it fails. Its message has to be read before
    // PQfinish frees it, and the pointer is then nulled so that Shutdown does not free it again.
    if (PQstatus(ctx_.conn) != CONNECTION_OK) {
        complain("não foi possível conectar ao banco de dados: " +
                 QString::fromUtf8(PQerrorMessage(ctx_.conn)).trimmed() +
                 "\n(./dev run prepara o banco de demonstração; ou aponte ERP_DATABASE para um servidor)");
        PQfinish(ctx_.conn);
        ctx_.conn = nullptr;
        return false;
    }
    // The texts sent and read here are converted as UTF-8, so the session must use that encoding
    // whatever the server's default is.
    PQsetClientEncoding(ctx_.conn, "UTF8");
    // The server's clock is read in the workstation's zone, as a host on the
    // same site as its server sees it (the library compares the two clocks).
    const QString zone = QString::fromUtf8(QTimeZone::systemTimeZoneId());
    // The false makes the setting last for the session, not just the transaction. A zone the
    // server refuses is printed but does not make Connect fail.
    if (!zone.isEmpty()) exec("SELECT set_config('TimeZone', $1, false)", {zone});
    // The host's own session: national-language settings and current company.
    return exec("SELECT vorna.set_nls_parameters()") &&
           exec("SELECT pkg_vorna.set_empresa($1)", {QString::number(options_.company)});
}

bool Host::WriteSessionRows() {
    // Server and user of the session, for the library's modules that open a
    // connection of their own; the password is never written here (libpq's
    // own means, such as ~/.pgpass, supply it).
    QString server;
    // Builds a libpq-style string from what the open connection really uses, for example "host=db
    // port=5432 dbname=erp". A part libpq does not give is left out, and the trim below removes a
    // space left at the end.
    if (const char *h = PQhost(ctx_.conn)) server += QString("host=%1 ").arg(QString::fromUtf8(h));
    if (const char *p = PQport(ctx_.conn)) server += QString("port=%1 ").arg(QString::fromUtf8(p));
    if (const char *d = PQdb(ctx_.conn)) server += QString("dbname=%1").arg(QString::fromUtf8(d));
    const QList<QPair<QString, QString>> rows = {
        {"LANGUAGE", QString::number(options_.language)},
        {"DEFAULT COMPANY", QString::number(options_.company)},
        {"SERVER NAME", server.trimmed()},
        {"USER NAME", QString::fromUtf8(PQuser(ctx_.conn)).toUpper()},
    };
    // Clears rows left by an earlier call, so that writing twice does not double them. In this
    // LIKE pattern the asterisks are plain characters and only % is a wildcard.
    if (!exec("DELETE FROM vorna.vorna_session WHERE name LIKE '*BDE*%'")) return false;
    int n = 1;
    for (const auto &row : rows)
        if (!exec("INSERT INTO vorna.vorna_session (name, n_value, c_value) VALUES ($1, $2, $3)",
                  {"*BDE*" + row.first, QString::number(n++), row.second}))
            return false;
    return true;
}

bool Host::LoadLibrary() {
    ctx_.libraryPath = FindLibrary(options_.libraryPath);
    // RTLD_NOW makes an unresolved function fail here, where it can be reported, and not at its
    // first call. RTLD_LOCAL keeps the library's symbols from serving libraries loaded later.
    ctx_.library = dlopen(ctx_.libraryPath.toUtf8().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!ctx_.library) {
        complain(
            QString("não foi possível carregar %1: %2").arg(ctx_.libraryPath, QString::fromUtf8(dlerror())));
        return false;
    }
    return true;
}

bool Host::HandOver() {
    // Export gives null for a missing library as well as for a missing function, so calling this
    // before LoadLibrary ends in the same message.
    auto dbsync = reinterpret_cast<TDBSync>(ctx_.Export("DBSync"));
    if (!dbsync) {
        complain("a biblioteca não exporta DBSync");
        return false;
    }
    dbsync(ctx_.conn);
    LendPdvConnection(options_.conninfo);
    // Shutdown calls LibExit only when this is set, so a library that was loaded but never given a
    // connection is just unloaded.
    handedOver_ = true;
    return true;
}

bool Host::ConnectionLost() {
    if (!ctx_.conn || PQstatus(ctx_.conn) != CONNECTION_OK) return true;
    // Between statements only: a terminated backend's last message and the
    // closed socket are read here and turn the status bad.
    if (PQtransactionStatus(ctx_.conn) == PQTRANS_ACTIVE) return false;
    // Reads what has already arrived without waiting for more. Its return value is not needed, as
    // the status asked for next tells whether the socket is gone.
    PQconsumeInput(ctx_.conn);
    return PQstatus(ctx_.conn) != CONNECTION_OK;
}

bool Host::Reconnect() {
    // Connect overwrites ctx_.conn, so the old pointer is kept here until the new session is
    // complete.
    PGconn *old = ctx_.conn;
    ctx_.conn = nullptr;
    if (!Connect() || !WriteSessionRows()) {
        // The connection is null when it could not be opened, but still open when a later step
        // failed, and then it has to be closed before the old one is put back.
        if (ctx_.conn) PQfinish(ctx_.conn);
        ctx_.conn = old;
        return false;
    }
    // HandOver fails only before it calls DBSync, so the library still holds the old connection
    // and the new one can be closed.
    if (ctx_.library && !HandOver()) {
        PQfinish(ctx_.conn);
        ctx_.conn = old;
        return false;
    }
    // Comes after DBSync has passed the new connection on; closing it earlier would leave the
    // library with a freed pointer.
    if (old) PQfinish(old);
    return true;
}

void Host::Shutdown() {
    if (ctx_.library) {
        // LibExit runs while the library is loaded and the connection open, then the code is
        // unloaded, then the connection is closed. The pointers are nulled on the way, so the
        // destructor does nothing after an explicit call.
        if (handedOver_)
            if (auto libexit = reinterpret_cast<TLibExit>(ctx_.Export("LibExit"))) libexit();
        handedOver_ = false;
        dlclose(ctx_.library);
        ctx_.library = nullptr;
    }
    if (ctx_.conn) {
        PQfinish(ctx_.conn);
        ctx_.conn = nullptr;
    }
}

QList<QPair<QString, QString>> Host::ScreenExports() {
    return {{"ex_aprovacaotitulopagar", "Aprovação de títulos a pagar"},
            {"ex_pagamento_titulo", "Pagamento de títulos"},
            {"ex_impressao_cheque_bremora", "Impressão de cheques"}};
}

// Builds the names instead of asking the library, so it works before one is loaded. The two bank
// lists differ, with eleven payment and ten return names, and must stay apart. With the two
// control functions, three screens and seven printing exports this makes 33.
QStringList Host::KnownExports() {
    QStringList all{"DBSync", "LibExit"};
    for (const auto &e : ScreenExports())
        all << e.first;
    for (const char *banco : {"bradesco", "safra", "brasil", "citibank", "hsbc", "itau", "real", "unibanco",
                              "santander", "bradescocnab240", "cnab240"})
        all << QString("ex_gera_pagamento_eletronico_%1").arg(banco);
    for (const char *banco : {"bradesco", "bradescocnab240", "cnab240", "brasil", "hsbc", "itau", "real",
                              "unibanco", "santander", "safra"})
        all << QString("ex_processar_retorno_%1").arg(banco);
    all << "ex_imprime_boletos_nota_saida_banco_do_brasil"
        << "ex_imprime_boletos_nota_saida_bradesco"
        << "ex_imprime_boletos_nota_saida_credinosp"
        << "ex_imprime_boletos_nota_saida_real"
        << "ex_impressao_boleto_merando"
        << "ex_impressao_duplicata_ovalstrand"
        << "ex_impressao_duplicata_lurivalda";
    return all;
}

// Keeps the order of KnownExports; before LoadLibrary the list is empty.
QStringList Host::AvailableExports() {
    QStringList found;
    for (const QString &e : KnownExports())
        if (ctx_.Export(e.toLatin1().constData())) found << e;
    return found;
}

} // namespace host
