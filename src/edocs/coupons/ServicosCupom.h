// The point-of-sale coupon operations of the e-document manager: the
// middleware session of a company (and point of sale), the status queries,
// the batch number, the consult of a coupon by key and the reading of its
// reply, the processing of a send's reply, the coupon states, the coupon log
// and the point-of-sale data services. A point-of-sale front end, the manager
// or a background sender call them (the log origin tells which), through the
// manager form or on this object directly.
//
// No widget here but the caller's tape (`mmFita`, may be nil): a background
// sender runs the operations on a thread of its own, one at a time per
// object (each operation holds the object's lock); with a nil tape nothing
// touches a widget, and a warning the screens show as a dialog becomes a log
// line off the screens' thread.
//
// Every coupon statement runs on the host's point-of-sale connection
// (Global_Library's DBXConnection); the look-ups of invoices and order
// categories on the shared "Data_Base". The state setters and the log commit
// as they run: their commit also commits whatever else is pending on the
// point-of-sale connection. The cancellation update and the XML storage have
// no commit of their own (the caller's cancellation owns the transaction).
#pragma once

#include "edocs/core/U_eDoc_Tipos.h"
#include "edocs/core/eDocMiddleware.h"
#include "platform/data/Data.h"
#include "platform/ui/RichEdit.h"

#include <QDateTime>
#include <functional>
#include <memory>
#include <mutex>

namespace ui {
class TComboBox;
}
class TSAT;

class TServicosCupom {
public:
    TServicosCupom();

