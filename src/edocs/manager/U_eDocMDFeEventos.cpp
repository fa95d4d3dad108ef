// The MDF-e after authorisation: the cancellation, closing and driver events
// at the middleware, the e-mail resend, the XML export and the check of the
// observations' selection. Each event is one posted form whose values are
// encoded one by one, so a value holding "&" or "=" stays one field.
#include "edocs/manager/U_eDoc.h"

#include "edocs/core/eDocRetornos.h"
#include "edocs/manager/U_eDocDialogos.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_PesquisaGlobal5.h"
#include "platform/net/Middleware.h"

#include <QDateTime>
#include <QDir>
#include <QUrl>
#include <QRegularExpression>
#include <QSaveFile>

using namespace ui;

namespace {

// Looked up by its registered name on each call, so no pointer to the connection is kept here and
// nothing in these methods owns or frees it.
data::TDatabase *Banco() {
    return data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
}

// The event's date-time: the database time with the session's offset.
const char *const kDataHoraEvento = "to_char(vorna.data_servidor(), 'YYYY-MM-DD\"T\"HH24:MI:SS') ||\n"
                                    "       to_char(current_timestamp, 'TZH:TZM') AS DATA_HORA_EVENTO";

// The numbers of the selection's MDF-e whose situation is none of those given.
QString NumerosFora(data::TQuery &query, const QStringList &permitidas, int &contagem) {
    // Example with "A" and "E" permitted: rows 10 (A), 11 (D) and 12 (E) give "11" and a count of
    // 3. The count is what tells an empty selection from one in which every row is permitted,
    // since both return an empty text. The walk leaves the query past its last row, so a caller
    // that goes on to read fields has to call First() again.
    QStringList fora;
    contagem = 0;
    for (query.First(); !query.Eof(); query.Next()) {
        ++contagem;
        if (!permitidas.contains(query.FieldByName(QStringLiteral("SITUACAO_MDFE")).AsString()))
            fora << query.FieldByName(QStringLiteral("NUMERO_MDFE")).AsString();
    }
    return fora.join(QLatin1Char(','));
}

// The check of a selection for an action: the MDF-e in another situation
// are named in the refusal; an empty selection is refused as well.
bool SelecaoPermitida(data::TQuery &query, const QStringList &permitidas, const QString &antes,
                      const QString &depois) {
    // Shared by the cancellation, e-mail and export checks, which differ in the permitted
    // situations and in the words put around the list of numbers. It reports the refusal itself,
    // so a caller has just the result to test.
    int n = 0;
    const QString fora = NumerosFora(query, permitidas, n);
    if (!fora.isEmpty()) {
        MessageDlg(antes + fora + depois, mtWarning, {mbOK});
        return false;
    }
    // Reached with an empty list, which is also what an empty selection produces; the count
    // separates the two.
    if (n == 0) {
        MessageDlg(QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! "), mtWarning, {mbOK});
        return false;
    }
    return true;
}

// A transaction for one event unless the caller holds one.
void IniciaEvento(data::TDatabase *db) {
    // The test keeps a second StartTransaction from being issued when one is already open. The
    // event methods call this inside their try, so that a failure from here on goes through
    // DesfazEvento.
    if (!db->InTransaction()) db->StartTransaction();
}
void DesfazEvento(data::TDatabase *db) {
    // Does nothing when no transaction is open, so the catch blocks can call it whether the
    // failure came before the start, during the event or after the commit. When one is open it is
    // rolled back whole, whoever began it.
    if (db->InTransaction()) db->Rollback();
}

// A test of shape: the pattern takes the characters 0 to 9 and no check digit is computed. The
// export and the preview ask it before a key becomes part of a file name or a request. The
// expression is static, so it is compiled on the first call and reused.
bool ChaveValida(const QString &chave) {
    static const QRegularExpression re(QStringLiteral("^[0-9]{44}$"));
    return re.match(chave).hasMatch();
}

} // namespace

// ---------------------------------------------------------------- cancellation

bool TF_eDoc::verificaSelecaoCancelamentoMDFe(data::TQuery &query) {
    // "E" passes this check as well as "A", but cancelarMDFe reads the situation again from the
    // table and goes on with "A" alone.
    return SelecaoPermitida(query, {QStringLiteral("A"), QStringLiteral("E")},
                            QStringLiteral("Não é permitido o cancelamento da(s) MDFe(s) "),
                            QStringLiteral(" pois somente é permitido o cancelamento de MDFe Autorizadas! "));
}

// One justification is asked for and then used for every MDF-e of the query. The answer comes back
// through the member Cancelamento, not through the dialog, which is why the dialog can be freed
// before the answer is tested. Each MDF-e is committed by itself in cancelarMDFe: if the third of
// five throws, the first two stay as they were committed and the last two are not tried.
void TF_eDoc::gerenciaCancelamentoMDFe(data::TQuery &query) {
    // A copy, taken before the status consultation and the events, so that the user's marks can be
    // put back at the end whatever happens to the member meanwhile.
    const QSet<qint64> marcadas = MDFeMarcadas;
    auto *dialogo = new TF_eDocCancelamento(this, this);
    dialogo->MemoJustificativaCancelamento->Clear();
    // Reset before the dialog opens; otherwise a confirmation left from an earlier cancellation
    // would count as a yes when this dialog is merely closed.
    Cancelamento.cancelamento_nota = false;
    dialogo->ShowModal();
    dialogo->Free();
    if (!Cancelamento.cancelamento_nota) return;
    consultarStatusMDFe();
    for (query.First(); !query.Eof(); query.Next())
        cancelarMDFe(query.FieldByName(QStringLiteral("ID_MDFE")).AsFloat());
    reselecionarMDFe(marcadas);
}

// Reads the MDF-e afresh, posts the event and has validaRetornoCancelamentoMDFe record the result,
// all in one transaction. A situation other than "A" ends in a message and a plain return, so the
// caller's loop moves on to the next MDF-e; a failed request or a refused reply ends in an
// exception, which stops that loop.
void TF_eDoc::cancelarMDFe(double id_mdfe) {
    Q_CancelamentoMDFe.Close();
    Q_CancelamentoMDFe.SetSQLText(
        QStringLiteral("SELECT M.ID_MDFE, M.JUSTIFICATIVA_CANCELAMENTO, M.DATA_CANCELAMENTO, "
                       "M.SITUACAO_MDFE, M.CHAVE_ACESSO,\n"
                       "       M.EMITENTE_CNPJ AS CNPJ, COALESCE(M.DATA_CANCELAMENTO, vorna.data_servidor()) "
                       "AS DATA_CANCELAMENTO_MDFE,\n"
                       "       ") +
        QLatin1String(kDataHoraEvento) +
        QStringLiteral("\n"
                       "  FROM VORNA_FIS.MDFE M WHERE M.ID_MDFE = CAST(:ID_MDFE AS NUMERIC)"));
    // The id travels as a double and is bound as a whole number. A double holds whole numbers
    // exactly up to 2^53, so ids below that survive the conversion unchanged.
    Q_CancelamentoMDFe.ParamByName(QStringLiteral("ID_MDFE")).SetValue(qint64(id_mdfe));
    Q_CancelamentoMDFe.Open();
    if (Q_CancelamentoMDFe.FieldByName(QStringLiteral("SITUACAO_MDFE")).AsString() != QStringLiteral("A")) {
        MessageDlg(
            QStringLiteral("Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!"),
            mtWarning, {mbOK});
        return;
    }
    // in processing from the request on, until an accepted reply
    setarSituacaoMDFeProcessamento(id_mdfe);
    // Emptied before the request so that the text of a previous cancellation cannot be taken for
    // the answer to this one.
    retornoCancelamentoMDFe.clear();
    exibirLog(QStringLiteral("Configurando Cancelamento..."), clBlack);
    data::TDatabase *db = Banco();
    try {
        // Begun after the call that marks the MDF-e as in processing, so rolling back a
        // transaction started here does not reach back to that call.
        IniciaEvento(db);
        const QList<QPair<QString, QString>> campos = {
            {QStringLiteral("ChaveNota"),
             Q_CancelamentoMDFe.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString()},
            {QStringLiteral("Justificativa"), Cancelamento.justificativa},
            {QStringLiteral("DHEvento"),
             Q_CancelamentoMDFe.FieldByName(QStringLiteral("DATA_HORA_EVENTO")).AsString()}};
        exibirLog(QStringLiteral("Carregando dados Cancelamento..."), clBlack);
        exibirLog(QStringLiteral("Recebendo Retorno..."), clBlack);
        const QString r = IdHTTP1.Post(QStringLiteral("/ManagerAPIWeb/mdfe/cancela"), campos);
        // Comes before the reply is split into fields, so that an error text is not read as a
        // protocol number and a status.
        validaException(r);
        validaRetornoCancelamentoMDFe(r, id_mdfe);
        db->Commit();
    } catch (const data::Exception &e) {
        // The rollback comes first, then the error goes up as an EeDoc with the same message, the
        // type the event methods here use towards their callers.
        DesfazEvento(db);
        throw edoc::EeDoc(e.Message());
    }
}

// Splits the reply at the first two delimiters into protocol, status and text. With "|" standing
// for the delimiter, "P1|135|Registered" gives "P1", "135" and "Registered". Whatever follows the
// second delimiter stays in the text, further delimiters included. It has no transaction of its
// own: the UPDATE belongs to the one cancelarMDFe opens and commits, so the two have to be kept in
// step.
QString TF_eDoc::validaRetornoCancelamentoMDFe(const QString &retorno, double id_mdfe) {
    const QString d = delimitador();
    const QString linha = retorno.trimmed();
    // A missing delimiter gives -1. The whole reply is then taken as the protocol and the status
    // stays empty, which the comparison with "135" refuses, so such a reply never reaches the
    // UPDATE.
    const int i = linha.indexOf(d);
    const QString protocolo = i < 0 ? linha : linha.left(i);
    const QString resto1 = i < 0 ? QString() : linha.mid(i + d.size());
    const int j = resto1.indexOf(d);
    const QString status = (j < 0 ? resto1 : resto1.left(j)).trimmed();
    const QString texto = j < 0 ? QString() : resto1.mid(j + d.size());
    // Stored before the status is judged, so the member holds the text of a refused cancellation
    // as well as that of an accepted one.
    retornoCancelamentoMDFe = texto;
    if (status != QStringLiteral("135")) throw edoc::EeDoc(texto);
    // Protocol, justification, user and the situation "C" are written in one statement, so the row
    // cannot show a cancelled MDF-e without its protocol. The values are bound as parameters, so
    // quotes in the typed justification do not alter the SQL.
    Banco()->Execute(
        QStringLiteral("UPDATE VORNA_FIS.MDFE SET NUMERO_PROTOCOLO_CANCELAMENTO = $1,\n"
                       "       JUSTIFICATIVA_CANCELAMENTO = $2, USUARIO_CANCELAMENTO = trim(user),\n"
                       "       SITUACAO_MDFE = 'C'\n"
                       " WHERE ID_MDFE = $3"),
        {protocolo.trimmed(), Cancelamento.justificativa, qint64(id_mdfe)});
    exibirLog(QString(), clBlack);
    exibirLog(texto, clGreen);
    return status;
}

// ---------------------------------------------------------------- closing

void TF_eDoc::encerrarFacade() {
    // Runs the closing from the button's side: confirmation, locking of the buttons, the work and
    // the report of a failure. A data::Exception ends here as red lines in the log and is not
    // passed on, so the unlocking at the end is reached after success and after such a failure
    // alike.
    if (!abaMDFeAtiva()) return;
    if (MessageDlg(QStringLiteral("Deseja realmente Encerrar esta(s) MDFe(s)?"), mtConfirmation,
                   {mbYes, mbNo}) != mrYes)
        return;
    // Needed for the failure path: when an event throws, gerenciaEncerramentoMDFe leaves before
    // its own reselecionarMDFe, and the catch below restores the marks from this copy.
    const QSet<qint64> marcadas = MDFeMarcadas;
    RichProgresso->Clear();
    habilitarBotoesEdoc(false, false);
    try {
        gerenciaEncerramentoMDFe(selecionarMDFe());
    } catch (const data::Exception &e) {
        reselecionarMDFe(marcadas);
        exibirLog(QString(), clRed);
        exibirLog(e.Message(), clRed);
    }
    habilitarBotoesEdoc(true, true);
}

void TF_eDoc::gerenciaEncerramentoMDFe(data::TQuery &query) {
    const QSet<qint64> marcadas = MDFeMarcadas;
    // The stored states are brought up to date before the loop because encerrarMDFe decides by the
    // SITUACAO_MDFE it reads from the table.
    consultarStatusMDFe();
    for (query.First(); !query.Eof(); query.Next())
        encerrarMDFe(query.FieldByName(QStringLiteral("ID_MDFE")).AsFloat());
    reselecionarMDFe(marcadas);
}

namespace {

// Loads the event data of one MDF-e for both the closing and the driver event. The event's
// date-time comes as text such as "2024-03-10T14:05:09-03:00"; the closing date is the stored one
// or, when that is null, the database's current date, as "2024-03-10". Both callers pass the same
// member query, so each call replaces the row the previous one read.
void AbreEncerramento(data::TQuery &q, double id_mdfe) {
    q.Close();
    q.SetSQLText(
        QStringLiteral("SELECT M.ID_MDFE, M.DATA_ENCERRAMENTO, M.SITUACAO_MDFE, M.CHAVE_ACESSO, "
                       "M.EMITENTE_CNPJ AS CNPJ,\n"
                       "       ") +
        QLatin1String(kDataHoraEvento) +
        QStringLiteral(",\n"
                       "       to_char(COALESCE(M.DATA_ENCERRAMENTO, vorna.data_servidor()), 'YYYY-MM-DD') "
                       "AS DATA_ENCERRAMENTO_MDFE,\n"
                       "       M.NUMERO_PROTOCOLO, M.EMITENTE_UF_CODIGO_IBGE, M.EMITENTE_MUNICIPIO_CODIGO\n"
                       "  FROM VORNA_FIS.MDFE M WHERE M.ID_MDFE = CAST(:ID_MDFE AS NUMERIC)"));
    q.ParamByName(QStringLiteral("ID_MDFE")).SetValue(qint64(id_mdfe));
    q.Open();
}

} // namespace

// Posts the closing event and then asks the middleware for the state of the MDF-e, because the
// reply to the post is not what decides the stored situation. An MDF-e that is not in "A" is
// reported and skipped with a plain return, which lets the loop of gerenciaEncerramentoMDFe
// continue.
void TF_eDoc::encerrarMDFe(double id_mdfe) {
    AbreEncerramento(Q_EncerramentoMDFe, id_mdfe);
    data::TQuery &q = Q_EncerramentoMDFe;
    // Captures the query by reference and reads the field at the moment of the call, so it gives
    // the values of the row that is current then.
    const auto campo = [&q](const char *n) { return q.FieldByName(QString::fromLatin1(n)).AsString(); };
    if (campo("SITUACAO_MDFE") != QStringLiteral("A")) {
        MessageDlg(
            QStringLiteral("Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!"),
            mtWarning, {mbOK});
        return;
    }
    exibirLog(QStringLiteral("Configurando Encerramento..."), clBlack);
    data::TDatabase *db = Banco();
    // Held as a value of its own because it is used twice: in the event and, after the commit, in
    // the consultation.
    const QString chave = campo("CHAVE_ACESSO");
    try {
        IniciaEvento(db);
        // closed in the emitter's state and city
        const QList<QPair<QString, QString>> campos = {
            {QStringLiteral("ChaveNota"), chave},
            {QStringLiteral("DHEvento"), campo("DATA_HORA_EVENTO")},
            {QStringLiteral("NumProtocolo"), campo("NUMERO_PROTOCOLO")},
            {QStringLiteral("SequenciaEvento"), QStringLiteral("1")},
            {QStringLiteral("DataEncerramento"), campo("DATA_ENCERRAMENTO_MDFE")},
            {QStringLiteral("CodUfEncerramento"), campo("EMITENTE_UF_CODIGO_IBGE")},
            {QStringLiteral("CodMunicipioEncerramento"), campo("EMITENTE_MUNICIPIO_CODIGO")}};
        exibirLog(QStringLiteral("Carregando dados Encerramento..."), clBlack);
        exibirLog(QStringLiteral("Recebendo Retorno..."), clBlack);
        const QString r = IdHTTP1.Post(QStringLiteral("/ManagerAPIWeb/mdfe/encerra"), campos);
        validaException(r);
        exibirLog(r.trimmed(), clRed);
        exibirLog(QStringLiteral("Processando retorno..."), clBlack);
        // The transaction ends before the consultation, so an error while consulting does not undo
        // what was committed here. That error still goes through the catch below and is reported
        // as a failure of the closing.
        db->Commit();
        TRetornoManager retorno;
        consultarMDFe(chave, retorno, id_mdfe);
        // Only a consulted situation of "E" marks the MDF-e as closed. With another situation the
        // row is not changed from here, and the result is still shown.
        if (retorno.situacao == QStringLiteral("E")) setarSituacaoMDFeEncerrado(retorno);
        exibirResultadoMDFe(retorno);
    } catch (const data::Exception &e) {
        Application->MessageBox(
            QStringLiteral("Ocorreu um erro durante o Encerramento da MDFe.\r"
                           "Verifique a mensagem destacada em vermelho no campo \"Progresso\" !"),
            Caption(), MB_ICONERROR);
        DesfazEvento(db);
        // The message box points to the log, and the text itself gets there when encerrarFacade
        // catches this exception and writes it in red.
        throw edoc::EeDoc(e.Message());
    }
}

// ---------------------------------------------------------------- driver

void TF_eDoc::inserirCondutorMDFe(const QVariant &codigo) {
    // Sends the driver event for each selected MDF-e and stores the driver once the reply is
    // accepted. The driver is read once, before the loop, and that row serves all the MDF-e. Each
    // one has its own transaction: if the second of three fails, the first keeps its driver and
    // the third is not tried.
    if (codigo.isNull() || !codigo.isValid() || codigo.toString().trimmed().isEmpty()) return;
    Q_DadosCondutorMDFe.Close();
    Q_DadosCondutorMDFe.SetSQLText(QStringLiteral(
        "SELECT E.ID_ENTIDADE, regexp_replace(COALESCE(E.CPF_CNPJ, ''), '[^0-9]', '', 'g') AS CPF_CNPJ, "
        "E.NOME\n"
        "  FROM VORNA_RH.FUNCIONARIO F JOIN VORNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
        " WHERE F.CODIGO_FUNCIONARIO = CAST(:CODIGO AS NUMERIC)"));
    Q_DadosCondutorMDFe.ParamByName(QStringLiteral("CODIGO")).SetValue(codigo);
    Q_DadosCondutorMDFe.Open();
    exibirLog(QStringLiteral("Configurando a Inserção do Condutor..."), clBlack);
    // Checked before the selection is touched, so an unknown code starts no event and sends
    // nothing.
    if (Q_DadosCondutorMDFe.IsEmpty()) {
        exibirLog(QStringLiteral("Condutor ") + codigo.toString() + QStringLiteral("não localizado..."),
                  clRed);
        return;
    }
    data::TQuery &sel = selecionarMDFe();
    data::TDatabase *db = Banco();
    for (sel.First(); !sel.Eof(); sel.Next()) {
        // The first MDF-e not in "A" ends the whole run, not just its own turn; those handled
        // before it are already committed. The situation comes from the selection, not from a
        // fresh read as in the closing.
        if (sel.FieldByName(QStringLiteral("SITUACAO_MDFE")).AsString() != QStringLiteral("A")) {
            MessageDlg(QStringLiteral(
                           "Atenção! Somente é permitido inserir um novo condutor para uma MDFe na situação "
                           "\"Autorizada\"!"),
                       mtWarning, {mbOK});
            RichProgresso->Clear();
            return;
        }
        const double id = sel.FieldByName(QStringLiteral("ID_MDFE")).AsFloat();
        exibirLog(QStringLiteral("Configurando a Inserção do Condutor..."), clBlack);
        try {
            IniciaEvento(db);
            // Opened again for every MDF-e, because protocol number and event time belong to that
            // one; without this the second event would carry the protocol of the first.
            AbreEncerramento(Q_EncerramentoMDFe, id);
            const QList<QPair<QString, QString>> campos = {
                {QStringLiteral("ChaveNota"), sel.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString()},
                {QStringLiteral("DHEvento"),
                 Q_EncerramentoMDFe.FieldByName(QStringLiteral("DATA_HORA_EVENTO")).AsString()},
                {QStringLiteral("NumProtocolo"),
                 Q_EncerramentoMDFe.FieldByName(QStringLiteral("NUMERO_PROTOCOLO")).AsString()},
                {QStringLiteral("SequenciaEvento"), QStringLiteral("1")},
                {QStringLiteral("Documento"), QStringLiteral("ICO")},
                {QStringLiteral("NomeCondutor"),
                 Q_DadosCondutorMDFe.FieldByName(QStringLiteral("NOME")).AsString()},
                {QStringLiteral("CPFCondutor"),
                 Q_DadosCondutorMDFe.FieldByName(QStringLiteral("CPF_CNPJ")).AsString()}};
            exibirLog(QStringLiteral("Carregando dados Condutor..."), clBlack);
            exibirLog(QStringLiteral("Recebendo Retorno..."), clBlack);
            const QString r = IdHTTP1.Post(QStringLiteral("/ManagerAPIWeb/mdfe/inccond"), campos);
            validaException(r);
            // Stored after validaException and before the commit, so a refused event leaves no
            // driver row, and a failed INSERT is rolled back and reported like a failed event.
            gravarCondutorMDFe(Q_DadosCondutorMDFe, id);
            db->Commit();
        } catch (const data::Exception &e) {
            DesfazEvento(db);
            throw edoc::EeDoc(e.Message());
        }
    }
}

// Writes the driver from the current row of the query, which must therefore be open and not empty;
// inserirCondutorMDFe makes sure of that before its loop. The INSERT has no commit of its own and
// relies on the caller's.
void TF_eDoc::gravarCondutorMDFe(data::TQuery &condutor, double id_mdfe) {
    Banco()->Execute(
        QStringLiteral(
            "INSERT INTO VORNA_FIS.MDFE_MOTORISTA (ID_MDFE_MOTORISTA, ID_MDFE, ID_ENTIDADE, NOME, CPF)\n"
            "VALUES (nextval('vorna_fis.sq_mdfe_motorista'), $1, $2, $3, $4)"),
        {qint64(id_mdfe), condutor.FieldByName(QStringLiteral("ID_ENTIDADE")).Value(),
         condutor.FieldByName(QStringLiteral("NOME")).AsString(),
         condutor.FieldByName(QStringLiteral("CPF_CNPJ")).AsString()});
}

// ---------------------------------------------------------------- e-mail

bool TF_eDoc::verificaSelecaoReenviarEmailMDFe(data::TQuery &query) {
    return SelecaoPermitida(query, {QStringLiteral("A"), QStringLiteral("C")},
                            QStringLiteral("Para a(s) mdfe(s) "),
                            QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é "
                                           "permitido enviar e-mail de MDFes Autorizadas ou Canceladas! "));
}

