// Trafegus: the manifest's helper and trip queries and the trip insert. The
// trip document is built from nine queries: the trip, its vehicle and
// driver, the company as origin, the delivery places (a client and loading
// order each) with their CT-e and the CT-e's invoices, and the destination
// (the client of the lowest loading order). Numbers go out as the server
// writes them (a decimal point).
#include "integrations/tripmonitor/TrafegusComum.h"
#include "integrations/tripmonitor/U_IntegracaoMonitoramentoViagens.h"

#include "integrations/registry/CamposJson.h"
#include "integrations/registry/JsonOrdenado.h"
#include "platform/net/Resposta.h"

#include <QJsonArray>
#include <QJsonDocument>

using integracoes::JsonOrdenado;
using monitoramento::trafegus::Banco;
using monitoramento::trafegus::Texto;

namespace monitoramento::trafegus {

// The connection is looked up by its registered name on every call and not kept here. A missing
// one throws, so callers use the reference without a null test.
data::TDatabase &Banco() {
    data::TDatabase *db = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    if (!db) throw data::Exception(QStringLiteral("Não foi possível conectar ao banco de dados."));
    return *db;
}

// The guard comes before FieldByName, so a field is read only when there is a current row. The
// document builder relies on this: a place without a row or with null columns still gets its
// pairs, with empty texts.
QString Texto(const data::TQuery &q, const QString &campo) {
    if (!q.Active() || q.IsEmpty() || q.Eof()) return {};
    const data::TField &f = q.FieldByName(campo);
    return f.IsNull() ? QString() : f.AsString();
}

QJsonObject Objeto(const QString &resposta, bool estrito) {
    QJsonParseError erro;
    // The parser takes UTF-8 bytes, so the position reported in the error below counts bytes, not
    // characters: an "é" before the bad spot moves it by two.
    const QJsonDocument doc = QJsonDocument::fromJson(resposta.toUtf8(), &erro);
    // a reply that does not parse says nothing of what was done
    (void)estrito;
    // An empty reply is a parse error too and ends here, before any field is looked for.
    if (erro.error != QJsonParseError::NoError)
        throw net::RespostaIlegivel(
            QStringLiteral("JSON inválido (%1 na posição %2)").arg(erro.errorString()).arg(erro.offset));
    // Valid JSON with another root, such as `[1]`, passes the parse and is refused here; callers
    // can look up pairs without testing the root again.
    if (!doc.isObject()) throw net::RespostaIlegivel(QStringLiteral("esperado um objeto JSON"));
    return doc.object();
}

// Plain digits, with no grouping and no locale: 12345 gives "12345". The log row, the identifier
// and the messages of one manifest can then be matched by text.
QString Romaneio(qint64 sequencial) {
    return QString::number(sequencial);
}

} // namespace monitoramento::trafegus

