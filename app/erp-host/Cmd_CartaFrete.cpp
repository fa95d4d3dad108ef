// "erp-host carta-frete --cte N[,M] [--imprimir] [--pdf ARQUIVO]
// [--reimpressao sim|rascunho|nao]": the e-document manager's freight-letter
// print of those CT-e (new letters printed and recorded, printed ones through
// the reprint question, answered as given, "nao" by default); the previews go
// to ARQUIVO (a second one beside it), --imprimir to the printer. Prints the
// pages of each output and the letters' emissions.
// "erp-host romaneio avisar --nota N[,M]": the carrier notices of those
// invoices' load manifests; prints the manager's log and the rows queued.
// Both are steps of "erp-host demo" on its letters and manifests.
#include "erp-host/ConsoleDialogs.h"
#include "erp-host/HostCommands.h"

#include "edocs/manager/U_eDoc.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/U_Preview.h"
#include "platform/data/Data.h"
#include "platform/os/Shell.h"

#include <QFileInfo>

#include <functional>

namespace host {
namespace {

// The console's dialogs, with each preview written to a PDF and the reprint
// question answered as the command was told.
class DialogosCartaFrete : public ConsoleDialogs {
public:
    // Target of the previews; while it is empty, previews go to the base class like other forms.
    QString pdf;
    // One of "sim", "rascunho" or "nao"; cartaFreteCmd lets no other value in.
    QString resposta = QStringLiteral("nao");
    // The files written so far; its size gives the number of the next one.
    QStringList arquivos;
    void RunModal(ui::TCustomForm *form) override {
        // A preview is exported instead of shown, then closed with mrCancel so that the code
        // waiting on the dialog goes on.
        if (auto *p = dynamic_cast<TF_Preview *>(form); p && !pdf.isEmpty()) {
            QString arquivo = pdf;
            // Later previews get a number so that they do not overwrite the first: with
            // /tmp/carta.pdf the second goes to /tmp/carta-2.pdf and the third to
            // /tmp/carta-3.pdf.
            if (!arquivos.isEmpty()) {
                const QFileInfo fi(pdf);
                arquivo = fi.path() + QLatin1Char('/') + fi.completeBaseName() +
                          QStringLiteral("-%1.").arg(arquivos.size() + 1) + fi.suffix();
            }
            p->Report()->ExportToPdf(arquivo);
            arquivos << arquivo;
            Say(QStringLiteral("Carta frete: %1 página(s) em %2").arg(p->Report()->PageCount()).arg(arquivo));
            form->SetModalResult(ui::mrCancel);
            return;
        }
        // The form is recognised by its component name, and its controls by theirs, so renaming
        // them in the form breaks the automatic answer. A missing label or check box is skipped,
        // but the result is still set.
        if (form->Name() == QLatin1String("F_ReimpressaoCartaFrete")) {
            if (auto *l = form->Find<ui::TLabel>(QStringLiteral("lblMensagem")))
                Say(l->Caption().replace(QLatin1Char('\n'), QLatin1Char(' ')) + QStringLiteral(" -> ") + resposta);
            if (auto *c = form->Find<ui::TCheckBox>(QStringLiteral("chkModoRascunho")))
                c->SetChecked(resposta == QLatin1String("rascunho"));
            // "sim" and "rascunho" both answer Yes and differ only in the draft box set above;
            // "nao" answers No.
            form->SetModalResult(resposta == QLatin1String("nao") ? ui::mrNo : ui::mrYes);
            return;
        }
        ConsoleDialogs::RunModal(form);
    }
};

// Runs the body on a manager form of its own with those dialogs; an error
// is said. 0, or 1 after an error.
int NoGerenciador(ui::IDialogs &dialogos, const std::function<void(TF_eDoc &)> &corpo) {
    // The dialogs belong to the caller's stack, so the previous ones must be back in place before
    // this function returns.
    ui::IDialogs *anterior = ui::SetDialogs(&dialogos);
    auto *f = ui::CreateForm<TF_eDoc>(nullptr);
    int rc = 0;
    try {
        corpo(*f);
    } catch (const data::EAbort &) {
        rc = 1;
    } catch (const std::exception &e) {
        Say(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
        rc = 1;
    }
    // Freed while the command's dialogs are still set, so anything the form asks on closing goes
    // to them and not to the earlier ones.
    f->Free();
    ui::SetDialogs(anterior);
    return rc;
}

const char *const kUsoCarta =
    "uso: erp-host carta-frete --cte N[,M...] [--imprimir] [--pdf ARQUIVO] [--reimpressao sim|rascunho|nao]";

int cartaFreteCmd(HostContext &ctx, const QStringList &args) {
    QList<qint64> ctes;
    bool imprimir = false;
    DialogosCartaFrete dialogos;
    // The demo values are set before the arguments are read, so an option given in the demo still
    // replaces them.
    if (ctx.inDemo) {
        ctes = {93801, 93802, 93803};
        dialogos.pdf = os::CaminhoTemporarioPrivado(QStringLiteral("carta-frete-demo.pdf"));
        dialogos.resposta = QStringLiteral("rascunho");
    }
    // The value of --reimpressao is checked before it is consumed; a word outside the three falls
    // to the else and ends with 2, so no letter is printed under a mistyped answer.
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--cte") && i + 1 < args.size()) ctes = ChavesDaLista(args[++i]);
        else if (args[i] == QLatin1String("--imprimir")) imprimir = true;
        else if (args[i] == QLatin1String("--pdf") && i + 1 < args.size()) dialogos.pdf = args[++i];
        else if (args[i] == QLatin1String("--reimpressao") && i + 1 < args.size() &&
                 QStringList({"sim", "rascunho", "nao"}).contains(args[i + 1]))
            dialogos.resposta = args[++i];
        else {
            Say(QString::fromUtf8(kUsoCarta));
            return 2;
        }
    }
    if (ctes.isEmpty()) {
        Say(QString::fromUtf8(kUsoCarta));
        return 2;
    }
    // The captures are by reference, which holds because NoGerenciador calls the body before it
    // returns.
    return NoGerenciador(dialogos, [&](TF_eDoc &f) {
        f.imprimeCartaFrete(ctes, imprimir);
        data::TQuery q;
        // Reads list 1, which this function does not fill: the rows reported depend on what
        // imprimeCartaFrete leaves there. The left join keeps a letter with no emission, and
        // counting the joined column gives it 0 rather than 1.
        q.SetSQLText(QStringLiteral(
            "SELECT F.SEQUENCIAL_CARTA_FRETE, F.ID_CTE, COUNT(E.ID_CTE_CARTA_FRETE_EMISSAO) AS EMISSOES\n"
            "  FROM VORNA_FIS.CTE_CARTA_FRETE F\n"
            "  LEFT JOIN VORNA_FIS.CTE_CARTA_FRETE_EMISSAO E ON E.ID_CTE_CARTA_FRETE = F.SEQUENCIAL_CARTA_FRETE\n"
            " WHERE F.ID_CTE IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN WHERE CHAVE = 1)\n"
            " GROUP BY F.SEQUENCIAL_CARTA_FRETE, F.ID_CTE ORDER BY F.SEQUENCIAL_CARTA_FRETE"));
        q.Open();
        for (; !q.Eof(); q.Next())
            Say(QStringLiteral("Carta frete %1 (CT-e %2): %3 emissão(ões)")
                    .arg(q.FieldByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE")).AsString(),
                         q.FieldByName(QStringLiteral("ID_CTE")).AsString(),
                         q.FieldByName(QStringLiteral("EMISSOES")).AsString()));
    });
}

const char *const kUsoRomaneio = "uso: erp-host romaneio avisar --nota N[,M...]";

int romaneioCmd(HostContext &ctx, const QStringList &args) {
    QList<qint64> notas;
    if (ctx.inDemo) notas = {93101, 93121};
    // The demo passes no "avisar", so only a real command line must start with it; for the same
    // reason the option loop starts at 0 in the demo and at 1 otherwise.
    if (!ctx.inDemo && (args.isEmpty() || args[0] != QLatin1String("avisar"))) {
        Say(QString::fromUtf8(kUsoRomaneio));
        return 2;
    }
    for (int i = ctx.inDemo ? 0 : 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--nota") && i + 1 < args.size()) notas = ChavesDaLista(args[++i]);
        else {
            Say(QString::fromUtf8(kUsoRomaneio));
            return 2;
        }
    }
    if (notas.isEmpty()) {
        Say(QString::fromUtf8(kUsoRomaneio));
        return 2;
    }
    ConsoleDialogs dialogos;
    return NoGerenciador(dialogos, [&](TF_eDoc &f) {
        // Takes the highest notice id before anything is queued, as the mark that tells new rows
        // from old. With 500 as the highest, the listing at the end starts at 501; an empty table
        // gives 0 through the coalesce.
        data::TQuery ultima;
        ultima.SetSQLText(QStringLiteral("SELECT COALESCE(MAX(ID_NOTIFICACAO), 0) AS ULTIMA FROM VORNA.NOTIFICACAO"));
        ultima.Open();
        const qint64 antes = ultima.FieldByName(QStringLiteral("ULTIMA")).AsLargeInt();
        // List 2 is emptied first, so that only the invoices asked for are selected below.
        LimpaClausulaIn(2);
        for (qint64 n : notas) InsereClausulaIn(2, n);
        data::TQuery selecao;
        selecao.SetSQLText(QStringLiteral(
            "SELECT ID_NOTA_FISCAL, SITUACAO, CODIGO_EMPRESA FROM VORNA_NFE.NOTA_FISCAL\n"
            " WHERE ID_NOTA_FISCAL IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN WHERE CHAVE = 2) ORDER BY ID_NOTA_FISCAL"));
        selecao.Open();
        // Receives the open selection of invoices; its progress text is read right after, while
        // the form still exists.
        f.EnviarEmailTransportadora(selecao);
        for (const QString &l : f.RichProgresso->PlainText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            Say(l);
        // A query opened now, after the sending, since the mark read earlier cannot show the new
        // rows.
        data::TQuery q;
        q.SetSQLText(QStringLiteral("SELECT ID_NOTIFICACAO, DESTINATARIO, ASSUNTO, CHAVE FROM VORNA.NOTIFICACAO\n"
                                    " WHERE ID_NOTIFICACAO > CAST(:ULTIMA AS NUMERIC) ORDER BY ID_NOTIFICACAO"));
        q.ParamByName(QStringLiteral("ULTIMA")).SetValue(antes);
        q.Open();
        for (; !q.Eof(); q.Next())
            Say(QStringLiteral("Aviso %1 para %2: %3 (nota %4)")
                    .arg(q.FieldByName(QStringLiteral("ID_NOTIFICACAO")).AsString(),
                         q.FieldByName(QStringLiteral("DESTINATARIO")).AsString(),
                         q.FieldByName(QStringLiteral("ASSUNTO")).AsString(),
                         q.FieldByName(QStringLiteral("CHAVE")).AsString()));
    });
}

// Registration is a side effect of initialising this constant. The && makes the second command
// depend on the first: if the first registration returned false, "romaneio" would not be
// registered.
const bool registrado =
    RegisterDemoCommand(QStringLiteral("carta-frete"),
                        QStringLiteral("carta-frete --cte N[,M...] [--imprimir] [--pdf ARQUIVO] [--reimpressao "
                                       "sim|rascunho|nao]: as cartas frete dos CT-e"),
                        cartaFreteCmd) &&
    RegisterDemoCommand(QStringLiteral("romaneio"),
                        QStringLiteral("romaneio avisar --nota N[,M...]: os avisos à transportadora dos romaneios"),
                        romaneioCmd);

} // namespace
} // namespace host