void TF_eDoc::gerenciaReenvioEmailsMDFe(data::TQuery &query) {
    // A failure with one MDF-e does not stop the others: reenviarEmailMDFe catches it and logs it,
    // so the loop goes on.
    for (query.First(); !query.Eof(); query.Next())
        reenviarEmailMDFe(query.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(),
                          query.FieldByName(QStringLiteral("ID_MDFE")).AsLargeInt(),
                          query.FieldByName(QStringLiteral("NUMERO_MDFE")).AsString());
}

// Sends one message per address. The addresses come from four sources joined by UNION: the
// recipients of the linked CT-e, those of the linked invoices, those of documents linked to
// neither, and the emitter, found by the digits of its CNPJ. DISTINCT keeps an address that
// several of them share down to one message. With no address found the loop does not run and
// nothing is sent.
void TF_eDoc::reenviarEmailMDFe(const QString &chave, qint64 id_mdfe, const QString &numero) {
    exibirLog(QStringLiteral("Configurando envio de email..."), clBlack);
    exibirLog(QStringLiteral("Carregando parâmetros..."), clBlack);
    try {
        Q_MDFeEmail.Close();
        Q_MDFeEmail.SetSQLText(QStringLiteral(
            "SELECT DISTINCT EM.EMAIL FROM VORNA_VEN.ENTIDADE_EMAIL EM\n"
            " WHERE EM.TIPO_MAIL = 'FA' AND EM.ID_ENTIDADE IN (\n"
            "   SELECT C.DESTINATARIO_ID_ENTIDADE FROM VORNA_FIS.MDFE_DOCUMENTO D\n"
            "     JOIN VORNA_FIS.CTE C ON C.ID_CTE = D.ID_CTE WHERE D.ID_MDFE = CAST(:ID_MDFE AS NUMERIC)\n"
            "   UNION SELECT N.ID_ENTIDADE_DESTINO FROM VORNA_FIS.MDFE_DOCUMENTO D\n"
            "     JOIN VORNA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL\n"
            "    WHERE D.ID_MDFE = CAST(:ID_MDFE AS NUMERIC)\n"
            "   UNION SELECT D.DESTINATARIO_ID_ENTIDADE FROM VORNA_FIS.MDFE_DOCUMENTO D\n"
            "    WHERE D.ID_MDFE = CAST(:ID_MDFE AS NUMERIC) AND D.ID_CTE IS NULL AND D.ID_NOTA_FISCAL IS "
            "NULL\n"
            "   UNION SELECT E.ID_ENTIDADE FROM VORNA_FIS.MDFE M\n"
            "     JOIN VORNA_VEN.ENTIDADE E\n"
            "       ON regexp_replace(E.CPF_CNPJ, '[^0-9]', '', 'g') = M.EMITENTE_CNPJ\n"
            "    WHERE M.ID_MDFE = CAST(:ID_MDFE AS NUMERIC))\n"
            " ORDER BY EM.EMAIL"));
        Q_MDFeEmail.ParamByName(QStringLiteral("ID_MDFE")).SetValue(id_mdfe);
        Q_MDFeEmail.Open();
        for (Q_MDFeEmail.First(); !Q_MDFeEmail.Eof(); Q_MDFeEmail.Next()) {
            const QString email = Q_MDFeEmail.FieldByName(QStringLiteral("EMAIL")).AsString();
            const QList<QPair<QString, QString>> campos = {
                {QStringLiteral("EmailDestinatario"), email},
                {QStringLiteral("ChaveNota"), chave},
                {QStringLiteral("EmailCCo"), QString()},
                {QStringLiteral("EmailCC"), QString()},
                {QStringLiteral("Assunto"),
                 QStringLiteral("Envio de Manifesto Eletrônico de Documentos Fiscais")},
                {QStringLiteral("Texto"),
                 QStringLiteral(
                     "Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais")},
                {QStringLiteral("AnexaPDF"), QStringLiteral("1")}};
            exibirLog(QStringLiteral("Enviando email..."), clBlack);
            const QString r = IdHTTP1.Post(QStringLiteral("/ManagerAPIWeb/mdfe/email"), campos);
            exibirLog(QStringLiteral("Recuperando retorno..."), clBlack);
            // The try encloses the loop, so an exception here skips the remaining addresses of
            // this MDF-e. Messages already sent stay sent, and each has its green line in the log.
            validaException(r);
            exibirLog(r.trimmed() + QStringLiteral("! MDFe: ") + numero +
                          QStringLiteral(" ! Destinatário :") + email,
                      clGreen);
        }
    } catch (const data::Exception &e) {
        habilitarBotoesEdoc(true, true);
        exibirLog(e.Message(), clRed);
    }
}

