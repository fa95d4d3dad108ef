// "erp-host remessa --banco <banco> --pagamento N": the
// host's payment-sending screen positioned on the batch, its confirmation
// dialog, and the bank's electronic-payment export. As a step of the
// demonstration it sends every approved batch of those banks.
#include "erp-host/Cmd_Remessa.h"
#include "erp-host/ConsoleDialogs.h"
#include "erp-host/HostCommands.h"

#include "bankfiles/remittance/LogRemessa.h"
#include "host/U_Enviar_Pagamento_Banco.h"
#include "host/U_Enviar_Pagamento_Banco_Senha.h"
#include "platform/data/Data.h"
#include "platform/ui/Dialogs.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <libpq-fe.h>

#include <memory>

namespace host {
namespace {

using TGeraPagamento = void (*)(TF_Enviar_Pagamento_Banco **, TF_Enviar_Pagamento_Banco_Senha *);

// The banks' remittance layouts, as VORNA_FIN.BANCO.REMESSA_PAGAMENTO_ELETRONICO names them.
const QStringList Bancos = {"cnab240", "real",      "bradescocnab240", "itau",    "brasil",
                            "hsbc",    "santander", "citibank",        "bradesco", "safra", "unibanco"};

// A bank that sends more than one layout, one at a time.
struct OutroLeiaute {
    // Code compared with codigo_banco, both when a batch is classified and when DefineLeiaute
    // switches the bank's row.
    int banco;
    // Does double duty: it is the value written to leiaute_pagfor and the text looked for after
    // "Leiaute " in a batch's observation, so changing it also changes which batches are
    // recognised.
    const char *leiaute;
    // Suffix of the export that Envia looks up, also stored in remessa_pagamento_eletronico while
    // the bank is switched; "bradesco" leads to ex_gera_pagamento_eletronico_bradesco.
    const char *remessa;
};
const OutroLeiaute OutrosLeiautes[] = {{237, "CNAB 500", "bradesco"}};

// Sets the bank's layout and remittance export; true when the row changed.
bool DefineLeiaute(PGconn *c, int banco, const QString &leiaute, const QString &remessa) {
    // The parameter array holds bare pointers into these byte arrays, so they have to be named
    // variables that live until PQexecParams returns.
    const QByteArray b = QByteArray::number(banco), l = leiaute.toUtf8(), r = remessa.toUtf8();
    const char *v[] = {b.constData(), l.constData(), r.constData()};
    PGresult *res = PQexecParams(c,
                                 "UPDATE vorna_fin.banco SET leiaute_pagfor = $2, remessa_pagamento_eletronico = $3 "
                                 "WHERE codigo_banco = $1::numeric",
                                 3, nullptr, v, nullptr, nullptr, 0);
    // An UPDATE that matches no row still ends in PGRES_COMMAND_OK, so the affected-row count must
    // also be "1" before the switch counts as done.
    const bool ok = PQresultStatus(res) == PGRES_COMMAND_OK && QByteArray(PQcmdTuples(res)) == "1";
    PQclear(res);
    return ok;
}

QString ListaBancos() {
    return Bancos.join('|');
}

// Gives the status letter, a space and the file name, such as "E PG01"; callers test the first
// letter and take the name with mid(2). A null file name leaves just the letter, and a failed
// query or an unknown batch gives an empty string, which Envia treats as not sent.
QString Situacao(PGconn *c, const QString &pagamento) {
    const QByteArray p = pagamento.toUtf8();
    const char *v[] = {p.constData()};
    PGresult *r = PQexecParams(
        c,
        "SELECT situacao || COALESCE(' ' || nome_arquivo, '') FROM vorna_fin.pagamento_eletronico "
        "WHERE sequencial_pagamento = $1::numeric",
        1, nullptr, v, nullptr, nullptr, 0);
    QString s;
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0) s = QString::fromUtf8(PQgetvalue(r, 0, 0));
    PQclear(r);
    return s;
}

// The file the batch was sent in, record by record (the name as written,
// upper-cased, in the account's folder).
void MostraArquivo(TF_Enviar_Pagamento_Banco &form, const QString &nome) {
    const QString pasta = form.Q_Parametro.FieldByName("DIRETORIO_ARQUIVO_REMESSA").AsString();
    // The appended "X" makes path() drop exactly what follows the last slash: "/rem/sub/" becomes
    // "/rem/sub/X" and yields "/rem/sub", while a setting that ends in a file prefix, "/rem/PG",
    // yields "/rem".
    QDir dir(QFileInfo(pasta + "X").path());
    const QStringList achados = dir.entryList({nome.toUpper() + ".*"}, QDir::Files);
    for (const QString &a : achados) {
        QFile f(dir.filePath(a));
        if (!f.open(QIODevice::ReadOnly)) continue;
        Say("  " + dir.filePath(a) + ":");
        for (const QByteArray &l : f.readAll().split('\n'))
            if (!l.trimmed().isEmpty()) Say("  | " + QString::fromLatin1(l).remove('\r'));
    }
}

// Sends one batch: 0 marked sent, 1 not sent (rejected items, a finding of
// the validator, a refused name), 2 an error of the export.
int Envia(HostContext &ctx, const QString &banco, double pagamento) {
    const QByteArray nome = ("ex_gera_pagamento_eletronico_" + banco).toLatin1();
    // Exports are found by name at run time and cast to the signature declared above, so an export
    // with other parameters would not be caught at compile time. The lookup comes before the
    // report viewer is replaced, so the early return has nothing to restore.
    auto gera = reinterpret_cast<TGeraPagamento>(ctx.Export(nome.constData()));
    if (!gera) {
        Say("A biblioteca não tem a exportação " + QString::fromLatin1(nome) + ".");
        return 2;
    }
    // The rejection report is listed here instead of a preview window.
    auto visualizadorAnterior = remessa::VisualizadorRelatorioLog();
    // The viewer is a process-wide hook reached through a reference, so the previous one is kept
    // and put back when this batch is done; otherwise later reports elsewhere in the host would
    // also be printed to the console.
    remessa::VisualizadorRelatorioLog() = [](remessa::TF_Relatorio_Log_Remessa_Pagfor &r) {
        Say("  " + r.QRLabel1->Caption + " - " + r.QRLabel11->Caption + " - " + r.QRLabel3->Caption);
        Say("  Chave | Título | Fornecedor | Observação");
        for (const QString &l : r.Linhas())
            Say("  " + l);
    };
    auto form = std::make_unique<TF_Enviar_Pagamento_Banco>(nullptr);
    auto dialogo = std::make_unique<TF_Enviar_Pagamento_Banco_Senha>(nullptr);
    int rc = 1;
    try {
        // Only batches in situation "A" are opened, so one that was already sent is not found
        // below and the export is not called for it.
        form->AbrePagamentos(QStringLiteral("A"));
        if (!form->LocalizaPagamento(pagamento)) {
            Say(QString("Pagamento %1 não encontrado entre os pagamentos aprovados.").arg(pagamento));
            remessa::VisualizadorRelatorioLog() = visualizadorAnterior;
            return 1;
        }
        form->AbreParametro();
        Say(QString("Pagamento %1 (%2, %3, banco %4):")
                .arg(pagamento)
                .arg(form->Q_Pagamento.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString(),
                     form->Q_Pagamento.FieldByName("DATA_PAGAMENTO")
                         .AsDateTime()
                         .date()
                         .toString("dd/MM/yyyy"),
                     form->Q_Pagamento.FieldByName("CODIGO_BANCO").AsString()));
        TF_Enviar_Pagamento_Banco *f = form.get();
        // The export receives the address of this global rather than the form itself, so it must
        // point at the form before the call. The unique_ptr keeps ownership, and the global is
        // cleared afterwards so that it does not outlive the form.
        F_Enviar_Pagamento_Banco = f;
        // The console's error counter runs across batches, so its value before the call is kept
        // and only an increase counts against this batch. If other dialogs are installed the cast
        // gives null, and an unsent batch is then reported as 1 instead of 2.
        auto *console = dynamic_cast<ConsoleDialogs *>(&ui::Dialogs());
        const int errosAntes = console ? console->Errors : 0;
        gera(&F_Enviar_Pagamento_Banco, dialogo.get());
        F_Enviar_Pagamento_Banco = nullptr;
        // Success is read back from the database, since the export returns nothing. Format 'f'
        // with no decimals writes 1234567 in full, where the default format would give 1.23457e+06
        // and name a different batch.
        const QString s = Situacao(ctx.conn, QString::number(pagamento, 'f', 0));
        // The stored status wins: a batch marked "E" gives 0 even if an error was shown on the
        // way. Otherwise new console errors give 2, and none gives 1, the refusal that the
        // demonstration tolerates.
        rc = s.startsWith('E') ? 0 : (console && console->Errors != errosAntes) ? 2 : 1;
        Say(rc == 0 ? "  Pagamento marcado como enviado (" + s.mid(2) + ")." : "  Pagamento não enviado.");
        if (rc == 0 && ctx.inDemo) MostraArquivo(*form, s.mid(2));
    } catch (const data::Exception &e) {
        Say("  Erro: " + e.Message());
        rc = 2;
    }
    F_Enviar_Pagamento_Banco = nullptr;
    remessa::VisualizadorRelatorioLog() = visualizadorAnterior;
    return rc;
}

int Uso() {
    Say("uso: erp-host remessa --banco " + ListaBancos() + " --pagamento N");
    return 2;
}

// Takes the demonstration's folder off the accounts' remittance folders.
void RestauraPastas(HostContext &ctx, const QByteArray &sub) {
    // Undoes the suffix that remessaCmd appended, so both must build it alike: 15 characters of
    // timestamp plus the slash, 16 cut from the right. The WHERE clause leaves folders without
    // that ending alone, so a second call would change nothing.
    const QByteArray fim = sub + "/";
    const char *v[] = {fim.constData()};
    PGresult *r = PQexecParams(ctx.conn,
                               "UPDATE vorna_fin.parametro_pagamento_eletronico "
                               "SET diretorio_arquivo_remessa = left(diretorio_arquivo_remessa, "
                               "length(diretorio_arquivo_remessa) - length($1)) "
                               "WHERE right(diretorio_arquivo_remessa, length($1)) = $1",
                               1, nullptr, v, nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_COMMAND_OK)
        Say("Não foi possível devolver as pastas de remessa das contas: " +
            QString::fromUtf8(PQresultErrorMessage(r)).trimmed());
    PQclear(r);
}

int remessaCmd(HostContext &ctx, const QStringList &args) {
    ConsoleDialogs console;
    // The console dialogs live on this function's stack, so the previous ones are put back before
    // each return below; otherwise the global would point at a destroyed object.
    ui::IDialogs *anterior = ui::SetDialogs(&console);
    int rc = 0;
    if (ctx.inDemo) {
        // Every approved batch whose paying bank sends one of these layouts.
        const QByteArray lista = ("{" + Bancos.join(',') + "}").toUtf8();
        const char *bancos[] = {lista.constData()};
        PGresult *r = PQexecParams(
            ctx.conn,
            "SELECT sequencial_pagamento, remessa_pagamento_eletronico, codigo_banco, "
            "COALESCE(trim(leiaute_pagfor), ''), COALESCE(observacao, '') FROM vorna_fin.v_pagamento_eletronico "
            "WHERE tipo = 'E' AND situacao = 'A' AND remessa_pagamento_eletronico = ANY($1::text[]) "
            "ORDER BY sequencial_pagamento",
            1, nullptr, bancos, nullptr, nullptr, 0);
        QList<QPair<double, QString>> lotes;
        // Batches prepared for the other layout of their bank (the batch's
        // observation names it): sent after the others, with the bank switched.
        QList<QPair<double, const OutroLeiaute *>> adiados;
        if (PQresultStatus(r) == PGRES_TUPLES_OK)
            for (int i = 0; i < PQntuples(r); ++i) {
                const double sequencial = QString::fromUtf8(PQgetvalue(r, i, 0)).toDouble();
                const int banco = QString::fromUtf8(PQgetvalue(r, i, 2)).toInt();
                const QString leiaute = QString::fromUtf8(PQgetvalue(r, i, 3));
                const QString observacao = QString::fromUtf8(PQgetvalue(r, i, 4));
                const OutroLeiaute *outro = nullptr;
                // A batch is postponed only if its bank is not already on the other layout. With
                // bank 237 set to another layout and "Leiaute CNAB 500" in the observation, it
                // goes to the postponed list; with the bank already on CNAB 500, it stays in the
                // normal list and uses the bank's current export.
                for (const OutroLeiaute &o : OutrosLeiautes)
                    if (o.banco == banco && leiaute.compare(QLatin1String(o.leiaute), Qt::CaseInsensitive) != 0 &&
                        observacao.contains(QLatin1String("Leiaute ") + QLatin1String(o.leiaute), Qt::CaseInsensitive))
                        outro = &o;
                if (outro)
                    adiados.append({sequencial, outro});
                else
                    lotes.append({sequencial, QString::fromUtf8(PQgetvalue(r, i, 1))});
            }
        PQclear(r);
        // Each demonstration writes into a folder of its own (under the folder
        // the demo accounts name), so files of an earlier run never collide.
        const QByteArray sub = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss").toUtf8();
        const char *v[] = {sub.constData()};
        PGresult *p = PQexecParams(ctx.conn,
                                   "UPDATE vorna_fin.parametro_pagamento_eletronico "
                                   "SET diretorio_arquivo_remessa = diretorio_arquivo_remessa || $1 || '/' "
                                   "WHERE diretorio_arquivo_remessa IS NOT NULL "
                                   "RETURNING diretorio_arquivo_remessa",
                                   1, nullptr, v, nullptr, nullptr, 0);
        QStringList pastas;
        if (PQresultStatus(p) == PGRES_TUPLES_OK)
            for (int i = 0; i < PQntuples(p); ++i) {
                const QString pasta = QString::fromUtf8(PQgetvalue(p, i, 0));
                // Several accounts may share a folder, which comes back once per account but is
                // announced once; mkpath also succeeds when the folder already exists.
                if (!pastas.contains(pasta)) pastas << pasta;
                QDir().mkpath(pasta);
            }
        PQclear(p);
        Say("== Remessa de pagamento eletrônico ==");
        if (!pastas.isEmpty()) Say("Arquivos desta demonstração em: " + pastas.join(", "));
        if (lotes.isEmpty()) Say("Nenhum pagamento aprovado para enviar.");
        // A batch refused for its items is an outcome the demonstration shows, not a failure.
        try {
            for (const auto &l : lotes)
                if (Envia(ctx, l.second, l.first) == 2) rc = 1;
            for (const auto &[sequencial, outro] : adiados) {
                // The bank sends one layout at a time: switched for the batch, then back.
                const QByteArray banco = QByteArray::number(outro->banco);
                const char *vb[] = {banco.constData()};
                // The bank's current layout and export are read before the switch, as they are
                // what gets written back after the batch.
                PGresult *a = PQexecParams(ctx.conn,
                                           "SELECT COALESCE(leiaute_pagfor, ''), COALESCE(remessa_pagamento_eletronico, '') "
                                           "FROM vorna_fin.banco WHERE codigo_banco = $1::numeric",
                                           1, nullptr, vb, nullptr, nullptr, 0);
                QString leiauteAnterior, remessaAnterior;
                if (PQresultStatus(a) == PGRES_TUPLES_OK && PQntuples(a) == 1) {
                    leiauteAnterior = QString::fromUtf8(PQgetvalue(a, 0, 0));
                    remessaAnterior = QString::fromUtf8(PQgetvalue(a, 0, 1));
                }
                PQclear(a);
                if (!DefineLeiaute(ctx.conn, outro->banco, QString::fromLatin1(outro->leiaute),
                                   QString::fromLatin1(outro->remessa))) {
                    Say(QString("Não foi possível passar o banco %1 ao leiaute %2.").arg(outro->banco).arg(outro->leiaute));
                    rc = 1;
                    // Without the switch the batch would go out under the wrong layout, so it is
                    // skipped and the run goes on with the next one.
                    continue;
                }
                Say(QString("Banco %1 passa ao leiaute %2 (%3) para o pagamento %4.")
                        .arg(outro->banco)
                        .arg(QLatin1String(outro->leiaute), QLatin1String(outro->remessa))
                        .arg(sequencial, 0, 'f', 0));
                // The export name comes from the table of other layouts, since the one read with
                // the batch list dates from before the switch. Envia turns a data::Exception into
                // a 2, so the bank is still switched back on the next line after such an error.
                if (Envia(ctx, QString::fromLatin1(outro->remessa), sequencial) == 2) rc = 1;
                DefineLeiaute(ctx.conn, outro->banco, leiauteAnterior, remessaAnterior);
                Say(QString("Banco %1 volta ao leiaute %2.").arg(outro->banco).arg(leiauteAnterior));
            }
        } catch (...) {
            // The folder change is already stored in the database, so an exception that escapes a
            // batch must undo it before travelling on; otherwise the accounts would keep this
            // run's subfolder.
            RestauraPastas(ctx, sub);
            throw;
        }
        // The accounts keep the folders they had: the demonstration's own
        // folder only held this run's files.
        RestauraPastas(ctx, sub);
    } else {
        QString banco, pagamento;
        for (int i = 0; i < args.size(); ++i) {
            // An option given last, without its value, fails this test and falls through to the
            // usage text, just like an unknown argument.
            if (args[i] == "--banco" && i + 1 < args.size())
                banco = args[++i].toLower();
            else if (args[i] == "--pagamento" && i + 1 < args.size())
                pagamento = args[++i];
            else {
                ui::SetDialogs(anterior);
                return Uso();
            }
        }
        bool ok = false;
        // An empty string does not convert, so a missing --pagamento is caught by the same check
        // as a malformed number; a missing --banco fails because the empty name is not in the
        // list.
        const double n = pagamento.toDouble(&ok);
        if (!Bancos.contains(banco) || !ok) {
            ui::SetDialogs(anterior);
            return Uso();
        }
        rc = Envia(ctx, banco, n);
    }
    ui::SetDialogs(anterior);
    return rc;
}

// Registration happens while the program's static objects are initialised. The help text calls
// ListaBancos, which reads Bancos, so that list must stay defined above this line in the same
// file.
const bool registered = RegisterDemoCommand(
    "remessa", "remessa --banco " + ListaBancos() + " --pagamento N: gera o arquivo de remessa do pagamento",
    remessaCmd);

} // namespace

