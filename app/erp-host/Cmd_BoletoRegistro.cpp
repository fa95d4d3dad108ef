// "erp-host boleto-registro --titulos K,... --acao Open|Print [--consultar]
// [--edoc]": registers the titles' slips at the slip-registration service and
// prints or opens them, as the receivable slip screen does (include; with
// --consultar the query and store, origin "FINANCEIRO", caller
// "TITULOS_RECEBER"; then the batch print), or with --edoc as the
// e-document manager does (its log on the console, origin "GESTAO_VENDAS",
// caller "E-DOC"). The service's address and credentials are the
// ERP_PLUGBOLETO_* settings; without them the command says so and sends
// nothing.
#include "erp-host/ConsoleDialogs.h"
#include "erp-host/HostCommands.h"

#include "frame/U_Rotinas_Banco.h"
#include "platform/data/Data.h"
#include "platform/ui/Dialogs.h"
#include "slips/registration/U_PlugBoleto.h"

#include <QThread>

#include <memory>

namespace host {
namespace {

const char *const kUso = "uso: erp-host boleto-registro --titulos K,... --acao Open|Print [--consultar] [--edoc]";

// The titles' slips as the service takes them, one row per title of key 10.
const char *const kParametros = R"sql(
SELECT t.sequencial_titulo_receber, t.numero_titulo_banco, cc.sequencial_conta_corrente AS seq_conta_corrente_default,
       coalesce(bc.local_pagamento, b.local_pagamento) AS local_pagamento,
       cc.numero_conta AS conta_corrente_default, cc.digito_conta AS digito_conta_corrente_default,
       t.id_especie_cobranca, t.codigo_banco, translate(cli.cgc, './-', '') AS cnpj_cliente,
       CAST(NULL AS varchar) AS email_financeiro, cli.bairro, vorna.so_numero(cli.cep) AS cep, cli.cidade,
       CAST(NULL AS varchar) AS complemento_cedente,
       cli.endereco || CASE WHEN cli.numero IS NULL THEN '' ELSE ', ' || cli.numero END AS endereco,
       'Brasil' AS sacadoenderecopais, cli.uf, cli.razao_social AS nome_cliente, t.data_emissao, t.data_vencimento,
       t.numero_titulo, t.valor, cc.aceite_cobranca, t.data_desconto, t.desconto, ec.multa,
       0 AS desconto_abatimento, round(t.valor * coalesce(ec.multa, 0) / 100, 2) AS valor_multa,
       CAST(NULL AS numeric) AS dias_protesto
  FROM vorna_fin.titulo_receber t
  LEFT JOIN vorna_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca
  LEFT JOIN vorna_fin.cliente cli ON cli.codigo_cliente = t.codigo_cliente
  LEFT JOIN vorna_fin.banco b ON b.codigo_banco = t.codigo_banco
  LEFT JOIN vorna_fin.conta_corrente cc
         ON cc.sequencial_conta_corrente = coalesce(t.sequencial_conta_corrente, b.sequencial_conta_corrente)
  LEFT JOIN vorna_fin.conta_corrente ccr ON ccr.sequencial_conta_corrente = t.seq_conta_correspondente
  LEFT JOIN vorna_fin.agencia acr ON acr.sequencial_agencia = ccr.sequencial_agencia
  LEFT JOIN vorna_fin.banco bc ON bc.codigo_banco = acr.codigo_banco
 WHERE t.sequencial_titulo_receber IN (SELECT k.numero FROM vorna.clausula_in k WHERE k.chave = 10)
 ORDER BY t.sequencial_titulo_receber
)sql";

// The remark of the title's bank, or of its account when it uses its own.
const char *const kObservacao = R"sql(
SELECT CASE WHEN cc.utiliza_observacao_boleto = 1 THEN cc.observacao_boleto ELSE b.observacao_boleto END
         AS observacao_boleto
  FROM vorna_fin.banco b
  LEFT JOIN vorna_fin.conta_corrente cc ON cc.sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE
 WHERE b.codigo_banco = :BANCO
)sql";

