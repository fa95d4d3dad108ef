// TF_Titulo_Pagar_Detalhe_Custo: one cost line of a payable title (the
// commitment and cost object a part of its value is charged to), and the
// rules of the detail's cost query.
#pragma once

#include "frame/forms/C_DetailGrid2.h"

class TF_Titulo_Pagar_Detalhe;

// The ledger account a commitment code stands for with the unified chart.
struct ContaContabil {
    bool existe = false;
    qlonglong codigo = 0;
    int possuiCentroCusto = 1;
    int objetos = 0;          // cost objects listed for the account
    QVariant objeto;          // the one object, when exactly one
    QString descricaoObjeto;
};

class TF_Titulo_Pagar_Detalhe_Custo : public TF_DetailGrid2 {
    UI_CLASS(TF_Titulo_Pagar_Detalhe_Custo, TF_DetailGrid2)
public:
    TF_Titulo_Pagar_Detalhe_Custo(ui::TComponent *AOwner, TF_Titulo_Pagar_Detalhe *Detalhe);

    TF_Titulo_Pagar_Detalhe *Detalhe;
    ui::TDBEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4;
    ui::TDBMemo *DBMemo1;
    ui::TSpeedButton *b_objeto, *b_empenho, *btn_historico;
    ui::TLabel *Label3, *L_Conta_Contabil;
    int plano_contas_unificado = 0;

    ui::TPanel *Panelhistorico;
    ui::TDBText *DBText1, *DBText2, *DBText4;

    void FormShow(ui::TObject *Sender) override;
    void B_GravaClick(ui::TObject *Sender) override;
    // lookups and exits of the commitment, the cost object and the history;
    // an exit answers false when it refused the typed code
    void b_empenhoClick(ui::TObject *Sender);
    bool DBEdit3Exit(ui::TObject *Sender);
    void b_objetoClick(ui::TObject *Sender);
    bool DBEdit2Exit(ui::TObject *Sender);
    void btn_historicoClick(ui::TObject *Sender);
    void DBEdit4Exit(ui::TObject *Sender);
    // With the unified chart: fixes or frees the line's cost object by the
    // commitment's account.
    void verifica_conta_contabil(const QVariant &codigo_empenho);

    // rules of the cost query
    void Q_Custo_Titulo_PagarAfterInsert(data::TDataSet *DataSet);
    void Q_Custo_Titulo_PagarBeforePost(data::TDataSet *DataSet);
    void Q_Custo_Titulo_PagarBeforeDelete(data::TDataSet *DataSet);
    void Q_Custo_Titulo_PagarAfterPost(data::TDataSet *DataSet);

private:
    void TravaNota(bool insercao, data::TDataSet *DataSet);
    void PrazoMinimo(data::TDataSet *DataSet);
    ContaContabil LeContaContabil(const QVariant &empenho);
    void ChecaContaUnificada(data::TDataSet *DataSet);
    void ContaDaLinha(data::TDataSet *DataSet);
    // The commitment / cost object the user may charge, for the lookups and
    // the exits (one text, with or without the typed code).
    static QString TextoEmpenhos(bool comCodigo);
    static QString TextoObjetos(bool comCodigo);
    static QString TextoEmpenhosUnificado(bool comCodigo);
    static QString TextoObjetosUnificado(bool comCodigo);
    void PreparaListas();
};
