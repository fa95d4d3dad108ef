// "erp-host boleto --titulos K,... [--visualizar | --imprimir | --enviar]
// [--regerar]": the slips of receivable titles, as the receivable slip screen
// asks for them: the keys go to key 10, the slip screen's run reuses each
// title's stored slip (builds it anew with --regerar), stores what it builds,
// and merges the slips to view (the default) or print. "erp-host boleto
// --notas N,...": the slips of the invoices' titles, as the e-document manager
// asks for them (key 9, viewed). Prints each title's slip number and typeable
// line. "erp-host boleto --duplicatas N,...": the trade bills of the outgoing
// invoices (key 8) written to a PDF, its path printed. Financeiro → "Boletos de títulos a receber" asks for the keys and views
// the slips. In "erp-host demo" it builds the slips of the demo titles
// 9201-9204 and of invoice 9205 without opening them, then shows the
// certification of account 74111 (its key stored, the account certified, the
// next slip checked against the key).
#include "erp-host/ConsoleDialogs.h"
#include "erp-host/HostCommands.h"
#include "erp-host/HostMenus.h"
#include "erp-host/PedeTitulos.h"

#include "frame/U_Rotinas_Banco.h"
#include "platform/data/Data.h"
#include "platform/os/Shell.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "slips/runs/U_EdocImpressaoBoleto.h"

#include <QDate>

namespace host {
namespace {

const char *const kUso = "uso: erp-host boleto --titulos K,... [--visualizar | --imprimir | --enviar] [--regerar]\n"
                         "       erp-host boleto --notas N,...\n"
                         "       erp-host boleto --duplicatas N,...";

// The run over the titles (or the invoices' titles); each title's number
// and typeable line reported.
bool Gera(const QList<qint64> &chaves, bool notas, const QString &operacao, bool regerar, bool abre,
          bool excecoes) {
    LimpaClausulaIn(notas ? 9 : 10);
    for (qint64 k : chaves) InsereClausulaIn(notas ? 9 : 10, k);
    TF_eDocImpressaoBoleto tela;
    tela.ImpressaoBoletoPelaTelaTituloReceber = excecoes;
    tela.Imprimir = operacao == QLatin1String("I") ? 1 : 0;
    tela.Faturamento = abre ? 0 : 1;
    const bool ok = notas ? tela.GerenciarGeracaoBoleto(opVisualizar, true, false)
                          : tela.GerarBoleto(QStringLiteral("M"), operacao, 0, DataServidor().date(), QString(),
                                             regerar, operacao == QLatin1String("N"), false);
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT sequencial_titulo_receber, numero_titulo_banco, linha_digitavel_boleto\n"
                                "  FROM vorna_fin.titulo_receber\n"
                                " WHERE (:NOTAS = 0 AND sequencial_titulo_receber IN\n"
                                "        (SELECT k.numero FROM vorna.clausula_in k WHERE k.chave = 10))\n"
                                "    OR (:NOTAS = 1 AND sequencial_nota_saida IN\n"
                                "        (SELECT k.numero FROM vorna.clausula_in k WHERE k.chave = 9))\n"
                                " ORDER BY sequencial_titulo_receber"));
    q.ParamByName(QStringLiteral("NOTAS")).SetValue(notas ? 1 : 0);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        Say(QStringLiteral("  Título %1: nosso número %2, linha %3")
                .arg(q.Fields(0)->AsString(), q.Fields(1)->AsString(), q.Fields(2)->AsString()));
    for (const QString &arquivo : tela.BoletosDaExecucao()) Say(QStringLiteral("  Boleto: ") + arquivo);
    return ok;
}

// The trade bills of the invoices (key 8) written to a PDF of the private
// temporary folder; its path said. False when there is no bill to print.
bool Duplicatas(const QList<qint64> &notas) {
    LimpaClausulaIn(8);
    for (qint64 n : notas) InsereClausulaIn(8, n);
    TF_eDocImpressaoBoleto tela;
    report::TReport &r = tela.RelatorioDuplicata();
    const bool ha = !tela.Q_Duplicata.IsEmpty();
    if (ha) {
        const QString arquivo = os::CaminhoTemporarioPrivado(QStringLiteral("Duplicatas.pdf"));
        r.ExportToPdf(arquivo);
        Say(QStringLiteral("  Duplicatas (%1): %2").arg(tela.Q_Duplicata.RecordCount()).arg(arquivo));
    } else {
        Say(QStringLiteral("  Não há duplicatas das notas informadas."));
    }
    LimpaClausulaIn(8);
    return ha;
}

