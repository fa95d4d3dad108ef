// TF_DetailGrid5: the newer twin of TF_DetailGrid2, with its questions in
// three languages and the title-click sort of its grids.
#pragma once

#include "frame/forms/C_DetailGrid2.h"

class TF_DetailGrid5 : public TDetailGridBase {
    UI_CLASS(TF_DetailGrid5, ui::TForm)
public:
    explicit TF_DetailGrid5(ui::TComponent *AOwner);

    ui::TsiLang *siLang_DetailGrid5 = nullptr;

    // Asks IDS_0 when Pergunta is set (the answer becomes Retorno); deletes
    // only when Retorno is mrYes.
    void ExcluiRegistro(data::TQuery *Query, bool Pergunta, int Retorno);
    void ConsultaRegistro(data::TQuery *Query);

    void Novo();
    void Grava();
    void ExecutaOnExit() override;

    // Sorts the grid's query by the column (marker lines).
    void CliqueTitulo(ui::TColumn *Column);

    void FormCreate(ui::TObject *Sender) override;
    void FormShow(ui::TObject *Sender) override;
    void B_NovoClick(ui::TObject *Sender) override;
    void B_GravaClick(ui::TObject *Sender) override;
    void FormClose(ui::TObject *Sender, ui::TCloseAction &Action) override;

protected:
    QString TextoExcluir() const override;
    QString TextoGravar() const override;
    void NovoVirtual() override { Novo(); }
    void GravaVirtual() override { Grava(); }
};

// Reopens the query behind a grid column sorted by it (marker lines); the
// hourglass shows meanwhile and the cursor comes back also on error.
void OrdenaColunaPorMarcas(ui::TColumn *Column, int marca, const QString &direcao = {});
// The same for a query and the name of one of its columns.
void OrdenaQueryPorMarcas(data::TQuery *q, const QString &campo, int marca, const QString &direcao = {});
