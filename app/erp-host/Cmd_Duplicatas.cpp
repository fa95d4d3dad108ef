// "erp-host duplicatas --variante ovalstrand --notas K,... | lurivalda
// --titulos K,... [--dispositivo ARQ | --pdf ARQ]": the host's trade-bill
// form handed to the firm's export, the invoices in key 0 or the titles in
// key 2 as the host selects them; the bills go to the device or PDF given (as
// the workstation's setting ERP_IMPRESSORA_MATRICIAL would send them), else
// where the setting or the print dialog says. On the console Lurivalda's
// special conditions take their default answer.
#include "erp-host/ConsoleDialogs.h"
#include "erp-host/HostCommands.h"

#include "frame/U_Rotinas_Banco.h"
#include "host/U_Duplicata.h"

namespace host {
namespace {

const char *const kUso = "uso: erp-host duplicatas --variante ovalstrand --notas K,... | lurivalda --titulos K,... "
                         "[--dispositivo ARQ | --pdf ARQ]";

using TExportacaoDuplicata = void (*)(TF_Duplicata **);

int duplicatasCmd(HostContext &ctx, const QStringList &args) {
    QString variante, destino;
    QList<qint64> notas, titulos;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--variante") && i + 1 < args.size()) variante = args[++i];
        else if (args[i] == QLatin1String("--notas") && i + 1 < args.size()) notas = ChavesDaLista(args[++i]);
        else if (args[i] == QLatin1String("--titulos") && i + 1 < args.size()) titulos = ChavesDaLista(args[++i]);
        else if ((args[i] == QLatin1String("--dispositivo") || args[i] == QLatin1String("--pdf")) && i + 1 < args.size())
            destino = args[++i];
        else {
            Say(QString::fromUtf8(kUso));
            return 2;
        }
    }
    const bool ovalstrand = variante == QLatin1String("ovalstrand");
    if ((ovalstrand && notas.isEmpty()) || (!ovalstrand && (variante != QLatin1String("lurivalda") || titulos.isEmpty()))) {
        Say(QString::fromUtf8(kUso));
        return 2;
    }
    const char *nome = ovalstrand ? "ex_impressao_duplicata_ovalstrand" : "ex_impressao_duplicata_lurivalda";
    auto exporta = reinterpret_cast<TExportacaoDuplicata>(ctx.Export(nome));
    if (!exporta) {
        Say(QStringLiteral("  A biblioteca não exporta %1.").arg(QString::fromLatin1(nome)));
        return 1;
    }
    return ImprimeComDestino(destino, [&] {
        LimpaClausulaIn(0);
        LimpaClausulaIn(2);
        for (qint64 k : notas) InsereClausulaIn(0, k);
        for (qint64 k : titulos) InsereClausulaIn(2, k);
        TF_Duplicata form;
        form.SQLDuplicata = SqlDuplicataNotaSaida();
        form.Q_DuplicataAlternativa.SetSQLText(SqlDuplicataRelacionamento());
        form.RDprint.TamanhoQteColunas = 100;
        TF_Duplicata *f = &form;
        exporta(&f);
        data::TQuery situacao;
        situacao.SetSQLText(QStringLiteral(
            "SELECT t.sequencial_titulo_receber, coalesce(t.situacao_duplicata, '-') FROM vorna_fin.titulo_receber t "
            "WHERE t.sequencial_nota_saida IN (SELECT numero FROM vorna.clausula_in WHERE chave = 0) "
            "OR t.sequencial_titulo_receber IN (SELECT numero FROM vorna.clausula_in WHERE chave = 2) ORDER BY 1"));
        situacao.Open();
        for (situacao.First(); !situacao.Eof(); situacao.Next())
            Say(QStringLiteral("  Título %1: duplicata %2")
                    .arg(situacao.Fields(0)->AsString(), situacao.Fields(1)->AsString()));
    });
}

const bool registrado = RegisterCommand(
    QStringLiteral("duplicatas"),
    QStringLiteral("duplicatas --variante ovalstrand --notas K,... | lurivalda --titulos K,... [--dispositivo ARQ | "
                   "--pdf ARQ]: as duplicatas das firmas na impressora"),
    duplicatasCmd);

} // namespace
} // namespace host
