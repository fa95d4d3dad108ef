// What follows a coupon's send: resolving a document stuck in processing,
// the consult, the cancellation, printing and preview, the e-mail, the XML,
// the discard, the voiding of numbers, and applying a consulted state to the
// coupon. Every request goes to the session's middleware with its cookie;
// NF-e kinds ask "nfe" (view TspdNFe) instead of "nfce" (TspdNFCe).
#include "edocs/coupons/ServicosCupom.h"
#include "edocs/coupons/ExtratoCFe.h"

#include "edocs/core/eDocRetornos.h"
#include "frame/U_Global_Library.h"
#include "frame/U_Rotinas_Formatacao.h"
#include "frame/U_Rotinas_Interface.h"
#include "platform/os/Shell.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QThread>

using namespace ui;

namespace {

// Rule line that sets off each operation's block of lines on the coupon's tape.
const QString kTracos = QStringLiteral("----------------------------------------");

// Only TeNFE selects the NF-e side; every other kind, TeCFE included, falls to the NFC-e text.
// Nome below splits the kinds the same way for the log lines.
QString Tipo(TTipoEnvioNFCe t) { return t == TeNFE ? QStringLiteral("nfe") : QStringLiteral("nfce"); }
QString Nome(TTipoEnvioNFCe t) { return t == TeNFE ? QStringLiteral("NFe") : QStringLiteral("NFCe"); }
QString Caminho(TTipoEnvioNFCe t, const char *operacao) {
    // TeNFE with "resolve" gives /ManagerAPIWeb/nfe/resolve, teNFCE gives
    // /ManagerAPIWeb/nfce/resolve. The operation is a fixed literal at each call, so it goes in
    // without URL encoding.
    return QStringLiteral("/ManagerAPIWeb/") + Tipo(t) + QLatin1Char('/') + QString::fromLatin1(operacao);
}

// True only on the thread that owns the application object, and false when no such object exists.
// ResolverNFCe asks this before it pumps window messages, which a worker thread must not do.
bool NoThreadDasTelas() {
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

// An access key names a file only as its 44 digits.
void ConfereChaveArquivo(const QString &chave) {
    // Static, so the pattern is compiled once, on the first call.
    static const QRegularExpression re(QStringLiteral("^[0-9]{44}$"));
    // The message carries at most 60 characters of the refused key, so a long reply passed by
    // mistake does not fill the dialog.
    if (!re.match(chave).hasMatch()) throw edoc::EeDoc(QStringLiteral("Chave de acesso inválida: ") + chave.left(60));
}

// The key is checked before it becomes part of a path, so one holding a slash or dots raises
// instead of naming a file elsewhere. The extension is passed with its dot: ".pdf" or ".xml".
QString ArquivoTemporario(const QString &chave, const QString &extensao) {
    ConfereChaveArquivo(chave);
    return os::CaminhoTemporarioPrivado(chave + extensao);
}

// QSaveFile writes to a temporary file and commit() puts it in place of the target, so a failed
// write leaves an earlier file of that name as it was. The tests run in order: when open or write
// fails, commit is not reached and the throw discards the partial file.
void Grava(const QString &arquivo, const QByteArray &conteudo) {
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) < 0 || !f.commit())
        throw edoc::EeDoc(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo);
}

} // namespace

// Reads one column of the NFC-e parameters' current row, trimmed. A closed query, an empty one and
// an unknown column all give an empty string rather than an error, so a caller cannot tell a
// missing parameter from a blank one.
QString TServicosCupom::Parametro(const char *coluna) const {
    const data::TQuery &q = Q_Parametros_NFCe_DBE;
    if (!q.Active() || q.IsEmpty()) return {};
    data::TField *f = q.FindField(QString::fromLatin1(coluna));
    return f ? f->AsString().trimmed() : QString();
}

// ---------------------------------------------------------------- requests

