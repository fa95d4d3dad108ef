/*
 * Runs the payment-link and card operations of an order against the checkout service and records
 * their outcome in the database. The public methods all go through Executa, which loads the order,
 * checks that the operation is possible, builds the path and body, renews the token if needed,
 * sends the request and then writes the order and a history row in one transaction. The operations
 * build on each other through stored fields: creating a link stores its id, querying payments by
 * that id stores the order number, and the order-number query, capture and cancel need that
 * number. The result is "OK" or a message for the user, and the raw reply goes out through
 * AJsonRetorno.
 */
#include "integrations/registry/Cielo_API_Checkout.h"

#include "integrations/registry/CamposJson.h"
#include "integrations/registry/QuorvaneCheckout_API_Conn.h"
#include "platform/net/Resposta.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace integracoes {

using data::Currency;

namespace {

// Counted in hours: 360 h is 15 days, or 1,296,000 seconds once multiplied by 3600. It serves as
// the link's expiry when the reply gives none, and as the validity of a payment.
const int kHorasValidade = 360;

// The order as the operations read it; amounts in cents.
struct Pedido {
    // idLink and orderNumber are stored trimmed, so a column holding only blanks counts as empty
    // in Executa's checks.
    QString numero, idLink, orderNumber, cartaoSituacao;
    int tipoIntegracao = 0;
    QString idApi;
    // valorTotal is the price a link asks for, valorEnviado the amount of the newest history row,
    // and valorTotalNota the sum of the order's linked titles, or valorEnviado when there are
    // none.
    qint64 valorTotal = 0, valorEnviado = 0, valorTotalNota = 0;
    QString peso, descricao;
};

// A NULL column becomes zero, so the arithmetic goes on and later IsZero tests treat "absent" and
// "0" alike.
Currency Quantia(const data::TField &f) {
    return f.IsNull() ? Currency() : f.AsCurrency();
}

// Text of a decimal amount with the Brazilian separators.
QString Texto(const Currency &v, int decimais) {
    // Rounds half up before formatting, so the mask has nothing left to round; any number of
    // places other than 3 uses the two-place mask.
    return data::FormatFloat(decimais == 3 ? "#,##0.000" : "#,##0.00", v.ArredondaMeioAcima(decimais).ToDouble());
}

// PESO (thousandths, no separators) and DESCRICAO_PRODUTOS from the items.
void LeItens(data::TDatabase &db, qint64 chave, Pedido &p) {
    // Three figures are worked out per item, each with its own rule: its share of the total
    // weight, the weight shown in its text, and the quantity its price is multiplied by. They can
    // differ for the same item, so a change to one must not be copied blindly to the others.
    data::TQuery q;
    q.DatabaseName = db.DatabaseName;
    q.SQL() = QStringList{
        "SELECT PR.DESCRICAO, I.EXPEDIDO, I.QUANTIDADE, I.QUANTIDADE_PESO, I.QUANTIDADE_EXPEDIDO,",
        "       I.VALOR_UNITARIO, I.TIPO_UNIDADE_MEDIDA, I.EMBALAGEM,",
        "       COALESCE(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO) AS PESO_MEDIO,",
        "       UPPER(COALESCE(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA)) AS UNIDADE",
        "  FROM VORNA_VEN.ITEM_PEDIDO I LEFT JOIN VORNA_VEN.PRODUTO PR ON PR.CODIGO_PRODUTO = I.CODIGO_PRODUTO",
        " WHERE I.SEQUENCIAL_PEDIDO = :PEDIDO ORDER BY I.SEQUENCIAL_ITEM_PEDIDO"};
    q.ParamByName("PEDIDO").SetValue(chave);
    q.Open();
    Currency pesoTotal;
    QStringList entradas;
    for (q.First(); !q.Eof(); q.Next()) {
        const bool expedido = q.FieldByName("EXPEDIDO").AsInteger() == 1;
        const bool unidades = q.FieldByName("TIPO_UNIDADE_MEDIDA").AsString() == "U";
        const bool porPeso = q.FieldByName("EMBALAGEM").AsString() == "L";
        const bool kg = q.FieldByName("UNIDADE").AsString() == "KG";
        const Currency quantidade = Quantia(q.FieldByName("QUANTIDADE"));
        const Currency pesado = Quantia(q.FieldByName("QUANTIDADE_PESO"));
        const Currency expedida = Quantia(q.FieldByName("QUANTIDADE_EXPEDIDO"));
        const Currency pesoMedio = Quantia(q.FieldByName("PESO_MEDIO"));
        // A shipped item without a recorded weight falls back to the ordered quantity.
        const Currency pesadoOuQuantidade = pesado.IsZero() ? quantidade : pesado;
        const Currency porMedia = quantidade.Multiplica(pesoMedio, data::Arredondamento::MeioAcima);

        // Shipped items count by recorded weight. Unshipped ones sold by unit count by quantity
        // times average weight, e.g. 10 units at 1.5 give 15, and the rest by quantity.
        pesoTotal += expedido ? pesadoOuQuantidade : unidades ? porMedia : quantidade;

        // Unlike the total, the recorded weight is shown only when EMBALAGEM is "L". With 10 units
        // at 1.5 shipped and weighed at 14.8, but another EMBALAGEM, the total takes 14.8 while
        // the text shows 15.
        const Currency pesoItem = expedido && porPeso ? pesadoOuQuantidade : unidades ? porMedia : quantidade;
        // The price applies to weight or to units according to UNIDADE. For those 10 units weighed
        // at 14.8, a price of 20 gives 296.00 when the unit is KG; otherwise, with 9 in
        // QUANTIDADE_EXPEDIDO, it gives 180.00.
        Currency fator = quantidade;
        if (expedido && unidades) fator = kg ? (pesado.IsZero() ? porMedia : pesado) : (expedida.IsZero() ? quantidade : expedida);
        else if (expedido) fator = pesadoOuQuantidade;
        else if (unidades && kg) fator = porMedia;
        const Currency valorItem = Quantia(q.FieldByName("VALOR_UNITARIO"))
                                       .Multiplica(fator, data::Arredondamento::MeioAcima)
                                       .ArredondaMeioAcima(2);
        // left and leftJustified together make the name exactly 20 characters, cut or padded, so
        // the columns line up.
        entradas << q.FieldByName("DESCRICAO").AsString().left(20).leftJustified(20) + " - " + Texto(pesoItem, 3) +
                        "(KG) - R$ " + Texto(valorItem, 2) + "|";
    }
    // Raw counts ten-thousandths: 12.3456 rounds to 12.346, Raw is 123460, and dividing by 10
    // gives "12346" thousandths.
    p.peso = QString::number(pesoTotal.ArredondaMeioAcima(3).Raw() / 10);
    // Each entry ends in "|", so the commas from join appear as "|," and are dropped: "A|,B|"
    // becomes "A|B|". The cut to 512 comes first and counts those commas, so the final text may be
    // shorter, and its last entry may be incomplete.
    p.descricao = entradas.join(',').left(512).replace("|,", "|");
}

Pedido LePedido(data::TDatabase &db, qint64 chave) {
    data::TQuery q;
    q.DatabaseName = db.DatabaseName;
    q.SQL() = QStringList{
        "SELECT P.NUMERO_PEDIDO, P.ID_LINK, P.ORDER_NUMBER_LINK, P.CARTAO_SITUACAO,",
        "       E.TIPO_INTEGRACAO_API, E.ID_INTEGRACAO_API,",
        "       COALESCE(PKG_PEDIDO.BUSCA_VALOR_PRE_AUTORIZACAO(P.SEQUENCIAL_PEDIDO), 0) AS VALOR_TOTAL,",
        "       COALESCE((SELECT H.VALOR FROM VORNA_VEN.HISTORICO_TRANSACAO_CARTAO H",
        "                  WHERE H.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO",
        "                  ORDER BY H.ID_HISTORICO_TRANSACAO_CARTAO DESC LIMIT 1), 0) AS VALOR_ENVIADO,",
        "       (SELECT SUM(T.VALOR) FROM VORNA_FIN.RELACIONAMENTO_TITULO_RECEBER R",
        "          JOIN VORNA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER",
        "         WHERE R.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) AS VALOR_TOTAL_NOTA",
        "  FROM VORNA_VEN.PEDIDO P",
        "  LEFT JOIN VORNA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA",
        " WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO"};
    q.ParamByName("PEDIDO").SetValue(chave);
    q.Open();
    // Executa catches this and returns the text to its caller.
    if (q.IsEmpty()) throw data::Exception(QStringLiteral("Pedido não foi encontrado, Verifique."));
    Pedido p;
    p.numero = q.FieldByName("NUMERO_PEDIDO").AsString();
    p.idLink = q.FieldByName("ID_LINK").AsString().trimmed();
    p.orderNumber = q.FieldByName("ORDER_NUMBER_LINK").AsString().trimmed();
    p.cartaoSituacao = q.FieldByName("CARTAO_SITUACAO").AsString();
    p.tipoIntegracao = q.FieldByName("TIPO_INTEGRACAO_API").AsInteger();
    p.idApi = q.FieldByName("ID_INTEGRACAO_API").AsString();
    p.valorTotal = TCieloCheckout::Centavos(Quantia(q.FieldByName("VALOR_TOTAL")));
    p.valorEnviado = TCieloCheckout::Centavos(Quantia(q.FieldByName("VALOR_ENVIADO")));
    // Without linked titles the sum is NULL. Taking valorEnviado then makes both amounts equal, so
    // a capture or cancel passes the amount check and sends no amount. valorEnviado must therefore
    // be set first.
    p.valorTotalNota = q.FieldByName("VALOR_TOTAL_NOTA").IsNull()
                           ? p.valorEnviado
                           : TCieloCheckout::Centavos(Quantia(q.FieldByName("VALOR_TOTAL_NOTA")));
    LeItens(db, chave, p);
    return p;
}

// A value in cents as the service writes it ("12345"); "0" when empty.
Currency DeCentavos(const QString &texto) {
    // Example: "12345" becomes 123.45.
    const QString t = texto.trimmed();
    return Currency::FromCents(t.isEmpty() ? 0 : ChaveInteira(t));
}

QDateTime DataDoServico(const QString &texto) {
    // Tries the form with milliseconds first, then the one without. A time with a zone mark is
    // converted to local time, one without is already taken as local, and an unreadable text gives
    // an invalid date.
    QDateTime d = QDateTime::fromString(texto.trimmed(), Qt::ISODateWithMs);
    if (!d.isValid()) d = QDateTime::fromString(texto.trimmed(), Qt::ISODate);
    return d.isValid() ? d.toLocalTime() : QDateTime();
}

QVariant Data(const QDateTime &d) {
    // An invalid date turns into an empty QVariant, the form ConsultarLink also uses to pass "no
    // expiry" to its $5 IS NULL test.
    return d.isValid() ? QVariant(d) : QVariant();
}

QVariant Valor(const Currency *v) {
    // Goes as text and is cast to numeric in the SQL, so the amount never passes through a double.
    return v ? QVariant(v->ToText()) : QVariant();
}

// One history row of the order, in the caller's transaction.
struct Historico {
    // Codes written by Executa: A for a stored link, V for a capture, F for an approved payment
    // found by order number, P for one found through the link, C for a removal, a cancellation or
    // a payment that was not approved. LinkVigente looks at the A rows.
    QString operacao;
    QDateTime evento, vigencia;
    // Borrowed: the amount must outlive the call to InsereHistorico. Null means the row has no
    // amount.
    const Currency *valor = nullptr;
    int status = 0;
    QString link, bandeira, autorizacao;
};

void InsereHistorico(data::TDatabase &db, qint64 pedido, const QDateTime &agora, const Historico &h) {
    // The row with the highest id is what LePedido reads back as VALOR_ENVIADO, so the amount
    // written here is the one the next capture or cancel is compared with; a NULL amount reads
    // back as 0. Empty link, brand and authorization texts are stored as NULL.
    db.Execute(QStringLiteral(
                   "INSERT INTO vorna_ven.historico_transacao_cartao (id_historico_transacao_cartao,"
                   "   sequencial_pedido, operacao, data, data_evento, vigencia_autorizacao, valor, status,"
                   "   link_preautorizacao, bandeira, codigo_autorizacao)"
                   " VALUES (nextval('vorna_ven.sq_historico_transacao_cartao'), $1, $2, $3, $4, $5, $6::numeric,"
                   "   $7, NULLIF($8, ''), NULLIF($9, ''), NULLIF($10, ''))"),
               {pedido, h.operacao, agora, Data(h.evento), Data(h.vigencia), Valor(h.valor), h.status, h.link,
                h.bandeira, h.autorizacao});
}

// Runs the block in a transaction of the connection, rolled back on error.
template <typename F> void Bloco(data::TDatabase &db, F &&f) {
    // A plain return inside the block still commits; only an exception rolls back, and it is
    // rethrown so that Executa can report it.
    db.StartTransaction();
    try {
        f();
        db.Commit();
    } catch (...) {
        db.Rollback();
        throw;
    }
}

QJsonObject Objeto(const QString &json) {
    // An empty reply gets its own message instead of a JSON parse error.
    if (json.trimmed().isEmpty()) throw data::Exception(QStringLiteral("Retorno da API vazio. Por favor verifique."));
    return net::LeObjetoJson(json.toUtf8());
}

// A whole number as the service writes one (a number or its digits).
void Inteiro(const QJsonObject &o, const QString &nome, bool obrigatorio) {
    // Checks without returning the number: 100, "100" and " 100 " pass, 10.5 and "10.5" do not.
    // When the field is optional, a missing, null or blank one passes too.
    const QJsonValue v = o.value(nome);
    if (!obrigatorio && (v.isUndefined() || v.isNull() || (v.isString() && v.toString().trimmed().isEmpty()))) return;
    bool ok = v.isDouble() && v.toDouble() == qint64(v.toDouble());
    // For a string this overwrites ok, which the numeric test above has left false.
    if (v.isString()) v.toString().trimmed().toLongLong(&ok);
    if (!ok) throw net::RespostaIlegivel(QStringLiteral("campo \"%1\" não é um número inteiro").arg(nome));
}

// The message of the error object a failed exchange returns.
QString MensagemDoErro(const QString &objeto) {
    // an answer that is not a JSON object with a message is shown as it came
    QJsonParseError erro{};
    const QJsonDocument d = QJsonDocument::fromJson(objeto.toUtf8(), &erro);
    const QString m = erro.error == QJsonParseError::NoError ? d.object().value("message").toString() : QString();
    return m.isEmpty() ? objeto : m;
}

QString TextoDe(const QJsonValue &v) {
    if (v.isString()) return v.toString();
    // Written without fraction or exponent, so 12345 becomes "12345", the form DeCentavos expects.
    // An absent value ends up as an empty text, which DeCentavos reads as 0.
    if (v.isDouble()) return QString::number(v.toDouble(), 'f', 0);
    return v.toVariant().toString();
}

} // namespace

