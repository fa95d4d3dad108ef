// What the manager's send, cancel, resolve and undo-billing flows start
// outside the fiscal documents: the selection's load manifests reported to the
// delivery-monitoring service (or withdrawn from it) and to the traceability
// service, the reclassification webhook, the retained ICMS-ST stock released
// when an invoice's billing is undone, and the order in which the flows run
// these and the receivables-financing steps.
#include "edocs/manager/U_eDoc.h"

#include "platform/data/Transacao.h"
#include "frame/U_Rotinas_Banco.h"
#include "integrations/registry/Webhooks_API_Reclassificacao.h"
#include "integrations/safetrace/U_IntegracaoSafeTrace.h"
#include "integrations/trips-soap/U_IntegracaoMonitoramento.h"

using namespace ui;

namespace {

// The connection is looked up by its registered name on each call instead of being kept, so this
// code holds no pointer that has to be refreshed.
data::TDatabase *Banco() {
    return data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
}

// A data::Exception carries its message as a QString, so that text is used unchanged. Other
// exceptions go through what() and are read in the local 8-bit encoding. Both the progress log and
// the webhook error build their text with this.
QString Texto(const std::exception &e) {
    const auto *d = dynamic_cast<const data::Exception *>(&e);
    return d ? d->Message() : QString::fromLocal8Bit(e.what());
}

// The load manifests of the invoices under key list 1, a transshipment load
// by its master; invoices pending ('G' or none) and issued ('I') counted over
// the manifest and the loads it is the master of.
const char *const kRomaneiosMonitoramento =
    "SELECT COALESCE(T.UTILIZA_SISTEMA_MONITORAMENTO, 0) AS UTILIZA_SISTEMA_MONITORAMENTO,\n"
    "       R.SEQUENCIAL_ROMANEIO, R.CODIGO_EMPRESA,\n"
    "       COALESCE(R.POSSUI_ROMANEIO_TRANSBORDO, 0) AS POSSUI_ROMANEIO_TRANSBORDO,\n"
    "       (SELECT COUNT(*) FROM VORNA_MAT.NOTA_SAIDA S\n"
    "         WHERE S.SEQUENCIAL_ROMANEIO IN (SELECT C.SEQUENCIAL_ROMANEIO FROM VORNA_VEN.ROMANEIO C\n"
    "                                          WHERE C.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    "                                             OR C.SEQUENCIAL_ROMANEIO_MESTRE = R.SEQUENCIAL_ROMANEIO)\n"
    "           AND (S.SITUACAO = 'G' OR S.SITUACAO IS NULL)) AS POSSUI_NOTA_PENDENTES,\n"
    "       (SELECT COUNT(*) FROM VORNA_MAT.NOTA_SAIDA S\n"
    "         WHERE S.SEQUENCIAL_ROMANEIO IN (SELECT C.SEQUENCIAL_ROMANEIO FROM VORNA_VEN.ROMANEIO C\n"
    "                                          WHERE C.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    "                                             OR C.SEQUENCIAL_ROMANEIO_MESTRE = R.SEQUENCIAL_ROMANEIO)\n"
    "           AND S.SITUACAO = 'I') AS POSSUI_NOTA_APROVADAS,\n"
    "       COALESCE(NULLIF(TRIM(R.STATUS_MONITORAMENTO), ''), 'P') AS STATUS_MONITORAMENTO,\n"
    "       R.PROTOCOLO_ENVIO_MONI\n"
    "  FROM (SELECT DISTINCT CASE WHEN M.TRANSBORDO_CARGA = 1 AND M.SEQUENCIAL_ROMANEIO_MESTRE IS NOT NULL\n"
    "                             THEN M.SEQUENCIAL_ROMANEIO_MESTRE ELSE M.SEQUENCIAL_ROMANEIO END AS "
    "ROMANEIO\n"
    "          FROM VORNA_NFE.NOTA_FISCAL N\n"
    "          JOIN VORNA_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
    "          JOIN VORNA_VEN.ROMANEIO M ON M.SEQUENCIAL_ROMANEIO = S.SEQUENCIAL_ROMANEIO\n"
    "         WHERE N.ID_NOTA_FISCAL IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN WHERE CHAVE = 1)) K\n"
    "  JOIN VORNA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = K.ROMANEIO\n"
    "  LEFT JOIN VORNA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
    " ORDER BY R.SEQUENCIAL_ROMANEIO";