QString TServicosCupom::SolicitarResolucaoNFCe(const QString &chave, TTipoEnvioNFCe TipoEnvio) {
    // The reply is returned unchecked. ResolverNFCe strips its accents and validates it, since it
    // needs the text even when it reports an error.
    return IdHTTP1.Post(Caminho(TipoEnvio, "resolve"), {{QStringLiteral("chaveNota"), chave}});
}

// Unlike the other Solicitar methods, this one validates the reply itself. The check sits inside
// the try so that an error told in the reply gets the same prefix as a failed request.
QString TServicosCupom::SolicitarDescarteNFCe(const QString &chave, TTipoEnvioNFCe TipoEnvio) {
    try {
        const QString r = IdHTTP1.Post(Caminho(TipoEnvio, "descarta"), {{QStringLiteral("chaveNota"), chave}});
        edoc::validaException(r, IdHTTP1.delimitador);
        return r;
    } catch (const data::Exception &e) {
        throw edoc::EeDoc(QStringLiteral("Problemas ao descartar no Manager e-Doc! ") + e.Message());
    }
}

// Key and reason go as fields of their own, each value encoded: a reason
// holding "&" or "=" stays one field.
QString TServicosCupom::SolicitarCancelamentoNFCe(const QString &chave, const QString &motivo,
                                                  TTipoEnvioNFCe TipoEnvio) {
    // Returned unchecked: the confirmation step in CancelarNFCe validates it, inside the
    // transaction that a failure has to undo.
    return IdHTTP1.Post(Caminho(TipoEnvio, "cancela"), {{QStringLiteral("ChaveNota"), chave},
                                                        {QStringLiteral("Justificativa"), motivo},
                                                        {QStringLiteral("CNPJ"), Parametro("CNPJ")},
                                                        {QStringLiteral("Grupo"), Parametro("EDOC_GRUPO")}});
}

// The address text is sent as typed, in one field; EnviarEmailNFCe has already turned away a blank
// one and validates the reply.
QString TServicosCupom::SolicitarEmailNFCe(const QString &emails, const QString &chave, TTipoEnvioNFCe TipoEnvio) {
    return IdHTTP1.Post(Caminho(TipoEnvio, "email"),
                        {{QStringLiteral("EmailDestinatario"), emails}, {QStringLiteral("ChaveNota"), chave}});
}

QString TServicosCupom::SolicitarInutilizacaoNFCe(const QString &Serie, const QString &NotaIni, const QString &NotaFin,
                                                  const QString &motivo, TTipoEnvioNFCe TipoEnvio) {
    // The year goes as two digits of the server's date: a request made in 2031 sends "31".
    const QString ano = ServerDate().toString(QStringLiteral("yy"));
    return IdHTTP1.Post(Caminho(TipoEnvio, "inutiliza"),
                        {{QStringLiteral("Ano"), ano},
                         {QStringLiteral("Serie"), Serie},
                         {QStringLiteral("NFIni"), NotaIni},
                         {QStringLiteral("NFFin"), NotaFin},
                         {QStringLiteral("CNPJ"), Parametro("CNPJ")},
                         {QStringLiteral("Justificativa"), motivo}});
}

// Asks for the recipient's XML of the key, filtered to AUTORIZADA, so a document in another
// situation matches nothing. The fixed parts of the query are already encoded (+ and %20); only
// the key goes through CodificaURL. An error reply must raise before LimparCDATA, or its text
// would pass for XML.
QString TServicosCupom::BuscarXMLNFCe(const QString &chave, TTipoEnvioNFCe TipoEnvio) {
    const QString r = IdHTTP1.Get(Caminho(TipoEnvio, "consulta") + QStringLiteral("?&Campos=xmldestinatario&Visao=") +
                                  (TipoEnvio == TeNFE ? QStringLiteral("TspdNFe") : QStringLiteral("TspdNFCe")) +
                                  QStringLiteral("&Filtro=chave=") + edoc::CodificaURL(chave) +
                                  QStringLiteral("+and+situacao=AUTORIZADA&Limite=100&Inicio=0&Ordem=handle%20desc"));
    edoc::validaException(r, IdHTTP1.delimitador);
    return LimparCDATA(r);
}