qint64 TCieloCheckout::Centavos(const data::Currency &valor) {
    // Example: 10.005 rounds half up to 10.01, Raw is 100100, and dividing by 100 gives 1001
    // cents.
    return valor.ArredondaMeioAcima(2).Raw() / 100;
}

int TCieloCheckout::StatusTransacao(const QString &AStatus) {
    // Accepts the Portuguese and the English word in any case. Unknown words give 0, and Executa
    // records nothing for 0, 1 and 6, takes 2 and 7 as approved, 3 as refused and the rest as
    // cancelled.
    const QString s = AStatus.trimmed().toUpper();
    if (s == "PENDENTE" || s == "PENDING") return 1;
    if (s == "PAGO" || s == "PAID") return 2;
    if (s == "NEGADO" || s == "DENIED") return 3;
    if (s == "EXPIRADO" || s == "EXPIRED") return 4;
    if (s == "CANCELADO" || s == "CANCELED" || s == "ANULADO" || s == "VOIDED") return 5;
    if (s == QString::fromUtf8("NÃO FINALIZADO") || s == "NOT FINISHED") return 6;
    if (s == "AUTORIZADO" || s == "AUTHORIZED") return 7;
    if (s == "CHARGEBACK") return 8;
    return 0;
}

QString TCieloCheckout::getCamposJsonString(const QString &AJson, const QString &AValue) {
    // The namespace must be spelled out: the bare name would find this member and recurse without
    // end.
    return integracoes::getCamposJsonString(AJson, AValue);
}

