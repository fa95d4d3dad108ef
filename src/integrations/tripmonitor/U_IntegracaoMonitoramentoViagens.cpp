/*
 * Drives the trip monitoring screen of a manifest: a click enters ExecutaBotao, which runs the
 * dispatcher of that action. The dispatcher checks settings and state with ValidaParametrizacao,
 * obtains credentials with Autenticacao and then calls the operations of the company's layout
 * ("P", "T" or "X"). That order matters, because the operations rely on the queries, the state and
 * the token left behind by the two earlier steps. The methods share the failure fields
 * (vStatusCode, vRecurso, vJsonEnvio, vIdentificador, vErro), restResponse and the last resource
 * looked up in Q_ParametrosIntegracao. A refused check shows its message and returns false, while
 * a failed operation throws, and ExecutaBotao turns the exception into a pending log row built
 * from those fields.
 */
#include "integrations/tripmonitor/U_IntegracaoMonitoramentoViagens.h"

#include "integrations/registry/CamposJson.h"
#include "integrations/registry/JsonOrdenado.h"
#include "integrations/registry/Registro.h"
#include "platform/net/Resposta.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <vector>

using namespace ui;

TF_IntegracaoMonitoramentoViagens *F_IntegracaoMonitoramentoViagens = nullptr;

namespace monitoramento {

namespace {
// The function-local static is built on first use, so a destination can register while other
// globals are still being initialised, whatever the order of the translation units.
std::vector<TDestinoLog> &Destinos() {
    static std::vector<TDestinoLog> d;
    return d;
}
} // namespace

// Registration order is the order in which exibirLog offers a text. An empty function may be
// registered, since exibirLog skips it. The constant true lets a registration serve as the
// initialiser of a variable.
bool RegistraDestinoLog(TDestinoLog destino) {
    Destinos().push_back(std::move(destino));
    return true;
}

// Ends the running operation by exception. Callers in this form fill the failure fields and show
// the message first, because nothing after this call runs.
void Interrompe() {
    throw EInterrompida();
}

} // namespace monitoramento

using monitoramento::Interrompe;

