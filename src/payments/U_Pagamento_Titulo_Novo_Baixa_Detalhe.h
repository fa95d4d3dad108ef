// TF_Pagamento_Titulo_Novo_Baixa_Detalhe: one line of a payment being
// prepared (gross amount, two additions and two discounts with their
// accounts, net amount, receipt number, remark), edited on the payment
// screen's line dataset. Tag tells the caller the outcome: 1 saved, 0 left.
#pragma once

#include "frame/forms/C_DetailGrid2.h"
#include "platform/ui/Ui.h"

class TF_Pagamento_Titulo_Novo_Baixa_Detalhe : public TF_DetailGrid2 {
    UI_CLASS(TF_Pagamento_Titulo_Novo_Baixa_Detalhe, TF_DetailGrid2)
public:
    explicit TF_Pagamento_Titulo_Novo_Baixa_Detalhe(ui::TComponent *AOwner);

    ui::TPanel *Pn_Criterio;
    ui::TDBEdit *DBEdit1;                 // NUMERO_RECIBO
    ui::TDBDateEdit *AdrockDBDateTimeEdit1;   // DATA
    ui::TDBEdit *DBEdit6;                 // VALOR_BRUTO
    ui::TDBEdit *DBEdit7, *DBEdit8, *DBEdit9, *DBEdit10;    // additions and discounts
    ui::TDBEdit *DBEdit11, *DBEdit12, *DBEdit13, *DBEdit14; // their account numbers
    ui::TDBEdit *DBEdit19;                // VALOR_LIQUIDO
    ui::TDBMemo *DBMemo1;                 // OBSERVACAO
    ui::TLabel *DBText3, *DBText4;        // due date, payee
    ui::TLabel *Label45, *Label1;         // exchange rate: caption and value
    // Add mode: the title by key ("Chave") or number ("Número Título").
    ui::TComboBox *CBox_Criterio;
    ui::TEdit *Edt_Criterio;
    data::TQuery Q_Titulo;                // the title added, with the list's columns

    // Set by the caller in add mode: the payment's titles, the current line's
    // currency, supplier CNPJ and supplier.
    QList<qint64> v_filtro_titulo_pagar;
    int v_Indice_titulo = 0;
    double v_codigo_indice = 0;
    QString v_cgc_fornecedor;
    double v_codigoFornecedorAnterior = 0;
    // Default account numbers of the four lines (company parameters).
    QString v_conta[4];
    // The title added in this opening (0: none).
    qint64 TituloAdicionado = 0;
    // A stored payment being corrected: only the accounts, the remark and (for
    // a bill row, ReciboEditavel) the receipt number can change.
    bool Modificacao = false;
    bool ReciboEditavel = true;

    void Edt_CriterioExit(ui::TObject *Sender);
    void LimpaCamposTitulo();
    // A line with an amount and no account gets the default; one without an
    // amount loses its account.
    void AjustaContaPadrao(int linha);
    void DBEdit6Exit(ui::TObject *Sender);
    // The four account lines: lookup buttons, descriptions, and the
    // description refreshed when an account edit is left.
    ui::TSpeedButton *b_conta[4];
    ui::TLabel *DescricaoConta[4];
    void ContaClick(int linha);
    void ContaExit(int linha);

    // Net amount from the gross amount, additions and discounts.
    void Atualiza_Valor();
    void FormShow(ui::TObject *Sender) override;
    void B_GravaClick(ui::TObject *Sender) override;
    void B_SairClick(ui::TObject *Sender) override;
};

extern TF_Pagamento_Titulo_Novo_Baixa_Detalhe *F_Pagamento_Titulo_Novo_Baixa_Detalhe;
