// The vehicle chosen in the routing screen registered at Ravex (layout 'X',
// "Envia Carga"): its fleet type as a vehicle type, its owner looked up as a
// carrier, the vehicle itself; each Ravex id is kept on its row. The weight
// capacity goes out in kilograms and the volume in cubic metres.
#include "integrations/tripmonitor/U_IntegracaoMonitoramentoViagens.h"

#include "host/U_IntegracaoPedidosRoteirizacao.h"
#include "integrations/registry/CamposJson.h"
#include "integrations/registry/JsonOrdenado.h"
#include "integrations/tripmonitor/RavexCampos.h"

#include <QUrl>

using namespace ui;
using integracoes::JsonOrdenado;
using namespace monitoramento::ravex;

// Opens either fleet query on the equipment in vCodigoEquipamentoRoteirizacao. Callers also use it
// to read a row again after a Ravex id was stored, since an open query still shows the old values.
void TF_IntegracaoMonitoramentoViagens::AbreFrotaRavex(data::TQuery &q) {
    // Both SQL texts are set together on the first call, so testing one query is enough whichever
    // is passed in q.
    if (Q_TipoVeiculo.SQLText().isEmpty()) {
        // The left joins keep the equipment's row when it has no fleet type or owner; those
        // columns are then null and Campo reads them as empty texts. The tare of a type is the
        // largest among the equipment of that type: 7000, 7500 and 7200 kg give 7500. trim_scale
        // drops trailing zeros, so 12000.00 goes out as "12000".
        Q_TipoVeiculo.SetSQLText(QStringLiteral(
            "SELECT pr.cnpj_cpf, pr.id_integracao_ravex AS transportador_id, tf.id_integracao_ravex,\n"
            "       e.numero_patrimonio AS frota, e.placa AS numero_placa,\n"
            "       trim_scale(tf.capacidade_kg)::text AS peso, trim_scale(tf.capacidade_m3)::text AS cubagem,\n"
            "       (SELECT trim_scale(MAX(x.tara_kg))::text FROM vorna_fro.equipamento x\n"
            "         WHERE x.codigo_tipo_frota = e.codigo_tipo_frota) AS tara,\n"
            "       tf.codigo_tipo, pr.nome, pr.id_proprietario AS codigo_proprietario\n"
            "  FROM vorna_fro.equipamento e\n"
            "  LEFT JOIN vorna_fro.tipo_frota tf ON tf.codigo_tipo = e.codigo_tipo_frota\n"
            "  LEFT JOIN vorna_fro.proprietario pr ON pr.id_proprietario = e.id_proprietario\n"
            " WHERE e.codigo = CAST(:codigo_equipamento AS numeric)"));
        // two axles for a light truck (02) or a passenger van (05), else three
        Q_Veiculo.SetSQLText(QStringLiteral(
            "SELECT pr.id_integracao_ravex AS transportador_id, tf.id_integracao_ravex AS tipo_veiculo_id,\n"
            "       e.numero_patrimonio AS frota, REPLACE(e.placa, ' ', '') AS placa,\n"
            "       trim_scale(tf.capacidade_kg)::text AS peso, trim_scale(tf.capacidade_m3)::text AS cubagem,\n"
            "       trim_scale(e.tara_kg)::text AS tara,\n"
            "       CASE WHEN e.tipo_rodado IN ('02', '05') THEN '2' ELSE '3' END AS eixos,\n"
            "       pr.id_proprietario AS codigo_proprietario, pr.cnpj_cpf, e.codigo AS codigo_equipamento,\n"
            "       e.id_integracao_ravex AS equipamento_id\n"
            "  FROM vorna_fro.equipamento e\n"
            "  LEFT JOIN vorna_fro.tipo_frota tf ON tf.codigo_tipo = e.codigo_tipo_frota\n"
            "  LEFT JOIN vorna_fro.proprietario pr ON pr.id_proprietario = e.id_proprietario\n"
            " WHERE e.codigo = CAST(:codigo_equipamento AS numeric)"));
    }
    // Closed before the key is bound, so that Open runs the statement again instead of keeping the
    // earlier row.
    q.Close();
    q.ParamByName(QStringLiteral("codigo_equipamento")).SetValue(vCodigoEquipamentoRoteirizacao);
    q.Open();
}