namespace {

// Renews the API's bearer token when it is no longer valid.
void ValidaToken(TQuorvaneCheckoutConn &conn, const QString &idApi, const QDateTime &agora) {
    data::TDatabase &db = conn.FDConnection();
    const QVariant validade = db.ExecuteScalar(
        QStringLiteral("SELECT validade_token FROM vorna_mat.integracao_api WHERE id_integracao_api = $1"),
        {ChaveInteira(idApi)});
    // A missing row, an empty expiry or one equal to the current time all lead to a renewal.
    if (validade.isValid() && !validade.isNull() && agora < validade.toDateTime()) return;

    const QString falhaToken = QStringLiteral("Falha ao gerar o Token de Autenticação.");
    // Here a disabled resource is an error, since the operation cannot go on without a token; for
    // the operation itself Executa returns "OK" instead.
    if (!conn.RecursoHabilitado(idApi, "Token")) throw data::Exception(falhaToken);
    int status = 0;
    QString retorno;
    // no resource name: the token's exchange leaves no log row
    const QString r = conn.RequestJson(idApi, "I", conn.RetornaNomeServico(idApi, "Token"), {}, {},
                                       JsonOrdenado::Objeto(), {}, status, retorno, "I", TAutenticacao::BASIC,
                                       false, true, [](const QJsonObject &o) {
                                           net::TextoObrigatorio(o, "access_token");
                                           Inteiro(o, "expires_in", true);
                                       });
    if (r != "OK") throw data::Exception(falhaToken + " " + MensagemDoErro(r));
    // "OK" from RequestJson is not taken as proof of success: the HTTP status must be 2xx as well.
    if (status < 200 || status > 299) throw data::Exception(falhaToken + QStringLiteral(" (HTTP %1)").arg(status));
    try {
        const QString token = TCieloCheckout::getCamposJsonString(retorno, "access_token");
        bool ok = false;
        const qint64 segundos = TCieloCheckout::getCamposJsonString(retorno, "expires_in").toLongLong(&ok);
        if (token.isEmpty() || !ok) throw net::RespostaIlegivel(QStringLiteral("token ou validade ausente"));
        // agora was read before the exchange, so the stored expiry does not run past the real one
        // because of a slow reply: 10:00:00 with expires_in 3600 gives 11:00:00. The update runs
        // outside Bloco, so a later failure of the operation does not undo it.
        db.Execute(QStringLiteral("UPDATE vorna_mat.integracao_api SET token = $1, validade_token = $2"
                                  " WHERE id_integracao_api = $3"),
                   {token, agora.addSecs(segundos), ChaveInteira(idApi)});
    } catch (const std::exception &e) {
        throw data::Exception(net::ComCausa(QStringLiteral("Falha ao gerar novo token."), e));
    }
}

bool LinkVigente(data::TDatabase &db, qint64 pedido) {
    // Looks at the order's A rows and takes their latest expiry. If none of them has one, the
    // order's delivery date stands in; with no A row, or neither date, the answer is false.
    const QVariant v = db.ExecuteScalar(
        QStringLiteral("SELECT COUNT(*) > 0 AND COALESCE(COALESCE(MAX(h.vigencia_autorizacao), MAX(p.data_entrega))"
                       "         >= LOCALTIMESTAMP, false)"
                       "  FROM vorna_ven.historico_transacao_cartao h"
                       "  JOIN vorna_ven.pedido p ON p.sequencial_pedido = h.sequencial_pedido"
                       " WHERE h.sequencial_pedido = $1 AND h.operacao = 'A'"),
        {pedido});
    return v.toBool();
}

QString Segmento(const QString &s) {
    // Encodes separators too, so a stored id stays one path segment: "a/b" becomes "a%2Fb".
    // Suffixes such as "/payments" must be added after this call.
    return QString::fromLatin1(QUrl::toPercentEncoding(s));
}

} // namespace

