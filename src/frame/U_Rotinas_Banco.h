// Shared database routines: single-value and single-row lookups, settings,
// sequences, server clock and user, current company, key lists for long IN
// clauses, the audit log, readable error texts, user preferences, switchable
// regions of query text and small business checks several screens share.
//
// Each routine that touches the database makes its own query on "Data_Base",
// runs one statement, copies out what it needs and frees the query; they all
// run in the session the host handed over (its company, its transaction).
#pragma once

#include "platform/data/Data.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace ui {
class TWinControl;
class TDBEdit;
} // namespace ui

// Set once a browse screen was created in this library session (and by the
// payment screen when it cancels a write-off); the audit log is written only
// while it is set.
extern bool EntryGridCriado;

// "Janeiro" .. "Dezembro".
extern const QStringList NomesDosMeses;

// ---------------------------------------------------------------- lookups and settings

// First column of the first row of "SELECT Campos FROM Tabela WHERE CampoChave = :1"
// (plus "AND (Condicao)"), the key bound as text; null when no row. Tabela,
// Campos and CampoChave must be names (schema.table [alias], columns).
QVariant BuscaCampo(const QString &Tabela, const QString &Campos, const QString &CampoChave,
                    const QString &Condicao, const QVariant &Chave);
// The same statement with the key bound in its own type: every column of the
// first row as a text parameter named after the column (empty text for a
// null); nullptr when no row.
std::unique_ptr<data::TParams> BuscaRegistro(const QString &Tabela, const QString &Campos,
                                             const QString &CampoChave, const QString &Condicao,
                                             const QVariant &Chave);
// A new open query on "Data_Base" with the text; the caller frees it.
data::TQuery *AbreConsulta(data::TQuery *&Query, const QString &SQL);
// A column of VORNA.CONFIG_VORNA (each call; once a run: LeiturasDaRodada.h); null on an empty table.
QVariant LeConfiguracao(const QString &Coluna);
// Next value of a sequence; any failure becomes "Sequence <name> não existe!".
double ProximoSequencial(const QString &NomeSequence);
QDateTime DataServidor();
QString UsuarioBanco();
int CodigoUsuarioBanco();
QVariant EmpresaAtual();
// "<Todas>" for 0 or less; the upper-cased company name; empty when unknown.
QString NomeEmpresa(double CodigoEmpresa);
// The current company's logo; nullptr when it has none or anything fails.
std::unique_ptr<QImage> LogotipoEmpresa();
QString RamoAtividadeEmpresa(double CodigoEmpresa);
QString NomeInstalacao();
bool UsuarioPossuiRole(const QString &Role);
bool RecursoAPIConfigurado(const QString &NomeApi, const QString &NomeRecurso);
// The database's readable text of an error, or the text itself.
QString TraduzMensagem(const QString &Mensagem);
// The host's hand-over lines ("NAME=VALUE", one per line, in N_VALUE order);
// the rows read are deleted.
QString LeParametrosSessao();

// ---------------------------------------------------------------- business checks

int VerificaLiberacaoVencimento(const QString &NumeroTitulo, const QString &Usuario, double CodigoEmpresa,
                                double CodigoFornecedor, const QDateTime &DataVencimento);
QString FormataNumeroTituloReceber(const QString &NumeroTitulo, const QString &Separador,
                                   const QString &Formato, double CodigoEmpresa, double Parcela);
bool BoletoHomologado(const QString &Conta, bool MostraMensagem, double SequencialContaCorrente,
                      double IdEspecieCobranca);
bool CategoriaPedidoAtiva(double SequencialCategoria);
int EntidadeAtiva(double IdEntidade);
double LayoutExportacaoAtivo(double IdLayoutExp);
// Warns and aborts silently when the user may not issue a CT-e.
void VerificaPermissaoCTe();
bool PermiteImprimir();

// ---------------------------------------------------------------- key lists, audit, query text

void LimpaClausulaIn(int Chave);
// Numbers (64-bit integers exactly) go to NUMERO, dates to DATA, texts to
// CARACTER; any other kind raises "Tipo de dado inválido!".
void InsereClausulaIn(int Chave, const QVariant &Valor);
// Key list Chave afterwards holds exactly the keys Valores (NUMERO), emptied
// and written in one statement.
void DefineClausulaIn(int Chave, const QList<qint64> &Valores);
// The keys as an array's text ("{1,2,3}"), bound to a parameter cast to
// numeric[] (a statement over a set of keys).
QString VetorChaves(const QList<qint64> &Chaves);
void RegistraLogAuditoria(const QString &Log, const QString &Acao, const QString &Formulario);
// The state of the check boxes inside Grupo (at any depth), per user and screen.
void SalvaPreferencias(const QString &Formulario, ui::TWinControl *Grupo);
// Restores it; boxes without a saved state keep theirs.
void CarregaPreferencias(const QString &Formulario, ui::TWinControl *Grupo);
// The ini text SalvaPreferencias stores, and how CarregaPreferencias applies one.
QByteArray TextoPreferencias(ui::TWinControl *Grupo);
void AplicaPreferencias(const QByteArray &Texto, ui::TWinControl *Grupo);
// Enables the deferral edit when the tax situation allows deferral
// (Diferimento -1: read it from VORNA_FIS.SITUACAO_TRIBUTARIA); otherwise
// disables it, paints it clMenu and zeroes its field.
void HabilitaDiferimento(const QString &CodigoSituacaoTributaria, ui::TDBEdit *Edit, int Diferimento);
void TrocaTextoSQL(data::TQuery *Query, const QString &Antigo, const QString &Novo);
void AtivaTrechoSQL(data::TQuery *Query, const QStringList &Trechos, bool Ativa);
// The text form of AtivaTrechoSQL.
QString AtivaTrechoTexto(QString Texto, const QStringList &Trechos, bool Ativa);
bool RegistroAlterado(data::TQuery *Query);
void CarregaImagemBlob(data::TQuery *Query, const QString &Campo, const QString &Arquivo);

// Identifier-shaped names the lookups accept in place of a table or column.
bool NomeDeTabelaValido(const QString &Tabela);  // schema.table, optional alias
bool NomeDeColunaValido(const QString &Coluna);  // column or alias.column
bool ListaDeCamposValida(const QString &Campos); // columns separated by commas
