// Builds the labels and bound controls of a register's screen, all bound to
// one data source and owned by the screen.
#pragma once

#include "platform/ui/Ui.h"

#include <functional>

namespace entidade {

// Builds labels and bound controls of one data source.
struct Construtor {
    ui::TComponent *dono;
    data::TDataSource *ds;
    ui::TLabel *Rotulo(ui::TWinControl *pai, const QString &texto, int x, int y, int w = 140) const;
    ui::TDBEdit *Edit(ui::TWinControl *pai, const QString &nome, const QString &campo, int x, int y, int w,
                      bool maiusculas = false) const;
    ui::TDBDateEdit *Data(ui::TWinControl *pai, const QString &nome, const QString &campo, int x, int y) const;
    ui::TDBCheckBox *Caixa(ui::TWinControl *pai, const QString &nome, const QString &texto,
                           const QString &campo, int x, int y, int w) const;
    ui::TDBRadioGroup *Radios(ui::TWinControl *pai, const QString &nome, const QString &texto,
                              const QString &campo, const QStringList &itens, const QStringList &valores,
                              int x, int y, int w, int h, int colunas) const;
    // A drop-down writing the chosen row's CODIGO, showing its DESCRICAO.
    ui::TDBLookupComboBox *Lista(ui::TWinControl *pai, const QString &nome, const QString &campo,
                                 data::TDataSource *fonte, int x, int y, int w) const;
    // A lookup button beside an edit, pressed also by F3 in the edit (with
    // `soHabilitado`, only while the button is enabled).
    ui::TSpeedButton *Pesquisa(ui::TWinControl *pai, const QString &nome, ui::TDBEdit *edit, int x, int y,
                               const std::function<void()> &clique, bool soHabilitado = false) const;
    // A group box.
    ui::TGroupBox *Grupo(ui::TWinControl *pai, const QString &nome, const QString &texto, int x, int y, int w,
                         int h) const;
};

} // namespace entidade
