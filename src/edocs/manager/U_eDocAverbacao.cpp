// The manager's cargo-insurance endorsement: both "Averbar Seguro" buttons,
// the walk over the selected CT-e and over the cancelled CT-e whose
// withdrawal is still pending, each reply logged and written, and the sender
// that calls the insurer's web service.
#include "edocs/manager/U_eDocAverbacao.h"

#include "edocs/manager/U_eDoc.h"
#include "edocs/manager/U_eDocSOAP.h"
#include "frame/U_Rotinas_Banco.h"
#include "platform/data/Data.h"
#include "platform/data/Transacao.h"
#include "platform/net/soap/Client.h"
#include "platform/ui/Dialogs.h"

#include <QDateTime>
#include <QUrl>
#include <QXmlStreamReader>

using namespace ui;

namespace {

// Sends CT-e documents to the insurer's web service and records the answers in the database. A
// click gathers the selection and walks it, then walks the cancelled CT-e still awaiting
// withdrawal; for each row the sender picks the document, calls the service and turns the XML
// reply into a record whose return type decides what is logged and stored. Both walks go through
// the same selection query and key list 1, so the selected ids are copied beforehand and put back
// at the end. A failed attempt is stored as pending, which is the state the second walk looks for.
data::TDatabase *BancoAverbacao() { return data::TDatabase::FindDatabase(QStringLiteral("Data_Base")); }

// "yyyy-mm-ddThh:mm:ss" as the record's date and time (both blank when it
// is no such moment).
void LeMomento(const QString &texto, TXMLAverbacao &r) {
    // The cut at 19 characters drops fractions of a second and a zone suffix such as "-03:00", so
    // the time is kept as the insurer wrote it, without conversion.
    const QDateTime m = QDateTime::fromString(texto.trimmed().left(19), Qt::ISODate);
    if (!m.isValid()) return;
    // The two texts joined by a space must fit the day/month/year mask used when the reply is
    // written to the database. When they stay blank, gravarRetornoAverbacao falls back to the
    // server's clock.
    r.DataAverbacao = m.toString(QStringLiteral("dd/MM/yyyy"));
    r.HoraAverbacao = m.toString(QStringLiteral("hh:mm:ss"));
}

soap::ClientOptions OpcoesSeguradora() {
    soap::ClientOptions o;
    o.http.caFile = qEnvironmentVariable("ERP_AVERBACAO_CA").trimmed();
    bool ok = false;
    const double segundos = qEnvironmentVariable("ERP_AVERBACAO_PRAZO").trimmed().toDouble(&ok);
    // The variable is in seconds and may have a decimal point: "2.5" gives 2500 ms. When it is
    // unset, zero, negative or not a number, "2,5" with a comma included, the limit is 30 seconds.
    o.http.deadlineMs = ok && segundos > 0 ? int(segundos * 1000) : 30000;
    return o;
}

} // namespace