namespace {

const QString kLoginNaoParametrizado =
    QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração");

// The first arg fills %1 with the resource and the second fills the remaining %2 with the API's
// number, so the two calls cannot change places.
QString RecursoNaoParametrizado(const QString &recurso, qint64 api) {
    return QStringLiteral("Atenção, recurso %1 não parametrizado na API %2, verifique no console de Integração.")
        .arg(recurso)
        .arg(api);
}

// Looks the connection up by name on each call and throws when there is none, so callers use the
// reference without testing it. The connection is not owned here.
data::TDatabase &Base() {
    data::TDatabase *db = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    if (!db) throw data::Exception(QStringLiteral("Não foi possível conectar ao banco de dados."));
    return *db;
}

// An empty result set counts as null, and the short circuit keeps the field reads from running
// without a row. Text made of blanks counts as null too, so a password of two spaces is treated as
// not configured.
bool Nulo(const data::TQuery &q, const QString &campo) {
    return q.IsEmpty() || q.FieldByName(campo).IsNull() || q.FieldByName(campo).AsString().trimmed().isEmpty();
}

// The texts of a token request as the log rows and the failure fields keep
// them: every credential masked, and the values of "uuid" and of the token
// pairs written as empty strings.
QString SemSegredos(const QString &texto, const QStringList &segredos) {
    // Group 1 keeps the key, the colon and the spacing, and only the quoted value is dropped:
    // "token" : "abc" becomes "token" : "". The value part steps over escaped characters, so a
    // value containing \" is removed whole instead of ending at its inner quote.
    static const QRegularExpression pares(
        R"re(("(?:uuid|token|access_token|refresh_token|password)"\s*:\s*)"(?:[^"\\]|\\.)*")re",
        QRegularExpression::CaseInsensitiveOption);
    // Two passes, because each catches what the other can't: the first masks known values wherever
    // they stand, the second blanks values by key, such as a refresh_token that is in no list.
    QString s = QString::fromUtf8(net::MaskSecrets(texto.toUtf8(), segredos));
    s.replace(pares, QStringLiteral("\\1\"\""));
    return s;
}

// Reads a scalar as text whatever its JSON type, so a status or token sent as a number still
// works. Seventeen significant digits keep a 16-digit integer free of an exponent. Null, objects,
// arrays and a missing key give an empty text, which Autenticacao takes as "no token".
QString TextoDoPar(const QJsonValue &v) {
    if (v.isString()) return v.toString();
    if (v.isDouble()) return QString::number(v.toDouble(), 'g', 17);
    if (v.isBool()) return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

// The pattern test guards the cast: converting a letter to int would make the whole query fail. "
// 3 " gives 3, "A" gives 0, and null gives 0 because the comparison is then not true and falls to
// ELSE. Both %1 marks take the same column name.
const char *const kStatusSql =
    "CASE WHEN TRIM(%1) ~ '^[0-9]+$' THEN TRIM(%1)::int ELSE 0 END";

} // namespace

// ---------------------------------------------------------------- form

TF_IntegracaoMonitoramentoViagens::TF_IntegracaoMonitoramentoViagens(TComponent *AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("F_IntegracaoMonitoramentoViagens"));
    SetCaption(QStringLiteral("Integração Monitoramento de Viagens"));
    Position = poScreenCenter;
    SetBounds(0, 0, 809, 468);
    SetColor(clWhite);
    Font()->SetName(QStringLiteral("Tahoma"));
    Font()->SetSize(8);

    pnlRomaneio = Make<TPanel>(this, QStringLiteral("pnlRomaneio"), this);
    pnlRomaneio->SetBounds(0, 0, 809, 57);
    pnlRomaneio->SetAlign(alTop);
    pnlRomaneio->SetColor(clWhite);
    // All captions share one size, so a row is set by y alone: 8, 24 and 40 here, matched by the
    // bound texts to their right.
    auto rotulo = [this](const QString &nome, const QString &texto, int x, int y) {
        auto *l = Make<TLabel>(this, nome, pnlRomaneio);
        l->SetCaption(texto);
        l->SetBounds(x, y, 90, 13);
        return l;
    };
    // The texts are bound to DS_Romaneio before it has a dataset, which is attached at the end of
    // the constructor. They show the current row of Q_Romaneio.
    auto texto = [this](const QString &nome, const QString &campo, int x, int y, int w) {
        auto *t = Make<TDBText>(this, nome, pnlRomaneio);
        t->SetBounds(x, y, w, 13);
        t->SetDataSource(&DS_Romaneio);
        t->SetDataField(campo);
        return t;
    };
    lblRomaneio = rotulo(QStringLiteral("lblRomaneio"), QStringLiteral("Romaneio:"), 12, 8);
    lblTransportador = rotulo(QStringLiteral("lblTransportador"), QStringLiteral("Transportador:"), 12, 24);
    lblPlaca = rotulo(QStringLiteral("lblPlaca"), QStringLiteral("Placa:"), 12, 40);
    dbRomaneio = texto(QStringLiteral("dbRomaneio"), QStringLiteral("sequencial_romaneio"), 100, 8, 120);
    // This is the field for the layouts other than "P"; CarregaDadosRomaneio rebinds it to
    // codigo_motorista for that one.
    dbCodTransportador = texto(QStringLiteral("dbCodTransportador"), QStringLiteral("id_entidade_motorista"), 100, 24, 70);
    dbTransportador = texto(QStringLiteral("dbTransportador"), QStringLiteral("nome"), 176, 24, 400);
    dbPlaca = texto(QStringLiteral("dbPlaca"), QStringLiteral("placa_veiculo"), 100, 40, 120);

    gbProgresso = Make<TGroupBox>(this, QStringLiteral("gbProgresso"), this);
    gbProgresso->SetCaption(QStringLiteral(" Progresso "));
    gbProgresso->SetBounds(0, 57, 809, 351);
    gbProgresso->SetAlign(alClient);
    memoRetorno = Make<TRichEdit>(this, QStringLiteral("memoRetorno"), gbProgresso);
    memoRetorno->SetAlign(alClient);

    pnlOperacoes = Make<TPanel>(this, QStringLiteral("pnlOperacoes"), this);
    pnlOperacoes->SetBounds(0, 408, 809, 60);
    pnlOperacoes->SetAlign(alBottom);
    pnlOperacoes->SetColor(clWhite);
    lblOperacoes = Make<TLabel>(this, QStringLiteral("lblOperacoes"), pnlOperacoes);
    lblOperacoes->SetCaption(QStringLiteral("Operações"));
    lblOperacoes->Font()->SetStyle(fsBold);
    lblOperacoes->SetBounds(12, 4, 90, 13);
    int x = 12;
    // x is captured by reference and moves 106 (width 100 plus a gap of 6) only for a visible
    // button. Envia, Resolve and Cancela land at 12, 118 and 224, and the four hidden buttons all
    // share 330. Making more than one of those visible needs new positions as well.
    auto botao = [this, &x](const QString &nome, const QString &texto, bool visivel) {
        auto *b = Make<TButton>(this, nome, pnlOperacoes);
        b->SetCaption(texto);
        b->SetBounds(x, 22, 100, 28);
        b->SetVisible(visivel);
        if (visivel) x += 106;
        return b;
    };
    btn_Envia = botao(QStringLiteral("btn_Envia"), QStringLiteral("Envia"), true);
    btnCorrige = botao(QStringLiteral("btnCorrige"), QStringLiteral("Resolve"), true);
    btnCancela = botao(QStringLiteral("btnCancela"), QStringLiteral("Cancela"), true);
    btnEnviaCarga = botao(QStringLiteral("btnEnviaCarga"), QStringLiteral("Envia Carga"), false);
    btnEnviaPedidos = botao(QStringLiteral("btnEnviaPedidos"), QStringLiteral("Envia Pedidos"), false);
    btnProcessaRetorno = botao(QStringLiteral("btnProcessaRetorno"), QStringLiteral("Processa Retorno"), false);
    btnCancelaRota = botao(QStringLiteral("btnCancelaRota"), QStringLiteral("Cancelar Rotas"), false);
    btn_Envia->OnClick = [this](TObject *s) { btn_EnviaClick(s); };
    btnCorrige->OnClick = [this](TObject *s) { btnCorrigeClick(s); };
    btnCancela->OnClick = [this](TObject *s) { btnCancelaClick(s); };
    btnEnviaCarga->OnClick = [this](TObject *s) { btnEnviaCargaClick(s); };
    btnEnviaPedidos->OnClick = [this](TObject *s) { btnEnviaPedidosClick(s); };
    btnProcessaRetorno->OnClick = [this](TObject *s) { btnProcessaRetornoClick(s); };
    btnCancelaRota->OnClick = [this](TObject *s) { btnCancelaRotaClick(s); };
    // Leaving the screen: its Sair at the panel's right end, and Esc.
    auto *sair = Make<TButton>(this, QStringLiteral("btnSair"), pnlOperacoes);
    sair->SetCaption(QStringLiteral("&Sair"));
    // Left edge 697 plus width 100 ends at 797, which leaves the same margin of 12 as the first
    // button has on the left.
    sair->SetBounds(809 - 112, 22, 100, 28);
    sair->Cancel = true;
    sair->OnClick = [this](TObject *) { Close(); };
    // Loading waits for the show event because it needs vCodigoEmpresa, vSequencialRomaneio and
    // vForm. They have to be set after construction and before the form is shown.
    OnShow = [this](TObject *s) { FormShow(s); };

    // One row per company holds the layout letter and an API id for each layout. FormShow picks
    // the id column that goes with the letter.
    Q_Parametros.SetSQLText(QStringLiteral(
        "SELECT layout_integracao, id_api_carga_pathfind, id_api_carga_trafegus, codigo_pgr_padrao, id_api_ravex,\n"
        "       id_empresa_ravex, id_embarcador_ravex\n"
        "  FROM vorna_ven.parametros WHERE codigo_empresa = :codigo_empresa"));
    // Finds one resource of one API. The address is the API's url followed directly by the
    // resource's stored_procedure text, so any separator must be part of one of them. Blank
    // credentials come out as null. The name is matched without regard to case and returned in
    // upper case, which is why the checks compare it with toUpper(). Should a name be registered
    // twice, the lowest id wins.
    Q_ParametrosIntegracao.SetSQLText(QStringLiteral(
        "SELECT a.id_integracao_api, a.nome AS integracao, NULLIF(TRIM(a.dominio), '') AS operador,\n"
        "       NULLIF(TRIM(a.usuario), '') AS usuario, NULLIF(TRIM(a.senha), '') AS senha,\n"
        "       NULLIF(TRIM(a.token), '') AS token, UPPER(r.nome_recurso) AS nome_recurso,\n"
        "       COALESCE(a.url, '') || COALESCE(r.stored_procedure, '') AS recurso, r.id_integracao_recurso,\n"
        "       r.ponteiro_integracao AS \"dataInicial\"\n"
        "  FROM vorna_mat.integracao_recurso r\n"
        "  JOIN vorna_mat.integracao_api a ON a.id_integracao_api = r.id_integracao_api\n"
        " WHERE UPPER(r.nome_recurso) = UPPER(:nome_recurso) AND a.id_integracao_api = :id_integracao_api\n"
        " ORDER BY r.id_integracao_recurso LIMIT 1"));
    // The token is kept on the API row until VALIDADE_TOKEN (120 minutes
    // after the request that brought it).
    Q_ValidaToken.SetSQLText(QStringLiteral(
        "SELECT a.nome AS integracao, r.nome_recurso, NULLIF(TRIM(a.token), '') AS token,\n"
        "       r.ponteiro_integracao AS ponteiro, a.validade_token, r.frequencia\n"
        "  FROM vorna_mat.integracao_api a\n"
        "  JOIN vorna_mat.integracao_recurso r ON r.id_integracao_api = a.id_integracao_api\n"
        " WHERE a.id_integracao_api = :id_integracao_api AND UPPER(r.nome_recurso) = UPPER(:nome_recurso)\n"
        " ORDER BY r.id_integracao_recurso LIMIT 1"));
    // STATUS_MONITORAMENTO also holds the letters of the SOAP layout: only a
    // digit is a state of these services (null and a letter read as 0).
    Q_ValidaStatusRomaneio.SetSQLText(
        QStringLiteral("SELECT %1 AS status_monitoramento FROM vorna_ven.romaneio\n"
                       " WHERE sequencial_romaneio = :sequencial_romaneio AND codigo_empresa = :codigo_empresa")
            .arg(QString::fromLatin1(kStatusSql).arg(QStringLiteral("status_monitoramento"))));
    // Gives one row per order, with the manifest's own data repeated on each, so code that reads a
    // header field uses the first order's row. A manifest without orders, or whose vehicle isn't
    // registered, gives no row, while a missing driver only leaves nulls. An order without a route
    // reads '0' with rota_monitoramento_pendente 1. Order 123 becomes 000000000000123, and spaces
    // are taken out of the plate.
    Q_Romaneio.SetSQLText(
        QStringLiteral(
            "SELECT COALESCE(r.id_viagem_trafegus, 0) AS id_viagem_trafegus,\n"
            "       COALESCE(p.rota_monitoramento_id, '0') AS rota_monitoramento_id,\n"
            "       LPAD(p.sequencial_pedido::text, 15, '0') AS sequencial_pedido,\n"
            "       %1 AS status_monitoramento, r.sequencial_romaneio,\n"
            "       CASE WHEN p.rota_monitoramento_id IS NULL THEN 1 ELSE 0 END AS rota_monitoramento_pendente,\n"
            "       r.codigo_veiculo, r.codigo_motorista, REPLACE(e.placa, ' ', '') AS placa_veiculo,\n"
            "       CASE e.tipo_rodado WHEN '00' THEN 1 WHEN '03' THEN 2 WHEN '01' THEN 3 WHEN '04' THEN 5\n"
            "                          WHEN '05' THEN 6 WHEN '02' THEN 7 END AS tipo_rodado,\n"
            "       m.cpf_cnpj AS cpf_cnpj_motorista, f.nome, f.id_entidade AS id_entidade_motorista,\n"
            "       f.id_motorista_trafegus, r.polyline_roteirizador\n"
            "  FROM vorna_ven.romaneio r\n"
            "  JOIN vorna_ven.pedido p ON p.sequencial_romaneio = r.sequencial_romaneio\n"
            "  JOIN vorna_fro.equipamento e ON e.codigo = r.codigo_veiculo\n"
            "  LEFT JOIN vorna_rh.funcionario f ON f.codigo_funcionario = r.codigo_motorista\n"
            "  LEFT JOIN vorna_ven.entidade m ON m.id_entidade = f.id_entidade\n"
            " WHERE r.codigo_empresa = :codigo_empresa AND r.sequencial_romaneio = :sequencial_romaneio\n"
            " ORDER BY p.sequencial_pedido")
            .arg(QString::fromLatin1(kStatusSql).arg(QStringLiteral("r.status_monitoramento"))));
    // A single row here is enough for ValidaParametrizacao to refuse the manifest, and the
    // ordering makes the refusal name the lowest order number.
    Q_ValidaRotaIdRomaneio.SetSQLText(QStringLiteral(
        "SELECT rota_monitoramento_id, sequencial_pedido FROM vorna_ven.pedido\n"
        " WHERE sequencial_romaneio = :sequencial_romaneio AND rota_monitoramento_id IS NULL\n"
        " ORDER BY sequencial_pedido"));
    // The grouping gives each pair of route and point once, at the place of its lowest order: if
    // orders 10 and 12 share a point, it appears once, where order 10 stands.
    // ConfirmarCarregamento takes its route from the first row, so this ordering decides which
    // route is sent.
    Q_ValidaRotaMonitoramentoPOI.SetSQLText(QStringLiteral(
        "SELECT rota_monitoramento_id, rota_monitoramento_poi FROM vorna_ven.pedido\n"
        " WHERE sequencial_romaneio = :sequencial_romaneio AND rota_monitoramento_poi IS NOT NULL\n"
        " GROUP BY rota_monitoramento_id, rota_monitoramento_poi\n"
        " ORDER BY MIN(sequencial_pedido), rota_monitoramento_id, rota_monitoramento_poi"));
    DS_Romaneio.SetDataSet(&Q_Romaneio);
    PreparaConsultasTrafegus();
}

TF_IntegracaoMonitoramentoViagens::~TF_IntegracaoMonitoramentoViagens() {
    // Only the instance the global points to clears it. Destroying another instance must not cut
    // off the one still in use.
    if (F_IntegracaoMonitoramentoViagens == this) F_IntegracaoMonitoramentoViagens = nullptr;
}

// Returns the layout letter trimmed and in upper case, so " p" reads as "P". Without an open
// settings row it returns an empty text, which matches none of the layout branches.
QString TF_IntegracaoMonitoramentoViagens::Layout() const {
    if (!Q_Parametros.Active() || Q_Parametros.IsEmpty()) return {};
    return Q_Parametros.FieldByName(QStringLiteral("layout_integracao")).AsString().trimmed().toUpper();
}

void TF_IntegracaoMonitoramentoViagens::FormShow(TObject *) {
    // The settings are closed and read again on every show, so a change of company or of its
    // parameters takes effect when the form is next shown.
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("codigo_empresa")).SetValue(vCodigoEmpresa);
    Q_Parametros.Open();
    const QString layout = Layout();
    const QString coluna = layout == "P"   ? QStringLiteral("id_api_carga_pathfind")
                           : layout == "T" ? QStringLiteral("id_api_carga_trafegus")
                           : layout == "X" ? QStringLiteral("id_api_ravex")
                                           : QString();
    // A letter without a column leaves vIdApi as it was, so a value set beforehand survives for
    // such layouts.
    if (!coluna.isEmpty()) vIdApi = Q_Parametros.IsEmpty() ? 0 : Q_Parametros.FieldByName(coluna).AsLargeInt();
    // Layout "X" loads the manifest only when vForm says "Faturamento"; the other layouts load it
    // on every show.
    if (layout != "X" || vForm == "Faturamento") CarregaDadosRomaneio(vSequencialRomaneio, vCodigoEmpresa);
}

