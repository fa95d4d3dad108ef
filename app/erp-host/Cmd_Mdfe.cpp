// "erp-host mdfe --mdfe N[,M...]": the e-document manager on those cargo
// manifests, as the host asks for it: their keys under key 16, then
// `gerenciarMDFe` (only the MDF-e tab, modally). Prints each manifest the
// tab lists with its situation. Documentos fiscais → "MDF-e" opens it on the
// demo's closed manifests.
#include "erp-host/HostCommands.h"
#include "erp-host/HostMenus.h"

#include "edocs/manager/U_eDoc.h"
#include "frame/U_Rotinas_Banco.h"
#include "platform/data/Data.h"

namespace host {
namespace {

// A form of its own, so the manager of the other menu keeps all its tabs.
// Returns the lines of the manifests the tab listed (none when it did not
// open); throws what the opening threw.
QStringList Gerencia(const QList<qint64> &mdfe) {
    LimpaClausulaIn(16);
    for (qint64 id : mdfe) InsereClausulaIn(16, id);
    auto *f = ui::CreateForm<TF_eDoc>(nullptr);
    QStringList linhas;
    try {
        f->gerenciarMDFe();
        data::TQuery &q = f->Q_MDFe;
        if (q.Active())
            for (q.First(); !q.Eof(); q.Next())
                linhas << QStringLiteral("MDF-e %1 série %2: %3 (%4)")
                              .arg(q.FieldByName(QStringLiteral("NUMERO_MDFE")).AsString(),
                                   q.FieldByName(QStringLiteral("SERIE")).AsString(),
                                   q.FieldByName(QStringLiteral("DESCRICAO_SITUACAO")).AsString(),
                                   q.FieldByName(QStringLiteral("MODO")).AsString());
    } catch (...) {
        f->Free();
        throw;
    }
    f->Free();
    return linhas;
}

int mdfeCmd(HostContext &, const QStringList &args) {
    const int i = args.indexOf(QStringLiteral("--mdfe"));
    const QList<qint64> mdfe = i >= 0 && i + 1 < args.size() ? ChavesDaLista(args[i + 1]) : QList<qint64>();
    if (mdfe.isEmpty()) {
        Say("uso: erp-host mdfe --mdfe N[,M...]");
        return 2;
    }
    QStringList linhas;
    try {
        linhas = Gerencia(mdfe);
    } catch (const data::EAbort &) {
        // the action showed its message
        return 1;
    } catch (const data::Exception &e) {
        Say(QStringLiteral("Erro: %1").arg(e.Message()));
        return 1;
    }
    for (const QString &l : linhas) Say(l);
    return linhas.isEmpty() ? 1 : 0;
}

const bool registrado = RegisterCommand(
    QStringLiteral("mdfe"),
    QStringLiteral("mdfe --mdfe N[,M...]: o Gerenciador e-Doc na aba MDF-e com esses manifestos"), mdfeCmd);

const bool menu = RegisterMenuEntry("Documentos fiscais", "&MDF-e", [](HostContext &, bool) {
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT ID_MDFE FROM VORNA_FIS.MDFE WHERE SITUACAO_FECHAMENTO = 'F'"
                                " ORDER BY ID_MDFE"));
    q.Open();
    QList<qint64> mdfe;
    for (; !q.Eof(); q.Next()) mdfe << q.FieldByName(QStringLiteral("ID_MDFE")).AsLargeInt();
    try {
        Gerencia(mdfe);
    } catch (const data::EAbort &) {
        // the action showed its message
    }
});

} // namespace
} // namespace host