// Turns the insurer's XML into a record in one forward pass, keeping the names of the open
// elements as a path. The result begins as an error and changes only when an endorsement with a
// protocol was read, so an incomplete or unknown reply cannot pass for an accepted one.
TXMLAverbacao LerRetornoAverbacao(const QString &xml) {
    TXMLAverbacao r;
    r.XML = xml;
    r.tipoRetorno = trErroAverbacao;
    QXmlStreamReader leitor(xml);
    QStringList caminho;
    bool averbado = false, erro = false, primeiroErro = true;
    QString ambiente;
    while (!leitor.atEnd()) {
        const QXmlStreamReader::TokenType t = leitor.readNext();
        if (t == QXmlStreamReader::DTD) {
            // The reply has no use for a document type, so one is refused outright. Raising the
            // error on the reader makes the check after the loop report it like any other
            // unreadable reply.
            leitor.raiseError(QStringLiteral("documento com DTD"));
            break;
        }
        if (t == QXmlStreamReader::EndElement) {
            // Leaves consume their own end tag further down, so the end tags seen here belong to
            // the containers: the root, Averbado, Erros and Erro. After the first Erro closes, the
            // later ones no longer overwrite its code and description.
            if (caminho.value(caminho.size() - 1) == u"Erro") primeiroErro = false;
            caminho.removeLast();
            continue;
        }
        if (t != QXmlStreamReader::StartElement) continue;
        const QString nome = leitor.name().toString();
        const QString pai = caminho.value(caminho.size() - 1);
        caminho << nome;
        // The root is accepted under any name; it just occupies the first place in the path.
        if (caminho.size() == 1) continue;
        if (nome == u"Averbado" && caminho.size() == 2) {
            averbado = true;
            continue;
        }
        if (nome == u"Erro" && pai == u"Erros") {
            erro = true;
            continue;
        }
        if (nome == u"Erros") continue;
        // a leaf: its text
        const QString texto = leitor.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        caminho.removeLast();
        // With the leaf removed, a size of 1 means it sat directly under the root. For a protocol
        // inside Averbado the size is 2 and the parent's name decides instead.
        if (caminho.size() == 1) {
            if (nome == u"Numero") r.NumDoc = texto;
            else if (nome == u"Serie") r.SerieDoc = texto;
            else if (nome == u"Filial") r.FilialDoc = texto;
            else if (nome == u"CNPJCli") r.CNPJEmissor = texto;
            else if (nome == u"TpAmb") ambiente = texto;
        } else if (pai == u"Averbado") {
            if (nome == u"dhAverbacao") LeMomento(texto, r);
            else if (nome == u"Protocolo") r.ProtocoloAverbacao = texto;
        } else if (pai == u"Erro" && primeiroErro) {
            if (nome == u"Codigo") r.CodigoErro = texto;
            else if (nome == u"Descricao") r.DescCompletaErro = texto;
            else if (nome == u"ValorEnviado") r.ValorEnviado = texto;
            else if (nome == u"ValorEsperado") r.ValorEsperado = texto;
            else if (nome == u"Limite") r.Limite = texto;
        }
    }
    // Tested before the flags, because a reply cut off in the middle may already have shown an
    // Averbado. Fields read up to that point stay in the record, but the type remains an error.
    if (leitor.hasError()) {
        r.DescCompletaErro = QStringLiteral("Retorno da seguradora ilegível: %1").arg(leitor.errorString());
        return r;
    }
    // A reported error outweighs an endorsement in the same reply.
    if (erro) return r;
    if (averbado && !r.ProtocoloAverbacao.isEmpty()) {
        // Environment "2" marks the reply as a test; any other value, or none, counts as a real
        // endorsement.
        r.tipoRetorno = ambiente == u"2" ? trTeste : trAverbado;
        return r;
    }
    r.DescCompletaErro = QStringLiteral("Retorno da seguradora sem averbação nem erro.");
    return r;
}

