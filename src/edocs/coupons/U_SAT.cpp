/*
 * Turns calls on one coupon into HTTP requests to the SAT of its point of sale, and the one-line
 * replies into manager results. The constructor settles the base address first, since the requests
 * are built on it. Sending, consulting and cancelling share one path: Chama makes the request,
 * LeResposta splits and checks the reply, and the base class's LerConsulta or LerCancelamento
 * translates the status. Emission ends with a consult, because LerConsulta is where the coupon row
 * gets written; a cancellation fills the result and leaves the row alone.
 */
#include "edocs/coupons/U_SAT.h"

#include "frame/U_Global_Library.h"
#include "platform/net/Http.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrlQuery>

TRegistroNaoEncontrado::TRegistroNaoEncontrado()
    : data::Exception(QStringLiteral("O Cupom Consultado não foi encontrado no SAT.")) {}

TSAT::TSAT(TTipoConexao tipoConexao, double idCupom) : tipoConexao_(tipoConexao), idCupom_(idCupom) {}

TSAT::~TSAT() = default;

// The unknown coupon is tested before the blank status: an empty reply keeps encontrado at its
// default of true, so it lands in the second error and is not mistaken for a missing coupon.
void TSAT::LerConsulta(const TRespostaSAT &r, TRetornoManager &resultado) {
    if (!r.encontrado) throw TRegistroNaoEncontrado();
    if (r.status.trimmed().isEmpty())
        throw data::Exception(QStringLiteral("Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT"));
    resultado.id_documento = idCupom_;
    resultado.codigoRetorno = r.status;
    resultado.descricaoRetorno = r.descricao;
    QString situacao;
    // The manager works with its own codes, so 06000 becomes situation A with code 100, and 07000
    // becomes C with 101. Another status keeps its raw code in codigoRetorno and leaves the
    // situation empty.
    if (r.status == QStringLiteral("06000")) {
        situacao = QStringLiteral("A");
        resultado.codigoRetorno = QStringLiteral("100");
    } else if (r.status == QStringLiteral("07000")) {
        situacao = QStringLiteral("C");
        resultado.codigoRetorno = QStringLiteral("101");
    }
    resultado.situacao = situacao;
    // With no known situation the method ends here, before the key, number, series or database row
    // are touched; the caller still gets the code and text.
    if (situacao.isEmpty()) return;
    resultado.chaveAcesso = r.chave;
    resultado.numero_documento = r.numero;
    resultado.serie_documento = r.serie;
    if (situacao == QStringLiteral("A")) resultado.dataAutorizacao = r.dataAutorizacao;
    data::TDatabase *db = ConexaoPDV();
    // Blank reply values become NULL and COALESCE then keeps what the row holds. IS DISTINCT FROM
    // also matches a NULL situation, which a plain <> would skip. A row already in the reported
    // situation is not updated at all, so repeating a consult changes nothing. The authorisation
    // date moves only for A, so a cancellation preserves it.
    db->Execute(QStringLiteral(
                    "UPDATE VORNA_PDV.CUPOM SET SITUACAO = $1, CHAVE_ACESSO = COALESCE(NULLIF($2, ''), CHAVE_ACESSO),\n"
                    "       NUMERO_CUPOM = COALESCE(CAST(NULLIF($3, '') AS NUMERIC), NUMERO_CUPOM),\n"
                    "       SERIE = COALESCE(NULLIF($4, ''), SERIE),\n"
                    "       DATA_AUTORIZACAO = CASE WHEN $1 = 'A' THEN COALESCE(vorna_pdv.format_date_pdv($5),\n"
                    "                          DATA_AUTORIZACAO) ELSE DATA_AUTORIZACAO END\n"
                    " WHERE ID_CUPOM = $6 AND SITUACAO IS DISTINCT FROM $1"),
                {situacao, r.chave, r.numero, r.serie, resultado.dataAutorizacao, qint64(idCupom_)});
    db->Commit();
}

// Sets the situation and text but not codigoRetorno. A refusal clears the situation, so a value
// left from an earlier call cannot pass for a successful cancellation.
void TSAT::LerCancelamento(const TRespostaSAT &r, TRetornoManager &resultado) {
    if (r.status == QStringLiteral("07000")) {
        resultado.situacao = QStringLiteral("C");
        resultado.descricaoRetorno = r.descricao;
    } else {
        resultado.situacao.clear();
        resultado.descricaoRetorno =
            QStringLiteral("\r Problema ao Cancelar CFe pelo SAT. \r") + r.status + QStringLiteral(": ") + r.descricao;
    }
}

// ---------------------------------------------------------------- the SAT service