// ---------------------------------------------------------------- XML export

bool TF_eDoc::verificaSelecaoExportaXMLMDFe(data::TQuery &query) {
    return SelecaoPermitida(query, {QStringLiteral("A"), QStringLiteral("C")},
                            QStringLiteral("O(s) MDFe(s) "),
                            QStringLiteral(" selecionado(s) não podem ser exportados! Somente é permitido "
                                           "exportar XML de MDFes Autorizados ou Cancelados! "));
}

void TF_eDoc::exportarXMLMDFe(const QString &chave, const QString &pasta) {
    try {
        // the key names the file: nothing but its 44 digits may reach the path
        if (!ChaveValida(chave)) throw edoc::EeDoc(QStringLiteral("Chave de acesso inválida: ") + chave);
        exibirLog(QStringLiteral("Recuperando XML"), clBlack);
        const QString r = IdHTTP1.Get(QStringLiteral("/ManagerAPIWeb/mdfe/xml?ChaveNota=") + chave);
        // Done before the file is opened, so that an error reply is not saved as if it were the
        // XML.
        validaException(r);
        // written under a temporary name and renamed once complete
        QSaveFile arquivo(QDir(pasta).filePath(chave + QStringLiteral(".xml")));
        // The steps run from left to right and stop at the first failure, so commit() is not
        // called after a failed write. Until commit() succeeds, a file already there under this
        // name keeps its old content.
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(r.toUtf8()) < 0 || !arquivo.commit())
            throw edoc::EeDoc(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo.fileName() +
                              QStringLiteral(": ") + arquivo.errorString());
    } catch (const data::Exception &e) {
        // Shown to the user and also passed on, with the same heading, so that a caller exporting
        // several keys can stop. The buttons are unlocked first because the throw leaves no later
        // chance here.
        const QString texto = QStringLiteral("Problemas ao exportar XML!\r") + e.Message();
        Application->MessageBox(texto, Caption(), MB_ICONERROR);
        habilitarBotoesEdoc(true, true);
        throw edoc::EeDoc(texto);
    }
}

