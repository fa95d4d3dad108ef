// The trip message of a load manifest: the trip, its deliveries (one per
// delivery place, or per client for orders without a place), the invoices
// delivered there and their items, read with four queries whatever the size
// of the manifest.
#include "integrations/trips-soap/U_IntegracaoMonitoramento.h"

#include "integrations/trips-soap/WSIntegracaoRavex.h"
#include "platform/data/Currency.h"
#include "platform/data/Data.h"

#include <QDateTime>

#include <algorithm>
#include <map>
#include <vector>

namespace monitoramento {

namespace {

// The load set of a manifest: itself unless it is the master of a
// transshipment, and its transshipment loads.
const char *const kCarga =
    "WITH CARGA AS (\n"
    "  SELECT R.SEQUENCIAL_ROMANEIO FROM VORNA_VEN.ROMANEIO R\n"
    "   WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO AND COALESCE(R.POSSUI_ROMANEIO_TRANSBORDO, 0) = 0\n"
    "  UNION\n"
    "  SELECT T.SEQUENCIAL_ROMANEIO FROM VORNA_VEN.ROMANEIO T\n"
    "   WHERE T.SEQUENCIAL_ROMANEIO_MESTRE = :ROMANEIO AND T.TRANSBORDO_CARGA = 1)\n";

// The inner joins decide whether a trip exists: without the company, its postal code and city, the
// sales region or the settings there is no row. Driver, phone and weighing come through left
// joins, so their absence only leaves those columns null. The weight is cast to text so that its
// decimal digits reach the message without passing through floating point.
const char *const kViagem =
    "SELECT R.SEQUENCIAL_ROMANEIO, E.CNPJ, R.SEQUENCIAL_TRANSPORTADORA, CI.CODIGO_MUNICIPIO_IBGE,\n"
    "       R.SEQUENCIAL_REGIAO_VENDA, RV.NOME AS DESTINO, P.TEMPERATURA_MINIMA, P.TEMPERATURA_MAXIMA,\n"
    "       P.TIPO_MONITORAMENTO, F.NOME AS MOTORISTA, EN.FONE, R.PLACA_VEICULO,\n"
    "       PE.PESO_BRUTO::TEXT AS PESO\n"
    "  FROM VORNA_VEN.ROMANEIO R\n"
    "  JOIN VORNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
    "  JOIN VORNA_FIN.CEP C ON C.CEP = E.CEP\n"
    "  JOIN VORNA_FIN.CIDADE CI ON CI.CODIGO = C.CODIGO_CIDADE\n"
    "  JOIN VORNA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA\n"
    "  JOIN VORNA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
    "  LEFT JOIN VORNA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA\n"
    "  LEFT JOIN VORNA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE\n"
    "  LEFT JOIN VORNA_PEC.PESAGEM PE ON PE.ID_PESAGEM = R.ID_PESAGEM\n"
    " WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO\n"
    " LIMIT 1";

// One row per delivery place (the client's own place for orders without one);
// every value the largest of the group's rows.
const char *const kEntregas =
    "SELECT MAX(PD.ORDEM_CARREGAMENTO) AS SEQUENCIA,\n"
    "       MAX(CASE WHEN PD.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CL.CGC ELSE LE.CODIGO_LOCAL END) AS CODIGO,\n"
    "       MAX(CL.RAZAO_SOCIAL) AS REFERENCIA,\n"
    "       MAX(CASE WHEN PD.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CL.LATITUDE ELSE LE.LATITUDE END) AS LATITUDE,\n"
    "       MAX(CASE WHEN PD.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CL.LONGITUDE ELSE LE.LONGITUDE END)\n"
    "           AS LONGITUDE,\n"
    "       MAX(CASE WHEN PD.SEQUENCIAL_LOCAL_ENTREGA IS NULL\n"
    "                THEN COALESCE(CL.ENDERECO, '') || ' ' || COALESCE(CL.NUMERO, '')\n"
    "                ELSE COALESCE(LE.ENDERECO, '') || ' ' || COALESCE(LE.NUMERO, '') END) AS ENDERECO,\n"
    "       MAX(CASE WHEN PD.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CL.BAIRRO ELSE LE.BAIRRO END) AS BAIRRO,\n"
    "       MAX(CASE WHEN PD.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CL.CIDADE ELSE LE.CIDADE END) AS CIDADE,\n"
    "       MAX(MAX(COALESCE(PD.DATA_ENTREGA, NS.DATA_SAIDA)::TIMESTAMP)) OVER () AS ESTIMATIVA,\n"
    "       COALESCE(PD.SEQUENCIAL_LOCAL_ENTREGA, 0) AS LUGAR, MAX(PD.CODIGO_CLIENTE) AS CLIENTE\n"
    "  FROM VORNA_MAT.NOTA_SAIDA NS\n"
    "  JOIN VORNA_VEN.PEDIDO PD ON PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    "  JOIN VORNA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE\n"
    "  LEFT JOIN VORNA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = PD.SEQUENCIAL_LOCAL_ENTREGA\n"
    " WHERE NS.SITUACAO = 'I' AND PD.SEQUENCIAL_ROMANEIO IN (SELECT SEQUENCIAL_ROMANEIO FROM CARGA)\n"
    " GROUP BY COALESCE(PD.SEQUENCIAL_LOCAL_ENTREGA, 0),\n"
    "          CASE WHEN PD.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN PD.CODIGO_CLIENTE END\n"
    " ORDER BY 1, 10, 11";

// The invoices of the load set with what places them in a delivery.
const char *const kNotas =
    "SELECT NS.SEQUENCIAL_NOTA_SAIDA, PD.ORDEM_CARREGAMENTO, NS.NOTA_SAIDA, NS.SERIE, CL.RAZAO_SOCIAL,\n"
    "       COALESCE(PD.DATA_ENTREGA, NS.DATA_SAIDA)::TIMESTAMP AS ESTIMATIVA,\n"
    "       NS.PESO_BRUTO::TEXT AS PESO, NS.PESO_LIQUIDO::TEXT AS PESO_LIQUIDO, NS.VALOR_TOTAL::TEXT AS VALOR,\n"
    "       COALESCE(NS.OBSERVACOES_CORPO, '') || ' ' || COALESCE(NS.OBSERVACOES_ADICIONAIS, '') AS OBSERVACOES,\n"
    "       PD.CODIGO_REPRESENTANTE, RP.RAZAO_SOCIAL AS VENDEDOR, RP.FONE, RP.E_MAIL,\n"
    "       COALESCE(PD.SEQUENCIAL_LOCAL_ENTREGA, 0) AS LUGAR, PD.CODIGO_CLIENTE\n"
    "  FROM VORNA_MAT.NOTA_SAIDA NS\n"
    "  JOIN VORNA_VEN.PEDIDO PD ON PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    "  JOIN VORNA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE\n"
    "  LEFT JOIN VORNA_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = PD.CODIGO_REPRESENTANTE\n"
    " WHERE NS.SITUACAO = 'I' AND NS.SEQUENCIAL_ROMANEIO IN (SELECT SEQUENCIAL_ROMANEIO FROM CARGA)\n"
    " ORDER BY NS.SEQUENCIAL_NOTA_SAIDA";

// The items of those invoices with their product's batch summary in the
// invoice's order: the order items' shipped weight summed over the items, the
// batch values over the batch links, each counted once. The summaries are
// grouped once for the orders of the load set.
const char *const kItens =
    ", PEDIDOS AS (\n"
    "  SELECT DISTINCT NS.SEQUENCIAL_PEDIDO FROM VORNA_MAT.NOTA_SAIDA NS\n"
    "   WHERE NS.SITUACAO = 'I' AND NS.SEQUENCIAL_ROMANEIO IN (SELECT SEQUENCIAL_ROMANEIO FROM CARGA)),\n"
    "EMBARCADO AS (\n"
    "  SELECT IP.SEQUENCIAL_PEDIDO, IP.CODIGO_PRODUTO,\n"
    "         SUM(CASE WHEN IP.MODO_EMBARQUE = 'B' THEN IP.QUANTIDADE_PESO_BRUTO\n"
    "                  ELSE COALESCE(IP.QUANTIDADE_PESO, 0)\n"
    "                       + CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 0\n"
    "                              ELSE (COALESCE(PR.EMBALAGEM_INDIVIDUAL, 0) * COALESCE(PR.QUANTIDADE_EMBALAGEM, 0)\n"
    "                                    + COALESCE(EM.PESO, 0) + COALESCE(PR.TARA_PRODUCAO, 0))\n"
    "                                   * COALESCE(IP.QUANTIDADE_FATURAR, 0) END END) AS PESO_EMBARCADO\n"
    "    FROM VORNA_VEN.ITEM_PEDIDO IP\n"
    "    JOIN VORNA_VEN.PRODUTO PR ON PR.CODIGO_PRODUTO = IP.CODIGO_PRODUTO\n"
    "    LEFT JOIN VORNA_VEN.EMBALAGEM EM ON EM.ID_EMBALAGEM = PR.ID_EMBALAGEM\n"
    "   WHERE IP.SEQUENCIAL_PEDIDO IN (SELECT SEQUENCIAL_PEDIDO FROM PEDIDOS)\n"
    "   GROUP BY IP.SEQUENCIAL_PEDIDO, IP.CODIGO_PRODUTO),\n"
    "LOTES AS (\n"
    "  SELECT IP.SEQUENCIAL_PEDIDO, IP.CODIGO_PRODUTO,\n"
    "         MIN(LE.DATA_PRODUCAO) AS FABRICACAO, MIN(LE.DATA_VALIDADE) AS VALIDADE,\n"
    "         SUM(COALESCE(IL.PESO, 0)) AS PESO_LOTE, SUM(LE.TARA_TOTAL) AS TARA1,\n"
    "         SUM(COALESCE(LE.QUANTIDADE, 0) * COALESCE(PR.EMBALAGEM_INDIVIDUAL, 0) + COALESCE(EM.PESO, 0)\n"
    "             + COALESCE(PR.EMBALAGEM_COLETIVA, 0)) AS TARA2\n"
    "    FROM VORNA_VEN.ITEM_PEDIDO IP\n"
    "    JOIN VORNA_VEN.ITEM_PEDIDO_LOTE IL ON IL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
    "    JOIN VORNA_VEN.PRODUTO PR ON PR.CODIGO_PRODUTO = IP.CODIGO_PRODUTO\n"
    "    LEFT JOIN VORNA_VEN.EMBALAGEM EM ON EM.ID_EMBALAGEM = PR.ID_EMBALAGEM\n"
    "    LEFT JOIN VORNA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = IL.ID_LOTE_ENTRADA\n"
    "   WHERE IP.SEQUENCIAL_PEDIDO IN (SELECT SEQUENCIAL_PEDIDO FROM PEDIDOS)\n"
    "   GROUP BY IP.SEQUENCIAL_PEDIDO, IP.CODIGO_PRODUTO)\n"
    "SELECT I.SEQUENCIAL_NOTA_SAIDA, PR.CODIGO_PRODUTO, PR.DESCRICAO, UM.DESCRICAO AS UNIDADE,\n"
    "       I.QUANTIDADE::TEXT AS QUANTIDADE, I.VALOR_UNITARIO::TEXT AS VALOR_UNITARIO, I.PESO::TEXT AS PESO,\n"
    "       (CASE WHEN COALESCE(LT.PESO_LOTE, 0) = 0 THEN IT.PESO_EMBARCADO\n"
    "             ELSE LT.PESO_LOTE + COALESCE(LT.TARA1, LT.TARA2) END)::TEXT AS PESO_BRUTO,\n"
    "       LT.FABRICACAO, LT.VALIDADE,\n"
    "       TRUNC(EXTRACT(EPOCH FROM (LT.VALIDADE - VORNA.DATA_SERVIDOR())) / 86400) AS DIAS\n"
    "  FROM VORNA_VEN.ITEM_SAIDA_PRODUTO I\n"
    "  JOIN VORNA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN VORNA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN VORNA_MAT.UNIDADE_MEDIDA UM\n"
    "         ON UM.CODIGO_UNIDADE_MEDIDA = COALESCE(I.CODIGO_UNIDADE_MEDIDA, PR.CODIGO_UNIDADE_MEDIDA)\n"
    "  LEFT JOIN EMBARCADO IT ON IT.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND IT.CODIGO_PRODUTO = PR.CODIGO_PRODUTO\n"
    "  LEFT JOIN LOTES LT ON LT.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND LT.CODIGO_PRODUTO = PR.CODIGO_PRODUTO\n"
    " WHERE NS.SITUACAO = 'I' AND NS.SEQUENCIAL_ROMANEIO IN (SELECT SEQUENCIAL_ROMANEIO FROM CARGA)\n"
    " ORDER BY I.SEQUENCIAL_NOTA_SAIDA, I.SEQUENCIAL_ITEM_SAIDA";

// The four statements share the single parameter :ROMANEIO, so this one binding serves them all; a
// statement with a second parameter would need its own.
void Abre(data::TQuery &q, const QString &sql, qint64 romaneio) {
    q.SetSQLText(sql);
    q.ParamByName(QStringLiteral("ROMANEIO")).SetValue(romaneio);
    q.Open();
}

// A null column becomes an empty text, so callers cannot tell a missing value from a stored empty
// one.
QString Texto(const data::TQuery &q, const char *campo) {
    const data::TField &f = q.FieldByName(QLatin1String(campo));
    return f.IsNull() ? QString() : f.AsString();
}

// A null becomes 0. Callers that narrow the result to 16 or 32 bits do so without a range check of
// their own.
qint64 Inteiro(const data::TQuery &q, const char *campo) {
    const data::TField &f = q.FieldByName(QLatin1String(campo));
    return f.IsNull() ? 0 : f.AsLargeInt();
}

// A database value sent as the instant it names: the database keeps local
// times, the service reads UTC. Without a value, the zero date.
soap::DateTime Instante(const QDateTime &local) {
    // The zero date is built directly in UTC, so the machine's time zone never shifts it to
    // another hour or day.
    if (!local.isValid())
        return soap::DateTime::From(QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC));
    // For a machine three hours behind UTC, a stored 10:00 leaves as 13:00.
    return soap::DateTime::From(local.toUTC());
}

// A null gives an invalid QDateTime, which the callers test with isValid or pass to Instante to
// get the zero date.
QDateTime Data(const data::TQuery &q, const char *campo) {
    const data::TField &f = q.FieldByName(QLatin1String(campo));
    return f.IsNull() ? QDateTime() : f.AsDateTime();
}

// A numeric column's text in its shortest form ("12.50" -> "12.5"); nullopt
// for null.
std::optional<soap::Decimal> Decimal(const data::TQuery &q, const char *campo) {
    const data::TField &f = q.FieldByName(QLatin1String(campo));
    if (f.IsNull()) return std::nullopt;
    QString s = f.AsString().trimmed();
    // Zeros are cut only behind a decimal point; without this test "100" would shrink to "1".
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        // When the whole fraction was zeros the point is left over: "10.00" becomes "10." and then
        // "10".
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    // A small negative with an all-zero fraction, such as "-0.00", has been cut to "-0" by now;
    // the sign is dropped so that zero has one form.
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    const std::optional<soap::Decimal> d = soap::Decimal::Parse(s);
    // The message names the column as the query calls it, so a renamed alias in the SQL also
    // changes what the user reads.
    if (!d) throw data::Exception(QStringLiteral("O valor \"%1\" de %2 não é um número.").arg(s, QLatin1String(campo)));
    return d;
}

// Coordinates are kept as text: an empty one is 0, a comma reads as the point.
soap::Decimal Coordenada(const QString &texto, const QString &entrega) {
    // "-23,5" is parsed as "-23.5". The caller's text is left as it was, so the error below quotes
    // the coordinate as stored.
    const QString s = texto.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    if (s.isEmpty()) return soap::Decimal(0, 0);
    const std::optional<soap::Decimal> d = soap::Decimal::Parse(s);
    if (!d)
        throw data::Exception(
            QStringLiteral("A coordenada \"%1\" da entrega %2 não é um número.").arg(texto, entrega));
    return *d;
}

// Sums of weights and values kept exactly; shown rounded to one decimal,
// halves away from zero ("0.0").
class Total {
public:
    // A missing value adds nothing, so an invoice sent with a nil weight counts as zero in its
    // delivery's total. The decimal goes over as text, which avoids a floating-point step.
    void Soma(const std::optional<soap::Decimal> &d) {
        if (d) soma_ = soma_ + data::Currency::Parse(d->ToString());
    }
    // Adds the unrounded sum of the other total. Two deliveries of 0.05 each show 0.1, yet their
    // trip total is 0.10 and shows 0.1, where adding the shown figures would give 0.2.
    void Soma(const Total &t) { soma_ = soma_ + t.soma_; }
    soap::Decimal UmaDecimal() const {
        // Rounding comes first so that the integer division is exact: 12.35 becomes 12.4, which is
        // 124 tenths, sent as 124 with one decimal place. Dividing straight away would cut the
        // second decimal and give 12.3.
        return soap::Decimal(soma_.ArredondaMeioAcima(1).Raw() / (data::Currency::kScale / 10), 1);
    }

private:
    data::Currency soma_;
};

// Takes the vector by value and moves each element into its own heap record owned by the array,
// then puts the array in the member at index membro. An empty vector still sets the member, as an
// array with no elements. Callers get the index from IndexOf on the same record.
template <class T> void Lista(soap::Record &dono, int membro, std::vector<T> itens) {
    soap::Array a;
    a.items.reserve(itens.size());
    for (T &t : itens)
        a.items.push_back(soap::Value::OfRecord(std::make_unique<T>(std::move(t))));
    dono.at(membro) = soap::Value::OfArray(std::move(a));
}

// An invoice ready for the message together with what the message lacks: its key for finding its
// items, the place and client that choose its delivery (local 0 means the order has no place), its
// own estimate, and its weight and value as sums that can be added without asking whether the sent
// fields are nil.
struct NotaLida {
    ravex::NotaFiscal nota;
    qint64 chave = 0, local = 0, cliente = 0;
    QDateTime estimativa;
    Total peso, valor;
};

// A required decimal of an item: a null stops the send, naming the invoice and the item.
soap::Decimal Exigido(const data::TQuery &q, const char *campo, const char *nome, const QString &nota, int item) {
    const std::optional<soap::Decimal> d = Decimal(q, campo);
    if (!d)
        throw data::Exception(QStringLiteral("O item %1 da nota fiscal %2 está sem %3.")
                                  .arg(item)
                                  .arg(nota, QString::fromUtf8(nome)));
    return *d;
}

// Reads the items of the whole load set in one pass and groups them by invoice key, keeping the
// query's item order within each group. An invoice without items has no entry in the result. The
// map numeros serves only the error messages.
std::map<qint64, std::vector<ravex::Item>> LeItens(qint64 romaneio, const std::map<qint64, QString> &numeros) {
    std::map<qint64, std::vector<ravex::Item>> itens;
    data::TQuery q;
    Abre(q, QString::fromLatin1(kCarga) + QString::fromLatin1(kItens), romaneio);
    for (q.First(); !q.Eof(); q.Next()) {
        const qint64 chave = Inteiro(q, "SEQUENCIAL_NOTA_SAIDA");
        // The first row of an invoice creates its empty list here; later rows find the same list.
        std::vector<ravex::Item> &lista = itens[chave];
        // An invoice absent from numeros is named by its key, so the message still identifies it.
        const QString nota = numeros.count(chave) ? numeros.at(chave) : QString::number(chave);
        // The position in the list is the item's number, so numbering starts again at 1 for each
        // invoice and has no gaps, whatever the stored item keys are.
        const int n = int(lista.size()) + 1;
        // the service numbers the items of an invoice with 8 bits
        if (n > 255)
            throw data::Exception(
                QStringLiteral("A nota fiscal %1 tem mais de 255 itens: o monitoramento numera os itens de "
                               "uma nota com até 255.")
                    .arg(nota));
        ravex::Item it;
        // The check above keeps n between 1 and 255, so narrowing it to 8 bits loses nothing.
        it.set_Sequencia(quint8(n));
        it.set_Codigo(Texto(q, "CODIGO_PRODUTO"));
        it.set_Descricao(Texto(q, "DESCRICAO"));
        it.set_Unidade(Texto(q, "UNIDADE"));
        it.set_Quantidade(Exigido(q, "QUANTIDADE", "quantidade", nota, n));
        it.set_ValorUnitario(Exigido(q, "VALOR_UNITARIO", "valor unitário", nota, n));
        const soap::Decimal peso = Exigido(q, "PESO", "peso", nota, n);
        it.set_PesoUnitario(peso);
        it.set_PesoTotalLiquido(peso);
        // With batch weight, the query adds the batches' stored tare, or the computed one when no
        // stored tare exists: 100 of weight, no stored tare and 4 computed give 104. With no batch
        // weight, or a sum of zero, it takes the shipped weight of the order items. The value is
        // null, and the send stops, when that fallback is needed and has no value either.
        it.set_PesoTotalBruto(Exigido(q, "PESO_BRUTO", "peso bruto dos lotes", nota, n));
        it.set_PesoLiquidoUnitario(soap::Decimal(0, 0));
        it.set_CubagemUnitaria(soap::Decimal(0, 0));
        it.set_Lote(QStringLiteral(" "));
        const QDateTime fabricado = Data(q, "FABRICACAO"), valido = Data(q, "VALIDADE");
        // A missing production or expiry date leaves its field unset. Calling Instante without
        // this test would send the zero date as if it were a real one.
        if (fabricado.isValid()) it.set_FabricadoEm(Instante(fabricado));
        if (valido.isValid()) it.set_ValidoAte(Instante(valido));
        // Whole days from the server's time to the earliest expiry among the batches, cut towards
        // zero: 36 hours left give 1, 36 hours past give -1. A product without an expiry date also
        // gives 0.
        it.set_DiasValidade(qint32(Inteiro(q, "DIAS")));
        lista.push_back(std::move(it));
    }
    return itens;
}

// Reads the invoices in key order without their items or estimates. MontarViagemMonitoramento adds
// the items, then the estimates, which depend on the other invoices of the same delivery.
std::vector<NotaLida> LeNotas(qint64 romaneio) {
    std::vector<NotaLida> notas;
    data::TQuery q;
    Abre(q, QString::fromLatin1(kCarga) + QString::fromLatin1(kNotas), romaneio);
    const QString branco = QStringLiteral(" ");
    for (q.First(); !q.Eof(); q.Next()) {
        NotaLida l;
        l.chave = Inteiro(q, "SEQUENCIAL_NOTA_SAIDA");
        l.local = Inteiro(q, "LUGAR");
        l.cliente = Inteiro(q, "CODIGO_CLIENTE");
        l.estimativa = Data(q, "ESTIMATIVA");
        ravex::NotaFiscal &n = l.nota;
        n.set_Sequencia(qint16(Inteiro(q, "ORDEM_CARREGAMENTO")));
        n.set_Numero(Texto(q, "NOTA_SAIDA"));
        // toInt gives 0 for a text that is not a number, so series " 1 " goes as 1, while an empty
        // or lettered series goes as 0.
        n.set_Serie(qint32(Texto(q, "SERIE").trimmed().toInt()));
        n.set_TipoOperacao(QStringLiteral("E"));
        n.set_Referencia(Texto(q, "RAZAO_SOCIAL"));
        // a weight or value the invoice lacks goes as nil
        const auto peso = Decimal(q, "PESO"), liquido = Decimal(q, "PESO_LIQUIDO"), valor = Decimal(q, "VALOR");
        if (peso) n.set_Peso(*peso); else n.set_Peso_Nil();
        if (liquido) n.set_PesoLiquido(*liquido); else n.set_PesoLiquido_Nil();
        if (valor) n.set_Valor(*valor); else n.set_Valor_Nil();
        n.set_Cubagem(soap::Decimal(0, 0));
        n.set_Observacoes(Texto(q, "OBSERVACOES"));
        n.set_CodigoVendedor(Texto(q, "CODIGO_REPRESENTANTE"));
        n.set_NomeVendedor(Texto(q, "VENDEDOR"));
        n.set_FoneVendedor(Texto(q, "FONE"));
        n.set_EmailVendedor(Texto(q, "E_MAIL"));
        // The query reads no promoter, supervisor or manager, so those fields get a single blank.
        // The braced list compiles only while all these setters share one signature.
        for (auto set : {&ravex::NotaFiscal::set_CodigoPromotor, &ravex::NotaFiscal::set_NomePromotor,
                         &ravex::NotaFiscal::set_FonePromotor, &ravex::NotaFiscal::set_EmailPromotor,
                         &ravex::NotaFiscal::set_CodigoSupervisor, &ravex::NotaFiscal::set_NomeSupervisor,
                         &ravex::NotaFiscal::set_FoneSupervisor, &ravex::NotaFiscal::set_EmailSupervisor,
                         &ravex::NotaFiscal::set_CodigoGerente, &ravex::NotaFiscal::set_NomeGerente,
                         &ravex::NotaFiscal::set_FoneGerente, &ravex::NotaFiscal::set_EmailGerente})
            (n.*set)(branco);
        n.set_DivisaoEmpresarial(1);
        n.set_QtdCaixas(0);
        n.set_OrdemEspecial(false);
        // The totals are fed from the values just read, before the invoice is moved away, and a
        // nil one adds nothing.
        l.peso.Soma(peso);
        l.valor.Soma(valor);
        notas.push_back(std::move(l));
    }
    return notas;
}

} // namespace