void TF_IntegracaoMonitoramentoViagens::CarregaDadosRomaneio(qint64, qint64) {
    // The company and manifest come from the members; the two arguments are unnamed and have no
    // effect. A caller that wants another manifest must set vSequencialRomaneio first.
    Q_Romaneio.Close();
    Q_Romaneio.ParamByName(QStringLiteral("codigo_empresa")).SetValue(vCodigoEmpresa);
    Q_Romaneio.ParamByName(QStringLiteral("sequencial_romaneio")).SetValue(vSequencialRomaneio);
    Q_Romaneio.Open();
    // The driver is shown by his own code here, in place of the entity id bound in the
    // constructor.
    if (Layout() == "P") {
        dbCodTransportador->SetDataField(QStringLiteral("codigo_motorista"));
        dbTransportador->SetDataField(QStringLiteral("nome"));
    }
    if (Layout() == "T") AbreConsultasTrafegus();
}

// ---------------------------------------------------------------- checks

void TF_IntegracaoMonitoramentoViagens::FalhaVerificacao(const QString &recurso, const QString &identificador,
                                                         const QString &mensagem) {
    // Records a refused check without throwing, so that several checks can report in one pass.
    // Each message reaches the screen, but the fields keep only the last failure. The code 999 is
    // the one RegistrarLogIntegracao translates to "Integração Pendente (Falha)".
    vStatusCode = 999;
    vRecurso = recurso;
    vJsonEnvio.clear();
    vIdentificador = identificador;
    exibirLog(mensagem, clRed);
    vErro = true;
}

// Returns the state as the last ValidaParametrizacao read it. GravaStatusMonitoramento doesn't
// refresh this query, so after a step has been stored the old number remains here until the next
// action validates. Neither a closed query nor a missing manifest is an error: both read as 0, the
// state of a trip not sent.
int TF_IntegracaoMonitoramentoViagens::StatusRomaneio() const {
    if (!Q_ValidaStatusRomaneio.Active() || Q_ValidaStatusRomaneio.IsEmpty()) return 0;
    return Q_ValidaStatusRomaneio.FieldByName(QStringLiteral("status_monitoramento")).AsInteger();
}

// Tests the layout's settings, then the stored state against the action, then, for PathFind, the
// routes and points of the orders. Most refusals don't end the method, so the user may see several
// messages from one click. The result is false as soon as one of them was recorded through falha.
bool TF_IntegracaoMonitoramentoViagens::ValidaParametrizacao(qint64, const QString &AIntegracao) {
    // Reopened for each action, so that a state changed by an earlier click or by another user is
    // seen before anything is sent.
    Q_ValidaStatusRomaneio.Close();
    Q_ValidaStatusRomaneio.ParamByName(QStringLiteral("sequencial_romaneio")).SetValue(vSequencialRomaneio);
    Q_ValidaStatusRomaneio.ParamByName(QStringLiteral("codigo_empresa")).SetValue(vCodigoEmpresa);
    Q_ValidaStatusRomaneio.Open();
    const int status = StatusRomaneio();
    const QString layout = AIntegracao.trimmed().toUpper();
    const QString romaneio = QString::number(vSequencialRomaneio);
    const QString m1 = QStringLiteral("Atenção, API para comunicação com sistema de monitoramento não parametrizada. "
                                      "Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento");
    const QString parametrizacao = QStringLiteral("Parametrização");
    const QString apiNaoEncontrada = QStringLiteral("API não encontrada");
    bool result = true;
    // Turns the result to false but doesn't leave the method. A check that must stop the others
    // has to return by itself.
    auto falha = [&](const QString &recurso, const QString &identificador, const QString &mensagem) {
        FalhaVerificacao(recurso, identificador, mensagem);
        result = false;
    };

    // the company's settings of the layout
    if (layout == "P") {
        // The setting is tested first and hides the state check. In this layout only state 3,
        // released, can be cancelled: Cancela in state 2 is refused with "Viagem não liberada".
        if (Nulo(Q_Parametros, QStringLiteral("id_api_carga_pathfind")))
            falha(parametrizacao, apiNaoEncontrada, m1);
        else if (status != 3 && actionButton == "Cancela")
            falha(QStringLiteral("Validação Romaneio "), QStringLiteral("Viagem não liberada"),
                  QStringLiteral("Atenção viagem não liberada!"));
    } else if (layout == "X") {
        if (Nulo(Q_Parametros, QStringLiteral("id_api_ravex"))) falha(parametrizacao, apiNaoEncontrada, m1);
    } else if (layout == "T") {
        // The missing API hides the missing PGR code, as the second test is an else. The state
        // checks that follow are independent, so a settings message and a state message can both
        // appear.
        if (Nulo(Q_Parametros, QStringLiteral("id_api_carga_trafegus")))
            falha(parametrizacao, apiNaoEncontrada, m1);
        else if (Nulo(Q_Parametros, QStringLiteral("codigo_pgr_padrao")))
            falha(parametrizacao, QStringLiteral("Código PGR Padrão não encontrada"),
                  QStringLiteral("Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não "
                                 "parametrizada. Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento"));
        // State 1 means that the trip exists but is only scheduled, so sending again is refused
        // and the user is pointed to Resolve, which continues from there.
        if (status == 1 && actionButton == "Envia")
            falha(QStringLiteral("Validação Romaneio Trafegus"), romaneio,
                  QStringLiteral("Atenção Viagem Agendada, utilize a opção resolve!"));
        if (status == 3 && actionButton == "Cancela")
            falha(QStringLiteral("Validação Romaneio Trafegus"), romaneio, QStringLiteral("Atenção, Viagem Cancelada"));
    }

    // the manifest's state against the action
    if (layout != "X") {
        const bool p = layout == "P", t = layout == "T";
        const QString recurso = p   ? QStringLiteral("Validação Romaneio Pathfind")
                                : t ? QStringLiteral("Validação Romaneio Trafegus")
                                    : vRecurso;
        // State 0 has nothing to resume, so Resolve is turned away in favour of Envia.
        if (status == 0 && actionButton == "Resolve")
            falha(recurso, romaneio, QStringLiteral("Atenção, viagem não enviada, utilize o botão Envia"));
        // The same number means different things per layout: 3 is a released trip for "P" and a
        // cancelled one for "T". Resolve in state 3 therefore answers "Viagem Liberada" in the
        // first and "Atenção Viagem Cancelada" in the second.
        const bool liberada = status == 3 && (actionButton == "Envia" || actionButton == "Resolve");
        // State 2 blocks only a second Envia. Resolve stays open, because in PathFind it is the
        // action that asks whether the release has finished.
        const bool emLiberacao = status == 2 && actionButton == "Envia";
        if (liberada || emLiberacao) {
            if (p || t) {
                falha(recurso, romaneio,
                      liberada ? (p ? QStringLiteral("Viagem Liberada") : QStringLiteral("Atenção Viagem Cancelada"))
                               : (p ? QStringLiteral("Viagem em Liberação, utilize a opção Resolve")
                                    : QStringLiteral("Atenção Viagem Enviada!")));
            } else {
                vStatusCode = 999;
                vIdentificador = romaneio;
            }
        }
    }
    // The other layouts are done here; the orders' route and point columns matter only to
    // PathFind.
    if (layout != "P") return result;

    // PathFind: every order on a route, and some point of interest
    Q_ValidaRotaIdRomaneio.Close();
    Q_ValidaRotaIdRomaneio.ParamByName(QStringLiteral("sequencial_romaneio")).SetValue(vSequencialRomaneio);
    Q_ValidaRotaIdRomaneio.Open();
    if (!Q_ValidaRotaIdRomaneio.IsEmpty()) {
        // An order without a route ends the validation at once, so the message about points of
        // interest is not added to it.
        falha(QStringLiteral("Validação Romaneio"), QStringLiteral("Pedido sem id de monitoramento"),
              QStringLiteral("Atenção, pedido %1 não possui id de monitoramento informado ")
                  .arg(Q_ValidaRotaIdRomaneio.FieldByName(QStringLiteral("sequencial_pedido")).AsLargeInt()));
        return false;
    }
    // This query stays open after the check, because ConfirmarCarregamento walks the same rows to
    // build its request.
    Q_ValidaRotaMonitoramentoPOI.Close();
    Q_ValidaRotaMonitoramentoPOI.ParamByName(QStringLiteral("sequencial_romaneio")).SetValue(vSequencialRomaneio);
    Q_ValidaRotaMonitoramentoPOI.Open();
    // One point in the whole manifest is enough: five orders of which one has a point pass. The
    // method returns result and not true, since a state check above may already have refused the
    // action.
    if (!Q_ValidaRotaMonitoramentoPOI.IsEmpty()) return result;
    // the message names the manifest's first order
    const QVariant primeiro = Base().ExecuteScalar(
        QStringLiteral("SELECT MIN(sequencial_pedido) FROM vorna_ven.pedido WHERE sequencial_romaneio = $1"),
        {vSequencialRomaneio});
    // MIN over no rows gives null, so a manifest without orders gets the message with an empty
    // number instead of a zero.
    falha(QStringLiteral("Validação Romaneio"), QStringLiteral("Pedido sem poi de monitoramento"),
          QStringLiteral("Atenção, pedido %1 não possui poi de monitoramento informado ")
              .arg(primeiro.isNull() ? QString() : QString::number(primeiro.toLongLong())));
    return false;
}