// `endereco` is the reply to a print request made with url=1: either the address of the PDF or an
// error text, so it is validated before it is used as an address. The file name is built first, so
// a malformed key raises before anything is downloaded.
QString TServicosCupom::BaixarPdf(const QString &chave, const QString &endereco) {
    const QString arquivo = ArquivoTemporario(chave, QStringLiteral(".pdf"));
    edoc::validaException(endereco, IdHTTP1.delimitador);
    Grava(arquivo, IdHTTP1.BaixaPdf(endereco));
    return arquivo;
}

// ---------------------------------------------------------------- operations

QString TServicosCupom::ResolverNFCe(double id_cupom, const QString &chave_Acesso, TRichEdit *mmFita,
                                     TTipoEnvioNFCe TipoEnvio) {
    // The public operations call one another while holding this lock: here AtualizarSituacaoNFCe
    // locks again, and its DescartarNFCe once more, all on the same thread. trava_ therefore has
    // to allow nested locking by its holder, or this path would block itself.
    Trava l(trava_);
    QString resposta;
    RegistrarLogNFCe(kTracos, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("Consultando a ") + Nome(TipoEnvio) + QStringLiteral("..."), mmFita, 0);
    try {
        TRetornoManager r;
        // The coupon's state is consulted first because it decides whether a resolve request is
        // made at all.
        ConsultarNFCePorChave(chave_Acesso, TipoEnvio, r, id_cupom);
        // Situations in which a resolve request makes sense. The consult answers with a letter or
        // with a word, so both forms appear; "D" has its own branch, taken before this list is
        // read.
        static const QStringList resolviveis = {QStringLiteral("P"), QStringLiteral("REGISTRADA"),
                                                QStringLiteral("ENVIADA"), QStringLiteral("RECEBIDA"),
                                                QStringLiteral("REJEITADA")};
        if (r.situacao == QStringLiteral("D")) {
            // a definite rejection: the middleware's document is discarded
            // and the coupon keyed again
            RegistrarLogNFCe(r.descricaoRetorno, mmFita, 0);
            AtualizarSituacaoNFCe(r, mmFita, TipoEnvio);
        } else if (!resolviveis.contains(r.situacao)) {
            RegistrarLogNFCe(QStringLiteral("Somente os Cupons com a situação em: Processamento, Registrado, Enviado "
                                            "ou Recebido podem ser resolvidos!"),
                             mmFita, 0);
        } else {
            RegistrarLogNFCe(QStringLiteral("Resolvendo..."), mmFita, 0);
            // Lets the window show the lines logged so far before the request blocks. Skipped on a
            // worker thread and when there is no Application.
            if (NoThreadDasTelas() && Application) Application->ProcessMessages();
            // The assignment comes before the validation on purpose: if the next line raises, the
            // handlers below log the error and the method still returns this text. ReenviarNFCe
            // hands it to TratarRejeicaoManagerNFCe, whose search text is unaccented, hence
            // RemoveAcentos.
            resposta = RemoveAcentos(SolicitarResolucaoNFCe(chave_Acesso, TipoEnvio));
            edoc::validaException(resposta, IdHTTP1.delimitador);
            // A fresh record, so nothing of the first consult is mistaken for the state after the
            // resolve.
            TRetornoManager depois;
            ConsultarNFCePorChave(chave_Acesso, TipoEnvio, depois, id_cupom);
            AtualizarSituacaoNFCe(depois, mmFita, TipoEnvio);
            RegistrarLogNFCe(depois.descricaoRetorno, mmFita, 0);
        }
    } catch (const edoc::EeDocSemResposta &e) {
        // no reply proves nothing about the document: it stays as it is
        RegistrarLogNFCe(QStringLiteral("   ") + e.Message(), mmFita, 0, clRed);
        // Without a reply there is no stand-by notice either, so a flag left by an earlier call is
        // cleared.
        exceptionStandBy = false;
    } catch (const data::Exception &e) {
        // an error of the transport or of the middleware proves no rejection:
        // nothing is discarded and the coupon stays in processing, unless
        // the middleware says it holds no document of the key
        const QString m = e.Message();
        RegistrarLogNFCe(QStringLiteral("   ") + m, mmFita, 0, clRed);
        // The flag follows the name of the middleware's exception inside the message, in any
        // letter case; any other error clears it.
        exceptionStandBy = m.contains(QStringLiteral("EspdManNFCeStandByException"), Qt::CaseInsensitive);
        // Going back to keying is allowed here because the middleware holds nothing for the key,
        // so the coupon can be sent anew without leaving a second document behind.
        if (m.contains(QStringLiteral("EspdManNFCeHandleNotFoundException"))) SetarNFCeDigitacao(id_cupom);
    }
    RegistrarLogNFCe(kTracos, mmFita, 0);
    // Empty when no resolve was requested or the request itself failed. Errors caught above are
    // logged but not raised, so a caller learns the outcome by consulting again, as ReenviarNFCe
    // does.
    return resposta;
}