// The first statement stands alone, while the other three need the CARGA clause in front. The
// items text even begins with a comma, continuing that WITH list, and is not valid SQL by itself.
// A change to the order of reading in MontarViagemMonitoramento has to be repeated here.
QStringList ConsultasViagemMonitoramento() {
    const QString carga = QString::fromLatin1(kCarga);
    return {QString::fromLatin1(kViagem), carga + QString::fromLatin1(kNotas), carga + QString::fromLatin1(kItens),
            carga + QString::fromLatin1(kEntregas)};
}

// Fills the trip's own fields, reads the invoices, attaches their items, then walks the delivery
// places and moves each invoice into its delivery. The deliveries go into the trip last, with the
// total and the estimates gathered on the way. The trip is filled in place, so an exception midway
// leaves it partly filled and the caller should discard it.
void MontarViagemMonitoramento(ravex::Viagem &viagem, qint64 romaneio) {
    data::TQuery t;
    Abre(t, QString::fromLatin1(kViagem), romaneio);
    // This return precedes the first setter, which is what keeps the trip empty for a manifest
    // that yields no row.
    if (t.IsEmpty()) return;
    viagem.set_Identificador(Texto(t, "SEQUENCIAL_ROMANEIO"));
    viagem.set_CNPJUnidade(Texto(t, "CNPJ"));
    viagem.set_IdTransportadora(qint32(Inteiro(t, "SEQUENCIAL_TRANSPORTADORA")));
    viagem.set_CodigoOrigem(Texto(t, "CODIGO_MUNICIPIO_IBGE"));
    viagem.set_Origem(QStringLiteral(" "));
    viagem.set_Produto(QStringLiteral(" "));
    viagem.set_Observacoes(QStringLiteral(" "));
    viagem.set_CodigoDestino(Texto(t, "SEQUENCIAL_REGIAO_VENDA"));
    viagem.set_Destino(Texto(t, "DESTINO"));
    viagem.set_TemperaturaMinima(qint32(Inteiro(t, "TEMPERATURA_MINIMA")));
    viagem.set_TemperaturaMaxima(qint32(Inteiro(t, "TEMPERATURA_MAXIMA")));
    viagem.set_Tipo(Texto(t, "TIPO_MONITORAMENTO"));
    viagem.set_Motorista(Texto(t, "MOTORISTA"));
    viagem.set_FoneMotorista(Texto(t, "FONE"));
    viagem.set_Placa(Texto(t, "PLACA_VEICULO"));
    // without a weighing the trip goes without its weight
    if (const auto peso = Decimal(t, "PESO")) viagem.set_Peso(*peso); else viagem.set_Peso_Nil();
    viagem.set_Cubagem(soap::Decimal(0, 0));
    // Identifiers, priority and box count have no source in the queries and go as 0.
    for (auto set : {&ravex::Viagem::set_IdCliente, &ravex::Viagem::set_IdEmbarcador, &ravex::Viagem::set_IdUnidade,
                     &ravex::Viagem::set_IdCooperativa, &ravex::Viagem::set_ViagemPrioritaria,
                     &ravex::Viagem::set_QtdCaixas})
        (viagem.*set)(0);
    viagem.set_PossuiOrdemEspecial(false);

    // The invoices are read before the items because LeItens needs their numbers to name them in
    // its errors.
    std::vector<NotaLida> notas = LeNotas(romaneio);
    std::map<qint64, QString> numeros;
    for (const NotaLida &n : notas)
        numeros[n.chave] = n.nota.Numero();
    std::map<qint64, std::vector<ravex::Item>> itens = LeItens(romaneio, numeros);
    // Items are attached while the invoices are still in notas; the delivery loop below moves the
    // invoices out. An invoice without items gets an empty list, not an unset member.
    for (NotaLida &n : notas) {
        auto it = itens.find(n.chave);
        Lista(n.nota, n.nota.IndexOf(u"Itens"), it == itens.end() ? std::vector<ravex::Item>{} : std::move(it->second));
    }

    data::TQuery e;
    Abre(e, QString::fromLatin1(kCarga) + QString::fromLatin1(kEntregas), romaneio);
    std::vector<ravex::Entrega> entregas;
    std::optional<QDateTime> inicio, fim;
    Total totalViagem;
    for (e.First(); !e.Eof(); e.Next()) {
        ravex::Entrega en;
        // Several clients can share a place, and CLIENTE is then only the largest of their codes.
        // It therefore identifies the delivery only when LUGAR is 0, where the rows are grouped by
        // client.
        const qint64 local = Inteiro(e, "LUGAR"), cliente = Inteiro(e, "CLIENTE");
        const QString codigo = Texto(e, "CODIGO");
        en.set_Sequencia(qint16(Inteiro(e, "SEQUENCIA")));
        en.set_Codigo(codigo);
        en.set_Referencia(Texto(e, "REFERENCIA"));
        en.set_Latitude(Coordenada(Texto(e, "LATITUDE"), codigo));
        en.set_Longitude(Coordenada(Texto(e, "LONGITUDE"), codigo));
        en.set_Endereco(Texto(e, "ENDERECO"));
        en.set_Bairro(Texto(e, "BAIRRO"));
        en.set_Cidade(Texto(e, "CIDADE"));
        // The query takes this date as a maximum over all groups, so each row carries the same
        // one: with places due on the 3rd and the 5th, both deliveries say the 5th. The invoices
        // below use their own delivery's latest date instead.
        const QDateTime estimativa = Data(e, "ESTIMATIVA");
        en.set_EstimativaInicio(Instante(estimativa));
        en.set_EstimativaFim(Instante(estimativa));
        en.set_Cubagem(soap::Decimal(0, 0));
        en.set_QtdCaixas(0);
        en.set_TempoEntrega(0);
        // Both limits stay empty until the first delivery, which sets them whatever its date;
        // without deliveries they stay empty to the end.
        if (!inicio || estimativa < *inicio) inicio = estimativa;
        if (!fim || estimativa > *fim) fim = estimativa;
        // each invoice under one delivery: its place's, or its client's own
        // when the order has no place
        std::vector<NotaLida *> daEntrega;
        // Stays invalid when no invoice of the delivery has an estimate, and Instante then sends
        // the zero date.
        QDateTime ultima;
        // The invoices are matched in memory, which keeps the number of queries fixed. Those
        // already moved into an earlier delivery are compared again, but only by local and
        // cliente, which the move of nota leaves intact.
        for (NotaLida &n : notas)
            if (local != 0 ? n.local == local : n.local == 0 && n.cliente == cliente) {
                // Pointers into notas stay valid because the vector neither grows nor shrinks
                // after it was read.
                daEntrega.push_back(&n);
                if (n.estimativa.isValid() && (!ultima.isValid() || n.estimativa > ultima)) ultima = n.estimativa;
            }
        Total peso, valor;
        std::vector<ravex::NotaFiscal> lista;
        lista.reserve(daEntrega.size());
        // A second pass is needed because the latest estimate is known only once all the invoices
        // of the delivery were seen: estimates of 08:00 and 14:00 make both invoices say 14:00.
        for (NotaLida *n : daEntrega) {
            n->nota.set_EstimativaInicio(Instante(ultima));
            n->nota.set_EstimativaFim(Instante(ultima));
            peso.Soma(n->peso);
            valor.Soma(n->valor);
            // Moving empties the invoice in notas, so it can be placed only once. The delivery
            // groups do not overlap, as each is either one place or one client without a place.
            lista.push_back(std::move(n->nota));
        }
        // A delivery that matched no invoice gets an empty list, and its weight and value below
        // are 0.0.
        Lista(en, en.IndexOf(u"NotasFiscais"), std::move(lista));
        en.set_Peso(peso.UmaDecimal());
        en.set_Valor(valor.UmaDecimal());
        // Only the value is summed for the trip; its weight was already taken from the weighing,
        // not from the invoices.
        totalViagem.Soma(valor);
        entregas.push_back(std::move(en));
    }
    // The query puts deliveries without a loading order last, as PostgreSQL sorts nulls, but they
    // were read as 0: orders 1, 2 and null are sent as 0, 1, 2 after this sort. Being stable, it
    // keeps deliveries of equal order in the query's sequence of place and client.
    std::stable_sort(entregas.begin(), entregas.end(),
                     [](const ravex::Entrega &a, const ravex::Entrega &b) { return a.Sequencia() < b.Sequencia(); });
    // This moves the deliveries out, so it has to follow the sort and anything else that reads
    // them.
    Lista(viagem, viagem.IndexOf(u"Entregas"), std::move(entregas));
    viagem.set_Valor(totalViagem.UmaDecimal());
    // With no deliveries the empty optional becomes an invalid date, and both ends of the trip go
    // as the zero date.
    viagem.set_EstimativaInicio(Instante(inicio.value_or(QDateTime())));
    viagem.set_EstimativaFim(Instante(fim.value_or(QDateTime())));
}

} // namespace monitoramento