// The distinct manifests of the selection's issued invoices of clients that
// take part in traceability.
const char *const kRomaneiosSafeTrace =
    "SELECT DISTINCT S.SEQUENCIAL_ROMANEIO\n"
    "  FROM VORNA_NFE.NOTA_FISCAL N\n"
    "  JOIN VORNA_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN VORNA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = S.CODIGO_CLIENTE\n"
    " WHERE N.ID_NOTA_FISCAL IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN WHERE CHAVE = 1)\n"
    "   AND S.SITUACAO = 'I' AND C.ATIVO_SAFE_TRACE = 1 AND S.SEQUENCIAL_ROMANEIO IS NOT NULL\n"
    " ORDER BY S.SEQUENCIAL_ROMANEIO";

// Closing first makes the query run again, so it sees the current contents of key list 1 and the
// current statuses rather than the rows of an earlier run. The constant is a default: SQL already
// set on the query is kept, and it must then return the columns that the callers read by name.
void Reabre(data::TQuery &q, const char *sql) {
    q.Close();
    if (q.SQLText().isEmpty()) q.SetSQLText(QString::fromLatin1(sql));
    q.Open();
}

// One manifest's call to the delivery-monitoring service with its opening
// lines (the blank one and the start) and its outcome: a protocol of 0 or less
// is the red "Erro: " and the message; else the success line (followed by the
// message when comMensagem) and the message, green. A failure of the call is
// logged and ends only this manifest.
void ChamadaMonitoramento(TRichEdit &log, qint64 romaneio, const QString &vazia, const QString &inicio,
                          const std::function<monitoramento::ResultadoMonitoramento()> &chamada,
                          const QString &sucesso, bool comMensagem) {
    // The try also covers the opening lines and the result lines, so an exception from any of them
    // ends up in the catch and the caller's loop moves on to its next manifest.
    try {
        monitoramento::ExibirLogMonitoramento(log, vazia, clBlack);
        monitoramento::ExibirLogMonitoramento(log, inicio, clBlack);
        const monitoramento::ResultadoMonitoramento r = chamada();
        // A refusal comes back as a result, not as an exception. A protocol of 0 with the message
        // "x" logs "Erro: x" in red, while a protocol of 812 goes on to the green lines.
        if (r.protocolo <= 0) {
            monitoramento::ExibirLogMonitoramento(log, QStringLiteral("Erro: ") + r.mensagem, clRed);
            return;
        }
        monitoramento::ExibirLogMonitoramento(log, comMensagem ? sucesso + r.mensagem : sucesso, clGreen);
        monitoramento::ExibirLogMonitoramento(log, r.mensagem, clGreen);
    } catch (const std::exception &e) {
        monitoramento::ExibirLogMonitoramento(
            log,
            QStringLiteral("Falha ao enviar o XML da Viagem Monitoramento do Romaneio: %1. Erro: %2")
                .arg(romaneio)
                .arg(Texto(e)),
            clRed);
    }
}

} // namespace

// ---------------------------------------------------------------- trip monitoring

void TF_eDoc::lerIntegracoesEmpresa(qint64 empresa) {
    // Sets the three company flags that the button and the after-send steps read later, so it has
    // to run again whenever the company changes. Each flag is a probe: a null scalar means no
    // parameter row matched. Layout 'R' sets the first flag and another layout sets the third. An
    // empty layout counts as another one, because COALESCE turns NULL into a blank; a bare NULL <>
    // 'R' would match nothing.
    const QList<QVariant> v = {empresa};
    utilizaSistemaMonitoramento =
        !Banco()
             ->ExecuteScalar(QStringLiteral("SELECT 1 FROM VORNA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = $1\n"
                                            "   AND UTILIZA_MONITORAMENTO_VIAGEM = 1\n"
                                            "   AND UPPER(LAYOUT_INTEGRACAO) = 'R'"),
                             v)
             .isNull();
    utilizaIntegracaoSafeTrace = !Banco()
                                      ->ExecuteScalar(QStringLiteral("SELECT 1 FROM VORNA_VEN.PARAMETROS\n"
                                                                     " WHERE CODIGO_EMPRESA = $1"
                                                                     " AND INTEGRA_SAFE_TRACE = 1"),
                                                      v)
                                      .isNull();
    // the trip monitoring of another layout goes through the trip-monitoring screen (Trafegus)
    utilizaMonitoramentoTrafegus =
        !Banco()
             ->ExecuteScalar(QStringLiteral("SELECT 1 FROM VORNA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = $1\n"
                                            "   AND UTILIZA_MONITORAMENTO_VIAGEM = 1\n"
                                            "   AND COALESCE(UPPER(LAYOUT_INTEGRACAO), ' ') <> 'R'"),
                             v)
             .isNull();
    // Either kind of trip monitoring is enough to enable the button. Traceability has no part in
    // it, as it runs from the after-send steps.
    if (BtnMonitoramento) BtnMonitoramento->SetEnabled(utilizaSistemaMonitoramento || utilizaMonitoramentoTrafegus);
}

