// The client of the slip-registration service: include (register each
// title's slip and keep the service's integration id on the title), query and
// store (fetch each registered slip's PDF and keep it with the title) and
// batch print (one PDF with the slips of a set of titles, printed or opened).
//
// Settings of the installation (none in the code):
//   ERP_PLUGBOLETO_URL            the service's base address (https)
//   ERP_PLUGBOLETO_URL_PDF        the base address of the provider's PDF service (https)
//   ERP_PLUGBOLETO_CNPJ_SH        the software house's CNPJ (14 digits)
//   ERP_PLUGBOLETO_TOKEN_ARQUIVO  a file holding the software house's token,
//                                 readable by its owner only
//   ERP_PLUGBOLETO_CA             further trusted authorities (PEM), optional
//   ERP_PLUGBOLETO_TEMPO_MS       deadline of one request (default 30000)
//   ERP_PLUGBOLETO_ESPERA_MS      pause between two asks for a PDF (default 1000)
//   ERP_PLUGBOLETO_TENTATIVAS     asks for a PDF before giving up (default 60)
// The token goes only in its header and is masked from the HTTP hook; it is
// never logged, shown or stored. Without the settings a call says so and
// sends nothing.
#pragma once

#include "platform/data/Currency.h"
#include "platform/net/Http.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

namespace data {
class TDataSet;
}

// The e-document manager's log: lines appended in a colour, bold or not.
class ILogPlugBoleto {
public:
    virtual ~ILogPlugBoleto() = default;
    virtual void Adiciona(const QString &Texto, const QColor &Cor, bool Negrito) = 0;
    virtual void Foca() {}
};

// One rendered slip to be stored.
struct TDadosBoleto {
    qint64 sequencialTitulo = 0;
    data::Currency valorBoleto;
    QString nomeArquivo;
    QString origem;
    QString justificativa;
    QByteArray arquivoBoleto;
};

// The installation's settings for the service.
struct TConfiguracaoPlugBoleto {
    QString UrlBase, UrlPdf, CnpjSh, Token, CaFile;
    int TempoMs = 30000, EsperaMs = 1000, Tentativas = 60;
    // Read from the environment; false with the message when one is missing
    // or unusable (a token file others may read is refused).
    static bool Le(TConfiguracaoPlugBoleto &c, QString &Erro);
};

// Ids and protocols of the service: letters, digits, "-", "_" and "." only.
bool IdentificadorValidoPlugBoleto(const QString &Id);

// Request failures are raised (net::EHttpError or data::Exception);
// the walks' silent ends are data::EAbort. The include gives the count of
// slips the service did not register (a refusal, an error reply, a reply
// without its integration id); without a log each error reply is also shown
// in a warning.
int IncluirBoletosPlugBoleto(data::TDataSet &Titulos, data::TDataSet *Observacao, ILogPlugBoleto *Log);
void ConsultarBoletoPlugBoleto(data::TDataSet &Titulos, const QString &Origem, const QString &Chamador,
                               const QString &Justificativa);
void ImprimirBoletosPlugBoleto(data::TDataSet &Titulos, const QString &Acao, ILogPlugBoleto *Log,
                               const QString &Pasta);

// The inner operations.
std::unique_ptr<net::HttpClient> CriarHttpPlugBoleto(const TConfiguracaoPlugBoleto &c);
net::HttpHeaders CabecalhosPlugBoleto(const TConfiguracaoPlugBoleto &c, const QString &CnpjCedente);
void GravarIdIntegracaoPlugBoleto(qint64 SequencialTitulo, const QString &Id, const QString &TipoRemessa);
QString BuscarTipoRemessaConta(qint64 SequencialContaCorrente);
bool BoletoNaoArmazenado(qint64 SequencialTitulo);
void GravarBoletoTituloReceber(const TDadosBoleto &Dados, const QString &Origem, const QString &Justificativa);
// "SUCESSO" or "ERRO" of an include's reply.
QString LerSituacaoInclusaoPlugBoleto(const QJsonObject &Resposta);
QString LerIdIntegracaoPlugBoleto(const QJsonObject &Resposta);
// The field errors of a failed include, without braces.
QString LerErrosInclusaoPlugBoleto(const QJsonObject &Resposta);
QString LerProtocoloPlugBoleto(const QJsonObject &Resposta);
// "FALHA" and "REJEITADO" are not printable; any other status is.
bool SituacaoImprimivelPlugBoleto(const QString &Situacao);
void AdicionarLogPlugBoleto(ILogPlugBoleto *Log, const QStringList &Linhas, const QColor &Cor);
QUrl UrlBoletosPlugBoleto(const TConfiguracaoPlugBoleto &c, const QStringList &Ids);
QUrl UrlLotePlugBoleto(const TConfiguracaoPlugBoleto &c);
QUrl UrlImpressaoLotePlugBoleto(const TConfiguracaoPlugBoleto &c);
QUrl UrlDownloadImpressaoLote(const TConfiguracaoPlugBoleto &c, const QString &Protocolo);
// The stored name of a slip PDF: "pb_dd-mm-yyyy_<id>.pdf", a base name only.
QString NomeArquivoPlugBoleto(const QDate &Dia, const QString &Id);