// The row opened here is shared state: address, credentials and resource id are read from it until
// the next lookup. An operation must therefore look up its own resource before it builds an
// address, and RegistrarLogIntegracao moves the query again when it writes a row.
void TF_IntegracaoMonitoramentoViagens::AbreRecurso(qint64 AIdAPI, const QString &ARecurso) {
    Q_ParametrosIntegracao.Close();
    Q_ParametrosIntegracao.ParamByName(QStringLiteral("nome_recurso")).SetAsString(ARecurso);
    Q_ParametrosIntegracao.ParamByName(QStringLiteral("id_integracao_api")).SetValue(AIdAPI);
    Q_ParametrosIntegracao.Open();
}

// Reports both problems instead of stopping at the first, unlike VerificaRecurso. A resource that
// isn't registered gives an empty set, which fails both tests: the user sees the login message and
// then the resource message, and vIdentificador ends as "Recurso Pendente".
bool TF_IntegracaoMonitoramentoViagens::VerificaRecursoSemParar(qint64 AIdAPI, const QString &ARecurso,
                                                                const QString &recursoFalha) {
    bool result = true;
    AbreRecurso(AIdAPI, ARecurso);
    const data::TQuery &r = Q_ParametrosIntegracao;
    if (Nulo(r, QStringLiteral("usuario")) || Nulo(r, QStringLiteral("senha"))) {
        FalhaVerificacao(recursoFalha, QStringLiteral("Autenticação Pendente"), kLoginNaoParametrizado);
        result = false;
    }
    // The empty set is tested first so that the name isn't read without a row.
    if (r.IsEmpty() || r.FieldByName(QStringLiteral("nome_recurso")).AsString() != ARecurso.toUpper()) {
        FalhaVerificacao(recursoFalha, QStringLiteral("Recurso Pendente"), RecursoNaoParametrizado(ARecurso, AIdAPI));
        result = false;
    }
    return result;
}

// Prepares restClient for the requests that follow. Layouts "P" and "X" use a bearer token, reused
// from the API row while it is valid and requested otherwise; the remaining layouts send user and
// password. A missing login or resource throws, whereas a failed token request returns false with
// vErro set, so callers must test the result.
bool TF_IntegracaoMonitoramentoViagens::Autenticacao(qint64 AIdAPI, const QString &ARecurso) {
    bool result = VerificaRecursoSemParar(AIdAPI, ARecurso, QStringLiteral("Authenticate"));
    // Stops before the credentials are read, because the lookup may have found no row.
    if (vErro) Interrompe();
    const data::TQuery &r = Q_ParametrosIntegracao;

    const QString layout = Layout();
    const QString usuario = r.FieldByName(QStringLiteral("usuario")).AsString();
    const QString senha = r.FieldByName(QStringLiteral("senha")).AsString();
    // Registered as secrets before any request, so that messages and log rows produced from here
    // on are masked.
    segredos_ << net::SegredosBasic(usuario, senha);
    // Basic authentication needs no request of its own, so these layouts finish here without
    // touching the token columns.
    if (layout != "P" && layout != "X") {
        restClient.AutenticacaoBasica(usuario, senha);
        return result;
    }

    Q_ValidaToken.Close();
    Q_ValidaToken.ParamByName(QStringLiteral("id_integracao_api")).SetValue(AIdAPI);
    Q_ValidaToken.ParamByName(QStringLiteral("nome_recurso")).SetAsString(ARecurso);
    Q_ValidaToken.Open();
    // An empty validity counts as expired; a failed request leaves it as it was.
    const QDateTime validade = Q_ValidaToken.IsEmpty()
                                   ? QDateTime()
                                   : Q_ValidaToken.FieldByName(QStringLiteral("validade_token")).Value().toDateTime();
    // A token is reused only if it is present, has a readable validity and that time has not
    // passed. With a validity of 12:00, a click at 11:59 reuses it and one at 12:01 requests
    // another.
    if (!Nulo(Q_ValidaToken, QStringLiteral("token")) && validade.isValid() && Agora() <= validade) {
        accessToken = Q_ValidaToken.FieldByName(QStringLiteral("token")).AsString();
    } else {
        const QString recurso = r.FieldByName(QStringLiteral("recurso")).AsString();
        const qint64 api = r.FieldByName(QStringLiteral("id_integracao_api")).AsLargeInt();
        // Starting from clean objects keeps the status and text of an earlier reply from being
        // taken for the outcome of this request.
        restClient.ResetToDefaults();
        restRequest.ResetToDefaults();
        restResponse.ResetToDefaults();
        restClient.BaseURL = recurso;
        restRequest.Method = "POST";
        QString envio;
        if (layout == "X") {
            // This layout sends the login as form fields. The text kept for the log is just {}, so
            // the password isn't in it at all.
            restRequest.CorpoFormulario({{QStringLiteral("password"), senha},
                                         {QStringLiteral("username"), usuario},
                                         {QStringLiteral("grant_type"), QStringLiteral("password")}});
            envio = QStringLiteral("{}");
        } else {
            // The password travels under the key uuid, which is one of the keys SemSegredos blanks
            // before the body is logged.
            envio = integracoes::JsonOrdenado::Objeto()
                        .Add(QStringLiteral("operationCode"), r.FieldByName(QStringLiteral("operador")).AsString())
                        .Add(QStringLiteral("userCode"), usuario)
                        .Add(QStringLiteral("uuid"), senha)
                        .ToString();
            restRequest.CorpoJson(envio);
        }
        QStringList segredos = restClient.Segredos();
        segredos << senha;
        const QString chave = QString::number(vSequencialRomaneio);
        QString token;
        bool ok = false;
        // Emptied before the request because the handlers below fill it only in part: one of them
        // keeps a cause that LeResposta has already set.
        causaFalha_.clear();
        try {
            monitoramento::Executa(restClient, restRequest, restResponse);
            const QJsonObject objeto = LeResposta();
            const QString nome = layout == "X" ? QStringLiteral("access_token") : QStringLiteral("token");
            token = TextoDoPar(objeto.value(nome));
            if (token.isEmpty()) {
                // A reply without a token is a failure even with status 200. The cause names the
                // missing field in that case, but a status outside 200 to 299 explains more and is
                // preferred.
                causaFalha_ = CausaDoStatus().isEmpty()
                                  ? QStringLiteral("resposta ilegível: campo \"%1\" ausente").arg(nome)
                                  : CausaDoStatus();
            } else {
                // Added to the secrets before the update, so that a database error that quotes the
                // statement's values is masked too.
                segredos_ << token;
                // Token and validity change in one statement, so a token is never stored with the
                // validity of another. 120 * 60 is 7200 seconds, counted from the moment the reply
                // has been read.
                Base().Execute(QStringLiteral("UPDATE vorna_mat.integracao_api SET token = $1, validade_token = $2"
                                              " WHERE id_integracao_api = $3"),
                               {token, Agora().addSecs(120 * 60), api});
                RegistrarLogIntegracao(ARecurso, 0, AIdAPI, restResponse.StatusCode, chave, SemSegredos(envio, segredos),
                                       SemSegredos(restResponse.Content, segredos << token),
                                       QStringLiteral("Atualização Token"));
                accessToken = token;
                // Set after the update and the log row: a database exception from either leaves ok
                // false, and the action is reported as failed although a token arrived.
                ok = true;
            }
        } catch (const monitoramento::EFalhaServidor &e) {
            // The status alone is the cause here; Motivo adds the reply's text to it when the
            // message is built.
            causaFalha_ = QStringLiteral("HTTP %1").arg(e.status());
        } catch (const net::EHttpError &e) {
            // LeResposta has already chosen between the status and the parsing error, so its cause
            // is kept. Only a failure from the request itself is described here.
            if (causaFalha_.isEmpty()) causaFalha_ = net::Causa(e, Segredos());
        } catch (const data::Exception &e) {
            causaFalha_ = net::Causa(e, Segredos());
        }
        if (!ok) {
            // Reached with a token when saving or logging it failed. The token then joins the
            // masked texts, since the reply written to the log still contains it.
            if (!token.isEmpty()) segredos << token;
            const QString retorno = SemSegredos(restResponse.Content, segredos);
            vStatusCode = StatusDaFalha();
            vRecurso = QStringLiteral("Authenticate");
            vJsonEnvio = SemSegredos(envio, segredos);
            vIdentificador = QStringLiteral("Validação Token Pendente");
            exibirLog(QStringLiteral("Erro ao executar ") + Motivo(), clRed);
            result = false;
            vErro = true;
            // The pending row is written here because no exception leaves this method, so
            // ExecutaBotao's handler never sees this failure. It is logged as 999 whatever the
            // HTTP status, while vStatusCode keeps the status.
            RegistrarLogIntegracao(ARecurso, 0, AIdAPI, 999, chave, vJsonEnvio, retorno,
                                   QStringLiteral("Atualização Token Falha"));
        }
    }
    restClient.AutenticacaoPortador(accessToken);
    return result;
}