QString TCieloCheckout::Executa(Operacao op, const QString &AIdPedido, QString &AJsonRetorno) {
    // Both arrays are indexed by the numeric value of Operacao, so their entries must keep the
    // order of its enumerators and stay parallel to each other.
    static const char *const recursos[] = {"CriarLinkPagamento",       "AtualizarLinkPagamento",
                                           "ConsultarLinkPagamento",   "ExcluirLinkPagamento",
                                           "ConsultarPagamentoIDLink", "ConsultarPagamentoCheckoutOrderNumber",
                                           "CapturarTransacao",        "CancelarTransacao"};
    static const char *const letras[] = {"I", "U", "G", "D", "G", "G", "U", "U"};
    const QString recurso = QString::fromLatin1(recursos[int(op)]);
    const QString letra = QString::fromLatin1(letras[int(op)]);
    try {
        TQuorvaneCheckoutConn conn;
        data::TDatabase &db = conn.FDConnection();
        const QString chaveTexto = AIdPedido.trimmed();
        // Must run before LePedido, which reads VALOR_TOTAL through the same package. A blank or
        // "0" key skips it.
        if (op == Operacao::Criar && !chaveTexto.isEmpty() && chaveTexto != "0")
            db.Execute(QStringLiteral("SELECT pkg_pedido.atualiza_perc_pre_autorizacao($1)"),
                       {ChaveInteira(chaveTexto)});
        const qint64 chave = ChaveInteira(chaveTexto);
        const Pedido p = LePedido(db, chave);
        // From here on each refusal is returned as text before anything is sent, and the order of
        // the checks decides which message the user sees when several apply.
        if (p.tipoIntegracao != 1)
            return QStringLiteral("Espécie de Cobrança não configurada para Checkout Cielo, Verifique.");

        // These operations address the service by the stored link id; the order-number query,
        // capture and cancel use the order number instead.
        const bool link = op == Operacao::Atualizar || op == Operacao::ConsultarLink || op == Operacao::Excluir ||
                          op == Operacao::PagamentoLink;
        const bool transacao = op == Operacao::Capturar || op == Operacao::Cancelar;
        if (link && p.idLink.isEmpty())
            return QStringLiteral("ID Link Checkout Cielo não localizado, Verifique.");
        if ((op == Operacao::PagamentoPedido || transacao) && p.orderNumber.isEmpty())
            return QStringLiteral("Order Number Link não gerado para o pedido, Verifique.");
        if (op == Operacao::Cancelar && p.cartaoSituacao == "C")
            return QStringLiteral("A Transação já está cancelado no sistema Cielo, Verifique.");
        // Both in cents. With 10000 sent, an invoice total of 12000 is refused, while 10000 or
        // less goes on.
        if (transacao && p.valorEnviado < p.valorTotalNota)
            return QStringLiteral("O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de "
                                  "Crédito, Verifique.");

        // A disabled resource counts as done: the caller gets "OK", but no request is sent,
        // AJsonRetorno stays as it was and no history row is written.
        if (!conn.RecursoHabilitado(p.idApi, recurso)) return QStringLiteral("OK");

        QString parametro;
        switch (op) {
        case Operacao::Criar: break;
        case Operacao::PagamentoLink: parametro = Segmento(p.idLink) + "/payments"; break;
        case Operacao::PagamentoPedido: parametro = Segmento(p.orderNumber); break;
        case Operacao::Capturar:
        case Operacao::Cancelar:
            parametro = Segmento(p.orderNumber) + (op == Operacao::Capturar ? "/capture" : "/void");
            // The amount is named only when it differs from the one sent: with 10000 sent and 8000
            // invoiced, order "A1" gives "A1/capture?amount=8000"; with equal amounts it gives
            // "A1/capture".
            if (p.valorTotalNota != p.valorEnviado) parametro += "?amount=" + QString::number(p.valorTotalNota);
            break;
        // Update, link query and removal address the link itself.
        default: parametro = Segmento(p.idLink);
        }
        // Stays an empty object for all operations but creating and updating.
        JsonOrdenado corpo = JsonOrdenado::Objeto();
        if (op == Operacao::Criar || op == Operacao::Atualizar) {
            corpo.Add("Type", "Asset").Add("name", "Pedido (" + p.numero + ")").Add("description", p.descricao);
            if (op == Operacao::Criar) corpo.Add("showDescription", "true");
            // Whole numbers as text, the price in cents and the weight in thousandths: 150.00 goes
            // as "15000".
            corpo.Add("price", QString::number(p.valorTotal))
                .Add("weight", p.peso)
                .Add("shipping", JsonOrdenado::Objeto().Add("type", "Free"))
                .Add("SoftDescriptor", "Pedido" + p.numero);
        }

        // Has to come before the request below, which authenticates with OAUTH2 and so needs a
        // current token. ValidaToken throws if it cannot get one.
        ValidaToken(conn, p.idApi, Agora());
        const QString servico = conn.RetornaNomeServico(p.idApi, recurso);
        const bool verifica = op == Operacao::PagamentoLink;
        // The database is asked only for the payment query by link; the other operations pass
        // true.
        const bool vigente = verifica ? LinkVigente(db, chave) : true;
        // what each operation reads of the reply: without it nothing is recorded
        LeituraResposta leitura;
        switch (op) {
        case Operacao::Criar:
        case Operacao::Atualizar:
        case Operacao::ConsultarLink:
            leitura = [](const QJsonObject &o) {
                net::TextoObrigatorio(o, "id");
                net::TextoObrigatorio(o, "shortUrl");
                // Optional: a reply without a price passes and is later recorded as 0.
                Inteiro(o, "price", false);
            };
            break;
        case Operacao::Capturar:
        case Operacao::Cancelar: leitura = [](const QJsonObject &o) { Inteiro(o, "status", true); }; break;
        case Operacao::PagamentoPedido:
            leitura = [](const QJsonObject &o) {
                const QJsonArray itens = net::ListaObrigatoria(net::ObjetoObrigatorio(o, "cart"), "items");
                // Asks for the same first item that the recording step below reads, so the two
                // must change together.
                if (itens.isEmpty() || !itens.first().isObject())
                    throw net::RespostaIlegivel(QStringLiteral("pedido sem itens"));
                Inteiro(itens.first().toObject(), "unitPrice", true);
                net::ObjetoObrigatorio(o, "payment");
            };
            break;
        case Operacao::PagamentoLink:
            leitura = [](const QJsonObject &o) {
                const QJsonArray pedidos = net::ListaObrigatoria(o, "orders");
                if (pedidos.isEmpty() || !pedidos.first().isObject())
                    throw net::RespostaIlegivel(QStringLiteral("link sem pedidos"));
                Inteiro(net::ObjetoObrigatorio(pedidos.first().toObject(), "payment"), "price", false);
            };
            break;
        // The removal reads nothing from its reply, so leitura stays empty.
        case Operacao::Excluir: break;
        }
        int status = 0;
        const QString resultado = conn.RequestJson(p.idApi, letra, servico, recurso, chaveTexto, corpo, parametro,
                                                   status, AJsonRetorno, letra, TAutenticacao::OAUTH2, verifica,
                                                   vigente, leitura);
        // Any other text is already the message to show; the order and its history stay untouched.
        if (resultado != "OK") return resultado;

        // Read again after the exchange, so the history rows carry the time of the reply and not
        // that of the token check.
        const QDateTime agora = Agora();
        switch (op) {
        case Operacao::Criar:
        case Operacao::Atualizar:
        case Operacao::ConsultarLink: {
            // Called for its check alone: on an empty reply getCamposJsonString would just return
            // empty texts, and those would be stored as the link.
            Objeto(AJsonRetorno);
            const QString id = getCamposJsonString(AJsonRetorno, "id");
            const QString url = getCamposJsonString(AJsonRetorno, "shortUrl");
            const Currency preco = DeCentavos(getCamposJsonString(AJsonRetorno, "price"));
            const QString expira = getCamposJsonString(AJsonRetorno, "expirationDate");
            // The default applies only when the reply has no expiry. One that is present but
            // unreadable gives an invalid date and is stored without a value.
            const QDateTime vigencia = expira.isEmpty() ? agora.addSecs(kHorasValidade * 3600) : DataDoServico(expira);
            Bloco(db, [&] {
                // The comparison uses the newest A row. The expiry is passed only if the reply had
                // one: the default is counted from the current time, so it would differ on each
                // query and store the same link again and again.
                if (op == Operacao::ConsultarLink) {
                    // a plain query records only a link that differs from the stored one
                    const QVariant igual = db.ExecuteScalar(
                        QStringLiteral(
                            "SELECT 1 FROM vorna_ven.pedido p WHERE p.sequencial_pedido = $1"
                            "   AND p.id_link IS NOT DISTINCT FROM $2 AND p.url_link IS NOT DISTINCT FROM $3"
                            "   AND EXISTS (SELECT 1 FROM vorna_ven.historico_transacao_cartao h"
                            "                WHERE h.sequencial_pedido = p.sequencial_pedido AND h.operacao = 'A'"
                            "                  AND h.valor = $4::numeric"
                            "                  AND ($5::timestamp IS NULL OR h.vigencia_autorizacao = $5)"
                            "                  AND h.id_historico_transacao_cartao = (SELECT MAX(x.id_historico_transacao_cartao)"
                            "                        FROM vorna_ven.historico_transacao_cartao x"
                            "                       WHERE x.sequencial_pedido = p.sequencial_pedido AND x.operacao = 'A'))"
                            " FOR UPDATE"),
                        {chave, id, url, preco.ToText(), expira.isEmpty() ? QVariant() : Data(vigencia)});
                    // A row came back, so nothing has changed; the return leads to an empty
                    // commit, which also releases the row lock taken by FOR UPDATE.
                    if (igual.isValid()) return;
                }
                db.Execute(QStringLiteral("UPDATE vorna_ven.pedido SET id_link = $2, url_link = $3, situacao = 'E',"
                                          " cartao_situacao = 'P' WHERE sequencial_pedido = $1"),
                           {chave, id, url});
                Historico h;
                h.operacao = "A";
                h.evento = agora;
                h.vigencia = vigencia;
                h.valor = &preco;
                // The number StatusTransacao gives to a pending payment: a link has been issued
                // but not yet paid.
                h.status = 1;
                h.link = url;
                InsereHistorico(db, chave, agora, h);
                // Inside the block, so a failure here also undoes the order update and the history
                // row.
                db.Execute(QStringLiteral("SELECT pkg_pedido.inserir_notificacao_link_pgto($1)"), {chave});
            });
            break;
        }
        case Operacao::Excluir:
            Bloco(db, [&] {
                // With id_link cleared, the link operations are refused until a new link is
                // stored. order_number_link is left alone.
                db.Execute(QStringLiteral("UPDATE vorna_ven.pedido SET id_link = NULL, url_link = NULL,"
                                          " cartao_situacao = 'C' WHERE sequencial_pedido = $1"),
                           {chave});
                Historico h;
                h.operacao = "C";
                h.evento = agora;
                // The code for cancelled in StatusTransacao. No amount is set, so LePedido reads
                // VALOR_ENVIADO as 0 after this row.
                h.status = 5;
                InsereHistorico(db, chave, agora, h);
            });
            break;
        case Operacao::Capturar:
        case Operacao::Cancelar: {
            Objeto(AJsonRetorno);
            const int codigo = int(ChaveInteira(getCamposJsonString(AJsonRetorno, "status")));
            // For a capture, codes 1, 3, 4, 5, 6 and 8 return an error and record nothing; 2 and 7
            // continue to the update. Cancel skips this filter.
            if (op == Operacao::Capturar) {
                QString texto;
                switch (codigo) {
                case 1: case 6: texto = QStringLiteral("Transação em processamento"); break;
                case 3: texto = QStringLiteral("Transação não autorizada"); break;
                case 4: texto = QStringLiteral("Transação expirada"); break;
                case 5: texto = QStringLiteral("Transação cancelada pelo logista"); break;
                case 8: texto = QStringLiteral("Transação cancelada pelo cliente"); break;
                default: break;
                }
                if (!texto.isEmpty()) return QStringLiteral("Erro ao capturar a transação: ") + texto;
            }
            // A code outside 1 to 8 leaves the switch: the result is still "OK", but neither order
            // nor history changes.
            if (codigo < 1 || codigo > 8) break;
            // The amount the request was about: the invoice total, or the amount sent when no
            // titles are linked. It is declared outside the block because the history row points
            // to it.
            const Currency valor = Currency::FromCents(p.valorTotalNota);
            Bloco(db, [&] {
                db.Execute(QStringLiteral("UPDATE vorna_ven.pedido SET cartao_situacao = $2 WHERE sequencial_pedido = $1"),
                           {chave, op == Operacao::Capturar ? "A" : "C"});
                Historico h;
                h.operacao = op == Operacao::Capturar ? "V" : "C";
                h.evento = agora;
                h.valor = &valor;
                h.status = codigo;
                InsereHistorico(db, chave, agora, h);
            });
            break;
        }
        case Operacao::PagamentoPedido: {
            // Reads by exact path instead of getCamposJsonString, which would return the first
            // "status" met anywhere in the reply.
            const QJsonObject o = Objeto(AJsonRetorno);
            const QJsonArray itens = o.value("cart").toObject().value("items").toArray();
            if (itens.isEmpty()) ChaveInteira(QString()); // the price of an order without items is no number
            // The link is created as a single product priced at the whole order total, so the
            // first item's unit price is the amount of the payment.
            const Currency preco = DeCentavos(TextoDe(itens.first().toObject().value("unitPrice")));
            const QJsonObject pg = o.value("payment").toObject();
            const int codigo = StatusTransacao(pg.value("status").toString());
            // Unknown, pending or not finished: there is no outcome to record yet, so the caller
            // gets "OK" and can ask again.
            if (codigo == 0 || codigo == 1 || codigo == 6) break;
            // Example: PAID gives 2 and "A", DENIED gives 3 and "R", EXPIRED gives 4 and "C".
            const QString cartao = codigo == 2 || codigo == 7 ? "A" : codigo == 3 ? "R" : "C";
            const QDateTime fim = DataDoServico(pg.value("finishedDate").toString());
            Bloco(db, [&] {
                // IS DISTINCT FROM leaves an order that already has this value unwritten, and
                // still matches one whose value is NULL, which a plain <> would miss.
                db.Execute(QStringLiteral("UPDATE vorna_ven.pedido SET cartao_situacao = $2"
                                          " WHERE sequencial_pedido = $1 AND cartao_situacao IS DISTINCT FROM $2"),
                           {chave, cartao});
                Historico h;
                h.operacao = cartao == "A" ? "F" : "C";
                h.evento = DataDoServico(pg.value("createdDate").toString());
                // Validity runs 15 days from the end of the payment. Without a readable
                // finishedDate it is left empty.
                h.vigencia = fim.isValid() ? fim.addSecs(kHorasValidade * 3600) : QDateTime();
                h.valor = &preco;
                h.status = codigo;
                h.bandeira = TextoDe(pg.value("brand"));
                h.autorizacao = TextoDe(pg.value("authorizationCode"));
                InsereHistorico(db, chave, agora, h);
            });
            break;
        }
        case Operacao::PagamentoLink: {
            const QJsonObject o = Objeto(AJsonRetorno);
            // first() needs a list that is not empty, which leitura demands of the reply. Orders
            // after the first are ignored.
            const QJsonObject pedido = o.value("orders").toArray().first().toObject();
            const QJsonObject pg = pedido.value("payment").toObject();
            const int codigo = StatusTransacao(pg.value("status").toString());
            const Currency preco = DeCentavos(TextoDe(pg.value("price")));
            if (codigo == 0 || codigo == 1 || codigo == 6) break;
            // situacao has no separate letter for a refusal: code 3 gives "C" here but "R" in
            // cartao.
            const QString situacao = codigo == 2 || codigo == 7 ? "A" : "C";
            const QString cartao = codigo == 2 || codigo == 7 ? "A" : codigo == 3 ? "R" : "C";
            Bloco(db, [&] {
                // The mode must be switched off on both ways out: after the writes on success, and
                // in the catch before the error travels on to Bloco's rollback. A new early return
                // in between would leave it on.
                db.Execute(QStringLiteral("SELECT pkg_rpl.enable_replication_mode()"));
                try {
                    // An empty orderNumber keeps the stored one. This is the write that makes the
                    // order-number query, capture and cancel possible.
                    db.Execute(QStringLiteral(
                                   "UPDATE vorna_ven.pedido SET order_number_link = COALESCE(NULLIF($2, ''),"
                                   " order_number_link), situacao = $3, cartao_situacao = $4, data_alteracao = $5"
                                   " WHERE sequencial_pedido = $1"),
                               {chave, TextoDe(pedido.value("orderNumber")), situacao, cartao, agora});
                    Historico h;
                    h.operacao = situacao == "A" ? "P" : "C";
                    h.evento = DataDoServico(pg.value("createdDate").toString());
                    // Counted from the time of the reply, not from the payment's finishedDate as
                    // in the query by order number.
                    h.vigencia = agora.addSecs(kHorasValidade * 3600);
                    h.valor = &preco;
                    h.status = codigo;
                    InsereHistorico(db, chave, agora, h);
                } catch (...) {
                    db.TryExecute(QStringLiteral("SELECT pkg_rpl.disable_replication_mode()"));
                    throw;
                }
                db.Execute(QStringLiteral("SELECT pkg_rpl.disable_replication_mode()"));
            });
            break;
        }
        }
        return QStringLiteral("OK");
    } catch (const data::Exception &e) {
        // Errors leave as text in place of "OK". That includes a failure while recording, when the
        // service has already answered, so AJsonRetorno may hold a reply next to an error message.
        return e.Message();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
}

// Needs no earlier link; a new one replaces the id and URL stored in the order.
QString TCieloCheckout::CriarLinkPagamento(const QString &AIdPedido, QString &AJsonRetorno) {
    return Executa(Operacao::Criar, AIdPedido, AJsonRetorno);
}
// Sends the order's current price, weight and description to the stored link and records the reply
// like a new link, with another A row.
QString TCieloCheckout::AtualizarLinkPagamento(const QString &AIdPedido, QString &AJsonRetorno) {
    return Executa(Operacao::Atualizar, AIdPedido, AJsonRetorno);
}
// Writes to the database only if the link, its amount or its expiry differs from what is stored.
QString TCieloCheckout::ConsultarLinkPagamento(const QString &AIdPedido, QString &AJsonRetorno) {
    return Executa(Operacao::ConsultarLink, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::ExcluirLinkPagamento(const QString &AIdPedido, QString &AJsonRetorno) {
    return Executa(Operacao::Excluir, AIdPedido, AJsonRetorno);
}
// Needs the stored link id and brings the order number that the next three operations depend on.
QString TCieloCheckout::ConsultarPagamentoIDLink(const QString &AIdPedido, QString &AJsonRetorno) {
    return Executa(Operacao::PagamentoLink, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber(const QString &AIdPedido, QString &AJsonRetorno) {
    return Executa(Operacao::PagamentoPedido, AIdPedido, AJsonRetorno);
}
// Refused when the invoice total is above the amount sent; a lower total captures just that part.
QString TCieloCheckout::CapturarTransacao(const QString &AIdPedido, QString &AJsonRetorno) {
    return Executa(Operacao::Capturar, AIdPedido, AJsonRetorno);
}
// Follows the same amount rule as the capture, and is refused when the order is already marked
// "C".
QString TCieloCheckout::CancelarTransacao(const QString &AIdPedido, QString &AJsonRetorno) {
    return Executa(Operacao::Cancelar, AIdPedido, AJsonRetorno);
}

} // namespace integracoes
