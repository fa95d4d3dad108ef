// The manager's services around the load manifest and the trip: the e-mail
// notices to the carrier, the trip-monitoring send, the export of the
// manifest's invoices, the MDF-e of a manifest or trip, the check of a
// document in an active MDF-e and the collection guides of a cattle purchase.
#include "edocs/manager/U_eDoc.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "integrations/tripmonitor/U_IntegracaoMonitoramentoViagens.h"

#include <QRegularExpression>

#include <map>

using namespace ui;

namespace {

data::TDatabase *Banco() { return data::TDatabase::FindDatabase(QStringLiteral("Data_Base")); }

const QString kCrLf = QStringLiteral("\r\n");

// Every placeholder of the text (in any letter case) replaced by its value in
// one pass: a value is never read for placeholders.
QString Substitui(const QString &texto, const std::map<QString, QString> &valores) {
    // A placeholder is made of letters and underscores only, and the match is turned to lower case
    // before the lookup. The keys of the map must therefore be lower case and include the angle
    // brackets.
    static const QRegularExpression marcador(QStringLiteral("<[a-z_]+>"),
                                             QRegularExpression::CaseInsensitiveOption);
    QString saida;
    qsizetype desde = 0;
    for (auto it = marcador.globalMatch(texto); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const auto v = valores.find(m.captured().toLower());
        // An unknown marker such as <br> stays in the text: desde does not move, so the marker is
        // copied along with the next piece.
        if (v == valores.end()) continue;
        // desde is the end of the last marker replaced. In "Placa <PLACA_VEICULO>!" with the value
        // ABC, the marker runs from 6 to 21: "Placa " and ABC are added, desde becomes 21 and the
        // "!" follows at the return.
        saida += texto.mid(desde, m.capturedStart() - desde) + v->second;
        desde = m.capturedEnd();
    }
    return saida + texto.mid(desde);
}

// The MDF-e of a manifest (its master manifest's, or its own) and of a trip.
const char *const kFiltroMDFeRomaneioViagem =
    " WHERE (M.SEQUENCIAL_ROMANEIO = COALESCE((SELECT R.SEQUENCIAL_ROMANEIO_MESTRE FROM VORNA_VEN.ROMANEIO R\n"
    "                                           WHERE R.SEQUENCIAL_ROMANEIO = CAST(:sequencial_romaneio AS NUMERIC)),\n"
    "                                         CAST(:sequencial_romaneio AS NUMERIC))\n"
    "        OR M.SEQUENCIAL_ROMANEIO = CAST(:sequencial_romaneio AS NUMERIC)\n"
    "        OR M.ID_CTE_VIAGEM = CAST(:id_cte_viagem AS NUMERIC))\n"
    "   AND M.SITUACAO_FECHAMENTO = 'F'\n";

void PreparaConsultas(TF_eDoc &f) {
    // The text of Q_Transportadora stands for all of them: it is the first one set, and the rest
    // follow in the same call. Every entry method can thus call this at little cost, but nobody
    // else may set that text beforehand, or the other queries would stay empty.
    if (!f.Q_Transportadora.SQLText().isEmpty()) return;
    // every invoice of the manifests holding an invoice under key 15
    f.Q_Transportadora.SetSQLText(QStringLiteral(
        "SELECT NS.SEQUENCIAL_ROMANEIO, T.SEQUENCIAL_TRANSPORTADORA, T.ID_AUTO_TEXTO, EN.E_MAIL,\n"
        "       NS.SEQUENCIAL_PEDIDO, NS.NUMERO_NOTA AS NOTA_SAIDA, N.DATA_EMISSAO, N.CHAVE_ACESSO, NS.PESO_BRUTO,\n"
        "       NS.VALOR_TOTAL, R.PLACA_VEICULO, T.RAZAO_SOCIAL, N.ID_NOTA_FISCAL, N.CODIGO_EMPRESA\n"
        "  FROM VORNA_MAT.NOTA_SAIDA NS\n"
        "  JOIN VORNA_NFE.NOTA_FISCAL N ON N.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
        "  JOIN VORNA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO\n"
        "  JOIN VORNA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
        "  LEFT JOIN VORNA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = T.ID_ENTIDADE\n"
        " WHERE NS.SEQUENCIAL_ROMANEIO IN (SELECT S.SEQUENCIAL_ROMANEIO\n"
        "                                    FROM VORNA_MAT.NOTA_SAIDA S\n"
        "                                    JOIN VORNA_NFE.NOTA_FISCAL F ON F.SEQUENCIAL_NOTA_SAIDA = "
        "S.SEQUENCIAL_NOTA_SAIDA\n"
        "                                   WHERE F.ID_NOTA_FISCAL IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN"
        " WHERE CHAVE = 15))\n"
        "   AND T.ENVIAR_EMAIL_TRANSPORTADORA = 1\n"
        " ORDER BY NS.SEQUENCIAL_ROMANEIO DESC, NS.NUMERO_NOTA, N.ID_NOTA_FISCAL"));
    f.qryAutoTexto.SetSQLText(QStringLiteral(
        "SELECT ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, ASSUNTO, MENSAGEM\n"
        "  FROM VORNA.AUTO_TEXTO WHERE ID_AUTO_TEXTO = CAST(:id_auto_texto AS NUMERIC)"));
    // The company is joined by the parameter alone, not through the carrier, so each address row
    // repeats the sender and name of that company. There is one row for each non-blank address,
    // and none if the company does not exist.
    f.Q_DadosEmailTransp.SetSQLText(QStringLiteral(
        "SELECT E.MAIL_FATURAMENTO_SAIDA AS REMETENTE, M.EMAIL AS DESTINO, E.RAZAO_SOCIAL\n"
        "  FROM VORNA_VEN.TRANSPORTADORA T\n"
        "  JOIN VORNA_VEN.ENTIDADE_EMAIL M ON M.ID_ENTIDADE = T.ID_ENTIDADE\n"
        "  JOIN VORNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = CAST(:codigo_empresa AS NUMERIC)\n"
        " WHERE T.SEQUENCIAL_TRANSPORTADORA = CAST(:sequencial_transportadora AS NUMERIC)\n"
        "   AND TRIM(COALESCE(M.EMAIL, '')) <> ''\n"
        " ORDER BY M.ID_ENTIDADE_EMAIL"));
    // The notice is only queued: it becomes a row with ENVIADO 0, and no mail leaves from the code
    // here.
    f.Q_InserirNotificacao.SetSQLText(QStringLiteral(
        "INSERT INTO VORNA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, "
        "TIPO,\n"
        "       REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)\n"
        "VALUES (nextval('vorna.sq_notificacao'), CAST(:id_processo_notificacao AS NUMERIC), current_date,\n"
        "        :usuario, 'E', :remetente, :destinatario, :assunto, :mensagem, 0,\n"
        "        'VORNA_NFE.NOTA_FISCAL', :chave, CAST(:codigo_empresa AS NUMERIC))"));
    // For a transshipment with a master the number returned is the master's, while the invoice
    // counts stay with the manifest itself. Manifest 71 with master 70 returns 70 but counts the
    // invoices of 71. A blank monitoring status is read as 'P', which the send accepts.
    f.Q_RomaneioEnvioMonitoramentoViagem.SetSQLText(QStringLiteral(
        "SELECT COALESCE(P.UTILIZA_MONITORAMENTO_VIAGEM, 0) AS UTILIZA_MONITORAMENTO_VIAGEM,\n"
        "       CASE WHEN R.TRANSBORDO_CARGA = 1 AND R.SEQUENCIAL_ROMANEIO_MESTRE IS NOT NULL\n"
        "            THEN R.SEQUENCIAL_ROMANEIO_MESTRE ELSE R.SEQUENCIAL_ROMANEIO END AS SEQUENCIAL_ROMANEIO,\n"
        "       R.CODIGO_EMPRESA, COALESCE(R.POSSUI_ROMANEIO_TRANSBORDO, 0) AS POSSUI_ROMANEIO_TRANSBORDO,\n"
        "       (SELECT COUNT(*) FROM VORNA_MAT.NOTA_SAIDA S\n"
        "          JOIN VORNA_NFE.NOTA_FISCAL N ON N.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA\n"
        "         WHERE S.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND N.TIPO_DOCUMENTO = 1\n"
        "           AND (N.SITUACAO = 'G' OR N.SITUACAO IS NULL)) AS POSSUI_NOTA_PENDENTES,\n"
        "       (SELECT COUNT(*) FROM VORNA_MAT.NOTA_SAIDA S\n"
        "          JOIN VORNA_NFE.NOTA_FISCAL N ON N.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA\n"
        "         WHERE S.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND N.TIPO_DOCUMENTO = 1\n"
        "           AND N.SITUACAO = 'I') AS POSSUI_NOTA_APROVADAS,\n"
        "       COALESCE(NULLIF(TRIM(R.STATUS_MONITORAMENTO), ''), 'P') AS STATUS_MONITORAMENTO\n"
        "  FROM VORNA_VEN.ROMANEIO R\n"
        "  JOIN VORNA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
        " WHERE R.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN WHERE CHAVE = 14)\n"
        "   AND P.UTILIZA_MONITORAMENTO_VIAGEM = 1 AND UPPER(P.LAYOUT_INTEGRACAO) = 'T'\n"
        " ORDER BY R.SEQUENCIAL_ROMANEIO"));
    // The shared filter needs the alias M and takes the manifest number three times under one
    // parameter name. For manifest 51 with master 50 it finds the MDF-e of either; without a
    // master COALESCE falls back to 51 itself. The outer parentheses keep the SITUACAO_FECHAMENTO
    // test valid for all three alternatives.
    f.Q_MDFeRomaneioViagem.SetSQLText(
        QStringLiteral(
            "SELECT 0 AS SEL, 'MDF' AS ESPECIE, M.ID_MDFE, M.MODELO_DOCUMENTO, M.SERIE, M.NUMERO_MDFE, M.CHAVE_ACESSO,\n"
            "       M.CODIGO_EMPRESA, M.EMITENTE_CNPJ, M.EMITENTE_NOME, M.SITUACAO_MDFE, M.FORMA_EMISSAO,\n"
            "       M.VEICULO1_PLACA, M.DATA_EMISSAO, M.TOTAL_VALOR_MERCADORIA_TRANSP, M.USUARIO_CRIACAO,\n"
            "       M.USUARIO_CANCELAMENTO, M.DATA_CANCELAMENTO, M.DATA_AUTORIZACAO, M.USUARIO_TRANSMISSAO,\n"
            "       M.SEQUENCIAL_ROMANEIO, M.ID_CTE_VIAGEM,\n"
            "       pkg_mdfe.descricao_situacao(M.SITUACAO_MDFE) AS DESCRICAO_SITUACAO,\n"
            "       pkg_mdfe.descricao_forma_emissao(M.FORMA_EMISSAO) AS MODO,\n"
            "       pkg_mdfe.descricao_tipo_emitente(M.TIPO_EMITENTE) AS DESCRICAO_TIPO_EMITENTE,\n"
            "       M.TOTAL_QUANTIDADE_CTE + M.TOTAL_QUANTIDADE_CT + M.TOTAL_QUANTIDADE_NFE + M.TOTAL_QUANTIDADE_NF\n"
            "         AS TOTAL_QUANTIDADE_DOC\n"
            "  FROM VORNA_FIS.V_MDFE M\n") +
        QString::fromLatin1(kFiltroMDFeRomaneioViagem) + QStringLiteral(" ORDER BY M.NUMERO_MDFE"));
    // The same filter as the list above, so that the check and the list agree on which MDF-e
    // belong to a manifest or trip. A change to one must hold for both.
    f.Q_VerificaFatVia_MDFe.SetSQLText(QStringLiteral("SELECT M.ID_MDFE FROM VORNA_FIS.MDFE M\n") +
                                       QString::fromLatin1(kFiltroMDFeRomaneioViagem));
    // the newest MDF-e carrying the document decides
    f.Q_MDFeDocumentos.SetSQLText(QStringLiteral(
        "SELECT M.ID_MDFE, M.SITUACAO_MDFE, pkg_mdfe.descricao_situacao(M.SITUACAO_MDFE) AS DESCRICAO_SITUACAO\n"
        "  FROM VORNA_FIS.MDFE_DOCUMENTO D\n"
        "  JOIN VORNA_FIS.MDFE M ON M.ID_MDFE = D.ID_MDFE\n"
        " WHERE (CAST(:ID_CTE AS NUMERIC) = 0 AND D.ID_NOTA_FISCAL = CAST(:ID_NOTA_FISCAL AS NUMERIC))\n"
        "    OR (CAST(:ID_NOTA_FISCAL AS NUMERIC) = 0 AND D.ID_CTE = CAST(:ID_CTE AS NUMERIC))\n"
        " ORDER BY M.ID_MDFE DESC"));
    // Takes its manifests from key 14 and lists their invoices in any situation, unlike the
    // carrier notices, which start from authorised ones.
    f.Q_Romaneio.SetSQLText(QStringLiteral(
        "SELECT NS.SEQUENCIAL_ROMANEIO, N.ID_NOTA_FISCAL, N.NUMERO_NOTA, N.SERIE, N.CHAVE_ACESSO, N.SITUACAO,\n"
        "       N.DATA_EMISSAO, N.CODIGO_EMPRESA, NS.PESO_BRUTO, NS.VALOR_TOTAL\n"
        "  FROM VORNA_MAT.NOTA_SAIDA NS\n"
        "  JOIN VORNA_NFE.NOTA_FISCAL N ON N.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
        " WHERE NS.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN WHERE CHAVE = 14)\n"
        " ORDER BY NS.SEQUENCIAL_ROMANEIO, N.NUMERO_NOTA"));
}

} // namespace

