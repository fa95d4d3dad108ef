// "erp-host edoc status --tipo nfe|nfce|mdfe|cte" and "erp-host edoc modo
// --tipo nfe|nfce|mdfe --modo M": the e-document manager's status and mode
// change without its window, on the company's middleware settings.
#include "erp-host/HostCommands.h"

#include "edocs/manager/U_eDoc.h"
#include "edocs/core/eDocRetornos.h"

namespace host {
namespace {

// Looks at the first occurrence of the name only and takes whatever follows it, even another
// option: "--tipo --modo M" gives tipo "--modo", which edocCmd then refuses. A missing name and a
// name in last place both give an empty string.
QString Argumento(const QStringList &args, const QString &nome) {
    const int i = args.indexOf(nome);
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : QString();
}

void MostraLog(TF_eDoc *f) {
    const QString t = f->RichProgresso->PlainText().trimmed();
    // Splitting an empty text would still give one empty element and print a blank indented line.
    if (!t.isEmpty())
        for (const QString &l : t.split(QStringLiteral("\r\n"))) Say("  " + l);
}

int Status(TF_eDoc *f, const QString &tipo) {
    // These two types answer with a text parsed into the same TStatusNFCe, so one set of lines
    // prints both. Only the nfce answer passes through validaException before it is parsed.
    if (tipo == "nfe" || tipo == "nfce") {
        const QString r = tipo == "nfe" ? f->ConsultarStatusNFeParametros()
                                        : f->IdHTTP1.Get(QStringLiteral("/ManagerAPIWeb/nfce/status"));
        if (tipo == "nfce") f->validaException(r);
        const TStatusNFCe st = tipo == "nfe" ? edoc::ValidarStatusNFeParametros(r) : edoc::ValidarStatusNFCe(r);
        Say(QStringLiteral("Ambiente: %1").arg(st.Ambiente));
        Say(QStringLiteral("Modo: %1").arg(st.Modo));
        Say(QStringLiteral("SCAN: %1").arg(st.SitScan));
        Say(QStringLiteral("SEFAZ: %1").arg(st.SitSefaz));
        return 0;
    }
    if (tipo == "mdfe") {
        f->PageControl1->SetActivePage(f->TabSheetMDFe);
        f->carregarModosMDFe();
        f->consultarStatusMDFe();
    } else {
        f->PageControl1->SetActivePage(f->TabSheetCTe);
        f->consultarStatusServicoCTe();
    }
    // For mdfe and cte the answer is read back from the form's controls, so these lines must come
    // after the query above.
    Say(QStringLiteral("Ambiente: %1").arg(f->lblAmbiente->Caption()));
    if (tipo == "mdfe") Say(QStringLiteral("Modo: %1").arg(f->comboModo->Text()));
    Say(QStringLiteral("SEFAZ: %1").arg(f->lblSefaz->Caption()));
    if (!f->lblInfoCertificado->Caption().isEmpty()) Say(f->lblInfoCertificado->Caption());
    return 0;
}

// The last branch takes any other type as mdfe; edocCmd keeps cte out. The closing line reports
// the mode as requested: it is not read back from the manager.
int Modo(TF_eDoc *f, const QString &tipo, const QString &modo) {
    if (tipo == "nfe")
        f->AlterarModoNFeParametros(modo);
    else if (tipo == "nfce")
        f->SetarModoManagerNFCe(modo);
    else {
        f->PageControl1->SetActivePage(f->TabSheetMDFe);
        f->carregarModosMDFe();
        f->alterarModoMDFe(modo);
    }
    MostraLog(f);
    Say(QStringLiteral("Modo %1 solicitado para %2.").arg(modo, tipo));
    return 0;
}

int edocCmd(HostContext &, const QStringList &args) {
    // value(0) gives an empty string when there are no arguments, which leads to the usage text.
    const QString acao = args.value(0);
    const QString tipo = Argumento(args, "--tipo").toLower();
    const QString modo = Argumento(args, "--modo");
    // The action can match only one of the two flags, so past the usage check a false status means
    // a mode change.
    const bool status = acao == "status" && QStringList{"nfe", "nfce", "mdfe", "cte"}.contains(tipo);
    const bool troca = acao == "modo" && QStringList{"nfe", "nfce", "mdfe"}.contains(tipo) && !modo.isEmpty();
    if (!status && !troca) {
        Say("uso: erp-host edoc status --tipo nfe|nfce|mdfe|cte");
        Say("     erp-host edoc modo --tipo nfe|nfce|mdfe --modo MODO");
        return 2;
    }
    auto *f = ui::CreateForm<TF_eDoc>(nullptr);
    int rc = 1;
    try {
        // Runs before either action; a data::Exception here skips both and exits with 1.
        f->configurarManagerOuFalha(QVariant());
        rc = status ? Status(f, tipo) : Modo(f, tipo, modo);
    } catch (const data::Exception &e) {
        // Shows the progress gathered before the failure, since Modo's own MostraLog was not
        // reached.
        MostraLog(f);
        Say(QStringLiteral("Erro: %1").arg(e.Message()));
        rc = 1;
    }
    f->Free();
    return rc;
}

const bool registrado = RegisterCommand("edoc",
                                        "edoc status --tipo nfe|nfce|mdfe|cte | edoc modo --tipo nfe|nfce|mdfe --modo M: "
                                        "status e modo de emissão do Manager eDoc",
                                        edocCmd);

} // namespace
} // namespace host
