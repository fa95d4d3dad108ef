/*
 * Carries a point-of-sale coupon through the dialogue with the e-document middleware and records
 * the outcome in VORNA_PDV.CUPOM. setarParametrosEDocNFCe has to come first: it gives IdHTTP1 the
 * address, cookie and delimiter that the requests and the reply readers rely on. A reply then
 * passes through InterpretarRetornoConsulta into a TRetornoManager, which ProcessarRetornoNFCe
 * adjusts for contingency and SetarNFCeAutorizada can write to the coupon. The session, its origin
 * and the log rules are shared state under one recursive lock, while dialogs, document building
 * and the SAT client are replaceable function members that the constructor fills.
 */
#include "edocs/coupons/ServicosCupom.h"

#include "edocs/core/eDocRetornos.h"
#include "edocs/coupons/U_NFCeTX2.h"
#include "edocs/coupons/U_SAT.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/U_Global_Library.h"
#include "platform/net/Middleware.h"
#include "platform/os/Shell.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>

using namespace ui;

namespace {

data::TDatabase *Banco() { return data::TDatabase::FindDatabase(QStringLiteral("Data_Base")); }

// False also when no application object exists yet, so a message raised that early goes to the log
// instead of a dialog.
bool NoThreadDasTelas() {
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

// The key is pasted unescaped into the Filtro part of the consult's URL, so its form is checked
// before the request. A key of 43 digits, or one with dots or blanks between its groups, does not
// match. The expression is static and so is compiled once.
bool ChaveValida(const QString &chave) {
    static const QRegularExpression re(QStringLiteral("^[0-9]{44}$"));
    return re.match(chave).hasMatch();
}

} // namespace

// Gives the function members their working defaults, which a caller may replace afterwards. The
// lambdas hold this object's address, so a copy of one must not be called after the object is
// gone.
TServicosCupom::TServicosCupom() {
    Aviso = [](const QString &texto) {
        if (NoThreadDasTelas())
            MessageDlg(texto, mtWarning, {mbOK});
        else
            qWarning("%s", qPrintable(texto));
    };
    Erro = [](const QString &texto) {
        if (NoThreadDasTelas())
            MessageDlg(texto, mtError, {mbOK});
        else
            qWarning("%s", qPrintable(texto));
    };
    Pergunta = [](const QString &texto) {
        if (NoThreadDasTelas()) return MessageDlg(texto, mtConfirmation, mbYesNo) == mrYes;
        // Nobody was asked, so the log line carries the answer that was assumed; code behind a
        // question must therefore treat "No" as the choice that changes nothing.
        qWarning("%s (Não)", qPrintable(texto));
        return false;
    };
    // the own builder: both tag writers are this object's, the log the
    // coupon's tape, the environment the middleware's status
    const auto construtor = [this](TRichEdit *mmFita, double idCupom) {
        const auto escreve = [this](QStringList &l, data::TDataSet &q) { EscreverTagsTX2PDV(l, q); };
        return edoc::TNFCeTX2(
            escreve, escreve,
            [this, mmFita, idCupom](const QString &t, bool vermelho) {
                // The builder knows only "red or not"; the colour is chosen here, and
                // RegistrarLogNFCe sets a line apart on the tape when its colour is not black.
                RegistrarLogNFCe(t, mmFita, idCupom, vermelho ? clRed : clBlack);
            },
            [this](QString &resposta) {
                // The builder gets two things from one request: the raw reply through the
                // reference and the environment read from it as the return value.
                resposta = IdHTTP1.Get(QStringLiteral("/ManagerAPIWeb/nfce/status"));
                return ValidarStatusNFCe(resposta).Ambiente;
            });
    };
    // The factory is captured by value because it is a local of the constructor and these members
    // outlive it. A fresh builder is made at each call, bound to that coupon's id and tape.
    GerarTX2NFCe = [construtor](TNFCe &cupom, TRichEdit *mmFita) {
        return construtor(mmFita, cupom.id_NFCe).GerarTX2NFCe(cupom);
    };
    // Storing has no tape, so what the builder logs here follows the tapeless rule of
    // RegistrarLogNFCe and can reach the database only as the send's log.
    GravarTX2NFCe = [construtor](const TNFCe &cupom) { construtor(nullptr, cupom.id_NFCe).GravarTX2NFCe(cupom); };
    // the SAT of the coupon's point of sale, sent the coupon's document as the
    // builder writes it for a CF-e
    CriarSAT = [this](TTipoConexao tipo, double idCupom) -> std::unique_ptr<TSAT> {
        return std::make_unique<TSATServico>(
            tipo, idCupom,
            [this](TNFCe &cupom, TRichEdit *mmFita) {
                // Goes through the member, not the local factory, so a builder the manager has put
                // in its place serves SAT coupons too. An empty array tells the client that no
                // document was built.
                if (!GerarTX2NFCe(cupom, mmFita)) return QByteArray();
                return cupom.NFCe.join(QStringLiteral("\r\n")).toUtf8();
            },
            [this](const TNFCe &cupom, const TRetornoManager &resultado, TRichEdit *mmFita) {
                ImprimirExtratoCFe(cupom, resultado, mmFita);
            });
    };
}

data::TDatabase *TServicosCupom::Pdv() const { return ConexaoPDV(); }

// ---------------------------------------------------------------- session

void TServicosCupom::setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                             TOrigemEnvio_Log Origem_Envio_log) {
    // The lock has to be recursive: operations call one another while holding it, as
    // ConsultarStatusNFCe does with RegistrarLogNFCe, and a plain mutex would block its own thread
    // there.
    Trava l(trava_);
    // The connection type and the parameter query change before it is known whether a row exists;
    // address, cookie, delimiter and origin follow only once a row was found and checked.
    FtipoConexao = tipoConexao;
    data::TQuery &q = Q_Parametros_NFCe_DBE;
    q.Close();
    if (tipoConexao == tcDBE) {
        q.DatabaseName = QString::fromLatin1(TGlobal_Library::Alias);
        Pdv();
        // Point of sale 0 lets all of the company's rows through, and the ordering with LIMIT 1
        // then picks the lowest number. A company without sale parameters still gets its row
        // through the LEFT JOIN, but one without a point of sale gets none. A contingency emission
        // type of NULL or 0 is read as 9, while a stored 4 stays 4.
        q.SetSQLText(QStringLiteral(
            "SELECT P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_SENHA, P.EDOC_SERIE_SCAN,\n"
            "       P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR, P.VERSAO_XML_NFCE, P.VERSAO_XML,\n"
            "       vorna_pdv.so_numero(E.CGC) AS CNPJ, P.IMPRESSORAS_EDOC, P.NFCE_IMPRESSORA, P.FORMA_IMPRESSAO,\n"
            "       P.SERIE_NOTA, VE.SERIE AS SERIE_NFE, PDV.CONTINGENCIA_FORMA,\n"
            "       COALESCE(NULLIF(PDV.TIPO_EMISSAO_CONTINGENCIA, 0), 9) AS TIPO_EMISSAO_CONTINGENCIA,\n"
            "       COALESCE(PDV.CONTINGENCIA_MOTIVO, 'Contingência OFFLINE configurada automaticamente pelo "
            "sistema') AS CONTINGENCIA_MOTIVO\n"
            "  FROM VORNA_PDV.PARAMETROS P\n"
            "  JOIN VORNA_PDV.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
            "  JOIN VORNA_PDV.PDV PDV ON PDV.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
            "  LEFT JOIN VORNA_PDV.PARAMETROS_VENDA VE ON VE.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
            " WHERE P.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS NUMERIC)\n"
            "   AND (CAST(:SEQUENCIAL_PDV AS NUMERIC) = 0 OR PDV.SEQUENCIAL_PDV = CAST(:SEQUENCIAL_PDV AS NUMERIC))\n"
            " ORDER BY PDV.SEQUENCIAL_PDV LIMIT 1"));
        // Set in this branch alone, because the other statement has no such parameter.
        q.ParamByName(QStringLiteral("SEQUENCIAL_PDV")).SetValue(qint64(Sequencial_PDV));
    } else {
        q.DatabaseName = QStringLiteral("Data_Base");
        // This row has none of the point-of-sale columns, such as CONTINGENCIA_FORMA or
        // SERIE_NOTA, so code reading them from Q_Parametros_NFCe_DBE depends on a tcDBE session.
        // The CNPJ is reduced to its digits, and a NULL becomes empty text.
        q.SetSQLText(QStringLiteral(
            "SELECT P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_SENHA, P.EDOC_DELIMITADOR,\n"
            "       P.EDOC_MOTIVOS_CONTINGENCIA, regexp_replace(COALESCE(E.CNPJ, ''), '[^0-9]', '', 'g') AS CNPJ\n"
            "  FROM VORNA_NFE.PARAMETROS P\n"
            "  JOIN VORNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
            " WHERE P.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS NUMERIC)"));
    }
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    q.Open();
    // Without a row the address, cookie, delimiter and origin of the previous session stay in
    // force.
    if (q.IsEmpty()) return;
    const auto campo = [&q](const char *n) { return q.FieldByName(QString::fromLatin1(n)).AsString().trimmed(); };
    const QString host = campo("EDOC_HOST"), porta = campo("EDOC_PORTA"), grupo = campo("EDOC_GRUPO"),
                  usuario = campo("EDOC_USUARIO"), senha = campo("EDOC_SENHA"), delim = campo("EDOC_DELIMITADOR");
    // Checked before the first assignment, so a setting that is refused leaves the earlier session
    // whole instead of mixing a new address with an old cookie.
    edoc::ConfereSessao(host, porta, grupo, usuario, senha, delim);
    IdHTTP1.ServerURL = net::EnderecoMiddleware(host, porta);
    IdHTTP1.DefineCookie(campo("CNPJ"), grupo, usuario, senha);
    IdHTTP1.delimitador = delim;
    fOrigemEnvioNota = Origem_Envio_log;
}

