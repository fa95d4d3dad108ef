// The MDF-e tab of the manager: the selection and its checks, the batch send
// to the middleware, the resolve action, the reading of the replies and
// every change of a manifest's situation.
#include "edocs/manager/U_eDoc.h"

#include "edocs/core/ChaveAcesso.h"
#include "edocs/core/eDocRetornos.h"
#include "edocs/mdfe/U_MDFeTX2.h"
#include "frame/U_Rotinas_Banco.h"
#include "platform/ui/SelectDirectory.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <functional>

using namespace ui;

namespace {

data::TDatabase *Banco() {
    return data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
}

// One committed change of a manifest; a failure raises the text, a carriage
// return and the database's message.
void MudaMDFe(const QString &sql, const QVariantList &valores, const QString &erro) {
    // The commit closes the whole open transaction of the connection, not just this statement, so
    // anything still pending there is committed with it. On failure the rollback comes before the
    // raise, and the caller finds no transaction half done.
    data::TDatabase *db = Banco();
    try {
        db->Execute(sql, valores);
        db->Commit();
    } catch (const data::Exception &e) {
        if (db->InTransaction()) db->Rollback();
        throw edoc::EeDoc(erro + QLatin1Char('\r') + e.Message());
    }
}

// The same change inside the session's replication mode, which is left also
// when the change fails.
void MudaMDFeReplicando(const QString &sql, const QVariantList &valores, const QString &erro) {
    data::TDatabase *db = Banco();
    try {
        // The mode is switched on, the change made and the mode switched off before the commit. If
        // the change fails, the inner handler switches the mode off and passes the error on, and
        // the outer one rolls back and turns it into an EeDoc.
        db->Execute(QStringLiteral("SELECT pkg_rpl.enable_replication_mode()"));
        try {
            db->Execute(sql, valores);
        } catch (...) {
            db->TryExecute(QStringLiteral("SELECT pkg_rpl.disable_replication_mode()"));
            throw;
        }
        db->Execute(QStringLiteral("SELECT pkg_rpl.disable_replication_mode()"));
        db->Commit();
    } catch (const data::Exception &e) {
        if (db->InTransaction()) db->Rollback();
        // An empty `erro` gives the database's message alone, without a leading carriage return.
        throw edoc::EeDoc(erro.isEmpty() ? e.Message() : erro + QLatin1Char('\r') + e.Message());
    }
}

// The text of a reply line after its first delimiter (the line itself when
// there is none), and the column that opens a text.
QString DepoisDoPrimeiro(const QString &linha, const QString &delim) {
    // With "," as delimiter, "1,K,text" gives "K,text", and "text" comes back whole.
    const int i = delim.isEmpty() ? -1 : linha.indexOf(delim);
    return i < 0 ? linha : linha.mid(i + delim.size());
}
QString PrimeiraColuna(const QString &texto, const QString &delim) {
    // The guard matters because a search for an empty delimiter succeeds at position 0 and would
    // give an empty column. Without a delimiter the whole text is the column.
    const int i = delim.isEmpty() ? -1 : texto.indexOf(delim);
    return (i < 0 ? texto : texto.left(i)).trimmed();
}

// Letters a-z in upper case, every other character as it is.
QString MaiusculasAscii(const QString &s) {
    // The letters a to z lie 32 code points above A to Z, so 'a' (97) becomes 'A' (65). Accented
    // letters fall outside the range: "Situação" becomes "SITUAçãO".
    QString r = s;
    for (QChar &c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return r;
}

QStringList Linhas(const QString &texto) {
    // The three line endings may be mixed in one reply, and blank lines disappear, so callers
    // never see an empty line.
    static const QRegularExpression fim(QStringLiteral("\r\n|\n|\r"));
    return texto.split(fim, Qt::SkipEmptyParts);
}

} // namespace

QString TF_eDoc::CamposConsultaMDFe() {
    // The consult after a send and consultarMDFe both ask for this list, so their rows bring the
    // same columns in the same order. A change here affects the reading of both.
    return QStringLiteral(
        "nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nmdf,"
        "serie,nprotcanc,dtencerramento,nprotenc");
}

// ---------------------------------------------------------------- opening

void TF_eDoc::gerenciarMDFe() {
    // Shows the form for manifests only. The caller must have put the manifest keys in key list 16
    // beforehand, and of those only the ones with SITUACAO_FECHAMENTO 'F' are listed.
    for (TTabSheet *t :
         {TabSheetCTe, TabSheetNFSe, TabSheetPedido, TabSheetRomaneio, TabSheetNFe, TabSheetViagem})
        t->SetTabVisible(false);
    TabSheetMDFe->SetTabVisible(true);
    PageControl1->SetActivePage(TabSheetMDFe);
    for (TButton *b :
         {btnEncerra, btnPreview, btnExportaXML, btnMarcarTodos, btnDesmarcarTodos, btnInverterSelecao})
        b->SetVisible(true);
    for (TButton *b : {btnInutiliza, btnDocumentos, btnTermoCompromisso, btnRecibo, btnInserirCondutor})
        b->SetVisible(false);
    registrarAcoesMDFe();
    Q_MDFe.Close();
    // SEL is 1 in this query, so every manifest listed starts ticked, unlike the invoices and
    // CT-e, whose lists start with 0.
    Q_MDFe.SetSQLText(QStringLiteral(
        "SELECT 1 AS SEL, 'MDF' AS ESPECIE, M.ID_MDFE, M.MODELO_DOCUMENTO, M.SERIE, M.NUMERO_MDFE, "
        "M.CHAVE_ACESSO,\n"
        "       M.CODIGO_EMPRESA, M.EMITENTE_CNPJ, M.EMITENTE_NOME, M.SITUACAO_MDFE, M.FORMA_EMISSAO,\n"
        "       M.VEICULO1_PLACA, M.DATA_EMISSAO, M.TOTAL_VALOR_MERCADORIA_TRANSP, M.USUARIO_CRIACAO,\n"
        "       M.USUARIO_CANCELAMENTO, M.DATA_CANCELAMENTO, M.DATA_AUTORIZACAO, M.USUARIO_TRANSMISSAO,\n"
        "       M.SEQUENCIAL_ROMANEIO,\n"
        "       pkg_mdfe.descricao_situacao(M.SITUACAO_MDFE) AS DESCRICAO_SITUACAO,\n"
        "       pkg_mdfe.descricao_forma_emissao(M.FORMA_EMISSAO) AS MODO,\n"
        "       pkg_mdfe.descricao_tipo_emitente(M.TIPO_EMITENTE) AS DESCRICAO_TIPO_EMITENTE,\n"
        "       M.TOTAL_QUANTIDADE_CTE + M.TOTAL_QUANTIDADE_CT + M.TOTAL_QUANTIDADE_NFE + "
        "M.TOTAL_QUANTIDADE_NF\n"
        "         AS TOTAL_QUANTIDADE_DOC\n"
        "  FROM VORNA_FIS.V_MDFE M\n"
        " WHERE M.ID_MDFE IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN WHERE CHAVE = 16)\n"
        "   AND M.SITUACAO_FECHAMENTO = 'F'\n"
        " ORDER BY M.NUMERO_MDFE"));
    Q_MDFe.Open();
    // With nothing to manage the form is never shown, and the flag below stays as it was.
    if (Q_MDFe.IsEmpty()) {
        MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), mtWarning,
                   {mbOK});
        return;
    }
    // The flag is true only while the modal form runs. It is reset on the exception path too, or
    // the form would go on behaving as if manifests were being managed.
    gerenciandoMDFe_ = true;
    try {
        ShowModal();
    } catch (...) {
        gerenciandoMDFe_ = false;
        throw;
    }
    gerenciandoMDFe_ = false;
}