    // ---- session
    // Reads the parameters of the company (point of sale 0: any of the
    // company's) and sets address, cookie, delimiter and origin; no row
    // changes nothing; a blank setting raises its message.
    void setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                 TOrigemEnvio_Log Origem_Envio_log);
    TStatusNFCe ConsultarStatusNFCe(ui::TRichEdit *mmFita);
    TStatusNFCe ConsultarStatusNFe(ui::TRichEdit *mmFita);
    TStatusNFCe ValidarStatusNFCe(const QString &retorno);
    double GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio);
    // One line of the coupon log (see the origin rules in the source).
    void RegistrarLogNFCe(const QString &Ocorrencia, ui::TRichEdit *mmFita, double idCupom,
                          ui::TColor cor = ui::clBlack);

    // ---- replies
    void ConsultarNFCePorChave(const QString &chave, TTipoEnvioNFCe TipoEnvio, TRetornoManager &resultado,
                               double idCupom);
    void InterpretarRetornoConsulta(const QString &retorno, TRetornoManager &resultado, double idCupom);
    // The result is handed back also when an error is raised.
    void ProcessarRetornoNFCe(const QString &chave, const QString &retorno, TRetornoManager &resultado,
                              const QString &descricaoForma, TTipoEnvioNFCe TipoEnvio, double idCupom);
    QString DescricaoSituacaoNFCe(const QString &situacao);
    static QString LimparCDATA(const QString &texto);

    // ---- coupon states (each commits)
    void SetarNFCeProcessamento(double idCupom);
    void SetarNFCeDigitacao(double idCupom);
    void SetarNFCeDenegada(double idCupom);
    void SetarNFCeAutorizada(const TRetornoManager &resultado);

    // ---- point-of-sale data services
    void EscreverTagsTX2PDV(QStringList &lista, data::TDataSet &dataset) const;
    void SetarNFCeCancelada(const QString &data, const QString &motivo, const QString &usuario, double idCupom);
    TRetornoManager LerRetornoCancelamentoNFCe(const QString &retorno) const;
    void LerRetornoInutilizacaoNFCe(const QString &retorno, TRetornoManager &resultado) const;
    void ValidarRetornoInutilizacaoNFCe(const QString &retorno) const;
    QDateTime fDataServidor();
    QDateTime ServerDate();
    void AtualizarDataEmissaoCupom(double idCupom);
    void GravarXMLRetornoSefaz(const QString &XMLEnvio_RetornadoSEFAZ, const QString &RetornoSEFAZ, double id_cupom);
    QString GetNomeDiretorioTemp() const;
    qint64 EmpresaCupom(double idCupom);
    qint64 empresaNotaFiscal(double idNotaFiscal);
    qint64 CategoriaPedidoCupom(double idCupom);
    QString cnpjIntermediadorNota(double idNotaFiscal);
    QString CnpjIntermediadorCategoriaPDV(double categoria);
    // The profile identification at the intermediary: of the invoice's order
    // category, of a point-of-sale category (empty when none).
    QString identificacaoPerfilNota(double idNotaFiscal);
    QString identificacaoPerfilCategoriaPDV(double categoria);

    // ---- sending (NFC-e, and NF-e from a point of sale)
    // True when the coupon ends authorised or denied, or for any emission in
    // contingency; False when a check refuses it or the middleware raised.
    bool EnviarNFCe(double idCupom, ui::TRichEdit *mmFita, const TFormaEmissao &FormaEmissaoSelecionada,
                    TTipoEnvioNFCe TipoEnvio);
    void TransmitirNFCe(ui::TRichEdit *mmFita, const TFormaEmissao &FormaEmissao, TRetornoManager &resultado,
                        TTipoEnvioNFCe TipoEnvio, double idCupom);
    // The coupon's situation against the operation ("E" send, "R" resolve);
    // each refusal a warning.
    bool ValidarOperacaoNFCe(const QString &situacao, const QString &operacao, const TFormaEmissao &FormaEmissao);
    void EnviarNFePDV(ui::TRichEdit *mmFita, const TFormaEmissao &FormaEmissao, TRetornoManager &retorno,
                      TTipoEnvioNFCe TipoEnvio, double idCupom);
    // The middleware's "NumeroAutomatico" setting of a kind (NFCE, NFE).
    void consultarNumeroAutomatico(const QString &Tipo, QString &Valor);

    // ---- after the send
    QString ResolverNFCe(double id_cupom, const QString &chave_Acesso, ui::TRichEdit *mmFita, TTipoEnvioNFCe TipoEnvio);
    TRetornoManager ConsultarNFCe(double id_Cupom, const QString &chave_Acesso, ui::TRichEdit *mmFita,
                                  TTipoEnvioNFCe TipoEnvio);
    // Raises data::EAbort after showing its error when the cancellation fails.
    void CancelarNFCe(double id_Cupom, const QString &chave_Acesso, const QString &Justificativa,
                      ui::TRichEdit *mmFita, const QString &UserName, TTipoEnvioNFCe TipoEnvio);
    void ImprimirNFCe(const QString &chave_acesso, ui::TRichEdit *mmFita);
    // The extract of a CF-e the SAT emitted, from its document and the SAT's
    // answer, to the workstation's printer; a failure is a red line of the
    // coupon's log (the coupon stays emitted).
    void ImprimirExtratoCFe(const TNFCe &cupom, const TRetornoManager &resultado, ui::TRichEdit *mmFita);
    void PreviewNFCe(const QString &chave_acesso, ui::TRichEdit *mmFita);
    // TipoImpressao "I" first print, "R" reprint; the middleware's reply.
    QString ImprimirNFe_NFCeManagerEdoc(double ID_CUPOM, const QString &chave_acesso, TTipoEnvioNFCe TipoEnvio,
                                        const QString &TipoImpressao);
    void EnviarEmailNFCe(double idCupom, const QString &Emails, const QString &Chave_Acesso, ui::TRichEdit *mmFita,
                         TTipoEnvioNFCe TipoEnvio);
    void CarregarMotivosContingenciaNFCe(ui::TComboBox *Combo);
    void RecuperarXMLNFCe(const QString &chave_acesso, ui::TRichEdit *mmFita, double id_Cupom,
                          TTipoEnvioNFCe TipoEnvio);
    void DescartarNFCe(double id_cupom, const QString &chave_Acesso, ui::TRichEdit *mmFita, TTipoEnvioNFCe TipoEnvio);
    void AtualizarSituacaoNFCe(const TRetornoManager &resultado, ui::TRichEdit *mmFita, TTipoEnvioNFCe TipoEnvio);
    TRetornoManager InutilizarNFCe(const QString &Serie, const QString &NotaIni, const QString &NotaFin,
                                   const QString &motivo, bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio);
    // A cash closing of the coupon's point of sale at or after its creation.
    bool CaixaFechado(double idCupom);

    // ---- resend
    bool ReenviarNFCe(double idCupom, ui::TRichEdit *mmFita, const TFormaEmissao &FormaEmissaoSelecionada,
                      const QString &UserName, TTipoEnvioNFCe TipoEnvio, int docPendente);
    void TratarRejeicaoManagerNFCe(const QString &retorno, double idCupom);

    // ---- SAT coupons (through the client CriarSAT makes)
    void EnviarCFeSAT(ui::TRichEdit *mmFita, const TFormaEmissao &FormaEmissaoSelecionada, TRetornoManager &resultado,
                      TTipoEnvioNFCe TipoEnvio, double id_Cupom);
    bool ReenviarCFe(ui::TRichEdit *mmFita, const TFormaEmissao &FormaEmissaoSelecionada, int TipoEnvio,
                     const QString &UserName, double idCupom);
    void CancelarCFe(const QString &chave_Acesso, const QString &Justificativa, int TipoEnvio, const QString &UserName,
                     ui::TRichEdit *mmFita, double id_Cupom);
    void setarSituacaoNFCeNaoTransmitido(double IdCupom);

    // ---- session state
    edoc::TClienteMiddleware IdHTTP1;
    TOrigemEnvio_Log fOrigemEnvioNota = oeGerenciadoreDOC;
    TTipoConexao FtipoConexao = tcDBE;
    bool exceptionStandBy = false;
    // The session's parameter row (the point of sale's columns included).
    data::TQuery Q_Parametros_NFCe_DBE;
    // Where a warning goes; by default a dialog on the screens' thread and a
    // log line elsewhere.
    std::function<void(const QString &)> Aviso;
    // An error box; the same rule.
    std::function<void(const QString &)> Erro;
    // A Yes/No question; off the screens' thread a log line and "No".
    std::function<bool(const QString &)> Pergunta;
    // The coupon's TX2 document (its lines into cupom.NFCe, its key) and its
    // store; by default this object's own builder, whose environment comes
    // from the middleware's status. The manager hands its own.
    std::function<bool(TNFCe &, ui::TRichEdit *)> GerarTX2NFCe;
    std::function<void(const TNFCe &)> GravarTX2NFCe;
    // The SAT client of a coupon (TSAT.create); by default none is available.
    std::function<std::unique_ptr<TSAT>(TTipoConexao, double idCupom)> CriarSAT;