TStatusNFCe TServicosCupom::ValidarStatusNFCe(const QString &retorno) { return edoc::ValidarStatusNFCe(retorno); }

TStatusNFCe TServicosCupom::ConsultarStatusNFCe(TRichEdit *mmFita) {
    Trava l(trava_);
    try {
        // Coupon id 0 keeps both lines of this query out of the database: RegistrarLogNFCe stores
        // nothing for an id that is not above zero.
        RegistrarLogNFCe(QStringLiteral("Consultando Status do Serviço..."), mmFita, 0);
        const QString r = IdHTTP1.Get(QStringLiteral("/ManagerAPIWeb/nfce/status"));
        // Read before it is logged, so a reply that makes the validation raise does not reach the
        // tape from here.
        const TStatusNFCe st = ValidarStatusNFCe(r);
        RegistrarLogNFCe(r, mmFita, 0);
        return st;
    } catch (const data::Exception &e) {
        // The new exception keeps the message only; a more specific type derived from
        // data::Exception is lost, so callers cannot tell causes apart by type.
        throw data::Exception(e.Message());
    }
}

TStatusNFCe TServicosCupom::ConsultarStatusNFe(TRichEdit *mmFita) {
    Trava l(trava_);
    try {
        const QString r = IdHTTP1.Get(QStringLiteral("/ManagerAPIWeb/nfe/status"));
        // Looked for before validaException sees the same reply, so this case ends in a warning
        // and a default-constructed status. The caller gets no exception then and has to recognise
        // the empty status.
        const QString aviso = edoc::AvisoCertificadoVencido(r);
        if (!aviso.isEmpty()) {
            Aviso(aviso);
            return {};
        }
        edoc::validaException(r, IdHTTP1.delimitador);
        const TStatusNFCe st = edoc::ValidarStatusNFeParametros(r);
        // Written straight to the tape, past RegistrarLogNFCe, so this reply is not stored in a
        // coupon's log whatever the origin is.
        if (mmFita) mmFita->AddLine(QStringLiteral("   ") + r);
        return st;
    } catch (const data::Exception &e) {
        throw data::Exception(e.Message());
    }
}

