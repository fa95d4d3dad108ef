// TF_Movimento_Bancario_Detalhe_Novo: creates and changes one movement of the
// bank movements list (its current row) and shows it read-only for the
// payables approval. Its rules check the movement's classification: history,
// kind, commitment (or, under the unified chart of accounts, the ledger
// account) and cost object.
#pragma once

#include "frame/forms/C_DetailGrid2.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

class TF_Movimento_Bancario_Novo;

class TF_Movimento_Bancario_Detalhe_Novo : public TF_DetailGrid2 {
    UI_CLASS(TF_Movimento_Bancario_Detalhe_Novo, TF_DetailGrid2)
public:
    explicit TF_Movimento_Bancario_Detalhe_Novo(ui::TComponent *AOwner);

    TF_Movimento_Bancario_Novo *Lista = nullptr;
    data::TQuery Q_Conta_Contabil;
    // Under the unified chart: the ledger account whose number is the
    // commitment code, with its cost centre flag and allowed cost objects.
    data::TQuery Q_ContaContabil;

    ui::TDBEdit *dbConta = nullptr, *dbNomeConta = nullptr, *dbBanco = nullptr, *dbNomeBanco = nullptr,
                *dbAgencia = nullptr, *dbNomeAgencia = nullptr, *dbData = nullptr;
    ui::TDBEdit *dbEspecie = nullptr, *dbTipo = nullptr, *dbDocumento = nullptr, *dbEmpenho = nullptr,
                *dbDescricaoEmpenho = nullptr, *dbHistorico = nullptr, *dbDescricaoHistorico = nullptr,
                *dbObjetoCusto = nullptr, *dbDescricaoObjetoCusto = nullptr, *dbComplemento = nullptr,
                *dbNominal = nullptr, *dbValor = nullptr, *dbCambio = nullptr;
    ui::TDBDateEdit *dbVencimento = nullptr;
    ui::TSpeedButton *sbEspecie = nullptr, *sbEmpenho = nullptr, *sbHistorico = nullptr, *sbObjetoCusto = nullptr;
    ui::TLabel *lblEmpenho = nullptr, *lblVencimento = nullptr, *lblCambio = nullptr;
    ui::TPanel *pnlContaContabil = nullptr;
    ui::TLabel *lblContaContabil = nullptr, *lblDescricaoContaContabil = nullptr;
    ui::TLabel *lblSaldo[6] = {};

    bool consulta = false;
    int plano_contas_unificado = 0;
    QVariant CodigoHistorico;

    void FormCreate(ui::TObject *Sender) override;
    void FormShow(ui::TObject *Sender) override;
    void B_GravaClick(ui::TObject *Sender) override;
    void B_NovoClick(ui::TObject *Sender) override;

    void dbHistoricoExit(ui::TObject *Sender);
    void dbEspecieExit(ui::TObject *Sender);
    void dbEmpenhoExit(ui::TObject *Sender);
    void dbObjetoCustoExit(ui::TObject *Sender);
    void sbHistoricoClick(ui::TObject *Sender);
    void sbEspecieClick(ui::TObject *Sender);
    void sbEmpenhoClick(ui::TObject *Sender);
    void sbObjetoCustoClick(ui::TObject *Sender);

    // The list's row events whose rules are this screen's.
    void Q_Movimento_BancarioAfterInsert(data::TDataSet *DataSet);
    void Q_Movimento_BancarioBeforePost(data::TDataSet *DataSet);

    // The balances of the list, as shown there.
    void MostraSaldo();
    void AbreContaContabil();
    // Unified chart: the ledger account's status and the cost-object field.
    void verifica_conta_contabil(const QVariant &empenho);

private:
    bool saidaEmCurso_ = false;
    void Saida(ui::TObject *Sender, void (TF_Movimento_Bancario_Detalhe_Novo::*regra)(ui::TObject *));
    void dbHistoricoRegra(ui::TObject *Sender);
    void dbEspecieRegra(ui::TObject *Sender);
    void dbEmpenhoRegra(ui::TObject *Sender);
    void dbObjetoCustoRegra(ui::TObject *Sender);
    bool Editando() const;
    void Habilita(ui::TDBEdit *e, bool habilita, ui::TSpeedButton *botao = nullptr);
    bool MostraCambio() const;
    void AbreContaUnificada(const QVariant &empenho);
    qint64 Empresa() const;
};

extern TF_Movimento_Bancario_Detalhe_Novo *F_Movimento_Bancario_Detalhe_Novo;