// Turns client errors into messages a user can act on: 400 and 404 point to the address, 401 to
// the credentials, 403 to the network rules, and others such as 422 get the general text. Statuses
// outside 400 to 499 pass without an exception, server errors included.
void TF_IntegracaoMonitoramentoViagens::ValidaStatusRetorno(int status) {
    if (status < 400 || status > 499) return;
    if (status == 400 || status == 404)
        throw data::Exception(QStringLiteral("Falha de Comunicação, verifique a URL no Cadastro de API"));
    if (status == 401)
        throw data::Exception(QStringLiteral("Acesso não Autorizado, verifique as Credenciais no Cadastro de API"));
    if (status == 403)
        throw data::Exception(QStringLiteral("Falha de Comunicação, verifique as regras de Acesso a Internet"));
    throw data::Exception(QStringLiteral("Falha de Comunicação"));
}

qint64 TF_IntegracaoMonitoramentoViagens::Sequence(const QString &ANome_Sequence) {
    return integracoes::ProximoSequencialLog(Base(), ANome_Sequence);
}

void TF_IntegracaoMonitoramentoViagens::exibirLog(const QString &textoOriginal, TColor cor) {
    // no secret of the action reaches the screen or a destination
    const QString texto = net::Mascara(textoOriginal, Segredos());
    // The first destination that returns true takes the text, and neither the later ones nor the
    // memo receive it. If none accepts, the memo shows it.
    for (const auto &destino : monitoramento::Destinos())
        if (destino && destino(texto, cor)) return;
    memoRetorno->AddLine(texto, cor, cor != clBlack);
    // An action runs inside the click, so the event loop can't paint until it ends. Repainting at
    // once lets the user follow the progress between requests.
    if (memoRetorno->Widget()) memoRetorno->Widget()->repaint();
}

void TF_IntegracaoMonitoramentoViagens::memoRetornoPropertiesChange(TObject *) {}

// ---------------------------------------------------------------- log rows

QString TF_IntegracaoMonitoramentoViagens::getCamposJsonString(const QString &Json, const QString &Nome) {
    return integracoes::getCamposJsonString(Json, Nome);
}

// Writes one row for an attempt, successful or not, and stamps the resource's pointer with the
// same time. The status alone decides how the row is classed, so callers must not pass a 2xx code
// for something that failed. The lookup inside replaces the row held in Q_ParametrosIntegracao.
void TF_IntegracaoMonitoramentoViagens::RegistrarLogIntegracao(const QString &Recurso, int Tipo, qint64 AIdAPI,
                                                               int StatusCode, const QString &Chave,
                                                               const QString &JsonEnvio, const QString &JsonRetorno,
                                                               const QString &Identificador) {
    static const char *const letras = "IUGDP";
    // Tipo is an index into the letters, clamped to the valid range: 0 gives I, 4 gives P, and 9
    // gives P as well. The word that belongs to the letter is appended to the identifier.
    const QString palavra = integracoes::RetornaMetodo(QString(QLatin1Char(letras[qBound(0, Tipo, 4)]))).identificador;
    const QString identificador = Identificador.isEmpty() ? palavra : Identificador + ' ' + palavra;
    QString situacao = QStringLiteral("ERRO DESCONHECIDO");
    // The ranges leave gaps that keep the default text: 204 is concluded, 404 is pending at the
    // client, 503 at the server and 999 a local failure, while 0 (no reply) and 422 stay "ERRO
    // DESCONHECIDO".
    if (StatusCode >= 200 && StatusCode <= 299) situacao = QStringLiteral("Integração Concluida");
    else if (StatusCode >= 300 && StatusCode <= 414) situacao = QStringLiteral("Integração Pendente (Cliente)");
    else if (StatusCode >= 500 && StatusCode <= 511) situacao = QStringLiteral("Integração Pendente (Servidor)");
    else if (StatusCode == 999) situacao = QStringLiteral("Integração Pendente (Falha)");
    // This value goes to resolve_integracao: 0 for a 2xx status, 1 for anything still to be
    // resolved.
    const int pendente = StatusCode >= 200 && StatusCode <= 299 ? 0 : 1;

    AbreRecurso(AIdAPI, Recurso);
    // A row must belong to a resource, so an empty or unknown name ends the method without writing
    // anything and without an error.
    if (Q_ParametrosIntegracao.IsEmpty()) return;
    const qint64 recurso = Q_ParametrosIntegracao.FieldByName(QStringLiteral("id_integracao_recurso")).AsLargeInt();
    data::TDatabase &db = Base();
    const qint64 id = Sequence(QStringLiteral("vorna_mat.sq_integracao_log"));
    const QDateTime agora = Agora();
    const QStringList segredos = Segredos();
    // The list is collected once and applied to the sent text, the reply and the message.
    const auto m = [&segredos](const QString &t) { return net::Mascara(t, segredos); };
    // The message column takes vMsgRetorno for layout "T" and otherwise the first 2000 characters
    // of the reply; the whole reply goes to json_retorno.
    db.Execute(QStringLiteral("INSERT INTO vorna_mat.integracao_log (id_integracao_log, id_integracao_recurso,"
                              " timestamp_log, identificador, chave, situacao, json_envio, json_retorno,"
                              " mensagem_retorno, resolve_integracao) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10)"),
               {id, recurso, agora, identificador, Chave, situacao, m(JsonEnvio), m(JsonRetorno),
                m(Layout() == "T" ? vMsgRetorno : JsonRetorno.left(2000)), pendente});
    // the route import moves its own pointer
    if (Recurso.compare(QStringLiteral("obterRotas"), Qt::CaseInsensitive) != 0)
        db.Execute(QStringLiteral("UPDATE vorna_mat.integracao_recurso SET ponteiro_integracao = $1"
                                  " WHERE id_integracao_recurso = $2"),
                   {agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), recurso});
}

// ---------------------------------------------------------------- operation skeleton

void TF_IntegracaoMonitoramentoViagens::VerificaRecurso(qint64 AIdAPI, const QString &ARecurso,
                                                        const QString &recursoFalha) {
    // Looks up the resource and throws at the first problem, so an operation that gets past this
    // call has a row with login and address to read. The parameter recursoFalha is the name the
    // failure is logged under, which may differ from the resource looked up.
    AbreRecurso(AIdAPI, ARecurso);
    const data::TQuery &r = Q_ParametrosIntegracao;
    QString identificador, mensagem;
    // An unregistered resource also ends in this branch, because Nulo is true without a row. The
    // name comparison that follows therefore always has a row to read.
    if (Nulo(r, QStringLiteral("usuario")) || Nulo(r, QStringLiteral("senha"))) {
        identificador = QStringLiteral("Autenticação Pendente");
        mensagem = kLoginNaoParametrizado;
    } else if (r.FieldByName(QStringLiteral("nome_recurso")).AsString() != ARecurso.toUpper()) {
        identificador = QStringLiteral("Recurso Pendente");
        mensagem = RecursoNaoParametrizado(ARecurso, AIdAPI);
    } else {
        return;
    }
    vStatusCode = 999;
    vRecurso = recursoFalha;
    // Nothing was sent, so the text of an earlier request must not end up in the pending row.
    vJsonEnvio.clear();
    vIdentificador = identificador;
    exibirLog(mensagem, clRed);
    Interrompe();
}