// NFC-e and NF-e count on separate sequences. A value drawn from a sequence is not given back by a
// rollback, so gaps in the numbering are normal and no two calls get the same number of one kind.
double TServicosCupom::GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio) {
    Trava l(trava_);
    return Pdv()
        ->ExecuteScalar(TipoEnvio == teNFCE ? QStringLiteral("SELECT nextval('vorna_pdv.sq_numero_lote_nfce')")
                                            : QStringLiteral("SELECT nextval('vorna_pdv.sq_numero_lote_nfe')"))
        .toDouble();
}

// The row is written for a point of sale or a background sender, or when the
// manager asks for "Gravar": with a tape its whole content (before this line)
// becomes the sale's log (the manager's "Gravar" appends it to the stored
// log), without one the line itself becomes the send's log. Then the line
// goes to the tape.
void TServicosCupom::RegistrarLogNFCe(const QString &Ocorrencia, TRichEdit *mmFita, double idCupom, TColor cor) {
    Trava l(trava_);
    const bool gravar = Ocorrencia == QStringLiteral("Gravar");
    if ((fOrigemEnvioNota == oePDV || fOrigemEnvioNota == oeThreadEnvio || gravar) && idCupom > 0) {
        try {
            // Taken before the new line is added, so the stored log runs one line behind the tape.
            // When a point of sale logs A and then B on an empty tape, the second call stores A; a
            // closing "Gravar" stores both and adds no line itself.
            QString texto = mmFita ? mmFita->PlainText() : QStringLiteral("   ");
            // The manager's text is put after the stored log because its tape may hold just the
            // present operation; for the other origins the tape replaces what was stored.
            if (fOrigemEnvioNota == oeGerenciadoreDOC && gravar) {
                QString guardado = Pdv()
                                       ->ExecuteScalar(QStringLiteral("SELECT LOG_OPERACAO_VENDA FROM VORNA_PDV.CUPOM "
                                                                      "WHERE ID_CUPOM = $1"),
                                                       {qint64(idCupom)})
                                       .toString();
                // Keeps the old and the new text on separate lines: a stored "x" and a tape "y"
                // become "x", a line break and "y".
                if (!guardado.isEmpty() && !guardado.endsWith(QStringLiteral("\r\n"))) guardado += QStringLiteral("\r\n");
                texto = guardado + texto;
            }
            // The two columns are kept apart: the tape goes to the sale's log, and a single line
            // without a tape, cut to 4000 characters, to the send's log.
            if (mmFita)
                Pdv()->Execute(QStringLiteral("UPDATE VORNA_PDV.CUPOM SET LOG_OPERACAO_VENDA = $1 WHERE ID_CUPOM = $2"),
                               {texto, qint64(idCupom)});
            else
                Pdv()->Execute(QStringLiteral("UPDATE VORNA_PDV.CUPOM SET LOG_OPERACAO_ENVIO = $1 WHERE ID_CUPOM = $2"),
                               {Ocorrencia.left(4000), qint64(idCupom)});
            // Ends whatever transaction is open on this connection. A stored log line between
            // SetarNFCeCancelada and its caller's own commit would make the cancellation final too
            // early.
            Pdv()->Commit();
        } catch (const data::Exception &e) {
            throw data::Exception(QStringLiteral("Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: ") +
                                  e.Message());
        }
    }
    if (mmFita && !gravar) mmFita->AddLine(QStringLiteral("   ") + Ocorrencia, cor, cor != clBlack);
}

