// TF_IntegracaoMonitoramentoViagens, "Integração Monitoramento de Viagens":
// sends one load manifest to the trip-monitoring service of the company's
// layout (VORNA_VEN.PARAMETROS.LAYOUT_INTEGRACAO: 'P' PathFind, 'T'
// Trafegus, 'X' Ravex). Each button runs one dispatch: the settings and the
// manifest's monitoring state are checked, the credentials prepared (HTTP
// Basic for Trafegus, a bearer token kept 120 minutes for PathFind and
// Ravex), then the operations of the layout run, one request to one
// resource of the integration registry each, every request logged. A failed
// action leaves a pending log row. Progress goes to the screen's box, or to
// the e-document manager's log while that screen is visible.
#pragma once

#include "integrations/registry/JsonOrdenado.h"
#include "integrations/tripmonitor/ClienteRest.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

#include <QDateTime>
#include <QJsonObject>

#include <functional>

namespace monitoramento {

// Where a progress line goes instead of the screen's box: true when it took
// the line (the e-document manager registers its log while it is visible).
using TDestinoLog = std::function<bool(const QString &texto, ui::TColor cor)>;
bool RegistraDestinoLog(TDestinoLog destino);

// The stop of an action whose operation has already shown its message: the
// button handler writes an empty line and the pending row.
class EInterrompida : public data::EAbort {};
[[noreturn]] void Interrompe();

} // namespace monitoramento

class TF_IntegracaoMonitoramentoViagens : public ui::TForm {
    UI_CLASS(TF_IntegracaoMonitoramentoViagens, ui::TForm)
public:
    explicit TF_IntegracaoMonitoramentoViagens(ui::TComponent *AOwner);
    ~TF_IntegracaoMonitoramentoViagens() override;

    // ---- screen
    ui::TPanel *pnlRomaneio, *pnlOperacoes;
    ui::TLabel *lblRomaneio, *lblTransportador, *lblPlaca, *lblOperacoes;
    ui::TDBText *dbRomaneio, *dbCodTransportador, *dbTransportador, *dbPlaca;
    ui::TGroupBox *gbProgresso;
    ui::TRichEdit *memoRetorno;
    ui::TButton *btn_Envia, *btnCorrige, *btnCancela;
    ui::TButton *btnEnviaCarga, *btnEnviaPedidos, *btnProcessaRetorno, *btnCancelaRota;

    // ---- REST
    monitoramento::TRestClient restClient;
    monitoramento::TRestRequest restRequest;
    monitoramento::TRestResponse restResponse;

    // ---- data
    data::TQuery Q_Parametros, Q_ParametrosIntegracao, Q_ValidaToken, Q_Romaneio, Q_ValidaStatusRomaneio,
        Q_BuscaAjudanteRomaneio, Q_ValidaRotaIdRomaneio, Q_ValidaRotaMonitoramentoPOI;
    data::TDataSource DS_Romaneio;

    // ---- state
    qint64 vCodigoEmpresa = 0;
    qint64 vSequencialRomaneio = 0;
    qint64 vIdApi = 0;
    QString vForm;
    QString actionButton;
    int vStatusCode = 0;
    QString vRecurso, vJsonEnvio, vJsonRetorno, vIdentificador, vMsgRetorno;
    bool vErro = false;
    bool vViagemFaturada = false;
    bool vExisteTransportadora = false;
    QString vIdRota;
    qint64 vidRetornoRoteirizador = 0;
    qint64 vSequencialPedido = 0, vCodigoCliente = 0, vSequencialTipoCliente = 0, vSequencialProduto = 0,
           vSequencialItemPedido = 0, vSequencialNota = 0, vSequencialItemNota = 0;
    QString accessToken;

    // The workstation's clock (the token's validity, the log rows).
    std::function<QDateTime()> Agora = [] { return QDateTime::currentDateTime(); };

    // ---- start
    void FormShow(ui::TObject *Sender);
    void CarregaDadosRomaneio(qint64 SequencialRomaneio, qint64 CodigoEmpresa);
    // The company's layout letter (upper case; empty when none).
    QString Layout() const;

    // ---- checks and credentials
    bool ValidaParametrizacao(qint64 AIdAPI, const QString &AIntegracao);
    bool Autenticacao(qint64 AIdAPI, const QString &ARecurso);
    // Raises the message of an HTTP client error (400 to 499).
    void ValidaStatusRetorno(int status);
    qint64 Sequence(const QString &ANome_Sequence);
    void exibirLog(const QString &texto, ui::TColor cor);
    void memoRetornoPropertiesChange(ui::TObject *Sender);