namespace {

const QString kErroEnvio = QStringLiteral("Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\r");

// Being noreturn, a failed check ends the reading on the spot, so the code after it can index the
// fields or use the values without testing again.
[[noreturn]] void Ilegivel(const QString &motivo) {
    throw data::Exception(QStringLiteral("Resposta do SAT ilegível: ") + motivo);
}

} // namespace

TSATServico::TSATServico(TTipoConexao tipoConexao, double idCupom, Documento documento, Impressao impressao)
    : TSAT(tipoConexao, idCupom), documento_(std::move(documento)), impressao_(std::move(impressao)) {
    data::TQuery q;
    q.DatabaseName = QString::fromLatin1(TGlobal_Library::Alias);
    ConexaoPDV();
    q.SetSQLText(QStringLiteral("SELECT P.SEQUENCIAL_PDV, P.SAT_ENDERECO, P.SAT_PORTA FROM VORNA_PDV.CUPOM C\n"
                                "  JOIN VORNA_PDV.PDV P ON P.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV\n"
                                " WHERE C.ID_CUPOM = CAST(:ID AS NUMERIC)"));
    q.ParamByName(QStringLiteral("ID")).SetValue(qint64(idCupom));
    q.Open();
    // A coupon with no matching row gives an empty host and port 0, so it ends in the same
    // configuration error as a point of sale left unfilled.
    const QString host = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("SAT_ENDERECO")).AsString().trimmed();
    const int porta = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("SAT_PORTA")).AsInteger();
    if (host.isEmpty() || porta <= 0 || porta > 65535)
        throw data::Exception(QStringLiteral("O SAT do ponto de venda do cupom %1 não está configurado (endereço e "
                                             "porta do SAT no cadastro do ponto de venda).")
                                  .arg(qint64(idCupom)));
    base_ = QUrl(host.startsWith(QLatin1String("http"), Qt::CaseInsensitive) ? host : QStringLiteral("http://") + host);
    base_.setPort(porta);
    if (!base_.isValid() || (base_.scheme() != QLatin1String("http") && base_.scheme() != QLatin1String("https")) ||
        base_.host().isEmpty())
        throw data::Exception(QStringLiteral("Endereço do SAT inválido no cadastro do ponto de venda: ") + host);
}

// The field order is session, status, description, key, number, series, date. Splitting keeps
// empty fields, so "123456|08000|texto||||" still counts seven and is accepted, while an extra bar
// inside the description makes eight and is refused.
TRespostaSAT TSATServico::LeResposta(const QByteArray &corpo, const QString &sessao) {
    TRespostaSAT r;
    const QString texto = QString::fromUtf8(corpo).trimmed();
    // an empty reply: nothing filled in by the SAT (the consult says so)
    if (texto.isEmpty()) return r;
    const QStringList c = texto.split(QLatin1Char('|'));
    if (c.size() != 7) Ilegivel(QStringLiteral("%1 campos em vez de 7").arg(c.size()));
    // Comparing the session ties the reply to this request, so an answer meant for another call is
    // not applied to this coupon.
    if (c[0] != sessao) Ilegivel(QStringLiteral("a sessão respondida não é a enviada"));
    static const QRegularExpression codigo(QStringLiteral("^[0-9]{5}$")), chave(QStringLiteral("^[0-9]{44}$")),
        numero(QStringLiteral("^[0-9]{1,9}$")), serie(QStringLiteral("^[0-9]{1,3}$"));
    if (!codigo.match(c[1]).hasMatch()) Ilegivel(QStringLiteral("código de retorno \"%1\"").arg(c[1].left(10)));
    r.status = c[1];
    r.descricao = c[2].trimmed();
    r.chave = c[3].trimmed();
    r.numero = c[4].trimmed();
    r.serie = c[5].trimmed();
    r.dataAutorizacao = c[6].trimmed();
    r.encontrado = r.status != QLatin1String("08000");
    // Key, number and series are demanded just for the two statuses that change a coupon; other
    // replies may leave them blank. The date is checked for 06000 alone, and as a real calendar
    // date, so 30 February fails.
    if (r.status == QLatin1String("06000") || r.status == QLatin1String("07000")) {
        if (!chave.match(r.chave).hasMatch()) Ilegivel(QStringLiteral("chave de acesso inválida"));
        if (!numero.match(r.numero).hasMatch() || !serie.match(r.serie).hasMatch())
            Ilegivel(QStringLiteral("número ou série do cupom inválidos"));
        if (r.status == QLatin1String("06000") &&
            !QDateTime::fromString(r.dataAutorizacao, QStringLiteral("dd/MM/yyyy HH:mm:ss")).isValid())
            Ilegivel(QStringLiteral("data de emissão inválida"));
    }
    return r;
}