// Joins the credentials gathered by Autenticacao, those held by the client and the current token.
// The masking in exibirLog, Motivo and the log rows depends on this list, so a new kind of
// credential has to be added to one of its sources.
QStringList TF_IntegracaoMonitoramentoViagens::Segredos() const {
    QStringList s = segredos_ + restClient.Segredos();
    if (!accessToken.isEmpty()) s << accessToken;
    return s;
}

QString TF_IntegracaoMonitoramentoViagens::CausaDoStatus() const {
    const int s = restResponse.StatusCode;
    // Empty means that the status explains nothing: either no reply came (0) or the status is a
    // success. Callers use that to fall back to another cause.
    if (s == 0 || (s >= 200 && s <= 299)) return {};
    return restResponse.Causa.isEmpty() ? QStringLiteral("HTTP %1").arg(s) : restResponse.Causa;
}

int TF_IntegracaoMonitoramentoViagens::StatusDaFalha() const {
    const int s = restResponse.StatusCode;
    // A 2xx reply can still be a failure, for example an unreadable body with status 200. Passing
    // 200 on would class the row as concluded, so it becomes 999. Other codes pass unchanged, 0
    // included.
    return s >= 200 && s <= 299 ? 999 : s;
}

// Joins cause and reply into one line, such as "HTTP 500: erro interno", and drops the colon when
// either part is missing. A recorded cause goes before the one derived from the status.
QString TF_IntegracaoMonitoramentoViagens::Motivo() const {
    QString causa = causaFalha_;
    if (causa.isEmpty()) causa = CausaDoStatus();
    // Masked before it is shortened: a secret cut in two at character 500 would no longer match
    // its masked form and would stay readable.
    QString corpo = net::Mascara(restResponse.Content, Segredos()).simplified();
    if (corpo.size() > 500) corpo = corpo.left(500) + "...";
    if (causa.isEmpty()) return corpo;
    return corpo.isEmpty() ? causa : causa + ": " + corpo;
}

// Accepts a reply only if it is a JSON object and carries no error of the service, so a refusal
// sent with status 200 is a failure too. The cause is stored before the exception goes on, because
// the operations drop the exception and later build their message with Motivo.
QJsonObject TF_IntegracaoMonitoramentoViagens::LeResposta() {
    try {
        const QJsonObject o = net::LeObjetoJson(restResponse.Content.toUtf8());
        const QString erro = net::ErroDaResposta(o);
        if (!erro.isEmpty())
            throw net::RespostaIlegivel(QStringLiteral("o serviço respondeu com erro: %1").arg(erro));
        return o;
    } catch (const net::EHttpError &e) {
        // a refusal's status says more than its unreadable body
        causaFalha_ = CausaDoStatus().isEmpty() ? net::Causa(e, Segredos()) : CausaDoStatus();
        throw;
    }
}

void TF_IntegracaoMonitoramentoViagens::NotaFalha(const std::exception &e) {
    // The first cause wins, as it is closest to the origin. An abort adds none, since it only ends
    // an operation whose failure has already been recorded.
    if (!causaFalha_.isEmpty() || dynamic_cast<const data::EAbort *>(&e)) return;
    causaFalha_ = CausaDoStatus().isEmpty() ? net::Causa(e, Segredos()) : CausaDoStatus();
}

// Sends one request and leaves the reply in restResponse; the caller judges status and content. On
// failure the cause is kept in causaFalha_ and the exception goes on, so a caller may drop it and
// still report the reason through Motivo.
void TF_IntegracaoMonitoramentoViagens::EnviaPedido(const QString &endereco, const QByteArray &metodo,
                                                    const QString &corpo) {
    causaFalha_.clear();
    restClient.ResetToDefaults();
    restClient.BaseURL = endereco;
    restRequest.ResetToDefaults();
    restResponse.ResetToDefaults();
    // Must not survive from an earlier request, because ExecutaBotao would write it to this one's
    // pending row.
    respostaServidor_.clear();
    // the installation's application code of the Trafegus requests
    if (Layout() == "T")
        restClient.Cabecalhos << qMakePair(QByteArray("X-App-Trafegus"), qgetenv("ERP_TRAFEGUS_APP").trimmed());
    restRequest.Method = metodo;
    // An empty body is sent as an empty JSON object, and this holds for GET as well.
    restRequest.CorpoJson(corpo.isEmpty() ? QStringLiteral("{}") : corpo);
    try {
        monitoramento::Executa(restClient, restRequest, restResponse);
    } catch (const monitoramento::EFalhaServidor &e) {
        // The body of a server failure travels in the exception, so it is copied here, masked,
        // before the exception goes on. This handler stands before the general one because
        // handlers are tried in order.
        respostaServidor_ = net::Mascara(e.corpo(), Segredos());
        causaFalha_ = QStringLiteral("HTTP %1").arg(e.status());
        throw;
    } catch (const std::exception &e) {
        causaFalha_ = net::Causa(e, Segredos());
        throw;
    }
}

// Common end of an operation that failed. It fills the fields ExecutaBotao logs from and throws,
// so it doesn't return. The status comes from restResponse, so no other request may run between
// the failure and this call.
void TF_IntegracaoMonitoramentoViagens::FalhaOperacao(const QString &recursoFalha, const QString &envio,
                                                      const QString &identificador, const QString &mensagem) {
    vStatusCode = StatusDaFalha();
    vRecurso = recursoFalha;
    vJsonEnvio = envio;
    vIdentificador = identificador;
    exibirLog(mensagem, clRed);
    Interrompe();
}

// Puts the route of the manifest's current row into the address: viagens/:idRoute/liberar with
// route 45 becomes viagens/45/liberar. Without a loaded manifest the route is 0. The resource must
// have been looked up before, since the address is read from that row, and an address without the
// mark is returned unchanged.
QString TF_IntegracaoMonitoramentoViagens::EnderecoRota() const {
    QString endereco = Q_ParametrosIntegracao.FieldByName(QStringLiteral("recurso")).AsString();
    const QString rota = Q_Romaneio.Active() && !Q_Romaneio.IsEmpty()
                             ? Q_Romaneio.FieldByName(QStringLiteral("rota_monitoramento_id")).AsString()
                             : QStringLiteral("0");
    return endereco.replace(QStringLiteral(":idRoute"), rota);
}

void TF_IntegracaoMonitoramentoViagens::GravaStatusMonitoramento(int status) {
    // Stored as text because the column also holds letters. PathFind moves through 1 (loading
    // confirmed), 2 (release requested) and 3 (released), and goes back to 0 when a release is
    // reverted. The next ValidaParametrizacao decides from this number which actions are allowed.
    Base().Execute(QStringLiteral("UPDATE vorna_ven.romaneio SET status_monitoramento = $1 WHERE sequencial_romaneio = $2"),
                   {QString::number(status), vSequencialRomaneio});
}

// ---------------------------------------------------------------- PathFind

bool TF_IntegracaoMonitoramentoViagens::ConfirmarCarregamento(qint64 AIdAPI, const QString &ARecurso) {
    // Sends the manifest's points of interest and moves it to state 1. It returns only true: every
    // failure leaves through VerificaRecurso or FalhaOperacao, which throw.
    exibirLog(QStringLiteral("Enviando Carregamento dos Pedidos"), clBlack);
    const QString recursoFalha = QStringLiteral("confirmarCarregamento");
    VerificaRecurso(AIdAPI, ARecurso, recursoFalha);
    // the route of the first point of interest with the points of every route
    data::TQuery &pois = Q_ValidaRotaMonitoramentoPOI;
    // Normally still open from the validation, in which case the same rows are used again.
    if (!pois.Active()) {
        pois.ParamByName(QStringLiteral("sequencial_romaneio")).SetValue(vSequencialRomaneio);
        pois.Open();
    }
    // The position is unknown at this point, and the route below must come from the first row. The
    // query is rewound again after the loop for the next reader.
    pois.First();
    auto lista = integracoes::JsonOrdenado::Lista();
    const QString rota = pois.IsEmpty() ? QString() : pois.FieldByName(QStringLiteral("rota_monitoramento_id")).AsString();
    for (; !pois.Eof(); pois.Next())
        lista.Append(integracoes::JsonOrdenado::Texto(pois.FieldByName(QStringLiteral("rota_monitoramento_poi")).AsString()));
    pois.First();
    // The service gets a list with one object. Two rows of route 45 with points A and B give
    // [{"idRoute":"45","pois":["A","B"]}].
    const QString corpo = QStringLiteral("[%1]").arg(
        integracoes::JsonOrdenado::Objeto().Add(QStringLiteral("idRoute"), rota).Add(QStringLiteral("pois"), lista).ToString());
    const QString recurso = Q_ParametrosIntegracao.FieldByName(QStringLiteral("recurso")).AsString();
    // Becomes true only after the state and the log row are written. An exception from the request
    // or the reply is dropped by the handler because its cause is already in causaFalha_, and
    // FalhaOperacao then reports it.
    bool ok = false;
    try {
        EnviaPedido(recurso, "POST", corpo);
        LeResposta();
        // Only 200 confirms the loading. Another success such as 204 leaves ok false and is logged
        // as 999.
        if (restResponse.StatusCode == 200) {
            vStatusCode = restResponse.StatusCode;
            GravaStatusMonitoramento(1);
            RegistrarLogIntegracao(ARecurso, 0, AIdAPI, restResponse.StatusCode, QString::number(vSequencialRomaneio),
                                   corpo, restResponse.Content, QStringLiteral("Confirmação de Careregamento Concluído"));
            ok = true;
        }
    } catch (const data::Exception &) {
    }
    if (!ok)
        FalhaOperacao(recursoFalha, corpo, QStringLiteral("Confirmação de Careregamento Pendente"),
                      QStringLiteral("Atenção! Falha na Confirmação do Carregamento de Pedidos - ") + Motivo() +
                          QStringLiteral(", verique no console de integração"));
    exibirLog(QStringLiteral("Carregamento de Pedidos confirmado"), clGreen);
    return true;
}