// Consults and reports on the tape, handing the result back. This method does not apply it to the
// coupon; that is the work of AtualizarSituacaoNFCe, which takes the same record.
TRetornoManager TServicosCupom::ConsultarNFCe(double id_Cupom, const QString &chave_Acesso, TRichEdit *mmFita,
                                              TTipoEnvioNFCe TipoEnvio) {
    Trava l(trava_);
    RegistrarLogNFCe(kTracos, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("Consultando ") + Nome(TipoEnvio) + QStringLiteral("..."), mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("   Aguardando retorno da SEFAZ..."), mmFita, 0);
    TRetornoManager r;
    ConsultarNFCePorChave(chave_Acesso, TipoEnvio, r, id_Cupom);
    RegistrarLogNFCe(QStringLiteral("   ") + r.descricaoRetorno, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("Término da Consulta."), mmFita, 0);
    RegistrarLogNFCe(kTracos, mmFita, 0);
    return r;
}

// The till counts as closed for a coupon when its PDV session has a closing dated at or after the
// coupon's creation. A coupon created on the 6th is closed by a closing of the 7th but not by one
// of the 5th. No matching row gives an invalid value, so the answer is false.
bool TServicosCupom::CaixaFechado(double idCupom) {
    Trava l(trava_);
    return Pdv()
        ->ExecuteScalar(QStringLiteral("SELECT 1 FROM VORNA_PDV.CUPOM C\n"
                                       "  JOIN VORNA_PDV.FECHAMENTO F ON F.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV\n"
                                       " WHERE C.ID_CUPOM = $1 AND F.DATA_FECHAMENTO >= C.CRIACAO_DATA LIMIT 1"),
                        {qint64(idCupom)})
        .isValid();
}

// Runs inside the transaction of CancelaEmTransacao. A failure raises instead of being logged, so
// the commit is not reached and no cancellation is kept without its protocol.
void TServicosCupom::GravarProtocoloCancelamentoNFCe(const QString &protocolo, double idCupom) {
    try {
        Pdv()->Execute(QStringLiteral("UPDATE VORNA_PDV.CUPOM SET CANCELAMENTO_PROTOCOLO = $1 WHERE ID_CUPOM = $2"),
                       {protocolo, qint64(idCupom)});
    } catch (const data::Exception &e) {
        throw edoc::EeDoc(
            QStringLiteral("Ocorreu o seguinte erro ao atualizar no banco de dados o XML de cancelamento: ") +
            e.Message());
    }
}