void TF_eDoc::prepararMDFe() {
    // The manager is configured from the CNPJ of the first manifest, in number order. If that
    // fails, the certificate check, the contingency reasons and the mode list are all skipped.
    Q_MDFe.First();
    if (!configurarManager(Q_MDFe.FieldByName(QStringLiteral("EMITENTE_CNPJ")).Value())) return;
    VerificaVencimentoCertificado(QStringLiteral("mdfe"));
    carregarMotivosContingencia(
        Q_Parametros.FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).AsString());
    // The order of the two items is a contract with formaEmissaoMDFe, which reads index 1 as
    // contingency and any other as normal.
    comboModo->Items()->Clear();
    comboModo->Items()->Add(QStringLiteral("Normal"));
    comboModo->Items()->Add(QStringLiteral("Contingência"));
    comboModo->SetItemIndex(0);
}

void TF_eDoc::Q_MDFeAfterOpen(data::TDataSet *DataSet) {
    if (data::TField *f = DataSet->FindField(QStringLiteral("TOTAL_VALOR_MERCADORIA_TRANSP")))
        f->DisplayFormat = QStringLiteral("#,0.00");
    if (data::TField *f = DataSet->FindField(QStringLiteral("TOTAL_QUANTIDADE_DOC")))
        f->DisplayFormat = QStringLiteral("#,0");
    // The set is emptied before SEL is looked for, so keys from an earlier opening never survive
    // into the new one.
    MDFeMarcadas.clear();
    if (!DataSet->FindField(QStringLiteral("SEL"))) return;
    // Since the query selects SEL as 1, each opening puts all the listed manifests back in the
    // set. Code that wants to keep a narrower selection has to copy the set before reopening.
    for (DataSet->First(); !DataSet->Eof(); DataSet->Next())
        if (DataSet->FieldByName(QStringLiteral("SEL")).AsInteger() == 1)
            MDFeMarcadas.insert(DataSet->FieldByName(QStringLiteral("ID_MDFE")).AsLargeInt());
    DataSet->First();
}

void TF_eDoc::criarGradeMDFe() {
    static const TColunaGrade colunas[] = {
        {"SEL", "", 24},
        {"MODELO_DOCUMENTO", "Modelo", 44},
        {"ESPECIE", "Esp", 36},
        {"SERIE", "Série", 40},
        {"NUMERO_MDFE", "Documento", 70},
        {"DESCRICAO_SITUACAO", "Situação", 90},
        {"MODO", "Modo", 80},
        {"DESCRICAO_TIPO_EMITENTE", "Tipo MDFe", 210},
        {"EMITENTE_NOME", "Emitente", 180},
        {"VEICULO1_PLACA", "Placa", 64},
        {"DATA_EMISSAO", "Emissão", 130},
        {"TOTAL_VALOR_MERCADORIA_TRANSP", "Valor Carga", 90},
        {"USUARIO_CRIACAO", "Usuário Criação", 100},
        {"TOTAL_QUANTIDADE_DOC", "Qtd Doc.", 60},
        {"USUARIO_CANCELAMENTO", "Usuário Cancelamento", 120},
        {"DATA_CANCELAMENTO", "Data Cancelamento", 130},
        {"CHAVE_ACESSO", "Chave Acesso", 300},
    };
    DBGridMDFe = criarGradeMarcada(QStringLiteral("DBGridMDFe"), TabSheetMDFe, DS_MDFe, Q_MDFe, MDFeMarcadas,
                                   QStringLiteral("ID_MDFE"), colunas, {});
    // This replaces the AfterOpen handler that criarGradeMarcada has just installed, so it must
    // come after that call. SEL gets no OnChange here, and a tick reaches MDFeMarcadas only when
    // its row is posted, which is why selecionarMDFe settles a pending edit first.
    Q_MDFe.AfterOpen = [this](data::TDataSet *d) { Q_MDFeAfterOpen(d); };
}