// The certification of account 74111 shown from its two demo titles: the
// first slip stores the account's key (enciphered with the installation's
// ERP_CHAVE_CRIPTOGRAFIA) while it is in certification, the account is then
// certified and the second slip is checked against that key.
bool DemonstraHomologacao() {
    if (qEnvironmentVariableIsEmpty("ERP_CHAVE_CRIPTOGRAFIA")) {
        Say(QStringLiteral("Homologação da conta 74111: ERP_CHAVE_CRIPTOGRAFIA não definida. Passo não executado."));
        return true;
    }
    Say(QStringLiteral("Homologação da conta 74111:"));
    if (!Gera({74111}, false, QStringLiteral("V"), true, false, true)) return false;
    data::TDatabase *db = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    db->Execute(QStringLiteral("UPDATE vorna_fin.homologacao_boleto SET homologado = '1' "
                               "WHERE id_homologacao_boleto = 74111 AND chave_boleto IS NOT NULL"));
    Say(QStringLiteral("  Conta 74111 homologada com a chave do primeiro boleto."));
    if (!Gera({74112}, false, QStringLiteral("V"), true, false, true)) return false;
    const qint64 divergencias =
        db->ExecuteScalar(QStringLiteral("SELECT count(*) FROM vorna_fin.divergencia_homologacao_boleto "
                                         "WHERE sequencial_conta_corrente = 74111 AND sessao = vorna.sessao_atual()"))
            .toLongLong();
    Say(QStringLiteral("  Segundo boleto conferido com a chave: %1 divergência(s).").arg(divergencias));
    return divergencias == 0;
}

int boletoCmd(HostContext &ctx, const QStringList &args) {
    QList<qint64> titulos, notas, duplicatas;
    QString operacao = QStringLiteral("V");
    bool regerar = false;
    if (ctx.inDemo) {
        titulos = {9201, 9202, 9203, 9204, 9206, 9207, 9208, 9209};
        notas = {9205};
        duplicatas = {9205};
        regerar = true;
    }
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--titulos") && i + 1 < args.size()) titulos = ChavesDaLista(args[++i]);
        else if (args[i] == QLatin1String("--notas") && i + 1 < args.size()) notas = ChavesDaLista(args[++i]);
        else if (args[i] == QLatin1String("--duplicatas") && i + 1 < args.size()) duplicatas = ChavesDaLista(args[++i]);
        else if (args[i] == QLatin1String("--visualizar")) operacao = QStringLiteral("V");
        else if (args[i] == QLatin1String("--imprimir")) operacao = QStringLiteral("I");
        else if (args[i] == QLatin1String("--enviar")) operacao = QStringLiteral("N");
        else if (args[i] == QLatin1String("--regerar")) regerar = true;
        else {
            Say(QString::fromUtf8(kUso));
            return 2;
        }
    }
    if (titulos.isEmpty() && notas.isEmpty() && duplicatas.isEmpty()) {
        Say(QString::fromUtf8(kUso));
        return 2;
    }
    // The range warnings are written out and closed.
    ConsoleDialogs dialogos;
    ui::IDialogs *anterior = ui::SetDialogs(&dialogos);
    bool ok = true;
    for (const bool porNotas : {false, true}) {
        const QList<qint64> &chaves = porNotas ? notas : titulos;
        if (chaves.isEmpty()) continue;
        Say(porNotas ? QStringLiteral("Boletos das notas fiscais:") : QStringLiteral("Boletos dos títulos a receber:"));
        try {
            ok = Gera(chaves, porNotas, operacao, regerar, !ctx.inDemo, true) && ok;
        } catch (const std::exception &e) {
            Say(QStringLiteral("  ") + QString::fromUtf8(e.what()));
            ok = false;
        }
    }
    if (!duplicatas.isEmpty()) {
        Say(QStringLiteral("Duplicatas das notas fiscais:"));
        try {
            ok = Duplicatas(duplicatas) && ok;
        } catch (const std::exception &e) {
            Say(QStringLiteral("  ") + QString::fromUtf8(e.what()));
            ok = false;
        }
    }
    if (ctx.inDemo) {
        try {
            ok = DemonstraHomologacao() && ok;
        } catch (const std::exception &e) {
            Say(QStringLiteral("  ") + QString::fromUtf8(e.what()));
            ok = false;
        }
    }
    ui::SetDialogs(anterior);
    return ok ? 0 : 1;
}

const bool registrado = RegisterDemoCommand(
    QStringLiteral("boleto"),
    QStringLiteral("boleto --titulos K,... [--visualizar | --imprimir | --enviar] [--regerar] | --notas N,... | "
                   "--duplicatas N,...: os boletos de títulos a receber, as duplicatas das notas"),
    boletoCmd);

} // namespace

QList<qint64> PedeTitulos(const QString &titulo) {
    QString lista;
    if (!ui::InputQuery(titulo, QStringLiteral("Títulos (chaves separadas por vírgula):"), lista)) return {};
    const QList<qint64> titulos = ChavesDaLista(lista);
    if (titulos.isEmpty())
        ui::MessageDlg(QStringLiteral("Informe as chaves dos títulos, separadas por vírgula."), ui::mtWarning,
                       {ui::mbOK});
    return titulos;
}

namespace {

const bool menu = RegisterMenuEntry("Financeiro", "&Boletos de títulos a receber", [](HostContext &, bool) {
    const QList<qint64> titulos = PedeTitulos(QStringLiteral("Boletos de títulos a receber"));
    if (titulos.isEmpty()) return;
    try {
        Gera(titulos, false, QStringLiteral("V"), false, true, false);
    } catch (const data::EAbort &) {
        // the run showed its message
    }
});

} // namespace
} // namespace host
