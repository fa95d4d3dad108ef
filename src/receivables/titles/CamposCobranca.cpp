/*
 * Reads collection data for receivable titles through short parameterised queries: a collection
 * kind, the accounts of a bank and a bank's name. Both account lookups pass their own SELECT to
 * one helper, which binds the company rule and turns the rows into a list. What is not found comes
 * back as an absent value, an empty list or an empty string, so callers have to test for it.
 */
#include "receivables/titles/CamposCobranca.h"

#include "frame/U_Rotinas_Banco.h"
#include "platform/data/Data.h"

namespace receber {

namespace {

// Accounts of the company or of the one it is a branch of, when accounts
// follow the local company.
const char *const kContaDaEmpresa =
    "   AND (CAST(:LOCAL AS integer) <> 1 OR C.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric)\n"
    "        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORNA_FIS.FILIAL F\n"
    "          WHERE F.CODIGO_EMPRESA_FILIAL = CAST(:EMPRESA AS numeric)))\n";

// Binds LOCAL and EMPRESA itself, so `sql` must contain kContaDaEmpresa and select the three
// columns read below; `valores` carries just the other parameters. A setting that is not a number
// reads as 0, which lifts the company restriction. With the setting at 1 and company 5 a branch of
// company 2, accounts of 5 and of 2 pass.
QList<ContaTitulo> Contas(const QString &sql, const QList<QPair<QString, QVariant>> &valores, qint64 empresa) {
    data::TQuery q;
    q.SetSQLText(sql);
    for (const auto &[nome, valor] : valores) q.ParamByName(nome).SetValue(valor);
    q.ParamByName(QStringLiteral("LOCAL")).SetValue(LeConfiguracao(QStringLiteral("UTILIZA_EMPRESA_LOCAL")).toInt());
    q.ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
    q.Open();
    QList<ContaTitulo> r;
    for (; !q.Eof(); q.Next())
        r << ContaTitulo{q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsLargeInt(),
                         q.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString(),
                         q.FieldByName(QStringLiteral("NOME")).AsString()};
    return r;
}

} // namespace

std::optional<EspecieCobrancaTitulo> LeEspecieCobranca(qint64 id) {
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT DESCRICAO, TIPO, CODIGO_BANCO, PERCENTUAL_MORA_DIARIA, MULTA FROM\n"
                                " VORNA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = CAST(:ID AS numeric)"));
    q.ParamByName(QStringLiteral("ID")).SetValue(id);
    q.Open();
    // An unknown kind is told apart from a kind whose figures are zero.
    if (q.IsEmpty()) return std::nullopt;
    // TIPO is trimmed so that comparisons with short codes hold whatever the padding. The bank
    // stays a variant because a null there has a meaning of its own.
    return EspecieCobrancaTitulo{q.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                                 q.FieldByName(QStringLiteral("TIPO")).AsString().trimmed(),
                                 q.FieldByName(QStringLiteral("CODIGO_BANCO")).Value(),
                                 q.FieldByName(QStringLiteral("PERCENTUAL_MORA_DIARIA")).AsCurrency(),
                                 q.FieldByName(QStringLiteral("MULTA")).AsCurrency()};
}

// Follows the account key stored on the bank's own row. The answer is absent when the bank names
// no account, when that account has no number, or when the company rule excludes it; the caller
// cannot tell which.
std::optional<ContaTitulo> ContaPadraoDoBanco(qint64 banco, qint64 empresa) {
    const QList<ContaTitulo> c = Contas(
        QStringLiteral("SELECT C.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA, C.NOME FROM VORNA_FIN.CONTA_CORRENTE C\n"
                       "  JOIN VORNA_FIN.BANCO B ON B.SEQUENCIAL_CONTA_CORRENTE = C.SEQUENCIAL_CONTA_CORRENTE\n"
                       " WHERE B.CODIGO_BANCO = CAST(:BANCO AS numeric) AND C.NUMERO_CONTA IS NOT NULL\n") +
            QLatin1String(kContaDaEmpresa),
        {{QStringLiteral("BANCO"), banco}}, empresa);
    if (c.isEmpty()) return std::nullopt;
    return c.first();
}

// Reaches the bank through the account's agency, so one number can match in several agencies and
// the caller may have to choose. The number is trimmed and then compared whole. The company rule
// starts with AND, so it has to stand between the WHERE conditions and the ORDER BY.
QList<ContaTitulo> ContasDoBanco(qint64 banco, const QString &numero, qint64 empresa) {
    return Contas(QStringLiteral("SELECT C.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA, C.NOME\n"
                                 "  FROM VORNA_FIN.CONTA_CORRENTE C\n"
                                 "  JOIN VORNA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA\n"
                                 " WHERE A.CODIGO_BANCO = CAST(:BANCO AS numeric) AND C.NUMERO_CONTA = :NUMERO\n") +
                      QLatin1String(kContaDaEmpresa) + QStringLiteral(" ORDER BY C.SEQUENCIAL_CONTA_CORRENTE"),
                  {{QStringLiteral("BANCO"), banco}, {QStringLiteral("NUMERO"), numero.trimmed()}}, empresa);
}

QString NomeBanco(qint64 banco) {
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT NOME FROM VORNA_FIN.BANCO WHERE CODIGO_BANCO = CAST(:BANCO AS numeric)"));
    q.ParamByName(QStringLiteral("BANCO")).SetValue(banco);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0)->AsString();
}

} // namespace receber