void TF_eDoc::BtnMonitoramentoClick(TObject *) {
    // The state is tested here as well, so calling the handler from code while the button is
    // missing or disabled does nothing.
    if (!BtnMonitoramento || !BtnMonitoramento->Enabled()) return;
    if (MessageDlg(QStringLiteral("Confirma o envio do XML Viagem para Monitoramento?"), mtConfirmation,
                   {mbYes, mbNo}) != mrYes)
        return;
    // the ticked invoices of the visible tab are the selection
    if (PageControl1->ActivePage() == TabSheetRomaneio) {
        // Key lists are rows in a shared table told apart by CHAVE. Numbers left in list 1 by an
        // earlier action would otherwise join this selection and their manifests would be sent
        // too.
        LimpaClausulaIn(1);
        selecionarNotasRomaneio();
    } else {
        selecionarNFe();
    }
    // The two flags are tested independently, since a company may have parameter rows for both
    // layouts. Both paths start from key list 1, so the selection above has to be complete by now.
    if (utilizaSistemaMonitoramento) enviarXMLViagemRomaneios();
    if (utilizaMonitoramentoTrafegus) {
        // the manifests of the selected invoices
        LimpaClausulaIn(14);
        // An outgoing invoice is matched by either of its two links to the fiscal document.
        // DISTINCT keeps one row per manifest: three selected invoices on manifest 500 put 500 in
        // list 14 once. Invoices without a manifest are left out.
        Banco()->Execute(QStringLiteral(
            "INSERT INTO VORNA.CLAUSULA_IN (CHAVE, NUMERO)\n"
            "SELECT DISTINCT 14, S.SEQUENCIAL_ROMANEIO FROM VORNA_MAT.NOTA_SAIDA S\n"
            "  JOIN VORNA_NFE.NOTA_FISCAL N\n"
            "    ON N.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL OR N.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA\n"
            " WHERE N.ID_NOTA_FISCAL IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN WHERE CHAVE = 1)\n"
            "   AND S.SEQUENCIAL_ROMANEIO IS NOT NULL"));
        enviarMonitoramentoViagem();
    }
}

// Sends the trip of each manifest behind key list 1, which the caller must have filled. It shares
// its query object with the cancellation, so neither may run inside the other's loop.
void TF_eDoc::enviarXMLViagemRomaneios() {
    data::TQuery &q = Q_RomaneioEnvioXMLMonitoramento;
    Reabre(q, kRomaneiosMonitoramento);
    const qint64 empresa = EmpresaListaAtiva();
    for (q.First(); !q.Eof(); q.Next()) {
        // A manifest goes out when its carrier uses the monitoring, none of its invoices is
        // pending and its status is still 'P', which the SQL also gives for an empty status.
        // Pending invoices of a master's loads count against the master: if 500 is the master of
        // 501 and 502, one pending invoice in 502 holds 500 back.
        if (q.FieldByName(QStringLiteral("UTILIZA_SISTEMA_MONITORAMENTO")).AsInteger() != 1 ||
            q.FieldByName(QStringLiteral("POSSUI_NOTA_PENDENTES")).AsInteger() != 0 ||
            q.FieldByName(QStringLiteral("STATUS_MONITORAMENTO")).AsString() != QLatin1String("P"))
            continue;
        const qint64 romaneio = q.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsLargeInt();
        // The lambda captures by reference, which is sound because ChamadaMonitoramento runs it
        // before returning and does not keep it.
        ChamadaMonitoramento(
            *RichProgresso, romaneio, QStringLiteral(" "),
            QStringLiteral("Iniciando o envio do XML da Viagem... Romaneio: %1").arg(romaneio),
            [&] { return monitoramento::EnviarViagemMonitoramento(empresa, romaneio, true); },
            QStringLiteral("Envio do XML Concluído!"), false);
    }
}