// The list is read again, which brings all ticks back to 1 and refreshes the situations shown.
// GravaSelecao then writes nothing for 1 and edits each row for 0.
void TF_eDoc::marcarTodosMDFe(int valor) {
    if (!Q_MDFe.Active()) return;
    Q_MDFe.Close();
    Q_MDFe.Open();
    GravaSelecao(Q_MDFe, QStringLiteral("ID_MDFE"), [valor](int, qint64) { return valor; });
}

void TF_eDoc::inverterSelecaoMDFe() {
    // The rows are not read again here, since the present ticks are the input: 1, 0, 1 becomes 0,
    // 1, 0.
    GravaSelecao(Q_MDFe, QStringLiteral("ID_MDFE"), [](int sel, qint64) { return sel == 1 ? 0 : 1; });
}

void TF_eDoc::registrarAcoesMDFe() {
    // Actions are stored by name and then by tab, so registering the manifest actions leaves those
    // of the other tabs alone, and registering twice merely replaces them. The names are converted
    // from UTF-8 because one of them is accented.
    const auto em = [this](const char *acao, Acao a) {
        Acoes[QString::fromUtf8(acao)][TabSheetMDFe] = std::move(a);
    };
    // The argument is evaluated first, so key list 1 and the selection query are already filled
    // when the send begins. The resolve below works the same way.
    em("Envia", [this] { enviarMDFe(selecionarMDFe()); });
    em("Resolve", [this] { resolverMDFe(selecionarMDFe()); });
    em("Cancela", [this] {
        data::TQuery &q = selecionarMDFe();
        if (!verificaSelecaoCancelamentoMDFe(q)) return;
        if (MessageDlg(QStringLiteral("Deseja realmente Cancelar esta(s) MDFe(s)?"), mtConfirmation,
                       {mbYes, mbNo}) != mrYes)
            return;
        // A copy is needed because reopening the list rebuilds MDFeMarcadas with every row ticked,
        // and the user's own ticks would be lost.
        const QSet<qint64> marcadas = MDFeMarcadas;
        try {
            gerenciaCancelamentoMDFe(q);
        } catch (const data::Exception &e) {
            reselecionarMDFe(marcadas);
            exibirLog(e.Message(), clRed);
        }
    });
    em("Reenvia Email", [this] {
        data::TQuery &q = selecionarMDFe();
        if (!verificaSelecaoReenviarEmailMDFe(q)) return;
        if (MessageDlg(QStringLiteral("Deseja reenviar o email da MDFe?"), mtConfirmation, {mbYes, mbNo}) !=
            mrYes)
            return;
        gerenciaReenvioEmailsMDFe(q);
    });
    em("Exporta XML", [this] { exportarXmlFacadeMDFe(); });
    em("Encerra", [this] { encerrarFacade(); });
    em("Preview", [this] { previewMDFe(); });
    em("Observação", [this] { btnObservacaoMDFeClick(nullptr); });
}

