// What the settlement screen and its dialogs share.
#pragma once

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <utility>

#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

namespace recebimento {

// Accounts of the working company (:EMPRESA) or of the company it is a
// branch of, as a condition on VORNA_FIS.CONTA_CONTABIL C.
extern const char *const kContaDaEmpresa;
// The key of a ledger account number of the company (null for an empty or
// zero number, or one the company may not use).
QVariant ChaveConta(const QString &numero, qint64 empresa);
// A receipt row (the session's work rows or a recorded receipt table, as W)
// with its title and account numbers.
QString SqlRecebimento(const QString &tabela);

// A bank account a receipt may credit: active, permitted to the user with
// the write-off type and, with the local-company setting, of the working
// company or of its head office. `chave` is 0 when there is none.
struct ContaRecebimento {
    qint64 chave = 0;
    QString numero, nome, banco, nomeBanco, agencia, nomeAgencia;
};
ContaRecebimento ContaPermitida(const QString &numero, qint64 tipoBaixa, qint64 empresa);
// Shows the account's name, bank code and name, agency code and name.
void MostraConta(const ContaRecebimento &c, ui::TLabel *nome, ui::TLabel *banco, ui::TLabel *nomeBanco,
                 ui::TLabel *agencia, ui::TLabel *nomeAgencia);
// Locks the titles of the session's work rows not yet given a movement and
// raises, naming them, when another session settled any of them meanwhile.
void ConfereTitulosAbertos(data::TDatabase *db);
// Tells the clerk the settlement was recorded (not in return mode, whose
// caller commits or undoes it).
void AvisaLiquidacao();
// Writes the edited row of a cached query into the open transaction
// without committing it (the settlement's dialogs that hold one).
void GravaNaTransacao(ui::TComponent *form, data::TQuery *q);
// A titled read-only grid over `ds` with its columns (field, title) on a
// panel of `form` aligned as given, and the button strip under it.
struct GradeComBotoes {
    ui::TDBGrid *grade;
    ui::TPanel *botoes;
};
GradeComBotoes MontaGrade(ui::TForm *form, const char *nome, const char *titulo, data::TDataSource *ds, ui::TAlign a,
                          std::initializer_list<std::pair<const char *, const char *>> colunas);
// A button of such a strip.
ui::TSpeedButton *BotaoDaGrade(ui::TForm *form, ui::TWinControl *pai, const char *nome, const char *texto, int x);
// The lookup of those accounts by name; the number chosen (null: none).
QVariant PesquisaContaPermitida(qint64 tipoBaixa, qint64 empresa);

} // namespace recebimento