// Sends one CT-e and leaves the outcome in Retorno, which is cleared first so that nothing of an
// earlier document survives. Cases that need no call return early with their own type. A missing
// service address is raised as an exception instead, since it concerns the configuration and not
// this CT-e.
void AverbarCTe(bool Cancelamento, TXMLAverbacao &Retorno, qint64 IdCte) {
    Retorno = TXMLAverbacao{};
    data::TQuery q;
    // Takes the first insurer, by id, among the insurance rows with responsible code 4 that are
    // not withdrawn yet. The insurer's settings are a left join, so an insurer without them yields
    // 0 for the web service and ends as "does not use it", while no row at all ends as "has no
    // insurer". A CT-e of another type than 0, or one already withdrawn, also falls into the
    // second case.
    q.SetSQLText(QStringLiteral(
        "SELECT CASE WHEN CAST(:CANCELAMENTO AS INTEGER) = 1 THEN C.XML_CANCELAMENTO ELSE C.XML_AUTORIZADO END AS XML,\n"
        "       COALESCE(A.UTILIZA_WEB_SERVICE, 0) AS UTILIZA_WEB_SERVICE, A.CODIGO_ATM, A.USUARIO_WEB_SERVICE,\n"
        "       A.SENHA_WEB_SERVICE\n"
        "  FROM VORNA_FIS.CTE C\n"
        "  JOIN VORNA_FIS.CTE_SEGURO S ON S.ID_CTE = C.ID_CTE AND S.RESPONSAVEL_SEGURO = 4\n"
        "  LEFT JOIN VORNA_FIS.SEGURADORA_AVERBACAO A ON A.ID_SEGURADORA = S.ID_SEGURADORA\n"
        " WHERE C.ID_CTE = CAST(:ID_CTE AS NUMERIC) AND COALESCE(C.TIPO_CTE, 0) = 0\n"
        "   AND COALESCE(S.SITUACAO_AVERBACAO, 'P') <> 'C'\n"
        " ORDER BY S.ID_SEGURADORA\n"
        " LIMIT 1"));
    q.ParamByName(QStringLiteral("CANCELAMENTO")).SetValue(Cancelamento ? 1 : 0);
    q.ParamByName(QStringLiteral("ID_CTE")).SetValue(IdCte);
    q.Open();
    if (q.IsEmpty()) {
        Retorno.tipoRetorno = trNaoPossuiSeguradora;
        return;
    }
    if (q.FieldByName(QStringLiteral("UTILIZA_WEB_SERVICE")).AsInteger() != 1) {
        Retorno.tipoRetorno = trNaoUtilizaWebService;
        return;
    }
    const QString documento = q.FieldByName(QStringLiteral("XML")).AsString();
    if (documento.trimmed().isEmpty()) {
        // nothing the insurer could read: not sent
        Retorno.tipoRetorno = trErroAverbacao;
        Retorno.DescCompletaErro = Cancelamento ? QStringLiteral("CT-e sem XML de cancelamento.")
                                                : QStringLiteral("CT-e sem XML autorizado.");
        return;
    }
    // Read after the checks above, so a CT-e that would not be sent anyway does not require the
    // address.
    const QString endereco = qEnvironmentVariable("ERP_AVERBACAO_URL").trimmed();
    if (endereco.isEmpty())
        throw data::Exception(QStringLiteral(
            "O endereço do serviço de averbação da seguradora não está configurado (ERP_AVERBACAO_URL)."));
    soap::Client cliente(edocsoap::ATMWebSvrPortType, QUrl(endereco), OpcoesSeguradora());
    // The same operation serves endorsement and withdrawal; what tells them apart is the document,
    // authorised or cancellation XML, chosen by the query. The arguments are positional: user,
    // password, insurer code, document.
    const soap::CallResult r =
        cliente.Call("averbaCTe", {soap::Value::Of(q.FieldByName(QStringLiteral("USUARIO_WEB_SERVICE")).AsString()),
                                   soap::Value::Of(q.FieldByName(QStringLiteral("SENHA_WEB_SERVICE")).AsString()),
                                   soap::Value::Of(q.FieldByName(QStringLiteral("CODIGO_ATM")).AsString()),
                                   soap::Value::Of(documento)});
    // A result that is not text is read as an empty document, which the parser reports as
    // unreadable, so the caller still gets an error record.
    const QString *resposta = std::get_if<QString>(&r.result.data);
    Retorno = LerRetornoAverbacao(resposta ? *resposta : QString());
}

// ---------------------------------------------------------------- the manager's side

