#include "edocs/coupons/U_SAT.h"

#include "frame/U_Global_Library.h"

TRegistroNaoEncontrado::TRegistroNaoEncontrado()
    : data::Exception(QStringLiteral("O Cupom Consultado não foi encontrado no SAT.")) {}

TSAT::TSAT(TTipoConexao tipoConexao, double idCupom) : tipoConexao_(tipoConexao), idCupom_(idCupom) {}

TSAT::~TSAT() = default;

void TSAT::LerConsulta(const TRespostaSAT &r, TRetornoManager &resultado) {
    if (!r.encontrado) throw TRegistroNaoEncontrado();
    if (r.status.trimmed().isEmpty())
        throw data::Exception(QStringLiteral("Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT"));
    resultado.id_documento = idCupom_;
    resultado.codigoRetorno = r.status;
    resultado.descricaoRetorno = r.descricao;
    QString situacao;
    if (r.status == QStringLiteral("06000")) {
        situacao = QStringLiteral("A");
        resultado.codigoRetorno = QStringLiteral("100");
    } else if (r.status == QStringLiteral("07000")) {
        situacao = QStringLiteral("C");
        resultado.codigoRetorno = QStringLiteral("101");
    }
    resultado.situacao = situacao;
    if (situacao.isEmpty()) return;
    resultado.chaveAcesso = r.chave;
    resultado.numero_documento = r.numero;
    resultado.serie_documento = r.serie;
    if (situacao == QStringLiteral("A")) resultado.dataAutorizacao = r.dataAutorizacao;
    data::TDatabase *db = ConexaoPDV();
    db->Execute(QStringLiteral(
                    "UPDATE VORNA_PDV.CUPOM SET SITUACAO = $1, CHAVE_ACESSO = COALESCE(NULLIF($2, ''), CHAVE_ACESSO),\n"
                    "       NUMERO_CUPOM = COALESCE(CAST(NULLIF($3, '') AS NUMERIC), NUMERO_CUPOM),\n"
                    "       SERIE = COALESCE(NULLIF($4, ''), SERIE),\n"
                    "       DATA_AUTORIZACAO = CASE WHEN $1 = 'A' THEN COALESCE(vorna_pdv.format_date_pdv($5),\n"
                    "                          DATA_AUTORIZACAO) ELSE DATA_AUTORIZACAO END\n"
                    " WHERE ID_CUPOM = $6 AND SITUACAO IS DISTINCT FROM $1"),
                {situacao, r.chave, r.numero, r.serie, resultado.dataAutorizacao, qint64(idCupom_)});
    db->Commit();
}

void TSAT::LerCancelamento(const TRespostaSAT &r, TRetornoManager &resultado) {
    if (r.status == QStringLiteral("07000")) {
        resultado.situacao = QStringLiteral("C");
        resultado.descricaoRetorno = r.descricao;
    } else {
        resultado.situacao.clear();
        resultado.descricaoRetorno =
            QStringLiteral("\r Problema ao Cancelar CFe pelo SAT. \r") + r.status + QStringLiteral(": ") + r.descricao;
    }
}
