// TF_PropriedadeRuralDetalheDocumentos: one document of a rural property,
// edited on the property screen's document query: its kind and sub-kind by
// the geo-monitoring service's lists, number, validity and its PDF. A
// document the service already holds is shown read-only.
#pragma once

#include "frame/forms/C_DetailGrid5.h"

class TF_PropriedadeRuralDetalheDocumentos : public TF_DetailGrid5 {
    UI_CLASS(TF_PropriedadeRuralDetalheDocumentos, TF_DetailGrid5)
public:
    TF_PropriedadeRuralDetalheDocumentos(ui::TComponent *AOwner, data::TDataSource *ds);
    ~TF_PropriedadeRuralDetalheDocumentos() override;

    std::unique_ptr<data::TQuery> Q_Tipos, Q_SubTipos;
    std::unique_ptr<data::TDataSource> DS_Tipos, DS_SubTipos;

    ui::TDBEdit *dbeCodigo = nullptr, *dbeDescricao = nullptr, *dbeNumero = nullptr, *dbeArquivo = nullptr;
    ui::TDBLookupComboBox *cbTipo = nullptr, *cbSubTipo = nullptr;
    ui::TDBDateEdit *dbeDataValidade = nullptr;
    ui::TSpeedButton *sbArquivo = nullptr;
    ui::TOpenDialog *OpenDialogArquivo = nullptr;
    QVariant oldTipo;

    void FormShow(ui::TObject *Sender) override;
    // The kind left or chosen: another kind reloads the sub-kinds and takes
    // the first.
    void TipoAlterado();
    // Picks a PDF and stores it in the document's row.
    void sbArquivoClick();

private:
    void AbreSubTipos();
};

extern TF_PropriedadeRuralDetalheDocumentos *F_PropriedadeRuralDetalheDocumentos;