// Mirror of the send over the same query: it takes manifests with status 'A' or 'M', where the
// send takes 'P', so one status never qualifies for both.
void TF_eDoc::cancelarIntegracaoViagemRomaneios() {
    data::TQuery &q = Q_RomaneioEnvioXMLMonitoramento;
    Reabre(q, kRomaneiosMonitoramento);
    const qint64 empresa = EmpresaListaAtiva();
    for (q.First(); !q.Eof(); q.Next()) {
        const QString status = q.FieldByName(QStringLiteral("STATUS_MONITORAMENTO")).AsString();
        // The trip is withdrawn once no invoice is pending and none is still issued. With three
        // invoices of which one is cancelled and two remain 'I', the count is 2 and the trip
        // stays; it qualifies when the last one leaves 'I'.
        if (q.FieldByName(QStringLiteral("UTILIZA_SISTEMA_MONITORAMENTO")).AsInteger() != 1 ||
            q.FieldByName(QStringLiteral("POSSUI_NOTA_PENDENTES")).AsInteger() != 0 ||
            (status != QLatin1String("A") && status != QLatin1String("M")) ||
            q.FieldByName(QStringLiteral("POSSUI_NOTA_APROVADAS")).AsInteger() != 0)
            continue;
        const qint64 romaneio = q.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsLargeInt();
        // The service is asked to cancel by the protocol stored on the manifest; the manifest
        // number goes along as text.
        const qint64 viagem = q.FieldByName(QStringLiteral("PROTOCOLO_ENVIO_MONI")).AsLargeInt();
        ChamadaMonitoramento(
            *RichProgresso, romaneio, QString(),
            QStringLiteral("Iniciando o cancelamento da Integração da Viagem..."),
            [&] {
                return monitoramento::CancelarViagemMonitoramento(viagem, QString::number(romaneio),
                                                                  QString(), empresa, true);
            },
            QStringLiteral("Integração Viagem Cancelada! "), true);
    }
}

// ---------------------------------------------------------------- traceability

void TF_eDoc::enviarXMLSafeTraceRomaneios() {
    // Uses its own query, so it does not disturb the monitoring rows. The SQL has already filtered
    // by client, status and manifest, so every row is sent without further tests.
    data::TQuery &q = Q_RomaneioXMLSafeTrace;
    Reabre(q, kRomaneiosSafeTrace);
    const qint64 empresa = EmpresaListaAtiva();
    for (q.First(); !q.Eof(); q.Next()) {
        const qint64 romaneio = q.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsLargeInt();
        // The try sits inside the loop so that one failing manifest does not stop the rest. The
        // green line is reached only when the sender returns without throwing.
        try {
            safetrace::ExibirLogSafeTrace(*RichProgresso, QStringLiteral(" "), clBlack);
            safetrace::ExibirLogSafeTrace(
                *RichProgresso,
                QStringLiteral("Iniciando o envio do XML da Safe Trace... Romaneio: %1").arg(romaneio),
                clBlack);
            QString xml;
            safetrace::EnviarRomaneioSafeTrace(xml, true, empresa, romaneio);
            safetrace::ExibirLogSafeTrace(*RichProgresso, QStringLiteral("Envio do XML Concluído!"), clGreen);
        } catch (const std::exception &) {
            // the sender recorded the failure on the manifest and wrote its notice
        }
    }
}

// ---------------------------------------------------------------- reclassification webhook

