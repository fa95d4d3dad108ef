// The route import of the routing service (layout 'X', "Processa Retorno"):
// the routes of one window [pointer, pointer + 1 day] read, each made a new
// load manifest of the company for the route's vehicle, with a routing
// return row and the orders of the route that pass the checks linked to it.
// One route is one transaction: its manifest, routing-return rows, order
// links and log rows are stored together or not at all, so no order is left
// linked to a manifest that was rolled back. After a complete run the pointer
// moves to the end of the window read (now, when that is earlier).
#include "integrations/tripmonitor/U_IntegracaoMonitoramentoViagens.h"

#include "integrations/registry/CamposJson.h"
#include "integrations/tripmonitor/RavexCampos.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

using namespace ui;
using namespace monitoramento::ravex;

namespace {

// Passed with each request of the import and also written to the log as what was sent.
const QString kEnvio = QStringLiteral("{}");
// Used both to read the pointer and to write it back, so a change has to fit the values already
// stored. It has no milliseconds: the fraction is cut off, which puts the next window's start
// slightly earlier, not later.
const QString kFormatoPonteiro = QStringLiteral("dd/MM/yyyy hh:mm:ss");

// A value placed in an address.
QString Codifica(const QString &valor) {
    return QString::fromLatin1(QUrl::toPercentEncoding(valor));
}

// The instant of a local date and time as the service reads it (UTC, "Z").
QString Iso(const QDateTime &local) {
    // The pointer is kept in local time, the service is asked in UTC: 08:00 at UTC-3 becomes
    // 11:00:00.000Z.
    return local.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"));
}

// Being noreturn, it works as a guard: code after a call may take the value as valid. The
// exception reaches the catch of obterRotas, which rolls the route back.
[[noreturn]] void Invalida(const QString &nome) {
    throw data::Exception(QStringLiteral("Resposta do roteirizador sem \"%1\" válido.").arg(nome));
}

// Tells a missing key from a null one: a missing key throws, while a null value is returned, which
// obterItensRota relies on for the loading order.
QJsonValue Par(const QJsonObject &o, const char *nome) {
    const auto it = o.constFind(QLatin1String(nome));
    if (it == o.constEnd()) Invalida(QLatin1String(nome));
    return *it;
}

// Without the check, toObject would give an empty object for a wrong type, and the error would
// show up later under another name.
QJsonObject Objeto(const QJsonValue &v, const char *nome) {
    if (!v.isObject()) Invalida(QLatin1String(nome));
    return v.toObject();
}

// A reply's top-level "data" array.
QJsonArray Dados(const QString &resposta) {
    // A text that is not JSON parses to an empty document, so it ends in the same exception as a
    // reply without "data". An empty array passes and means no routes.
    const QJsonValue dados = QJsonDocument::fromJson(resposta.toUtf8()).object().value(QStringLiteral("data"));
    if (!dados.isArray()) Invalida(QStringLiteral("data"));
    return dados.toArray();
}

// A number of a reply: a JSON number, or a text with a decimal point.
double Numero(const QJsonValue &v, const char *nome) {
    bool ok = v.isDouble();
    double n = v.toDouble();
    if (v.isString()) n = v.toString().trimmed().toDouble(&ok);
    if (!ok) Invalida(QLatin1String(nome));
    return n;
}

qint64 Inteiro(const QJsonValue &v, const char *nome) {
    const double n = Numero(v, nome);
    // A fraction is refused, not cut: 12.5 becomes 12, which differs from 12.5.
    if (n != double(qint64(n))) Invalida(QLatin1String(nome));
    return qint64(n);
}

// An id of a reply as text (a number as an integer).
QString Texto(const QJsonValue &v) {
    if (v.isDouble() && v.toDouble() == double(v.toInteger())) return QString::number(v.toInteger());
    return v.toVariant().toString();
}

QString Concluida(const QString &rota) {
    return QStringLiteral("Roteirização id: %1 concluída...").arg(rota);
}

bool Existe(const QString &sql, qint64 empresa, qint64 pedido) {
    // The parameters are bound in the reverse of the argument order: the order number is $1 and
    // the company $2. The queries select the constant 1, so a valid result means a row was found.
    return Banco().ExecuteScalar(sql, {pedido, empresa}).isValid();
}

} // namespace