// The titles' ids and print kinds, of key 10 (the screen) or 12 (the manager).
const char *const kSolicita = R"sql(
SELECT t.sequencial_titulo_receber, t.valor, t.id_integracao_plugboleto,
       coalesce(cc.tipo_impressao_plugboleto, 0) AS tipo_impressao_plugboleto
  FROM vorna_fin.titulo_receber t
  LEFT JOIN vorna_fin.banco b ON b.codigo_banco = t.codigo_banco
  LEFT JOIN vorna_fin.conta_corrente cc ON cc.sequencial_conta_corrente = b.sequencial_conta_corrente
 WHERE t.sequencial_titulo_receber IN (SELECT k.numero FROM vorna.clausula_in k WHERE k.chave = :CHAVE)
 ORDER BY t.sequencial_titulo_receber
)sql";

std::unique_ptr<data::TQuery> Consulta(const char *sql) {
    auto q = std::make_unique<data::TQuery>();
    q->SetSQLText(QString::fromUtf8(sql));
    return q;
}

// The manager's log on the console.
struct LogConsole : ILogPlugBoleto {
    void Adiciona(const QString &Texto, const QColor &Cor, bool Negrito) override {
        const QString cor = Cor == QColor(Qt::red) ? QStringLiteral("vermelho") : QStringLiteral("verde");
        Say(QStringLiteral("  [log %1%2] %3").arg(cor, Negrito ? QStringLiteral(", negrito") : QString(), Texto));
    }
};

void Executa(const QList<qint64> &titulos, const QString &acao, bool consultar, bool edoc) {
    for (int chave : {10, 12}) {
        LimpaClausulaIn(chave);
        for (qint64 k : titulos) InsereClausulaIn(chave, k);
    }
    auto parametros = Consulta(kParametros);
    parametros->Open();
    auto observacao = Consulta(kObservacao);
    auto solicita = Consulta(kSolicita);
    solicita->ParamByName(QStringLiteral("CHAVE")).SetValue(edoc ? 12 : 10);
    LogConsole log;
    if (edoc) {
        log.Adiciona(QStringLiteral("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde..."), Qt::black, false);
        IncluirBoletosPlugBoleto(*parametros, observacao.get(), &log);
        QThread::msleep(150);
        solicita->Open();
        if (solicita->IsEmpty()) return;
        ConsultarBoletoPlugBoleto(*solicita, QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"), QString());
        ImprimirBoletosPlugBoleto(*solicita, QStringLiteral("Print"), nullptr, QString());
        return;
    }
    IncluirBoletosPlugBoleto(*parametros, observacao.get(), nullptr);
    solicita->Open();
    if (consultar) ConsultarBoletoPlugBoleto(*solicita, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"),
                                             QString());
    ImprimirBoletosPlugBoleto(*solicita, acao, nullptr, QString());
}

int boletoRegistroCmd(HostContext &, const QStringList &args) {
    QList<qint64> titulos;
    QString acao;
    bool consultar = false, edoc = false;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--titulos") && i + 1 < args.size()) titulos = ChavesDaLista(args[++i]);
        else if (args[i] == QLatin1String("--acao") && i + 1 < args.size()) acao = args[++i];
        else if (args[i] == QLatin1String("--consultar")) consultar = true;
        else if (args[i] == QLatin1String("--edoc")) edoc = true;
        else {
            Say(QString::fromUtf8(kUso));
            return 2;
        }
    }
    if (titulos.isEmpty() || (acao != QLatin1String("Open") && acao != QLatin1String("Print"))) {
        Say(QString::fromUtf8(kUso));
        return 2;
    }
    ConsoleDialogs dialogos;
    ui::IDialogs *anterior = ui::SetDialogs(&dialogos);
    int rc = 0;
    try {
        Executa(titulos, acao, consultar, edoc);
    } catch (const data::EAbort &) {
        rc = 1; // the dialogs told why
    } catch (const std::exception &e) {
        Say(QStringLiteral("  ") + QString::fromUtf8(e.what()));
        rc = 1;
    }
    ui::SetDialogs(anterior);
    if (rc == 0) Say(QStringLiteral("Registro de boletos concluído."));
    return rc;
}

const bool registrado = RegisterCommand(
    QStringLiteral("boleto-registro"),
    QStringLiteral("boleto-registro --titulos K,... --acao Open|Print [--consultar] [--edoc]: registra os boletos "
                   "no serviço de registro e os imprime ou abre"),
    boletoRegistroCmd);

} // namespace
} // namespace host
