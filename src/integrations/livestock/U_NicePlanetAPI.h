// Client of the livestock geo-monitoring service (the integration registry's
// API "SMGEO"): its endpoints come from the registry, every operation logs in
// anew (no token is kept), requests are JSON or multipart over verified TLS
// with the integrations' deadline, and each call leaves one row in the
// integration log, the password and the token masked. A transport failure
// never raises out of a request: it becomes the local error reply
// {"status":"error","message":...}.
#pragma once

#include "integrations/livestock/U_DataModuleQuorvaneAPI.h"
#include "platform/data/Data.h"

#include <QDateTime>
#include <QString>

#include <memory>

struct TResultado {
    QString jsonEnvio;
    QString jsonRetorno;
    QString mensagemRetorno;
    QString situacaoIntegracao;
    QString chave;
};

struct TAutenticacao {
    QString status;      // "Autenticado" or empty
    QString smessage;    // the refusal's message
    QString token;
    QString jsonEnviado; // the login body, password masked
    QString jsonRetorno;
};

enum class tMetodo { POST, GET, PUT };

struct TPecuarista {
    QString idPecuarista;
    QString status;
};

struct TPropriedade {
    QString idPropriedade;
    TPecuarista pecuarista;
    QString idVinculo;
    QString status;
    QString jsonEnvio;
    QString jsonRetorno;
};

struct TVinculo {
    QString idVinculo;
    QString status;
};

struct TNFe {
    QString idNFe;
    QString status;
};

struct TGTA {
    QString idGTA;
    QString status;
};

struct TArquivo {
    QString idArquivo;
    QString url;
    QString status;
};

struct TMonitoramento {
    QString idSolicitacao;
    QDateTime data_solicitacao;
    QString observacoes;
    QString parecer;
    QString status_solicitacao;
    QString status_solicitacao_descricao;
    QDateTime data_conclusao;
    QString status_compra;
    QString status_servico;
    QString status_monitoramento;
    QString status_monitoramento_descricao;
    QString smessage;
    QString monitoramento;
    QString bioma;
    QString latitude;
    QString longitude;
    QString coordenadas_alteradas;
    QString tipo_monitoramento;
    QDateTime data_monitoramento;
    QString analista;
    QString anotacoes;
    QString status;
    QString latitudeDecimal;
    QString longitudeDecimal;
    QString id_smba;
    QString nao_teve_comercializacao;
    QDateTime data_cadastro_partida;
    QString user_alteracao_partida;
    QString blockChainHash;
    QString analise_cartografica_complemento;
    QString analise_cartografica_parecer;
    QString pdf;
};

// Texts of the request's and of the monitoring's state codes (empty for any
// other code).
QString DescricaoStatusSolicitacao(const QString &codigo);
QString DescricaoStatusMonitoramento(const QString &codigo);
// "yyyy-MM-dd HH:mm:ss" read strictly; anything else gives no date.
QDateTime DataDoServico(const QString &texto);

class tNicePlanetAPI {
public:
    // The database the host hands in; every query runs on it.
    explicit tNicePlanetAPI(data::TDatabase &dataBase);
    ~tNicePlanetAPI();
    tNicePlanetAPI(const tNicePlanetAPI &) = delete;
    tNicePlanetAPI &operator=(const tNicePlanetAPI &) = delete;

    TAutenticacao autenticacao(const QString &chave, const QString &prefixo);