// ---------------------------------------------------------------- observations

bool TF_eDoc::validarSelecaoObservacaoMDFe(data::TQuery &query) {
    // Unlike SelecaoPermitida, this one tests the empty selection first and does not name the
    // numbers in its refusal. One MDF-e outside "D" is enough to refuse the whole selection.
    int n = 0;
    const QString fora = NumerosFora(query, {QStringLiteral("D")}, n);
    if (n == 0) {
        MessageDlg(QStringLiteral("Selecione um mdfe para prosseguir!"), mtWarning, {mbOK});
        return false;
    }
    if (!fora.isEmpty()) {
        MessageDlg(QStringLiteral("Somente é permitido alterar observações de MDFe em digitaçao!"), mtWarning,
                   {mbOK});
        return false;
    }
    return true;
}

void TF_eDoc::btnObservacaoMDFeClick(TObject *) {
    data::TQuery &q = selecionarMDFe();
    if (!validarSelecaoObservacaoMDFe(q)) return;
    // The check has walked the query to its end, so it must go back before a field is read. The
    // dialog edits this first MDF-e alone, even when several are selected.
    q.First();
    auto *dialogo = CreateForm<TF_eDocObservacao>(this);
    try {
        dialogo->EditaMDFe(q.FieldByName(QStringLiteral("ID_MDFE")).AsLargeInt());
        dialogo->ShowModal();
    } catch (...) {
        // Frees the dialog when loading or showing it throws, then lets the same exception
        // continue; the normal path frees it below.
        dialogo->Free();
        throw;
    }
    dialogo->Free();
}