// ---------------------------------------------------------------- the tab

void TF_eDoc::montarRomaneio() {
    PreparaConsultas(*this);
    // The grid pointer tells that the tab is already built, so repeated calls neither create the
    // components twice nor attach the handler again.
    if (cxGridRomaneio) return;
    DS_Romaneio.SetDataSet(&Q_Romaneio);
    cxGridRomaneio = Make<TcxGrid>(this, QStringLiteral("cxGridRomaneio"), TabSheetRomaneio);
    cxGridRomaneio->SetAlign(alClient);
    cxGridRomaneioView = Make<TcxGridDBTableView>(this, QStringLiteral("cxGridRomaneioDBTableView1"));
    cxGridRomaneio->SetActiveView(cxGridRomaneioView);
    cxGridRomaneioView->SetDataSource(&DS_Romaneio);
    cxGridRomaneioView->SetEditing(false);
    const struct {
        const char *campo, *titulo;
    } colunas[] = {{"SEQUENCIAL_ROMANEIO", "Romaneio"}, {"NUMERO_NOTA", "Nota"},
                   {"SERIE", "Série"},                 {"CHAVE_ACESSO", "Chave de Acesso"},
                   {"SITUACAO", "Situação"},           {"DATA_EMISSAO", "Emissão"},
                   {"PESO_BRUTO", "Peso Bruto"},       {"VALOR_TOTAL", "Valor Total"}};
    for (const auto &c : colunas) {
        TcxGridDBColumn *col = cxGridRomaneioView->CreateColumn();
        col->DataBinding()->SetFieldName(QString::fromLatin1(c.campo));
        // The titles carry accents and are read as UTF-8; the field names are plain ASCII, for
        // which Latin-1 is enough.
        col->SetCaption(QString::fromUtf8(c.titulo));
    }
    // The button goes beside btnMarcarTodos, which must exist by now. It stays hidden until
    // abrirRomaneio() has opened the data to export.
    btnExportaRomaneioExcel = Make<TButton>(this, QStringLiteral("btnExportaRomaneioExcel"), btnMarcarTodos->Parent());
    btnExportaRomaneioExcel->SetCaption(QStringLiteral("Exportar para Excel"));
    btnExportaRomaneioExcel->SetBounds(316, 3, 110, 24);
    btnExportaRomaneioExcel->SetVisible(false);
    btnExportaRomaneioExcel->OnClick = [this](TObject *s) { btnExportaRomaneioExcelClick(s); };
    // The trip lookup is attached here, so moving through the trips starts to search for MDF-e
    // only after this method has run once.
    Q_Viagem.AfterScroll = [this](data::TDataSet *d) { Q_ViagemAfterScroll(d); };
}