    // ---- log rows and replies
    // Tipo: 0 inclusion, 1 change, 2 query, 3 removal, 4 patch.
    void RegistrarLogIntegracao(const QString &Recurso, int Tipo, qint64 AIdAPI, int StatusCode, const QString &Chave,
                                const QString &JsonEnvio, const QString &JsonRetorno, const QString &Identificador);
    static QString getCamposJsonString(const QString &Json, const QString &Nome);
    // Reopens Q_ParametrosIntegracao on the resource of the API.
    void AbreRecurso(qint64 AIdAPI, const QString &ARecurso);

    // ---- buttons
    void btn_EnviaClick(ui::TObject *Sender);
    void btnCorrigeClick(ui::TObject *Sender);
    void btnCancelaClick(ui::TObject *Sender);
    void btnEnviaCargaClick(ui::TObject *Sender);
    void btnEnviaPedidosClick(ui::TObject *Sender);
    void btnProcessaRetornoClick(ui::TObject *Sender);
    void btnCancelaRotaClick(ui::TObject *Sender);

    // ---- dispatchers (AIntegracao and result unused: the layout is read from Q_Parametros)
    void OperacaoEnvia(const QString &AIntegracao, QString &result, qint64 AIdAPI);
    void OperacaoEnviaCarga(const QString &AIntegracao, QString &result, qint64 AIdAPI);
    void OperacaoEnviaPedido(const QString &AIntegracao, QString &result, qint64 AIdAPI);
    void OperacaoCancela(const QString &AIntegracao, QString &result, qint64 AIdAPI);
    void OperacaoResolve(const QString &AIntegracao, QString &result, qint64 AIdAPI);
    void OperacaoRoteirizadorRetorno(const QString &AIntegracao, QString &result, qint64 AIdAPI);
    void OperacaoRoteirizadorCancelaRotas(const QString &AIntegracao, QString &result, qint64 AIdAPI);
    void OperacaoRoteirizadorCancelaPedidos(const QString &AIntegracao, QString &result, qint64 AIdAPI);

    // ---- PathFind
    bool ConfirmarCarregamento(qint64 AIdAPI, const QString &ARecurso);
    bool LiberarViagem(qint64 AIdAPI, const QString &ARecurso);
    bool ConsultarLiberacaoViagem(qint64 AIdAPI, const QString &ARecurso);
    // The release undone ("REVERTED": state 0); any other answer or a failure
    // is shown and the action goes on.
    bool ReverterLiberacaoViagem(qint64 AIdAPI, const QString &ARecurso);

    // ---- Trafegus registrations (the lookups' "not found" follow-up) and
    // the updates no action calls; the trip document and its queries
    bool EnviarVeiculoTrafegus(qint64 AIdAPI, const QString &ARecurso);
    bool EnviarMotorista(qint64 AIdAPI, const QString &ARecurso);
    bool EnviarAjudante(qint64 AIdAPI, const QString &ARecurso);
    bool EnviarTransportador(qint64 AIdAPI, const QString &ARecurso);
    bool AtualizarMotorista(qint64 AIdAPI, const QString &ARecurso);
    bool AtualizarAjudante(qint64 AIdAPI, const QString &ARecurso);
    bool AtualizarVeiculo(qint64 AIdAPI, const QString &ARecurso);
    data::TQuery Q_InserirViagemTrafegus, Q_VeiculoTrafegus, Q_MotoristaTrafegus, Q_OrigemEmpresaTrafegus,
        Q_LocalEntregaTrafegus, Q_ConhecimentosTrafegus, Q_NFeConhecimentosTrafegus, Q_ClienteUltimaEntregaTrafegus,
        Q_ConhecimentoUltimaEntregaTrafegus;
    // The trip document of the manifest (its nine queries reopened), indented
    // by two blanks; the forecasts from Agora().
    QString DocumentoViagemTrafegus();