// Registers the fleet type shown in Q_TipoVeiculo, which the caller must have opened. The method
// builds the body and describes the call in an EnvioRavex; EnviaRegistroRavex does the sending and
// its result is returned.
bool TF_IntegracaoMonitoramentoViagens::enviarTipoVeiculo(qint64 AIdAPI, const QString &ARecurso) {
    exibirLog(QStringLiteral("Enviando Tipo Veículo..."), clBlack);
    const data::TQuery &t = Q_TipoVeiculo;
    // Quantities are passed as the text the query returned, and a null column becomes an empty
    // text. descricao is empty and ehCavalo false for every type.
    const QString corpo = JsonOrdenado::Objeto()
                              .Add(QStringLiteral("nome"), Campo(t, "nome"))
                              .Add(QStringLiteral("peso"), Campo(t, "peso"))
                              .Add(QStringLiteral("cubagem"), Campo(t, "cubagem"))
                              .Add(QStringLiteral("tara"), Campo(t, "tara"))
                              .Add(QStringLiteral("descricao"), QString())
                              .Add(QStringLiteral("ehCavalo"), JsonOrdenado::Logico(false))
                              .ToString();
    // Keep this ahead of the EnvioRavex below, which takes the address from the recurso column of
    // Q_ParametrosIntegracao.
    VerificaRecurso(AIdAPI, ARecurso, QStringLiteral("enviarTipoVeiculo"));
    EnvioRavex envio = EnvioRavex::De(ARecurso, QStringLiteral("enviarTipoVeiculo"),
                                      Campo(Q_ParametrosIntegracao, "recurso"), corpo,
                                      QStringLiteral("Envio de Tipo Veículo Pendente"),
                                      QStringLiteral("Atenção! Falha no Envio do Tipo Veículo - %1, verifique no console de integração"));
    envio.interrompe = true;
    // $1 is the Ravex id and $2 the type's key, the value placed in registro. With the id stored,
    // the next EnviaCargaRavex skips this step.
    envio.grava = QStringLiteral("UPDATE vorna_fro.tipo_frota SET id_integracao_ravex = $1 WHERE codigo_tipo = $2");
    // Chave turns a null column or a missing row into 0, while chaveLog below keeps the same key
    // as text.
    envio.registro = Chave(t, "codigo_tipo");
    envio.linha = QStringLiteral("Tipo Veículo enviado com sucesso...");
    envio.chaveLog = Campo(t, "codigo_tipo");
    envio.identificador = QStringLiteral("Envio de Tipo Veículo Concluído");
    return EnviaRegistroRavex(AIdAPI, envio);
}

// Looks the owner up at Ravex by its document and stores the id found. Both queries must be open
// on the same equipment: the document comes from Q_TipoVeiculo, the owner's key from Q_Veiculo.
// True means only that the lookup was answered; whether the carrier exists is left in
// vExisteTransportadora.
bool TF_IntegracaoMonitoramentoViagens::localizarTransportadora(qint64 AIdAPI, const QString &ARecurso) {
    exibirLog(QStringLiteral("Localizando Transportadora..."), clBlack);
    const QString recurso = QStringLiteral("localizarTransportadora");
    // The address is put together after this call, from recurso and the escaped document: "12/34"
    // is appended as "12%2F34", so a slash does not start another path segment.
    VerificaRecurso(AIdAPI, ARecurso, recurso);
    // the document is one segment of the address, whatever it holds
    const QString endereco = Campo(Q_ParametrosIntegracao, "recurso") +
                             QString::fromLatin1(QUrl::toPercentEncoding(Campo(Q_TipoVeiculo, "cnpj_cpf")));
    const QString envio = QStringLiteral("{}");
    // Three outcomes: a failure is recorded and ends the action, a refusal counts as a carrier
    // Ravex does not know, and a success goes on below the switch.
    switch (PedidoRavex(endereco, "GET", envio, QStringLiteral("id"))) {
    case RespostaRavex::Falha:
        FalhaRavex(recurso, envio, QStringLiteral("Consulta de Transportadora Pendente"),
                   QStringLiteral("Atenção! Falha na Consulta da Transportadora - %1, verifique no console de integração")
                       .arg(Motivo()),
                   false);
        // Ends the action, so control does not run into the next case.
        monitoramento::Interrompe();
    // Not an error: the caller logs that the carrier was not found and still goes on to the
    // vehicle.
    case RespostaRavex::Recusada: vExisteTransportadora = false; return true;
    case RespostaRavex::Sucesso: break;
    }
    vStatusCode = 200;
    vExisteTransportadora = true;
    const QString id = integracoes::getCamposJsonString(restResponse.Content, QStringLiteral("id"));
    // Writes to the owner's row, not to the open queries, so transportador_id in Q_Veiculo stays
    // as it was until the query is reopened.
    Grava(QStringLiteral("UPDATE vorna_fro.proprietario SET id_integracao_ravex = $1 WHERE id_proprietario = $2"),
          {id, Chave(Q_Veiculo, "codigo_proprietario")});
    exibirLog(QStringLiteral("Atualização Transportadora enviado com sucesso..."), clGreen);
    RegistrarLogIntegracao(ARecurso, 0, AIdAPI, 200, Campo(Q_Veiculo, "codigo_proprietario"), envio,
                           restResponse.Content, id);
    return true;
}