// Gives false when an order of a route failed a check, and true after the whole window was
// imported. Other failures go through the catch and stop the run there.
bool TF_IntegracaoMonitoramentoViagens::obterRotas(qint64 AIdAPI, const QString &ARecurso) {
    exibirLog(QStringLiteral("Localizando Rotas"), clBlack);
    const QString recurso = QStringLiteral("obterRotas");
    VerificaRecurso(AIdAPI, ARecurso, recurso);
    // Taken now because obterItensRota calls VerificaRecurso for another resource on the same
    // query. Read at the end, it could be the key of that one, and the wrong pointer would move.
    const qint64 idRecurso = Chave(Q_ParametrosIntegracao, "id_integracao_recurso");
    data::TDatabase &db = Banco();
    try {
        const QDateTime inicio = QDateTime::fromString(Campo(Q_ParametrosIntegracao, "dataInicial"), kFormatoPonteiro);
        if (!inicio.isValid())
            throw data::Exception(QStringLiteral("Ponteiro de integração do recurso obterRotas inválido."));
        const QDateTime fim = inicio.addDays(1);
        // The parameters are appended directly, so the stored address has to end where a query
        // parameter may start.
        const QString endereco = Campo(Q_ParametrosIntegracao, "recurso") + QStringLiteral("pDataInicial=") +
                                 Codifica(Iso(inicio)) + QStringLiteral("&pDataFinal=") + Codifica(Iso(fim));
        if (PedidoRavex(endereco, "GET", kEnvio) != RespostaRavex::Sucesso) throw data::Exception(Motivo());
        vStatusCode = 200;
        // Copied because the item request of each route puts its own reply in restResponse, and
        // this one is still needed for the log at the end.
        const QString resposta = restResponse.Content;
        const QJsonArray rotas = Dados(resposta);
        QString identificador;
        if (rotas.isEmpty()) {
            exibirLog(QStringLiteral("Nenhuma Roteirização Disponível..."), clHighlight);
            identificador = Concluida(vIdRota);
        } else {
            exibirLog(QStringLiteral("Rotas Localizadas"), clBlack);
            // ImportaRotaRavex commits each route by itself, so the routes before a failing one
            // stay stored.
            for (const QJsonValue &rota : rotas) {
                // an order of the route failed a check: the import ends here, the pointer kept
                if (!ImportaRotaRavex(AIdAPI, Objeto(rota, "data"))) return false;
                identificador = Concluida(vIdRota);
            }
        }
        RegistrarLogIntegracao(recurso, 0, AIdAPI, vStatusCode, integracoes::getCamposJsonString(resposta, "id"), kEnvio,
                               resposta, identificador);
        if (db.InTransaction()) db.Commit();
        const QDateTime agora = Agora();
        // The earlier of the window's end and now is stored. A pointer at 10:00 today, run at
        // 15:00, has its end at 10:00 tomorrow; storing that would skip routes made after 15:00,
        // so 15:00 is stored.
        db.Execute(QStringLiteral("UPDATE vorna_mat.integracao_recurso SET ponteiro_integracao = $1"
                                  " WHERE id_integracao_recurso = $2"),
                   {(fim < agora ? fim : agora).toString(kFormatoPonteiro), idRecurso});
    } catch (const data::Exception &) {
        // Comes before the failure is recorded: PostgreSQL refuses further statements in a failed
        // transaction, and a row written inside it would be undone with it.
        if (db.InTransaction()) db.Rollback();
        FalhaRavex(recurso, kEnvio, QStringLiteral("Atualização de Rotas Pendente"),
                   QStringLiteral("Atenção! Falha na Atualização de Rotas"), false);
        monitoramento::Interrompe();
    }
    return true;
}