// ---------------------------------------------------------------- replies

void TServicosCupom::ConsultarNFCePorChave(const QString &chave, TTipoEnvioNFCe TipoEnvio, TRetornoManager &r,
                                           double idCupom) {
    Trava l(trava_);
    if (!ChaveValida(chave)) throw edoc::EeDoc(QStringLiteral("Chave de acesso inválida: ") + chave);
    const bool nfe = TipoEnvio == TeNFE;
    // The path and the Visao parameter must name the same kind of document, so both follow the one
    // flag. At most one row is asked for.
    const QString retorno = IdHTTP1.Get(
        (nfe ? QStringLiteral("/ManagerAPIWeb/nfe/consulta") : QStringLiteral("/ManagerAPIWeb/nfce/consulta")) +
        QStringLiteral("?limite=1&Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,"
                       "dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=") +
        (nfe ? QStringLiteral("TspdNFe") : QStringLiteral("TspdNFCe")) + QStringLiteral("&Filtro=chave=") + chave);
    // only a row of this key counts; an empty reply: the key is not known
    edoc::ConfereLinhaConsulta(retorno, chave, IdHTTP1.delimitador);
    InterpretarRetornoConsulta(retorno, r, idCupom);
    // Runs after InterpretarRetornoConsulta because the pending test there needs the original
    // text. Code 150 on an NFC-e gives the text about authorisation out of time, whereas on an
    // NF-e it reads the same as 100.
    if (r.descricaoRetorno == QStringLiteral("100") || r.codigoRetorno == QStringLiteral("100") ||
        r.codigoRetorno == QStringLiteral("150")) {
        if (nfe)
            r.descricaoRetorno = QStringLiteral("Autorizado o uso da NFe");
        else if (r.codigoRetorno == QStringLiteral("150"))
            r.descricaoRetorno = QStringLiteral("Autorizado o uso da NFCe, Autorização Fora Do Prazo");
        else
            r.descricaoRetorno = QStringLiteral("Autorizado o uso da NFCe");
    }
}

// Turns a consult reply into the coupon's view of it, in a fixed order: columns, situation letter,
// the pending override, and the description last, since it must describe the final letter.
void TServicosCupom::InterpretarRetornoConsulta(const QString &retorno, TRetornoManager &r, double idCupom) {
    Trava l(trava_);
    edoc::LeColunasConsulta(retorno, r, idCupom, IdHTTP1.delimitador, false);
    // a coupon is never closed: ENCERRADA stays as it is
    const QString letra = edoc::LetraDaSituacao(r.situacao);
    // An empty letter leaves the reply's own word in place, and that is the word
    // ProcessarRetornoNFCe compares with REGISTRADA.
    if (!letra.isEmpty() && letra != QStringLiteral("E")) r.situacao = letra;
    // Texts that mean the outcome is still open. They are sought in the upper-cased reason, so a
    // new entry has to be in capitals. Upper-casing keeps accents, which is why NAO and NÃO both
    // appear.
    static const QStringList pendentes = {
        QStringLiteral("INDEVIDO"),
        QStringLiteral("EXISTE NFE JA AUTORIZADO"),
        QStringLiteral("LOTE EM PROCESSAMENTO"),
        QStringLiteral("DUPLICIDADE"),
        QStringLiteral("INVALIDCONTENTTYPE"),
        QStringLiteral("OPERATION TIMED OUT"),
        QStringLiteral("NAO CONSTA NA BASE DE DADOS DA SEFAZ"),
        QStringLiteral("NÃO CONSTA NA BASE DE DADOS DA SEFAZ"),
        QStringLiteral("ENVIADA"),
        QStringLiteral("ENVIADO"),
    };
    const QString motivo = r.descricaoRetorno.toUpper();
    bool pendente = false;
    for (const QString &p : pendentes) pendente = pendente || motivo.contains(p);
    // A listed text wins over the letter: a reason with "Duplicidade" gives P even where the
    // column said otherwise. The word NULL is weaker evidence and does not touch a coupon already
    // at A, C or G.
    if (pendente)
        r.situacao = QStringLiteral("P");
    else if (motivo.contains(QStringLiteral("NULL")) &&
             !QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("G")}.contains(r.situacao))
        r.situacao = QStringLiteral("P");
    // Asks the database at each call. A data error there becomes a warning and an empty
    // description, so the reply already read is not lost.
    if (!r.situacao.isEmpty()) r.descricaoSituacao = DescricaoSituacaoNFCe(r.situacao);
}