void TF_eDoc::criarBotoesAverbacao(TWinControl *barra, int ordem) {
    btnAverbarSeguro = Make<TButton>(this, QStringLiteral("btnAverbarSeguro"), barra);
    btnAverbarSeguro->SetCaption(QStringLiteral("Averbar Seguro"));
    // Seven buttons fit in a row of the bar. Order 8, for instance, falls in column 1 of row 1, at
    // left 4 + 114 = 118 and top 4 + 29 = 33.
    btnAverbarSeguro->SetBounds(4 + (ordem % 7) * 114, 4 + (ordem / 7) * 29, 110, 25);
    // the CT-e tab's own button, under its list
    auto *painel = Make<TPanel>(this, QStringLiteral("PanelAverbacaoCTe"), TabSheetCTe);
    painel->SetAlign(alBottom);
    painel->SetHeight(31);
    btnAverbarSeguroManual = Make<TButton>(this, QStringLiteral("btnAverbarSeguroManual"), painel);
    btnAverbarSeguroManual->SetCaption(QStringLiteral("Averbar Seguro"));
    btnAverbarSeguroManual->SetBounds(4, 3, 110, 25);
    for (TButton *b : {btnAverbarSeguro, btnAverbarSeguroManual})
        b->OnClick = [this](TObject *s) { btnAverbarSeguroClick(s); };
}

void TF_eDoc::btnAverbarSeguroClick(TObject *) {
    // Without control no log is started and nothing is sent; the user just gets the warning.
    if (FSemControle) {
        MessageDlg(QStringLiteral("Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem "
                                  "Controle."),
                   mtWarning, {mbOK});
        return;
    }
    try {
        RichProgresso->Clear();
        exibirLog(QStringLiteral("Iniciando processo de Averbação Seguro CTe..."), clBlack);
        averbarSeguroCTe(selecionarCTe());
    } catch (const std::exception &) {
        // absorbed: the walk logged what it could
    }
}

void TF_eDoc::averbarSeguroCTe(data::TDataSet &Selecao) {
    // The pending walk takes key list 1 and the selection query: the given
    // selection is put back before the lists tick it again.
    QList<qint64> selecionados;
    // The ids are copied while the selection can still be read, as the rows themselves are gone
    // once the pending walk reopens the query.
    for (Selecao.First(); !Selecao.Eof(); Selecao.Next())
        selecionados << Selecao.FieldByName(QStringLiteral("ID_CTE")).AsLargeInt();
    const auto reabre = [this, &selecionados] {
        LimpaClausulaIn(1);
        for (const qint64 id : selecionados) InsereClausulaIn(1, id);
        atualizarListaCTeMantendoSelecao(selecionarCTe());
    };
    try {
        // With nothing selected the service status is not queried, but the pending withdrawals
        // below are still processed.
        if (!selecionados.isEmpty()) consultarStatusServicoCTe();
        // The order matters: the given selection has to be walked before the pending one is
        // fetched, because that call empties list 1 and reuses the selection query.
        processarAverbacao(Selecao);
        processarAverbacao(selecionarCTeAverbacaoPendente());
        reabre();
    } catch (const data::Exception &e) {
        // The selection is restored after a failure too. The inner handler keeps a second failure
        // from replacing the first one, whose message is logged below.
        try {
            reabre();
        } catch (const data::Exception &) {
            // the database is out of reach: the error below says why
        }
        exibirLog(e.Message(), clRed);
    }
}