// Stores one route. The manifest, return and route numbers are left in members, where
// obterItensRota picks up the manifest's and the route's. On false that method has already rolled
// back, so there is nothing to undo here.
bool TF_IntegracaoMonitoramentoViagens::ImportaRotaRavex(qint64 AIdAPI, const QJsonObject &rota) {
    exibirLog(QStringLiteral("Iniciando Roteirização"), clBlack);
    data::TDatabase &db = Banco();
    if (!db.InTransaction()) db.StartTransaction();
    // Drawn before the manifest is inserted because the vehicle lookup records it when the plate
    // is unknown. A rollback does not give sequence numbers back, so gaps are normal.
    vSequencialRomaneio = Sequence(QStringLiteral("vorna_ven.sq_romaneio"));
    const QJsonObject veiculo = Objeto(Par(rota, "veiculo"), "veiculo");
    // The vehicle is turned back into text on its own, so that "Placa" is looked for within it and
    // not in the rest of the route.
    const QString placa = integracoes::getCamposJsonString(
        QString::fromUtf8(QJsonDocument(veiculo).toJson(QJsonDocument::Compact)), QStringLiteral("Placa"));
    const double metros = Numero(Par(rota, "distanciaAjustadaemMetros"), "distanciaAjustadaemMetros");
    // Has to stay above the inserts: for an unknown plate the lookup commits its inconsistency row
    // and stops the run, and that commit would also store a return or manifest without its orders.
    const qint64 equipamento = BuscarVeiculoPlaca(placa, vCodigoEmpresa, vSequencialRomaneio);
    // the route's own id, never one of its nested objects'
    vIdRota = Texto(Par(rota, "id"));
    vidRetornoRoteirizador = Sequence(QStringLiteral("vorna_ven.sq_retorno_roteirizador"));
    db.Execute(QStringLiteral("INSERT INTO vorna_ven.retorno_roteirizador (id_retorno_roteirizador, codigo_empresa,"
                              " data_importacao, nome_arquivo, situacao) VALUES ($1, $2, LOCALTIMESTAMP, $3, $4)"),
               {vidRetornoRoteirizador, vCodigoEmpresa, QStringLiteral("Retorno Integração RAVEX"), QStringLiteral("F")});
    // The distance is bound as text with three decimals and divided in numeric: 45250.5 m goes in
    // as "45250.500" and is stored as 45.2505 km. The SELECT form allows the company's default
    // freight to be read in the same statement, with '0' when it is missing or blank.
    db.Execute(
        QStringLiteral(
            "INSERT INTO vorna_ven.romaneio (id_integracao_ravex, id_retorno_roteirizador, sequencial_romaneio,"
            " codigo_empresa, exportacao, expedido, valor_frete, possui_romaneio_transbordo, km_inicial, vale, sobra,"
            " em_expedicao, impresso_faturamento, impresso_estoque, nao_possui_bo, nao_possui_cheque, pagar_descarga,"
            " pagar_entrega, despesa_adicional_frete, expedicao_palm, valor_pedagio, liberado, tipo_transporte,"
            " local_expedicao, frete, codigo_modalidade_frete, data, data_saida, km_final, usuario_visto,"
            " codigo_veiculo)"
            " SELECT $1, $2, $3, $4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 'PR', 'L', 'E',"
            " COALESCE((SELECT NULLIF(TRIM(frete_padrao), '') FROM vorna_ven.parametros WHERE codigo_empresa = $4),"
            " '0'), LOCALTIMESTAMP, LOCALTIMESTAMP, $5::numeric / 1000, UPPER(SESSION_USER), $6"),
        {vIdRota, vidRetornoRoteirizador, vSequencialRomaneio, vCodigoEmpresa, QString::number(metros, 'f', 3),
         equipamento});
    if (!obterItensRota(AIdAPI, QStringLiteral("obterItensRota"), placa, vidRetornoRoteirizador)) return false;
    if (db.InTransaction()) db.Commit();
    exibirLog(Concluida(vIdRota), clGreen);
    return true;
}

