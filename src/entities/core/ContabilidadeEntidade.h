// The ledger tab a supplier and a client share: the kind's own account, its
// account per company (typed into a grid whose row has CODIGO_EMPRESA,
// RAZAO_SOCIAL_EMPRESA, CONTA, DESCRICAO_CONTA and CODIGO_CONTA_CONTABIL) and
// the analytic account the database creates for it under a synthetic one.
// What tells one kind from the other is its `Tipo`.
#pragma once

#include "platform/data/Data.h"

#include <optional>

namespace contabil {

struct Tipo {
    const char *liberadas;    // accounts the accounting parameters release for the kind
    const char *criar;        // VORNA_FIS.PARAMETROS flag: create its analytic account
    const char *tipoConta;    // VORNA_FIS.PARAMETROS column: the synthetic account's type
    const char *pacote;       // the database package
    const char *existeCriada; // its function: 'S' when the account was created already
    const char *insere;       // its function that creates the account
    const char *argumento;    // the kind's code's argument name in `insere`
    const char *tabela;       // the kind's table and key (its linked account's column
    const char *chave;        //   is CODIGO_CONTA_CONTABIL)
    const char *nome;         // the kind in the messages: "Fornecedor", "Cliente"
};
extern const Tipo Fornecedor;
extern const Tipo Cliente;

// An account a kind may take: active, analytic and released for the kind
// (a condition on `alias`).
QString ContaAceitavel(const Tipo &t, const QString &alias);
// A company's group: the company and its branches (a set for `IN`).
QString GrupoDeEmpresas(const QString &parametro);

// The kind's own account: the description of the first acceptable account
// of that number; none warns "Conta não parametrizada, ou não existe no
// Quorvane" and gives nothing.
std::optional<QString> DescricaoContaPropria(data::TDatabase &db, const Tipo &t, const QString &conta);
// Before a lookup of accounts: without an acceptable account (of `empresa`
// when given) the notice that the accounting parameters release none.
void AvisaContasLiberadas(data::TDatabase &db, const Tipo &t, const std::optional<qint64> &empresa);
// The own-account lookup (word search over the acceptable accounts of every
// company): the chosen number, or null.
QVariant PesquisaContaPropria(data::TDatabase &db, const Tipo &t);

// The per-company grid: leaving its company or account column with the row
// in edit checks the column (each refusal shows its error and aborts; an
// empty company or account drops the row); F3 looks the column up.
void SaidaColunaEmpresa(const Tipo &t, data::TQuery *q, const QString &coluna);
void PesquisaColunaEmpresa(const Tipo &t, data::TQuery *q, const QString &coluna);

// The automatic analytic account: whether the company's group creates it,
// whether the kind already has one created in the company.
bool UsaContaAnaliticaAutomatica(data::TDatabase &db, const Tipo &t, const QVariant &empresa);
bool ContaJaCriada(data::TDatabase &db, const Tipo &t, const QVariant &empresa, const QVariant &codigo);
// The synthetic account of that number: its description, or the warning of
// the first check it fails (none, inactive, analytic, another type than the
// parameters') and nothing.
std::optional<QString> ContaSintetica(data::TDatabase &db, const Tipo &t, const QString &conta,
                                      const QVariant &empresa);
// The synthetic-account lookup: the chosen number, or null.
QVariant PesquisaContaSintetica(const Tipo &t, const QVariant &empresa);
// "Confirma" once the kind's row is stored: the checks and questions, the
// database's creation (its failure wrapped), the success message; false when
// the user said no.
bool CriaContaAnalitica(data::TDatabase &db, const Tipo &t, const QVariant &empresa, const QVariant &codigo,
                        const QString &sintetica);
// The account linked to the kind's row: key, number and description.
struct ContaLigada {
    QVariant codigo, conta, descricao;
};
std::optional<ContaLigada> ContaDoCadastro(data::TDatabase &db, const Tipo &t, const QVariant &codigo);

} // namespace contabil
