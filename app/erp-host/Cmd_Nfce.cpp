// "erp-host nfce ...": the point-of-sale coupon operations as a front end or
// a background sender calls them, on the host's point-of-sale connection and
// the coupon's middleware (the demo's fake-edoc):
//   status --pdv N [--empresa N]             the NFC-e service status
//   enviar --cupom N [--nfe] [--contingencia MOTIVO]
//   reenviar | resolver | consultar | imprimir | xml --cupom N [--nfe]
//   cancelar --cupom N --motivo TEXTO [--nfe]
//   email --cupom N [--para ENDEREÇOS] [--nfe]
//   inutilizar --serie S --de N --ate M --motivo TEXTO [--empresa N] [--nfe]
//   enviar | reenviar --cupom N --sat, cancelar --cupom N --motivo TEXTO --sat
//                                            a CF-e SAT coupon through the
//                                            point of sale's SAT service
// Each prints the coupon's end state and the tape. As a demonstration step:
// the status of point of sale 1 and the send of the demo coupons 5006 (NFC-e)
// and 5020 (CF-e SAT; skipped, saying so, when the demo's middleware or SAT
// is not running).
#include "erp-host/HostCommands.h"

#include "erp-host/ConsoleDialogs.h"

#include "edocs/core/eDocRetornos.h"
#include "edocs/coupons/ServicosCupom.h"
#include "edocs/manager/U_eDoc.h"
#include "frame/U_Global_Library.h"
#include "platform/ui/Forms.h"