TRespostaSAT TSATServico::Chama(const QByteArray &metodo, const QString &operacao, const QByteArray &corpo) {
    // one session number per call, as the SAT's functions take it
    const QString sessao = QString::number(QRandomGenerator::global()->bounded(100000, 1000000));
    QUrl url = base_;
    url.setPath(QStringLiteral("/sat/") + operacao);
    QUrlQuery consulta;
    consulta.addQueryItem(QStringLiteral("numeroSessao"), sessao);
    consulta.addQueryItem(QStringLiteral("cupom"), QString::number(qint64(idCupom_)));
    url.setQuery(consulta);
    net::HttpRequest pedido;
    pedido.method = metodo;
    pedido.url = url;
    pedido.body = corpo;
    pedido.headers << qMakePair(QByteArray("Content-Type"), QByteArray("text/plain; charset=utf-8"));
    const QByteArray ativacao = qgetenv("ERP_SAT_CODIGO_ATIVACAO");
    if (!ativacao.isEmpty()) {
        pedido.headers << qMakePair(QByteArray("X-Codigo-Ativacao"), ativacao);
        pedido.secrets << QString::fromUtf8(ativacao);
    }
    net::HttpOptions opcoes;
    bool ok = false;
    // A variable that is missing, not a number, zero or negative leaves the client's default
    // deadline in place.
    const int prazo = qEnvironmentVariableIntValue("ERP_SAT_TEMPO_MS", &ok);
    if (ok && prazo > 0) opcoes.deadlineMs = prazo;
    opcoes.maxResponseBytes = 64 * 1024;
    net::HttpClient cliente(opcoes);
    return LeResposta(cliente.Send(pedido).body, sessao);
}

// The id and send type are set before the document is built, so the builder sees them. Printing
// sits after the catch: by then the coupon is emitted and its row written, and a printing error
// must not be reported as a failed send.
void TSATServico::enviarCFESat(bool, TNFCe &cupom, TRetornoManager &resultado, ui::TRichEdit *mmFita,
                               data::TQuery &) {
    try {
        cupom.id_NFCe = idCupom_;
        cupom.TipoEnvio = TeCFE;
        // A missing builder yields an empty document and so fails like a builder that returned
        // nothing, before any request goes out.
        const QByteArray documento = documento_ ? documento_(cupom, mmFita) : QByteArray();
        if (documento.trimmed().isEmpty())
            throw data::Exception(QStringLiteral("O documento do CF-e não foi gerado."));
        const TRespostaSAT r = Chama("POST", QStringLiteral("EnviarDadosVenda"), documento);
        if (r.status != QLatin1String("06000"))
            throw data::Exception(r.status.isEmpty() ? QStringLiteral("O SAT não preencheu o retorno.")
                                                     : r.status + QStringLiteral(": ") + r.descricao);
        // what the SAT recorded goes to the coupon row
        ConsultarCFeSAT(resultado);
        // The POST's 06000 is not enough: the consult must also report A. If it reports C, the row
        // has already been updated when this error is raised.
        if (resultado.situacao != QLatin1String("A"))
            throw data::Exception(QStringLiteral("O SAT não confirmou a emissão do cupom: ") + resultado.codigoRetorno +
                                  QStringLiteral(" ") + resultado.descricaoRetorno);
    } catch (const data::Exception &e) {
        // Catches the data errors of every step above, TRegistroNaoEncontrado included, and raises
        // them as a plain data::Exception, so callers cannot tell them apart by type.
        throw data::Exception(kErroEnvio + e.Message());
    }
    // the coupon's extract, of the document the SAT emitted
    if (impressao_) impressao_(cupom, resultado, mmFita);
}

void TSATServico::ConsultarCFeSAT(TRetornoManager &resultado) {
    LerConsulta(Chama("GET", QStringLiteral("ConsultarCFe"), {}), resultado);
}

void TSATServico::CancelarCFESAT(const QString &Chave_Acesso, const QString &justificativa,
                                 TRetornoManager &resultado) {
    const TRespostaSAT r =
        Chama("POST", QStringLiteral("CancelarUltimaVenda"),
              (QStringLiteral("chave=") + Chave_Acesso.trimmed() + QStringLiteral("\njustificativa=") + justificativa)
                  .toUtf8());
    // The operation cancels the last sale, so a success is accepted only if the key returned is
    // the one requested. Both sides are trimmed, as a stray space would otherwise count as a
    // different coupon. Refusals skip this test, since their key may be blank.
    if (r.status == QLatin1String("07000") && r.chave != Chave_Acesso.trimmed())
        Ilegivel(QStringLiteral("o cupom cancelado não é o pedido"));
    LerCancelamento(r, resultado);
}
