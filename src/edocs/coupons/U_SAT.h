// The client of the local SAT service that authorises CF-e SAT coupons: the
// calls the coupon operations make and the reading of the service's statuses
// (06000 authorised, 07000 cancelled). TSATServico speaks the service's HTTP
// protocol (README): the point of sale's SAT address and port, one session
// number per call, one reply line per call read strictly.
#pragma once

#include <QUrl>

#include <functional>

#include "edocs/core/U_eDoc_Tipos.h"
#include "platform/data/Data.h"
#include "platform/ui/RichEdit.h"

// The SAT knows no such coupon.
class TRegistroNaoEncontrado : public data::Exception {
public:
    TRegistroNaoEncontrado();
};

// What the SAT service answered to a consult or a cancellation.
struct TRespostaSAT {
    QString status, descricao;   // "06000", "07000", ... and its text
    QString chave, numero, serie; // the coupon as the SAT holds it
    QString dataAutorizacao;     // "dd/MM/yyyy HH:mm:ss"
    bool encontrado = true;      // false: the SAT knows no such coupon
};

class TSAT {
public:
    // The client of the coupon's point of sale (TSAT.create).
    TSAT(TTipoConexao tipoConexao, double idCupom);
    virtual ~TSAT();

    // Builds and posts the coupon, consults the result into resultado and
    // prints it; a failure raises "Ocorreu um erro ao enviar o CF-e ao SAT.
    // Segue abaixo o erro retornado.\r" + the cause.
    virtual void enviarCFESat(bool existeCST900, TNFCe &cupom, TRetornoManager &resultado, ui::TRichEdit *mmFita,
                              data::TQuery &parametros) = 0;
    // 06000 'A' (code 100), 07000 'C' (code 101), written to the coupon row
    // when its state differs; TRegistroNaoEncontrado for a coupon the SAT
    // does not know.
    virtual void ConsultarCFeSAT(TRetornoManager &resultado) = 0;
    // 07000 'C' with the service's text; otherwise no situation and the
    // problem's text.
    virtual void CancelarCFESAT(const QString &Chave_Acesso, const QString &justificativa,
                                TRetornoManager &resultado) = 0;

protected:
    // The reading of a consult's answer (and the coupon row it updates).
    void LerConsulta(const TRespostaSAT &resposta, TRetornoManager &resultado);
    void LerCancelamento(const TRespostaSAT &resposta, TRetornoManager &resultado);
    TTipoConexao tipoConexao_;
    double idCupom_;
};

// The SAT service of the coupon's point of sale (VORNA_PDV.PDV.SAT_ENDERECO
// and SAT_PORTA) over HTTP. `documento` builds the coupon's CF-e document (an
// empty one is a failure); `impressao` prints the coupon the SAT emitted (its
// failures are its own: the coupon stays emitted).
class TSATServico : public TSAT {
public:
    using Documento = std::function<QByteArray(TNFCe &cupom, ui::TRichEdit *mmFita)>;
    using Impressao = std::function<void(const TNFCe &cupom, const TRetornoManager &resultado, ui::TRichEdit *mmFita)>;
    TSATServico(TTipoConexao tipoConexao, double idCupom, Documento documento, Impressao impressao = {});

    void enviarCFESat(bool existeCST900, TNFCe &cupom, TRetornoManager &resultado, ui::TRichEdit *mmFita,
                      data::TQuery &parametros) override;
    void ConsultarCFeSAT(TRetornoManager &resultado) override;
    void CancelarCFESAT(const QString &Chave_Acesso, const QString &justificativa,
                        TRetornoManager &resultado) override;

    const QUrl &Endereco() const { return base_; }
    // Reads one reply line of session `sessao` strictly; raises when it is not one.
    static TRespostaSAT LeResposta(const QByteArray &corpo, const QString &sessao);

private:
    TRespostaSAT Chama(const QByteArray &metodo, const QString &operacao, const QByteArray &corpo);
    QUrl base_;
    Documento documento_;
    Impressao impressao_;
};
