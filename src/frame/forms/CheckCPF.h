// TCheckCPF: the CPF check digits of a number; setting CPF recomputes Valid.
#pragma once

#include "platform/ui/Ui.h"

class TCheckCPF : public ui::TComponent {
    UI_CLASS(TCheckCPF, ui::TComponent)
public:
    explicit TCheckCPF(ui::TComponent *AOwner) : ui::TComponent(AOwner) {}
    QString CPF() const { return cpf_; }
    void SetCPF(const QString &c);
    bool Valid() const { return valid_; }

private:
    QString cpf_;
    bool valid_ = true;
};
