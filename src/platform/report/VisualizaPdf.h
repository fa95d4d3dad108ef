// The module's own viewer of a PDF file (a slip, a document the module made):
// its pages drawn as pictures (poppler's pdftoppm), one under the other, in a
// window of the module with its Sair (and Esc). It needs no program of the
// desktop to open PDF files.
#pragma once

#include "platform/ui/Ui.h"

#include <QTemporaryDir>

#include <memory>

class QScrollArea;
class QVBoxLayout;

namespace report {

class TF_VisualizaPdf : public ui::TForm {
    UI_CLASS(TF_VisualizaPdf, ui::TForm)
public:
    explicit TF_VisualizaPdf(ui::TComponent *AOwner);
    ~TF_VisualizaPdf() override;
    // Draws the file's pages; false (with the reason in Erro) when none could be.
    bool Carrega(const QString &arquivo);
    int Paginas() const { return paginas_; }
    QString Arquivo, Erro;
    ui::TPanel *Panel_ToolBar = nullptr, *pnlPaginas = nullptr;
    ui::TSpeedButton *B_Sair = nullptr;
    ui::TLabel *lblPaginas = nullptr;

private:
    QScrollArea *rolagem_ = nullptr;
    QVBoxLayout *folhas_ = nullptr;
    std::unique_ptr<QTemporaryDir> pasta_;
    int paginas_ = 0;
};

// Shows the file in the viewer, modally. False when its pages could not be
// drawn (the message says why).
bool VisualizaPdf(const QString &arquivo);

} // namespace report
