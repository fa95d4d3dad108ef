// TF_Entidade2_ClienteLinha: one product line of the client, on the client
// screen's line query: the line's code with its lookup and description, the
// oldest production accepted in days, and the SIF codes refused for the
// line, typed in a grid and written as each is posted or deleted. The save
// writes the line into the entity record's transaction and commits it; a
// refused or failed save is undone alone.
#pragma once

#include "frame/forms/C_DetailGrid5.h"

class TF_Entidade2_ClienteLinha : public TF_DetailGrid5 {
    UI_CLASS(TF_Entidade2_ClienteLinha, TF_DetailGrid5)
public:
    // `dsLinha` over the client's lines, `dsRestricao` over the refused SIF
    // codes of one line (opened here for the row shown).
    TF_Entidade2_ClienteLinha(ui::TComponent *AOwner, data::TDataSource *dsLinha, data::TDataSource *dsRestricao);

    ui::TDBEdit *dbeLinha = nullptr, *dbeDescricao = nullptr, *dbeLimiteProducao = nullptr;
    ui::TSpeedButton *sbLinha = nullptr;
    ui::TGroupBox *gbRestricaoSIF = nullptr;
    ui::TDBGrid *grdRestricaoSIF = nullptr;
    ui::TButton *B_AdicionaSIF = nullptr, *B_ExcluiSIF = nullptr;

    void FormShow(ui::TObject *Sender) override;
    void B_GravaClick(ui::TObject *Sender) override;
    // Leaving the line code or the days: the line's description and key by
    // the code typed; an unknown code is warned of and keeps the focus.
    void dbeLinhaExit(ui::TObject *Sender);
    // The lines the client does not have yet, by description.
    void sbLinhaClick(ui::TObject *Sender);
    // A refused SIF code for the line, the line stored first.
    void B_AdicionaSIFClick(ui::TObject *Sender);
    // The current refused code deleted at once, the line stored first.
    void B_ExcluiSIFClick(ui::TObject *Sender);

protected:
    void GravaVirtual() override;

private:
    data::TDataSource *dsLinha_, *dsRestricao_;
    bool saindo_ = false; // the exit step runs (moving the focus leaves the other edit)
    data::TQuery *Linha() const;
    data::TQuery *Restricao() const;
    // The line row written and committed when it is being edited, and put
    // back into editing.
    void GuardaLinha();
};