    // The register operations: the first argument is the system's key of the
    // record (the log key; an update returns it as the id), jsonEnvio the
    // body the caller prepared (for a file: the form fields and "file").
    // They never raise: a failure leaves an empty id and its text in status.
    TPecuarista inserirPecuarista(const QString &idPecuarista, const QString &jsonEnvio, QString &jsonRetorno);
    TPropriedade inserirPropriedade(const QString &idPropriedade, const QString &jsonEnvio, QString &jsonRetorno);
    TVinculo inserirVinculo(const QString &idVinculo, const QString &jsonEnvio, QString &jsonRetorno);
    TNFe inserirNFe(const QString &idNFe, const QString &jsonEnvio, QString &jsonRetorno);
    TGTA inserirGTA(const QString &idGTA, const QString &jsonEnvio, QString &jsonRetorno);
    TArquivo inserirArquivoPecuarista(const QString &idArquivo, const QString &jsonEnvio, QString &jsonRetorno);
    TArquivo inserirArquivoPropriedade(const QString &idArquivo, const QString &jsonEnvio, QString &jsonRetorno);
    TPecuarista alterarPecuarista(const QString &idPecuarista, const QString &jsonEnvio, QString &jsonRetorno);
    TPropriedade alterarPropriedade(const QString &idPropriedade, const QString &jsonEnvio, QString &jsonRetorno);
    TVinculo alterarVinculo(const QString &idVinculo, const QString &jsonEnvio, QString &jsonRetorno);
    TNFe alterarNFe(const QString &idNFE, const QString &jsonEnvio, QString &jsonRetorno);
    TArquivo alterarArquivoPecuarista(const QString &idArquivo, const QString &jsonEnvio, QString &jsonRetorno);
    TArquivo alterarArquivoPropriedade(const QString &idArquivo, const QString &jsonEnvio, QString &jsonRetorno);

    TPecuarista listarPecuarista(const QString &cpf, const QString &id_ordem_compra_gado);
    // The property of that CAR at the service and its producer (by the
    // owner's document, else through the property's links). Raises when the
    // service knows no such CAR.
    TPropriedade listarPropriedade(const QString &car, const QString &id_ordem_compra_gado,
                                   const QString &tokenMonitoramento);
    TPecuarista listarPecuaristaOffline(const QString &id_ordem_compra_gado, const QString &id_propriedade_rural);
    TPropriedade listarPropriedadeOffline(const QString &id_ordem_compra_gado, const QString &id_propriedade_rural);

    TMonitoramento obterMonitoramento(const QString &car, const QString &unidade_origem,
                                      const QString &id_ordem_compra_gado, const QString &idSolicitacao,
                                      bool exibirMensagem, const QString &prioridade, const QString &observacao,
                                      const QString &id_propriedade_rural);

    // The folder a multipart request's "file" must lie under (empty: no file
    // may be attached).
    void DefinePastaArquivos(const QString &pasta) { pastaArquivos_ = pasta; }

    // The shared machinery, open to the register operations' callers.
    void carregarParametros(qint64 idApi);
    bool carregarRecurso(const QString &nomeRecurso);
    void executarRequisicao(const QString &url, const QString &jsonEnvio, QString &retorno, tMetodo metodo,
                            const QString &token);
    void executarRequisicaoArquivo(const QString &url, const QString &jsonEnvio, QString &retorno, tMetodo metodo,
                                   const QString &token);
    void gravarLog(const QString &chave, const QString &identificador, const TResultado &resultado, qint64 idRecurso);

    const QString &FHost() const { return FHost_; }
    const QString &FServicoHost() const { return FServicoHost_; }
    qint64 FServicoIdRecurso() const { return FServicoIdRecurso_; }

    // How one register operation is made (one row per member).
    struct OperacaoCadastro {
        const char *prefixo, *recurso, *identificador;
        bool alteracao, arquivo, corte, leDados;
    };
    struct ResultadoCadastro {
        QString id, url, status;
    };

private:
    ResultadoCadastro Cadastra(const OperacaoCadastro &op, const QString &chave, const QString &jsonEnvio,
                               QString &jsonRetorno);

    data::TDatabase &FDataBase;
    std::unique_ptr<TDMQuorvaneAPI> DMQuorvaneAPI;
    QString FHost_, FUsuario, FSenha, FDominio, FServico, FServicoHost_;
    qint64 FServicoIdRecurso_ = 0;
    QString SQLBuscaRecurso;
    QString pastaArquivos_;
    QString tokenAtual_; // masked in every logged text of the current operation
};
