// The point-of-sale tab of the client record: the export flag's check box,
// which asks before the user changes it.
#pragma once

#include "platform/ui/DBCtrls.h"

#include <functional>

// A data-aware check box whose change by the user is first put to
// `PermiteEditar`: refused, the box shows the field's value again and the row
// stays as it was.
class TDBCheckBoxECF : public ui::TDBCheckBox {
    UI_CLASS(TDBCheckBoxECF, ui::TDBCheckBox)
public:
    explicit TDBCheckBoxECF(ui::TComponent *AOwner) : TDBCheckBox(AOwner) {}
    std::function<bool()> PermiteEditar;

protected:
    void Toggled() override;
};
