// "erp-host boletos-matricial --variante merando|brasil|bradesco|credinosp|real
// --titulos K,... [--primeiro N] [--dispositivo ARQ | --pdf ARQ]": the host's
// slip query over the titles (first slip number N, 1 by default) handed with
// a matrix-printer component to the variant's export, as the host does; the
// job goes to the device or PDF given (for the run, as the workstation's
// setting ERP_IMPRESSORA_MATRICIAL would send it), else where the setting
// or the print dialog says.
#include "erp-host/ConsoleDialogs.h"
#include "erp-host/HostCommands.h"

#include "frame/U_Rotinas_Banco.h"
#include "host/ConsultaBoletosMatricial.h"
#include "host/RDprint.h"
#include "platform/data/Data.h"

namespace host {
namespace {

// Resolves the variant to a named export of the library and calls it with a query and a printer
// component that live only for the run. The titles reach the SQL as the key 10 rows of
// vorna.clausula_in, so those rows must be filled before the export runs and must still be there
// for the closing query. All of that happens inside ImprimeComDestino, whose result becomes the
// exit status once the arguments have passed.
const char *const kUso = "uso: erp-host boletos-matricial --variante merando|brasil|bradesco|credinosp|real "
                         "--titulos K,... [--primeiro N] [--dispositivo ARQ | --pdf ARQ]";

using TExportacaoBoletos = void (*)(data::TDataSet **, TRDprint **);

// Matches the variant exactly, case included; nullptr marks an unknown or absent one, which the
// caller answers with the usage text.
const char *Exportacao(const QString &variante) {
    if (variante == QLatin1String("merando")) return "ex_impressao_boleto_merando";
    if (variante == QLatin1String("brasil")) return "ex_imprime_boletos_nota_saida_banco_do_brasil";
    if (variante == QLatin1String("bradesco")) return "ex_imprime_boletos_nota_saida_bradesco";
    if (variante == QLatin1String("credinosp")) return "ex_imprime_boletos_nota_saida_credinosp";
    if (variante == QLatin1String("real")) return "ex_imprime_boletos_nota_saida_real";
    return nullptr;
}

int boletosMatricialCmd(HostContext &ctx, const QStringList &args) {
    QString variante, destino;
    QList<qint64> titulos;
    qint64 primeiro = 1;
    // An option with a value takes the next argument through ++i. Given last, without its value,
    // it falls to the else and ends with 2. Both destination options write the same variable, so
    // the later one wins.
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--variante") && i + 1 < args.size()) variante = args[++i];
        else if (args[i] == QLatin1String("--titulos") && i + 1 < args.size()) titulos = ChavesDaLista(args[++i]);
        else if (args[i] == QLatin1String("--primeiro") && i + 1 < args.size()) primeiro = args[++i].toLongLong();
        else if ((args[i] == QLatin1String("--dispositivo") || args[i] == QLatin1String("--pdf")) && i + 1 < args.size())
            destino = args[++i];
        else {
            Say(QString::fromUtf8(kUso));
            return 2;
        }
    }
    const char *nome = Exportacao(variante);
    if (!nome || titulos.isEmpty()) {
        Say(QString::fromUtf8(kUso));
        return 2;
    }
    // The cast is unchecked: TExportacaoBoletos has to match the signature of each function named
    // in Exportacao, or the call below is undefined.
    auto exporta = reinterpret_cast<TExportacaoBoletos>(ctx.Export(nome));
    if (!exporta) {
        Say(QStringLiteral("  A biblioteca não exporta %1.").arg(QString::fromLatin1(nome)));
        return 1;
    }
    // The body captures this function's locals by reference, so it has to run before the function
    // returns.
    return ImprimeComDestino(destino, [&] {
        // Cleared first, so that keys left by an earlier use of list 10 do not add titles to this
        // run.
        LimpaClausulaIn(10);
        for (qint64 k : titulos) InsereClausulaIn(10, k);
        data::TQuery consulta;
        consulta.SetSQLText(SqlBoletosMatricial());
        consulta.ParamByName(QStringLiteral("NUMERO_PRIMEIRO_BOLETO")).SetValue(primeiro);
        TRDprint impressora;
        // The export takes the address of a pointer, hence these two named pointers; the objects
        // they point to stay owned by this block.
        data::TDataSet *ds = &consulta;
        TRDprint *p = &impressora;
        exporta(&ds, &p);
        // Runs after the export, so it shows the slip number and status as they stand in the
        // database by then.
        data::TQuery gravados;
        gravados.SetSQLText(QStringLiteral(
            "SELECT sequencial_titulo_receber, numero_titulo_banco, coalesce(situacao, '-') FROM vorna_fin.titulo_receber "
            "WHERE sequencial_titulo_receber IN (SELECT k.numero FROM vorna.clausula_in k WHERE k.chave = 10) ORDER BY 1"));
        gravados.Open();
        for (gravados.First(); !gravados.Eof(); gravados.Next())
            Say(QStringLiteral("  Título %1: boleto %2, situação %3")
                    .arg(gravados.Fields(0)->AsString(), gravados.Fields(1)->AsString(), gravados.Fields(2)->AsString()));
    });
}

const bool registrado = RegisterCommand(
    QStringLiteral("boletos-matricial"),
    QStringLiteral("boletos-matricial --variante merando|brasil|bradesco|credinosp|real --titulos K,... [--primeiro N] "
                   "[--dispositivo ARQ | --pdf ARQ]: os boletos em formulário na impressora matricial"),
    boletosMatricialCmd);

} // namespace
} // namespace host
