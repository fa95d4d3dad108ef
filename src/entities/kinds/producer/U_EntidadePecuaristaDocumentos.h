// TF_EntidadePecuaristaDocumentos: one document of a cattle producer, edited
// on the producer screen's document query: its kind and result by the
// geo-monitoring service's lists, its dates and its PDF file.
#pragma once

#include "frame/forms/C_DetailGrid5.h"

class TF_EntidadePecuaristaDocumentos : public TF_DetailGrid5 {
    UI_CLASS(TF_EntidadePecuaristaDocumentos, TF_DetailGrid5)
public:
    TF_EntidadePecuaristaDocumentos(ui::TComponent *AOwner, data::TDataSource *ds);
    ~TF_EntidadePecuaristaDocumentos() override;

    std::unique_ptr<data::TQuery> Q_Tipos, Q_Resultados;
    std::unique_ptr<data::TDataSource> DS_Tipos, DS_Resultados;

    ui::TDBEdit *dbeCodigo = nullptr, *dbeDescricao = nullptr, *dbeArquivo = nullptr;
    ui::TDBLookupComboBox *cbTipo = nullptr, *cbResultado = nullptr;
    ui::TDBDateEdit *dbeDataValidade = nullptr, *dbeDataEmissao = nullptr;
    ui::TSpeedButton *sbArquivo = nullptr;
    ui::TOpenDialog *OpenDialogArquivo = nullptr;

    void FormShow(ui::TObject *Sender) override;
    void Grava();
    void B_GravaClick(ui::TObject *Sender) override;
    // Picks a PDF and stores it in the document's row.
    void sbArquivoClick();

protected:
    void GravaVirtual() override;
};

extern TF_EntidadePecuaristaDocumentos *F_EntidadePecuaristaDocumentos;
