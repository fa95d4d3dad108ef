// What the tabs of the receivable title record build with.
#pragma once

#include "platform/ui/Ui.h"

#include <initializer_list>
#include <utility>

namespace receber::abas {

// The record's tab of that caption.
ui::TTabSheet *Aba(ui::TPageControl *p, const QString &titulo);
// A read-only grid over `ds` with the (field, caption) columns.
ui::TDBGrid *Grade(ui::TComponent *dono, ui::TWinControl *pai, const char *nome, data::TDataSource *ds,
                   std::initializer_list<std::pair<const char *, const char *>> colunas, int y = 32, int altura = 150);
// A new query of that name and text; the caller frees it.
data::TQuery *NovaConsulta(const char *nome, const QString &sql);
// A new source over `q`; the caller frees it.
data::TDataSource *Fonte(data::TQuery *q);

} // namespace receber::abas
