// TF_Historico_Entidade: the changes the database logged for the entity
// register's tables, by date range and table, newest first.
#pragma once

#include "frame/forms/C_EntryGrid5.h"

class TF_Historico_Entidade : public TF_EntryGrid5 {
    UI_CLASS(TF_Historico_Entidade, TF_EntryGrid5)
public:
    explicit TF_Historico_Entidade(ui::TComponent *AOwner);

    ui::TComboBox *cboTabela = nullptr;
    ui::TDateTimePicker *dtAlteracaoInicial = nullptr, *dtAlteracaoFinal = nullptr;
    ui::TSpeedButton *b_executa = nullptr;

    // The logged tables the list offers after "<<TODAS>>".
    static QStringList Tabelas();

    void FormShow(ui::TObject *Sender) override;
    void b_executaClick(ui::TObject *Sender);
};

extern TF_Historico_Entidade *F_Historico_Entidade;
