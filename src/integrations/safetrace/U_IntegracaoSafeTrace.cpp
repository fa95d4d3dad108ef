/*
 * Takes a shipping manifest through the traceability service: reads the company's settings, builds
 * a document for each eligible order, optionally stores it, sends what is stored and records the
 * outcome on the manifest's row. Orders go one at a time, and the first failure ends the run. That
 * failure marks the row 'P', queues a notice to the configured recipient and is then raised to the
 * caller. Sending reads the document back from the table rather than taking it from memory, so
 * storing has to come first for a new document to go out.
 */
#include "integrations/safetrace/U_IntegracaoSafeTrace.h"

#include "integrations/registry/LinhaLog.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/U_Notify.h"
#include "integrations/registry/Registro.h"
#include "integrations/safetrace/DadosSafeTrace.h"
#include "integrations/safetrace/EnvioSafeTrace.h"
#include "platform/data/Data.h"

#include <memory>

namespace safetrace {

// Raises when a setting needed for sending is missing, but does not refuse a company whose
// integration is off: it only reports that in integra. Callers have to test the flag themselves,
// as EnviarRomaneioSafeTrace does beforehand.
ParametrosSafeTrace LeParametrosSafeTrace(qint64 empresa) {
    data::TQuery q;
    q.SQL() = QStringList{"SELECT INTEGRA_SAFE_TRACE, TRIM(URL_SAFE_TRACE) AS URL, TRIM(USUARIO_SAFE_TRACE) AS USUARIO,",
                          "       TRIM(SENHA_SAFE_TRACE) AS SENHA, TRIM(DESTINATARIO_SAFE_TRACE) AS DESTINATARIO,",
                          "       ID_AUTO_TEXTO_SAFE_TRACE",
                          "  FROM VORNA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"};
    q.ParamByName("EMPRESA").SetValue(empresa);
    q.Open();
    ParametrosSafeTrace p;
    p.empresa = empresa;
    p.integra = q.FieldByName("INTEGRA_SAFE_TRACE").AsInteger() == 1;
    p.url = q.FieldByName("URL").AsString();
    p.usuario = q.FieldByName("USUARIO").AsString();
    p.senha = q.FieldByName("SENHA").AsString();
    p.destinatario = q.FieldByName("DESTINATARIO").AsString();
    // Left null when the column is null, because the notice tests isNull to choose between the
    // configured text and the built-in one.
    if (!q.FieldByName("ID_AUTO_TEXTO_SAFE_TRACE").IsNull())
        p.idAutoTexto = q.FieldByName("ID_AUTO_TEXTO_SAFE_TRACE").AsString();
    // An empty answer means that nothing is missing; other text is the message to raise.
    const QString falta = integracoes::WebServiceNaoParametrizado(p.url, p.usuario, p.senha);
    if (!falta.isEmpty()) throw data::Exception(falta);
    if (p.destinatario.isEmpty())
        throw data::Exception(QStringLiteral("O email do destinatário de Notificação em caso de falha de "
                                             "envio/estrutura não está parametrizado!"));
    return p;
}

namespace {

// One statement: the document on the key's rows, else a new row; the key of the row.
qint64 GravaDocumento(data::TDatabase &db, const QString &tabela, const QString &coluna, qint64 chave,
                      const QString &xml) {
    // The insert runs only if the update found no row, and the outer select returns the key from
    // whichever of the two acted. With table safetrace the names become id_safetrace and
    // sq_safetrace, so a new table must follow that pattern. Table and column are put into the
    // text and must be fixed names from the code; the key, document and user are bound. An
    // existing row keeps its situacao and enviado_manual. If several rows share the key, all are
    // updated and the lowest id is returned.
    const QString sql = QStringLiteral(
        "WITH u AS (UPDATE vorna_ven.%1 SET xml_remessa = $2, data_geracao = vorna.data_servidor(),"
        "                  usuario_geracao = $3 WHERE %2 = $1 RETURNING id_%1),"
        "     i AS (INSERT INTO vorna_ven.%1 (id_%1, %2, xml_remessa, data_geracao, usuario_geracao, situacao,"
        "                  enviado_manual)"
        "           SELECT nextval('vorna_ven.sq_%1'), $1, $2, vorna.data_servidor(), $3, 'E', 0"
        "            WHERE NOT EXISTS (SELECT 1 FROM u) RETURNING id_%1)"
        " SELECT MIN(id_%1) FROM (SELECT id_%1 FROM u UNION ALL SELECT id_%1 FROM i) x")
                            .arg(tabela, coluna);
    return db.ExecuteScalar(sql, {chave, xml, UsuarioBanco().trimmed()}).toLongLong();
}

} // namespace

// Stores the manifest's document on one row and each order's document on a row of its own, the
// latter being what EnviaXMLPedidoSafeTrace sends. Returns the key of the manifest's row.
qint64 GravaXMLSafeTrace(qint64 sequencialRomaneio, const romaneio &r) {
    try {
        data::TDatabase *db = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
        if (!db) throw data::Exception(QStringLiteral("Não foi possível conectar ao banco de dados."));
        const qint64 id = GravaDocumento(*db, "safetrace", "sequencial_romaneio", sequencialRomaneio, GeraXMLSafeTrace(r));
        for (const pedido &p : r.pedidos) {
            bool ok = false;
            // The order's text number is its database key, written by MontaPedidoSafeTrace, so it
            // must convert back whole; otherwise the document would be filed under key 0.
            const qint64 chave = p.numeroPedido.trimmed().toLongLong(&ok);
            if (!ok) throw data::Exception(QStringLiteral("'%1' não é um pedido").arg(p.numeroPedido));
            GravaDocumento(*db, "safetrace_pedido", "sequencial_pedido", chave, GeraXMLSafeTrace(p));
        }
        return id;
    } catch (const data::Exception &e) {
        throw data::Exception(QStringLiteral("Erro na gravação do XML de Integração Safe Trace ") + e.Message());
    }
}

// Sends the stored documents of one order and returns the answers joined in one text. Zero sent
// with an empty text means that no document was stored or that the client is outside the active
// groups. The caller must tell this from success by the count, since empty text is not a refusal.
QString EnviaXMLPedidoSafeTrace(const ParametrosSafeTrace &p, qint64 pedido, int *enviados) {
    integracoes::ConexaoIntegracao sessao(QStringLiteral("SafeTrace_Envio"));
    data::TDatabase &db = sessao.Conecta();
    bool ok = false;
    const data::TDatabase *compartilhada = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    const qint64 empresa =
        compartilhada ? compartilhada->ParamValue("DEFAULT COMPANY").trimmed().toLongLong(&ok) : 0;
    // The session's company comes from the shared connection: ' 12 ' gives 12. Company 1 is used
    // when there is no such connection or its value is empty or not a number.
    db.Execute(QStringLiteral("SELECT PKG_VORNA.SET_EMPRESA($1)"), {ok ? empresa : 1});
    data::TQuery q;
    // Ties the query to the same database on which the company was just set.
    q.DatabaseName = db.DatabaseName;
    q.SQL() = QStringList{"SELECT S.XML_REMESSA FROM VORNA_VEN.SAFETRACE_PEDIDO S",
                          "  JOIN VORNA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = S.SEQUENCIAL_PEDIDO",
                          "  JOIN VORNA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE",
                          " WHERE S.SEQUENCIAL_PEDIDO = :PEDIDO AND S.XML_REMESSA IS NOT NULL",
                          QStringLiteral("   AND ") + QString::fromLatin1(kGrupoAtivo),
                          " ORDER BY S.ID_SAFETRACE_PEDIDO"};
    q.ParamByName("PEDIDO").SetValue(pedido);
    q.Open();
    QStringList respostas;
    // ChamaEnvioXML raises when a call fails, which leaves the loop at once; enviados is then not
    // written, and the remaining documents are not sent.
    for (q.First(); !q.Eof(); q.Next())
        respostas << ChamaEnvioXML(p.url, q.FieldByName("XML_REMESSA").AsString(), p.usuario, p.senha);
    if (enviados) *enviados = int(respostas.size());
    // Joining keeps a refusal visible: if one of two answers contains FALHA, so does the joined
    // text, and the whole order counts as refused.
    return respostas.join(QStringLiteral(", "));
}

// Returns whether the notice was recorded. The subject and body start with built-in texts, which a
// configured text may replace.
bool NotificaFalhaSafeTrace(const ParametrosSafeTrace &p, qint64 romaneio, qint64 idSafeTrace,
                            const QString &ultimaResposta) {
    auto n = std::make_shared<TNotificacoes>();
    n->assunto = QStringLiteral("Falha envio/estrutura Integração Safe Trace");
    QString corpo = QStringLiteral("Falha ao enviar o XML de Integração Safe Trace para o romanenio "
                                   "<SEQUENCIAL_ROMANEIO>.");
    if (!p.idAutoTexto.isNull()) {
        data::TQuery q;
        q.SQL() = QStringList{"SELECT A.ID_PROCESSO_NOTIFICACAO, P.REMETENTE_DEFAULT, A.ASSUNTO, A.MENSAGEM",
                              "  FROM VORNA.AUTO_TEXTO A",
                              "  JOIN VORNA.PROCESSO_NOTIFICACAO P ON P.ID_PROCESSO_NOTIFICACAO = A.ID_PROCESSO_NOTIFICACAO",
                              " WHERE A.ID_AUTO_TEXTO = :ID"};
        q.ParamByName("ID").SetValue(p.idAutoTexto);
        q.Open();
        // If the configured text no longer exists, the built-in subject and body stand and the
        // process and sender stay unset.
        if (!q.IsEmpty()) {
            n->idProcesso = q.FieldByName("ID_PROCESSO_NOTIFICACAO").AsString();
            n->remetente = q.FieldByName("REMETENTE_DEFAULT").AsString();
            // Blank subject or message in the configuration does not replace the built-in one, so
            // the notice is not sent out empty.
            if (!q.FieldByName("ASSUNTO").AsString().trimmed().isEmpty()) n->assunto = q.FieldByName("ASSUNTO").AsString();
            if (!q.FieldByName("MENSAGEM").AsString().trimmed().isEmpty()) corpo = q.FieldByName("MENSAGEM").AsString();
        }
    }
    corpo += ' ' + ultimaResposta;
    // Runs after the body is final, so the mark works in the configured message as well as in the
    // built-in one, in upper or lower case. For manifest 812 the built-in text ends in "812."
    // followed by the service's last answer.
    corpo.replace(QStringLiteral("<SEQUENCIAL_ROMANEIO>"), QString::number(romaneio), Qt::CaseInsensitive);
    n->mensagem = corpo;
    n->destinatario = p.destinatario;
    n->tabela = QStringLiteral("VORNA_VEN.SAFETRACE");
    // Points the notice at the manifest's row; the key is 0 when the manifest has no row yet.
    n->chave = QString::number(idSafeTrace);
    n->nome = QStringLiteral("Romaneio %1").arg(romaneio);
    n->codigoEmpresa = p.empresa;
    TListaNotificacoes lista;
    lista.Add(n->chave.toString(), n);
    TF_Notify *tela = ui::CreateForm<TF_Notify>(nullptr);
    const bool gravou = tela->notificar(lista);
    ui::FreeAndNil(tela);
    return gravou;
}

namespace {

// One statement on the manifest's traceability row; its first value.
QVariant EstadoRomaneio(const char *sql, const QVariantList &valores) {
    data::TDatabase *db = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    if (!db) throw data::Exception(QStringLiteral("Não foi possível conectar ao banco de dados."));
    return db->ExecuteScalar(QString::fromLatin1(sql), valores);
}

} // namespace

// On return xml holds the last document built, also when its sending failed; it is left untouched
// if there was nothing to build. With grava false nothing is stored, and what is sent is the
// document stored earlier for the order.
void EnviarRomaneioSafeTrace(QString &xml, bool grava, qint64 empresa, qint64 romaneio) {
    {
        data::TQuery q;
        q.SQL() = QStringList{"SELECT INTEGRA_SAFE_TRACE FROM VORNA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"};
        q.ParamByName("EMPRESA").SetValue(empresa);
        q.Open();
        // Tested before the settings are read, since LeParametrosSafeTrace raises on missing ones:
        // a company that doesn't use the service must pass through silently.
        if (q.IsEmpty() || q.FieldByName("INTEGRA_SAFE_TRACE").AsInteger() != 1) return;
    }
    // Outside the try below: without valid settings there is no recipient to notify, so the error
    // goes straight to the caller and the row is not marked.
    const ParametrosSafeTrace p = LeParametrosSafeTrace(empresa);
    std::vector<qint64> pedidos;
    {
        data::TQuery q;
        q.SQL() = QStringList{"SELECT P.SEQUENCIAL_PEDIDO FROM VORNA_VEN.PEDIDO P",
                              "  JOIN VORNA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = P.CODIGO_EMPRESA",
                              "  JOIN VORNA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE",
                              " WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO AND PA.INTEGRA_SAFE_TRACE = 1",
                              QStringLiteral("   AND ") + QString::fromLatin1(kGrupoAtivo),
                              " ORDER BY P.SEQUENCIAL_PEDIDO"};
        q.ParamByName("ROMANEIO").SetValue(romaneio);
        q.Open();
        // The keys are copied out first, so this query is finished before the slow sending begins.
        for (q.First(); !q.Eof(); q.Next()) pedidos.push_back(q.FieldByName("SEQUENCIAL_PEDIDO").AsLargeInt());
    }
    // Declared outside the try so that the handler can quote it in the notice.
    QString ultimaResposta;
    try {
        for (qint64 chave : pedidos) {
            // A new document for each order, so an order is not sent again along with the next
            // one.
            safetrace::romaneio r;
            try {
                r.pedidos.push_back(MontaPedidoSafeTrace(p, chave));
            } catch (const data::Exception &e) {
                throw data::Exception(QStringLiteral("Erro na geração dos dados de Integração Safe Trace: ") +
                                      e.Message());
            }
            xml = GeraXMLSafeTrace(r);
            if (grava) GravaXMLSafeTrace(romaneio, r);
            int enviados = 0;
            const QString resposta = EnviaXMLPedidoSafeTrace(p, chave, &enviados);
            // Kept before the test, so that a refusal's own words reach the notice.
            ultimaResposta = resposta;
            if (RespostaDeFalha(resposta))
                throw data::Exception(resposta + QStringLiteral(" Pedido: ") + QString::number(chave));
            // sent only when a document was found for the order
            if (enviados > 0)
                EstadoRomaneio("UPDATE VORNA_VEN.SAFETRACE SET SITUACAO = 'E', DATA_ENVIO = VORNA.DATA_SERVIDOR(),"
                               "       USUARIO_ENVIO = $2 WHERE SEQUENCIAL_ROMANEIO = $1",
                               {romaneio, UsuarioBanco().trimmed()});
        }
    } catch (const data::Exception &e) {
        // Reached on the first failure. If the second of three orders fails, the first has already
        // been sent, the third is not tried, and the row changes from 'E' to 'P'. When no row
        // exists, MIN gives null and the key becomes 0.
        const qint64 id = EstadoRomaneio("WITH u AS (UPDATE VORNA_VEN.SAFETRACE SET SITUACAO = 'P'"
                                         "            WHERE SEQUENCIAL_ROMANEIO = $1 RETURNING ID_SAFETRACE)"
                                         " SELECT MIN(ID_SAFETRACE) FROM u",
                                         {romaneio})
                              .toLongLong();
        NotificaFalhaSafeTrace(p, romaneio, id, ultimaResposta);
        // Raised again after the notice, so the caller learns of the failure too.
        throw data::Exception(QStringLiteral("Falha no envio do XML. Erro: ") + e.Message());
    }
}

void ExibirLogSafeTrace(ui::TRichEdit &log, const QString &texto, ui::TColor cor) {
    integracoes::ExibeLinhaLog(log, texto, cor);
}

} // namespace safetrace