// ---------------------------------------------------------------- driver lookup

void TF_eDoc::pesquisarCondutor(QVariant &codigo) {
    // Cleared first, so a caller that passes in an old code gets a null value when the search form
    // does not exist. btnInserirCondutorClick takes a null or invalid value as "no driver chosen"
    // and stops.
    codigo = QVariant();
    if (!F_PesquisaGlobal5) return;
    codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT F.CODIGO_FUNCIONARIO AS \"Código\", E.CPF_CNPJ AS \"CPF\", E.NOME AS \"Nome\"\n"
                       "  FROM VORNA_RH.FUNCIONARIO F JOIN VORNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
                       " WHERE F.CODIGO_FUNCAO = (SELECT max(CODIGO_FUNCAO_MOTORISTA) FROM VORNA.CONFIG_VORNA)"),
        1, 2, 3, pgWordSearch, QStringLiteral("Código"));
}

void TF_eDoc::btnInserirCondutorClick(TObject *) {
    selecionarMDFe();
    QVariant codigo;
    pesquisarCondutor(codigo);
    if (codigo.isNull() || !codigo.isValid()) return;
    inserirCondutorMDFe(codigo);
}

// ---------------------------------------------------------------- preview

void TF_eDoc::baixarPdfMDFe(const QString &chave, const QString &arquivo) {
    // Two requests: the first returns the address of the printed document as text, the second
    // fetches the PDF from it. The key is put into the request as it stands, so the caller must
    // have checked it; previewMDFe does so with ChaveValida.
    const QString endereco =
        IdHTTP1
            .Get(QStringLiteral("/ManagerAPIWeb/mdfe/imprime?ChaveNota=") + chave + QStringLiteral("&Url=1"))
            .trimmed();
    // The reply is tested as a possible error text before it is used as an address.
    validaException(endereco);
    // only an address on the middleware's own host, and only a PDF
    const QByteArray pdf = IdHTTP1.BaixaPdf(endereco);
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf) < 0 || !f.commit())
        throw edoc::EeDoc(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo);
}