// Sends the rows one by one and treats each reply before the next call, so the replies already
// written stay recorded if a later CT-e raises an exception and ends the walk.
void TF_eDoc::processarAverbacao(data::TDataSet &Selecao) {
    for (Selecao.First(); !Selecao.Eof(); Selecao.Next()) {
        // The row's own situation chooses between endorsing and withdrawing, so one selection may
        // mix both kinds.
        const bool cancelamento = Selecao.FieldByName(QStringLiteral("SITUACAO")).AsString() == u"C";
        const QString rotulo = cancelamento ? QStringLiteral("Cancelamento Averbação") : QStringLiteral("Averbado");
        const qint64 idCte = Selecao.FieldByName(QStringLiteral("ID_CTE")).AsLargeInt();
        TXMLAverbacao retorno;
        AverbarCTe(cancelamento, retorno, idCte);
        switch (retorno.tipoRetorno) {
        case trAverbado:
            exibirLog(QString(), clGreen);
            gravarRetornoAverbacao(retorno, cancelamento, idCte);
            exibirLog(QStringLiteral("Averbação Seguro. CTe ") + retorno.NumDoc + QLatin1Char(' ') + rotulo +
                          QStringLiteral(" com Sucesso! Protocolo Averbação: ") + retorno.ProtocoloAverbacao,
                      clGreen);
            break;
        case trErroAverbacao:
            exibirLog(QString(), clRed);
            // With this code the error is shown but not written, so the CT-e's stored insurance
            // status stays as it was. Other errors go on to be recorded as pending.
            if (retorno.CodigoErro == u"001") {
                exibirLog(QStringLiteral("Averbação Seguro. CTe ") + retorno.NumDoc + QStringLiteral(". Erro: ") +
                              retorno.CodigoErro + QStringLiteral(" | ") + retorno.DescCompletaErro,
                          clRed);
                break;
            }
            gravarRetornoAverbacao(retorno, cancelamento, idCte);
            {
                // The number comes from the row and not from the reply, because an error reply, or
                // a document that was not sent, may carry none. The column is looked up under two
                // names, and the text stays blank when neither exists.
                const data::TField *numero = Selecao.FindField(QStringLiteral("NUMERO_DOCUMENTO"));
                if (!numero) numero = Selecao.FindField(QStringLiteral("NUMERO_CTE"));
                exibirLog(QStringLiteral("Averbação Seguro. CTe ") + (numero ? numero->AsString() : QString()) +
                              QStringLiteral(". Erro: ") + retorno.CodigoErro + QStringLiteral(" | ") +
                              retorno.DescCompletaErro,
                          clRed);
            }
            break;
        // A test reply is stored exactly like a real one, as gravarRetornoAverbacao accepts both
        // types.
        case trTeste:
            exibirLog(QString(), clGreen);
            gravarRetornoAverbacao(retorno, cancelamento, idCte);
            exibirLog(QStringLiteral("Averbação Seguro. CTe ") + retorno.NumDoc +
                          QStringLiteral(" Averbado com Sucesso! Protocolo Averbação: ") +
                          retorno.ProtocoloAverbacao,
                      clGreen);
            break;
        // Nothing was sent for these, so there is nothing to log or write and the walk moves on
        // silently.
        case trNaoUtilizaWebService:
        case trNaoPossuiSeguradora:
            break;
        }
    }
}

