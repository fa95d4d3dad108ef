// TF_Titulo_Pagar_Detalhe_Ocorrencia: logs an occurrence on a payable title
// (a typed event with date, user, complement and remark), and the rules of
// the detail's occurrence query.
#pragma once

#include "frame/forms/C_DetailGrid2.h"

class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar_Detalhe_Ocorrencia : public TF_DetailGrid2 {
    UI_CLASS(TF_Titulo_Pagar_Detalhe_Ocorrencia, TF_DetailGrid2)
public:
    TF_Titulo_Pagar_Detalhe_Ocorrencia(ui::TComponent *AOwner, TF_Titulo_Pagar_Detalhe *Detalhe);

    TF_Titulo_Pagar_Detalhe *Detalhe;
    ui::TDBDateEdit *AdrockDBDateTimeEdit1;
    ui::TDBEdit *DBEdit1;
    ui::TSpeedButton *b_ocorrencia;
    ui::TDBText *DBText1;
    ui::TMaskEdit *AdrockMaskEdit1;
    ui::TDBMemo *DBMemo1;

    void FormShow(ui::TObject *Sender) override;
    void B_NovoClick(ui::TObject *Sender) override;
    void DBEdit1Exit(ui::TObject *Sender);
    void b_ocorrenciaClick(ui::TObject *Sender);
    // The detail's delete button: rights, the title saved first, the checks
    // of the row, then the delete with its confirmation and transaction.
    void ExcluiOcorrencia();

    // rules of the occurrence query
    void Q_HistoricoOcorrenciaAfterInsert(data::TDataSet *DataSet);
    void Q_HistoricoOcorrenciaBeforePost(data::TDataSet *DataSet);
    void Q_HistoricoOcorrenciaBeforeDelete(data::TDataSet *DataSet);
    void Q_HistoricoOcorrenciaAfterPost(data::TDataSet *DataSet);

private:
    // The type's user right; 0 shows the refusal. False when refused.
    bool PermissaoTipo(const QVariant &tipo, bool detalhe);
    QString Log;
};

// The viewer of an occurrence's remark.
void MostraObservacaoOcorrencia(ui::TComponent *Owner, const QString &Texto);
