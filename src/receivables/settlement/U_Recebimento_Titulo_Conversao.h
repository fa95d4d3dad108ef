// TF_Recebimento_Titulo_Conversao: settles the settlement screen's work set
// of a conversion write-off by new receivable titles of the same client and
// the same total (the gross amounts). The whole conversion (new titles, the
// conversion with its items, a receipt bill per origin title) is one
// transaction, committed by OK and rolled back by Cancel.
#pragma once

#include "frame/forms/C_DetailGrid2.h"
#include "frame/forms/C_Filter.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

class TF_Recebimento_Titulo_Conversao_Detalhe;

class TF_Recebimento_Titulo_Conversao : public TFilter {
    UI_CLASS(TF_Recebimento_Titulo_Conversao, TFilter)
public:
    explicit TF_Recebimento_Titulo_Conversao(ui::TComponent *AOwner);
    ~TF_Recebimento_Titulo_Conversao() override;

    data::TQuery Q_Titulo_Destino;
    data::TUpdateSQL Upd_Titulo_Destino;
    data::TDataSource DS_Titulo_Destino;
    ui::TLabel *Label_Cliente, *Label_TotalOrigem, *lbTotalTitulo;
    ui::TDBGrid *DBGrid1, *DBGrid2;
    ui::TSpeedButton *b_exclui_origem, *b_adiciona, *b_modifica, *b_exclui, *B_Imprime;
    TF_Recebimento_Titulo_Conversao_Detalhe *Detalhe = nullptr;
    // The conversion recorded by the last OK (0: none).
    qint64 sequencial_conversao = 0;

    void FormShow(ui::TObject *Sender);
    void b_exclui_origemClick(ui::TObject *Sender);
    void b_adicionaClick(ui::TObject *Sender);
    void b_modificaClick(ui::TObject *Sender);
    void b_excluiClick(ui::TObject *Sender);
    void B_ImprimeClick(ui::TObject *Sender);
    void B_OKClick(ui::TObject *Sender) override;
    void B_CancelaClick(ui::TObject *Sender) override;
    data::Currency TotalOrigem();
    data::Currency TotalDestino();
    void AtualizaTotais();

private:
    bool transacao_ = false;
    data::Currency resto_;
    void Termina(bool grava);
};

// One new title of a conversion, saved into the conversion's transaction.
class TF_Recebimento_Titulo_Conversao_Detalhe : public TF_DetailGrid2 {
    UI_CLASS(TF_Recebimento_Titulo_Conversao_Detalhe, TF_DetailGrid2)
public:
    explicit TF_Recebimento_Titulo_Conversao_Detalhe(ui::TComponent *AOwner);
    ui::TDBEdit *Edt_Local, *Edt_Empresa, *Edt_Especie, *Edt_Representante, *Edt_Empenho, *Edt_EspecieCobranca,
        *Edt_Banco, *Edt_Indice, *Edt_Numero, *Edt_Valor, *Edt_Multa, *Edt_Mora, *Edt_Desconto, *Edt_Despesas,
        *Edt_NumeroBanco;
    ui::TDBDateEdit *Edt_Emissao, *Edt_VencimentoOriginal, *Edt_Vencimento, *Edt_DataDesconto;
    ui::TDBMemo *Memo_Observacao;
    ui::TLabel *Label_Cliente, *Label_Empenho, *LblEmpenho;
    void FormShow(ui::TObject *Sender) override;
    void B_GravaClick(ui::TObject *Sender) override;
    // Into the conversion's open transaction, never committed.
    void Grava() override;
};

extern TF_Recebimento_Titulo_Conversao *F_Recebimento_Titulo_Conversao;
