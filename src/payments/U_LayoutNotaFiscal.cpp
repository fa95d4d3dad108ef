/*
 * Keeps one QPrinter for the whole process, made on first request and reused until it is reset,
 * and sets a borderless paper size on it. SetCustomForm changes that shared object, so the size
 * stays for later callers until RedefineImpressora drops it.
 */
#include "payments/U_LayoutNotaFiscal.h"

#include "platform/data/Data.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

TF_LayoutNotaFiscal *F_LayoutNotaFiscal = nullptr;

namespace impressao {
namespace {
std::unique_ptr<QPrinter> &Atual() {
    static std::unique_ptr<QPrinter> p;
    return p;
}
} // namespace

QPrinter *ImpressoraAtual() {
    std::unique_ptr<QPrinter> &p = Atual();
    if (p) return p.get();
    const QString arquivo = qEnvironmentVariable("ERP_IMPRESSORA_PDF").trimmed();
    if (!arquivo.isEmpty()) {
        p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(arquivo);
        return p.get();
    }
    // Nothing is stored in this case, so a later call looks again.
    if (QPrinterInfo::availablePrinters().isEmpty()) return nullptr;
    p = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    return p.get();
}

// Destroys the shared printer: pointers got earlier from ImpressoraAtual are invalid afterwards.
void RedefineImpressora() { Atual().reset(); }
} // namespace impressao

TF_LayoutNotaFiscal::TF_LayoutNotaFiscal(ui::TComponent *AOwner) : ui::TForm(AOwner) {
    SetName(QStringLiteral("F_LayoutNotaFiscal"));
}

void TF_LayoutNotaFiscal::SetCustomForm(const QString &nome, double largura, double altura) {
    QPrinter *p = impressao::ImpressoraAtual();
    if (!p) return;
    if (!p->isValid())
        throw data::Exception(QStringLiteral("Não foi possível ler os formulários da impressora %1.").arg(p->printerName()));
    // Centimetres times ten give millimetres: a width of 21 becomes 210.
    const QPageSize papel(QSizeF(largura * 10, altura * 10), QPageSize::Millimeter, nome, QPageSize::ExactMatch);
    if (!papel.isValid() || !p->setPageSize(papel))
        throw data::Exception(QStringLiteral("Não foi possível adicionar o formulário %1 à impressora.").arg(nome));
    p->setPageOrientation(QPageLayout::Portrait);
    // Full page mode comes before the margins because the printer's minimum margins do not hold
    // back zero margins in it.
    p->setFullPage(true);
    p->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}