namespace {

// The manifest of the screen; a company of 0 matches any company.
const char *const kDoRomaneio =
    "r.sequencial_romaneio = :sequencial_romaneio\n"
    "   AND (r.codigo_empresa = CAST(:codigo_empresa AS numeric) OR CAST(:codigo_empresa AS numeric) = 0)";

// The manifest's orders where they are delivered: the delivery place when
// the order has one, else the client (the shipment's client first); the
// texts as the service takes them (Ç, Ã, Õ replaced; 30 characters; the
// street and its number within 50 characters, the street cut first; postal
// code digits only). Destinations abroad ('EX') are left out.
QString Entregas(const QString &colunas, const QString &resto) {
    // `s.local` picks the source for all address fields at once, so a delivery place with a null
    // number is not completed with the client's number. A null state counts as domestic because of
    // the COALESCE; without it the comparison would be null and the row lost. The three texts go
    // in through a single arg call, which replaces the markers in one pass and does not look for
    // markers inside the inserted text.
    return QStringLiteral(
               "SELECT %1\n"
               "  FROM vorna_ven.romaneio r\n"
               "  JOIN vorna_ven.pedido p ON p.sequencial_romaneio = r.sequencial_romaneio\n"
               "  JOIN vorna_fin.cliente c ON c.codigo_cliente = COALESCE(p.codigo_cliente_remessa, "
               "p.codigo_cliente)\n"
               "  LEFT JOIN vorna_fin.local_entrega l ON l.sequencial_local_entrega = "
               "p.sequencial_local_entrega\n"
               " CROSS JOIN LATERAL (SELECT l.sequencial_local_entrega IS NOT NULL AS local) s\n"
               " CROSS JOIN LATERAL (SELECT\n"
               "       TRIM(TRANSLATE(COALESCE(CASE WHEN s.local THEN l.endereco ELSE c.endereco END, ''), "
               "'ÇÃÕ', 'CAO'))"
               " AS rua,\n"
               "       TRIM(COALESCE(CASE WHEN s.local THEN l.numero ELSE c.numero END, '')) AS numero,\n"
               "       CASE WHEN s.local THEN l.cidade ELSE c.cidade END AS cidade,\n"
               "       CASE WHEN s.local THEN l.bairro ELSE c.bairro END AS bairro,\n"
               "       CASE WHEN s.local THEN l.uf ELSE c.uf END AS estado,\n"
               "       CASE WHEN s.local THEN l.cep ELSE c.cep END AS cep,\n"
               "       CASE WHEN s.local THEN l.latitude ELSE c.latitude END AS latitude,\n"
               "       CASE WHEN s.local THEN l.longitude ELSE c.longitude END AS longitude,\n"
               "       CASE WHEN s.local THEN l.codigo_cidade ELSE c.codigo_cidade END AS codigo_cidade) a\n"
               "  LEFT JOIN vorna_fin.cidade ci ON ci.id_cidade = a.codigo_cidade\n"
               " WHERE %2\n"
               "   AND COALESCE(a.estado, '') <> 'EX'\n"
               "%3")
        .arg(colunas, QString::fromLatin1(kDoRomaneio), resto);
}

// The aliases are the names Local() reads, so renaming one means changing both. The 49 in the
// street cut leaves room for the comma: with number "1234" the street keeps 45 characters, and 45
// + 1 + 4 = 50. Coordinates are cut as text, not rounded: "-20.4697105" becomes "-20.469710". A
// city without a match in the city table gives a null IBGE code, which goes out as an empty text.
// The accented letters are why this text is read with fromUtf8, while the other constants are
// plain ASCII.
const char *const kColunasEntrega =
    "c.codigo_cliente::text AS codigo_cliente,\n"
    "       LEFT(TRANSLATE(COALESCE(c.nome_fantazia, ''), 'ÇÃÕ', 'CAO'), 30) AS nome_fantasia,\n"
    "       CASE WHEN LENGTH(a.rua || ',' || a.numero) > 50 THEN LEFT(a.rua, 49 - LENGTH(a.numero)) || ',' "
    "|| a.numero\n"
    "            ELSE a.rua || ',' || a.numero END AS endereco,\n"
    "       a.numero, LEFT(a.cidade, 30) AS municipio, LEFT(a.bairro, 30) AS bairro, COALESCE(a.estado, '') "
    "AS estado,\n"
    "       REGEXP_REPLACE(COALESCE(a.cep, ''), '[^0-9]', '', 'g') AS cep, LEFT(a.latitude, 10) AS "
    "latitude,\n"
    "       LEFT(a.longitude, 10) AS longitude, LEFT(REGEXP_REPLACE(COALESCE(c.cgc, ''), '[./-]', '', 'g'), "
    "14) AS cnpj,\n"
    "       ci.codigo_municipio_ibge::text AS codigo_municipio_ibge";

// Shared by the CT-e query of a place and that of the destination, since one lambda reads both.
// id_cte must stay first, because the query of a place ends in ORDER BY 1, and stay an integer,
// because it is read with AsLargeInt and passed on to the invoice query.
const char *const kColunasConhecimento =
    "ct.id_cte::bigint AS id_cte, ct.numero_documento::text AS numero_documento,\n"
    "       ct.valor_prestacao_servico_total::text AS valor_prestacao_servico_total";

// Serves the queries whose text contains the manifest condition, since that is where both
// parameters come from. The query is closed before its parameters change, so that the rows read
// afterwards belong to the manifest given now. The CT-e query of a place and the invoice query
// take other parameters and are opened by hand in DocumentoViagemTrafegus.
void Abre(data::TQuery &q, qint64 empresa, qint64 romaneio) {
    q.Close();
    q.ParamByName(QStringLiteral("codigo_empresa")).SetValue(empresa);
    q.ParamByName(QStringLiteral("sequencial_romaneio")).SetValue(romaneio);
    q.Open();
}

// A place of the trip: its pairs in the service's order; the city is the IBGE code.
JsonOrdenado Local(const data::TQuery &q) {
    // Expects the columns of kColunasEntrega, on the current row of either the delivery places or
    // the destination query. Moving the cursor is left to the caller. `complemento` and `pais`
    // have no source and go out as empty texts, so the pairs are present in every place.
    JsonOrdenado o = JsonOrdenado::Objeto();
    o.Add(QStringLiteral("vloc_descricao"), Texto(q, QStringLiteral("nome_fantasia")))
        .Add(QStringLiteral("logradouro"), Texto(q, QStringLiteral("endereco")))
        .Add(QStringLiteral("complemento"), QString())
        .Add(QStringLiteral("cep"), Texto(q, QStringLiteral("cep")))
        .Add(QStringLiteral("numero"), Texto(q, QStringLiteral("numero")))
        .Add(QStringLiteral("bairro"), Texto(q, QStringLiteral("bairro")))
        .Add(QStringLiteral("cida_descricao_ibge"), Texto(q, QStringLiteral("codigo_municipio_ibge")))
        .Add(QStringLiteral("sigla_estado"), Texto(q, QStringLiteral("estado")))
        .Add(QStringLiteral("pais"), QString())
        .Add(QStringLiteral("refe_latitude"), Texto(q, QStringLiteral("latitude")))
        .Add(QStringLiteral("refe_longitude"), Texto(q, QStringLiteral("longitude")));
    return o;
}

// ISO 8601 local time with milliseconds and the local offset ("-04:00").
QString Previsao(const QDateTime &d) {
    // The sign is taken from the offset itself and the digits from its absolute value, so the
    // minus is written once. An offset of -12600 seconds gives 210 minutes, then 210 / 60 = 3 and
    // 210 % 60 = 30, written "-03:30"; zero gives "+00:00".
    const int offset = d.offsetFromUtc(), minutos = qAbs(offset) / 60;
    return d.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + (offset < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2")
               .arg(minutos / 60, 2, 10, QLatin1Char('0'))
               .arg(minutos % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

// Only sets the SQL texts; nothing is opened here, so this has to run before AbreConsultasTrafegus
// or DocumentoViagemTrafegus. Amounts and codes are cast to text in the SQL, which leaves the
// server to format them and keeps the local number format out of the document. The column aliases
// are read by name further down.
void TF_IntegracaoMonitoramentoViagens::PreparaConsultasTrafegus() {
    const QString doRomaneio = QString::fromLatin1(kDoRomaneio);
    // Each table is joined with LEFT JOIN so the manifest keeps its row when it lacks a carrier,
    // driver, helper or vehicle. possui_entregador is 0 only when both helper codes are null; a
    // second helper alone gives 1.
    Q_BuscaAjudanteRomaneio.SetSQLText(
        QStringLiteral(
            "SELECT t.razao_social, m.nome AS motorista_nome,\n"
            "       a1.id_entidade::text AS id_entidade_entregador, e1.cpf_cnpj AS cpf_cnpj_entregador,\n"
            "       a1.nome AS entregador_nome,\n"
            "       a2.id_entidade::text AS id_entidade_entregador2, e2.cpf_cnpj AS cpf_cnpj_entregador2,\n"
            "       a2.nome AS entregador_nome2, LEFT(d.descricao, 100) AS veiculo_descricao,\n"
            "       CASE WHEN r.codigo_entregador IS NULL AND r.codigo_entregador2 IS NULL THEN 0 ELSE 1 END"
            " AS possui_entregador\n"
            "  FROM vorna_ven.romaneio r\n"
            "  LEFT JOIN vorna_ven.transportadora t ON t.sequencial_transportadora = "
            "r.sequencial_transportadora\n"
            "  LEFT JOIN vorna_rh.funcionario m ON m.codigo_funcionario = r.codigo_motorista\n"
            "  LEFT JOIN vorna_rh.funcionario a1 ON a1.codigo_funcionario = r.codigo_entregador\n"
            "  LEFT JOIN vorna_ven.entidade e1 ON e1.id_entidade = a1.id_entidade\n"
            "  LEFT JOIN vorna_rh.funcionario a2 ON a2.codigo_funcionario = r.codigo_entregador2\n"
            "  LEFT JOIN vorna_ven.entidade e2 ON e2.id_entidade = a2.id_entidade\n"
            "  LEFT JOIN vorna_fro.equipamento v ON v.codigo = r.codigo_veiculo\n"
            "  LEFT JOIN vorna_fro.descricao_equipamento d\n"
            "    ON d.codigo_descricao_equipamento = v.codigo_descricao_equipamento\n"
            " WHERE %1")
            .arg(doRomaneio));
    // one row for a manifest that is not cancelled and has outgoing invoices
    Q_InserirViagemTrafegus.SetSQLText(
        QStringLiteral(
            "SELECT r.sequencial_romaneio::text AS viag_codigo_externo,\n"
            "       CASE WHEN EXISTS (SELECT 1 FROM vorna_mat.nota_saida n WHERE n.sequencial_romaneio = "
            "r.sequencial_romaneio\n"
            "                            AND n.uf_dest <> n.uf) THEN '2' ELSE '1' END AS viag_ttra_codigo,\n"
            "       pa.codigo_pgr_padrao AS viag_pgpg_codigo, t.cgc AS documento_transportador, "
            "t.razao_social,\n"
            "       (SELECT COALESCE(SUM(n.valor_total), 0)::numeric(15,2)::text FROM vorna_mat.nota_saida "
            "n\n"
            "         WHERE n.sequencial_romaneio = r.sequencial_romaneio) AS viag_valor_carga\n"
            "  FROM vorna_ven.romaneio r\n"
            "  LEFT JOIN vorna_ven.transportadora t ON t.sequencial_transportadora = "
            "r.sequencial_transportadora\n"
            "  LEFT JOIN vorna_ven.parametros pa ON pa.codigo_empresa = r.codigo_empresa\n"
            " WHERE %1\n"
            "   AND COALESCE(r.situacao, '') <> 'C'\n"
            "   AND EXISTS (SELECT 1 FROM vorna_mat.nota_saida n WHERE n.sequencial_romaneio = "
            "r.sequencial_romaneio)")
            .arg(doRomaneio));
    // An inner join: a manifest without a registered vehicle gives no row, and the document then
    // carries an empty `veiculos` list.
    Q_VeiculoTrafegus.SetSQLText(
        QStringLiteral("SELECT e.numero_placa AS placa FROM vorna_ven.romaneio r\n"
                       "  JOIN vorna_fro.equipamento e ON e.codigo = r.codigo_veiculo\n"
                       " WHERE %1")
            .arg(doRomaneio));
    // The CPF comes from the entity linked to the driver's employee record. If either link is
    // missing there is no row, and `motoristas` goes out as an empty list.
    Q_MotoristaTrafegus.SetSQLText(
        QStringLiteral("SELECT en.cpf_cnpj AS cpf_moto FROM vorna_ven.romaneio r\n"
                       "  JOIN vorna_rh.funcionario f ON f.codigo_funcionario = r.codigo_motorista\n"
                       "  JOIN vorna_ven.entidade en ON en.id_entidade = f.id_entidade\n"
                       " WHERE %1")
            .arg(doRomaneio));
    // the manifest's company and the client registered with its CNPJ
    Q_OrigemEmpresaTrafegus.SetSQLText(
        QStringLiteral(
            "SELECT e.nome AS nome_fantasia, e.endereco, e.cep, e.numero, e.bairro, e.cidade, e.uf,\n"
            "       c.latitude AS refe_latitude, c.longitude AS refe_longitude\n"
            "  FROM vorna_ven.romaneio r\n"
            "  JOIN vorna_fis.empresa e ON e.codigo_empresa = r.codigo_empresa\n"
            "  LEFT JOIN LATERAL (SELECT c.latitude, c.longitude FROM vorna_fin.cliente c\n"
            "                      WHERE REGEXP_REPLACE(c.cgc, '[^0-9]', '', 'g') = REGEXP_REPLACE(e.cnpj, "
            "'[^0-9]', '', 'g')\n"
            "                      ORDER BY c.codigo_cliente LIMIT 1) c ON TRUE\n"
            " WHERE %1")
            .arg(doRomaneio));
    // DISTINCT ON keeps one row for each pair of loading order and client, and PostgreSQL requires
    // ORDER BY to start with those same expressions; the order number after them decides which row
    // stays. If client 7 has orders 10 and 12 at loading order 3, the row of order 10 is kept. The
    // same client at loading orders 1 and 3 gives two places.
    Q_LocalEntregaTrafegus.SetSQLText(
        Entregas(QStringLiteral("DISTINCT ON (p.ordem_carregamento, c.codigo_cliente) ") +
                     QString::fromUtf8(kColunasEntrega),
                 QStringLiteral(" ORDER BY p.ordem_carregamento, c.codigo_cliente, p.sequencial_pedido")));
    // Sorted ascending with LIMIT 1, so the lowest loading order wins and, on a tie, the lowest
    // order number. PostgreSQL sorts nulls last here, so an order without a loading order is
    // chosen only when no order has one. The row comes from the same set as the delivery places,
    // so the destination's client is also among them.
    Q_ClienteUltimaEntregaTrafegus.SetSQLText(
        Entregas(QString::fromUtf8(kColunasEntrega),
                 QStringLiteral(" ORDER BY p.ordem_carregamento, p.sequencial_pedido"
                                " LIMIT 1")));
    // the authorised CT-e of a client's outgoing invoices in the manifest
    Q_ConhecimentosTrafegus.SetSQLText(
        QStringLiteral(
            "SELECT DISTINCT %1\n"
            "  FROM vorna_fis.cte ct\n"
            "  JOIN vorna_fis.cte_viagem v ON v.id_cte = ct.id_cte\n"
            "  JOIN vorna_fis.cte_viagem_pedido vp ON vp.id_cte_viagem = v.id_cte_viagem\n"
            "  JOIN vorna_mat.nota_saida n ON n.sequencial_pedido = vp.sequencial_pedido\n"
            "  JOIN vorna_ven.pedido p ON p.sequencial_pedido = n.sequencial_pedido\n"
            " WHERE n.sequencial_romaneio = :sequencial_romaneio AND ct.situacao = 'A'\n"
            "   AND COALESCE(p.codigo_cliente_remessa, p.codigo_cliente) = CAST(:codigo_cliente AS numeric)\n"
            " ORDER BY 1")
            .arg(QString::fromLatin1(kColunasConhecimento)));
    // A CT-e reaches its invoices through the orders of its trip. The manifest condition is still
    // needed, since the orders alone do not limit the invoices to this manifest.
    Q_NFeConhecimentosTrafegus.SetSQLText(QStringLiteral(
        "SELECT n.numero_nota::text AS vnfi_numero, n.sequencial_pedido::text AS vnfi_pedido,\n"
        "       n.valor_total::text AS vnfi_valor\n"
        "  FROM vorna_mat.nota_saida n\n"
        "  JOIN vorna_fis.cte_viagem_pedido vp ON vp.sequencial_pedido = n.sequencial_pedido\n"
        "  JOIN vorna_fis.cte_viagem v ON v.id_cte_viagem = vp.id_cte_viagem\n"
        " WHERE v.id_cte = CAST(:id_cte AS numeric) AND n.sequencial_romaneio = :sequencial_romaneio\n"
        " ORDER BY n.sequencial_nota_saida"));
    // the first authorised CT-e by the loading order of its orders
    Q_ConhecimentoUltimaEntregaTrafegus.SetSQLText(
        QStringLiteral("SELECT %1\n"
                       "  FROM vorna_fis.cte ct\n"
                       "  JOIN vorna_fis.cte_viagem v ON v.id_cte = ct.id_cte\n"
                       "  JOIN vorna_fis.cte_viagem_pedido vp ON vp.id_cte_viagem = v.id_cte_viagem\n"
                       "  JOIN vorna_ven.pedido p ON p.sequencial_pedido = vp.sequencial_pedido\n"
                       "  JOIN vorna_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio\n"
                       " WHERE %2 AND ct.situacao = 'A'\n"
                       " ORDER BY p.ordem_carregamento, p.sequencial_pedido, ct.id_cte LIMIT 1")
            .arg(QString::fromLatin1(kColunasConhecimento), doRomaneio));
}

// Opens the helper and trip queries for the current manifest. DocumentoViagemTrafegus opens the
// trip query again by itself, so the document does not depend on this call or on what was read
// since.
void TF_IntegracaoMonitoramentoViagens::AbreConsultasTrafegus() {
    Abre(Q_BuscaAjudanteRomaneio, vCodigoEmpresa, vSequencialRomaneio);
    Abre(Q_InserirViagemTrafegus, vCodigoEmpresa, vSequencialRomaneio);
}

// Reopens its queries on each call, so the document shows the database as it is at sending time.
// The queries that give one set of rows for the manifest are opened first; those for places, CT-e
// and invoices are opened as the trip is walked. The query objects are members and their cursors
// move here, so a position held on them elsewhere is lost.
QString TF_IntegracaoMonitoramentoViagens::DocumentoViagemTrafegus() {
    for (data::TQuery *q : {&Q_InserirViagemTrafegus, &Q_VeiculoTrafegus, &Q_MotoristaTrafegus,
                            &Q_OrigemEmpresaTrafegus, &Q_ClienteUltimaEntregaTrafegus})
        Abre(*q, vCodigoEmpresa, vSequencialRomaneio);
    // the CT-e of a place or of the destination, each with its invoices
    auto conhecimentos = [this](data::TQuery &ctes) {
        // Takes an open CT-e query and walks it from its first row to the end, leaving it there.
        // The caller tests for emptiness beforehand and leaves out the whole pair when there is no
        // CT-e.
        JsonOrdenado lista = JsonOrdenado::Lista();
        for (ctes.First(); !ctes.Eof(); ctes.Next()) {
            // One invoice query serves all the CT-e, so it is closed and opened again for each.
            // Its rows are copied into `nfs` before the next CT-e reuses it.
            data::TQuery &notas = Q_NFeConhecimentosTrafegus;
            notas.Close();
            notas.ParamByName(QStringLiteral("id_cte"))
                .SetValue(ctes.FieldByName(QStringLiteral("id_cte")).AsLargeInt());
            notas.ParamByName(QStringLiteral("sequencial_romaneio")).SetValue(vSequencialRomaneio);
            notas.Open();
            JsonOrdenado nfs = JsonOrdenado::Lista();
            for (notas.First(); !notas.Eof(); notas.Next())
                nfs.Append(
                    JsonOrdenado::Objeto()
                        .Add(QStringLiteral("vnfi_numero"), Texto(notas, QStringLiteral("vnfi_numero")))
                        .Add(QStringLiteral("vnfi_pedido"), Texto(notas, QStringLiteral("vnfi_pedido")))
                        .Add(QStringLiteral("vnfi_valor"), Texto(notas, QStringLiteral("vnfi_valor"))));
            lista.Append(
                JsonOrdenado::Objeto()
                    .Add(QStringLiteral("vlco_numero"), Texto(ctes, QStringLiteral("numero_documento")))
                    .Add(QStringLiteral("vlco_valor"),
                         Texto(ctes, QStringLiteral("valor_prestacao_servico_total")))
                    .Add(QStringLiteral("notas_fiscais"), nfs));
        }
        return lista;
    };

    // QJsonObject would sort the pairs by key; the ordered type is used so that they can follow
    // the service's order. The sequence of the Add calls below therefore matters.
    JsonOrdenado viagem = JsonOrdenado::Objeto();
    const data::TQuery &v = Q_InserirViagemTrafegus;
    // Without a row (the manifest is cancelled, has no outgoing invoices or is of another company)
    // the remaining queries are skipped and the trip stays an object without pairs. The result is
    // then {"viagem": [{}]}, not an empty text.
    if (!v.IsEmpty()) {
        viagem.Add(QStringLiteral("viag_codigo_externo"), Texto(v, QStringLiteral("viag_codigo_externo")))
            .Add(QStringLiteral("viag_ttra_codigo"), Texto(v, QStringLiteral("viag_ttra_codigo")))
            .Add(QStringLiteral("viag_pgpg_codigo"), Texto(v, QStringLiteral("viag_pgpg_codigo")))
            .Add(QStringLiteral("documento_transportador"),
                 Texto(v, QStringLiteral("documento_transportador")))
            .Add(QStringLiteral("viag_valor_carga"), Texto(v, QStringLiteral("viag_valor_carga")));
        JsonOrdenado veiculos = JsonOrdenado::Lista();
        for (Q_VeiculoTrafegus.First(); !Q_VeiculoTrafegus.Eof(); Q_VeiculoTrafegus.Next())
            veiculos.Append(JsonOrdenado::Objeto().Add(QStringLiteral("placa"),
                                                       Texto(Q_VeiculoTrafegus, QStringLiteral("placa"))));
        viagem.Add(QStringLiteral("veiculos"), veiculos);
        JsonOrdenado motoristas = JsonOrdenado::Lista();
        for (Q_MotoristaTrafegus.First(); !Q_MotoristaTrafegus.Eof(); Q_MotoristaTrafegus.Next())
            motoristas.Append(JsonOrdenado::Objeto().Add(
                QStringLiteral("cpf_moto"), Texto(Q_MotoristaTrafegus, QStringLiteral("cpf_moto"))));
        viagem.Add(QStringLiteral("motoristas"), motoristas);
        // The clock is read once so that both forecasts start from the same instant: the start is
        // 600 seconds (10 minutes) later and the end 24 hours later. At 08:00 they are 08:10 and
        // 08:00 of the next day.
        const QDateTime agora = Agora();
        // The route comes from the current row of Q_Romaneio, which this method does not open;
        // when that query is closed or has no row, `coordenadas` is an empty text.
        viagem.Add(QStringLiteral("viag_previsao_inicio"), Previsao(agora.addSecs(600)))
            .Add(QStringLiteral("viag_previsao_fim"), Previsao(agora.addSecs(24 * 3600)))
            .Add(QStringLiteral("coordenadas"), Texto(Q_Romaneio, QStringLiteral("polyline_roteirizador")));
        // Local() does not fit here because this query names its columns differently (`cidade`,
        // `uf`, `refe_latitude`). The coordinates come from the client matched by CNPJ and are
        // empty when there is no such client.
        const data::TQuery &o = Q_OrigemEmpresaTrafegus;
        viagem.Add(QStringLiteral("origem"),
                   JsonOrdenado::Objeto()
                       .Add(QStringLiteral("vloc_descricao"), Texto(o, QStringLiteral("nome_fantasia")))
                       .Add(QStringLiteral("logradouro"), Texto(o, QStringLiteral("endereco")))
                       .Add(QStringLiteral("complemento"), QString())
                       .Add(QStringLiteral("cep"), Texto(o, QStringLiteral("cep")))
                       .Add(QStringLiteral("numero"), Texto(o, QStringLiteral("numero")))
                       .Add(QStringLiteral("bairro"), Texto(o, QStringLiteral("bairro")))
                       .Add(QStringLiteral("cida_descricao_ibge"), Texto(o, QStringLiteral("cidade")))
                       .Add(QStringLiteral("sigla_estado"), Texto(o, QStringLiteral("uf")))
                       .Add(QStringLiteral("pais"), QString())
                       .Add(QStringLiteral("refe_latitude"), Texto(o, QStringLiteral("refe_latitude")))
                       .Add(QStringLiteral("refe_longitude"), Texto(o, QStringLiteral("refe_longitude"))));
        // Opened only once the trip is known to have a row. The loop below keeps this cursor on
        // the current place while the CT-e and invoice queries, which are separate objects, are
        // reopened inside it.
        Abre(Q_LocalEntregaTrafegus, vCodigoEmpresa, vSequencialRomaneio);
        JsonOrdenado locais = JsonOrdenado::Lista();
        for (Q_LocalEntregaTrafegus.First(); !Q_LocalEntregaTrafegus.Eof(); Q_LocalEntregaTrafegus.Next()) {
            JsonOrdenado local = Local(Q_LocalEntregaTrafegus);
            data::TQuery &ctes = Q_ConhecimentosTrafegus;
            ctes.Close();
            ctes.ParamByName(QStringLiteral("sequencial_romaneio")).SetValue(vSequencialRomaneio);
            // The client code travels as text, as the place query returns it, and is cast back to
            // numeric in the SQL.
            ctes.ParamByName(QStringLiteral("codigo_cliente"))
                .SetAsString(Texto(Q_LocalEntregaTrafegus, QStringLiteral("codigo_cliente")));
            ctes.Open();
            // A place without an authorised CT-e has no `conhecimentos` pair at all, rather than
            // an empty list. The destination below follows the same rule.
            if (!ctes.IsEmpty()) local.Add(QStringLiteral("conhecimentos"), conhecimentos(ctes));
            locais.Append(local);
        }
        viagem.Add(QStringLiteral("locais"), locais);
        // When the destination query is empty this still gives an object with all its pairs, their
        // texts empty. Its CT-e list holds at most one entry, as that query ends in LIMIT 1.
        JsonOrdenado destino = Local(Q_ClienteUltimaEntregaTrafegus);
        Abre(Q_ConhecimentoUltimaEntregaTrafegus, vCodigoEmpresa, vSequencialRomaneio);
        if (!Q_ConhecimentoUltimaEntregaTrafegus.IsEmpty())
            destino.Add(QStringLiteral("conhecimentos"), conhecimentos(Q_ConhecimentoUltimaEntregaTrafegus));
        viagem.Add(QStringLiteral("destino"), destino);
    }
    // The service takes a list of trips under `viagem`; here it holds exactly one.
    return QString::fromUtf8(JsonOrdenado::Objeto()
                                 .Add(QStringLiteral("viagem"), JsonOrdenado::Lista().Append(viagem))
                                 .ToJsonIndentado(2));
}

// A true result does not mean the trip was created: it is also returned when the service replied
// without a trip code. Callers tell the two apart by vErro and vMsgRetorno ("Sucesso" or "Falha").
// A data::Exception raised while building, sending or checking is noted in the members and thrown
// again.
bool TF_IntegracaoMonitoramentoViagens::InserirViagem(qint64 AIdAPI, const QString &ARecurso) {
    exibirLog(QStringLiteral("Enviando Viagem"), ui::clBlack);
    // This check and the reading of the address are outside the try, so an exception here goes
    // straight to the caller without filling the failure fields.
    VerificaRecurso(AIdAPI, ARecurso, QStringLiteral("InserirViagem"));
    const QString endereco = Q_ParametrosIntegracao.FieldByName(QStringLiteral("recurso")).AsString();
    const QString romaneio = monitoramento::trafegus::Romaneio(vSequencialRomaneio);
    const QString identificador = QStringLiteral("InserirViagem Romaneio: ") + romaneio;
    // Declared before the try because the catch needs both: the document as far as it was built
    // (empty when building it failed) and the service's messages, if they had been read by then.
    QString documento, mensagens;
    try {
        documento = DocumentoViagemTrafegus();
        vMsgRetorno.clear();
        EnviaPedido(endereco, "POST", documento);
        // The body is read before the status is checked, so that when the status check throws,
        // `mensagens` is already filled and the catch can show the service's own words.
        const QJsonObject resposta = monitoramento::trafegus::Objeto(restResponse.Content, false);
        const QJsonValue mensagem = resposta.value(QStringLiteral("mensagem"));
        // A missing `mensagem` is accepted, but a present one must be a list. A JSON null is not
        // "undefined" in Qt, so {"mensagem": null} is refused as well as a plain text.
        if (!mensagem.isUndefined() && !mensagem.isArray())
            throw data::Exception(QStringLiteral("Resposta inválida: \"mensagem\" não é uma lista"));
        if (mensagem.isArray())
            mensagens = QString::fromUtf8(QJsonDocument(mensagem.toArray()).toJson(QJsonDocument::Compact));
        // this reply's status: a refusal of 400 to 499 gives the status texts
        ValidaStatusRetorno(restResponse.StatusCode);
        // The trip code alone decides success: an accepted status without it goes on to the
        // failure branch below.
        const QString codigo =
            integracoes::getCamposJsonString(restResponse.Content, QStringLiteral("cod_viagem"));
        if (!codigo.isEmpty()) {
            vStatusCode = restResponse.StatusCode;
            // The service's trip code is stored on the manifest and its monitoring status set in
            // one statement. The values bind by position, $1 the code and $2 the manifest. The
            // code is text, hence the cast. "Sucesso" and vViagemFaturada are set only after this,
            // so an update that throws does not leave them marked as done.
            Banco().Execute(
                QStringLiteral("UPDATE vorna_ven.romaneio SET status_monitoramento = '1',"
                               " id_viagem_trafegus = CAST($1 AS numeric) WHERE sequencial_romaneio = $2"),
                {codigo, vSequencialRomaneio});
            exibirLog(QStringLiteral("Viagem enviado com sucesso!"), ui::clGreen);
            vMsgRetorno = QStringLiteral("Sucesso");
            vViagemFaturada = true;
            RegistrarLogIntegracao(ARecurso, 0, AIdAPI, restResponse.StatusCode, romaneio, documento,
                                   restResponse.Content, identificador);
            return true;
        }
        // the service's own messages; without them, why the reply is no trip
        if (mensagens.isEmpty()) {
            // Reached only when the reply had no `mensagem` list. An error found in the reply is
            // preferred as the cause; otherwise the missing `cod_viagem` is named.
            const QString erro = net::ErroDaResposta(resposta);
            causaFalha_ = erro.isEmpty() ? QStringLiteral("resposta ilegível: campo \"cod_viagem\" ausente")
                                         : QStringLiteral("o serviço respondeu com erro: ") + erro;
            exibirLog(QStringLiteral("Atenção! Falha no Envio de Viagem - ") + Motivo(), ui::clRed);
        } else {
            exibirLog(mensagens, ui::clRed);
        }
        // The refusal is logged here with the document and the reply, passing 999 where the
        // success branch passes the reply's status. No exception is raised, so vErro is what tells
        // the caller.
        vErro = true;
        vMsgRetorno = QStringLiteral("Falha");
        RegistrarLogIntegracao(ARecurso, 0, AIdAPI, 999, romaneio, documento, restResponse.Content,
                               identificador);
        return true;
    } catch (const data::Exception &falha) {
        // The failure is noted first, before its status and reason are asked for below.
        NotaFalha(falha);
        vStatusCode = StatusDaFalha();
        // Unlike the two branches above, no log row is written here. The resource, document and
        // identifier are left in the members, available to whoever handles the exception.
        vRecurso = QStringLiteral("InserirViagem");
        vJsonEnvio = documento;
        vIdentificador = identificador;
        vMsgRetorno = QStringLiteral("Falha");
        exibirLog(QStringLiteral("Atenção! Falha no Envio de Viagem - ") + (mensagens.isEmpty() ? Motivo() : mensagens),
                  ui::clRed);
        // A bare throw passes on the original exception with its own type, where throwing `falha`
        // would reduce it to data::Exception.
        throw;
    }
}
