// TF_Entidade2_Representante_Adiciona_Cliente: links clients to the agent in
// bulk: one client, the clients of one of the agent's regions, of a sector,
// of another agent sharing a region, or of all the agent's regions.
#pragma once

#include "frame/forms/C_DETAIL_FORM.h"

class TNumEdit;

class TF_Entidade2_Representante_Adiciona_Cliente : public TDetail_Form {
    UI_CLASS(TF_Entidade2_Representante_Adiciona_Cliente, TDetail_Form)
public:
    explicit TF_Entidade2_Representante_Adiciona_Cliente(ui::TComponent *AOwner);

    ui::TRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr,
                     *RadioButton4 = nullptr, *RadioButton5 = nullptr;
    TNumEdit *NumEdit1 = nullptr, *NumEdit2 = nullptr, *NumEdit3 = nullptr, *NumEdit4 = nullptr;
    ui::TSpeedButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr,
                     *SpeedButton4 = nullptr;
    ui::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;

    // Only the ticked option's edit and button are on; the others are 0 and "-".
    void AtivaCampos();
    void FormShow(ui::TObject *Sender);
    void B_OKClick(ui::TObject *Sender);
    // The exit checks of the four edits (0 passes).
    void NumEdit1Exit(ui::TObject *Sender);
    void NumEdit2Exit(ui::TObject *Sender);
    void NumEdit3Exit(ui::TObject *Sender);
    void NumEdit4Exit(ui::TObject *Sender);

private:
    QVariant Agente() const;
    void Pesquisa(int opcao);
    void Confere(TNumEdit *edit, ui::TLabel *rotulo, const QString &sql, const QString &mensagem);
};

extern TF_Entidade2_Representante_Adiciona_Cliente *F_Entidade2_Representante_Adiciona_Cliente;