// Cancels an NF-e or NFC-e: checks the coupon's own situation, then leaves the transaction to
// CancelaEmTransacao and supplies only the step that asks the middleware and confirms the result.
void TServicosCupom::CancelarNFCe(double id_Cupom, const QString &chave_Acesso, const QString &Justificativa,
                                  TRichEdit *mmFita, const QString &UserName, TTipoEnvioNFCe TipoEnvio) {
    Trava l(trava_);
    const QString nome = Nome(TipoEnvio);
    RegistrarLogNFCe(kTracos, mmFita, id_Cupom);
    RegistrarLogNFCe(QStringLiteral("Cancelando ") + nome + QStringLiteral("..."), mmFita, id_Cupom);
    // The situation is read from the database now, not taken from the caller, whose screen may be
    // out of date. Only "A" goes on; otherwise nothing is recorded or requested.
    const DadosCupom cupom = LerCupom(id_Cupom);
    if (cupom.situacao != QStringLiteral("A")) {
        Aviso(QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica na "
                             "situação \"Autorizada\"!"));
        return;
    }
    // The lambda captures by reference, which holds because CancelaEmTransacao runs it before
    // returning.
    CancelaEmTransacao(id_Cupom, mmFita, Justificativa, UserName, nome, [&](QString &descricao) {
        const QString r = SolicitarCancelamentoNFCe(chave_Acesso, Justificativa, TipoEnvio);
        edoc::validaException(r, IdHTTP1.delimitador);
        descricao = LerRetornoCancelamentoNFCe(r).descricaoRetorno;
        // The reply to the request does not settle the matter: only a new consult answering "C"
        // does. For a kind that is neither NFC-e nor NF-e the record stays blank, so the step
        // returns false and the cancellation is rolled back.
        TRetornoManager consultado;
        if (TipoEnvio == teNFCE || TipoEnvio == TeNFE)
            ConsultarNFCePorChave(chave_Acesso, TipoEnvio, consultado, id_Cupom);
        if (consultado.situacao != QStringLiteral("C")) return false;
        // Written before returning true, so the protocol is committed together with the
        // cancellation.
        GravarProtocoloCancelamentoNFCe(consultado.protocoloCancelamento, id_Cupom);
        return true;
    });
}