// Registers a vehicle Ravex does not know yet, from the row open in Q_Veiculo. The carrier and
// type ids come from that row, so it has to be read after both were stored; a carrier without an
// id goes out as an empty transportadoraId.
bool TF_IntegracaoMonitoramentoViagens::enviarVeiculoRavex(qint64 AIdAPI, const QString &ARecurso) {
    exibirLog(QStringLiteral("Enviando Veículo"), clBlack);
    const data::TQuery &v = Q_Veiculo;
    // The query has already removed the spaces from the plate, "ABC 1D23" becoming "ABC1D23", and
    // worked out the axles: tipo_rodado '02' gives "2", while '03' or null gives "3".
    const QString corpo = JsonOrdenado::Objeto()
                              .Add(QStringLiteral("transportadoraId"), Campo(v, "transportador_id"))
                              .Add(QStringLiteral("tipoVeiculoId"), Campo(v, "tipo_veiculo_id"))
                              .Add(QStringLiteral("frota"), Campo(v, "frota"))
                              .Add(QStringLiteral("placa"), Campo(v, "placa"))
                              .Add(QStringLiteral("peso"), Campo(v, "peso"))
                              .Add(QStringLiteral("cubagem"), Campo(v, "cubagem"))
                              .Add(QStringLiteral("tara"), Campo(v, "tara"))
                              .Add(QStringLiteral("eixos"), Campo(v, "eixos"))
                              .Add(QStringLiteral("spot"), JsonOrdenado::Logico(false))
                              .Add(QStringLiteral("estrangeiro"), JsonOrdenado::Logico(false))
                              .ToString();
    // The resource is called "enviarVeiculo", without the suffix of the method's name; the same
    // name goes into the EnvioRavex.
    VerificaRecurso(AIdAPI, ARecurso, QStringLiteral("enviarVeiculo"));
    EnvioRavex envio = EnvioRavex::De(ARecurso, QStringLiteral("enviarVeiculo"),
                                      Campo(Q_ParametrosIntegracao, "recurso"), corpo,
                                      QStringLiteral("Envio de Veículo Pendente"),
                                      QStringLiteral("Atenção! Falha no Envio do Veículo - %1, verifique no console de integração"));
    envio.interrompe = true;
    // The id kept here is the equipamento_id that EnviaCargaRavex tests, so a registered vehicle
    // is not sent again by it.
    envio.grava = QStringLiteral("UPDATE vorna_fro.equipamento SET id_integracao_ravex = $1 WHERE codigo = $2");
    envio.registro = Chave(v, "codigo_equipamento");
    envio.linha = QStringLiteral("Veículo enviado com sucesso...");
    envio.chaveLog = Campo(v, "codigo_equipamento");
    envio.identificadorId = true;
    return EnviaRegistroRavex(AIdAPI, envio);
}