// Decides from the raw text whether the reply confirms a contingency emission, reads the columns
// as for a normal consult, and then overwrites what the contingency changes.
void TServicosCupom::ProcessarRetornoNFCe(const QString &chave, const QString &retorno, TRetornoManager &resultado,
                                          const QString &descricaoForma, TTipoEnvioNFCe TipoEnvio, double idCupom) {
    Trava l(trava_);
    // Cleared before anything can fail, so after an error the caller finds the coupon's id and no
    // values left from an earlier reply.
    resultado = TRetornoManager();
    resultado.id_documento = idCupom;
    try {
        const QString u = retorno.toUpper();
        QString caso;
        // The form alone is not enough for the first three cases; the reply must confirm it.
        // "FS-DA" with REGISTRADA but without 999 counts as an ordinary reply. "FSDA" and
        // "Contingencia Offline" are accepted whatever the reply says.
        if (descricaoForma == QStringLiteral("FS-DA") && u.contains(QStringLiteral("REGISTRADA")) &&
            u.contains(QStringLiteral("999")))
            caso = QStringLiteral("FS-DA");
        else if (descricaoForma == QStringLiteral("DPEC") && u.contains(QStringLiteral("DPEC")) &&
                 u.contains(QStringLiteral("124")) && u.contains(QStringLiteral("RECEBIDO")))
            caso = QStringLiteral("DPEC");
        else if (descricaoForma == QStringLiteral("OFFLINE") && u.contains(QStringLiteral("REGISTRADA")))
            caso = QStringLiteral("OFFLINE");
        else if (descricaoForma == QStringLiteral("FSDA") || descricaoForma == QStringLiteral("Contingencia Offline"))
            caso = descricaoForma;
        TRetornoManager r;
        InterpretarRetornoConsulta(retorno, r, idCupom);
        // Copied field by field from a local result: an error while reading leaves the caller's
        // result without half-read values, and id_documento keeps the id set above.
        for (auto campo : {&TRetornoManager::protocolo, &TRetornoManager::chaveAcesso,
                           &TRetornoManager::digitoChaveAcesso, &TRetornoManager::codigoRetorno,
                           &TRetornoManager::descricaoRetorno, &TRetornoManager::situacao,
                           &TRetornoManager::descricaoSituacao, &TRetornoManager::eMailEnviado,
                           &TRetornoManager::destinatariosEmail, &TRetornoManager::descricaoFormaEmissao,
                           &TRetornoManager::dataCancelamento, &TRetornoManager::dataAutorizacao,
                           &TRetornoManager::serie_documento, &TRetornoManager::numero_documento,
                           &TRetornoManager::xmlDestinatario})
            resultado.*campo = r.*campo;
        // No confirmed contingency: the result stays exactly as the columns gave it.
        if (caso.isEmpty()) return;
        if (caso == QStringLiteral("FS-DA")) {
            // FS-DA and DPEC fix the return code and keep the situation that was read; the other
            // cases work the other way round.
            resultado.codigoRetorno = QStringLiteral("999");
        } else if (caso == QStringLiteral("DPEC")) {
            resultado.codigoRetorno = QStringLiteral("124");
        } else if (caso == QStringLiteral("OFFLINE")) {
            resultado.situacao = QStringLiteral("R");
            resultado.descricaoSituacao = QStringLiteral("Em Digitação");
        } else if (resultado.situacao != QStringLiteral("REGISTRADA")) {
            // A situation still spelt REGISTRADA is left alone here; any other value, an
            // authorised letter included, goes back to pending.
            resultado.situacao = QStringLiteral("P");
            resultado.descricaoSituacao = QStringLiteral("Processamento");
        }
        // Replaces the reason from the reply, which has served its purpose by now. An NF-e sent as
        // DPEC reads "NFe emitida em Contingência DPEC".
        resultado.descricaoRetorno =
            (TipoEnvio == TeNFE ? QStringLiteral("NFe emitida em Contingência ")
                                : QStringLiteral("NFCe emitida em Contingência ")) +
            descricaoForma;
        resultado.descricaoFormaEmissao = descricaoForma;
    } catch (const data::Exception &e) {
        throw edoc::EeDoc(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com esta NFCe! Verifique! \r") +
                          e.Message());
    }
}