void TF_eDoc::enviarReclassificacaoWebhook(const QString &IdReclassificacao, const QString &Operacao) {
    // Unlike the monitoring calls, a failure here is passed on to the caller with a common prefix.
    // The caller's later steps are therefore skipped unless it catches the exception.
    try {
        bool numero = false;
        // The number is needed just for the item check; the webhook receives the original text.
        // Text that is not a number, such as "12a", is checked as manifest 0.
        qint64 romaneio = IdReclassificacao.trimmed().toLongLong(&numero);
        if (!numero) romaneio = 0;
        // Both conditions end quietly, without an error: a manifest without such an item has
        // nothing to report, and a missing API resource means the webhook is not set up. The
        // resource is not looked up when the first test already fails.
        if (!RomaneioPossuiItemEFD(romaneio) ||
            !RecursoAPIConfigurado(QStringLiteral("QuorvaneWebhooks"), QStringLiteral("Reclassificacao")))
            return;
        integracoes::TReclassificacao webhook;
        const QString retorno = webhook.Post_Reclassificacao(IdReclassificacao, Operacao,
                                                             QStringLiteral("FAT"), QStringLiteral("N"));
        // Any reply other than "OK" is the error text. It is thrown into the catch just below, so
        // a reply of "Timeout" reaches the caller with the same prefix as a failed call.
        if (retorno != QLatin1String("OK")) throw data::Exception(retorno);
    } catch (const std::exception &e) {
        throw data::Exception(QStringLiteral("Erro ao comunicar com o WebHooks \r") + Texto(e));
    }
}

// ---------------------------------------------------------------- retained ICMS-ST

void TF_eDoc::atualizarSaldoIcmsStRetido(const QString &SequencialNotaSaida) {
    // Must run while the invoice's control rows still exist, since they tell which incoming items
    // to release. Text that is not a number ends the method with nothing changed.
    bool numero = false;
    const qint64 nota = SequencialNotaSaida.trimmed().toLongLong(&numero);
    if (!numero) return;
    data::TQuery linhas;
    linhas.SetSQLText(
        QStringLiteral("SELECT C.SEQUENCIAL_NOTA_ENTRADA, C.CODIGO_MATERIAL\n"
                       "  FROM VORNA_VEN.CONTROLE_ICMSST_RETIDO C\n"
                       " WHERE C.SEQUENCIAL_NOTA_SAIDA = CAST(:nota AS NUMERIC)\n"
                       "   AND EXISTS (SELECT 1 FROM VORNA_MAT.ITEM_ENTRADA I\n"
                       "                WHERE I.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA\n"
                       "                  AND I.CODIGO_MATERIAL = C.CODIGO_MATERIAL)\n"
                       " ORDER BY C.ID_CONTROLE_ICMSST_RETIDO"));
    linhas.ParamByName(QStringLiteral("nota")).SetValue(nota);
    linhas.Open();
    linhas.First();
    // No rows means nothing to release. The test leaves the query on its first row, which is where
    // the loop below starts.
    if (linhas.Eof() || linhas.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsLargeInt() <= 0)
        return;
    // per incoming item: what the other invoices leave of its quantity goes to
    // the first of their rows, read and written under the rows' lock
    const QString libera =
        QStringLiteral("WITH OUTRAS AS (\n"
                       "  SELECT C.ID_CONTROLE_ICMSST_RETIDO AS ID, C.UNIDADES_UTILIZADAS\n"
                       "    FROM VORNA_VEN.CONTROLE_ICMSST_RETIDO C\n"
                       "   WHERE C.SEQUENCIAL_NOTA_ENTRADA = $1 AND C.CODIGO_MATERIAL = $2\n"
                       "     AND C.SEQUENCIAL_NOTA_SAIDA IS DISTINCT FROM $3\n"
                       "   FOR UPDATE),\n"
                       "SALDO AS (\n"
                       "  SELECT MIN(O.ID) AS PRIMEIRO,\n"
                       "         (SELECT SUM(I.QUANTIDADE) FROM VORNA_MAT.ITEM_ENTRADA I\n"
                       "           WHERE I.SEQUENCIAL_NOTA_ENTRADA = $1 AND I.CODIGO_MATERIAL = $2)\n"
                       "         - COALESCE(SUM(O.UNIDADES_UTILIZADAS), 0) AS RESTANTE\n"
                       "    FROM OUTRAS O)\n"
                       "UPDATE VORNA_VEN.CONTROLE_ICMSST_RETIDO C SET UNIDADES_DISPONIVEIS = S.RESTANTE\n"
                       "  FROM SALDO S\n"
                       " WHERE C.ID_CONTROLE_ICMSST_RETIDO = S.PRIMEIRO AND S.RESTANTE > 0");
    // The remainder is computed afresh and set, not added. With 100 units received and other
    // invoices using 30 and 20, the other row with the lowest ID gets 50 available units. Two rows
    // for the same item therefore just write the same value twice. With no other rows MIN gives
    // NULL and nothing is updated; the same holds when the remainder is 0 or less.
    for (; !linhas.Eof(); linhas.Next())
        Banco()->Execute(libera, {linhas.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsLargeInt(),
                                  linhas.FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsLargeInt(), nota});
}

