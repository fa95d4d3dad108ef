// Records and kinds of the e-document manager's unit, shared by the manager
// screen and the point-of-sale coupon operations.
#pragma once

#include <QString>
#include <QStringList>

// Which connection a statement runs on (or whose parameters a session reads):
// tcBDE the shared "Data_Base", tcDBE the point-of-sale connection.
enum TTipoConexao { tcBDE, tcDBE };

// The kind a coupon is sent as: NFC-e (model 65), NF-e (model 55) or CF-e SAT.
enum TTipoEnvioNFCe { teNFCE, TeNFE, TeCFE };

// Who drives the coupon operations: a point-of-sale front end, the manager
// screen or a background sender.
enum TOrigemEnvio_Log { oePDV, oeGerenciadoreDOC, oeThreadEnvio };

struct TFormaEmissao {
    qint16 codigo = 0;          // the emission type of the fiscal rules (1 normal, 9 offline)
    QString descricao;          // "Normal", "OFFLINE", ...
    QString MotivoContingencia;
};

struct TStatusNFCe {
    QString Ambiente, SitScan, SitSefaz;
    int Modo = 0; // 0 normal, 1 FS-DA, 2 DPEC, 3 SCAN, 4 SVC-AN/EPEC, 5 SVC-RS
};

// One coupon being sent: its id, TX2 lines, key and situation.
struct TNFCe {
    double id_NFCe = 0;
    QStringList NFCe;
    QString chave_acesso, situacao, descricao_situacao;
    TTipoEnvioNFCe TipoEnvio = teNFCE;
};

// One cargo manifest being sent: its id, TX2 lines and access key.
struct TMDFe {
    qint64 id_mdfe = 0;
    QStringList MDFe;
    QString chave_acesso, descricaoFormaEmissao, situacao, descricao_situacao, retorno_completo;
};

// One freight letter being sent: its id, TX2 lines, key and number.
struct TCTe {
    qint64 id_cte = 0;
    QStringList CTe;
    QString chave_acesso, numero;
};

// One document as the middleware reports it.
struct TRetornoManager {
    double id_documento = 0;
    QString protocolo, chaveAcesso, digitoChaveAcesso, formaEmissao, modeloDocumento, codigoRetorno,
        descricaoRetorno, situacao, descricaoSituacao, eMailEnviado, destinatariosEmail, descricaoFormaEmissao,
        dataCancelamento, dataAutorizacao, numero_documento, serie_documento, protocoloCancelamento,
        xmlDestinatario, dataEncerramento, protocoloEncerramento, retorno_completo;
    bool EPEC = false;
};