// Ends in one of three ways: true with all orders linked and the commit left to the caller, false
// after a rollback when an order failed a check, or a stop when the request itself failed.
bool TF_IntegracaoMonitoramentoViagens::obterItensRota(qint64 AIdAPI, const QString &ARecurso, const QString &APlaca,
                                                       qint64 idRetornoRoterizador) {
    exibirLog(QStringLiteral("Localizando Ítens Rotas..."), clBlack);
    const QString recurso = QStringLiteral("obterItensRota");
    const QString pendente = QStringLiteral("Atualização de Ítens Rotas Pendente");
    VerificaRecurso(AIdAPI, ARecurso, recurso);
    data::TDatabase &db = Banco();
    if (!db.InTransaction()) db.StartTransaction();
    QString endereco = Campo(Q_ParametrosIntegracao, "recurso");
    endereco.replace(QStringLiteral(":id_rota"), Codifica(vIdRota));
    if (PedidoRavex(endereco, "GET", kEnvio) != RespostaRavex::Sucesso) {
        // The manifest inserted by the caller goes away with this, before the failure is recorded.
        if (db.InTransaction()) db.Rollback();
        FalhaRavex(recurso, kEnvio, pendente,
                   QStringLiteral("Atenção! Falha na Atualização de Ítens Rotas - %1, verifique no console de integração")
                       .arg(Motivo()),
                   false);
        monitoramento::Interrompe();
    }
    vStatusCode = 200;
    const QString resposta = restResponse.Content;
    const QString chave = integracoes::getCamposJsonString(resposta, QStringLiteral("id"));
    int falhas = 0;
    // Orders 3, null, null, 1 are stored as 3, 3, 3, 1. A route that begins with null starts at 0.
    // An order refused below still passes its number on to the nulls after it.
    qint64 ordem = 0;
    for (const QJsonValue &elemento : Dados(resposta)) {
        const QJsonObject pedido = Objeto(Par(Objeto(elemento, "data"), "pedido"), "pedido");
        const qint64 numero = Inteiro(Par(pedido, "numero"), "numero");
        // a null loading order repeats the one before it
        const QJsonValue carregamento = Par(pedido, "ordemCarregamento");
        if (!carregamento.isNull()) ordem = Inteiro(carregamento, "ordemCarregamento");
        QString motivo;
        // PedidoDaEmpresa gives true when the order is not the company's. It also has to come
        // first, because it locks the order's row for the two checks after it.
        if (PedidoDaEmpresa(vCodigoEmpresa, numero)) motivo = QStringLiteral("Pedido não é da empresa corrente");
        else if (PedidoEmRomaneio(vCodigoEmpresa, numero))
            motivo = QStringLiteral("Pedido já está vinculado a um romaneio");
        else if (PedidoCancelado(vCodigoEmpresa, numero)) motivo = QStringLiteral("Pedido cancelado");
        // The loop goes on after a refused order so that one run shows all that are wrong in the
        // route.
        if (!motivo.isEmpty()) {
            exibirLog(motivo, clRed);
            ++falhas;
            continue;
        }
        db.Execute(QStringLiteral("INSERT INTO vorna_ven.retorno_roteirizador_pedido (id_retorno_roteirizador_pedido,"
                                  " id_retorno_roteirizador, codigo_empresa, placa, ordem_carregamento,"
                                  " sequencial_pedido) VALUES ($1, $2, $3, $4, $5, $6)"),
                   {Sequence(QStringLiteral("vorna_ven.sq_retorno_roteirizador_pedido")), idRetornoRoterizador,
                    vCodigoEmpresa, APlaca, ordem, numero});
        // PedidoEmRomaneio sees this link within the same transaction, so an order that appears
        // twice in the reply is refused the second time, and the route with it.
        db.Execute(QStringLiteral("UPDATE vorna_ven.pedido SET sequencial_romaneio = $1,"
                                  " usuario_inclusao_romaneio = UPPER(SESSION_USER),"
                                  " data_inclusao_romaneio = LOCALTIMESTAMP"
                                  " WHERE sequencial_pedido = $2 AND codigo_empresa = $3"),
                   {vSequencialRomaneio, numero, vCodigoEmpresa});
        // Part of the route's transaction, so these rows disappear if a later order is refused.
        RegistrarLogIntegracao(recurso, 0, AIdAPI, vStatusCode, chave, kEnvio, resposta,
                               QStringLiteral("Atualização de Ítens Rotas Concluído"));
    }
    if (falhas == 0) return true;
    // the route is stored whole or not at all; the failures' rows are kept
    if (db.InTransaction()) db.Rollback();
    // Written after the rollback, or they would be undone with the route. Two refused orders give
    // two rows.
    for (int i = 0; i < falhas; ++i) RegistrarLogIntegracao(recurso, 0, AIdAPI, vStatusCode, chave, kEnvio, resposta, pendente);
    return false;
}