// Removes every control row of the invoice, whatever its incoming item. Finding none is not an
// error.
void TF_eDoc::excluirControleIcmsStRetido(qint64 SequencialNotaSaida) {
    Banco()->Execute(
        QStringLiteral("DELETE FROM VORNA_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = $1"),
        {SequencialNotaSaida});
}

// ---------------------------------------------------------------- the flows' order

void TF_eDoc::integracoesAntesEnvioNFe() {
    // Pre-authorisations are checked on the manifest tab alone. Nothing is caught here, so an
    // exception raised by the check reaches the send flow.
    if (PageControl1->ActivePage() == TabSheetRomaneio) supplierPayValidarPreAutorizacoes();
}

void TF_eDoc::integracoesAposEnvioNFe() {
    // The financing steps come first and are tied to the manifest tab, while the two sends below
    // depend on the company flags on either tab. An exception from financing would skip those
    // sends, as nothing catches it here.
    if (PageControl1->ActivePage() == TabSheetRomaneio) {
        supplierPayEnviarFaturamento();
        supplierPaySolicitarBoletos();
    }
    // Both sends read key list 1 again, so the selection must still be there after the invoices
    // were sent. They also read the invoice statuses at this point, so the results have to be
    // stored before this runs.
    if (utilizaSistemaMonitoramento) enviarXMLViagemRomaneios();
    if (utilizaIntegracaoSafeTrace) enviarXMLSafeTraceRomaneios();
}

void TF_eDoc::integracoesCancelamentoNota(qint64 IdNotaFiscal) {
    supplierPayCancelarNota(IdNotaFiscal);
}

// No company flag is tested here; the carrier, status and invoice tests inside the call decide
// which manifests are withdrawn. It belongs after the cancellations, because an invoice still
// counted as issued keeps its trip alive.
void TF_eDoc::integracoesAposCancelamento() {
    cancelarIntegracaoViagemRomaneios();
}

void TF_eDoc::integracoesAposResolucao(const QList<qint64> &NotasResolvidas) {
    // All cancellations are made before billing is sent and the boletos are requested. Those two
    // steps run even for an empty list and on either tab, unlike after a send.
    for (qint64 id : NotasResolvidas)
        supplierPayCancelarNota(id);
    supplierPayEnviarFaturamento();
    supplierPaySolicitarBoletos();
}

void TF_eDoc::integracoesDesfazerRomaneio(qint64 SequencialRomaneio) {
    // The number is turned into text here and parsed back by the webhook method, so the fallback
    // to manifest 0 cannot apply on this path.
    enviarReclassificacaoWebhook(QString::number(SequencialRomaneio), QStringLiteral("D"));
}

void TF_eDoc::integracoesDesfazerNota(qint64 SequencialNotaSaida) {
    // Most of the work is avoided for an invoice without control rows: one row is enough to know,
    // and no transaction or savepoint is opened.
    if (Banco()
            ->ExecuteScalar(QStringLiteral("SELECT 1 FROM VORNA_VEN.CONTROLE_ICMSST_RETIDO"
                                           " WHERE SEQUENCIAL_NOTA_SAIDA = $1 LIMIT 1"),
                            {SequencialNotaSaida})
            .isNull())
        return;
    // the release and the deletion stand or fall with the undo
    data::EmTransacaoOuSavepoint(Banco(), QStringLiteral("icmsst_retido"), [&] {
        // The release has to precede the deletion. In the opposite order it would find no rows for
        // the invoice, return early, and leave the units unavailable to the other invoices.
        atualizarSaldoIcmsStRetido(QString::number(SequencialNotaSaida));
        excluirControleIcmsStRetido(SequencialNotaSaida);
    });
}