QString TServicosCupom::DescricaoSituacaoNFCe(const QString &situacao) {
    Trava l(trava_);
    try {
        return Pdv()
            ->ExecuteScalar(QStringLiteral("SELECT substr(vorna_pdv.descricao_situacao($1), 1, 100)"), {situacao})
            .toString();
    } catch (const data::Exception &e) {
        Aviso(QStringLiteral("Ocorreu o seguinte erro ao buscar a situação da NFCe:") + e.Message());
        return {};
    }
}

// Strips the wrapper around an XML reply, so that "<![CDATA[<a/>]]>" becomes "<a/>". Text without
// these marks comes back unchanged.
QString TServicosCupom::LimparCDATA(const QString &texto) {
    QString t = texto;
    // The 9 characters removed are the opening mark itself; the "<" that ends the search text
    // belongs to the first element and stays. The mark is expected at the very start.
    if (t.contains(QStringLiteral("<![CDATA[<"), Qt::CaseInsensitive)) t.remove(0, 9);
    const QString marcador = QStringLiteral("\\\\linedelimiter]]>");
    // The long ending goes first: removing "]]>" alone would leave the line delimiter's name
    // hanging after the XML.
    int i = t.indexOf(marcador);
    if (i >= 0) t.remove(i, marcador.size());
    i = t.indexOf(QStringLiteral("]]>"));
    if (i >= 0) t.remove(i, 3);
    return t;
}

// ---------------------------------------------------------------- states

void TServicosCupom::Estado(const QString &sql, const QVariantList &valores, const QString &erro) {
    Trava l(trava_);
    try {
        data::TDatabase *db = Pdv();
        db->Execute(sql, valores);
        db->Commit();
    } catch (const data::Exception &e) {
        throw edoc::EeDoc(erro + e.Message());
    }
}

// Like the setters for D and G, it puts no condition on the present situation, so even an
// authorised coupon would be changed; whether the step is allowed must be settled before the call.
void TServicosCupom::SetarNFCeProcessamento(double idCupom) {
    Estado(QStringLiteral("UPDATE VORNA_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = $1"), {qint64(idCupom)},
           QStringLiteral("Problemas ao setar a situação da NFCe para Em Processamento!\r"));
}

void TServicosCupom::SetarNFCeDigitacao(double idCupom) {
    Estado(QStringLiteral("UPDATE VORNA_PDV.CUPOM SET SITUACAO = 'D' WHERE ID_CUPOM = $1"), {qint64(idCupom)},
           QStringLiteral("Problemas ao setar a situação da NFCe para Digitação\r"));
}

void TServicosCupom::SetarNFCeDenegada(double idCupom) {
    Estado(QStringLiteral("UPDATE VORNA_PDV.CUPOM SET SITUACAO = 'G' WHERE ID_CUPOM = $1"), {qint64(idCupom)},
           QStringLiteral("Problemas ao setar a situação da NFCe para Denegada!\r"));
}

// Protocol and key are written as they stand, so the result must carry both as well as
// id_documento. A blank authorisation date becomes NULL through NULLIF, and COALESCE then takes
// the database's current time in whole seconds.
void TServicosCupom::SetarNFCeAutorizada(const TRetornoManager &r) {
    Estado(QStringLiteral("UPDATE VORNA_PDV.CUPOM SET SITUACAO = 'A', NUMERO_PROTOCOLO = $1,\n"
                          "       DATA_AUTORIZACAO = COALESCE(to_timestamp(NULLIF(trim($2), ''), 'DD/MM/YYYY HH24:MI:SS')"
                          "::timestamp(0), localtimestamp(0)),\n"
                          "       CHAVE_ACESSO = $3\n"
                          " WHERE ID_CUPOM = $4"),
           {r.protocolo, r.dataAutorizacao, r.chaveAcesso, qint64(r.id_documento)},
           QStringLiteral("Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: "));
}

// ---------------------------------------------------------------- data services

void TServicosCupom::EscreverTagsTX2PDV(QStringList &lista, data::TDataSet &dataset) const {
    // The dataset's last column is not written, so a query of four columns yields three lines and
    // one with a single column yields none. Only the current row is read, and the cursor is not
    // moved.
    const int n = dataset.FieldCount();
    if (n < 2) return;
    for (int i = 0; i < n - 1; ++i) {
        data::TField *f = dataset.Fields(i);
        // NULL and empty differ: a NULL column leaves its tag out, while an empty text still
        // produces "NAME=".
        if (f->IsNull()) continue;
        // The column name becomes the tag name, so renaming an alias in the query changes the
        // document.
        lista << f->FieldName() + QLatin1Char('=') + JuntaLinhas(f->AsString()).trimmed();
    }
}

