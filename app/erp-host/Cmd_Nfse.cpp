// "erp-host nfse enviar|resolver --nota N[,M...]": the NFS-e tab of the
// e-document manager run without its window on those service invoices (their
// ids under key 2, each one ticked), the batch sent or resolved against the
// middleware of the invoices' company; prints the progress log and each
// invoice's end situation. Documentos fiscais → "NFS-e" opens the tab on the
// demo's service invoices.
#include "erp-host/HostCommands.h"
#include "erp-host/HostMenus.h"

#include "edocs/manager/U_eDoc.h"
#include "frame/U_Rotinas_Banco.h"
#include "platform/data/Data.h"

namespace host {
namespace {

constexpr int kChaveNFSe = 2;

int nfseCmd(HostContext &, const QStringList &args) {
    const QString acao = args.value(0);
    const int i = args.indexOf(QStringLiteral("--nota"));
    const QList<qint64> notas = i >= 0 && i + 1 < args.size() ? ChavesDaLista(args[i + 1]) : QList<qint64>();
    if ((acao != QStringLiteral("enviar") && acao != QStringLiteral("resolver")) || notas.isEmpty()) {
        Say("uso: erp-host nfse enviar|resolver --nota N[,M...]");
        return 2;
    }
    LimpaClausulaIn(kChaveNFSe);
    for (qint64 id : notas) InsereClausulaIn(kChaveNFSe, id);
    auto *f = ui::CreateForm<TF_eDoc>(nullptr);
    int rc = 0;
    try {
        f->abrirNFSe(kChaveNFSe);
        if (f->Q_NFSe.IsEmpty()) {
            Say("Nenhum documento eletrônico (Próprio) a ser gerenciado");
            f->Free();
            return 1;
        }
        f->prepararNFSe();
        f->NFSeMarcadas = QSet<qint64>(notas.cbegin(), notas.cend());
        if (acao == QStringLiteral("enviar"))
            f->EnviarNFSeSelecionadas(f->SelecionarNFSe());
        else
            f->ResolverNFSeSelecionadas(f->SelecionarNFSe());
        for (const QString &l : f->RichProgresso->PlainText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            Say(l);
        data::TQuery &q = f->Q_NFSe;
        q.Close();
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            Say(QStringLiteral("NFS-e %1 série %2: %3")
                    .arg(q.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(),
                         q.FieldByName(QStringLiteral("SERIE")).AsString(),
                         q.FieldByName(QStringLiteral("SITUACAO_NOTA")).AsString()));
    } catch (const data::EAbort &) {
        rc = 1;
    } catch (const data::Exception &e) {
        Say(QStringLiteral("Erro: %1").arg(e.Message()));
        rc = 1;
    }
    f->Free();
    return rc;
}

const bool registrado = RegisterCommand(
    QStringLiteral("nfse"),
    QStringLiteral("nfse enviar|resolver --nota N[,M...]: envia ou resolve essas NFS-e pelo Gerenciador e-Doc"),
    nfseCmd);

const bool menu = RegisterMenuEntry("Documentos fiscais", "NFS-&e", [](HostContext &, bool) {
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT NF.ID_NOTA_FISCAL FROM VORNA_NFE.NOTA_FISCAL NF\n"
                                "  JOIN VORNA_MAT.ITEM_NOTA_SERVICO S ON S.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA\n"
                                " WHERE S.ITEM = 1 ORDER BY NF.ID_NOTA_FISCAL"));
    q.Open();
    LimpaClausulaIn(kChaveNFSe);
    for (; !q.Eof(); q.Next()) InsereClausulaIn(kChaveNFSe, q.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsLargeInt());
    auto *f = ui::CreateForm<TF_eDoc>(nullptr);
    try {
        f->gerenciarNFSe(kChaveNFSe);
    } catch (const data::EAbort &) {
        // the action showed its message
    }
    f->Free();
});

} // namespace
} // namespace host