void TF_eDoc::abrirRomaneio() {
    montarRomaneio();
    // Closed and opened again to pick up the manifests now under key 14; the caller must have
    // filled that key before.
    Q_Romaneio.Close();
    Q_Romaneio.Open();
    Q_Romaneio.FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayFormat = QStringLiteral("#,##0.00");
    btnExportaRomaneioExcel->SetVisible(true);
}

void TF_eDoc::btnExportaRomaneioExcelClick(TObject *) {
    if (!Q_Romaneio.Active() || Q_Romaneio.IsEmpty()) return;
    ExportaGrid(cxGridRomaneio);
}

// ---------------------------------------------------------------- carrier notices

void TF_eDoc::EnviarEmailTransportadora(data::TQuery &query) {
    PreparaConsultas(*this);
    LimpaClausulaIn(15);
    // the authorised invoices of the selection under key 15, in one statement
    QStringList autorizadas;
    // Only invoices in situation A count. The loop moves the caller's cursor and leaves it at the
    // end of the dataset.
    for (query.First(); !query.Eof(); query.Next())
        if (query.FieldByName(QStringLiteral("situacao")).AsString() == QLatin1String("A"))
            autorizadas << QString::number(query.FieldByName(QStringLiteral("id_nota_fiscal")).AsLargeInt());
    // With no authorised invoice the method ends silently, leaving key 15 empty.
    if (autorizadas.isEmpty()) return;
    {
        data::TQuery chaves;
        chaves.SetSQLText(QStringLiteral("INSERT INTO VORNA.CLAUSULA_IN (CHAVE, NUMERO)\n"
                                         "SELECT 15, UNNEST(CAST(:IDS AS NUMERIC[]))"));
        // The numbers travel as one PostgreSQL array literal: invoices 10 and 11 give {10,11},
        // which UNNEST turns into two rows. They come from QString::number, so they need no
        // quoting.
        chaves.ParamByName(QStringLiteral("IDS")).SetAsString(QLatin1Char('{') + autorizadas.join(QLatin1Char(',')) +
                                                              QLatin1Char('}'));
        chaves.ExecSQL();
    }
    data::TQuery &t = Q_Transportadora;
    // The query goes from the chosen invoices to their manifests and back to all invoices of
    // those. One selected invoice of a manifest with 12 therefore puts all 12 into the notices.
    // Carriers without ENVIAR_EMAIL_TRANSPORTADORA = 1 drop out.
    t.Close();
    t.Open();
    if (t.IsEmpty()) return;
    exibirLog(QStringLiteral("Enviando e-mail para Transportadora ..."));
    data::TDatabase *db = Banco();
    const QString usuario = UsuarioBanco().trimmed();
    // Reads whatever row t stands on at the call. The values needed after the inner loop are
    // copied to constants first, because by then the cursor is already on the next group.
    const auto campo = [&t](const char *n) { return t.FieldByName(QString::fromLatin1(n)); };
    QString textoAberto;
    qint64 transportadoraAberta = 0, empresaAberta = 0;
    // Both are closed so that the first group reads its template and addresses afresh, even when
    // they are the ones of the previous send.
    qryAutoTexto.Close();
    Q_DadosEmailTransp.Close();
    t.First();
    // There is no Next at this level: the inner loop moves the cursor. It takes at least one row,
    // since the current row belongs to its own manifest and the count starts at 0, so the continue
    // statements below cannot repeat a group.
    while (!t.Eof()) {
        // one group: up to 10 invoices of one manifest
        const qint64 romaneio = campo("SEQUENCIAL_ROMANEIO").AsLargeInt();
        const qint64 transportadora = campo("SEQUENCIAL_TRANSPORTADORA").AsLargeInt();
        const QString razaoTransportadora = campo("RAZAO_SOCIAL").AsString();
        const QString placa = campo("PLACA_VEICULO").AsString();
        // the notice is about an invoice of this manifest
        const QString chave = campo("ID_NOTA_FISCAL").AsString();
        const qint64 empresa = campo("CODIGO_EMPRESA").AsLargeInt();
        // the template and the addresses, read again when they are another's
        const QString texto = campo("ID_AUTO_TEXTO").AsString();
        // The Active test covers the first group, where a carrier without a template has an empty
        // text equal to the initial textoAberto and would otherwise skip the opening.
        if (!qryAutoTexto.Active() || texto != textoAberto) {
            qryAutoTexto.Close();
            qryAutoTexto.ParamByName(QStringLiteral("id_auto_texto")).SetValue(campo("ID_AUTO_TEXTO").Value());
            qryAutoTexto.Open();
            textoAberto = texto;
        }
        // The address rows depend on the carrier and also on the company, whose sender and name
        // they hold, so a change of either one reads them again.
        if (!Q_DadosEmailTransp.Active() || transportadora != transportadoraAberta || empresa != empresaAberta) {
            Q_DadosEmailTransp.Close();
            Q_DadosEmailTransp.ParamByName(QStringLiteral("codigo_empresa")).SetValue(empresa);
            Q_DadosEmailTransp.ParamByName(QStringLiteral("sequencial_transportadora")).SetValue(transportadora);
            Q_DadosEmailTransp.Open();
            transportadoraAberta = transportadora;
            empresaAberta = empresa;
        }
        QString lista;
        int contador = 0;
        // Eof is tested before the field is read. A manifest with 23 invoices passes here three
        // times, with 10, 10 and 3 rows, and gives three notices; the manifest's other data is
        // read anew for each.
        while (!t.Eof() && campo("SEQUENCIAL_ROMANEIO").AsLargeInt() == romaneio && contador < 10) {
            lista += QStringLiteral("     Pedido: ") + campo("SEQUENCIAL_PEDIDO").AsString() + kCrLf +
                     QStringLiteral("     Nota: ") + campo("NOTA_SAIDA").AsString() + kCrLf +
                     QStringLiteral("     Data: ") + campo("DATA_EMISSAO").AsDateTime().toString(QStringLiteral("dd/MM/yyyy")) +
                     kCrLf + QStringLiteral("     Chave de Acesso: ") + campo("CHAVE_ACESSO").AsString() + kCrLf +
                     QStringLiteral("     Peso Bruto: ") + campo("PESO_BRUTO").AsString() + QStringLiteral(" Kg ") +
                     kCrLf + QStringLiteral("     Valor Total: R$ ") + campo("VALOR_TOTAL").AsString() + kCrLf + kCrLf;
            ++contador;
            t.Next();
        }
        // The cursor is already past the group, so its row tells whether the manifest goes on.
        // With 20 invoices the first notice gets the line and the second, though also full, does
        // not.
        if (contador == 10 && !t.Eof() && campo("SEQUENCIAL_ROMANEIO").AsLargeInt() == romaneio)
            lista += QStringLiteral("CONTINUE...");

        // Tested only after the rows of the group were consumed, so that continue goes to the next
        // group. A manifest split into several notices logs the message for each of them.
        if (qryAutoTexto.IsEmpty()) {
            exibirLog(QStringLiteral("Texto de E-mail da Transportadora (%1) não configurado!").arg(transportadora));
            continue;
        }
        if (Q_DadosEmailTransp.IsEmpty()) {
            exibirLog(QStringLiteral("Nenhum e-mail da Transportadora (%1) configurado!").arg(transportadora));
            continue;
        }
        std::map<QString, QString> valores{
            {QStringLiteral("<placa_veiculo>"), placa},
            {QStringLiteral("<sequencial_romaneio>"), QString::number(romaneio)},
            {QStringLiteral("<razao_social_empresa>"), Q_DadosEmailTransp.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString()},
            {QStringLiteral("<razao_social_transportadora>"), razaoTransportadora}};
        // The subject is built before the invoice list joins the map, so <lista_dados_notas>
        // written in a subject stays there as plain text and only the message receives the list.
        const QString assunto = Substitui(qryAutoTexto.FieldByName(QStringLiteral("ASSUNTO")).AsString(), valores);
        valores[QStringLiteral("<lista_dados_notas>")] = lista;
        const QString mensagem = Substitui(qryAutoTexto.FieldByName(QStringLiteral("MENSAGEM")).AsString(), valores);
        const QVariant processo = qryAutoTexto.FieldByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).Value();
        bool enviado = false;
        // One notice for each address of the carrier, all with the same subject and text. The
        // parameters are set again every time, though only the addressee changes.
        for (Q_DadosEmailTransp.First(); !Q_DadosEmailTransp.Eof(); Q_DadosEmailTransp.Next()) {
            data::TQuery &ins = Q_InserirNotificacao;
            ins.ParamByName(QStringLiteral("id_processo_notificacao")).SetValue(processo);
            ins.ParamByName(QStringLiteral("remetente"))
                .SetAsString(Q_DadosEmailTransp.FieldByName(QStringLiteral("REMETENTE")).AsString());
            ins.ParamByName(QStringLiteral("destinatario"))
                .SetAsString(Q_DadosEmailTransp.FieldByName(QStringLiteral("DESTINO")).AsString());
            ins.ParamByName(QStringLiteral("assunto")).SetAsString(assunto);
            ins.ParamByName(QStringLiteral("mensagem")).SetAsString(mensagem);
            ins.ParamByName(QStringLiteral("chave")).SetAsString(chave);
            ins.ParamByName(QStringLiteral("usuario")).SetAsString(usuario);
            ins.ParamByName(QStringLiteral("codigo_empresa")).SetValue(empresa);
            try {
                ins.ExecSQL();
                // Each address is committed by itself: if the third of three fails, the first two
                // notices remain.
                db->Commit();
                enviado = true;
            } catch (const data::Exception &) {
                // PostgreSQL refuses further statements in a transaction after an error, so
                // without the rollback the remaining addresses would fail too.
                if (db->InTransaction()) db->Rollback();
                exibirLog(QStringLiteral("Erro ao enviar email. Verifique os dados do Remetente e/ou Destinatário"));
            }
        }
        // One address that worked is enough for this line; failures of the others were logged
        // above.
        if (enviado)
            exibirLog(QStringLiteral("E-mail do Romaneio (%1) enviado para Transportadora (%2).")
                          .arg(romaneio)
                          .arg(transportadora));
    }
    exibirLog(QStringLiteral("Envio de email para Transportadora finalizado."));
}