// The cancellation is recorded first and kept only when the authority
// confirms it. The log row commits what is pending on the connection, so
// the lines inside come after the rollback or the commit.
void TServicosCupom::CancelaEmTransacao(double id_Cupom, TRichEdit *mmFita, const QString &Justificativa,
                                        const QString &UserName, const QString &nome,
                                        const std::function<bool(QString &)> &confirma) {
    // Shared by CancelarNFCe and CancelarCFe, which differ only in `confirma`. That function
    // returns true when the cancellation is confirmed and fills the description shown when it is
    // not.
    data::TDatabase *db = Pdv();
    // A transaction already open is joined, not nested, so the rollback below also drops whatever
    // the caller had pending in it.
    if (!db->InTransaction()) db->StartTransaction();
    bool abortar = false;
    try {
        // Checked before anything is written or requested, so a coupon of a closed till never
        // reaches the authority.
        if (CaixaFechado(id_Cupom)) throw edoc::EeDoc(QStringLiteral("Fechamento de caixa já realizado."));
        // The time is the server's, as text with day first: 5 March 2031 at 14:07:09 becomes
        // "05/03/2031 14:07:09".
        SetarNFCeCancelada(fDataServidor().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")), Justificativa, UserName,
                           id_Cupom);
        QString descricao;
        // A refusal is a normal outcome: the record is undone, the reason is logged in red and the
        // method returns without raising.
        if (!confirma(descricao)) {
            db->Rollback();
            RegistrarLogNFCe(QStringLiteral("   ") + descricao, mmFita, id_Cupom, clRed);
        } else {
            if (db->InTransaction()) db->Commit();
            RegistrarLogNFCe(QStringLiteral("   Evento Registrado e Vinculado a ") + nome + QStringLiteral("!"), mmFita,
                             id_Cupom, clGreen);
        }
    } catch (const data::Exception &e) {
        Erro(QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! ") + e.Message());
        if (db->InTransaction()) db->Rollback();
        RegistrarLogNFCe(QStringLiteral("   ") + e.Message(), mmFita, id_Cupom, clRed);
        // The abort waits until the closing line below is on the tape. It makes an error differ
        // from a refusal for the caller, who gets an exception only for the error.
        abortar = true;
    }
    RegistrarLogNFCe(kTracos, mmFita, id_Cupom);
    if (abortar) data::Abort();
}

// TeNFE fetches a PDF and opens it, whatever the print type. Other kinds follow the parameter
// FORMA_IMPRESSAO: "E" and "P" act only on a reprint ("R"), "L" prints on first issue and reprint
// alike, and any other value requests nothing and returns empty. The coupon id is not used.
QString TServicosCupom::ImprimirNFe_NFCeManagerEdoc(double, const QString &chave_acesso, TTipoEnvioNFCe TipoEnvio,
                                                    const QString &TipoImpressao) {
    Trava l(trava_);
    const QString chave = chave_acesso.trimmed();
    if (chave.isEmpty()) return {};
    try {
        if (TipoEnvio == TeNFE) {
            // With url=1 the middleware answers with an address, which BaixarPdf turns into a
            // local file.
            const QString r = IdHTTP1.Get(QStringLiteral("/ManagerAPIWeb/nfe/imprime?chavenota=") +
                                          edoc::CodificaURL(chave) + QStringLiteral("&url=1&ModoImpressao=PDF"));
            AbreArquivo(BaixarPdf(chave, r));
            return r;
        }
        const QString forma = Parametro("FORMA_IMPRESSAO");
        const bool reimpressao = TipoImpressao == QStringLiteral("R");
        if (forma == QStringLiteral("E") && reimpressao) {
            // With no printer configured the Impressora field is left out altogether rather than
            // sent blank.
            const QString impressora = Parametro("NFCE_IMPRESSORA");
            return IdHTTP1.Get(QStringLiteral("/ManagerAPIWeb/nfce/imprime?ChaveNota=") + edoc::CodificaURL(chave) +
                               QStringLiteral("&Url=0&ModoImpressao=impressora") +
                               (impressora.isEmpty() ? QString()
                                                     : QStringLiteral("&Impressora=") + edoc::CodificaURL(impressora)) +
                               QStringLiteral("&quantidade=1&TextoLivre=SEGUNDA%20VIA"));
        }
        if (forma == QStringLiteral("P") && reimpressao)
            return IdHTTP1.Post(QStringLiteral("/ManagerAPIWeb/printmanager"),
                                {{QStringLiteral("chave"), chave},
                                 {QStringLiteral("Visao"), QStringLiteral("TspdNFCe")},
                                 {QStringLiteral("sincronizadopm"), QStringLiteral("0")},
                                 {QStringLiteral("cnpj"), Parametro("CNPJ")},
                                 {QStringLiteral("grupo"), Parametro("EDOC_GRUPO")}});
        // Prints from the workstation: the PDF is downloaded and handed to the shell. Only a
        // reprint carries the "SEGUNDA VIA" text.
        if (forma == QStringLiteral("L")) {
            const QString r = IdHTTP1.Get(QStringLiteral("/ManagerAPIWeb/nfce/imprime?chavenota=") +
                                          edoc::CodificaURL(chave) + QStringLiteral("&url=1") +
                                          (reimpressao ? QStringLiteral("&TextoLivre=SEGUNDA%20VIA") : QString()));
            const QString arquivo = BaixarPdf(chave, r);
            if (!os::ImprimeNoShell(arquivo))
                throw edoc::EeDoc(QStringLiteral("Não foi possível imprimir o arquivo ") + arquivo);
            return r;
        }
        return {};
    } catch (const data::Exception &e) {
        throw data::Exception(e.Message());
    }
}

// Passes "R" so that the forms "E" and "P" print too; with any other type they would do nothing.
void TServicosCupom::ImprimirNFCe(const QString &chave_acesso, TRichEdit *) {
    ImprimirNFe_NFCeManagerEdoc(0, chave_acesso, teNFCE, QStringLiteral("R"));
}

// By now the SAT has answered for the coupon, so a printing problem must not look like a failed
// send: reading the document and printing it share one try, and an error ends as a red line on the
// tape.
void TServicosCupom::ImprimirExtratoCFe(const TNFCe &cupom, const TRetornoManager &resultado, TRichEdit *mmFita) {
    try {
        edoc::ImprimeExtratoCFe(edoc::LeExtratoCFe(cupom.NFCe, resultado));
        RegistrarLogNFCe(QStringLiteral("   Extrato do CF-e impresso."), mmFita, cupom.id_NFCe);
    } catch (const data::Exception &e) {
        RegistrarLogNFCe(QStringLiteral("   O extrato do CF-e não foi impresso: ") + e.Message(), mmFita, cupom.id_NFCe,
                         clRed);
    }
}

// Passing TeNFE takes the branch that opens the PDF, so FORMA_IMPRESSAO is never consulted and the
// "I" has no effect there.
void TServicosCupom::PreviewNFCe(const QString &chave_acesso, TRichEdit *mmFita) {
    Trava l(trava_);
    RegistrarLogNFCe(kTracos, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("  Gerando PDF..."), mmFita, 0);
    // the PDF of the NF-e print, opened in a window
    ImprimirNFe_NFCeManagerEdoc(0, chave_acesso, TeNFE, QStringLiteral("I"));
    RegistrarLogNFCe(kTracos, mmFita, 0);
}

void TServicosCupom::EnviarEmailNFCe(double, const QString &Emails, const QString &Chave_Acesso, TRichEdit *mmFita,
                                     TTipoEnvioNFCe TipoEnvio) {
    Trava l(trava_);
    // With no address nothing is logged or requested.
    if (Emails.trimmed().isEmpty()) return;
    RegistrarLogNFCe(kTracos, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("Enviando e-mail..."), mmFita, 0);
    QString r;
    try {
        r = SolicitarEmailNFCe(Emails, Chave_Acesso, TipoEnvio);
        edoc::validaException(r, IdHTTP1.delimitador);
    } catch (...) {
        RegistrarLogNFCe(QStringLiteral("   ") + r, mmFita, 0);
        RegistrarLogNFCe(QStringLiteral("   E-mail enviado para: ") + Emails, mmFita, 0);
        RegistrarLogNFCe(kTracos, mmFita, 0);
        throw;
    }
    RegistrarLogNFCe(QStringLiteral("   ") + r, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("   E-mail enviado para: ") + Emails, mmFita, 0);
    RegistrarLogNFCe(kTracos, mmFita, 0);
}

void TServicosCupom::CarregarMotivosContingenciaNFCe(TComboBox *Combo) {
    Trava l(trava_);
    if (!Combo) return;
    // Reasons come in one parameter separated by semicolons, and blank pieces are dropped: "Sem
    // internet; ;Falha" adds two entries. They are appended to what the combo already holds.
    for (const QString &m : Parametro("EDOC_MOTIVOS_CONTINGENCIA").split(QLatin1Char(';')))
        if (!m.trimmed().isEmpty()) Combo->Items()->Add(m.trimmed());
    // Leaves no reason selected, so the operator has to choose one.
    Combo->SetItemIndex(-1);
}

// Saves the coupon's XML as <key>.xml in the temporary path and offers to open it. BuscarXMLNFCe
// filters on authorised documents, so an empty result is an expected answer and is only logged.
void TServicosCupom::RecuperarXMLNFCe(const QString &chave_acesso, TRichEdit *mmFita, double id_Cupom,
                                      TTipoEnvioNFCe TipoEnvio) {
    Trava l(trava_);
    const QString chave = chave_acesso.trimmed();
    if (chave.isEmpty()) return;
    RegistrarLogNFCe(kTracos, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("Recuperando o xml..."), mmFita, 0);
    const QString xml = BuscarXMLNFCe(chave, TipoEnvio);
    if (!xml.trimmed().isEmpty()) {
        const QString arquivo = ArquivoTemporario(chave, QStringLiteral(".xml"));
        Grava(arquivo, xml.toUtf8());
        RegistrarLogNFCe(QStringLiteral("   Arquivo xml gerado em: ") + arquivo, mmFita, 0);
        // The id is a double; without the cast, QString::number would show 1234567 as 1.23457e+06.
        if (Pergunta(QStringLiteral("Deseja visualizar o arquivo XML referente ao cupom nº ") +
                     QString::number(qint64(id_Cupom)) + QLatin1Char('?')))
            AbreArquivo(arquivo);
    } else {
        RegistrarLogNFCe(QStringLiteral("  Não foi possível recuperar o xml."), mmFita, 0);
    }
    RegistrarLogNFCe(kTracos, mmFita, 0);
}

// SolicitarDescarteNFCe raises on an error reply, so the lines after it are logged only for an
// accepted discard. The coupon's row is not changed here; AtualizarSituacaoNFCe does that
// afterwards.
void TServicosCupom::DescartarNFCe(double id_cupom, const QString &chave_Acesso, TRichEdit *mmFita,
                                   TTipoEnvioNFCe TipoEnvio) {
    Trava l(trava_);
    RegistrarLogNFCe(kTracos, mmFita, id_cupom);
    RegistrarLogNFCe(QStringLiteral("   Descartando ") + Nome(TipoEnvio) + QStringLiteral("..."), mmFita, id_cupom);
    const QString r = SolicitarDescarteNFCe(chave_Acesso, TipoEnvio);
    RegistrarLogNFCe(QStringLiteral("   ") + r, mmFita, id_cupom);
    RegistrarLogNFCe(kTracos, mmFita, id_cupom);
}

TRetornoManager TServicosCupom::InutilizarNFCe(const QString &Serie, const QString &NotaIni, const QString &NotaFin,
                                               const QString &motivo, bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio) {
    Trava l(trava_);
    const QString r = SolicitarInutilizacaoNFCe(Serie, NotaIni, NotaFin, motivo, TipoEnvio);
    TRetornoManager resultado;
    LerRetornoInutilizacaoNFCe(r, resultado);
    resultado.retorno_completo = r;
    // The reply has been read into the result by this point. MostrarExcecao only decides whether
    // this further check runs; with false the caller has to judge the returned record.
    if (MostrarExcecao) ValidarRetornoInutilizacaoNFCe(r);
    return resultado;
}

// Applies a consulted state to the coupon: "A" authorises, "G" denies, "P" keeps it in processing,
// "D" discards the document and reopens the coupon. Any other state, "C" included, changes nothing
// here; ReenviarNFCe records a cancellation itself.
void TServicosCupom::AtualizarSituacaoNFCe(const TRetornoManager &r, TRichEdit *mmFita, TTipoEnvioNFCe TipoEnvio) {
    Trava l(trava_);
    const QString s = r.situacao;
    // The coupon is found by the id inside the answer, so a record without id_documento must not
    // be passed in.
    const double id = r.id_documento;
    if (s == QStringLiteral("A")) {
        SetarNFCeAutorizada(r);
    } else if (s == QStringLiteral("G")) {
        // A denied document also has an answer to keep, and SetarNFCeDenegada receives only the
        // id, so the data goes through SetarNFCeAutorizada first. The denial comes second so that
        // it is the last state set.
        SetarNFCeAutorizada(r);
        SetarNFCeDenegada(id);
    } else if (s == QStringLiteral("P")) {
        SetarNFCeProcessamento(id);
    } else if (s == QStringLiteral("D")) {
        // a failed discard raises before the coupon changes
        DescartarNFCe(id, r.chaveAcesso, mmFita, TipoEnvio);
        SetarNFCeDigitacao(id);
    }
    // registered, sent, received or not (yet) known: the middleware may hold
    // the document, so the coupon keeps its situation until a definite answer
}