bool TF_IntegracaoMonitoramentoViagens::LiberarViagem(qint64 AIdAPI, const QString &ARecurso) {
    // Asks for the release of the trip, which the monitoring system completes later. Success
    // therefore leads to state 2, not 3, and the closing message sends the user to Resolve.
    exibirLog(QStringLiteral("Enviando Liberação de Viagem"), clBlack);
    const QString recursoFalha = QStringLiteral("liberarViagem");
    VerificaRecurso(AIdAPI, ARecurso, recursoFalha);
    const QString endereco = EnderecoRota();
    bool ok = false;
    try {
        EnviaPedido(endereco, "POST", QStringLiteral("{}"));
        LeResposta();
        // 202 means accepted but not finished, and it is the only answer that counts here; a plain
        // 200 is treated as a failure.
        if (restResponse.StatusCode == 202) {
            vStatusCode = restResponse.StatusCode;
            GravaStatusMonitoramento(2);
            // The request has an empty body, so the address, which carries the route, is logged as
            // the text sent.
            RegistrarLogIntegracao(ARecurso, 0, AIdAPI, restResponse.StatusCode, QString::number(vSequencialRomaneio),
                                   endereco, restResponse.Content, QStringLiteral("Liberação de Viagem Concluído"));
            ok = true;
        }
    } catch (const data::Exception &) {
    }
    if (!ok)
        FalhaOperacao(recursoFalha, QStringLiteral("Apenas url: ") + endereco,
                      QStringLiteral("Liberação de Viagem Pendente"),
                      QStringLiteral("Atenção! Falha na Liberação da Viagem - ") + Motivo());
    exibirLog(QStringLiteral("Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi "
                             "Liberada pelo sistema de monitoramento"),
              clHighlight);
    return true;
}

bool TF_IntegracaoMonitoramentoViagens::ConsultarLiberacaoViagem(qint64 AIdAPI, const QString &ARecurso) {
    // Asks whether a requested release has finished. There are three outcomes: finished, still
    // pending, which is no failure and writes nothing, and failed, which throws. A pending trip
    // stays in state 2, so the next Resolve asks again.
    exibirLog(QStringLiteral("Consultando Liberação de Viagem"), clBlack);
    const QString recursoFalha = QStringLiteral("ConsultarLiberacaoViagem");
    VerificaRecurso(AIdAPI, ARecurso, recursoFalha);
    const QString endereco = EnderecoRota();
    bool ok = false, concluida = false;
    try {
        EnviaPedido(endereco, "GET", QStringLiteral("{}"));
        const QJsonObject objeto = LeResposta();
        if (!objeto.contains(QStringLiteral("status")))
            causaFalha_ = QStringLiteral("resposta ilegível: campo \"status\" ausente");
        else {
            // A readable status is enough for success, whatever its value; only DONE moves the
            // trip to state 3.
            ok = true;
            if (TextoDoPar(objeto.value(QStringLiteral("status"))) == "DONE") {
                vStatusCode = restResponse.StatusCode;
                GravaStatusMonitoramento(3);
                RegistrarLogIntegracao(ARecurso, 0, AIdAPI, restResponse.StatusCode,
                                       QString::number(vSequencialRomaneio), endereco, restResponse.Content,
                                       QStringLiteral("Processo de Liberação de Viagem Concluído"));
                concluida = true;
            }
        }
    } catch (const data::Exception &) {
        // ok was already true when the state and the log row were being written, so a database
        // failure there has to take it back.
        ok = false;
    }
    if (!ok)
        FalhaOperacao(recursoFalha, QStringLiteral("Apenas url: ") + endereco,
                      QStringLiteral("Processo de Liberação de Viagem Pendente"),
                      QStringLiteral("Atenção! Falha na Liberação da Viagem - ") + Motivo());
    if (concluida) exibirLog(QStringLiteral("Processo de Liberação de Viagem Concluído"), clGreen);
    else exibirLog(QStringLiteral("Processo de Liberação Viagem pendente no Pathfind"), clHighlight);
    return true;
}

bool TF_IntegracaoMonitoramentoViagens::ReverterLiberacaoViagem(qint64 AIdAPI, const QString &ARecurso) {
    // Handles failure differently from the other PathFind operations: it shows the message and
    // returns false instead of throwing, so ExecutaBotao writes no pending row for it. Only the
    // resource check still throws.
    exibirLog(QStringLiteral("Cancelando Liberação de Viagem"), clBlack);
    VerificaRecurso(AIdAPI, ARecurso, ARecurso);
    const QString endereco = EnderecoRota();
    QString status;
    try {
        EnviaPedido(endereco, "POST", QStringLiteral("{}"));
        const QJsonObject objeto = LeResposta();
        if (!objeto.contains(QStringLiteral("status"))) {
            causaFalha_ = QStringLiteral("resposta ilegível: campo \"status\" ausente");
            // Thrown to reach the handler below, so that a missing field ends with the same
            // message as a failed request.
            throw data::Exception(causaFalha_);
        }
        status = TextoDoPar(objeto.value(QStringLiteral("status")));
        if (status == "REVERTED") {
            vStatusCode = restResponse.StatusCode;
            // Back to state 0, from which the validation accepts Envia again and refuses Resolve.
            GravaStatusMonitoramento(0);
            RegistrarLogIntegracao(ARecurso, 0, AIdAPI, restResponse.StatusCode, QString::number(vSequencialRomaneio),
                                   endereco, restResponse.Content,
                                   QStringLiteral("Processo de Cancelamento da Liberação de Viagem Concluído"));
        }
    } catch (const data::Exception &) {
        exibirLog(QStringLiteral("Atenção! Falha no Cancelamento da Liberação da Viagem - ") + Motivo(), clRed);
        return false;
    }
    // A readable answer other than REVERTED leaves the stored state alone and shows the service's
    // reply. The method still returns true, so its result doesn't tell whether the trip was
    // cancelled.
    if (status == "REVERTED") exibirLog(QStringLiteral("Liberação de Viagem Cancelada"), clGreen);
    else
        exibirLog(QStringLiteral("statuscode: %1 error: %2").arg(restResponse.StatusCode).arg(restResponse.Content),
                  clRed);
    return true;
}

// ---------------------------------------------------------------- buttons

void TF_IntegracaoMonitoramentoViagens::ExecutaBotao(const QString &acao, Despacho despacho, bool classifica,
                                                     bool com404, bool vermelho) {
    // Has to be set before the dispatcher runs, because ValidaParametrizacao compares this text to
    // decide which states to refuse. The fields are emptied so that a failure can't be logged with
    // the data of an earlier action.
    actionButton = acao;
    vRecurso.clear();
    vJsonEnvio.clear();
    vJsonRetorno.clear();
    vIdentificador.clear();
    // an earlier action's failure does not stop this one
    vErro = false;
    respostaServidor_.clear();
    causaFalha_.clear();
    try {
        QString result;
        (this->*despacho)(Layout(), result, vIdApi);
    } catch (const data::Exception &e) {
        // An abort means that the failure has already been shown and recorded, so its own message
        // is dropped. The log row then takes the server's reply or the cause instead.
        const bool interrompida = dynamic_cast<const data::EAbort *>(&e) != nullptr;
        vJsonRetorno = interrompida ? QString() : e.Message();
        // Replaces the message with advice based on the last HTTP status. com404 tells whether 404
        // is taken for a wrong address: with it off, a 404 keeps the message of the exception.
        if (classifica) {
            const int s = restResponse.StatusCode;
            if ((com404 && s == 404) || s == 400)
                vJsonRetorno = QStringLiteral("Falha de Comunicação, verifique a URL no Cadastro de API");
            else if (s == 403)
                vJsonRetorno = QStringLiteral("Falha de Comunicação, verifique as regras de Acesso a Internet");
            else if (s == 401)
                vJsonRetorno = QStringLiteral("Acesso não Autorizado, verifique as Credenciais no Cadastro de API");
        }
        exibirLog(vJsonRetorno, vermelho ? clRed : clBlack);
        // the send logs on its failure's resource, the others on the one last looked up
        QString recurso = vRecurso;
        if (acao != "Envia")
            recurso = Q_ParametrosIntegracao.Active() && !Q_ParametrosIntegracao.IsEmpty()
                          ? Q_ParametrosIntegracao.FieldByName(QStringLiteral("nome_recurso")).AsString()
                          : QString();
        // a server's failure keeps its reply for the pending row; any other
        // failure of a request, its cause and the reply
        const QString retorno = !vJsonRetorno.isEmpty()      ? vJsonRetorno
                                : !respostaServidor_.isEmpty() ? respostaServidor_
                                : causaFalha_.isEmpty()      ? QString()
                                                             : Motivo();
        // The row gets the status set where the failure occurred, such as 999 for a refused
        // resource. If no resource name is left, RegistrarLogIntegracao writes nothing.
        RegistrarLogIntegracao(recurso, 0, vIdApi, vStatusCode, QString::number(vSequencialRomaneio), vJsonEnvio,
                               retorno, vIdentificador);
    }
}