void TServicosCupom::SetarNFCeCancelada(const QString &dataTexto, const QString &motivo, const QString &usuario,
                                        double idCupom) {
    Trava l(trava_);
    data::TDatabase *db = Pdv();
    // The date must be day first with its time, as the format says. Unlike SetarNFCeAutorizada
    // there is no fallback for a blank text, and errors reach the caller unwrapped.
    db->Execute(QStringLiteral("UPDATE VORNA_PDV.CUPOM SET SITUACAO = 'C',\n"
                               "       CANCELAMENTO_DATA = to_timestamp($1, 'DD/MM/YYYY HH24:MI:SS'),\n"
                               "       CANCELAMENTO_MOTIVO = $2, CANCELAMENTO_USER = $3, SITUACAO_WS_OFFLINE = 'P'\n"
                               " WHERE ID_CUPOM = $4"),
                {dataTexto, motivo, usuario, qint64(idCupom)});
    // Marks the coupon's receipts as not yet sent. The EXISTS is not tied to this coupon: one
    // active payment form with code '05' anywhere in the table switches the step on for all
    // cancellations.
    db->Execute(QStringLiteral("UPDATE VORNA_PDV.CUPOM_RECEBIMENTO SET RECEBIMENTO_ENVIADO = 0\n"
                               " WHERE ID_CUPOM = $1 AND EXISTS (SELECT 1 FROM VORNA_PDV.FORMA_PAGAMENTO\n"
                               "  WHERE CODIGO_FORMA_PGTO_SEFAZ = '05' AND ATIVO = 1)"),
                {qint64(idCupom)});
}

namespace {

// The first column, the second and the rest of a reply.
void TresColunas(const QString &retorno, const QString &delim, QString &primeira, QString &segunda, QString &resto) {
    // With no delimiter the whole reply is the first column, because splitting on an empty string
    // would cut it into characters. Missing columns come out empty. The remainder is joined again
    // so that a message containing the delimiter stays complete: with "|", "7|102|a|b" gives "7",
    // "102" and "a|b".
    const QStringList partes = delim.isEmpty() ? QStringList{retorno} : retorno.trimmed().split(delim);
    primeira = partes.value(0).trimmed();
    segunda = partes.value(1).trimmed();
    resto = partes.size() > 2 ? partes.mid(2).join(delim).trimmed() : QString();
}

} // namespace

// Here the first column is the cancellation's protocol and goes to its own field, so the
// authorisation protocol of the coupon is not mistaken for it.
TRetornoManager TServicosCupom::LerRetornoCancelamentoNFCe(const QString &retorno) const {
    TRetornoManager r;
    TresColunas(retorno, IdHTTP1.delimitador, r.protocoloCancelamento, r.codigoRetorno, r.descricaoRetorno);
    return r;
}

// Fills three fields of the caller's result and leaves the rest as they were.
void TServicosCupom::LerRetornoInutilizacaoNFCe(const QString &retorno, TRetornoManager &r) const {
    TresColunas(retorno, IdHTTP1.delimitador, r.protocolo, r.codigoRetorno, r.descricaoRetorno);
}

// 102 is the authority's "voiding of numbers approved": a success, so it
// passes; the middleware's exception and a rejection raise the text after
// the second column.
void TServicosCupom::ValidarRetornoInutilizacaoNFCe(const QString &retorno) const {
    // EXCEPTION is matched as written and REJEICAO in any letter case; a reply with neither counts
    // as accepted.
    if (!retorno.contains(QStringLiteral("EXCEPTION")) && !retorno.toUpper().contains(QStringLiteral("REJEICAO")))
        return;
    QString a, b, resto;
    TresColunas(retorno, IdHTTP1.delimitador, a, b, resto);
    // A reply with fewer than three columns has no separate message, so its full text is raised
    // rather than a blank error.
    throw edoc::EeDoc(resto.isEmpty() ? retorno.trimmed() : resto);
}

// Uses the database's date function, so workstations with differing clocks still agree.
QDateTime TServicosCupom::ServerDate() {
    Trava l(trava_);
    return Pdv()->ExecuteScalar(QStringLiteral("SELECT vorna.data_servidor()")).toDateTime();
}

// Swaps the error for a fixed message; the underlying cause has to be sought through ServerDate.
QDateTime TServicosCupom::fDataServidor() {
    try {
        return ServerDate();
    } catch (const data::Exception &) {
        throw data::Exception(QStringLiteral("Erro ao buscar a Data Servidor"));
    }
}

