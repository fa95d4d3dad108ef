// TF_LayoutNotaFiscal: the printer routine of the invoice-layout screen that
// document printing shares: a paper form of a given size on the current
// printer. The current printer is the workstation's default one, or a PDF
// file when the setting ERP_IMPRESSORA_PDF names one (runs without a printer).
#pragma once

#include "platform/ui/Ui.h"

class QPrinter;

class TF_LayoutNotaFiscal : public ui::TForm {
    UI_CLASS(TF_LayoutNotaFiscal, ui::TForm)
public:
    explicit TF_LayoutNotaFiscal(ui::TComponent *AOwner);

    // Replaces the form `nome` on the current printer by one of `largura` x
    // `altura` centimetres without margins and selects it; nothing when no
    // printer is installed; an exception when the printer refuses it.
    void SetCustomForm(const QString &nome, double largura, double altura);
};

extern TF_LayoutNotaFiscal *F_LayoutNotaFiscal;

namespace impressao {
// The current printer (see above); null when none is installed.
QPrinter *ImpressoraAtual();
// Starts again from the settings (after ERP_IMPRESSORA_PDF changed).
void RedefineImpressora();
} // namespace impressao