void TF_IntegracaoMonitoramentoViagens::btn_EnviaClick(TObject *) {
    // The flags ask for advice by status, 404 included, and for a red message.
    ExecutaBotao(QStringLiteral("Envia"), &TF_IntegracaoMonitoramentoViagens::OperacaoEnvia, true, true, true);
}

void TF_IntegracaoMonitoramentoViagens::btnCorrigeClick(TObject *) {
    // No advice by status and no red text: the exception's own message is shown in black.
    ExecutaBotao(QStringLiteral("Resolve"), &TF_IntegracaoMonitoramentoViagens::OperacaoResolve, false, false, false);
}

void TF_IntegracaoMonitoramentoViagens::btnCancelaClick(TObject *) {
    // Asked before ExecutaBotao, so any answer but Yes leaves the state and the fields of the last
    // action untouched.
    if (MessageDlg(QStringLiteral("Atenção! Confirma o cancelamento?!"), mtConfirmation, mbYesNo) != mrYes) return;
    ExecutaBotao(QStringLiteral("Cancela"), &TF_IntegracaoMonitoramentoViagens::OperacaoCancela, false, false, false);
}

void TF_IntegracaoMonitoramentoViagens::btnEnviaCargaClick(TObject *) {
    // The action's text is compared as a whole, so "Envia Carga" is not "Envia": the state checks
    // for Envia don't apply, and a failure is logged under the last resource looked up. Changing
    // one of these texts changes both rules.
    ExecutaBotao(QStringLiteral("Envia Carga"), &TF_IntegracaoMonitoramentoViagens::OperacaoEnviaCarga, true, false,
                 true);
}

void TF_IntegracaoMonitoramentoViagens::btnEnviaPedidosClick(TObject *) {
    ExecutaBotao(QStringLiteral("Envia Pedido"), &TF_IntegracaoMonitoramentoViagens::OperacaoEnviaPedido, false, false,
                 false);
}

void TF_IntegracaoMonitoramentoViagens::btnProcessaRetornoClick(TObject *) {
    ExecutaBotao(QStringLiteral("Processa Retorno"), &TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorRetorno,
                 false, false, false);
}

void TF_IntegracaoMonitoramentoViagens::btnCancelaRotaClick(TObject *) {
    ExecutaBotao(QStringLiteral("Cancela Rota"),
                 &TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorCancelaRotas, false, false, false);
}

// ---------------------------------------------------------------- dispatchers

void TF_IntegracaoMonitoramentoViagens::OperacaoEnvia(const QString &, QString &, qint64 AIdAPI) {
    // Reset for each send, so that a value left by an earlier action doesn't carry over.
    vViagemFaturada = false;
    vErro = false;
    const QString layout = Layout();
    // A refused check has shown its messages and returns normally, so ExecutaBotao writes no log
    // row for it. vErro is tested next to the result because a step may report a failure through
    // either.
    if (!ValidaParametrizacao(AIdAPI, layout) || vErro) return;
    if (!Autenticacao(AIdAPI, QStringLiteral("Authenticate")) || vErro) return;
    if (layout == "P") {
        exibirLog(QStringLiteral("Integração Monitoramento de Viagens.."), clBlack);
        // The loading must be confirmed before the release is requested. If the release fails,
        // state 1 is already stored, so the user continues with Resolve, which requests only the
        // release.
        if (ConfirmarCarregamento(AIdAPI, QStringLiteral("confirmarCarregamento")))
            LiberarViagem(AIdAPI, QStringLiteral("consultarliberacaoViagem"));
    } else if (layout == "T") {
        // Each step runs only if the one before returned true and left vErro clear, so a trip
        // isn't inserted until all the lookups have passed.
        if (!BuscarVeiculoTrafegus(AIdAPI, QStringLiteral("BuscarVeiculo")) || vErro) return;
        if (!BuscarMotorista(AIdAPI, QStringLiteral("BuscarMotorista")) || vErro) return;
        // The helper's lookup depends on the manifest: a closed or empty query, or a flag other
        // than 1, skips that step without failing the send.
        const bool ajudante = Q_BuscaAjudanteRomaneio.Active() && !Q_BuscaAjudanteRomaneio.IsEmpty() &&
                              Q_BuscaAjudanteRomaneio.FieldByName(QStringLiteral("possui_entregador")).AsInteger() == 1;
        if (ajudante && (!BuscarAjudante(AIdAPI, QStringLiteral("BuscarAjudante")) || vErro)) return;
        if (!BuscarTransportador(AIdAPI, QStringLiteral("BuscarTransportador")) || vErro) return;
        if (!InserirViagem(AIdAPI, QStringLiteral("InserirViagem")) || vErro) return;
        AtualizarViagem(AIdAPI, QStringLiteral("AtualizarViagem"));
    } else if (layout == "X") {
        EnviaRavex(AIdAPI);
    }
}

void TF_IntegracaoMonitoramentoViagens::OperacaoEnviaCarga(const QString &, QString &, qint64 AIdAPI) {
    // The short circuit keeps a refused action from requesting a token.
    if (!ValidaParametrizacao(AIdAPI, Layout()) || !Autenticacao(AIdAPI, QStringLiteral("Authenticate"))) return;
    EnviaCargaRavex(AIdAPI);
}

void TF_IntegracaoMonitoramentoViagens::OperacaoEnviaPedido(const QString &, QString &, qint64 AIdAPI) {
    if (!ValidaParametrizacao(AIdAPI, Layout()) || !Autenticacao(AIdAPI, QStringLiteral("Authenticate"))) return;
    EnviaPedidosRavex(AIdAPI);
}

void TF_IntegracaoMonitoramentoViagens::OperacaoCancela(const QString &, QString &, qint64 AIdAPI) {
    const QString layout = Layout();
    if (!ValidaParametrizacao(AIdAPI, layout) || !Autenticacao(AIdAPI, QStringLiteral("Authenticate"))) return;
    if (layout == "P") {
        ReverterLiberacaoViagem(AIdAPI, QStringLiteral("reverterliberacaoViagem"));
    } else if (layout == "T") {
        const int status = StatusRomaneio();
        // State 3 was already refused by the validation. In state 0 no trip has been sent, so
        // nothing is requested and the action ends without a message from here.
        if (status == 1 || status == 2) CancelarViagem(AIdAPI, QStringLiteral("cancelarViagem"));
    } else if (layout == "X") {
        cancelarViagemFaturada(AIdAPI, QStringLiteral("cancelarViagemFaturada"));
    }
}

void TF_IntegracaoMonitoramentoViagens::OperacaoResolve(const QString &, QString &, qint64 AIdAPI) {
    const QString layout = Layout();
    if (!ValidaParametrizacao(AIdAPI, layout) || !Autenticacao(AIdAPI, QStringLiteral("Authenticate"))) return;
    // the state the validation read: one click moves the trip one step
    const int status = StatusRomaneio();
    if (layout == "P") {
        // After an Envia whose release failed, the first Resolve goes from 1 to 2 and a later one
        // from 2 to 3 once the service answers DONE. States 0 and 3 never get here, as the
        // validation refuses them.
        if (status == 1) LiberarViagem(AIdAPI, QStringLiteral("liberarViagem"));
        else if (status == 2) ConsultarLiberacaoViagem(AIdAPI, QStringLiteral("consultaliberacaoViagem"));
    } else if (layout == "T") {
        // Only a trip still in state 1 is taken further; in state 2 the click ends without a
        // request.
        if (status == 1) AtualizarViagem(AIdAPI, QStringLiteral("AtualizarViagem"));
    }
}

void TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorRetorno(const QString &, QString &, qint64 AIdAPI) {
    if (!ValidaParametrizacao(AIdAPI, Layout()) || !Autenticacao(AIdAPI, QStringLiteral("Authenticate"))) return;
    // The name has an effect beyond the lookup: RegistrarLogIntegracao recognises obterRotas,
    // ignoring case, and leaves that resource's pointer alone.
    obterRotas(AIdAPI, QStringLiteral("obterRotas"));
}

void TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorCancelaRotas(const QString &, QString &, qint64 AIdAPI) {
    if (!ValidaParametrizacao(AIdAPI, Layout()) || !Autenticacao(AIdAPI, QStringLiteral("Authenticate"))) return;
    cancelarRota(AIdAPI, QStringLiteral("cancelarRota"));
}

void TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorCancelaPedidos(const QString &, QString &, qint64) {}