void TF_eDoc::previewMDFe() {
    // Downloads one PDF per printable MDF-e, joins them and opens the result. The buttons are
    // locked here, so each way out has to unlock them: the early return for an empty selection,
    // the catch for any exception, and the normal end.
    habilitarBotoesEdoc(false, false);
    try {
        data::TQuery &q = selecionarMDFe();
        if (q.IsEmpty()) {
            MessageDlg(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"), mtWarning, {mbOK});
            habilitarBotoesEdoc(true, true);
            return;
        }
        QStringList arquivos, fora;
        for (q.First(); !q.Eof(); q.Next()) {
            const QString situacao = q.FieldByName(QStringLiteral("SITUACAO_MDFE")).AsString();
            // a contingency MDF-e is printed whatever its state
            if (!QStringList{QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("C")}.contains(
                    situacao) &&
                q.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() == 1) {
                // Example: a row in "D" with FORMA_EMISSAO 1 is left out and named in the notice,
                // while a row in "D" with another FORMA_EMISSAO is downloaded. Being left out does
                // not stop the loop, but an invalid key below throws and ends the whole preview.
                fora << q.FieldByName(QStringLiteral("NUMERO_MDFE")).AsString();
                continue;
            }
            const QString chave = q.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString();
            if (!ChaveValida(chave)) throw edoc::EeDoc(QStringLiteral("Chave de acesso inválida: ") + chave);
            const QString arquivo = GetNomeDiretorioTemp() + chave + QStringLiteral(".pdf");
            baixarPdfMDFe(chave, arquivo);
            arquivos << arquivo;
        }
        const QString aviso =
            QStringLiteral("Os Documentos ") + fora.join(QStringLiteral(", ")) +
            QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou "
                           "Denegados!");
        // Every row has gone into one list or the other, or has thrown, so with a non-empty
        // selection an empty list of files means that the notice has numbers to name. When nothing
        // was left out, the text is built but not shown.
        if (arquivos.isEmpty())
            MessageDlg(aviso, mtWarning, {mbOK});
        else if (!fora.isEmpty())
            MessageDlg(aviso + QStringLiteral("\rOS outros Documentos Selecionados foram impressos!"),
                       mtWarning, {mbOK});
        if (!arquivos.isEmpty()) {
            QString caminho;
            JuntaPDF(arquivos,
                     QStringLiteral("MDFe") +
                         QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyhhmmss")) +
                         QStringLiteral(".pdf"),
                     caminho);
            // The path is the one JuntaPDF hands back through its last argument, not the bare file
            // name passed to it.
            AbreArquivo(caminho);
        }
    } catch (...) {
        habilitarBotoesEdoc(true, true);
        throw;
    }
    habilitarBotoesEdoc(true, true);
}

