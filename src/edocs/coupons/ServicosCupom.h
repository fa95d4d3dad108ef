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
#include <mutex>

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

private:
    using Trava = std::lock_guard<std::recursive_mutex>;
    data::TDatabase *Pdv() const;
    void Estado(const QString &sql, const QVariantList &valores, const QString &erro);
    mutable std::recursive_mutex trava_;
};