// Updates a vehicle that already has a Ravex id, since that id is the last segment of the address.
// Unlike enviarVeiculoRavex it opens Q_Veiculo itself, and its body carries no plate, axles or
// carrier. EnviaCargaRavex does not call it.
bool TF_IntegracaoMonitoramentoViagens::alterarVeiculoRavex(qint64 AIdAPI, const QString &ARecurso) {
    exibirLog(QStringLiteral("Enviando Atualização Veículo..."), clBlack);
    // the equipment vCodigoEquipamentoRoteirizacao as it stands now
    AbreFrotaRavex(Q_Veiculo);
    const data::TQuery &v = Q_Veiculo;
    // the vehicle by its own Ravex id, its type by the fleet type's
    const QString corpo = JsonOrdenado::Objeto()
                              .Add(QStringLiteral("tipoVeiculoId"), Campo(v, "tipo_veiculo_id"))
                              .Add(QStringLiteral("frota"), Campo(v, "frota"))
                              .Add(QStringLiteral("peso"), Campo(v, "peso"))
                              .Add(QStringLiteral("cubagem"), Campo(v, "cubagem"))
                              .Add(QStringLiteral("tara"), Campo(v, "tara"))
                              .Add(QStringLiteral("spot"), JsonOrdenado::Logico(true))
                              .ToString();
    VerificaRecurso(AIdAPI, ARecurso, QStringLiteral("alterarVeiculo"));
    EnvioRavex envio = EnvioRavex::De(
        ARecurso, QStringLiteral("alterarVeiculo"),
        Campo(Q_ParametrosIntegracao, "recurso") +
            QString::fromLatin1(QUrl::toPercentEncoding(Campo(v, "equipamento_id"))),
        corpo, QStringLiteral("Atualização de Veículo Pendente"),
        QStringLiteral("Atenção! Falha na Atualização do Veículo - %1, verifique no console de integração"));
    // The other two sends leave the method as EnvioRavex::De set it; an update has to replace it.
    envio.metodo = "PUT";
    envio.interrompe = true;
    envio.grava = QStringLiteral("UPDATE vorna_fro.equipamento SET id_integracao_ravex = $1 WHERE codigo = $2");
    // The row is found by the local equipment key, not by the Ravex id used in the address.
    envio.registro = Chave(v, "codigo_equipamento");
    envio.linha = QStringLiteral("Veículo enviado com sucesso...");
    envio.chaveLog = Campo(v, "codigo_equipamento");
    envio.identificadorId = true;
    return EnviaRegistroRavex(AIdAPI, envio);
}

// Registers the chosen vehicle in the order its references need: fleet type, carrier, then the
// vehicle, whose body names the ids of the other two. Steps whose id is already stored are
// skipped, except the carrier, which is looked up on each run when the owner has a document.
void TF_IntegracaoMonitoramentoViagens::EnviaCargaRavex(qint64 AIdAPI) {
    // the vehicle chosen in the host's routing screen while it is open
    const TF_IntegracaoPedidosRoteirizacao *rot = F_IntegracaoPedidosRoteirizacao;
    // With the screen closed or its list empty, the equipment set earlier stays in use.
    if (rot && rot->Q_Veiculos.Active() && !rot->Q_Veiculos.IsEmpty())
        vCodigoEquipamentoRoteirizacao = rot->Q_Veiculos.FieldByName(QStringLiteral("CODIGO")).AsLargeInt();
    AbreFrotaRavex(Q_TipoVeiculo);
    // The type is sent only while its row has no Ravex id; a false result ends the run before the
    // carrier and vehicle.
    if (Campo(Q_TipoVeiculo, "id_integracao_ravex").isEmpty() &&
        !enviarTipoVeiculo(AIdAPI, QStringLiteral("enviarTipoVeiculo")))
        return;
    // Opened after the type was handled, so tipo_veiculo_id includes an id stored a moment ago,
    // and before the lookup, which takes the owner's key from this row.
    AbreFrotaRavex(Q_Veiculo);
    // Reset here because the lookup is skipped for an owner without a document, and an earlier
    // run's result would otherwise remain.
    vExisteTransportadora = false;
    if (!Campo(Q_TipoVeiculo, "cnpj_cpf").isEmpty()) {
        if (!localizarTransportadora(AIdAPI, QStringLiteral("localizarTransportadora"))) return;
        // Only a log line; the vehicle is still sent, with whatever carrier id its owner's row
        // already holds.
        if (!vExisteTransportadora) exibirLog(QStringLiteral("Transportadora não localizada"), clHighlight);
    }
    // the vehicle goes whenever Ravex does not know it, with the carrier's id just stored
    if (Campo(Q_Veiculo, "equipamento_id").isEmpty()) {
        // The row open until now was read before the lookup. If transportador_id was empty and the
        // lookup stored 57, only the reopened row carries 57 into the body.
        AbreFrotaRavex(Q_Veiculo);
        enviarVeiculoRavex(AIdAPI, QStringLiteral("enviarVeiculo"));
    }
}