// ---------------------------------------------------------------- billing date

void TF_eDoc::validarDataFaturamento(const QString &DataFaturamento, const QString &DataNota,
                                     double CodigoEmpresa) {
    // Shows the reason and aborts. The checks below have no return after a refusal: they depend on
    // data::Abort() leaving the method, and without that a refused date would run on into the next
    // check.
    const auto recusa = [](const QString &texto) {
        MessageDlg(texto, mtError, {mbOK});
        data::Abort();
    };
    // compared as dates: as text "10/02/2024" would come after "09/03/2024"
    const QString formato = QStringLiteral("dd/MM/yyyy");
    const QDate faturamento = QDate::fromString(DataFaturamento.trimmed(), formato);
    const QDate nota = QDate::fromString(DataNota.trimmed(), formato);
    // Both texts must fit dd/MM/yyyy; "2024-03-10" or an empty text gives an invalid QDate and is
    // refused here, before the date is used in the query or compared.
    if (!faturamento.isValid()) recusa(QStringLiteral("Data de Faturamento inválida: ") + DataFaturamento);
    if (!nota.isValid()) recusa(QStringLiteral("Data da nota inválida: ") + DataNota);
    const QString situacao =
        Banco()
            ->ExecuteScalar(QStringLiteral("SELECT COALESCE(SITUACAO, '') FROM "
                                           "VORNA_FIS.CONTROLE_DATA_FATURAMENTO\n"
                                           " WHERE DATA_FATURAMENTO = $1::date AND CODIGO_EMPRESA = "
                                           "$2::numeric"),
                            {faturamento, qint64(CodigoEmpresa)})
            .toString();
    // A null SITUACAO becomes empty text through COALESCE, and a null or invalid QVariant converts
    // to empty text too, so a day without a usable state is treated like "P": not opened.
    if (situacao.isEmpty() || situacao == QStringLiteral("P"))
        recusa(QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta! "));
    if (situacao == QStringLiteral("F"))
        recusa(QStringLiteral("Operação não permitida! A Data de Faturamento escolhida está Fechada! "));
    // With this check and the next, only equal dates pass. For a billing date of 10/03/2024, a
    // note of 09/03/2024 is refused here and one of 11/03/2024 by the check below.
    if (nota < faturamento)
        recusa(QStringLiteral(
                   "Operação não permitida! A nota selecionada não pertence a mesma data de faturamento "
                   "escolhida na tela principal! (Data Saída Nota: ") +
               DataNota + QStringLiteral(" Data de Faturamento: ") + DataFaturamento + QStringLiteral(")"));
    if (nota > faturamento)
        recusa(QStringLiteral("A Data Movimento ") + DataNota +
               QStringLiteral(" maior que a Data do Faturamento ") + DataFaturamento);
}

// ---------------------------------------------------------------- CT-e and slaughter checks

int TF_eDoc::documentoEmitidoForaSistema(double IdCte) {
    // The flag belongs to the category, not to the CT-e itself. A null flag counts as 0 through
    // COALESCE, and toInt() also turns a null or invalid value into 0.
    return Banco()
        ->ExecuteScalar(
            QStringLiteral("SELECT COALESCE(K.DOCUMENTO_EMITIDO_FORA_SISTEMA, 0) FROM VORNA_FIS.CTE C\n"
                           "  JOIN VORNA_FIS.CATEGORIA_CTE K ON K.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE\n"
                           " WHERE C.ID_CTE = $1::numeric"),
            {qint64(IdCte)})
        .toInt();
}

bool TF_eDoc::apuracaoSifFechada(qint64 IdOrdemCompraGado) {
    // Goes from the purchase order through its settlements and their slaughter lots to the SIF
    // assessment of the same slaughter date. One closed assessment is enough: with three lots of
    // which one is closed, the result is true. Closed means a closing date is present and the
    // situation is not "A"; COALESCE lets a null situation count as closed, since a bare
    // comparison with null would drop that row. EXISTS returns a row even when nothing matches, so
    // an order without lots gives false.
    return Banco()
        ->ExecuteScalar(
            QStringLiteral(
                "SELECT EXISTS (SELECT 1 FROM VORNA_PEC.ACERTO A\n"
                "  JOIN VORNA_PEC.ACERTO_LOTE AL ON AL.ID_ACERTO = A.ID_ACERTO\n"
                "  JOIN VORNA_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = AL.ID_LOTE_ABATE\n"
                "  JOIN VORNA_PCP.SIGSIF_APURACAO_ABATE_LOTE SL ON SL.ID_LOTE_ABATE = L.ID_LOTE_ABATE\n"
                "  JOIN VORNA_PCP.SIGSIF_APURACAO_ABATE S\n"
                "    ON S.ID_SIGSIF_APURACAO_ABATE = SL.ID_SIGSIF_APURACAO_ABATE\n"
                "   AND S.DATA_ABATE = L.DATA\n"
                " WHERE A.ID_ORDEM_COMPRA_GADO = $1::numeric\n"
                "   AND S.FECHAMENTO_DATA IS NOT NULL AND COALESCE(S.SITUACAO, '') <> 'A')"),
            {IdOrdemCompraGado})
        .toBool();
}
