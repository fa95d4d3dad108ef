// TF_Movimento_Bancario_Novo: the movements of one bank account on one day
// with the account's balances for that day; owner of the data the movement
// detail and the manual transfer work on.
#pragma once

#include "frame/forms/C_EntryGrid2.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

#include <QDate>
#include <QVariant>

class TF_Movimento_Bancario_Detalhe_Novo;

namespace movimento {

// Which of "&Altera" and "&Exclui" the current movement allows.
struct Botoes {
    bool altera = false;
    bool exclui = false;
};
struct SituacaoMovimento {
    QString origem;               // 'B' made here, 'P' by a payment, 'O' elsewhere
    bool transferencia = false;
    bool contrapartida = false;   // ID_MOVIMENTO_CONTRAPARTIDA set
    bool temVencimento = false;   // DATA_VENCIMENTO set
};
struct Direitos {
    bool alterarMovimento = false;   // ALTERAR_MOVIMENTO_BANCARIO
    bool alterarConta = false;       // PERMITE_ALTERAR_CONTA_BANCARIO
};
Botoes RegraBotoes(const SituacaoMovimento &m, const Direitos &d);
// The user's treasury rights: his VORNA_RH.FUNCIONARIO row, the user names
// compared trimmed and in upper case; a right holds only when it is 1.
Direitos LeDireitos(const QString &usuario);
// The columns of the balances query, in the order the screens show them.
extern const char *const kCamposSaldo[6];
// The accounts (keys) with this number in the company, in key order.
QList<qint64> ContasDoNumero(const QString &numero, qint64 empresa);
// The account lookup: active accounts of the company ("Número Conta",
// "Nome", "Agência", "ID"), only the keys given when there are any.
QString SqlPesquisaConta(qint64 empresa, const QList<qint64> &somente);
// The six balance captions and their values on `pai`, `largura` apart.
void MontaSaldos(ui::TForm *f, ui::TWinControl *pai, ui::TLabel *saldos[6], int largura);
// A caption at (x, y) on `pai`.
ui::TLabel *Rotulo(ui::TForm *f, ui::TWinControl *pai, const QString &nome, const QString &texto, int x, int y,
                   int w = 120);

} // namespace movimento

// A balance as the screens show it ("###,###,###,##0.00").
QString TextoSaldo(const data::TDataSet &q, const char *campo);

namespace movimento {

} // namespace movimento

class TF_Movimento_Bancario_Novo : public TF_EntryGrid2 {
    UI_CLASS(TF_Movimento_Bancario_Novo, TF_EntryGrid2)
public:
    explicit TF_Movimento_Bancario_Novo(ui::TComponent *AOwner);
    ~TF_Movimento_Bancario_Novo() override;

    data::TQuery Q_Empresa, Q_Movimento_Bancario, Q_Saldo, Q_Conta;
    data::TUpdateSQL Upd_Movimento_Bancario;
    data::TDataSource DS_Empresa, DS_Movimento_Bancario, DS_Saldo;

    ui::TDBLookupComboBox *cbEmpresa = nullptr;
    ui::TEdit *Edit2 = nullptr;
    ui::TSpeedButton *b_Conta = nullptr, *b_executa = nullptr, *b_transferencia = nullptr;
    ui::TLabel *lblNomeConta = nullptr, *lblCodigoBanco = nullptr, *lblNomeBanco = nullptr,
               *lblCodigoAgencia = nullptr, *lblNomeAgencia = nullptr;
    ui::TcxDateEdit *dtData = nullptr;
    ui::TCheckBox *cbDemonstrativo = nullptr;
    // "Saldo Anterior", "Débito", "Crédito", "Saldo Atual",
    // "Saldo sem Cheques Pré (Pagar)", "Saldo Extrato Banco"
    ui::TLabel *lblSaldo[6] = {};

    QVariant seq_conta, old_seq_conta;
    bool PesquisarConta = false;
    bool v_conta_duplicada = false;
    double indice_conta = 0;
    QDate data;
    movimento::Direitos Direitos;

    TF_Movimento_Bancario_Detalhe_Novo *Detalhe = nullptr;

    void FormCreate(ui::TObject *Sender) override;
    void FormShow(ui::TObject *Sender) override;
    void FormDestroy(ui::TObject *Sender) override;
    void B_NovoClick(ui::TObject *Sender) override;
    void B_AlteraClick(ui::TObject *Sender) override;
    void B_ExcluiClick(ui::TObject *Sender) override;

    void Edit2Enter(ui::TObject *Sender);
    void Edit2Exit(ui::TObject *Sender);
    void b_ContaClick(ui::TObject *Sender);
    void b_executaClick(ui::TObject *Sender);
    void dtDataExit(ui::TObject *Sender);
    void b_transferenciaClick(ui::TObject *Sender);
    void Q_Movimento_BancarioAfterScroll(data::TDataSet *DataSet);
    void Q_Movimento_BancarioBeforeInsert(data::TDataSet *DataSet);
    void Q_Movimento_BancarioBeforeDelete(data::TDataSet *DataSet);
    void Q_Movimento_BancarioAfterDelete(data::TDataSet *DataSet);

    // The rights query for the database user.
    void AbreDireitos();
    // The balances of the account and day.
    void AbreSaldo(const QVariant &conta, const QDate &dia);
    // The movements of the account and day (chave 0: all; especie 1: the
    // demonstrative entries too).
    void AbreMovimentos(const QVariant &conta, const QDate &dia, qint64 chave, int especie);
    qint64 EmpresaSelecionada() const;

private:
    QList<qint64> contasDuplicadas_;   // the accounts of a number typed twice in the company
    void LimpaConta(bool transferencia);
    void TextoConta(const QString &texto);
    void MostraConta(const QVariant &chave);
    void MostraSaldo();
};

// The payables approval's view of one movement: the list is created but not
// shown, the movement and its account's balances for the day are loaded and
// the detail is shown read-only.
void ConsultaMovimentoBancarioNovo(ui::TComponent *Owner, qint64 chave, qint64 conta, const QDate &dia);

extern TF_Movimento_Bancario_Novo *F_Movimento_Bancario_Novo;
