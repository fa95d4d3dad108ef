/*
 * Shows a PDF file in a modal window by turning its pages into PNG images with the external
 * program pdftoppm and stacking them in a scrolling column. VisualizaPdf drives the form: it
 * creates it, calls Carrega, then shows either the window or the error text, and frees the form.
 * Carrega reports failure through its return value and leaves the message in Erro, which must be
 * read before the form is freed.
 */
#include "platform/report/VisualizaPdf.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QProcess>
#include <QScrollArea>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

using namespace ui;

namespace report {

TF_VisualizaPdf::TF_VisualizaPdf(TComponent *AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("F_VisualizaPdf"));
    SetCaption(QStringLiteral("Visualização"));
    Position = poScreenCenter;
    SetBounds(0, 0, 860, 640);
    Panel_ToolBar = Make<TPanel>(this, QStringLiteral("Panel_ToolBar"), this);
    Panel_ToolBar->SetBounds(0, 0, 860, 37);
    Panel_ToolBar->SetAlign(alTop);
    Panel_ToolBar->SetColor(clWhite);
    Panel_ToolBar->SetBevelOuter(bvNone);
    B_Sair = Make<TSpeedButton>(this, QStringLiteral("B_Sair"), Panel_ToolBar);
    B_Sair->SetCaption(QStringLiteral("&Sair"));
    B_Sair->SetHint(QStringLiteral("Fechar a tela"));
    B_Sair->SetBounds(4, 4, 60, 28);
    B_Sair->OnClick = [this](TObject *) { Close(); };
    EscapeButton = B_Sair;
    lblPaginas = Make<TLabel>(this, QStringLiteral("lblPaginas"), Panel_ToolBar);
    lblPaginas->SetBounds(80, 12, 300, 13);
    pnlPaginas = Make<TPanel>(this, QStringLiteral("pnlPaginas"), this);
    pnlPaginas->SetBounds(0, 37, 860, 603);
    pnlPaginas->SetAlign(alClient);
    pnlPaginas->SetBevelOuter(bvNone);
    pnlPaginas->SetCaption(QString());
    auto *caixa = new QVBoxLayout(pnlPaginas->ClientWidget());
    caixa->setContentsMargins(0, 0, 0, 0);
    rolagem_ = new QScrollArea(pnlPaginas->ClientWidget());
    rolagem_->setWidgetResizable(true);
    rolagem_->setAlignment(Qt::AlignHCenter);
    // Created without a parent; setWidget below hands it to the scroll area, which then owns it
    // and the page labels added to its layout.
    auto *dentro = new QWidget;
    folhas_ = new QVBoxLayout(dentro);
    folhas_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    rolagem_->setWidget(dentro);
    caixa->addWidget(rolagem_);
}

TF_VisualizaPdf::~TF_VisualizaPdf() = default;

// Can be called again on the same form: the previous pages go first, and both captions change only
// on success.
bool TF_VisualizaPdf::Carrega(const QString &arquivo) {
    Arquivo = arquivo;
    Erro.clear();
    paginas_ = 0;
    // takeAt gives up ownership of the layout item, and deleting the item does not delete its
    // label, so both are deleted here.
    while (QLayoutItem *i = folhas_->takeAt(0)) {
        delete i->widget();
        delete i;
    }
    const QString programa = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (programa.isEmpty()) {
        Erro = QStringLiteral("O programa pdftoppm (poppler-utils) não está instalado.");
        return false;
    }
    // Replacing the pointer removes the folder of an earlier load, so its images cannot mix with
    // the new ones.
    pasta_ = std::make_unique<QTemporaryDir>();
    if (!pasta_->isValid()) {
        Erro = QStringLiteral("Não foi possível criar a pasta temporária das páginas.");
        return false;
    }
    QProcess p;
    // An argument list, never a command line; an absolute path never reads as an option.
    p.start(programa, {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                       QFileInfo(arquivo).absoluteFilePath(), QDir(pasta_->path()).filePath(QStringLiteral("pagina"))});
    // Also false when the program fails to start or runs past two minutes; kill() then ends one
    // still running.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        Erro = QStringLiteral("Não foi possível ler o arquivo \"%1\": %2")
                   .arg(QFileInfo(arquivo).fileName(), QString::fromLocal8Bit(p.readAllStandardError()).trimmed());
        return false;
    }
    QStringList imagens = QDir(pasta_->path()).entryList({QStringLiteral("pagina*.png")}, QDir::Files);
    QCollator ordem;
    // Compares digits as numbers, so "pagina-2.png" comes before "pagina-10.png"; plain text order
    // would reverse them.
    ordem.setNumericMode(true);
    std::sort(imagens.begin(), imagens.end(), [&](const QString &a, const QString &b) { return ordem.compare(a, b) < 0; });
    for (const QString &i : imagens) {
        // The pixmap is held in memory, so the label does not need the PNG file afterwards.
        QPixmap folha(QDir(pasta_->path()).filePath(i));
        // An unreadable image is skipped and not counted; paginas_ is the number of sheets shown.
        if (folha.isNull()) continue;
        auto *l = new QLabel;
        l->setPixmap(folha);
        l->setFrameShape(QFrame::Box);
        folhas_->addWidget(l);
        ++paginas_;
    }
    if (paginas_ == 0) {
        Erro = QStringLiteral("O arquivo \"%1\" não tem páginas.").arg(QFileInfo(arquivo).fileName());
        return false;
    }
    lblPaginas->SetCaption(QStringLiteral("%1 — %2 página(s)").arg(QFileInfo(arquivo).fileName()).arg(paginas_));
    SetCaption(QStringLiteral("Visualização - ") + QFileInfo(arquivo).fileName());
    return true;
}

// Returns only after the user closes the window or the error message; true means the pages were
// shown.
bool VisualizaPdf(const QString &arquivo) {
    auto *f = CreateForm<TF_VisualizaPdf>(nullptr);
    const bool ok = f->Carrega(arquivo);
    if (ok)
        f->ShowModal();
    else
        MessageDlg(f->Erro, mtError, {mbOK});
    f->Free();
    return ok;
}

} // namespace report