private:
    bool IniciaEnvio(TTipoEnvioNFCe TipoEnvio, ui::TRichEdit *mmFita, double idCupom, QStringList &texto, TNFCe &cupom);
    QString EnviaEConsulta(TTipoEnvioNFCe TipoEnvio, const QStringList &texto, const QString &chave,
                           const TFormaEmissao &FormaEmissao, TRetornoManager &resultado, ui::TRichEdit *mmFita,
                           double idCupom, QString &envio);
    void ConcluiEnvio(TTipoEnvioNFCe TipoEnvio, const TRetornoManager &r, const TFormaEmissao &FormaEmissao,
                      const QString &chave, ui::TRichEdit *mmFita, double idCupom);
    void FechaEnvio(TTipoEnvioNFCe TipoEnvio, ui::TRichEdit *mmFita, double idCupom);
    // The request helpers: each one request to the middleware.
    QString SolicitarResolucaoNFCe(const QString &chave, TTipoEnvioNFCe TipoEnvio);
    QString SolicitarDescarteNFCe(const QString &chave, TTipoEnvioNFCe TipoEnvio);
    QString SolicitarCancelamentoNFCe(const QString &chave, const QString &motivo, TTipoEnvioNFCe TipoEnvio);
    QString SolicitarEmailNFCe(const QString &emails, const QString &chave, TTipoEnvioNFCe TipoEnvio);
    QString SolicitarInutilizacaoNFCe(const QString &Serie, const QString &NotaIni, const QString &NotaFin,
                                      const QString &motivo, TTipoEnvioNFCe TipoEnvio);
    QString BuscarXMLNFCe(const QString &chave, TTipoEnvioNFCe TipoEnvio);
    // The PDF of a key at the address the middleware gave, into the private
    // temporary folder as key + ".pdf"; the path.
    QString BaixarPdf(const QString &chave, const QString &endereco);
    void GravarProtocoloCancelamentoNFCe(const QString &protocolo, double idCupom);
    // The coupon's situation and key (and the resend's columns) as read now.
    struct DadosCupom {
        bool existe = false;
        QString situacao, chave, ignorado;
        qint64 tipoEmissao = 0;
    };
    DadosCupom LerCupom(double idCupom);
    QString Parametro(const char *coluna) const;
    void CancelaEmTransacao(double id_Cupom, ui::TRichEdit *mmFita, const QString &Justificativa,
                            const QString &UserName, const QString &nome, const std::function<bool(QString &)> &confirma);

    using Trava = std::lock_guard<std::recursive_mutex>;
    data::TDatabase *Pdv() const;
    void Estado(const QString &sql, const QVariantList &valores, const QString &erro);
    mutable std::recursive_mutex trava_;
};