namespace host {
namespace {

// Returns the word after the first occurrence of `nome`, or `padrao` when the option is absent or
// has nothing after it. Without --empresa, a call with the default "1" therefore yields company 1.
QString Argumento(const QStringList &args, const QString &nome, const QString &padrao = {}) {
    const int i = args.indexOf(nome);
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : padrao;
}

// Holds accented text as raw bytes, which is why each use converts it with QString::fromUtf8.
const char *const kUso =
    "uso: erp-host nfce status --pdv N [--empresa N]\n"
    "     erp-host nfce enviar --cupom N [--nfe] [--contingencia MOTIVO]\n"
    "     erp-host nfce reenviar|resolver|consultar|imprimir|xml --cupom N [--nfe]\n"
    "     erp-host nfce cancelar --cupom N --motivo TEXTO [--nfe]\n"
    "     erp-host nfce email --cupom N [--para ENDEREÇOS] [--nfe]\n"
    "     erp-host nfce inutilizar --serie S --de N --ate M --motivo TEXTO [--empresa N] [--nfe]\n"
    "     erp-host nfce enviar|reenviar --cupom N --sat\n"
    "     erp-host nfce cancelar --cupom N --motivo TEXTO --sat";

// Queries the service through a manager form that is created but not shown here. Returns 2 for
// wrong usage, 1 for an error and 0 otherwise.
int status(HostContext &ctx, const QStringList &a) {
    bool okPdv = false, okEmpresa = false;
    const qint64 pdv = Argumento(a, "--pdv").toLongLong(&okPdv);
    const int empresa = Argumento(a, "--empresa", "1").toInt(&okEmpresa);
    // Point of sale 0 is accepted and a negative one is refused. The company is only checked for
    // being a number.
    if (!okPdv || pdv < 0 || !okEmpresa) {
        Say(QString::fromUtf8(kUso));
        return 2;
    }
    auto *f = ui::CreateForm<TF_eDoc>(nullptr);
    int rc = 0;
    try {
        f->setarParametrosEDocNFCe(empresa, tcDBE, double(pdv), oePDV);
        // The parameters have to be loaded by the call above before this test means anything. The
        // exception goes to the handler below, which prints it and lets the form be freed.
        if (!f->Cupons.IdHTTP1.Configurado())
            throw data::Exception(QStringLiteral("Parâmetros de NFC-e não configurados para a empresa %1.").arg(empresa));
        const TStatusNFCe st = f->ConsultarStatusNFCe(nullptr);
        Say(QStringLiteral("NFC-e, PDV %1:").arg(pdv));
        Say(QStringLiteral("  Ambiente: %1").arg(st.Ambiente));
        Say(QStringLiteral("  Modo: %1").arg(st.Modo));
        Say(QStringLiteral("  SCAN: %1").arg(st.SitScan));
        Say(QStringLiteral("  SEFAZ: %1").arg(st.SitSefaz));
    } catch (const data::Exception &e) {
        Say(QStringLiteral("Erro: %1").arg(e.Message()));
        rc = 1;
        // the demonstration's middleware is fake-edoc, which ./dev run
        // starts: without it the step is said to be skipped, not failed
        if (ctx.inDemo && f->Cupons.IdHTTP1.Configurado()) {
            // Missing parameters do not reach this point: Configurado() is false then, and the
            // step keeps its code 1 even in the demonstration.
            Say(QStringLiteral("Etapa ignorada: o Manager eDoc de demonstração (fake-edoc) não respondeu."));
            rc = 0;
        }
    }
    f->Free();
    return rc;
}

// The coupon's company, point of sale, key, e-mail and state (empty when
// there is no such coupon).
struct Cupom {
    // An empresa of 0 is how callers recognise a coupon that was not found; a pdv of 0 also stands
    // for a coupon without a point of sale.
    qint64 empresa = 0, pdv = 0;
    QString chave, email, situacao;
};

// Reads the coupon from the database at each call, so calling it again after an operation shows
// the new state. `situacao` joins the code and its description, as in "D (...)", which is why the
// demonstration tests only its first letter.
Cupom LeCupom(qint64 id) {
    Cupom c;
    data::TQuery q;
    // The query is tied to the point-of-sale alias, and ConexaoPDV() is called before it opens;
    // keep both ahead of Open().
    q.DatabaseName = QString::fromLatin1(TGlobal_Library::Alias);
    ConexaoPDV();
    q.SetSQLText(QStringLiteral("SELECT C.CODIGO_EMPRESA, COALESCE(C.SEQUENCIAL_PDV, 0) AS PDV, C.CHAVE_ACESSO,"
                                " C.EMAIL, C.SITUACAO || ' (' || vorna_pdv.descricao_situacao(C.SITUACAO) || ')' AS S"
                                " FROM VORNA_PDV.CUPOM C WHERE C.ID_CUPOM = CAST(:ID AS NUMERIC)"));
    q.ParamByName(QStringLiteral("ID")).SetValue(id);
    q.Open();
    if (q.IsEmpty()) return c;
    // The numbers are read as text and converted; text that is not a whole number becomes 0, which
    // for the company means "not found" to the callers.
    c.empresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsString().toLongLong();
    c.pdv = q.FieldByName(QStringLiteral("PDV")).AsString().toLongLong();
    c.chave = q.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString().trimmed();
    c.email = q.FieldByName(QStringLiteral("EMAIL")).AsString().trimmed();
    c.situacao = q.FieldByName(QStringLiteral("S")).AsString();
    return c;
}

// Runs one operation on a coupon, or on a range of numbers for "inutilizar". The checks come
// before the dialogs are replaced and the form is created, so their early returns have nothing to
// undo. Returns 2 when a check fails and 1 when an exception ends the operation.
int operacao(HostContext &ctx, const QString &op, const QStringList &a) {
    const bool sat = a.contains("--sat");
    // --sat wins over --nfe when both are given, and with neither the coupon is an NFC-e.
    const TTipoEnvioNFCe tipo = sat ? TeCFE : a.contains("--nfe") ? TeNFE : teNFCE;
    if (sat && op != QStringLiteral("enviar") && op != QStringLiteral("reenviar") && op != QStringLiteral("cancelar")) {
        Say(QString::fromUtf8(kUso));
        return 2;
    }
    // For "inutilizar" okId starts true, the option is not read and id stays 0. For the other
    // operations toLongLong sets okId. From here on id 0 means "no coupon": the company comes from
    // --empresa and no end state is printed.
    bool okId = op == QStringLiteral("inutilizar");
    const qint64 id = okId ? 0 : Argumento(a, "--cupom").toLongLong(&okId);
    const Cupom cupom = id > 0 ? LeCupom(id) : Cupom();
    // Tells two cases apart by id: "--cupom 77" without such a coupon says it was not found, while
    // "--cupom abc" or "--cupom 0" prints the usage.
    if (!okId || (op != QStringLiteral("inutilizar") && (id <= 0 || cupom.empresa == 0))) {
        Say(id > 0 ? QStringLiteral("Cupom %1 não encontrado.").arg(id) : QString::fromUtf8(kUso));
        return 2;
    }
    const QString motivo = Argumento(a, "--motivo");
    // A reason made only of spaces counts as missing, though an accepted one is passed on as
    // typed, untrimmed.
    if ((op == QStringLiteral("cancelar") || op == QStringLiteral("inutilizar")) && motivo.trimmed().isEmpty()) {
        Say(QString::fromUtf8(kUso));
        return 2;
    }
    // the warnings and questions written out, answered as an operator who
    // only confirms
    ConsoleDialogs dialogos;
    // From here to the SetDialogs below, questions go to `dialogos`, a local object. There must be
    // no return in between, or the program would keep a pointer to an object that no longer
    // exists.
    ui::IDialogs *anterior = ui::SetDialogs(&dialogos);
    // A form that is not shown here, made to hold the rich edit that the services write their
    // progress to.
    auto *tela = ui::CreateForm<ui::TForm>(nullptr);
    auto *fita = ui::Make<ui::TRichEdit>(tela, "mmFita", tela);
    TServicosCupom s;
    int rc = 0;
    bool semMiddleware = false;
    try {
        // An existing coupon decides its own company; --empresa only counts for "inutilizar".
        const qint64 empresa = id > 0 ? cupom.empresa : Argumento(a, "--empresa", "1").toLongLong();
        s.setarParametrosEDocNFCe(int(empresa), tcDBE, double(cupom.pdv), oePDV);
        if (!s.IdHTTP1.Configurado())
            throw data::Exception(QStringLiteral("Parâmetros de NFC-e não configurados para a empresa %1.").arg(empresa));
        const QString contingencia = Argumento(a, "--contingencia");
        TFormaEmissao forma;
        // A reason after --contingencia is what selects contingency: with "--contingencia TEXTO"
        // the code is 9 and the description OFFLINE, without it 1 and Normal. Only the send and
        // resend branches use `forma`.
        forma.codigo = contingencia.isEmpty() ? 1 : 9;
        forma.descricao = contingencia.isEmpty() ? QStringLiteral("Normal") : QStringLiteral("OFFLINE");
        forma.MotivoContingencia = contingencia;
        // The SAT branches must come first, because the later ones test the same operation names
        // without looking at `sat`. The check at the top has already limited --sat to these three
        // operations.
        if (sat && op == QStringLiteral("enviar")) {
            TRetornoManager r;
            s.EnviarCFeSAT(fita, forma, r, TeCFE, double(id));
            Say(r.situacao == QStringLiteral("A") ? QStringLiteral("Envio concluído.")
                                                  : QStringLiteral("Envio não concluído."));
            // This call hands back its outcome in `r`, so a SAT that did not answer is recognised
            // by the local address in the description, and only when the coupon was not authorised
            // with 'A'.
            semMiddleware = r.situacao != QStringLiteral("A") && r.descricaoRetorno.contains(QStringLiteral("127.0.0.1"));
        } else if (sat && op == QStringLiteral("reenviar")) {
            Say(s.ReenviarCFe(fita, forma, 0, QStringLiteral("OPERADOR"), double(id)) ? QStringLiteral("Reenvio concluído.")
                                                                                     : QStringLiteral("Reenvio não concluído."));
        } else if (sat && op == QStringLiteral("cancelar")) {
            s.CancelarCFe(cupom.chave, motivo, 0, QStringLiteral("OPERADOR"), fita, double(id));
        } else if (op == QStringLiteral("enviar")) {
            Say(s.EnviarNFCe(double(id), fita, forma, tipo) ? QStringLiteral("Envio concluído.")
                                                            : QStringLiteral("Envio não concluído."));
        } else if (op == QStringLiteral("reenviar")) {
            Say(s.ReenviarNFCe(double(id), fita, forma, QStringLiteral("OPERADOR"), tipo, 0)
                    ? QStringLiteral("Reenvio concluído.")
                    : QStringLiteral("Reenvio não concluído."));
        } else if (op == QStringLiteral("resolver")) {
            s.ResolverNFCe(double(id), cupom.chave, fita, tipo);
        } else if (op == QStringLiteral("consultar")) {
            const TRetornoManager r = s.ConsultarNFCe(double(id), cupom.chave, fita, tipo);
            // Prints what the middleware answered; the coupon's own state in the database is
            // printed separately at the end.
            Say(QStringLiteral("No Manager eDoc: %1 %2").arg(r.situacao, r.descricaoRetorno));
        } else if (op == QStringLiteral("cancelar")) {
            s.CancelarNFCe(double(id), cupom.chave, motivo, fita, QStringLiteral("OPERADOR"), tipo);
        } else if (op == QStringLiteral("imprimir")) {
            Say(QStringLiteral("Impressão: %1").arg(s.ImprimirNFe_NFCeManagerEdoc(double(id), cupom.chave, tipo,
                                                                                  QStringLiteral("R"))));
        } else if (op == QStringLiteral("email")) {
            // Without --para the message goes to the address stored in the coupon.
            s.EnviarEmailNFCe(double(id), Argumento(a, "--para", cupom.email), cupom.chave, fita, tipo);
        } else if (op == QStringLiteral("xml")) {
            s.RecuperarXMLNFCe(cupom.chave, fita, double(id), tipo);
        } else {
            // Reached by "inutilizar" alone, since nfceCmd lets through only the names in its
            // list. An operation added to that list without a branch above would end up here and
            // void numbers.
            const TRetornoManager r = s.InutilizarNFCe(Argumento(a, "--serie"), Argumento(a, "--de"),
                                                       Argumento(a, "--ate"), motivo, true, tipo);
            Say(QStringLiteral("Inutilização: %1 %2 %3").arg(r.protocolo, r.codigoRetorno, r.descricaoRetorno));
        }
    } catch (const data::EAbort &) {
        // Nothing is printed for an abort; only the exit code changes.
        rc = 1;
    } catch (const edoc::EeDocSemResposta &e) {
        // This handler stands before the one for data::Exception so that a lack of answer is noted
        // in semMiddleware, which the demonstration treats as a skipped step. Other errors leave
        // that flag as it was.
        Say(QStringLiteral("Erro: %1").arg(e.Message()));
        rc = 1;
        semMiddleware = true;
    } catch (const data::Exception &e) {
        Say(QStringLiteral("Erro: %1").arg(e.Message()));
        rc = 1;
    }
    // The tape is printed after a failure too, since it shows how far the operation got. It must
    // be read before the form that holds it is freed.
    for (const QString &linha : fita->PlainText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        Say(QStringLiteral("  | ") + linha.trimmed());
    // Reads the coupon again, because `cupom` still holds the state from before the operation.
    if (id > 0) Say(QStringLiteral("Cupom %1: %2").arg(id).arg(LeCupom(id).situacao));
    tela->Free();
    ui::SetDialogs(anterior);
    // Only the demonstration forgives a missing service; for a command typed by a user the code
    // set above stands.
    if (ctx.inDemo && semMiddleware) {
        Say(sat ? QStringLiteral("Etapa ignorada: o SAT de demonstração (fake-sat) não respondeu.")
                : QStringLiteral("Etapa ignorada: o Manager eDoc de demonstração (fake-edoc) não respondeu."));
        rc = 0;
    }
    return rc;
}

// In the demonstration `args` is ignored and the steps run in a fixed order, their codes joined
// with a bitwise or, so the result is 0 only when each step that ran gave 0.
int nfceCmd(HostContext &ctx, const QStringList &args) {
    if (ctx.inDemo) {
        const int rc = status(ctx, {"status", "--pdv", "1"});
        // the demo coupon in keying, sent once (a later run shows its state)
        const Cupom demo = LeCupom(5006);
        // A database without the demo coupon ends the step with the code of the status query
        // alone.
        if (demo.empresa == 0) return rc;
        if (!demo.situacao.startsWith(QLatin1Char('D'))) {
            Say(QStringLiteral("Cupom 5006 já enviado: %1").arg(demo.situacao));
            return rc;
        }
        // The or does not short-circuit: the coupon is sent even when the status query returned 1,
        // and 1 | 0 still ends as 1.
        int r = rc | operacao(ctx, QStringLiteral("enviar"), {"--cupom", "5006"});
        // the CF-e SAT coupon through point of sale 3's SAT
        const Cupom sat = LeCupom(5020);
        if (sat.empresa == 0) return r;
        if (!sat.situacao.startsWith(QLatin1Char('D'))) {
            Say(QStringLiteral("Cupom 5020 já enviado: %1").arg(sat.situacao));
            return r;
        }
        return r | operacao(ctx, QStringLiteral("enviar"), {"--cupom", "5020", "--sat"});
    }
    const QString op = args.value(0);
    // The names here must match the branches of operacao; "status" is handled apart because it
    // needs no coupon.
    static const QStringList operacoes = {"enviar", "reenviar", "resolver", "consultar", "cancelar",
                                          "imprimir", "email",    "xml",      "inutilizar"};
    if (op == QStringLiteral("status")) return status(ctx, args);
    if (operacoes.contains(op)) return operacao(ctx, op, args);
    Say(QString::fromUtf8(kUso));
    return 2;
}

const bool registrado = RegisterDemoCommand(
    "nfce", "nfce status|enviar|reenviar|resolver|consultar|cancelar|imprimir|email|xml|inutilizar: cupons do ponto "
            "de venda (NFC-e e NF-e pelo Manager eDoc, CF-e pelo SAT do ponto de venda)",
    nfceCmd);
} // namespace
} // namespace host
