/*
 * Takes a list of title keys through slip registration and answers which titles belong to an
 * account that registers at the service. The queries are prepared closed, and
 * RegistrarBoletosTitulos opens the title data first and the print data only after the include, so
 * each is read at the stage that needs it. Both RegistroPeloServico overloads remember answers
 * under the same key text per title, so one call with a list can answer many later single
 * questions within a run.
 */
#include "slips/registration/U_PlugBoletoTitulos.h"

#include "frame/LeiturasDaRodada.h"
#include "frame/U_Rotinas_Banco.h"
#include "platform/data/Data.h"
#include "slips/registration/U_PlugBoleto.h"
#include "slips/runs/U_EdocImpressaoBoleto.h"

#include <QStringList>

namespace {

// The titles' slips as the service takes them, one row per title not settled.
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
       pkg_titulo_receber.desconto_abatimento(t.sequencial_titulo_receber, t.codigo_banco) AS desconto_abatimento,
       round(t.valor * coalesce(ec.multa, 0) / 100, 2) AS valor_multa, ct.dias_protesto
  FROM vorna_fin.titulo_receber t
  LEFT JOIN vorna_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca
  LEFT JOIN vorna_fin.cliente cli ON cli.codigo_cliente = t.codigo_cliente
  LEFT JOIN vorna_fin.banco b ON b.codigo_banco = t.codigo_banco
  LEFT JOIN vorna_fin.conta_corrente cc
         ON cc.sequencial_conta_corrente = coalesce(t.sequencial_conta_corrente, b.sequencial_conta_corrente)
  LEFT JOIN vorna_fin.conta_corrente ccr ON ccr.sequencial_conta_corrente = t.seq_conta_correspondente
  LEFT JOIN vorna_fin.agencia acr ON acr.sequencial_agencia = ccr.sequencial_agencia
  LEFT JOIN vorna_fin.banco bc ON bc.codigo_banco = acr.codigo_banco
  LEFT JOIN vorna_fin.carteira ct ON ct.codigo_banco = t.codigo_banco AND ct.carteira = btrim(cc.carteira)
 WHERE t.sequencial_titulo_receber = ANY(CAST(:CHAVES AS numeric[])) AND t.data_baixa IS NULL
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

// The titles' ids and print kinds.
const char *const kSolicita = R"sql(
SELECT t.sequencial_titulo_receber, t.valor, t.id_integracao_plugboleto,
       coalesce(cc.tipo_impressao_plugboleto, 0) AS tipo_impressao_plugboleto
  FROM vorna_fin.titulo_receber t
  LEFT JOIN vorna_fin.banco b ON b.codigo_banco = t.codigo_banco
  LEFT JOIN vorna_fin.conta_corrente cc ON cc.sequencial_conta_corrente = b.sequencial_conta_corrente
 WHERE t.sequencial_titulo_receber = ANY(CAST(:CHAVES AS numeric[]))
 ORDER BY t.sequencial_titulo_receber
)sql";

// A null chaves means the statement has no CHAVES parameter, as with kObservacao. An empty but
// non-null text would still be bound, so the test must stay isNull and not isEmpty.
std::unique_ptr<data::TQuery> Consulta(const char *sql, const QString &chaves) {
    auto q = std::make_unique<data::TQuery>();
    q->SetSQLText(QString::fromUtf8(sql));
    if (!chaves.isNull()) q->ParamByName(QStringLiteral("CHAVES")).SetAsString(chaves);
    return q;
}

} // namespace

TConsultasPlugBoleto ConsultasPlugBoletoTitulos(const QList<qint64> &Titulos) {
    QStringList t;
    for (qint64 k : Titulos) t << QString::number(k);
    // A PostgreSQL array literal lets one parameter carry a list of any length: keys 12 and 15
    // give "{12,15}". An empty list gives "{}", which is not null, is bound, and matches no row.
    const QString chaves = QLatin1Char('{') + t.join(QLatin1Char(',')) + QLatin1Char('}');
    TConsultasPlugBoleto c;
    c.Parametros = Consulta(kParametros, chaves);
    c.Observacao = Consulta(kObservacao, QString());
    c.Solicita = Consulta(kSolicita, chaves);
    return c;
}