void TF_eDoc::exportarXmlFacadeMDFe() {
    // The checks and both questions come before the first export, so declining or closing the
    // folder dialog changes nothing. An error during the loop ends the export at that manifest,
    // and those already exported are not undone.
    data::TQuery &q = selecionarMDFe();
    if (!verificaSelecaoExportaXMLMDFe(q)) return;
    if (MessageDlg(QStringLiteral("Deseja realmente Exportar o XML?"), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    QString pasta;
    if (!SelectDirectory(QStringLiteral("Selecione a pasta"), QString(), pasta)) return;
    try {
        for (q.First(); !q.Eof(); q.Next())
            exportarXMLMDFe(q.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(), pasta);
    } catch (const data::Exception &e) {
        exibirLog(e.Message(), clRed);
    }
}

// ---------------------------------------------------------------- selection

bool TF_eDoc::abaMDFeAtiva() {
    // Both tests are needed, as the tab counts only while it is shown and is also the active page.
    return TabSheetMDFe->TabVisible() && PageControl1->ActivePage() == TabSheetMDFe;
}

data::TQuery &TF_eDoc::selecionarMDFe() {
    // a tick the grid still edits counts
    if (Q_MDFe.Active()) Q_MDFe.CheckBrowseMode();
    // Key list 1 is rewritten from the ticks, then the selected manifests are read from their
    // table and not from the grid, so their situation is the stored one. validarSelecaoMDFe counts
    // over the same key list, and therefore this must run before it. The returned query is a
    // shared member, reopened by each call.
    LimpaClausulaIn(1);
    for (qint64 id : MDFeMarcadas)
        InsereClausulaIn(1, id);
    Q_MDFeSelecionado.Close();
    Q_MDFeSelecionado.SetSQLText(QStringLiteral(
        "SELECT M.ID_MDFE, M.NUMERO_MDFE, M.SERIE, M.CHAVE_ACESSO, M.CODIGO_EMPRESA, M.SEQUENCIAL_ROMANEIO,\n"
        "       M.EMITENTE_CNPJ, M.SITUACAO_MDFE, M.FORMA_EMISSAO, M.NUMERO_PROTOCOLO, M.DATA_AUTORIZACAO,\n"
        "       M.DATA_ENCERRAMENTO, to_char(M.DATA_AUTORIZACAO, 'YYYY-MM-DD\"T\"HH24:MI:SS') AS "
        "DATA_HORA_EVENTO\n"
        "  FROM VORNA_FIS.MDFE M\n"
        " WHERE M.ID_MDFE IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN WHERE CHAVE = 1)\n"
        " ORDER BY M.NUMERO_MDFE"));
    Q_MDFeSelecionado.Open();
    return Q_MDFeSelecionado;
}

// Reopening the list changes MDFeMarcadas, so `ids` must be a copy of it and never the set itself.
// The callers take that copy before they start. An error is only logged.
void TF_eDoc::reselecionarMDFe(const QSet<qint64> &ids) {
    try {
        if (Q_MDFe.Active()) {
            Q_MDFe.Close();
            Q_MDFe.Open();
        }
        // This drops whatever is still uncommitted on the connection, so changes to a manifest
        // have to be committed before the list is reselected.
        if (Banco()->InTransaction()) Banco()->Rollback();
        // the ticks stay on the manifests the list still holds
        if (Q_MDFe.Active())
            GravaSelecao(Q_MDFe, QStringLiteral("ID_MDFE"), [&ids](int, qint64 id) { return ids.contains(id) ? 1 : 0; });
        else
            MDFeMarcadas = ids;
    } catch (const data::Exception &e) {
        exibirLog(e.Message(), clBlack);
    }
}

bool TF_eDoc::validarSelecaoMDFe(const QString &operacao) {
    // The checks do not stop at the first failure: each shows its own message, and any one of them
    // makes the result false.
    bool resultado = true;
    if (!Q_MDFeSelecionado.Active() || Q_MDFeSelecionado.IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Selecione um MDFe para prosseguir! "), mtWarning, {mbOK});
        resultado = false;
    }
    const bool envio = operacao == QStringLiteral("E");
    // Counts the selected manifests that are not in the situation required, D for a send and P for
    // anything else. One is enough to refuse the whole selection: with two in D and one in A, the
    // send counts 1 and does not go on.
    const int fora =
        Banco()
            ->ExecuteScalar(QStringLiteral("SELECT count(*) FROM VORNA_FIS.MDFE\n"
                                           " WHERE ID_MDFE IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN"
                                           " WHERE CHAVE = 1)\n"
                                           "   AND SITUACAO_MDFE <> $1"),
                            {envio ? QStringLiteral("D") : QStringLiteral("P")})
            .toInt();
    if (fora > 0) {
        MessageDlg(envio ? QStringLiteral("Atenção! Somente é permitido enviar MDFe em Digitação!\r"
                                          "Utilize o botão resolver caso tenha MDFe em Processamento.")
                         : QStringLiteral("Atenção! Somente é permitido resolver MDFe em Processamento!\r"
                                          "Utilize o botão enviar caso tenha MDFe em Digitação."),
                   mtWarning, {mbOK});
        resultado = false;
    }
    // The reason is demanded only for a send, because code 2 stores it with the manifest. A reason
    // made of blanks counts as missing.
    if (envio && formaEmissaoMDFe().codigo == 2 && motivoContingencia().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "), mtWarning,
                   {mbOK});
        resultado = false;
    }
    return resultado;
}

TFormaEmissao TF_eDoc::formaEmissaoMDFe() {
    TFormaEmissao f;
    // Only index 1 means contingency; a combo with nothing chosen has index -1 and gives normal.
    if (comboModo->ItemIndex() == 1) {
        f.codigo = 2;
        f.descricao = QStringLiteral("CONTINGENCIA");
    } else {
        f.codigo = 1;
        f.descricao = QStringLiteral("NORMAL");
    }
    return f;
}

// ---------------------------------------------------------------- send

void TF_eDoc::enviarMDFe(data::TQuery &query) {
    // The ticks are copied before anything can reopen the list, so both the success and the
    // failure path restore the same selection.
    const QSet<qint64> marcadas = MDFeMarcadas;
    if (query.Active() && !query.IsEmpty()) {
        // Only the load manifest of the first selected MDF-e, in number order, is checked for
        // invoices.
        query.First();
        const QVariant romaneio = query.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Value();
        // An invoice does not hold the send back when its situation is A, T or C, or when it is D
        // with emission form 2. One in D with form 1, or with no form, which COALESCE reads as 1,
        // does hold it back. One such row is enough, hence the LIMIT.
        const QVariant pendente = Banco()->ExecuteScalar(
            QStringLiteral("SELECT 1 FROM VORNA_MAT.NOTA_SAIDA S\n"
                           "  JOIN VORNA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL\n"
                           " WHERE S.SEQUENCIAL_ROMANEIO = $1\n"
                           "   AND N.SITUACAO NOT IN ('A', 'T', 'C')\n"
                           "   AND NOT (N.SITUACAO = 'D' AND COALESCE(N.FORMA_EMISSAO, 1) = 2)\n"
                           " LIMIT 1"),
            {romaneio});
        // An MDF-e without a load manifest has nothing to check, so a null SEQUENCIAL_ROMANEIO
        // passes.
        if (!romaneio.isNull() && pendente.isValid() && !pendente.isNull()) {
            MessageDlg(
                QStringLiteral("Atenção! Não foi possível transmitir MDFe: Documento ") +
                    query.FieldByName(QStringLiteral("NUMERO_MDFE")).AsString() +
                    QStringLiteral("\rPossui nota(s) em que a situação não está Autorizada, Cancelada ou "
                                   "Contingência."),
                mtWarning, {mbOK});
            return;
        }
    }
    if (!validarSelecaoMDFe(QStringLiteral("E"))) return;
    try {
        // The status consult comes before the progress text is cleared and before any manifest
        // changes. If it raises, the batch is never begun and the error goes to the log.
        if (!query.IsEmpty()) consultarStatusMDFe();
        RichProgresso->Clear();
        TRetornoManager retorno;
        enviarLoteMDFe(query, retorno);
        exibirLog(QString(), clBlack);
        reselecionarMDFe(marcadas);
    } catch (const data::Exception &e) {
        reselecionarMDFe(marcadas);
        exibirLog(e.Message(), clRed);
    }
}

double TF_eDoc::gerarNumeroLoteMDFe() {
    return ProximoSequencial(QStringLiteral("VORNA_FIS.SQ_MDFE_NUMERO_LOTE"));
}

void TF_eDoc::enviarLoteMDFe(data::TQuery &query, TRetornoManager &retorno) {
    QString automatico;
    // This test precedes any database change, so a refusal leaves every manifest as it was.
    consultarNumeroAutomatico(QStringLiteral("MDFE"), automatico);
    if (automatico == QStringLiteral("1"))
        throw edoc::EeDoc(
            QStringLiteral("Atenção! Operação não permitida!\n    O ducumento MDF-e está com numeração\n"
                           "      automática ativa no ManagerEdoc."));
    exibirLog(QStringLiteral("Montando lote de envio MDFe..."), clBlack);
    const double lote = gerarNumeroLoteMDFe();
    // The text starts with the format line and then takes the TX2 of each manifest, joined with CR
    // LF when it is posted.
    QStringList texto{QStringLiteral("Formato=tx2")};
    std::map<qint64, TMDFe> lotes;
    QMap<qint64, QString> numeros;
    // A manifest set in processing that never reached the middleware goes
    // back to entry when the batch fails before it is posted.
    QList<qint64> emProcessamento;
    try {
        // Every manifest goes through the same steps in order: completeness, emission form,
        // processing, TX2. The form is stored before the TX2 is built, and each step commits on
        // its own, so a later failure cannot be undone by a rollback and the handler below has to
        // put things back.
        for (query.First(); !query.Eof(); query.Next()) {
            TMDFe mdfe;
            mdfe.id_mdfe = query.FieldByName(QStringLiteral("ID_MDFE")).AsLargeInt();
            // an incomplete manifest is refused before anything is sent
            const QString faltas = edoc::TMDFeTX2::FaltasParaEnvio(mdfe.id_mdfe);
            // If the third of three manifests is incomplete, the first two are already committed
            // as P. The raise takes them back to entry through the handler, while the third was
            // never changed.
            if (!faltas.isEmpty()) throw edoc::EeDoc(faltas);
            setarFormaEmissaoMDFe(mdfe, motivoContingencia());
            // The key is noted before the update, so a manifest whose own change fails is covered
            // by the return to entry as well.
            emProcessamento << mdfe.id_mdfe;
            setarSituacaoMDFeProcessamento(double(mdfe.id_mdfe));
            montarTX2MDFe(mdfe, lote);
            texto << mdfe.MDFe;
            exibirLog(QStringLiteral("MDFe ") + query.FieldByName(QStringLiteral("NUMERO_MDFE")).AsString() +
                          QStringLiteral(" adicionado ao lote."),
                      clBlack);
            lotes[mdfe.id_mdfe] = mdfe;
            numeros[mdfe.id_mdfe] = query.FieldByName(QStringLiteral("NUMERO_MDFE")).AsString();
        }
        // the batch each manifest went in, for the consults and the audit
        if (!emProcessamento.isEmpty()) {
            QStringList ids;
            for (qint64 id : emProcessamento)
                ids << QString::number(id);
            // A single statement covers the batch: the keys 12 and 15 travel as the text "12,15",
            // which the database splits back into an array.
            MudaMDFe(QStringLiteral("UPDATE VORNA_FIS.MDFE SET NUMERO_LOTE = $1::numeric\n"
                                    " WHERE ID_MDFE = ANY(string_to_array($2, ',')::numeric[])"),
                     {qint64(lote), ids.join(QLatin1Char(','))},
                     QStringLiteral("Problemas ao gravar o lote do MDFe"));
        }
    } catch (const data::Exception &) {
        // Each manifest has its own try, so one that cannot be put back is logged and the others
        // are still handled. The original error is raised again afterwards.
        for (qint64 id : emProcessamento) {
            try {
                setarSituacaoMDFeDigitacao(double(id));
            } catch (const data::Exception &e) {
                exibirLog(e.Message(), clRed);
            }
        }
        throw;
    }
    if (!query.IsEmpty()) query.Last();
    // The last manifest in number order names the whole batch in the reply log.
    const QString numero =
        query.IsEmpty() ? QString() : query.FieldByName(QStringLiteral("NUMERO_MDFE")).AsString();

    exibirLog(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"), clBlack);
    // From here on, a failure no longer returns the manifests to entry. The middleware may have
    // taken the batch even when the reply is lost, so they stay in processing and are settled by
    // the resolve action.
    const QString resposta = IdHTTP1.Post(QStringLiteral("/ManagerAPIWeb/mdfe/envia"),
                                          {{QStringLiteral("arquivo"), texto.join(QStringLiteral("\r\n"))}});
    // The reply is recorded before it is validated, so an error reply is kept in the log too.
    Registra_Log_Retorno(QStringLiteral("F_eDoc"), QStringLiteral("insert"),
                         QStringLiteral("Retorno MDFE - ") + numero + QStringLiteral(" - ") +
                             resposta.left(1800).trimmed());
    validaException(resposta);

    const QString d = delimitador();
    QString resultado;
    for (const QString &linha : Linhas(resposta)) {
        // Lines of this kind open with the key, while the others carry one column before it. With
        // "," as delimiter, "K,999,text" is read from its start and "1,K,text" after the first
        // delimiter, and both give K.
        const bool semPrefixo = linha.contains(QStringLiteral("999")) ||
                                MaiusculasAscii(linha).contains(QStringLiteral("CONTINGÊNCIA"));
        const QString chave = PrimeiraColuna(semPrefixo ? linha : DepoisDoPrimeiro(linha, d), d);
        // only a key is consulted (a page or a message names no document)
        if (!edoc::TemFormatoDeChave(chave)) continue;
        QString consulta =
            IdHTTP1.Get(QStringLiteral("/ManagerAPIWeb/mdfe/consulta?Campos=") + CamposConsultaMDFe() +
                        QStringLiteral("&Filtro=chave=") + CodificaURL(chave));
        // The consult replies are gathered in one text and split into lines later, so without this
        // the last row of one would run into the first row of the next.
        if (!consulta.endsWith(QLatin1Char('\n'))) consulta += QLatin1Char('\n');
        resultado += consulta;
        Registra_Log_Retorno(QStringLiteral("F_eDoc"), QStringLiteral("insert"),
                             QStringLiteral("Consulta MDFE - ") + numero + QStringLiteral(" - ") +
                                 resultado.left(1800).trimmed());
    }

    QSet<qint64> respondidas;
    // The consult rows carry a column before the key, so it is dropped for each of them. Locate
    // also puts `query` on the manifest of that key, which the next line relies on to read its ID.
    for (const QString &linha : Linhas(resultado)) {
        const QString chave = PrimeiraColuna(DepoisDoPrimeiro(linha, d), d);
        if (chave.isEmpty() || !query.Locate(QStringLiteral("CHAVE_ACESSO"), chave)) continue;
        const qint64 id = query.FieldByName(QStringLiteral("ID_MDFE")).AsLargeInt();
        if (lotes.find(id) == lotes.end()) continue;
        // The manifest counts as answered before its row is processed. If processing fails it gets
        // that error in the log, and not also the closing message about a missing answer.
        respondidas << id;
        TMDFe &mdfe = lotes[id];
        mdfe.id_mdfe = id;
        try {
            processarRetornoManager(id, chave, retorno, false, mdfe.descricaoFormaEmissao, linha);
            // The false means a reply of D is not acted on here: after a send, such a manifest
            // stays in processing until it is resolved.
            setarSituacaoMDFe(retorno, false);
            exibirResultadoMDFe(retorno);
        } catch (const data::Exception &e) {
            // The emission form is stored again, and a failure of that is swallowed so that the
            // log shows the error that came first. The loop then goes on with the next row.
            try {
                setarFormaEmissaoMDFe(mdfe, motivoContingencia());
            } catch (const data::Exception &) {
            }
            exibirLog(e.Message(), clRed);
        }
    }
    // a manifest of the batch without a row of its own key stays in
    // processing: the log says what came back instead
    const QString volta = (resultado.trimmed().isEmpty() ? resposta : resultado).trimmed();
    // Manifests that were sent but not matched to a row are named one by one. The text quoted is
    // the consult rows if there are any, otherwise the raw reply, cut to 200 characters, or
    // "(vazia)" when both are blank.
    for (const auto &[id, mdfe] : lotes) {
        if (respondidas.contains(id)) continue;
        exibirLog(QStringLiteral("MDFe ") + numeros.value(id) +
                      QStringLiteral(": o Manager eDoc não retornou a situação deste documento; a MDFe continua em "
                                     "processamento (use o Resolver). Resposta: ") +
                      (volta.isEmpty() ? QStringLiteral("(vazia)") : volta.left(200)),
                  clRed);
    }
}

void TF_eDoc::setarFormaEmissaoMDFe(TMDFe &mdfe, const QString &motivo) {
    // The form comes from the mode chosen on screen, not from the manifest. In normal mode the
    // CASE expressions have no ELSE and so give null, which erases the date and reason of an
    // earlier contingency.
    const TFormaEmissao forma = formaEmissaoMDFe();
    data::TDatabase *db = Banco();
    try {
        // the contingency's date and reason go with the contingency form
        db->Execute(
            QStringLiteral(
                "UPDATE VORNA_FIS.MDFE SET FORMA_EMISSAO = $1::numeric,\n"
                "       CONTINGENCIA_DATA = CASE WHEN $1::numeric = 2 THEN vorna.data_servidor() END,\n"
                "       CONTINGENCIA_JUSTIFICATIVA = CASE WHEN $1::numeric = 2 THEN $2 END\n"
                " WHERE ID_MDFE = $3"),
            {int(forma.codigo), motivo, mdfe.id_mdfe});
        db->Commit();
    } catch (const data::Exception &e) {
        if (db->InTransaction()) db->Rollback();
        throw edoc::EeDoc(QStringLiteral("Problemas ao setar a forma de Emissão do MDFe! ") + e.Message());
    }
    // The description is set only after the commit, so it never names a form that was not stored.
    // The send passes it on when the reply is processed.
    mdfe.descricaoFormaEmissao = forma.descricao;
}

// ---------------------------------------------------------------- situations

void TF_eDoc::setarSituacaoMDFeProcessamento(double id_mdfe) {
    // Used both before the send and when a reply still says P, so USUARIO_TRANSMISSAO becomes the
    // database user who made the latest of these calls.
    MudaMDFe(
        QStringLiteral("UPDATE VORNA_FIS.MDFE SET SITUACAO_MDFE = 'P', USUARIO_TRANSMISSAO = trim(user)\n"
                       " WHERE ID_MDFE = $1"),
        {qint64(id_mdfe)}, QStringLiteral("Problemas ao setar a MDFe em processamento"));
}

void TF_eDoc::setarSituacaoMDFeAutorizado(const TRetornoManager &r) {
    // An empty date from the reply is stored as null, since NULLIF removes it before the
    // conversion. The text is read day first.
    MudaMDFe(
        QStringLiteral("UPDATE VORNA_FIS.MDFE SET SITUACAO_MDFE = 'A',\n"
                       "       DATA_AUTORIZACAO = to_timestamp(NULLIF($1, ''), 'DD/MM/YYYY HH24:MI:SS'),\n"
                       "       NUMERO_PROTOCOLO = $2\n"
                       " WHERE ID_MDFE = $3"),
        {r.dataAutorizacao, r.protocolo, qint64(r.id_documento)},
        QStringLiteral("Problemas ao setar a MDFe para Autorizada"));
}

void TF_eDoc::setarSituacaoMDFeDenegado(double id_mdfe) {
    // The empty last argument makes a failure show the database's message without a heading.
    MudaMDFeReplicando(QStringLiteral("UPDATE VORNA_FIS.MDFE SET SITUACAO_MDFE = 'G' WHERE ID_MDFE = $1"),
                       {qint64(id_mdfe)}, QString());
}

void TF_eDoc::setarSituacaoMDFeCancelado(double id_mdfe, const QString &chave_acesso) {
    // The middleware is asked before the database is touched. If the consult raises, the manifest
    // keeps its situation, but a failure to fetch the cancellation XML only leaves `xml` empty and
    // the cancellation is still recorded.
    TRetornoManager consulta;
    consultarMDFe(chave_acesso, consulta, id_mdfe);
    QString xml;
    buscarXMLCancelamentoMDFe(chave_acesso, xml);
    MudaMDFeReplicando(
        QStringLiteral("UPDATE VORNA_FIS.MDFE SET SITUACAO_MDFE = 'C', USUARIO_CANCELAMENTO = trim(user),\n"
                       "       XML_CANCELAMENTO = $1,\n"
                       "       DATA_CANCELAMENTO = to_timestamp(NULLIF($2, ''), 'DD/MM/YYYY HH24:MI:SS')\n"
                       " WHERE ID_MDFE = $3"),
        {xml, consulta.dataCancelamento, qint64(id_mdfe)},
        QStringLiteral("Problemas ao setar a MDFe Cancelado"));
}

void TF_eDoc::setarSituacaoMDFeDigitacao(double id_mdfe) {
    // The emission form goes back to 1, the normal code, together with the situation, so a
    // manifest that failed in contingency does not keep that form.
    MudaMDFe(
        QStringLiteral("UPDATE VORNA_FIS.MDFE SET SITUACAO_MDFE = 'D', FORMA_EMISSAO = 1 WHERE ID_MDFE = $1"),
        {qint64(id_mdfe)}, QStringLiteral("Problemas ao setar a MDFe em digitação"));
}

void TF_eDoc::setarSituacaoMDFeEncerrado(const TRetornoManager &r) {
    // Closing has its own protocol and date columns, so those of the authorization are left as
    // they are.
    MudaMDFe(
        QStringLiteral("UPDATE VORNA_FIS.MDFE SET SITUACAO_MDFE = 'E',\n"
                       "       DATA_ENCERRAMENTO = to_timestamp(NULLIF($1, ''), 'DD/MM/YYYY HH24:MI:SS'),\n"
                       "       NUMERO_PROTOCOLO_ENCERRAMENTO = $2, USUARIO_ENCERRAMENTO = trim(user)\n"
                       " WHERE ID_MDFE = $3"),
        {r.dataEncerramento, r.protocoloEncerramento, qint64(r.id_documento)},
        QStringLiteral("Problemas ao setar a MDFe para Encerrada"));
}

void TF_eDoc::setarSituacaoMDFe(const TRetornoManager &r, bool resolvendo) {
    // The XML is stored first, and a failed update raises before the situation changes. A
    // situation outside the ones below, or a D when not resolving, leaves the manifest's situation
    // as it was.
    gravarXMLMDFe(r);
    const double id = r.id_documento;
    if (r.situacao == QStringLiteral("E"))
        setarSituacaoMDFeEncerrado(r);
    else if (r.situacao == QStringLiteral("A"))
        setarSituacaoMDFeAutorizado(r);
    else if (r.situacao == QStringLiteral("G"))
        setarSituacaoMDFeDenegado(id);
    else if (r.situacao == QStringLiteral("C"))
        setarSituacaoMDFeCancelado(id, r.chaveAcesso);
    else if (r.situacao == QStringLiteral("P"))
        setarSituacaoMDFeProcessamento(id);
    else if (r.situacao == QStringLiteral("D") && resolvendo) {
        // a failed discard raises before the manifest changes
        descartarMDFe(r.chaveAcesso);
        setarSituacaoMDFeDigitacao(id);
    }
}

void TF_eDoc::gravarXMLMDFe(const TRetornoManager &r) {
    // The XML delivered with the reply is preferred, and the middleware is asked only when there
    // is none. A failure of that request counts as having no XML, so it does not stop the change
    // of situation that follows.
    QString xml = r.xmlDestinatario;
    if (xml.isEmpty()) {
        try {
            xml = IdHTTP1.Get(
                QStringLiteral(
                    "/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=xml&Visao=TspdMDFe&Filtro=chave=") +
                CodificaURL(r.chaveAcesso));
        } catch (const data::Exception &) {
            xml.clear();
        }
    }
    // an exception in place of the XML leaves the stored document as it is
    if (xml.isEmpty() || validaExceptionSemRetornarExcecao(xml)) return;
    MudaMDFe(QStringLiteral("UPDATE VORNA_FIS.MDFE SET ARQUIVO_MDFE = $1 WHERE ID_MDFE = $2"),
             {xml, qint64(r.id_documento)}, QStringLiteral("Problemas ao setar o XML no MDFe!"));
}

void TF_eDoc::buscarXMLCancelamentoMDFe(const QString &chave, QString &xml) {
    xml.clear();
    try {
        const QString r = IdHTTP1.Get(
            QStringLiteral("/ManagerAPIWeb/mdfe/"
                           "consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdMDFe&Filtro=chave=") +
            CodificaURL(chave));
        validaException(r);
        // The first nine characters of the reply are dropped, and the rest is cut just after the
        // closing tag, so text following the document is left out. Without that tag the remainder
        // is kept whole.
        const QString resto = r.mid(9);
        const QString fim = QStringLiteral("</procCancMDFe>");
        const int i = resto.indexOf(fim);
        xml = i < 0 ? resto : resto.left(i + fim.size());
    } catch (const data::Exception &) {
        // Any failure ends as an empty text and not as an error, so the caller goes on without the
        // XML.
        xml.clear();
    }
}

void TF_eDoc::descartarMDFe(const QString &chave) {
    try {
        const QString r = IdHTTP1.Post(QStringLiteral("/ManagerAPIWeb/mdfe/descarta"),
                                       {{QStringLiteral("chaveNota"), chave}});
        // A refusal inside the reply is raised just like a transport error, and both leave with
        // the same heading. setarSituacaoMDFe relies on this to keep the manifest from returning
        // to entry.
        validaException(r);
    } catch (const data::Exception &e) {
        throw edoc::EeDoc(QStringLiteral("Problemas ao descartar MDFe do Manager e-Doc!") + e.Message());
    }
}

void TF_eDoc::consultarMDFe(const QString &chave, TRetornoManager &retorno, double id_mdfe) {
    // Nothing is caught here, so a transport failure reaches the caller before `retorno` is filled
    // from a reply.
    const QString r =
        IdHTTP1.Get(QStringLiteral("/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=") + CamposConsultaMDFe() +
                    QStringLiteral("&Filtro=chave=") + CodificaURL(chave));
    // only a row of this key counts
    edoc::ConfereLinhaConsulta(r, chave, delimitador());
    edoc::interpretarRetornoConsultaDocumento(r, retorno, id_mdfe, delimitador(), true);
}

void TF_eDoc::exibirResultadoMDFe(const TRetornoManager &r) {
    const QString inicio = QStringLiteral("MDFe: ") + r.numero_documento + QStringLiteral(" : Resultado: ");
    // This case is tested first because a P normally shows in red further down. In contingency a
    // manifest still in processing is the expected outcome, so it is shown in green and without
    // the return code.
    if ((r.situacao == QStringLiteral("P") && r.descricaoFormaEmissao == QStringLiteral("CONTINGENCIA")) ||
        r.situacao == QStringLiteral("C")) {
        exibirLog(inicio + r.descricaoRetorno, clGreen);
        return;
    }
    // Situations not named below keep black.
    TColor cor = clBlack;
    if (r.situacao == QStringLiteral("P") || r.situacao == QStringLiteral("D") ||
        r.situacao == QStringLiteral("G"))
        cor = clRed;
    else if (r.situacao == QStringLiteral("A") || r.situacao == QStringLiteral("E"))
        cor = clGreen;
    exibirLog(inicio + r.codigoRetorno.trimmed() + QStringLiteral("  ") + r.descricaoRetorno, cor);
}

// ---------------------------------------------------------------- resolve

void TF_eDoc::resolverMDFe(data::TQuery &query) {
    const QSet<qint64> marcadas = MDFeMarcadas;
    RichProgresso->Clear();
    // The mode is tested before the selection, so in contingency the user sees only this message.
    if (formaEmissaoMDFe().codigo != 1) {
        MessageDlg(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"),
                   mtWarning, {mbOK});
        return;
    }
    if (!validarSelecaoMDFe(QStringLiteral("R"))) return;
    try {
        if (!query.IsEmpty()) consultarStatusMDFe();
        for (query.First(); !query.Eof(); query.Next()) {
            // A fresh structure for each manifest keeps the reply of one from showing up in the
            // next. Errors are caught inside the call, so one failing manifest does not stop the
            // others.
            TRetornoManager retorno;
            resolverDocumentoMDFe(query.FieldByName(QStringLiteral("ID_MDFE")).AsLargeInt(),
                                  query.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(), retorno);
            exibirLog(QString(), clBlack);
        }
        reselecionarMDFe(marcadas);
    } catch (const data::Exception &e) {
        reselecionarMDFe(marcadas);
        exibirLog(e.Message(), clRed);
    }
}

void TF_eDoc::resolverDocumentoMDFe(qint64 id_mdfe, const QString &chave, TRetornoManager &retorno) {
    try {
        exibirLog(QStringLiteral("Consultando MDFe ..."), clBlack);
        consultarMDFe(chave, retorno, double(id_mdfe));
        // The comparison ignores case: "Rejeitada" matches and is posted to the resolve address,
        // as is an empty situation. A manifest that is already A, for example, skips the request,
        // and its consulted situation is simply stored.
        const QString estado = retorno.situacao.toUpper();
        if (estado == QStringLiteral("P") || estado.isEmpty() || estado == QStringLiteral("REGISTRADA") ||
            estado == QStringLiteral("ENVIADA") || estado == QStringLiteral("REJEITADA")) {
            exibirLog(QStringLiteral("Setando parâmetros ..."), clBlack);
            exibirLog(QStringLiteral("Resolvendo MDFe..."), clBlack);
            try {
                const QString r = IdHTTP1.Post(QStringLiteral("/ManagerAPIWeb/mdfe/resolve"),
                                               {{QStringLiteral("chaveNota"), chave}});
                const QString numero =
                    Q_MDFe.Active() && !Q_MDFe.IsEmpty()
                        ? Q_MDFe.FieldByName(QStringLiteral("NUMERO_MDFE")).AsString()
                        : Q_MDFeSelecionado.FieldByName(QStringLiteral("NUMERO_MDFE")).AsString();
                Registra_Log_Retorno(QStringLiteral("F_eDoc"), QStringLiteral("insert"),
                                     QStringLiteral("Resolve MDFE - ") + numero + QStringLiteral(" - ") +
                                         r.left(1800).trimmed());
                // The reply has been logged by now, so it is kept even when this raises.
                validaException(r);
            } catch (const data::Exception &e) {
                // an error of the transport or of the middleware proves no
                // rejection: nothing is discarded, the manifest keeps its
                // situation unless the middleware holds no document of the key
                if (e.Message().contains(QStringLiteral("HandleNotFoundException")))
                    setarSituacaoMDFeDigitacao(double(id_mdfe));
                // The error goes on to the outer handler, which only logs it. setarSituacaoMDFe is
                // thus skipped, and no situation is stored from a reply that failed.
                throw;
            }
            // An empty row is passed because none has been read since the resolve, whereas the
            // send passes the consult row it already holds.
            processarRetornoManager(id_mdfe, chave, retorno, true, QString(), QString());
        } else if (retorno.descricaoRetorno.isEmpty()) {
            retorno.descricaoRetorno =
                QStringLiteral("MDFe Resolvido, faça as correções e transmita novamente");
        }
        exibirLog(QStringLiteral("Processando retorno..."), clBlack);
        // The true lets a reply of D discard the document in the middleware and return the
        // manifest to entry, which a send does not do.
        setarSituacaoMDFe(retorno, true);
        exibirResultadoMDFe(retorno);
    } catch (const data::Exception &e) {
        // The error ends here, so resolverMDFe goes on to the next manifest and restores the ticks
        // at the end.
        exibirLog(e.Message(), clRed);
    }
}