qint64 TF_IntegracaoMonitoramentoViagens::BuscarVeiculoPlaca(const QString &placa, qint64 empresa, qint64 romaneio) {
    data::TDatabase &db = Banco();
    // Hyphens and spaces are dropped on both sides, so "ABC-1D23" matches "ABC1D23", but case
    // still counts. Among several active vehicles with the plate, the lowest code is taken, which
    // keeps the choice stable.
    const QVariant codigo = db.ExecuteScalar(
        QStringLiteral("SELECT codigo FROM vorna_fro.equipamento WHERE ativo_inativo = 'A'"
                       " AND TRANSLATE(placa, '- ', '') = TRANSLATE($1, '- ', '') ORDER BY codigo LIMIT 1"),
        {placa});
    if (codigo.isValid()) return codigo.toLongLong();
    db.Execute(QStringLiteral("INSERT INTO vorna_ven.retorno_roteirizador_inconsis (id_inconsistencia,"
                              " sequencial_romaneio, descricao_inconsistencia, codigo_empresa, data_importacao,"
                              " sequencial_pedido, placa) VALUES ($1, $2, $3, $4, LOCALTIMESTAMP, 0, $5)"),
               {Sequence(QStringLiteral("vorna_ven.sq_retorno_roteirizador_incon")), romaneio,
                QStringLiteral("Veículo não cadastrado."), empresa, placa});
    // Committed before the stop, so that the inconsistency row outlives it.
    if (db.InTransaction()) db.Commit();
    exibirLog(QStringLiteral("Atenção! Veículo não cadastrado, verifique no console de integração"), clRed);
    monitoramento::Interrompe();
}

// True when no such order exists in the company, an unknown number included. FOR UPDATE holds the
// row until the route is committed or rolled back, so no other session can link or cancel the
// order between the checks and the update.
bool TF_IntegracaoMonitoramentoViagens::PedidoDaEmpresa(qint64 empresa, qint64 pedido) {
    return !Existe(QStringLiteral("SELECT 1 FROM vorna_ven.pedido WHERE sequencial_pedido = $1 AND codigo_empresa = $2"
                                  " FOR UPDATE"),
                   empresa, pedido);
}

// The join asks for the manifest itself: an order with a null number, or one whose manifest no
// longer exists, does not count as linked.
bool TF_IntegracaoMonitoramentoViagens::PedidoEmRomaneio(qint64 empresa, qint64 pedido) {
    return Existe(QStringLiteral("SELECT 1 FROM vorna_ven.pedido p JOIN vorna_ven.romaneio r"
                                 " ON r.sequencial_romaneio = p.sequencial_romaneio"
                                 " WHERE p.sequencial_pedido = $1 AND p.codigo_empresa = $2"),
                  empresa, pedido);
}

// Both 'C' and 'R' count as cancelled here; a null status does not.
bool TF_IntegracaoMonitoramentoViagens::PedidoCancelado(qint64 empresa, qint64 pedido) {
    return Existe(QStringLiteral("SELECT 1 FROM vorna_ven.pedido WHERE sequencial_pedido = $1 AND codigo_empresa = $2"
                                 " AND situacao IN ('C', 'R')"),
                  empresa, pedido);
}