// ---------------------------------------------------------------- trip monitoring

void TF_eDoc::enviarMonitoramentoViagem() {
    PreparaConsultas(*this);
    data::TQuery &q = Q_RomaneioEnvioMonitoramentoViagem;
    q.Close();
    q.Open();
    if (q.IsEmpty()) return;
    exibirLog(QStringLiteral("Iniciando Integração Trafegus"));
    for (q.First(); !q.Eof(); q.Next()) {
        const QString status = q.FieldByName(QStringLiteral("STATUS_MONITORAMENTO")).AsString();
        // A manifest goes out only when none of its invoices is pending and its status is P or 0.
        // A blank status arrives as P from the query, so a manifest never sent qualifies, while
        // one pending invoice holds it back until a later call.
        if (q.FieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM")).AsInteger() != 1 ||
            q.FieldByName(QStringLiteral("POSSUI_NOTA_PENDENTES")).AsInteger() != 0 ||
            (status != QLatin1String("P") && status != QLatin1String("0")))
            continue;
        const qint64 romaneio = q.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsLargeInt();
        exibirLog(QString());
        // Declared outside the try, so that the screen is freed after a success as well as after a
        // failure; it stays null if the constructor throws.
        TF_IntegracaoMonitoramentoViagens *tela = nullptr;
        try {
            // the screen works hidden: its handlers run, its window never shows
            tela = new TF_IntegracaoMonitoramentoViagens(this);
            // Company and manifest are set before FormShow and the click, which are called by hand
            // in the order a user would cause them.
            tela->vCodigoEmpresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsLargeInt();
            tela->vSequencialRomaneio = romaneio;
            tela->FormShow(tela);
            tela->btn_EnviaClick(tela->btn_Envia);
            const QString retorno = tela->memoRetorno->PlainText().trimmed();
            // The flag alone decides between success and error; the text of the screen's memo is
            // logged in both cases.
            if (tela->vViagemFaturada) {
                exibirLog(QStringLiteral("Envio da Integração da Viagem Concluída!"), clGreen);
                exibirLog(retorno, clGreen);
            } else {
                exibirLog(QStringLiteral("Erro: ") + retorno, clRed);
            }
        } catch (const std::exception &e) {
            // A data::Exception carries its message as a QString, others only the bytes of what().
            // The failure is logged and the loop goes on with the next manifest.
            const auto *d = dynamic_cast<const data::Exception *>(&e);
            exibirLog(QStringLiteral("Falha ao enviar o integração da Viagem Monitoramento do Romaneio: %1. Erro: %2")
                          .arg(romaneio)
                          .arg(d ? d->Message() : QString::fromLocal8Bit(e.what())),
                      clRed);
        }
        if (tela) tela->Free();
    }
}

