// The receivables-financing service (Supplier Pay) of the selection's
// invoices: the pre-authorisations checked before the send, the billing and
// the slips asked after it, the cancellation of an invoice cancelled here.
// The service's routines are the database's (VORNA_VEN.PKG_SUPPLIER_PAY).
#include "edocs/manager/U_eDoc.h"

#include "platform/data/Transacao.h"
#include "frame/U_Rotinas_Banco.h"

using namespace ui;

namespace {

data::TDatabase *Banco() {
    return data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
}

// The selection's invoices (key list 1) of clients whose credit the service
// handles (credit-analysis form 2); with filtrarAutorizada only the
// authorised ones, and then also every authorised one of emission form 5.
const char *const kNotasSupplierPay =
    "SELECT N.ID_NOTA_FISCAL, COALESCE(N.ESPECIE, S.ESPECIE, 'NF-e') || ' ' || N.NUMERO_NOTA AS DOCUMENTO,\n"
    "       N.NUMERO_NOTA\n"
    "  FROM VORNA_NFE.NOTA_FISCAL N\n"
    "  JOIN VORNA_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN VORNA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = S.CODIGO_CLIENTE\n"
    " WHERE N.ID_NOTA_FISCAL IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN WHERE CHAVE = 1)\n"
    "   AND C.FORMA_ANALISE_CREDITO = 2\n"
    "   AND (CAST(:filtrarAutorizada AS INTEGER) = 0 OR N.SITUACAO = 'A')\n"
    "UNION\n"
    "SELECT N.ID_NOTA_FISCAL, COALESCE(N.ESPECIE, S.ESPECIE, 'NF-e') || ' ' || N.NUMERO_NOTA, N.NUMERO_NOTA\n"
    "  FROM VORNA_NFE.NOTA_FISCAL N\n"
    "  LEFT JOIN VORNA_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
    " WHERE N.ID_NOTA_FISCAL IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN WHERE CHAVE = 1)\n"
    "   AND CAST(:filtrarAutorizada AS INTEGER) = 1 AND N.SITUACAO = 'A' AND N.FORMA_EMISSAO = 5\n"
    " ORDER BY 3, 1";

// The invoice when it was cancelled here and not yet at the service, its
// order went through the service and its client's credit is the service's.
const char *const kNotaCancelamento =
    "SELECT N.ID_NOTA_FISCAL\n"
    "  FROM VORNA_NFE.NOTA_FISCAL N\n"
    "  JOIN VORNA_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN VORNA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = S.SEQUENCIAL_PEDIDO\n"
    "  JOIN VORNA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = S.CODIGO_CLIENTE\n"
    " WHERE N.ID_NOTA_FISCAL = CAST(:id_nota_fiscal AS NUMERIC)\n"
    "   AND NULLIF(TRIM(P.SUPPLIER_PAY_CODIGO_TRANSACAO), '') IS NOT NULL\n"
    "   AND N.DATA_CANCELAMENTO IS NOT NULL AND N.SUPPLIER_PAY_DATA_CANCELADA IS NULL\n"
    "   AND C.FORMA_ANALISE_CREDITO = 2";

QString MensagemBanco(const std::exception &e) {
    const auto *d = dynamic_cast<const data::Exception *>(&e);
    return TraduzMensagem(d ? d->Message() : QString::fromLocal8Bit(e.what()));
}

// One routine of the service for the invoice, standing or falling alone.
void ExecutaRotina(const char *rotina, qint64 idNota) {
    data::EmTransacaoOuSavepoint(Banco(), QStringLiteral("supplier_pay"), [&] {
        Banco()->Execute(QStringLiteral("CALL pkg_supplier_pay.%1($1)").arg(QString::fromLatin1(rotina)),
                         {idNota});
    });
}

enum class Falha { Encerra, VoltaProcessamento, Registra };

struct Passo {
    const char *rotina, *inicio, *fim;
    int filtrarAutorizada;
    Falha falha;
};

const Passo kValidacao{"revalidarpreautorizacao", "Supplier Pay - Validando Pré-Autorizações...",
                       "Supplier Pay - Pré-Autorizações - Ok", 0, Falha::Encerra};
const Passo kFaturamento{"enviarfaturamento", "Supplier Pay - Enviando Faturamento ...",
                         "Supplier Pay - Faturamento OK", 1, Falha::VoltaProcessamento};
const Passo kBoletos{"solicitarboletos", "Supplier Pay - Solicitando Boletos ...",
                     "Supplier Pay - Boletos Ok", 1, Falha::Registra};

void ExecutaPasso(TF_eDoc &f, const Passo &p) {
    data::TQuery &q = f.Q_SupplierPayClientes;
    q.Close();
    if (q.SQLText().isEmpty()) q.SetSQLText(QString::fromLatin1(kNotasSupplierPay));
    q.ParamByName(QStringLiteral("filtrarAutorizada")).SetValue(p.filtrarAutorizada);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const qint64 id = q.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsLargeInt();
        f.exibirLog(QString::fromUtf8(p.inicio) + q.FieldByName(QStringLiteral("DOCUMENTO")).AsString(),
                    clBlack);
        try {
            ExecutaRotina(p.rotina, id);
        } catch (const std::exception &e) {
            const QString mensagem = MensagemBanco(e);
            if (p.falha == Falha::Encerra) throw data::Exception(mensagem);
            if (p.falha == Falha::VoltaProcessamento) f.SetarNFeProcessamento(double(id));
            f.exibirLog(mensagem, clRed);
            continue;
        }
        if (p.falha == Falha::Encerra) f.exibirLog(QString(), clGreen);
        f.exibirLog(QString::fromUtf8(p.fim), clGreen);
    }
}

} // namespace

void TF_eDoc::supplierPayValidarPreAutorizacoes() {
    ExecutaPasso(*this, kValidacao);
}

void TF_eDoc::supplierPayEnviarFaturamento() {
    ExecutaPasso(*this, kFaturamento);
}

void TF_eDoc::supplierPaySolicitarBoletos() {
    ExecutaPasso(*this, kBoletos);
}

void TF_eDoc::supplierPayCancelarNota(qint64 IdNotaFiscal) {
    data::TQuery &q = Q_SupplierNotaCancelamento;
    q.Close();
    if (q.SQLText().isEmpty()) q.SetSQLText(QString::fromLatin1(kNotaCancelamento));
    q.ParamByName(QStringLiteral("id_nota_fiscal")).SetValue(IdNotaFiscal);
    q.Open();
    if (q.IsEmpty()) return;
    exibirLog(QStringLiteral("Supplier Pay - Solicitando Cancelamento ..."), clBlack);
    try {
        ExecutaRotina("cancelarfaturamento", IdNotaFiscal);
    } catch (const std::exception &e) {
        const QString mensagem = MensagemBanco(e);
        SetarNFeProcessamento(double(IdNotaFiscal));
        throw data::Exception(mensagem);
    }
    exibirLog(QStringLiteral("Supplier Pay - Cancelamento Ok"), clGreen);
}
