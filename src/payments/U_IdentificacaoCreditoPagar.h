// Supplier credits: the list (TF_IdentificacaoCreditoPagar) and the credit's
// detail (TF_IdentificacaoCreditoPagarDetalhe), where titles of the supplier
// are paid with the credit until it is identified.
#pragma once

#include "frame/forms/C_DetailGrid2.h"
#include "frame/forms/C_EntryGrid2.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

// Declared ahead because the list keeps a pointer to the detail form, whose class comes further
// down.
class TF_IdentificacaoCreditoPagarDetalhe;

class TF_IdentificacaoCreditoPagar : public TF_EntryGrid2 {
    UI_CLASS(TF_IdentificacaoCreditoPagar, TF_EntryGrid2)
public:
    explicit TF_IdentificacaoCreditoPagar(ui::TComponent *AOwner);
    ~TF_IdentificacaoCreditoPagar() override;

    data::TQuery Q_Credito;
    data::TUpdateSQL Upd_Credito;   // changes nothing: the mark is written by the identification
    // Declared after the query and the update object, so it ends before them: C++ destroys members
    // in reverse order of declaration.
    data::TDataSource DS_Credito;
    ui::TEdit *EdFornecedor;
    ui::TLabel *LblFornecedor;
    ui::TcxDateEdit *DataInicial, *DataFinal;
    ui::TCheckBox *CheckPendentes, *CheckIdentificados;
    ui::TSpeedButton *B_Executa, *B_Detalhes;
    // Null until a detail form is assigned, so test it before use.
    TF_IdentificacaoCreditoPagarDetalhe *Detalhe = nullptr;

    void FormShow(ui::TObject *Sender) override;
    void B_ExecutaClick(ui::TObject *Sender);
    void B_DetalhesClick(ui::TObject *Sender);
    void EdFornecedorExit(ui::TObject *Sender);
    // Takes the box that was clicked and its counterpart, so one routine can serve the pair from
    // either side.
    void CheckClick(ui::TCheckBox *Marcado, ui::TCheckBox *Outro);

private:
    QString sqlOriginal_;
};

class TF_IdentificacaoCreditoPagarDetalhe : public TF_DetailGrid2 {
    UI_CLASS(TF_IdentificacaoCreditoPagarDetalhe, TF_DetailGrid2)
public:
    explicit TF_IdentificacaoCreditoPagarDetalhe(ui::TComponent *AOwner);

    // Held by value, like the data source below: both live exactly as long as the form.
    data::TQuery Q_Titulo;
    data::TDataSource DS_Titulo;
    ui::TLabel *LblCredito, *LblValor, *LblPendente, *LblTotal;
    ui::TComboBox *CBox_Criterio;   // "Chave", "Número Título", "Código Barras"
    ui::TEdit *Edt_Pesquisa;
    ui::TSpeedButton *B_Baixar, *B_ExcluiLinha;
    ui::TDBGrid *GridTitulos;

    qint64 Credito() const;
    void AbreLinhas();
    void FormShow(ui::TObject *Sender) override;
    void B_BaixarClick(ui::TObject *Sender);
    void B_ExcluiLinhaClick(ui::TObject *Sender);
    // CanClose is a reference: the handler refuses the closing by setting it to false.
    void FormCloseQuery(ui::TObject *Sender, bool &CanClose);
};

// These are declarations only; each pointer needs one definition in a source file.
extern TF_IdentificacaoCreditoPagar *F_IdentificacaoCreditoPagar;
extern TF_IdentificacaoCreditoPagarDetalhe *F_IdentificacaoCreditoPagarDetalhe;