void AbreEnvioPagamentoEletronico(HostContext &ctx) {
    auto *form = ui::CreateForm<TF_Enviar_Pagamento_Banco>(nullptr);
    F_Enviar_Pagamento_Banco = form;
    // The handler holds ctx by reference, which works because ShowModal blocks until the screen
    // closes and the form is freed before this function returns.
    form->AoEnviar = [&ctx](TF_Enviar_Pagamento_Banco *f) {
        const QString banco = f->Q_Pagamento.FieldByName("REMESSA_PAGAMENTO_ELETRONICO").AsString().trimmed();
        // Read before the export runs, because the list is reopened afterwards and this number is
        // what puts the cursor back on the same batch.
        const double pagamento = f->Q_Pagamento.FieldByName("SEQUENCIAL_PAGAMENTO").AsFloat();
        const QByteArray nome = ("ex_gera_pagamento_eletronico_" + banco).toLatin1();
        auto gera = reinterpret_cast<TGeraPagamento>(ctx.Export(nome.constData()));
        // A bank without a configured export would still produce a name, ending in the bare
        // underscore, so the empty case is tested along with the failed lookup.
        if (banco.isEmpty() || !gera) {
            ui::MessageDlg("O banco " + f->Q_Pagamento.FieldByName("CODIGO_BANCO").AsString() +
                               " não tem gerador de remessa nesta biblioteca!",
                           ui::mtInformation, {ui::mbOK});
            return;
        }
        f->AbreParametro();
        auto dialogo = std::make_unique<TF_Enviar_Pagamento_Banco_Senha>(nullptr);
        gera(&F_Enviar_Pagamento_Banco, dialogo.get());
        // The export was given the global's address and can clear it, so the pointer is tested
        // again, and the screen is reached through it rather than through f.
        if (F_Enviar_Pagamento_Banco) {
            F_Enviar_Pagamento_Banco->AbrePagamentos();
            F_Enviar_Pagamento_Banco->LocalizaPagamento(pagamento);
        }
    };
    form->ShowModal();
    // Cleared before the form is freed, so the global never refers to a deleted screen.
    F_Enviar_Pagamento_Banco = nullptr;
    form->Free();
}

} // namespace host