// Stores one reply as 'A' for endorsed, 'C' for withdrawn or 'P' for pending. An unaccepted reply
// gives 'P' whether it was an endorsement or a withdrawal, so the flag Cancelamento matters just
// for accepted ones.
void TF_eDoc::gravarRetornoAverbacao(const TXMLAverbacao &Retorno, bool Cancelamento, qint64 IdCte) {
    const bool aceito = Retorno.tipoRetorno == trAverbado || Retorno.tipoRetorno == trTeste;
    const QString situacao = !aceito ? QStringLiteral("P") : Cancelamento ? QStringLiteral("C") : QStringLiteral("A");
    const QString data = !Retorno.DataAverbacao.trimmed().isEmpty()
                             ? Retorno.DataAverbacao + QLatin1Char(' ') + Retorno.HoraAverbacao
                             : DataServidor().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    data::TDatabase *db = BancoAverbacao();
    // One reply's writes land together or not at all: a transaction of their
    // own, or a savepoint inside the caller's.
    data::EmTransacaoOuSavepoint(db, QStringLiteral("gravar_retorno_averbacao"), [&] {
        if (situacao == u"P") {
            // Only the status changes. The endorsement reply saved earlier is left in place, and
            // it is by that reply that selecionarCTeAverbacaoPendente recognises a cancelled CT-e
            // whose withdrawal has to be tried again.
            db->Execute(QStringLiteral("UPDATE VORNA_FIS.CTE_SEGURO SET SITUACAO_AVERBACAO = 'P'\n"
                                       " WHERE ID_CTE = CAST($1 AS NUMERIC)"),
                        {IdCte});
        } else if (situacao == u"A") {
            db->Execute(QStringLiteral(
                            "UPDATE VORNA_FIS.CTE_SEGURO SET ORIGEM_AVERBACAO = 'A', XML_RETORNO_AVERBACAO = $2,\n"
                            "       NUMERO_AVERBACAO = $3, USUARIO_AVERBACAO = $4,\n"
                            "       DATA_AVERBACAO = TO_TIMESTAMP($5, 'DD/MM/YYYY HH24:MI:SS'),\n"
                            "       SITUACAO_AVERBACAO = 'A'\n"
                            " WHERE ID_CTE = CAST($1 AS NUMERIC)"),
                        {IdCte, Retorno.XML, Retorno.ProtocoloAverbacao, UsuarioBanco().trimmed(), data});
            // the trip order's rows of the CT-e's insurer
            db->Execute(QStringLiteral(
                            "UPDATE VORNA_FIS.CTE_VIAGEM_PEDIDO_SEGURO PS SET NUMERO_AVERBACAO = $2\n"
                            " WHERE PS.ID_CTE_VIAGEM_PEDIDO IN (SELECT VP.ID_CTE_VIAGEM_PEDIDO\n"
                            "                                      FROM VORNA_FIS.CTE_VIAGEM_PEDIDO VP\n"
                            "                                     WHERE VP.ID_CTE = CAST($1 AS NUMERIC))\n"
                            "   AND PS.ID_SEGURADORA IN (SELECT S.ID_SEGURADORA FROM VORNA_FIS.CTE_SEGURO S\n"
                            "                             WHERE S.ID_CTE = CAST($1 AS NUMERIC))"),
                        {IdCte, Retorno.ProtocoloAverbacao});
            // the first manifest insurance carrying the CT-e that lacks the number
            const QVariant seguro = db->ExecuteScalar(
                QStringLiteral("SELECT MS.ID_MDFE_SEGURO FROM VORNA_FIS.MDFE_SEGURO MS\n"
                               "  JOIN VORNA_FIS.MDFE_DOCUMENTO MD ON MD.ID_MDFE = MS.ID_MDFE\n"
                               " WHERE MD.ID_CTE = CAST($1 AS NUMERIC)\n"
                               "   AND NOT EXISTS (SELECT 1 FROM VORNA_FIS.MDFE_SEGURO_AVERBACAO SA\n"
                               "                    WHERE SA.ID_MDFE_SEGURO = MS.ID_MDFE_SEGURO\n"
                               "                      AND SA.NUMERO_AVERBACAO = $2)\n"
                               " ORDER BY MS.ID_MDFE_SEGURO\n"
                               " LIMIT 1"),
                {IdCte, Retorno.ProtocoloAverbacao});
            // Null means that no manifest insurance carries the CT-e, or that all of them already
            // have this number; then no row is added.
            if (seguro.isValid() && !seguro.isNull())
                db->Execute(QStringLiteral("INSERT INTO VORNA_FIS.MDFE_SEGURO_AVERBACAO\n"
                                           "  (ID_MDFE_SEGURO_AVERBACAO, ID_MDFE_SEGURO, NUMERO_AVERBACAO)\n"
                                           "VALUES (NEXTVAL('VORNA_FIS.SQ_MDFE_SEGURO_AVERBACAO'),\n"
                                           "        CAST($1 AS NUMERIC), $2)"),
                            {seguro, Retorno.ProtocoloAverbacao});
        } else {
            db->Execute(QStringLiteral(
                            "UPDATE VORNA_FIS.CTE_SEGURO SET XML_RETORNO_CANCELAMENTO = $2, NUMERO_AVERBACAO = $3,\n"
                            "       USUARIO_CANCELAMENTO = $4,\n"
                            "       DATA_CANCELAMENTO = TO_TIMESTAMP($5, 'DD/MM/YYYY HH24:MI:SS'),\n"
                            "       SITUACAO_AVERBACAO = 'C'\n"
                            " WHERE ID_CTE = CAST($1 AS NUMERIC)"),
                        {IdCte, Retorno.XML, Retorno.ProtocoloAverbacao, UsuarioBanco().trimmed(), data});
            // The counterpart of the insert made on endorsement: finds at most one manifest row
            // with the reply's number, the oldest by id, and the delete below takes it out by its
            // own key. When none is found, the CT-e's status is still updated.
            const QVariant averbacao = db->ExecuteScalar(
                QStringLiteral("SELECT SA.ID_MDFE_SEGURO_AVERBACAO FROM VORNA_FIS.MDFE_SEGURO_AVERBACAO SA\n"
                               "  JOIN VORNA_FIS.MDFE_SEGURO MS ON MS.ID_MDFE_SEGURO = SA.ID_MDFE_SEGURO\n"
                               "  JOIN VORNA_FIS.MDFE_DOCUMENTO MD ON MD.ID_MDFE = MS.ID_MDFE\n"
                               " WHERE MD.ID_CTE = CAST($1 AS NUMERIC) AND SA.NUMERO_AVERBACAO = $2\n"
                               " ORDER BY SA.ID_MDFE_SEGURO_AVERBACAO\n"
                               " LIMIT 1"),
                {IdCte, Retorno.ProtocoloAverbacao});
            if (averbacao.isValid() && !averbacao.isNull())
                db->Execute(QStringLiteral("DELETE FROM VORNA_FIS.MDFE_SEGURO_AVERBACAO\n"
                                           " WHERE ID_MDFE_SEGURO_AVERBACAO = CAST($1 AS NUMERIC)"),
                            {averbacao});
        }
    });
}