// ---------------------------------------------------------------- MDF-e of a manifest or trip

void TF_eDoc::verificarMDFeViagem(qint64 sequencial_romaneio, qint64 id_cte_viagem) {
    PreparaConsultas(*this);
    data::TQuery &q = Q_VerificaFatVia_MDFe;
    q.Close();
    q.ParamByName(QStringLiteral("sequencial_romaneio")).SetValue(sequencial_romaneio);
    q.ParamByName(QStringLiteral("id_cte_viagem")).SetValue(id_cte_viagem);
    q.Open();
    // The list of the MDF-e tab is replaced only when something was found; otherwise Q_MDFe keeps
    // its current text and rows.
    if (!q.IsEmpty()) habilitaEdocViagem(sequencial_romaneio, id_cte_viagem);
}

void TF_eDoc::habilitaEdocViagem(qint64 sequencial_romaneio, qint64 id_cte_viagem) {
    PreparaConsultas(*this);
    Q_MDFe.Close();
    // The list takes over the text of the manifest and trip query, and keeps it until other code
    // sets another. The parameters come after the text because their names belong to it.
    Q_MDFe.SetSQLText(Q_MDFeRomaneioViagem.SQLText());
    Q_MDFe.ParamByName(QStringLiteral("sequencial_romaneio")).SetValue(sequencial_romaneio);
    Q_MDFe.ParamByName(QStringLiteral("id_cte_viagem")).SetValue(id_cte_viagem);
    Q_MDFe.Open();
    // The tab is only ever shown here, never hidden, so an empty result leaves its visibility as
    // it was.
    if (!Q_MDFe.IsEmpty()) TabSheetMDFe->SetTabVisible(true);
}