void TServicosCupom::AtualizarDataEmissaoCupom(double idCupom) {
    Trava l(trava_);
    data::TDatabase *db = Pdv();
    // Moves the date only while the coupon is unauthorised and still in its month of emission. One
    // issued on the 3rd and resent on the 20th takes the 20th; one issued on the 31st and resent
    // on the 1st keeps its date.
    db->Execute(QStringLiteral("UPDATE VORNA_PDV.CUPOM SET DATA_EMISSAO = vorna.data_servidor()\n"
                               " WHERE ID_CUPOM = $1 AND DATA_AUTORIZACAO IS NULL\n"
                               "   AND date_trunc('month', DATA_EMISSAO) = date_trunc('month', vorna.data_servidor())"),
                {qint64(idCupom)});
    db->Commit();
}

void TServicosCupom::GravarXMLRetornoSefaz(const QString &xml, const QString &retorno, double id_cupom) {
    Trava l(trava_);
    try {
        // The XML is stored without its CDATA wrapper, the reply exactly as it came.
        Pdv()->Execute(QStringLiteral("UPDATE VORNA_PDV.CUPOM SET XML_SEFAZ = $1, RETORNO_SEFAZ = $2 WHERE ID_CUPOM = $3"),
                       {LimparCDATA(xml), retorno, qint64(id_cupom)});
    } catch (const data::Exception &e) {
        throw data::Exception(QStringLiteral("Ocorreu o seguinte erro ao gravar o XML de retorno: ") + e.Message());
    }
}

QString TServicosCupom::GetNomeDiretorioTemp() const {
    QString p = os::PastaTemporariaPrivada();
    // The trailing slash lets a file name be appended directly. An empty path stays empty, since
    // adding the slash would turn it into the root folder.
    if (!p.isEmpty() && !p.endsWith(QLatin1Char('/'))) p += QLatin1Char('/');
    return p;
}

qint64 TServicosCupom::EmpresaCupom(double idCupom) {
    Trava l(trava_);
    return Pdv()
        ->ExecuteScalar(QStringLiteral("SELECT CODIGO_EMPRESA FROM VORNA_PDV.CUPOM WHERE ID_CUPOM = $1"), {qint64(idCupom)})
        .toLongLong();
}

// Takes no lock, as this and the look-ups below use neither the session nor the point-of-sale
// connection.
qint64 TServicosCupom::empresaNotaFiscal(double idNotaFiscal) {
    return Banco()
        ->ExecuteScalar(QStringLiteral("SELECT CODIGO_EMPRESA FROM VORNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = $1"),
                        {qint64(idNotaFiscal)})
        .toLongLong();
}

// Reads the coupon through the shared database, unlike EmpresaCupom, so a category still
// uncommitted on the point-of-sale connection is not seen here.
qint64 TServicosCupom::CategoriaPedidoCupom(double idCupom) {
    return Banco()
        ->ExecuteScalar(QStringLiteral("SELECT SEQUENCIAL_CATEGORIA_PEDIDO FROM VORNA_PDV.CUPOM WHERE ID_CUPOM = $1"),
                        {qint64(idCupom)})
        .toLongLong();
}

// The category is reached by an inner join, so an invoice without a matching one yields no row to
// read.
QString TServicosCupom::cnpjIntermediadorNota(double idNotaFiscal) {
    return Banco()
        ->ExecuteScalar(QStringLiteral("SELECT C.CNPJ_INTERMEDIADOR FROM VORNA_NFE.NOTA_FISCAL N\n"
                                       "  JOIN VORNA_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = N.CATEGORIA\n"
                                       " WHERE N.ID_NOTA_FISCAL = $1"),
                        {qint64(idNotaFiscal)})
        .toString();
}

QString TServicosCupom::identificacaoPerfilNota(double idNotaFiscal) {
    return Banco()
        ->ExecuteScalar(QStringLiteral("SELECT C.IDENTIFICACAO_PERFIL FROM VORNA_NFE.NOTA_FISCAL N\n"
                                       "  JOIN VORNA_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = N.CATEGORIA\n"
                                       " WHERE N.ID_NOTA_FISCAL = $1"),
                        {qint64(idNotaFiscal)})
        .toString();
}

// Searches the point of sale's own category table. The invoice look-ups use the table of the same
// name in VORNA_VEN, so a number from one side must not be passed to the other.
QString TServicosCupom::identificacaoPerfilCategoriaPDV(double categoria) {
    return Banco()
        ->ExecuteScalar(QStringLiteral("SELECT IDENTIFICACAO_PERFIL FROM VORNA_PDV.CATEGORIA_PEDIDO\n"
                                       " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = $1"),
                        {qint64(categoria)})
        .toString();
}

QString TServicosCupom::CnpjIntermediadorCategoriaPDV(double categoria) {
    return Banco()
        ->ExecuteScalar(QStringLiteral("SELECT CNPJ_INTERMEDIADOR FROM VORNA_PDV.CATEGORIA_PEDIDO\n"
                                       " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = $1"),
                        {qint64(categoria)})
        .toString();
}