// Puts the cancelled CT-e awaiting withdrawal into key list 1 and returns the form's usual
// selection query over them, so processarAverbacao finds the same columns as in a normal
// selection. What list 1 held before is lost, and the caller has to restore it.
data::TQuery &TF_eDoc::selecionarCTeAverbacaoPendente() {
    LimpaClausulaIn(1);
    data::TQuery pendentes;
    // Asks for a stored endorsement reply, since without one there is nothing to withdraw, and for
    // an insurer set to resend pending ones. The limit counts days from emission and includes the
    // last: with 5 days allowed, a CT-e issued 5 days ago is taken and one of 6 days is not. A
    // blank limit or emission date leaves the CT-e out.
    pendentes.SetSQLText(QStringLiteral(
        "SELECT C.ID_CTE\n"
        "  FROM VORNA_FIS.CTE C\n"
        "  JOIN VORNA_FIS.CTE_SEGURO S ON S.ID_CTE = C.ID_CTE\n"
        "   AND S.ID_SEGURADORA = (SELECT MIN(P.ID_SEGURADORA) FROM VORNA_FIS.CTE_SEGURO P\n"
        "                           WHERE P.ID_CTE = C.ID_CTE AND P.RESPONSAVEL_SEGURO = 4)\n"
        "  JOIN VORNA_FIS.SEGURADORA_AVERBACAO A ON A.ID_SEGURADORA = S.ID_SEGURADORA\n"
        " WHERE C.SITUACAO = 'C' AND S.SITUACAO_AVERBACAO = 'P' AND S.XML_RETORNO_AVERBACAO IS NOT NULL\n"
        "   AND A.BO_ENVIAR_AVERBACAO_PENDENTE = 1\n"
        "   AND CURRENT_DATE - CAST(C.DATA_EMISSAO AS DATE) <= A.NUMERO_DIA_ENVIO\n"
        " ORDER BY C.ID_CTE"));
    pendentes.Open();
    for (; !pendentes.Eof(); pendentes.Next()) InsereClausulaIn(1, pendentes.Fields(0)->AsLargeInt());
    return selecionarCTe();
}