void TF_eDoc::Q_ViagemAfterScroll(data::TDataSet *DataSet) {
    // While the manifest tab is visible, moving through the trips does not touch the MDF-e list.
    if (TabSheetRomaneio->TabVisible() || !DataSet->Active() || DataSet->IsEmpty()) return;
    const qint64 viagem = DataSet->FieldByName(QStringLiteral("ID_CTE_VIAGEM")).AsLargeInt();
    // The scroll event can come again for the same trip; comparing with the last one looked up
    // avoids repeating the queries.
    if (viagem == v_sequencial_viagem_selecionada) return;
    v_sequencial_viagem_selecionada = viagem;
    // With 0 for the manifest, COALESCE also yields 0 and the match is left to the trip number.
    verificarMDFeViagem(0, viagem);
}

// ---------------------------------------------------------------- checks

bool TF_eDoc::documentoEmMDFeAtivo(double id_cte, double id_nota_fiscal) {
    PreparaConsultas(*this);
    data::TQuery &q = Q_MDFeDocumentos;
    q.Close();
    // Exactly one of the two numbers must be nonzero, as the zero selects the other side of the
    // OR. A CT-e of 0 with invoice 845 searches by invoice; with both filled neither side holds
    // and the answer is false.
    q.ParamByName(QStringLiteral("ID_CTE")).SetValue(qint64(id_cte));
    q.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetValue(qint64(id_nota_fiscal));
    q.Open();
    if (q.IsEmpty()) return false;
    const QString situacao = q.FieldByName(QStringLiteral("SITUACAO_MDFE")).AsString();
    // Only the first row, the one with the highest ID_MDFE, is looked at, and any situation other
    // than D or C counts as active. If MDF-e 80 is in another situation but the later 90 is in C,
    // the document is free.
    return situacao != QLatin1String("D") && situacao != QLatin1String("C");
}

bool TF_eDoc::existeGuiaRecolhimento(double id_ordem_compra_gado, double codigo_empresa) {
    const QVariant informa = BuscaCampo(QStringLiteral("VORNA_PEC.PARAMETRO_ORDEM_COMPRA_GADO"),
                                        QStringLiteral("INFORMAR_GUIA_RECOLHIMENTO"), QStringLiteral("CODIGO_EMPRESA"),
                                        QString(), qint64(codigo_empresa));
    // Without a parameter row, or with a value other than 1, the guides are not looked up at all.
    // False therefore does not prove that the purchase has no guide.
    if (informa.isNull() || informa.toInt() != 1) return false;
    // A guide's own number comes back when there is one for the purchase, so a value that is not
    // null is enough to answer true.
    return !BuscaCampo(QStringLiteral("VORNA_PEC.ORDEM_COMPRA_GUIA_REC_ICMS"),
                       QStringLiteral("ID_ORDEM_COMPRA_GUIA_REC_ICMS"), QStringLiteral("ID_ORDEM_COMPRA_GADO"),
                       QString(), qint64(id_ordem_compra_gado))
                .isNull();
}