    // ---- operations of the other services' steps: the Trafegus lookups,
    // trip insert, effectuation and cancellation; the Ravex cancellations
    // and route import
    bool BuscarVeiculoTrafegus(qint64 AIdAPI, const QString &ARecurso);
    bool BuscarMotorista(qint64 AIdAPI, const QString &ARecurso);
    bool BuscarAjudante(qint64 AIdAPI, const QString &ARecurso);
    bool BuscarTransportador(qint64 AIdAPI, const QString &ARecurso);
    bool InserirViagem(qint64 AIdAPI, const QString &ARecurso);
    bool AtualizarViagem(qint64 AIdAPI, const QString &ARecurso);
    bool CancelarViagem(qint64 AIdAPI, const QString &ARecurso);
    bool cancelarViagemFaturada(qint64 AIdAPI, const QString &ARecurso);
    bool cancelarRota(qint64 AIdAPI, const QString &ARecurso);
    // ---- Ravex route import ("Processa Retorno"): the routes of the window
    // that starts at the resource's pointer, each a new load manifest of the
    // company with the orders it carries that pass the three checks. A route
    // is stored whole or not at all; a route whose vehicle is not registered
    // leaves an inconsistency row and ends the import (silent abort), as a
    // failed request does; false when an order of a route failed a check.
    bool obterRotas(qint64 AIdAPI, const QString &ARecurso);
    // The orders of the route vIdRota linked to the manifest vSequencialRomaneio
    // (false: one failed a check, the route's work rolled back).
    bool obterItensRota(qint64 AIdAPI, const QString &ARecurso, const QString &APlaca, qint64 idRetornoRoterizador);
    // The active equipment of a plate (hyphens and blanks ignored); none: the
    // inconsistency row of the manifest, the red line and a silent abort.
    qint64 BuscarVeiculoPlaca(const QString &placa, qint64 empresa, qint64 romaneio);
    // True when the order fails the check: not of the company, already on a
    // manifest, cancelled ('C' or 'R'). The first locks the order's row.
    bool PedidoDaEmpresa(qint64 empresa, qint64 pedido);
    bool PedidoEmRomaneio(qint64 empresa, qint64 pedido);
    bool PedidoCancelado(qint64 empresa, qint64 pedido);
    // ---- Ravex billed trip: the trip, its deliveries, invoices and items.
    // A failed request is reported (failure fields, red line, vErro where it
    // stops the next stage) and gives false; only the registry checks of the
    // invoice operations stop the action.
    data::TQuery Q_ViagemFaturada, Q_Entregas, Q_NotasFiscais, Q_ItensNotasFiscais;
    bool localizarViagemFaturadaIdentificador(qint64 AIdAPI, const QString &ARecurso);
    bool enviarViagemFaturada(qint64 AIdAPI, const QString &ARecurso);
    bool localizarEntrega(qint64 AIdAPI, const QString &ARecurso);
    bool enviarEntrega(qint64 AIdAPI, const QString &ARecurso);
    bool enviarNotasFiscais(qint64 AIdAPI, const QString &ARecurso);
    bool enviarItensNotasFiscais(qint64 AIdAPI, const QString &ARecurso);
    // Opens the Ravex data queries of a process, layout 'X' only
    // ("MonitoramentoRavex": the manifest's trip, deliveries and invoices;
    // "EnviaPedidoRavex": the order vSequencialPedido and its client).
    void openQuerys(const QString &vProcesso);
    // ---- Ravex orders and their master data ("Envia Pedidos"). The sends
    // stop the action on a failed registry check; the state and city
    // lookups go on after one (vErro) and report a failed request by vErro.
    data::TQuery Q_Pedido, Q_ValidaClienteRavex, Q_ItemPedido, Q_Peso;
    bool enviarGrupoReferencia(qint64 AIdAPI, const QString &ARecurso);
    bool enviarPontoReferencia(qint64 AIdAPI, const QString &ARecurso);
    // The reference point of the client of order vSequencialPedido updated at
    // Ravex (PUT under its Ravex id); no action of the screen calls it.
    bool alterarPontoReferencia(qint64 AIdAPI, const QString &ARecurso);
    bool enviarProdutos(qint64 AIdAPI, const QString &ARecurso);
    bool enviarPedido(qint64 AIdAPI, const QString &ARecurso);
    bool enviarItensPedido(qint64 AIdAPI, const QString &ARecurso);
    bool ObterEstado(qint64 AIdAPI, const QString &ARecurso);
    bool ObterCidade(qint64 AIdAPI, const QString &ARecurso);
    // ---- Ravex fleet ("Envia Carga"): the equipment chosen in the routing
    // screen's vehicle list (its CODIGO), its fleet type and owner.
    qint64 vCodigoEquipamentoRoteirizacao = 0;
    data::TQuery Q_TipoVeiculo, Q_Veiculo;
    bool enviarTipoVeiculo(qint64 AIdAPI, const QString &ARecurso);
    bool localizarTransportadora(qint64 AIdAPI, const QString &ARecurso);
    bool enviarVeiculoRavex(qint64 AIdAPI, const QString &ARecurso);
    // The equipment vCodigoEquipamentoRoteirizacao updated at Ravex (PUT
    // under its own Ravex id, with its fleet type's); no action of the screen
    // calls it.
    bool alterarVeiculoRavex(qint64 AIdAPI, const QString &ARecurso);
    // ---- Ravex routing: the orders of the route vidRetornoRoteirizador cancelled.
    bool cancelarPedido(qint64 AIdAPI, const QString &ARecurso);
    // The Ravex steps of a send, a load send and an order send.
    void EnviaRavex(qint64 AIdAPI);
    void EnviaCargaRavex(qint64 AIdAPI);
    void EnviaPedidosRavex(qint64 AIdAPI);

private:
    // Trafegus: the statements of its queries (set once by the constructor),
    // the manifest's helper and trip queries opened, a document appended to
    // an address as one path segment (false: not digits, nothing sent; none
    // leaves the address as it is).
    void PreparaConsultasTrafegus();
    void AbreConsultasTrafegus();
    bool DocumentoNoEndereco(const QString &documento, QString &endereco) const;
    // A registration of the driver, the helper or the carrier, and an update.
    struct CadastroTrafegusDef {
        QString recurso, progresso, lista, codigo, sucesso, falha, chave;
        bool marcaErro, errosDoTopo;
    };
    bool CadastroTrafegus(qint64 AIdAPI, const QString &ARecurso, const CadastroTrafegusDef &c,
                          const integracoes::JsonOrdenado &registro);
    [[noreturn]] void FalhaCadastroTrafegus(const QString &recurso, const QString &corpo, const QString &identificador,
                                            const QString &mensagem, bool marcaFalha);
    struct AtualizacaoTrafegusDef {
        QString recurso, progresso, chaveEndereco, codigo;
        bool codigoNoTopo;
        QString chave, falha;
    };
    bool AtualizacaoTrafegus(qint64 AIdAPI, const QString &ARecurso, const AtualizacaoTrafegusDef &a,
                             const integracoes::JsonOrdenado &registro);
    QString EnderecoViagemTrafegus() const;
    // Called inside a lookup's handler: raises the caught error again.
    [[noreturn]] void FalhaBuscaTrafegus(const QString &recurso, const QString &envio, const QString &identificador,
                                         const QString &mensagem, bool marcaFalha);
    // A check that fails: the failure fields, the red line, vErro.
    void FalhaVerificacao(const QString &recurso, const QString &identificador, const QString &mensagem);
    // Steps 2 to 4 of an operation: the resource looked up, its login and its
    // name checked; a failure stops the action (silent abort).
    void VerificaRecurso(qint64 AIdAPI, const QString &ARecurso, const QString &recursoFalha);
    // Reset, address, method, JSON body ("{}" when none), send and read.
    void EnviaPedido(const QString &endereco, const QByteArray &metodo, const QString &corpo);
    // The failure of an operation: fields, red line, silent abort.
    [[noreturn]] void FalhaOperacao(const QString &recursoFalha, const QString &envio, const QString &identificador,
                                    const QString &mensagem);
    // The address of a release operation with ":idRoute" replaced.
    QString EnderecoRota() const;
    void GravaStatusMonitoramento(int status);
    // The button's common run and failure path.
    using Despacho = void (TF_IntegracaoMonitoramentoViagens::*)(const QString &, QString &, qint64);
    void ExecutaBotao(const QString &acao, Despacho despacho, bool classifica, bool com404, bool vermelho);
    // Steps 2 to 4 of an operation that goes on after a failed check: both
    // checks report, set vErro and make the result false.
    bool VerificaRecursoSemParar(qint64 AIdAPI, const QString &ARecurso, const QString &recursoFalha);
    // Ravex: the items of one invoice of the manifest; one request read as
    // Ravex answers; the failure of an operation (fields, red line, vErro
    // when asked; false).
    enum class RespostaRavex { Falha, Recusada, Sucesso };
    void AbreItensNotaRavex(qint64 idNotaFiscal);
    // A success whose reply lacks `lido` (a member the caller reads) is a failure.
    RespostaRavex PedidoRavex(const QString &endereco, const QByteArray &metodo, const QString &corpo,
                              const QString &lido = {});
    // A new token for the Ravex API in place of one the service refused (the
    // caller's resource row opened again); false when none came.
    bool RenovaTokenRavex();
    bool FalhaRavex(const QString &recursoFalha, const QString &envio, const QString &identificador,
                    const QString &mensagem, bool erro);
    // A Ravex lookup: its lines by the answer, a log row whatever it found;
    // false (and vErro) on a failed request.
    struct ConsultaRavex {
        QString recurso, recursoFalha, endereco, nome, encontrada, naoEncontrada, chave;
    };
    bool LocalizaRavex(qint64 AIdAPI, const ConsultaRavex &c);
    // A Ravex send (POST): on success the id of "data" written by `grava`
    // ($1 the id, $2 `registro`), the green line and the log row (key
    // `chaveLog`, or the id); a refusal is a failure, or shown in red (with
    // vErro), or silent; a failure fills the failure fields and gives false
    // (vErro and the stop of the action when asked). `falha` takes the reply as %1.
    struct EnvioRavex {
        enum class Recusa { Falha, Mostra, MostraErro, Calada };
        QString recurso, recursoFalha, endereco, corpo, pendente, falha;
        QByteArray metodo = "POST";
        bool idDoCampoId = false; // the id stored is the reply's "id", not its "data"
        Recusa recusa = Recusa::Falha;
        bool erroNaFalha = false, interrompe = false;
        QString grava;
        qint64 registro = 0;
        QString linha, chaveLog, identificador;
        bool chaveLogId = false, identificadorId = false; // the id as the log row's key, identifier
        static EnvioRavex De(QString recurso, QString recursoFalha, QString endereco, QString corpo,
                             QString pendente, QString falha) {
            EnvioRavex e;
            e.recurso = std::move(recurso);
            e.recursoFalha = std::move(recursoFalha);
            e.endereco = std::move(endereco);
            e.corpo = std::move(corpo);
            e.pendente = std::move(pendente);
            e.falha = std::move(falha);
            return e;
        }
    };
    bool EnviaRegistroRavex(qint64 AIdAPI, const EnvioRavex &e);
    // The reference point's body of the client of Q_Pedido, with its city or without.
    QString CorpoPontoReferencia(bool comCidade) const;
    // The order's queries (re)opened; its items or weights for the order.
    void AbrePedidoRavex();
    void AbreItensPedidoRavex(data::TQuery &q);
    // The state's (estado) or city's Ravex id looked up and stored where the
    // order is delivered.
    bool ObtemLocalRavex(qint64 AIdAPI, const QString &ARecurso, bool estado);
    // Q_TipoVeiculo or Q_Veiculo (re)opened for the chosen equipment.
    void AbreFrotaRavex(data::TQuery &q);
    // One route of the import: its manifest and routing return, then its orders.
    bool ImportaRotaRavex(qint64 AIdAPI, const QJsonObject &rota);
    // The PUT of a cancellation of the route vidRetornoRoteirizador (true: accepted).
    bool CancelaRoteiroRavex(qint64 AIdAPI, const QString &ARecurso, const QString &recursoFalha);
    // The invoice items of the current invoice of Q_NotasFiscais without a Ravex id sent (false: one failed).
    bool EnviaItensNotaRavex(qint64 AIdAPI);
    int StatusRomaneio() const;
    // The body of a reply of status 500 or more, kept for the pending row.
    QString respostaServidor_;
    // The cause of the last request's failure (the transport's, the status,
    // an unreadable reply), empty while none; and every secret the action
    // handled (passwords, the Basic value, tokens), masked in each line shown
    // and each log row written.
    QString causaFalha_;
    QStringList segredos_;
    QStringList Segredos() const;
    // The last reply as a failure message shows it: its cause, then the reply
    // masked (what the fixed texts put after " - ").
    QString Motivo() const;
    // The last reply's status outside 2xx in a few words (empty otherwise);
    // the status a failure row carries (a failed 2xx reply is no success:
    // 999, pending).
    QString CausaDoStatus() const;
    int StatusDaFalha() const;
    // The last reply read strictly as one JSON object carrying no error
    // member; the failure's cause kept and net::EHttpError raised otherwise.
    QJsonObject LeResposta();
    // Keeps the cause of a failure caught after a request (the status of a
    // refusal first), unless one is kept already.
    void NotaFalha(const std::exception &e);
};

extern TF_IntegracaoMonitoramentoViagens *F_IntegracaoMonitoramentoViagens;