int RegistrarBoletosTitulos(const QList<qint64> &Titulos, const QString &Acao, bool Consultar,
                            const QString &Chamador, const QString &Justificativa) {
    TConfiguracaoPlugBoleto configuracao;
    QString erro;
    // nothing is numbered for a service that cannot be reached
    if (!TConfiguracaoPlugBoleto::Le(configuracao, erro)) throw data::Exception(erro);
    TConsultasPlugBoleto c = ConsultasPlugBoletoTitulos(Titulos);
    c.Parametros->Open();
    // a title without its slip number ("." or none) is numbered first; a
    // number that cannot be drawn stops before anything is sent
    bool numerou = false;
    TF_eDocImpressaoBoleto numeracao;
    for (c.Parametros->First(); !c.Parametros->Eof(); c.Parametros->Next()) {
        // Trimming comes before both tests, so a number of blanks only counts as none and " . "
        // counts as ".".
        const QString n = c.Parametros->FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).AsString().trimmed();
        if (!n.isEmpty() && n != QLatin1String(".")) continue;
        numeracao.GerarNossoNumero(c.Parametros->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsLargeInt());
        numerou = true;
    }
    // The open dataset still holds the rows as read before the numbering. Without this second read
    // the include would get the old "." or empty number; when no title was numbered, the extra
    // read is spared.
    if (numerou) {
        c.Parametros->Close();
        c.Parametros->Open();
    }
    // The count is only carried to the return value: the query and the print below run also when
    // some slips were not registered.
    const int falhas = IncluirBoletosPlugBoleto(*c.Parametros, c.Observacao.get(), nullptr);
    // Opened after the include, so the integration ids are read as they stand on the titles by
    // then, not as they were before it.
    c.Solicita->Open();
    if (Consultar) ConsultarBoletoPlugBoleto(*c.Solicita, QStringLiteral("FINANCEIRO"), Chamador, Justificativa);
    ImprimirBoletosPlugBoleto(*c.Solicita, Acao, nullptr, QString());
    return falhas;
}

// A title whose own account is not set, or whose key is unknown, drops out through the inner join
// and is absent from the result. The account is taken from the title alone, with no fallback to
// the bank's account as in kParametros.
QSet<qint64> RegistroPeloServico(const QList<qint64> &Titulos) {
    QSet<qint64> r;
    if (Titulos.isEmpty()) return r;
    data::TQuery q;
    // The btrim lets a remittance kind stored with padding, such as "PM ", still match.
    q.SetSQLText(QStringLiteral("SELECT t.sequencial_titulo_receber FROM vorna_fin.titulo_receber t"
                                "  JOIN vorna_fin.conta_corrente c ON c.sequencial_conta_corrente = t.sequencial_conta_corrente"
                                " WHERE t.sequencial_titulo_receber = ANY(CAST(:CHAVES AS numeric[]))"
                                "   AND btrim(c.tipo_remessa) IN ('PM', 'PA')"));
    q.ParamByName(QStringLiteral("CHAVES")).SetAsString(VetorChaves(Titulos));
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) r.insert(q.Fields(0)->AsLargeInt());
    // a run over these titles asks no more of each
    for (qint64 k : Titulos) {
        // False is remembered as well as true. Asked for 7 and 9 with only 7 found, the run keeps
        // true for 7 and false for 9, so a later question about 9 needs no statement either.
        const bool servico = r.contains(k);
        LembraNaRodada(QStringLiteral("registro_servico:%1").arg(k), [servico] { return QVariant(servico); });
    }
    return r;
}

bool RegistroPeloServico(qint64 Titulo) {
    // The key text must stay identical to the one in the list overload, or answers remembered
    // there would not be found here. When nothing is remembered, the title is asked as a list of
    // one.
    return LembraNaRodada(QStringLiteral("registro_servico:%1").arg(Titulo),
                          [Titulo] { return QVariant(RegistroPeloServico(QList<qint64>{Titulo}).contains(Titulo)); })
        .toBool();
}
